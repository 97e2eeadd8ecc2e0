// How the macros' own time grows with the size of their input: for each way
// an input can grow (nesting depth in every place, arms, alternatives, string
// length), time one call of the C entry point at four sizes, each double the
// one before, and print the ratio of each time to the previous one. Linear
// growth shows as ratios near 2. Inputs are lexed once, outside the timing;
// a call includes releasing its reply.
//
//   tarnel_size_bench [SCALE]
//
// At a million nested groups the token list passes 32 MiB, where glibc maps
// every allocation freshly from the system, so each call pays page faults:
// a one-time step in the ratios, not a change of growth. Running with
// GLIBC_TUNABLES=glibc.malloc.hugetlb=1 makes the step small.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "standin/lexer.hpp"
#include "tarnel/tarnel.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string repeat(const std::string& piece, std::size_t n) {
  std::string out;
  out.reserve(piece.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += piece;
  return out;
}

std::string nested(const std::string& open, const std::string& leaf, const std::string& close, std::size_t n) {
  return repeat(open, n) + leaf + repeat(close, n);
}

std::string hex_byte(std::size_t value) {
  static constexpr char digits[] = "0123456789abcdef";
  return std::string("b'\\x") + digits[(value >> 4) & 15] + digits[value & 15] + "'";
}

struct Dimension {
  const char* name;
  std::uint32_t macro;
  std::size_t base;  // the smallest size; the others are 2, 4 and 8 times it
  std::function<std::string(std::size_t)> input;
};

const Dimension dimensions[] = {
    {"discriminant depth", TARNEL_MACRO_MATCH_BYTE, 125'000,
     [](std::size_t n) { return nested("(", "x", ")", n) + ", _ => {}"; }},
    {"discriminant invisible-group depth", TARNEL_MACRO_MATCH_BYTE, 125'000,
     [](std::size_t n) { return nested("\xc2\xab", "x", "\xc2\xbb", n) + ", _ => {}"; }},
    {"arm body depth", TARNEL_MACRO_MATCH_BYTE, 125'000,
     [](std::size_t n) { return "x, _ => " + nested("(", "0", ")", n); }},
    {"pattern depth", TARNEL_MACRO_MATCH_BYTE, 125'000,
     [](std::size_t n) { return "x, " + nested("(", "b'a'", ")", n) + " => {}"; }},
    {"length-bound input depth", TARNEL_MACRO_MAX_LEN, 125'000,
     [](std::size_t n) { return nested("(", "\"a\"", ")", n); }},
    {"arms", TARNEL_MACRO_MATCH_BYTE, 12'500,
     [](std::size_t n) {
       std::string text = "x,";
       for (std::size_t k = 0; k < n; ++k) text += " " + hex_byte(k) + " => " + std::to_string(k) + ",";
       return text;
     }},
    {"or-pattern alternatives", TARNEL_MACRO_MATCH_BYTE, 12'500,
     [](std::size_t n) {
       std::string text = "x, " + hex_byte(0);
       for (std::size_t k = 1; k < n; ++k) text += " | " + hex_byte(k * 7);
       return text + " => 1, _ => 0";
     }},
    {"string literal bytes", TARNEL_MACRO_MAX_LEN, 128 * 1024,
     [](std::size_t n) { return "\"" + std::string(n, 'a') + "\" _"; }},
};

// Best of five rounds of as many calls as fit in 50 ms, in microseconds per call.
double microseconds_per_call(std::uint32_t macro, const tarnel_input& input) {
  double best = 1e300;
  for (int round = 0; round < 5; ++round) {
    std::size_t calls = 0;
    const auto start = Clock::now();
    do {
      tarnel_reply reply{};
      tarnel_expand(macro, &input, &reply);
      tarnel_reply_free(&reply);
      ++calls;
    } while (Clock::now() - start < std::chrono::milliseconds(50));
    const std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
    best = std::min(best, elapsed.count() / static_cast<double>(calls));
  }
  return best;
}

const char* outcome(std::uint32_t macro, const tarnel_input& input) {
  tarnel_reply reply{};
  tarnel_expand(macro, &input, &reply);
  const char* kind = reply.panicked ? "panic" : "reply";
  tarnel_reply_free(&reply);
  return kind;
}

}  // namespace

// An optional argument scales every base size, to look past cache effects.
int main(int argc, char** argv) {
  const double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
  std::printf("%-36s %10s %14s %8s  %s\n", "dimension", "size", "us per call", "ratio", "outcome");
  for (const Dimension& d : dimensions) {
    double previous = 0;
    for (std::size_t factor = 1; factor <= 8; factor *= 2) {
      const auto size = static_cast<std::size_t>(static_cast<double>(d.base) * scale) * factor;
      const tarnel::lex::LexedSource lexed = tarnel::lex::lex(d.input(size));
      const tarnel_input input = lexed.input();
      const double us = microseconds_per_call(d.macro, input);
      if (previous > 0) {
        std::printf("%-36s %10zu %14.1f %8.2f  %s\n", d.name, size, us, us / previous, outcome(d.macro, input));
      } else {
        std::printf("%-36s %10zu %14.1f %8s  %s\n", d.name, size, us, "", outcome(d.macro, input));
      }
      previous = us;
    }
  }
  return 0;
}
