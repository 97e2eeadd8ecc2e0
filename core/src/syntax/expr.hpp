// Recognizer of host-language expressions: finds where one expression ends,
// and whether it is a literal, a block-like expression or an invisible group,
// without descending into delimited groups (a group in operand position is
// one operand; its contents go out verbatim).
#pragma once

#include <cstdint>

#include "syntax/nesting.hpp"
#include "syntax/parse_stream.hpp"

namespace tarnel::syntax {

// What the readers of an expression tell apart; every other difference
// between expressions shows in where they end.
enum class ExprKind : std::uint8_t {
  Plain,
  // An invisible group, read as one operand.
  Group,
  // Ends an arm without a comma: a block (also `unsafe`, `const` and labeled
  // ones), `if`, `match`, a loop, a `try` block. Not an `async` block, not a
  // braced macro call.
  BlockLike,
};

struct Expr {
  ExprKind kind = ExprKind::Plain;
  // Raw token indices [begin, end) at the level where the expression began.
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  // When the expression is a literal (`true` and `false` included): the
  // literal token, looking through invisible groups that hold nothing but
  // it. Otherwise npos.
  std::uint32_t literal = npos;
};

// expr: one complete expression. `allow_struct` is false in the heads of
// `if`, `while`, `match` and `for`, where `{` ends the expression.
Expr parse_expr(ParseStream& in, bool allow_struct = true);
Expr parse_expr(ParseStream& in, bool allow_struct, Nesting& nesting);

// arm_body: expr, except that a block-like expression at its start ends it
// unless `.` (not `..`) or `?` follows.
Expr parse_arm_body(ParseStream& in, Nesting& nesting);

// Both parses note in the stream's ParseNotes every invisible group they read
// as an operand whose contents are more than a literal or a path, and every
// one they read as a type behind `&` or `*const` or where no `+` may follow
// (as in a cast): spliced into a new stream, the compiler would read such a
// group's tokens as if it were not there.

// expr as parse_expr reads it, without describing an invisible group that is
// the whole of it (kind Group, `literal` npos): how the group analysis reads
// a group's contents, level by level in a loop.
Expr parse_expr_undescribed(ParseStream& in, Nesting& nesting);

}  // namespace tarnel::syntax
