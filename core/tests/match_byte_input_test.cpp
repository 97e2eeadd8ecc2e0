// The input grammar of `match_byte`: the discriminant, the comma, the arms
// with the compiler's arm boundaries, and every failure with its place.
#include <gtest/gtest.h>

#include <string>

#include "frame/frame.hpp"
#include "match_byte/input.hpp"
#include "syntax_harness.hpp"

namespace {

using tarnel::testing::Case;
using tarnel::testing::Harness;

// Whether a comma follows raw index `at`, past the ends of invisible groups.
bool comma_follows(const Harness& h, std::uint32_t at) {
  // `at` is the index just past an arm's body, so it can equal the list's size when the last arm
  // has no comma. The bound is tested before each access, and that case answers false.
  const tarnel::TokenList& tokens = h.tokens();
  while (at < tokens.size() && tokens[at].kind == tarnel::TokenKind::Close &&
         tokens[at].delimiter == tarnel::Delimiter::None) {
    ++at;
  }
  return at < tokens.size() && tokens[at].is_punct(',');
}

// "DISCRIMINANT | PATTERN-KIND => BODY[,] | ..."
std::string describe(const Harness& h, const tarnel::match_byte::MatchByte& input) {
  std::string out = h.text(input.discriminant.begin, input.discriminant.end);
  for (const tarnel::syntax::Arm& arm : input.arms) {
    out += std::string(" | ") + tarnel::testing::pat_kind_name(arm.pat.kind) + " => " +
           h.text(arm.body.begin, arm.body.end) + (comma_follows(h, arm.body.end) ? "," : "");
  }
  return out;
}

std::string read(const std::string& source) {
  Harness h(source);
  return tarnel::testing::outcome(h, [&](Harness& h) { return describe(h, tarnel::match_byte::parse(h.in())); });
}

// As the frame reads the whole input: in the later editions' way, and where
// that fails, in edition 2015's.
std::string read_in_any_edition(const std::string& source) {
  Harness h(source);
  return tarnel::testing::outcome(h, [&](Harness& h) {
    auto parse = [](tarnel::syntax::ParseStream& in) { return tarnel::match_byte::parse(in); };
    return describe(h, tarnel::parse_in_any_edition(h.tokens(), parse));
  });
}

// No commas separate these arms, since each body is a brace block. Only the kind of a pattern is
// printed, so `b'\n' | b'\\'` shows up as `Or`, and the line breaks between arms vanish because
// each body's text is cut out on its own.
TEST(MatchByteInput, DocumentedUsage) {
  EXPECT_EQ(read("tokenizer.next_byte_unchecked(),\n"
                 "    b'a'..b'z' => { ident() }\n"
                 "    b'0'..b'9' => { number() }\n"
                 "    b'\\n' | b'\\\\' => { special() }\n"
                 "    foo => { other(foo) }\n"),
            "tokenizer.next_byte_unchecked() | Range => { ident() } | Range => { number() } | Or => { special() } | "
            "Ident => { other(foo) }");
}

// A comma ends an arm only at the body's own level. Those in closure parameters `|a, b|`, in
// generic arguments such as `f::<A, B>` and `Vec<A, B>`, and in `for<'a, 'b>` belong to the
// expression, so cutting at the first comma found would split these bodies in two.
TEST(MatchByteInput, ArmBoundaries) {
  // After a block-like body, a token that could also be a binary operator or a call starts the
  // next pattern instead: `{} - 1 => {}` is an empty block followed by an arm for -1, `(a, b)` is
  // a tuple pattern and `&a` a reference. Inside one fragment, as in `«{} - 1»`, the minus does
  // subtract, and the arm needs its comma.
  const Case cases[] = {
      {"x,", "x"},
      {"x, _ => 1", "x | Wild => 1"},
      {"x, _ => 1,", "x | Wild => 1,"},
      {"x, b'a' => 1, _ => 2", "x | Literal => 1, | Wild => 2"},
      {"x, b'a' => {} _ => {},", "x | Literal => {} | Wild => {},"},
      {"S { a: 1 }.a, _ => 1", "S { a: 1 }.a | Wild => 1"},
      {"x, b'a' => |a, b| a + b, _ => f::<A, B>(x, y)", "x | Literal => |a, b| a + b, | Wild => f::<A, B>(x, y)"},
      {"x, b'a' => y as Vec<A, B>, _ => 2", "x | Literal => y as Vec<A, B>, | Wild => 2"},
      {"x, b'a' => for<'a, 'b> |p: &'a u8| p, _ => 2", "x | Literal => for<'a, 'b> |p: &'a u8| p, | Wild => 2"},
      // Block-like bodies end at their brace, whatever follows.
      {"x, b'a' => if c == S {} else {} _ => 2", "x | Literal => if c == S {} else {} | Wild => 2"},
      {"x, b'a' => if let S { a } = y {} b'b' => 2", "x | Literal => if let S { a } = y {} | Literal => 2"},
      {"x, b'a' => match y {} _ => 2", "x | Literal => match y {} | Wild => 2"},
      {"x, b'a' => unsafe { f() } _ => 2", "x | Literal => unsafe { f() } | Wild => 2"},
      {"x, b'a' => const { 1 } _ => 2", "x | Literal => const { 1 } | Wild => 2"},
      {"x, b'a' => loop {} _ => 2", "x | Literal => loop {} | Wild => 2"},
      {"x, b'a' => 'l: loop {} _ => 2", "x | Literal => 'l: loop {} | Wild => 2"},
      {"x, b'a' => 'l: {} _ => 2", "x | Literal => 'l: {} | Wild => 2"},
      {"x, b'a' => while c {} _ => 2", "x | Literal => while c {} | Wild => 2"},
      {"x, b'a' => for i in 0.. {} _ => 2", "x | Literal => for i in 0.. {} | Wild => 2"},
      {"x, b'a' => try {} _ => 2", "x | Literal => try {} | Wild => 2"},
      {"x, 0 => {} - 1 => {}", "x | Literal => {} | Literal => {}"},
      {"x, 0 => {} ..5 => {}", "x | Literal => {} | Range => {}"},
      {"x, 0 => {} (a, b) => {}", "x | Literal => {} | Tuple => {}"},
      {"x, 0 => {} [a] => {}", "x | Literal => {} | Slice => {}"},
      {"x, 0 => {} &a => {}", "x | Literal => {} | Reference => {}"},
      // `.` and `?` after a block-like body continue it; then it needs its comma.
      {"x, b'a' => {}.len(), _ => 2", "x | Literal => {}.len(), | Wild => 2"},
      {"x, b'a' => {}.len() + 1, _ => 2", "x | Literal => {}.len() + 1, | Wild => 2"},
      {"x, b'a' => match y {}?, _ => 2", "x | Literal => match y {}?, | Wild => 2"},
      // Not block-like: async blocks and braced macro calls need a comma.
      {"x, b'a' => async {}, _ => 2", "x | Literal => async {}, | Wild => 2"},
      {"x, b'a' => m! {}, _ => 2", "x | Literal => m! {}, | Wild => 2"},
      {"x, b'a' => S {}, _ => 2", "x | Literal => S {}, | Wild => 2"},
      {"x, b'a' => return, _ => 2", "x | Literal => return, | Wild => 2"},
      // Fragments from a `macro_rules!` wrapper: a block-like one ends its arm.
      {"«x», b'a' => «{}» _ => 2", "«x» | Literal => «{}» | Wild => 2"},
      {"x, b'a' => «if c {} else {}» - 1 => 2", "x | Literal => «if c {} else {}» | Literal => 2"},
      {"x, b'a' => «{}».len(), _ => 2", "x | Literal => «{}».len(), | Wild => 2"},
      {"x, b'a' => «{} - 1», _ => 2", "x | Literal => «{} - 1», | Wild => 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
}

TEST(MatchByteInput, Failures) {
  // An error at the end of input has no token to point at and is placed at the call site, `cs`.
  // Other places are the line and column of the token that did not fit. Columns count characters,
  // not bytes, so each `«` or `»` adds one: in the last row `_` is at column 21.
  const Case cases[] = {
      {"", "error cs: unexpected end of input, expected an expression"},
      {"=> x", "error 1:1: expected an expression"},
      {"x", "error cs: unexpected end of input, expected `,`"},
      {"x y", "error 1:3: expected `,`"},
      {"x, _ 1", "error 1:6: expected `=>`"},
      {"x, _ = 1", "error 1:6: expected `=>`"},
      {"x, _ =>", "error cs: unexpected end of input, expected an expression"},
      {"x, b'a' => 1 _ => 2", "error 1:14: expected `,`"},
      {"x, b'a' => async {} _ => 2", "error 1:21: expected `,`"},
      {"x, b'a' => m! {} _ => 2", "error 1:18: expected `,`"},
      {"x, b'a' => {}.len() _ => 2", "error 1:21: expected `,`"},
      {"x, => 1", "error 1:4: expected a pattern"},
      {"x, (a b) => 1", "error 1:7: expected `,`"},
      {"x, b'a' => «{} - 1» _ => 2", "error 1:21: expected `,`"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
}

// `async` before a bar or a block, and `try` before a block, begin what
// later editions give them; an input that does not read so reads again with
// all four words names, as edition 2015 reads them.
TEST(MatchByteInput, Edition2015Words) {
  const Case cases[] = {
      {"x, _ => async |y: u8| y", "x | Wild => async |y: u8| y"},
      {"async | 0x20, b'a' => 1, _ => 2", "async | 0x20 | Literal => 1, | Wild => 2"},
      {"async | 0x20, b'a' | b'b' => {} _ => 2", "async | 0x20 | Or => {} | Wild => 2"},
      {"x, b'a' => async || 1, _ => async | 1", "x | Literal => async || 1, | Wild => async | 1"},
      {"x, b'a' => async move { 1 }, _ => try { 2 }", "x | Literal => async move { 1 }, | Wild => try { 2 }"},
      // A name before the block of an `if`, `while` or `match` head.
      {"b, b'a' => if 2 > async { 1 } else { 0 }, _ => 2", "b | Literal => if 2 > async { 1 } else { 0 }, | Wild => 2"},
      {"b, b'a' => match async { 3 => 1, _ => 0 }, _ => 2",
       "b | Literal => match async { 3 => 1, _ => 0 }, | Wild => 2"},
      {"b, _ => while n < try { n += 1; }", "b | Wild => while n < try { n += 1; }"},
      // Where neither reading works, the first one's error stands.
      {"x, _ => async |y u8| y", "error 1:18: expected `|`"},
      {"async | 0x20, b'a' => async |y u8| y", "error 1:20: expected `|`"},
      {"b, b'a' => if 2 > async { 1 } else { 0 } + , _ => 2", "error 1:31: expected `{`"},
  };
  for (const Case& c : cases) EXPECT_EQ(read_in_any_edition(c.source), c.expected) << c.source;
}

// Each refusal waits for the whole arm, comma included, and arms are read
// one at a time, so the first problem in source order decides.
TEST(MatchByteInput, Refusals) {
  // When one arm has both an attribute and a guard, the guard's message wins although the
  // attribute stands first in the source. A guard may itself contain a struct literal, so the
  // braces in `a == S { f: 1 }` must not be taken for the arm's body.
  const Case cases[] = {
      {"x, a if true => 1", "panic match_byte doesn't support guards"},
      {"x, a if a == S { f: 1 } => 1", "panic match_byte doesn't support guards"},
      {"x, #[cfg(x)] a => 1", "panic match_byte doesn't support attributes"},
      {"x, #[doc = \" note\"] a => 1", "panic match_byte doesn't support attributes"},
      {"x, #[cfg(x)] a if true => 1", "panic match_byte doesn't support guards"},
      {"x, a if true => 1 b => 2", "error 1:19: expected `,`"},
      {"x, a if true => 1, b 2", "panic match_byte doesn't support guards"},
      {"x, a => 1 b, #[c] d => 2", "error 1:11: expected `,`"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
}

TEST(MatchByteInput, ManyArms) {
  // The parser is called directly here, not through read(). Harness::text finds a token by walking
  // its line from the first column, and this source is a single line of about 1.1 million
  // characters, so describing 100000 arms would take quadratic time and hide the cost of the parse
  // itself.
  std::string source = "x,";
  for (int i = 0; i < 100000; ++i) source += " b'a' => 1,";
  Harness h(source);
  EXPECT_EQ(tarnel::match_byte::parse(h.in()).arms.size(), 100000u);
}

}  // namespace
