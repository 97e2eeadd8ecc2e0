// Recognizer of host-language patterns, into a small tree the table compiler
// walks: the kind, the parts it needs, and the token range for messages.
#pragma once

#include <cstdint>

#include "base/vec.hpp"
#include "syntax/expr.hpp"
#include "syntax/nesting.hpp"
#include "syntax/parse_stream.hpp"

namespace tarnel::syntax {

enum class PatKind : std::uint8_t {
  Ident,
  Literal,
  Range,
  Or,
  Wild,
  Rest,
  Path,
  Struct,
  TupleStruct,
  Tuple,
  Paren,
  Slice,
  Reference,
  Box,
  Macro,
  ConstBlock,
};

struct Pat {
  // Raw token indices [begin, end). An or-pattern written with a leading `|`
  // begins at it.
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  PatKind kind = PatKind::Wild;

  // Ident: the identifier token, and its `ref` and `mut` markers, npos where
  // absent.
  std::uint32_t ident = npos;
  std::uint32_t ref_marker = npos;
  std::uint32_t mut_marker = npos;
  bool has_subpattern = false;  // `name @ pattern`

  // Literal: the literal token (`true`/`false` included), and a leading `-`.
  std::uint32_t literal = npos;
  bool negative = false;

  // Range: its operator's first token, and its ends, each an expression,
  // either may be absent.
  std::uint32_t range_op = npos;
  Expr lo;
  Expr hi;
  bool has_lo = false;
  bool has_hi = false;

  // Or: the alternatives in source order (one when written `| p`).
  Vec<Pat> alternatives;
};

// pattern: '|'? pat_no_top_alt ('|' pat_no_top_alt)*, where a `|` continues
// the pattern only when it does not begin `||` or `|=`.
Pat parse_pattern(ParseStream& in);
Pat parse_pattern(ParseStream& in, Nesting& nesting);

// pat_no_top_alt: one alternative, as closure parameters and `@` take it.
Pat parse_pattern_no_top_alt(ParseStream& in, Nesting& nesting);

// The kind's name, as messages that show a pattern name it.
Str pat_kind_name(PatKind kind);

}  // namespace tarnel::syntax
