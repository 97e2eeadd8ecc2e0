// The host language's reserved words, and which tokens can begin an
// expression.
#pragma once

#include <cstdint>

#include "syntax/parse_stream.hpp"

namespace tarnel::syntax {

// Strict and reserved keywords of the 2018 and later editions. Raw
// identifiers (`r#match`) never are.
bool is_keyword(Str word);

// `self`, `Self`, `super` and `crate`: keywords that still name a path.
bool is_path_keyword(Str word);

// An identifier usable as a binding or a plain path segment.
bool is_plain_ident(const Token& token);

// `_`, however the host spells it.
bool is_underscore(const Token& token);

// Whether the raw token at `at` can begin an expression, as the compiler
// decides whether `return`, `break` or a range has an operand.
bool can_begin_expr(const ParseStream& in, std::uint32_t at);

}  // namespace tarnel::syntax
