// UTF-8 as the compiler's texts are: the check the boundary applies to every
// text it is handed, shared with the tools that check the core's replies.
#pragma once

#include "base/str.hpp"

namespace tarnel {

// Whether `s` is well-formed UTF-8: no overlong forms, surrogates or values
// past U+10FFFF.
bool is_valid_utf8(Str s);

}  // namespace tarnel
