/*
 * Checks the max-length macro from end to end: each input is lexed, sent through the C entry point
 * by expand_text, and the printed reply is compared whole. A success is one constant item and a
 * failure one compile error, so the tables hold just a length, or a place and a message. Failure
 * rows print with spans, because the place appears nowhere else in the output.
 */
#include <gtest/gtest.h>

#include <string>

#include "stand_in_host.hpp"

namespace {

std::string expand(const std::string& input, bool spans = false) {
  return tarnel::expand_text(TARNEL_MACRO_MAX_LEN, input, spans);
}

// The number and `usize` print without a space because they form one suffixed literal token, such
// as `3usize`.
std::string item(const std::string& length) { return "pub ( super ) const MAX_LENGTH : usize = " + length + "usize ;"; }

// The same place serves as start and end, since these errors cover a single token.
std::string error(const std::string& at, const std::string& message) {
  return tarnel::printed_compile_error(at, at, message);
}

TEST(MaxLen, LongestByteLength) {
  struct Case {
    const char* input;
    const char* length;
  };
  // The length is the UTF-8 byte count of the decoded value, not of the spelling: `"\n"` counts 1,
  // `r"\n"` counts 2 and `"é"` counts 2. A `_` adds nothing, and input without strings gives 0.
  const Case cases[] = {
      {"", "0"},
      {"_ _ _", "0"},
      {R"("ab" _ "abc" "a")", "3"},
      {R"("a" "abc" "ab")", "3"},
      {R"("")", "0"},
      {R"("\n")", "1"},
      {R"(r"\n")", "2"},
      {R"(r#"a"b"#)", "3"},
      {R"("é")", "2"},
      {R"("É")", "2"},  // only ASCII capitals are refused
      {R"("0 9-_!")", "6"},
      {R"("\u{1F600}")", "4"},
      {"\"a\\\n   b\"", "2"},
      {R"(«"abcd"» «» "a")", "4"},  // fragments of `macro_rules!` arrive in invisible groups
  };
  for (const Case& c : cases) EXPECT_EQ(expand(c.input), item(c.length)) << c.input;
}

TEST(MaxLen, EveryTokenCarriesTheCallSite) {
  EXPECT_EQ(expand(R"("abc")", true),
            "pub@cs (@cs super@cs ) const@cs MAX_LENGTH@cs :@cs usize@cs =@cs 3usize@cs ;@cs");
}

TEST(MaxLen, FirstFailureInSourceOrder) {
  struct Case {
    const char* input;
    const char* at;
    const char* message;
  };
  // The lowercase check also looks at the decoded value, so `"\x41"` is refused because it spells
  // `A`. For `«x»` the error points at `x` in column 2, inside the group.
  const Case cases[] = {
      {R"("a", "b")", "1:4", "expected string literal"}, {R"(b"a")", "1:1", "expected string literal"},
      {R"("a" 1)", "1:5", "expected string literal"},    {R"("a" 'c')", "1:5", "expected string literal"},
      {R"("a" x)", "1:5", "expected string literal"},    {R"("a" ("b"))", "1:5", "expected string literal"},
      {R"("a" c"b")", "1:5", "expected string literal"}, {R"("ok" "nO" "fine")", "1:6", "must be ASCII-lowercase"},
      {R"("\x41")", "1:1", "must be ASCII-lowercase"},   {R"(r"Z")", "1:1", "must be ASCII-lowercase"},
      {R"("A" ,)", "1:1", "must be ASCII-lowercase"},  // later tokens are not examined
      {R"(, "A")", "1:1", "expected string literal"},    {R"(«x»)", "1:2", "expected string literal"},
  };
  // A suffix is refused before the value is looked at, raw strings included.
  const Case suffixed[] = {
      {R"("get"xyz "post")", "1:1", "suffixes on string literals are invalid"},
      {R"("a" r"b"abc)", "1:5", "suffixes on string literals are invalid"},
      {R"(r#"c"#q)", "1:1", "suffixes on string literals are invalid"},
      {R"("GET"x)", "1:1", "suffixes on string literals are invalid"},
  };
  for (const Case& c : cases) EXPECT_EQ(expand(c.input, true), error(c.at, c.message)) << c.input;
  for (const Case& c : suffixed) EXPECT_EQ(expand(c.input, true), error(c.at, c.message)) << c.input;
}

}  // namespace
