// The invisible-group analysis; see group_analysis.hpp.
#include "syntax/group_analysis.hpp"

#include "syntax/keywords.hpp"
#include "syntax/parse_notes.hpp"
#include "syntax/path.hpp"

namespace tarnel::syntax {

namespace {

// Whether the group opened at raw `open` holds one invisible group and
// nothing else, which then opens at `open + 1`.
bool holds_only_group(const ParseStream& in, std::uint32_t open) {
  const Token& next = in.token(open + 1);
  return next.is_open(Delimiter::None) && next.partner + 1 == in.token(open).partner;
}

// atom: (literal | 'true' | 'false' | '_' | path)?   the whole of the group at raw `open`
bool holds_atom(const ParseStream& in, std::uint32_t open, Nesting& nesting) {
  ParseStream inner = in.enter(open);
  const Token* t = inner.raw().peek();
  if (t == nullptr) return true;
  if (t->is_literal() || is_underscore(*t)) {
    return inner.raw().peek_index() + 1 == inner.end();
  }
  if (!at_path_start(inner)) return false;
  try {
    skip_path(inner, PathStyle::Expr, nesting);
  } catch (const ParseError&) {
    return false;
  }
  return inner.raw().peek() == nullptr;
}

// What the invisible group at raw `open` holds, read as one expression.
// Nested invisible groups that wrap nothing else are unwrapped in a loop, so
// no depth of them costs stack. The contents of a group that do not read as
// one expression leave the group opaque (kind Group): the compiler checks
// them after expansion.
Expr group_contents(const ParseStream& in, std::uint32_t open, Nesting& nesting) {
  NestingGuard guard(nesting, in);
  for (;;) {
    const Expr opaque{ExprKind::Group, open, in.token(open).partner + 1};
    ParseStream inner = in.enter(open);
    Expr e;
    try {
      e = parse_expr_undescribed(inner, nesting);
    } catch (const ParseError&) {
      return opaque;
    }
    if (inner.raw().peek() != nullptr) return opaque;
    if (e.kind != ExprKind::Group) return e;
    open = group_of(inner, e);
    if (open == npos) return opaque;
  }
}

}  // namespace

// Every group of a chain of groups that hold only the next has the same
// answer, and reading the chain (group_contents) asks at every level, so the
// notes keep the answer for the whole chain: walking down to the innermost
// group at every level would cost time quadratic in the depth. The nesting
// depth is part of the key because a path's generic arguments may reach the
// limit only when read deeper.
bool group_is_atomic(const ParseStream& in, std::uint32_t open, Nesting& nesting) {
  AtomicChain& known = in.notes().atomic_chain;
  if (known.first <= open && open <= known.last && known.depth == nesting.depth) return known.atomic;
  std::uint32_t last = open;
  while (holds_only_group(in, last)) ++last;
  known = {open, last, nesting.depth, holds_atom(in, last, nesting)};
  return known.atomic;
}

Expr group_expr(const ParseStream& in, std::uint32_t open, Nesting& nesting) {
  Expr result{ExprKind::Group, open, in.token(open).partner + 1};
  Expr contents = group_contents(in, open, nesting);
  result.literal = contents.literal;
  return result;
}

bool group_is_block_like(const ParseStream& in, std::uint32_t open, Nesting& nesting) {
  return group_contents(in, open, nesting).kind == ExprKind::BlockLike;
}

std::uint32_t group_of(const ParseStream& in, const Expr& e) {
  if (e.kind != ExprKind::Group || in.token(e.begin).kind != TokenKind::Open) return npos;
  return e.begin;
}

void keep_grouped(const ParseStream& in, std::uint32_t open) { in.notes().grouped.push_back(open); }

}  // namespace tarnel::syntax
