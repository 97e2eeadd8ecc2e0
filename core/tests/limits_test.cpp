// Hostile sizes through the stand-in host: a million nested groups in every
// place an input can nest, a hundred thousand arms or alternatives, a string
// of a mebibyte. Each call must either expand or fail with a message; a stack
// overflow or an unreadable reply is the fault to catch.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../fuzz/reply_check.hpp"
#include "standin/lexer.hpp"
#include "tarnel/tarnel.h"

namespace {

using tarnel::fuzz::ReplyKind;

constexpr std::size_t depth = 1'000'000;

std::string repeat(std::string_view piece, std::size_t n) {
  std::string out;
  out.reserve(piece.size() * n);
  for (std::size_t i = 0; i < n; ++i) out.append(piece);
  return out;
}

// `leaf` inside `depth` groups opened by `open` and closed by `close`.
std::string nested(std::string_view open, std::string_view leaf, std::string_view close) {
  return repeat(open, depth) + std::string(leaf) + repeat(close, depth);
}

struct Outcome {
  ReplyKind kind;
  std::string message;  // the first compile error's, or the panic's
};

Outcome expand(std::uint32_t macro, const std::string& source) {
  const tarnel::lex::LexedSource lexed = tarnel::lex::lex(source);
  const tarnel_input input = lexed.input();
  tarnel::fuzz::Reply reply(macro, input);
  const std::string problem = tarnel::fuzz::problem_in(input, *reply);
  EXPECT_EQ(problem, "") << "the reply is malformed";
  Outcome outcome{tarnel::fuzz::classify(*reply), {}};
  if (outcome.kind == ReplyKind::Panic) outcome.message = std::string(tarnel::fuzz::panic_text(*reply));
  if (outcome.kind == ReplyKind::CompileError)
    outcome.message = std::string(tarnel::fuzz::compile_error_messages(*reply).front());
  return outcome;
}

// Expanding is fine; so is failing, as long as the failure says something a
// user can act on rather than an internal error or an out-of-memory.
void expect_expands_or_clear_error(const Outcome& outcome) {
  if (outcome.kind == ReplyKind::Expansion) return;
  EXPECT_FALSE(outcome.message.empty());
  EXPECT_EQ(outcome.message.find("tarnel_macros:"), std::string::npos) << outcome.message;
}

TEST(Limits, MatchByteNestingInEveryPlace) {
  struct Case {
    const char* place;
    std::string source;
  };
  const Case cases[] = {
      {"discriminant in parentheses", nested("(", "x", ")") + ", _ => {}"},
      {"discriminant in blocks", nested("{", "x", "}") + ", _ => {}"},
      {"discriminant in invisible groups", nested("«", "x", "»") + ", _ => {}"},
      {"discriminant in index brackets", "a" + nested("[", "0", "]") + ", _ => {}"},
      {"arm body in parentheses", "x, _ => " + nested("(", "0", ")")},
      {"arm body in invisible groups", "x, _ => " + nested("«", "0", "»")},
      {"block arm body", "x, b'a' => " + nested("{", "0", "}") + " _ => {}"},
      {"pattern in parentheses", "x, " + nested("(", "b'a'", ")") + " => {}"},
      {"pattern in invisible groups", "x, " + nested("«", "b'a'", "»") + " => {}"},
      {"pattern in slice brackets", "x, " + nested("[", "b'a'", "]") + " => {}"},
      {"range end in invisible groups", "x, b'a'..=" + nested("«", "b'z'", "»") + " => {}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    expect_expands_or_clear_error(expand(TARNEL_MACRO_MATCH_BYTE, c.source));
  }
}

TEST(Limits, LengthBoundInputNesting) {
  // A delimited group is not a string literal, however deep it goes.
  for (const char* open_close : {"()", "[]", "{}"}) {
    const std::string open(1, open_close[0]), close(1, open_close[1]);
    const Outcome outcome = expand(TARNEL_MACRO_MAX_LEN, "\"a\" " + nested(open, "\"bc\"", close));
    EXPECT_EQ(outcome.kind, ReplyKind::CompileError) << open_close;
    EXPECT_EQ(outcome.message, "expected string literal") << open_close;
  }
  // An invisible group may stand for the literal it holds; either reading is
  // fine, a crash is not.
  expect_expands_or_clear_error(expand(TARNEL_MACRO_MAX_LEN, nested("«", "\"bc\"", "»")));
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
  expect_expands_or_clear_error(expand(TARNEL_MACRO_MATCH_BYTE, arms));
  EXPECT_EQ(expand(TARNEL_MACRO_MATCH_BYTE, alternatives + " => 1, _ => 0").kind, ReplyKind::Expansion);

  const std::string mebibyte = "_ \"" + std::string(1 << 20, 'a') + "\" \"b\"";
  const tarnel::lex::LexedSource lexed = tarnel::lex::lex(mebibyte);
  const tarnel_input input = lexed.input();
  tarnel::fuzz::Reply reply(TARNEL_MACRO_MAX_LEN, input);
  ASSERT_EQ(reply->count, 11u);  // pub ( super ) const MAX_LENGTH : usize = N ;
  EXPECT_EQ(tarnel::fuzz::text_of(*reply, reply->records[9]), "1048576");
}

}  // namespace
