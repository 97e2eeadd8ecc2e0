// Recognizer of one match arm, by the host language's grammar.
#pragma once

#include <cstdint>

#include "syntax/expr.hpp"
#include "syntax/parse_stream.hpp"
#include "syntax/pattern.hpp"

namespace tarnel::syntax {

struct Arm {
  bool has_attributes = false;
  Pat pat;
  bool has_guard = false;
  Expr body;
};

// arm: outer_attr* pattern ('if' expr)? '=>' body (','?)
// The comma is required when the body is not block-like and tokens follow.
Arm parse_arm(ParseStream& in);

}  // namespace tarnel::syntax
