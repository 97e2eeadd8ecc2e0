// Recognizer of outer attributes. Doc comments arrive from the host already
// as `#` and a bracketed `doc = "..."`, so one rule covers both.
#pragma once

#include <cstddef>

#include "syntax/parse_stream.hpp"

namespace tarnel::syntax {

// outer_attrs: ('#' '[' ... ']')*
// Returns how many were read; the bracket's contents are one tree.
std::size_t skip_outer_attributes(ParseStream& in);

}  // namespace tarnel::syntax
