// Recognizer of paths and their generic arguments. Paths are read raw: an
// invisible group never forms part of one.
#pragma once

#include <cstdint>

#include "syntax/nesting.hpp"
#include "syntax/parse_stream.hpp"

namespace tarnel::syntax {

// In expressions and patterns generic arguments need `::<`; in types the
// `::` is optional and `Fn(A) -> B` sugar is allowed.
enum class PathStyle { Expr, Type };

struct PathShape {
  std::uint32_t segments = 0;
  bool leading_colons = false;
  bool generic_args = false;
  bool qualified = false;
  // One identifier and nothing else: a binding in a pattern.
  bool is_single_ident() const { return segments == 1 && !leading_colons && !generic_args && !qualified; }
};

// Whether a path can begin at the raw position: an identifier that is not a
// keyword (path keywords allowed), `::`, or `<` of a qualified path.
bool at_path_start(const ParseStream& in);

// path: qualified_self? '::'? segment ('::' segment)*
// qualified_self: '<' type ('as' type_path)? '>' '::'
PathShape skip_path(ParseStream& in, PathStyle style, Nesting& nesting);

// generic_args: '<' (generic_arg (',' generic_arg)* ','?)? '>'
// generic_arg: lifetime | const_arg | ident generic_args? ('=' type | ':' bounds) | type
// Precondition: the next token is `<`.
void skip_generic_args(ParseStream& in, Nesting& nesting);

// macro_args: '!' group, after a path: consumed when present, making the
// path a macro call. An invisible group after `!` is not one.
bool skip_macro_args(ParseStream& in);

// binder_params: '<' ... '>' of `for<'a, 'b>` or `use<'a, T>`, read by
// counting angle brackets.
void skip_angle_list(ParseStream& in);

}  // namespace tarnel::syntax
