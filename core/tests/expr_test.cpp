// Where an expression ends and what it is at the top, read through the lexer.
#include "syntax/expr.hpp"

#include <gtest/gtest.h>

#include <string>

#include "syntax_harness.hpp"

namespace {

using tarnel::syntax::ExprKind;
using tarnel::testing::Case;
using tarnel::testing::Harness;
using tarnel::testing::repeat;

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later. A value outside the listed kinds reaches the `?` below, which matches no expected text in
// this file.
const char* kind_name(ExprKind kind) {
  switch (kind) {
    case ExprKind::Plain: return "Plain";
    case ExprKind::Group: return "Group";
    case ExprKind::BlockLike: return "BlockLike";
  }
  return "?";
}

// "Kind[ literal=TEXT]: EXPR TEXT / REST"
std::string read(const std::string& source, bool allow_struct = true) {
  // Both good reads and failures come back from here as text, so error cases compare in the same
  // way as accepted ones: a parse error arrives as `error LINE:COLUMN: message`, or `error cs:
  // message` when the top-level input ran out.
  Harness h(source);
  return tarnel::testing::outcome(h, [&](Harness& h) {
    // The parse has to come before `h.rest()` is asked for, since the rest is whatever the parser
    // left in `h.in()`.
    tarnel::syntax::Expr e = tarnel::syntax::parse_expr(h.in(), allow_struct);
    std::string out = kind_name(e.kind);
    // `literal` is a token index, and `npos` means there is none. The one-token range prints the
    // literal without what surrounds it: for `«b'a'», x` the expression text is `«b'a'»`, while
    // the literal is just `b'a'`.
    if (e.literal != tarnel::syntax::npos) out += " literal=" + h.text(e.literal, e.literal + 1);
    return out + ": " + h.text(e.begin, e.end) + " / " + h.rest();
  });
}

// Each case is an expression followed by a comma, which is where it must end:
// the comma inside closure parameters, generic arguments or groups must not.
TEST(Expr, EndsAtTheTopLevelComma) {
  // Angle brackets and closure bars are plain punctuation to the lexer, so a comma between them
  // sits at the same token level as the comma that ends the expression. In `x as Vec<A, B>, y` the
  // first comma stays inside because a type is being read. A comma in `m!(a, b)` is already
  // enclosed by the group's delimiters.
  const Case cases[] = {
      {"|a, b| a + b, x", "Plain: |a, b| a + b / , x"},
      {"|a: Vec<A, B>, (c, d): (u8, u8)| c, x", "Plain: |a: Vec<A, B>, (c, d): (u8, u8)| c / , x"},
      {"f::<A, B>(), x", "Plain: f::<A, B>() / , x"},
      // A negative const argument, its literal a `$l:literal` fragment.
      {"f::<-«3», B>(), x", "Plain: f::<-«3», B>() / , x"},
      {"x as Vec<A, B>, y", "Plain: x as Vec<A, B> / , y"},
      {"x as HashMap<A, Vec<B>>, y", "Plain: x as HashMap<A, Vec<B>> / , y"},
      {"for<'a, 'b> |x: &'a u8, y: &'b u8| x, z", "Plain: for<'a, 'b> |x: &'a u8, y: &'b u8| x / , z"},
      {"|| -> Vec<A, B> { x }, y", "Plain: || -> Vec<A, B> { x } / , y"},
      {"move |x| x || y, z", "Plain: move |x| x || y / , z"},
      {"async move || x, y", "Plain: async move || x / , y"},
      {"<T as Trait<A, B>>::f(x), y", "Plain: <T as Trait<A, B>>::f(x) / , y"},
      {"x.f::<T, U>(a, b).await?, y", "Plain: x.f::<T, U>(a, b).await? / , y"},
      {"S { a: 1, b }, x", "Plain: S { a: 1, b } / , x"},
      {"m!(a, b), x", "Plain: m!(a, b) / , x"},
      {"m! { a, b } - 1, x", "Plain: m! { a, b } - 1 / , x"},
      {"x as fn(A, B) -> C, y", "Plain: x as fn(A, B) -> C / , y"},
      {"x as Box<dyn Fn(A, B) -> C + Send>, y", "Plain: x as Box<dyn Fn(A, B) -> C + Send> / , y"},
  };
  // The source is added to the failure message because an expected text for an error case, or one
  // cut short, does not show which input led to it.
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
}

TEST(Expr, Operators) {
  // Several cases fix where reading must stop without a comma: `a..b = c` ends before `=`, and `a
  // <- b` ends before `<-`. A literal is reported when it is the whole expression, as in `true`,
  // but not when it is an operand, as the `1` in `x <<= 1`. `&raw, y` borrows something named
  // `raw`, because neither `const` nor `mut` and an operand follow it.
  const Case cases[] = {
      {"a = b = c, x", "Plain: a = b = c / , x"},
      {"x <<= 1, y", "Plain: x <<= 1 / , y"},
      {"a < b && c > d, x", "Plain: a < b && c > d / , x"},
      {"a | b || c, x", "Plain: a | b || c / , x"},
      {"x as u8 + 1, y", "Plain: x as u8 + 1 / , y"},
      {"x as usize <= y, z", "Plain: x as usize <= y / , z"},
      {"-x as u8 as i32, y", "Plain: -x as u8 as i32 / , y"},
      {"!*x?, y", "Plain: !*x? / , y"},
      {"&mut x.y, z", "Plain: &mut x.y / , z"},
      {"&&x, y", "Plain: &&x / , y"},
      {"&raw const x, y", "Plain: &raw const x / , y"},
      {"&raw, y", "Plain: &raw / , y"},
      {"x.0.1, y", "Plain: x.0.1 / , y"},
      {"a[0](1), y", "Plain: a[0](1) / , y"},
      {"a..b, x", "Plain: a..b / , x"},
      {"a.., x", "Plain: a.. / , x"},
      {"..=b, x", "Plain: ..=b / , x"},
      {".., x", "Plain: .. / , x"},
      {"0..{ n }, x", "Plain: 0..{ n } / , x"},
      {"a..b = c", "Plain: a..b / = c"},
      {"x = ..b, y", "Plain: x = ..b / , y"},
      {"return a, b", "Plain: return a / , b"},
      {"return, b", "Plain: return / , b"},
      {"break 'a x + 1, y", "Plain: break 'a x + 1 / , y"},
      {"continue 'a, y", "Plain: continue 'a / , y"},
      {"yield x, y", "Plain: yield x / , y"},
      {"become f(), y", "Plain: become f() / , y"},
      {"-return x, y", "Plain: -return x / , y"},
      {"a + |x| x + 1, y", "Plain: a + |x| x + 1 / , y"},
      {"_ = x, y", "Plain: _ = x / , y"},
      {"true, x", "Plain literal=true: true / , x"},
      {"b'a', x", "Plain literal=b'a': b'a' / , x"},
      {"(a, b), x", "Plain: (a, b) / , x"},
      {"(a), x", "Plain: (a) / , x"},
      {"[1, 2], x", "Plain: [1, 2] / , x"},
      {"{ a, b }, x", "BlockLike: { a, b } / , x"},
      {"#[allow(unused)] x + 1, y", "Plain: #[allow(unused)] x + 1 / , y"},
      {"a <- b", "Plain: a / <- b"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
}

// Block-like expressions end an arm body without a comma; elsewhere they are
// ordinary operands.
TEST(Expr, BlockLikeExpressions) {
  // A block followed by an operator, call or field access becomes an operand, so `match x { _ => 1
  // } - 1` and `{} (1)` are Plain. `async {}` and `m! {}` are Plain even when they stand alone. In
  // a condition a brace opens the body: `if x == S {} else {}` must compare with `S` and not read
  // `S {}` as a struct literal, or there would be no body left before `else`.
  const Case cases[] = {
      {"'a: loop {}, y", "BlockLike: 'a: loop {} / , y"},
      {"'a: { 1 }, y", "BlockLike: 'a: { 1 } / , y"},
      {"'a: while x {}, y", "BlockLike: 'a: while x {} / , y"},
      {"if a {} else if b {} else {}, y", "BlockLike: if a {} else if b {} else {} / , y"},
      {"if x == S {} else {}, y", "BlockLike: if x == S {} else {} / , y"},
      {"if let Some(x) = y && x > S {}, z", "BlockLike: if let Some(x) = y && x > S {} / , z"},
      {"while let Some(x) = it.next() {}, y", "BlockLike: while let Some(x) = it.next() {} / , y"},
      {"for (a, b) in x.iter() {}, y", "BlockLike: for (a, b) in x.iter() {} / , y"},
      {"for i in 0.. {}, y", "BlockLike: for i in 0.. {} / , y"},
      {"match x { _ => 1 } - 1, y", "Plain: match x { _ => 1 } - 1 / , y"},
      {"unsafe { f() }.x, y", "Plain: unsafe { f() }.x / , y"},
      {"const { 1 }, y", "BlockLike: const { 1 } / , y"},
      {"async move {}.await, y", "Plain: async move {}.await / , y"},
      {"try { x }, y", "BlockLike: try { x } / , y"},
      {"{} (1), y", "Plain: {} (1) / , y"},
      {"unsafe {}, y", "BlockLike: unsafe {} / , y"},
      {"#[a] {}, y", "BlockLike: #[a] {} / , y"},
      {"-{ 1 }, y", "Plain: -{ 1 } / , y"},
      {"async {}, y", "Plain: async {} / , y"},
      {"m! {}, y", "Plain: m! {} / , y"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
}

// `async`, `await`, `dyn` and `try` are identifiers in edition 2015, and
// read as such wherever no later edition gives them a meaning.
TEST(Expr, WordsThatEdition2015ReadsAsIdentifiers) {
  // The tokens after the word decide how it is read. `async::f(await)` is a call through a path,
  // whereas `async || b` is a closure; `x as dyn::T<u8>` names a path, whereas `x as &dyn Tr +
  // Send` is a trait object whose bounds include the part after `+`.
  const Case cases[] = {
      {"async, x", "Plain: async / , x"},
      {"async + try * dyn - await, x", "Plain: async + try * dyn - await / , x"},
      {"try!(f()), x", "Plain: try!(f()) / , x"},
      {"async::f(await), x", "Plain: async::f(await) / , x"},
      {"dyn { a: 1 }.a, x", "Plain: dyn { a: 1 }.a / , x"},
      {"return dyn, x", "Plain: return dyn / , x"},
      {"s.await.try, x", "Plain: s.await.try / , x"},
      {"s.await::<u8>(), x", "Plain: s.await::<u8>() / , x"},
      {"x as dyn, y", "Plain: x as dyn / , y"},
      {"x as dyn::T<u8>, y", "Plain: x as dyn::T<u8> / , y"},
      {"f::<&dyn>(), y", "Plain: f::<&dyn>() / , y"},
      // Where a later edition gives them a meaning, they have it.
      {"async |x: u8| x, y", "Plain: async |x: u8| x / , y"},
      {"async || b, x", "Plain: async || b / , x"},
      {"async move |x| x, y", "Plain: async move |x| x / , y"},
      {"x.await?, y", "Plain: x.await? / , y"},
      {"x as &dyn Tr + Send, y", "Plain: x as &dyn Tr + Send / , y"},
      {"x as Box<dyn ::m::Tr>, y", "Plain: x as Box<dyn ::m::Tr> / , y"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
  // The subtraction makes this Plain; `try { x }` with nothing after it is BlockLike, as the
  // block-like cases above require.
  EXPECT_EQ(read("try { x } - 1, y"), "Plain: try { x } - 1 / , y");
  EXPECT_EQ(read("async { x }, y"), "Plain: async { x } / , y");
  // A bar after `async` opens closure parameters, even where edition 2015 could mean a bitwise or.
  // `0x20` is then the first parameter pattern and `x` the second, so the input runs out while the
  // closing bar is still wanted.
  EXPECT_EQ(read("async | 0x20, x"), "error cs: unexpected end of input, expected `|`");
}

TEST(Expr, StructLiteralsOnlyWhereAllowed) {
  EXPECT_EQ(read("x == S { a: 1 }, y"), "Plain: x == S { a: 1 } / , y");
  // With the flag off, `{` is left for the caller, which is what a condition needs in front of its
  // body. The same tokens in the check above are consumed as one struct literal.
  EXPECT_EQ(read("x == S { a: 1 }", /*allow_struct=*/false), "Plain: x == S / { a: 1 }");
  // An open-ended range must not take the brace as its upper bound here, although `0..{ n }` does
  // so when struct literals are allowed.
  EXPECT_EQ(read("x.. { }", /*allow_struct=*/false), "Plain: x.. / { }");
  // Inside a group the restriction does not apply; the group is one operand.
  EXPECT_EQ(read("(S {}) {}", /*allow_struct=*/false), "Plain: (S {}) / {}");
}

// An invisible group is one operand; its contents decide `literal`.
TEST(Expr, InvisibleGroups) {
  EXPECT_EQ(read("«b'a'», x"), "Group literal=b'a': «b'a'» / , x");
  // The kind depends on the group being the whole expression, not on its contents; a sum inside
  // leaves it Group but gives no literal.
  EXPECT_EQ(read("«a + b», x"), "Group: «a + b» / , x");
  EXPECT_EQ(read("«««a = b»»», x"), "Group: «««a = b»»» / , x");
  // A postfix or binary operator after the group makes the whole expression Plain, as in this
  // check and the next.
  EXPECT_EQ(read("«a».f(), x"), "Plain: «a».f() / , x");
  EXPECT_EQ(read("«a + b» * 2, x"), "Plain: «a + b» * 2 / , x");
  // The contents need not form a single expression: the comma inside neither ends the read nor
  // causes an error.
  EXPECT_EQ(read("«a, b», x"), "Group: «a, b» / , x");
}

TEST(Expr, Errors) {
  // Positions name the token that could not be accepted. In `a == b == c` that is the second `==`,
  // at column 8, and in `f::<-x>()` the `x` at column 6, because a minus there must be followed by
  // a literal. After `as usize`, a `<` opens generic arguments, so `x as usize < y` runs to the
  // end looking for `>`.
  const Case cases[] = {
      {"", "error cs: unexpected end of input, expected an expression"},
      {", x", "error 1:1: expected an expression"},
      {"1 +", "error cs: unexpected end of input, expected an expression"},
      {"a == b == c", "error 1:8: comparison operators cannot be chained"},
      {"a < b > c", "error 1:7: comparison operators cannot be chained"},
      {"x.", "error cs: unexpected end of input, expected identifier"},
      {"x.match", "error 1:3: expected identifier"},
      {"x as", "error cs: unexpected end of input, expected a type"},
      {"x as Vec<u8", "error cs: unexpected end of input, expected `>`"},
      {"f::<-x>()", "error 1:6: expected a literal"},
      {"x as usize < y", "error cs: unexpected end of input, expected `>`"},
      {"if x {} else y", "error 1:14: expected `{`"},
      {"|a, b a", "error 1:7: expected `|`"},
      {"for x y {}", "error 1:7: expected `in`"},
      {"match x", "error cs: unexpected end of input, expected `{`"},
      {"'a: x", "error 1:5: expected `loop`, `while`, `for` or a block"},
      {"let x y", "error 1:7: expected `=`"},
      {"a ..= , x", "error 1:7: expected an expression"},
      {"become, x", "error 1:7: expected an expression"},
      {"else", "error 1:1: expected an expression"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
}

// Whether `text` reads as one expression that ends before its last ", x".
bool reads_whole(const std::string& text) {
  std::string outcome = read(text);
  // The suffix is six characters long, and the size check keeps `size() - 6` from wrapping around.
  // `rfind` from position 0 can match only at the start, so it does not search a long text.
  // Errors, other kinds and reads that report a literal fail on the prefix.
  return outcome.rfind("Plain: ", 0) == 0 && outcome.size() > 6 &&
         outcome.compare(outcome.size() - 6, 6, " / , x") == 0;
}

// Operator, prefix and closure chains cost no stack; nesting that does is
// cut off with a parse error.
TEST(Expr, LongChainsAndDeepNesting) {
  const std::size_t n = 100000;
  EXPECT_TRUE(reads_whole(repeat("a + ", n) + "a, x"));
  // Assignment groups from the right, so a reader that recursed on the right-hand side would go
  // one call deeper for each of the 100000 `=` signs.
  EXPECT_TRUE(reads_whole(repeat("a = ", n) + "a, x"));
  EXPECT_TRUE(reads_whole(repeat("- ", n) + "a, x"));
  EXPECT_TRUE(reads_whole(repeat("|x| ", n) + "x, x"));
  EXPECT_TRUE(reads_whole(repeat("return ", n) + "x, x"));
  EXPECT_TRUE(reads_whole("x" + repeat(".f()", n) + ", x"));
  // The outer parentheses make one operand, so even a million levels do not reach the nesting
  // limit that the `if` and `Vec` checks below run into.
  EXPECT_TRUE(reads_whole(repeat("(", 1000000) + repeat(")", 1000000) + ", x"));
  // The prefix `Group literal=1: ` is exactly 17 characters. Cutting there checks that the literal
  // is found through 100000 groups without comparing the long expression text.
  EXPECT_EQ(read(repeat("«", 100000) + "1" + repeat("»", 100000) + ", x").substr(0, 17), "Group literal=1: ");
  // Each `if ` takes three columns, so column 772 = 3 * 257 + 1 is the 258th `if`: 257 levels were
  // entered before the limit. The error is shorter than 60 characters, so the cut matters only
  // when the check fails.
  EXPECT_EQ(read(repeat("if ", 1000) + "x" + repeat(" {}", 1000)).substr(0, 60),
            "error 1:772: recursion limit reached while parsing");
  // The first `Vec<` starts at column 6 and each takes four columns, so column 518 = 6 + 4 * 128
  // is the 129th. The expected text stops at `whi` because it is cut to 40 characters.
  EXPECT_EQ(read("x as " + repeat("Vec<", 1000) + "u8" + repeat(">", 1000)).substr(0, 40),
            "error 1:518: recursion limit reached whi");
}

}  // namespace
