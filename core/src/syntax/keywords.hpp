// The host language's reserved words, and which tokens can begin an
// expression.
#pragma once

#include <cstdint>

#include "syntax/parse_stream.hpp"

namespace tarnel::syntax {

// What a word is to the recognizers, looked up once per identifier. Strict
// and reserved keywords of the 2018 and later editions; raw identifiers
// (`r#match`) never are.
enum class Keyword : std::uint8_t {
  None,         // not a keyword: an identifier
  PathKeyword,  // `self`, `Self`, `super`, `crate`: keywords that still name a path
  Underscore,   // `_`
  Other,        // a keyword that begins no expression
  // Keywords that begin an expression of their own.
  Async,
  Become,
  Break,
  Const,
  Continue,
  Do,
  False,
  For,
  If,
  Let,
  Loop,
  Match,
  Move,
  Return,
  Static,
  True,
  Try,
  Unsafe,
  While,
  Yield,
};

Keyword keyword_of(Str word);

// An identifier usable as a binding or a plain path segment.
bool is_plain_ident(const Token& token);

// path_segment: an identifier that is not a keyword, or a path keyword.
bool is_path_segment(const Token& token);

// `_`, however the host spells it.
bool is_underscore(const Token& token);

// Whether the raw token at `at` can begin an expression, as the compiler
// decides whether `return`, `break` or a range has an operand.
bool can_begin_expr(const ParseStream& in, std::uint32_t at);

}  // namespace tarnel::syntax
