// Time per call of tarnel_expand for match_byte invocations of 4 to 10,000
// arms and for length-bound invocations of 3 to 3,000 strings. Inputs are
// generated as source text and lexed once, outside the timing; a call is the
// whole entry point, reply release included. The per-arm (per-string) cost
// column shows whether the time grows linearly with the input.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "standin/lexer.hpp"
#include "tarnel/tarnel.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string hex_byte(unsigned value) {
  static constexpr char digits[] = "0123456789abcdef";
  return std::string("b'\\x") + digits[value >> 4] + digits[value & 15] + "'";
}

// `byte,` then `arms` arms in the mix a tokenizer has: ranges, alternatives,
// single bytes, a binding last. Past 256 arms the bytes are all claimed and
// the arms still have to be read, numbered and emitted.
std::string match_byte_input(unsigned arms) {
  std::string text = "byte,\n";
  for (unsigned k = 0; k + 1 < arms; ++k) {
    const unsigned low = (k * 7) % 256;
    switch (k % 3) {
      case 0: text += hex_byte(low) + "..=" + hex_byte(std::min(low + 6, 255u)); break;
      case 1: text += hex_byte(low) + " | " + hex_byte((low + 3) % 256); break;
      default: text += hex_byte(low); break;
    }
    text += " => { acc = acc.wrapping_add(" + std::to_string(k) + ") }\n";
  }
  text += "other => { acc ^= other as u64 }\n";
  return text;
}

std::string max_len_input(unsigned strings) {
  std::string text;
  for (unsigned k = 0; k < strings; ++k) {
    text += "\"keyword" + std::to_string(k) + "\" ";
    if (k % 4 == 3) text += "_ ";
  }
  return text;
}

struct Timing {
  double microseconds_per_call;
  std::size_t reply_records;
};

// Median over `samples` of the mean call time of a batch lasting >= 20 ms.
Timing time_calls(std::uint32_t macro, const tarnel_input& input, int samples) {
  tarnel_reply reply{};
  if (tarnel_expand(macro, &input, &reply) != 0) {
    std::fprintf(stderr, "the benchmark input panicked: %.*s\n", static_cast<int>(reply.text_length), reply.text);
    std::exit(1);
  }
  const std::size_t records = reply.count;
  tarnel_reply_free(&reply);

  long batch = 1;
  for (;;) {
    const auto start = Clock::now();
    for (long i = 0; i < batch; ++i) {
      tarnel_expand(macro, &input, &reply);
      tarnel_reply_free(&reply);
    }
    if (Clock::now() - start >= std::chrono::milliseconds(20)) break;
    batch *= 2;
  }
  std::vector<double> means;
  for (int s = 0; s < samples; ++s) {
    const auto start = Clock::now();
    for (long i = 0; i < batch; ++i) {
      tarnel_expand(macro, &input, &reply);
      tarnel_reply_free(&reply);
    }
    const std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
    means.push_back(elapsed.count() / static_cast<double>(batch));
  }
  std::nth_element(means.begin(), means.begin() + samples / 2, means.end());
  return Timing{means[samples / 2], records};
}

struct Case {
  const char* macro_name;
  std::uint32_t macro;
  unsigned size;  // arms or strings
  std::string text;
};

}  // namespace

int main(int argc, char** argv) {
  const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  std::vector<Case> cases;
  for (unsigned arms : {4u, 40u, 255u, 1000u, 10000u}) {
    cases.push_back({"match_byte", TARNEL_MACRO_MATCH_BYTE, arms, match_byte_input(arms)});
  }
  for (unsigned strings : {3u, 30u, 300u, 3000u}) {
    cases.push_back({"max_len", TARNEL_MACRO_MAX_LEN, strings, max_len_input(strings)});
  }

  std::printf("median of %d samples; a sample is the mean of a batch of calls lasting >= 20 ms\n", samples);
  std::printf("%-11s %7s %9s %9s %12s %12s\n", "macro", "size", "tokens", "records", "us/call", "ns/arm|str");
  for (const Case& c : cases) {
    const tarnel::lex::LexedSource lexed = tarnel::lex::lex(c.text);
    const tarnel_input input = lexed.input();
    const Timing t = time_calls(c.macro, input, samples);
    std::printf("%-11s %7u %9zu %9zu %12.2f %12.1f\n", c.macro_name, c.size, lexed.records.size(), t.reply_records,
                t.microseconds_per_call, t.microseconds_per_call * 1000.0 / c.size);
  }
}
