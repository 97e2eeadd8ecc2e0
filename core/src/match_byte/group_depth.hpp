// A cap on how deeply the input's groups nest. The expansion copies the
// discriminant and the arm bodies, and the compiler parses them again
// recursively: a few thousand nested groups overflow its stack. Refusing
// deeper input with a compile error keeps the compiler alive.
#pragma once

#include "base/token.hpp"

namespace tarnel::match_byte {

inline constexpr unsigned max_group_depth = 256;

// Throws a ParseError at the first group nested deeper than max_group_depth.
void check_group_depth(const TokenList& tokens);

}  // namespace tarnel::match_byte
