// Recognizer of host-language expressions: finds where one expression ends
// and what it is at the top, without descending into delimited groups (a
// group in operand position is one operand; its contents go out verbatim).
#pragma once

#include <cstdint>

#include "syntax/parse_stream.hpp"

namespace tarnel::syntax {

enum class ExprKind : std::uint8_t {
  Literal,     // including `true` and `false`
  Path,        // also qualified paths and `_`
  Macro,       // a macro call, any delimiter
  Struct,      // a struct literal
  Array,
  Tuple,
  Paren,
  Group,       // an invisible group
  Block,       // also a labeled block
  Unsafe,
  Const,
  Async,
  TryBlock,
  If,
  Match,
  Loop,
  While,
  For,
  Closure,
  Call,
  MethodCall,
  Field,
  Index,
  Try,         // postfix `?`
  Await,
  Unary,       // `-` `!` `*`
  Reference,   // `&`, `&&`, `&mut`, `&raw const|mut`
  Cast,
  Binary,
  Range,
  Assign,
  CompoundAssign,
  Let,
  Return,
  Break,
  Continue,
  Yield,
  Become,
};

struct Expr {
  ExprKind kind = ExprKind::Path;
  // Raw token indices [begin, end) at the level where the expression began.
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  // For a literal expression: the literal token, looking through invisible
  // groups that hold nothing but it; otherwise npos.
  std::uint32_t literal = npos;
  // The outermost operator binds more loosely than `as` (binary operators,
  // ranges, assignments, closures, `return`/`break`/`yield`/`become` with a
  // value, `let`), looking through invisible groups.
  bool looser_than_cast = false;
};

// expr: one complete expression. `allow_struct` is false in the heads of
// `if`, `while`, `match` and `for`, where `{` ends the expression.
Expr parse_expr(ParseStream& in, bool allow_struct = true);

}  // namespace tarnel::syntax
