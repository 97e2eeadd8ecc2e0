// Recognizer of types, as far as casts, closure signatures and generic
// arguments need them: it finds where a type ends. Delimited groups inside a
// type (tuples, slices, arrays, `fn` parameters) are single trees.
#pragma once

#include "syntax/nesting.hpp"
#include "syntax/parse_stream.hpp"

namespace tarnel::syntax {

// type: ('&' lifetime? 'mut'? | '*' ('const' | 'mut'))* type_base
// type_base: group | '!' | '_' | fn_pointer | ('impl' | 'dyn') bounds
//          | path ('!' group)? | path '+' bounds
// `allow_plus` is false after `as` and in `fn` pointer return types, where a
// `+` belongs to the surrounding expression or is an error.
void skip_type(ParseStream& in, Nesting& nesting, bool allow_plus = true);

// bounds: bound ('+' bound)*   (a single bound when !allow_plus)
// bound: lifetime | '(' ... ')' | 'use' '<' ... '>' | ('?' | '~'? 'const' | 'async')* ('for' '<' ... '>')? path
void skip_bounds(ParseStream& in, Nesting& nesting, bool allow_plus);

}  // namespace tarnel::syntax
