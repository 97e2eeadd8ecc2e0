// Hostile sizes through the stand-in host: a million nested groups in every
// place an input can nest, a hundred thousand arms or alternatives, a string
// of a mebibyte. Each call must end in the outcome its row names, with a
// well-formed reply; a stack overflow or an unreadable reply is the fault to
// catch.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../fuzz/reply_check.hpp"
#include "stand_in_host.hpp"
#include "standin/lexer.hpp"
#include "standin/printer.hpp"
#include "syntax_harness.hpp"
#include "tarnel/tarnel.h"

namespace {

using tarnel::testing::repeat;

constexpr std::size_t depth = 1'000'000;

// `leaf` inside `depth` groups opened by `open` and closed by `close`.
std::string nested(std::string_view open, std::string_view leaf, std::string_view close) {
  return repeat(open, depth) + std::string(leaf) + repeat(close, depth);
}

// A text longer than a few lines as its first and last 12 space-separated
// tokens around " ...".
std::string shortened(const std::string& text) {
  if (text.size() <= 1000) return text;
  std::size_t head = 0, tail = text.size();
  for (int i = 0; i < 12; ++i) {
    head = text.find(' ', head + 1);
    tail = text.rfind(' ', tail - 1);
  }
  return text.substr(0, head) + " ..." + text.substr(tail);
}

// What a call gave: "error L:C: MESSAGE" for a compile error (its start, and
// the first message), "panic: TEXT", or the expansion as printed, its table
// condensed, and shortened.
std::string expand(std::uint32_t macro, const std::string& source) {
  const tarnel::lex::LexedSource lexed = tarnel::lex::lex(source);
  const tarnel_input input = lexed.input();
  tarnel::fuzz::Reply reply(macro, input);
  EXPECT_EQ(tarnel::fuzz::problem_in(input, *reply), "") << "the reply is malformed";
  if (tarnel::fuzz::classify(*reply) == tarnel::fuzz::ReplyKind::CompileError) {
    const tarnel::lex::Position& at = lexed.spans.at(reply->records[0].span);
    return "error " + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " +
           std::string(tarnel::fuzz::compile_error_messages(*reply).front());
  }
  return shortened(tarnel::condense_table(tarnel::lex::print_reply(*reply, lexed)));
}

TEST(Limits, MatchByteNestingInEveryPlace) {
  // Every place ends at the same cap: the 257th group, wherever it opens.
  struct Place {
    const char* name;
    std::string source;
    const char* outcome;
  };
  const Place places[] = {
      {"discriminant in parentheses", nested("(", "x", ")") + ", _ => {}", "1:257"},
      {"discriminant in blocks", nested("{", "x", "}") + ", _ => {}", "1:257"},
      {"discriminant in invisible groups", nested("«", "x", "»") + ", _ => {}", "1:257"},
      {"discriminant in index brackets", "a" + nested("[", "0", "]") + ", _ => {}", "1:258"},
      {"arm body in parentheses", "x, _ => " + nested("(", "0", ")"), "1:265"},
      {"arm body in invisible groups", "x, _ => " + nested("«", "0", "»"), "1:265"},
      {"block arm body", "x, b'a' => " + nested("{", "0", "}") + " _ => {}", "1:268"},
      {"pattern in parentheses", "x, " + nested("(", "b'a'", ")") + " => {}", "1:260"},
      {"pattern in invisible groups", "x, " + nested("«", "b'a'", "»") + " => {}", "1:260"},
      {"pattern in slice brackets", "x, " + nested("[", "b'a'", "]") + " => {}", "1:260"},
      {"range end in invisible groups", "x, b'a'..=" + nested("«", "b'z'", "»") + " => {}", "1:267"},
  };
  for (const Place& p : places) {
    EXPECT_EQ(expand(TARNEL_MACRO_MATCH_BYTE, p.source),
              std::string("error ") + p.outcome + ": groups nested more than 256 deep")
        << p.name;
  }
}

TEST(Limits, LengthBoundInputNesting) {
  // A delimited group is not a string literal, however deep it goes.
  for (const char* open_close : {"()", "[]", "{}"}) {
    const std::string open(1, open_close[0]), close(1, open_close[1]);
    EXPECT_EQ(expand(TARNEL_MACRO_MAX_LEN, "\"a\" " + nested(open, "\"bc\"", close)),
              "error 1:5: expected string literal")
        << open_close;
  }
  // An invisible group stands for the literal it holds, at any depth, as a
  // `$s:literal` fragment does.
  EXPECT_EQ(expand(TARNEL_MACRO_MAX_LEN, nested("«", "\"bc\"", "»")),
            "pub ( super ) const MAX_LENGTH : usize = 2usize ;");
}

std::string hex_byte(std::size_t value) {
  static constexpr char digits[] = "0123456789abcdef";
  return std::string("b'\\x") + digits[(value >> 4) & 15] + digits[value & 15] + "'";
}

TEST(Limits, LongInputs) {
  constexpr std::size_t many = 100'000;
  std::string arms = "x,";
  std::string alternatives = "x, " + hex_byte(0);
  for (std::size_t k = 0; k < many; ++k) {
    arms += " " + hex_byte(k) + " => " + std::to_string(k) + ",";
    if (k > 0) alternatives += " | " + hex_byte(k * 7);
  }
  // Arm k + 1 claims byte k % 256 first for k < 256; every later arm gets a
  // variant and claims nothing.
  EXPECT_EQ(
      expand(TARNEL_MACRO_MATCH_BYTE, arms),
      "{ enum Case { Case1 = 1isize , Case2 = 2isize , ... Case99999 => 99998 , Case :: Case100000 => 99999 } } }");
  // 7 is odd, so k * 7 names every byte: the one arm claims them all.
  EXPECT_EQ(expand(TARNEL_MACRO_MATCH_BYTE, alternatives + " => 1, _ => 0"),
            "{ enum Case { Case1 = 1isize , Case2 = 2isize } ... Case1 => 1 , "
            "Case :: Case2 => 0 } } }");
  EXPECT_EQ(expand(TARNEL_MACRO_MAX_LEN, "_ \"" + std::string(1 << 20, 'a') + "\" \"b\""),
            "pub ( super ) const MAX_LENGTH : usize = 1048576usize ;");
}

}  // namespace
