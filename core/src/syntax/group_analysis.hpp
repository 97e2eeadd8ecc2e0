// What the readers learn about invisible groups (the groups the compiler
// wraps around `macro_rules!` fragments) that stand for one operand: whether
// one reads the same without the group around it, what expression it holds,
// and which must stay grouped in a copy. The expression reader asks these of
// every invisible group operand, the pattern reader of a range's ends, the
// arm reader of a body.
#pragma once

#include <cstdint>

#include "syntax/expr.hpp"
#include "syntax/nesting.hpp"
#include "syntax/parse_stream.hpp"

namespace tarnel::syntax {

// The cache of group_is_atomic, in the ParseNotes: invisible groups at raw
// indices first, first + 1, ..., last, each holding nothing but the next, and
// whether the innermost holds an operand that reads the same ungrouped, as
// decided at nesting depth `depth`.
struct AtomicChain {
  std::uint32_t first = npos;
  std::uint32_t last = 0;
  int depth = 0;
  bool atomic = false;
};

// Whether the invisible group at raw `open` holds what reads the same
// without the group around it: nothing, a literal, or a path, looking
// through groups that hold only another group.
bool group_is_atomic(const ParseStream& in, std::uint32_t open, Nesting& nesting);

// The expression an invisible group at raw `open` stands for: kind Group,
// with `literal` taken from its contents.
Expr group_expr(const ParseStream& in, std::uint32_t open, Nesting& nesting);

// Whether the invisible group at raw `open` holds a block-like expression,
// as a `$b:block` fragment does: it ends an arm body like the block itself.
bool group_is_block_like(const ParseStream& in, std::uint32_t open, Nesting& nesting);

// The invisible group that an expression of kind Group is, or npos where it
// is none, or where outer attributes come before it (`#[a] «x»`): such a
// group is not looked into, so the expression is neither a literal nor
// block-like.
std::uint32_t group_of(const ParseStream& in, const Expr& e);

// Notes that the invisible group opened at `open` must stay grouped.
void keep_grouped(const ParseStream& in, std::uint32_t open);

}  // namespace tarnel::syntax
