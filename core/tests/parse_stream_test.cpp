// The stream's one family of reads in its two views of invisible groups:
// what each view sees next, each token consumed by its own length, and the
// "expected `TOKEN`" failure of a required one.
#include "syntax/parse_stream.hpp"

#include <gtest/gtest.h>

#include <string>

#include "syntax/keywords.hpp"
#include "syntax_harness.hpp"

namespace {

using tarnel::Delimiter;
using tarnel::syntax::Eaten;
using tarnel::syntax::ParseStream;
using tarnel::testing::Harness;

// The results of reads, in the order made: `<<` sequences its operands, where
// `+` does not.
struct Said {
  std::string text;
  Said& operator<<(const std::string& result) {
    text += text.empty() ? result : " " + result;
    return *this;
  }
};

std::string yes(bool b) { return b ? "yes" : "no"; }
std::string taken(Eaten e) { return e ? std::to_string(e.index) : "none"; }
std::string text(const tarnel::Token* t) { return t == nullptr ? "null" : tarnel::std_string(t->text); }

struct Case {
  const char* source;
  std::string (*read)(ParseStream&);
  const char* expected;  // what `read` returns, then " / " and the unread rest
};

std::string run(const Case& c) {
  Harness h(c.source);
  return tarnel::testing::outcome(h, [&](Harness& h) {
    std::string read = c.read(h.in());
    return read + " / " + h.rest();
  });
}

TEST(ParseStream, TheTransparentViewSeesIntoInvisibleGroupsAndTheRawOneSeesThemWhole) {
  const Case cases[] = {
      {"«a» b",
       [](ParseStream& in) {
         return (Said() << yes(in.peek_word("a")) << yes(in.raw().peek_word("a"))
                        << yes(in.raw().peek_open(Delimiter::None)))
             .text;
       },
       "yes no yes / «a» b"},
      // Lookahead counts trees in the transparent view, records in the raw one.
      {"«a» b", [](ParseStream& in) { return (Said() << text(in.peek(1)) << text(in.raw().peek(1))).text; },
       "b a / «a» b"},
      {"«a b» c", [](ParseStream& in) { return std::to_string(in.raw().advance()); }, "0 / c"},
      {"«a b» c", [](ParseStream& in) { return std::to_string(in.advance()); }, "1 / b» c"},
      // The raw view skips the Close of a group the transparent one entered.
      {"«a» b",
       [](ParseStream& in) {
         in.advance();
         return text(in.raw().peek());
       },
       "b / b"},
      {"«»", [](ParseStream& in) { return (Said() << yes(in.at_end()) << yes(in.raw().at_end())).text; },
       "yes no / «»"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c), c.expected) << c.source;
}

TEST(ParseStream, EatsATokenByItsOwnLength) {
  const Case cases[] = {
      // An operator is the glued token; a punctuation character one record.
      {"::a", [](ParseStream& in) { return (Said() << taken(in.eat_op(":")) << taken(in.eat_punct(':'))).text; },
       "none 0 / :a"},
      {"::a", [](ParseStream& in) { return taken(in.raw().eat_op("::")); }, "0 / a"},
      {"..= x", [](ParseStream& in) { return (Said() << taken(in.eat_op("..")) << taken(in.eat_op("..="))).text; },
       "none 0 / x"},
      {"ref mut x",
       [](ParseStream& in) {
         return (Said() << taken(in.eat_word("ref")) << taken(in.eat_word("ref")) << taken(in.eat_word("mut"))).text;
       },
       "0 none 1 / x"},
      {"[a] b", [](ParseStream& in) { return taken(in.eat_open(Delimiter::Bracket)); }, "0 / b"},
      {"'a: b", [](ParseStream& in) { return taken(in.raw().eat_lifetime()); }, "0 / : b"},
      {"«'a»: b", [](ParseStream& in) { return taken(in.raw().eat_lifetime()); }, "0 / : b"},
      {"1 true", [](ParseStream& in) { return (Said() << taken(in.eat_literal()) << taken(in.eat_literal())).text; },
       "0 none / true"},
      {"- «1» x", [](ParseStream& in) { return std::to_string(in.expect_negative_literal()); }, "2 / x"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c), c.expected) << c.source;
}

TEST(ParseStream, ARequiredTokenThatIsNotNextFailsWithWhatWasExpected) {
  const Case cases[] = {
      {"a", [](ParseStream& in) { return std::to_string(in.expect_punct(',')); }, "error 1:1: expected `,`"},
      {"", [](ParseStream& in) { return std::to_string(in.raw().expect_word("in")); },
       "error cs: unexpected end of input, expected `in`"},
      {"(x)", [](ParseStream& in) { return std::to_string(in.expect_open(Delimiter::Brace)); },
       "error 1:1: expected `{`"},
      {"= >", [](ParseStream& in) { return std::to_string(in.expect_op("=>")); }, "error 1:1: expected `=>`"},
      // The raw view fails at the token the transparent one sees.
      {"«a»", [](ParseStream& in) { return std::to_string(in.raw().expect_word("a")); }, "error 1:2: expected `a`"},
      {"x", [](ParseStream& in) { return std::to_string(in.raw().expect_lifetime()); },
       "error 1:1: expected a lifetime"},
      {"- x", [](ParseStream& in) { return std::to_string(in.expect_negative_literal()); },
       "error 1:3: expected a literal"},
      {"match",
       [](ParseStream& in) { return std::to_string(in.expect_token(tarnel::syntax::is_plain_ident, "identifier")); },
       "error 1:1: expected identifier"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c), c.expected) << c.source;
}

// A reader that breaks a precondition of the stream stops the test build
// there, saying what must hold.
TEST(ParseStreamDeathTest, ABrokenPreconditionStopsTheTestBuild) {
#ifndef TARNEL_ASSERTIONS
  GTEST_SKIP() << "built without TARNEL_ASSERTIONS";
#endif
  Harness h("a (b) c");
  ParseStream& in = h.in();
  EXPECT_DEATH(in.enter(0), "enter\\(\\) at the Open of a group within this stream");
  // A group's own Open is not within the stream over its contents.
  EXPECT_DEATH(in.enter(1).enter(1), "enter\\(\\) at the Open of a group within this stream");
  EXPECT_DEATH(in.expect_negative_literal(), "expect_negative_literal\\(\\) with a `-` next");
  EXPECT_DEATH(in.advance_op(), "advance_op\\(\\) with an operator next");
  EXPECT_DEATH(static_cast<void>(in.enter(1).op_at(0)), "op_at\\(\\) within the stream or at its end");
  in.seek(in.end());
  EXPECT_DEATH(in.advance(), "advance\\(\\) with a tree next");
  EXPECT_DEATH(in.raw().advance(), "advance\\(\\) with a tree next");
}

}  // namespace
