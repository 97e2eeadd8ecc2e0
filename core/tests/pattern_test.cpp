// Patterns as the table compiler sees them: kinds, parts and extents.
#include "syntax/pattern.hpp"

#include <gtest/gtest.h>

#include <string>

#include "syntax_harness.hpp"

namespace {

using tarnel::syntax::Pat;
using tarnel::syntax::PatKind;
using tarnel::testing::Case;
using tarnel::testing::Harness;
using tarnel::testing::repeat;

// An absent end gives an empty string without a look at `e`. The `#` depends on `e.literal` alone,
// so a plain `5` prints as `5#`, while the negative end in `-1..=5` and a path such as `Self::MAX`
// stay unmarked.
std::string end_text(const Harness& h, bool present, const tarnel::syntax::Expr& e) {
  if (!present) return "";
  std::string out = h.text(e.begin, e.end);
  if (e.literal != tarnel::syntax::npos) out += "#";  // a literal expression
  return out;
}

// Kind(parts), with or-patterns and range ends spelled out.
std::string describe(const Harness& h, const Pat& p) {
  std::string out = tarnel::testing::pat_kind_name(p.kind);
  switch (p.kind) {
    case PatKind::Or: {
      // A leading bar counts in the pattern's extent, so the token at `p.begin` tells `| a` from
      // `a`. With that bar even a single alternative is an `Or`.
      out += h.tokens()[p.begin].is_punct('|') ? "(| " : "(";
      for (std::size_t i = 0; i < p.alternatives.size(); ++i) {
        if (i > 0) out += " | ";
        out += describe(h, p.alternatives[i]);
      }
      return out + ")";
    }
    case PatKind::Range: {
      // The operator is what lies between the ends.
      std::string op = h.text(p.has_lo ? p.lo.end : p.begin, p.has_hi ? p.hi.begin : p.end);
      return out + "(" + end_text(h, p.has_lo, p.lo) + op + end_text(h, p.has_hi, p.hi) + ")";
    }
    // The sign is kept apart from the literal's token, so `-1` is put together from `negative` and
    // the one token at `literal`.
    case PatKind::Literal: return out + "(" + (p.negative ? "-" : "") + h.text(p.literal, p.literal + 1) + ")";
    case PatKind::Ident:
      // The search stops before the identifier, so a name that itself contains `mut` does not set
      // the mark. A subpattern is shown only as ` @`; that it was consumed is seen from the rest
      // that `read` appends.
      return out + (h.text(p.begin, p.ident).find("mut") != std::string::npos ? "[mut]" : "") + "(" +
             h.text(p.begin, p.ident + 1) + (p.has_subpattern ? " @" : "") + ")";
    // The remaining kinds are checked by kind and extent only; their inner patterns are not
    // spelled out.
    default: return out + "(" + h.text(p.begin, p.end) + ")";
  }
}

std::string read(const std::string& source) {
  Harness h(source);
  return tarnel::testing::outcome(h, [&](Harness& h) {
    // Parsing is a statement of its own because the operands of `+` below have no fixed order, and
    // `h.rest()` must see the stream after the pattern.
    Pat p = tarnel::syntax::parse_pattern(h.in());
    return describe(h, p) + " / " + h.rest();
  });
}

TEST(Pattern, TableKinds) {
  // In `x @ A | B` the subpattern takes only `A`, so the bar splits the whole binding from `B`.
  const Case cases[] = {
      {"b'a'..b'z' =>", "Range(b'a'#..b'z'#) / =>"},
      {"b'a'..=b'z' =>", "Range(b'a'#..=b'z'#) / =>"},
      {"b'a'...b'z' =>", "Range(b'a'#...b'z'#) / =>"},
      {"b'a'.. =>", "Range(b'a'#..) / =>"},
      {"b'a'.., x", "Range(b'a'#..) / , x"},
      {"..=b'z' =>", "Range(..=b'z'#) / =>"},
      {"..5 =>", "Range(..5#) / =>"},
      {"A..=B =>", "Range(A..=B) / =>"},
      {"-1..=5 if", "Range(-1..=5#) / if"},
      {"const { 1 }..=5 =>", "Range(const { 1 }..=5#) / =>"},
      {"b'a'..=Self::MAX =>", "Range(b'a'#..=Self::MAX) / =>"},
      {"b'a'..=<T as Tr>::MAX =>", "Range(b'a'#..=<T as Tr>::MAX) / =>"},
      {"b'a' =>", "Literal(b'a') / =>"},
      {"-1 =>", "Literal(-1) / =>"},
      {"true =>", "Literal(true) / =>"},
      {"\"s\" =>", "Literal(\"s\") / =>"},
      {"_ =>", "Wild(_) / =>"},
      {"x =>", "Ident(x) / =>"},
      {"ref mut x @ 1..=5 =>", "Ident[mut](ref mut x @) / =>"},
      {"mut x =>", "Ident[mut](mut x) / =>"},
      {"ref x =>", "Ident(ref x) / =>"},
      {"x @ A | B =>", "Or(Ident(x @) | Ident(B)) / =>"},
      {"b'\\n' | b'\\\\' =>", "Or(Literal(b'\\n') | Literal(b'\\\\')) / =>"},
      {"| b'a' =>", "Or(| Literal(b'a')) / =>"},
      {"| a | b =>", "Or(| Ident(a) | Ident(b)) / =>"},
      {"a | b'x'..=b'y' | _ =>", "Or(Ident(a) | Range(b'x'#..=b'y'#) | Wild(_)) / =>"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
}

TEST(Pattern, OtherKindsAreReadExactly) {
  // Parentheses give `Paren` only around one pattern without a comma; a trailing comma, no content
  // or a lone `..` gives `Tuple`.
  const Case cases[] = {
      {".. ,", "Rest(..) / ,"},
      {"A::B =>", "Path(A::B) / =>"},
      {"::A =>", "Path(::A) / =>"},
      {"<T as Tr>::C =>", "Path(<T as Tr>::C) / =>"},
      {"A::<u8>::B =>", "Path(A::<u8>::B) / =>"},
      {"Some(x, ..) =>", "TupleStruct(Some(x, ..)) / =>"},
      {"S { a, ref b, c: 1 | 2, 0: _, .. } =>", "Struct(S { a, ref b, c: 1 | 2, 0: _, .. }) / =>"},
      {"S { #[cfg(x)] a } =>", "Struct(S { #[cfg(x)] a }) / =>"},
      {"m!(a b) =>", "Macro(m!(a b)) / =>"},
      {"(b'a') =>", "Paren((b'a')) / =>"},
      {"(b'a',) =>", "Tuple((b'a',)) / =>"},
      {"() =>", "Tuple(()) / =>"},
      {"(..) =>", "Tuple((..)) / =>"},
      {"(a | b, c) =>", "Tuple((a | b, c)) / =>"},
      {"[a, .., b] =>", "Slice([a, .., b]) / =>"},
      {"[x @ ..] =>", "Slice([x @ ..]) / =>"},
      {"&b'a' =>", "Reference(&b'a') / =>"},
      {"&&x =>", "Reference(&&x) / =>"},
      {"&mut x =>", "Reference(&mut x) / =>"},
      {"box x =>", "Box(box x) / =>"},
      {"const { N } =>", "ConstBlock(const { N }) / =>"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
}

// Words that are keywords only from edition 2018 on bind the byte, as in
// edition 2015.
TEST(Pattern, WordsThatEdition2015ReadsAsIdentifiers) {
  const Case cases[] = {
      {"async =>", "Ident(async) / =>"},
      {"mut try @ 1..=5 =>", "Ident[mut](mut try @) / =>"},
      {"b'a' | dyn =>", "Or(Literal(b'a') | Ident(dyn)) / =>"},
      {"S { await, try: 1 } =>", "Struct(S { await, try: 1 }) / =>"},
      {"async::X =>", "Path(async::X) / =>"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
}

// `||` and `|=` are other tokens, so they do not continue an or-pattern.
TEST(Pattern, OrStopsBeforeOtherBarTokens) {
  EXPECT_EQ(read("a || b"), "Ident(a) / || b");
  EXPECT_EQ(read("a |= b"), "Ident(a) / |= b");
  // The space keeps the two bars separate tokens: the first continues the or-pattern, and the
  // second, at column 5, cannot begin an alternative.
  EXPECT_EQ(read("a | | b"), "error 1:5: expected a pattern");
}

// A `$p:pat` fragment is read by its contents; a `$e:expr` or `$l:literal`
// fragment before a range operator is one range end.
TEST(Pattern, InvisibleGroups) {
  EXPECT_EQ(read("«b'a'..=b'z'» =>"), "Range(b'a'#..=b'z'#) / =>");
  EXPECT_EQ(read("«b'a'» =>"), "Literal(b'a') / =>");
  EXPECT_EQ(read("«x» | «_» =>"), "Or(Ident(x) | Wild(_)) / =>");
  // The range ends keep their group marks, since each extent covers the whole group, yet both
  // still count as literals. `A + B` in the next check does not, so it has no `#`.
  EXPECT_EQ(read("«b'a'»..=«b'z'» =>"), "Range(«b'a'»#..=«b'z'»#) / =>");
  EXPECT_EQ(read("«A + B»..=«C» =>"), "Range(«A + B»..=«C») / =>");
}

TEST(Pattern, Errors) {
  // Input that runs out has no token to point at, so its place is `cs` instead of a line and
  // column. An inclusive range without an end is reported at its operator.
  const Case cases[] = {
      {"", "error cs: unexpected end of input, expected a pattern"},
      {"=> x", "error 1:1: expected a pattern"},
      {"(a b)", "error 1:4: expected `,`"},
      {"S { a b }", "error 1:7: expected `,`"},
      {"S { .., a }", "error 1:7: expected `}`"},
      {"ref 1", "error 1:5: expected identifier"},
      {"..=", "error 1:1: inclusive range with no end"},
      {"x @", "error cs: unexpected end of input, expected a pattern"},
      {"- x", "error 1:3: expected a literal"},
      {"|| a", "error 1:1: expected a pattern"},
      {"{ a }", "error 1:1: expected a pattern"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
}

TEST(Pattern, HostileSizes) {
  // Each repeat adds one alternative and the final `_` one more, hence 100001 below.
  Harness h(repeat("b'a' | ", 100000) + "_ =>");
  Pat p = tarnel::syntax::parse_pattern(h.in());
  EXPECT_EQ(p.kind, PatKind::Or);
  EXPECT_EQ(p.alternatives.size(), 100001u);
  // The ten characters compared are just the kind and its parenthesis, which leaves the long run
  // of `&` out of the check. Unlike the nesting in the next two checks, this run must not meet the
  // recursion limit.
  EXPECT_EQ(read(repeat("&", 100000) + "x =>").substr(0, 10), "Reference(");
  // 256 levels are accepted, and the error is placed at the 257th opening parenthesis.
  EXPECT_EQ(read(repeat("(", 1000000) + repeat(")", 1000000)), "error 1:257: recursion limit reached while parsing");
  // `box` patterns meet the same limit without any group: each `box ` takes four columns, so the
  // 257th begins at 4 * 256 + 1 = 1025.
  EXPECT_EQ(read(repeat("box ", 1000) + "x"), "error 1:1025: recursion limit reached while parsing");
}

}  // namespace
