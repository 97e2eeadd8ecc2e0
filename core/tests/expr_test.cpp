// Where an expression ends and what it is at the top, read through the lexer.
#include "syntax/expr.hpp"

#include <gtest/gtest.h>

#include <string>

#include "syntax_harness.hpp"

namespace {

using tarnel::syntax::ExprKind;
using tarnel::testing::Harness;

const char* kind_name(ExprKind kind) {
  switch (kind) {
    case ExprKind::Literal: return "Literal";
    case ExprKind::Path: return "Path";
    case ExprKind::Macro: return "Macro";
    case ExprKind::Struct: return "Struct";
    case ExprKind::Array: return "Array";
    case ExprKind::Tuple: return "Tuple";
    case ExprKind::Paren: return "Paren";
    case ExprKind::Group: return "Group";
    case ExprKind::Block: return "Block";
    case ExprKind::Unsafe: return "Unsafe";
    case ExprKind::Const: return "Const";
    case ExprKind::Async: return "Async";
    case ExprKind::TryBlock: return "TryBlock";
    case ExprKind::If: return "If";
    case ExprKind::Match: return "Match";
    case ExprKind::Loop: return "Loop";
    case ExprKind::While: return "While";
    case ExprKind::For: return "For";
    case ExprKind::Closure: return "Closure";
    case ExprKind::Call: return "Call";
    case ExprKind::MethodCall: return "MethodCall";
    case ExprKind::Field: return "Field";
    case ExprKind::Index: return "Index";
    case ExprKind::Try: return "Try";
    case ExprKind::Await: return "Await";
    case ExprKind::Unary: return "Unary";
    case ExprKind::Reference: return "Reference";
    case ExprKind::Cast: return "Cast";
    case ExprKind::Binary: return "Binary";
    case ExprKind::Range: return "Range";
    case ExprKind::Assign: return "Assign";
    case ExprKind::CompoundAssign: return "CompoundAssign";
    case ExprKind::Let: return "Let";
    case ExprKind::Return: return "Return";
    case ExprKind::Break: return "Break";
    case ExprKind::Continue: return "Continue";
    case ExprKind::Yield: return "Yield";
    case ExprKind::Become: return "Become";
  }
  return "?";
}

// "Kind[ literal=TEXT]: EXPR TEXT / REST"
std::string read(const std::string& source, bool allow_struct = true) {
  Harness h(source);
  return tarnel::testing::outcome(h, [&](Harness& h) {
    tarnel::syntax::Expr e = tarnel::syntax::parse_expr(h.in(), allow_struct);
    std::string out = kind_name(e.kind);
    if (e.literal != tarnel::syntax::npos) out += " literal=" + h.text(e.literal, e.literal + 1);
    return out + ": " + h.text(e.begin, e.end) + " / " + h.rest();
  });
}

struct Case {
  const char* source;
  const char* expected;
};

// Each case is an expression followed by a comma, which is where it must end:
// the comma inside closure parameters, generic arguments or groups must not.
TEST(Expr, EndsAtTheTopLevelComma) {
  const Case cases[] = {
      {"|a, b| a + b, x", "Closure: |a, b| a + b / , x"},
      {"|a: Vec<A, B>, (c, d): (u8, u8)| c, x", "Closure: |a: Vec<A, B>, (c, d): (u8, u8)| c / , x"},
      {"f::<A, B>(), x", "Call: f::<A, B>() / , x"},
      {"x as Vec<A, B>, y", "Cast: x as Vec<A, B> / , y"},
      {"x as HashMap<A, Vec<B>>, y", "Cast: x as HashMap<A, Vec<B>> / , y"},
      {"for<'a, 'b> |x: &'a u8, y: &'b u8| x, z", "Closure: for<'a, 'b> |x: &'a u8, y: &'b u8| x / , z"},
      {"|| -> Vec<A, B> { x }, y", "Closure: || -> Vec<A, B> { x } / , y"},
      {"move |x| x || y, z", "Closure: move |x| x || y / , z"},
      {"async move || x, y", "Closure: async move || x / , y"},
      {"<T as Trait<A, B>>::f(x), y", "Call: <T as Trait<A, B>>::f(x) / , y"},
      {"x.f::<T, U>(a, b).await?, y", "Try: x.f::<T, U>(a, b).await? / , y"},
      {"S { a: 1, b }, x", "Struct: S { a: 1, b } / , x"},
      {"m!(a, b), x", "Macro: m!(a, b) / , x"},
      {"m! { a, b } - 1, x", "Binary: m! { a, b } - 1 / , x"},
      {"x as fn(A, B) -> C, y", "Cast: x as fn(A, B) -> C / , y"},
      {"x as Box<dyn Fn(A, B) -> C + Send>, y", "Cast: x as Box<dyn Fn(A, B) -> C + Send> / , y"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
}

TEST(Expr, OperatorsAndKinds) {
  const Case cases[] = {
      {"a = b = c, x", "Assign: a = b = c / , x"},
      {"x <<= 1, y", "CompoundAssign: x <<= 1 / , y"},
      {"a < b && c > d, x", "Binary: a < b && c > d / , x"},
      {"a | b || c, x", "Binary: a | b || c / , x"},
      {"x as u8 + 1, y", "Binary: x as u8 + 1 / , y"},
      {"x as usize <= y, z", "Binary: x as usize <= y / , z"},
      {"-x as u8 as i32, y", "Cast: -x as u8 as i32 / , y"},
      {"!*x?, y", "Unary: !*x? / , y"},
      {"&mut x.y, z", "Reference: &mut x.y / , z"},
      {"&&x, y", "Reference: &&x / , y"},
      {"&raw const x, y", "Reference: &raw const x / , y"},
      {"&raw, y", "Reference: &raw / , y"},
      {"x.0.1, y", "Field: x.0.1 / , y"},
      {"a[0](1), y", "Call: a[0](1) / , y"},
      {"a..b, x", "Range: a..b / , x"},
      {"a.., x", "Range: a.. / , x"},
      {"..=b, x", "Range: ..=b / , x"},
      {".., x", "Range: .. / , x"},
      {"0..{ n }, x", "Range: 0..{ n } / , x"},
      {"a..b = c", "Range: a..b / = c"},
      {"x = ..b, y", "Assign: x = ..b / , y"},
      {"return a, b", "Return: return a / , b"},
      {"return, b", "Return: return / , b"},
      {"break 'a x + 1, y", "Break: break 'a x + 1 / , y"},
      {"continue 'a, y", "Continue: continue 'a / , y"},
      {"yield x, y", "Yield: yield x / , y"},
      {"become f(), y", "Become: become f() / , y"},
      {"-return x, y", "Unary: -return x / , y"},
      {"a + |x| x + 1, y", "Binary: a + |x| x + 1 / , y"},
      {"_ = x, y", "Assign: _ = x / , y"},
      {"true, x", "Literal literal=true: true / , x"},
      {"b'a', x", "Literal literal=b'a': b'a' / , x"},
      {"(a, b), x", "Tuple: (a, b) / , x"},
      {"(a), x", "Paren: (a) / , x"},
      {"[1, 2], x", "Array: [1, 2] / , x"},
      {"{ a, b }, x", "Block: { a, b } / , x"},
      {"#[allow(unused)] x + 1, y", "Binary: #[allow(unused)] x + 1 / , y"},
      {"a <- b", "Path: a / <- b"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
}

TEST(Expr, BlockLikeExpressionsAreOrdinaryOperandsOutsideArmBodies) {
  const Case cases[] = {
      {"'a: loop {}, y", "Loop: 'a: loop {} / , y"},
      {"'a: { 1 }, y", "Block: 'a: { 1 } / , y"},
      {"'a: while x {}, y", "While: 'a: while x {} / , y"},
      {"if a {} else if b {} else {}, y", "If: if a {} else if b {} else {} / , y"},
      {"if x == S {} else {}, y", "If: if x == S {} else {} / , y"},
      {"if let Some(x) = y && x > S {}, z", "If: if let Some(x) = y && x > S {} / , z"},
      {"while let Some(x) = it.next() {}, y", "While: while let Some(x) = it.next() {} / , y"},
      {"for (a, b) in x.iter() {}, y", "For: for (a, b) in x.iter() {} / , y"},
      {"for i in 0.. {}, y", "For: for i in 0.. {} / , y"},
      {"match x { _ => 1 } - 1, y", "Binary: match x { _ => 1 } - 1 / , y"},
      {"unsafe { f() }.x, y", "Field: unsafe { f() }.x / , y"},
      {"const { 1 }, y", "Const: const { 1 } / , y"},
      {"async move {}.await, y", "Await: async move {}.await / , y"},
      {"try { x }, y", "TryBlock: try { x } / , y"},
      {"{} (1), y", "Call: {} (1) / , y"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.source), c.expected) << c.source;
}

TEST(Expr, StructLiteralsOnlyWhereAllowed) {
  EXPECT_EQ(read("x == S { a: 1 }, y"), "Binary: x == S { a: 1 } / , y");
  EXPECT_EQ(read("x == S { a: 1 }", /*allow_struct=*/false), "Binary: x == S / { a: 1 }");
  EXPECT_EQ(read("x.. { }", /*allow_struct=*/false), "Range: x.. / { }");
  // Inside a group the restriction does not apply; the group is one operand.
  EXPECT_EQ(read("(S {}) {}", /*allow_struct=*/false), "Paren: (S {}) / {}");
}

// An invisible group is one operand; its contents decide `literal`.
TEST(Expr, InvisibleGroups) {
  EXPECT_EQ(read("«b'a'», x"), "Group literal=b'a': «b'a'» / , x");
  EXPECT_EQ(read("«a + b», x"), "Group: «a + b» / , x");
  EXPECT_EQ(read("«««a = b»»», x"), "Group: «««a = b»»» / , x");
  EXPECT_EQ(read("«a».f(), x"), "MethodCall: «a».f() / , x");
  EXPECT_EQ(read("«a + b» * 2, x"), "Binary: «a + b» * 2 / , x");
  EXPECT_EQ(read("«a, b», x"), "Group: «a, b» / , x");
}

TEST(Expr, Errors) {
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

std::string repeat(std::string_view s, std::size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

// Operator, prefix and closure chains cost no stack; nesting that does is
// cut off with a parse error.
TEST(Expr, LongChainsAndDeepNesting) {
  const std::size_t n = 100000;
  EXPECT_EQ(read(repeat("a + ", n) + "a, x").substr(0, 7), "Binary:");
  EXPECT_EQ(read(repeat("a = ", n) + "a, x").substr(0, 7), "Assign:");
  EXPECT_EQ(read(repeat("- ", n) + "a, x").substr(0, 5), "Unary");
  EXPECT_EQ(read(repeat("|x| ", n) + "x, y").substr(0, 8), "Closure:");
  EXPECT_EQ(read(repeat("return ", n) + "x, y").substr(0, 7), "Return:");
  EXPECT_EQ(read("x" + repeat(".f()", n) + ", y").substr(0, 10), "MethodCall");
  EXPECT_EQ(read(repeat("(", 1000000) + repeat(")", 1000000) + ", x").substr(0, 5), "Paren");
  EXPECT_EQ(read(repeat("«", 100000) + "1" + repeat("»", 100000) + ", x").substr(0, 17), "Group literal=1: ");
  EXPECT_EQ(read(repeat("if ", 1000) + "x" + repeat(" {}", 1000)).substr(0, 60),
            "error 1:772: recursion limit reached while parsing");
  EXPECT_EQ(read("x as " + repeat("Vec<", 1000) + "u8" + repeat(">", 1000)).substr(0, 40),
            "error 1:518: recursion limit reached whi");
}

}  // namespace
