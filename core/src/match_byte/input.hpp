// The parsed input of one `match_byte` invocation.
#pragma once

#include <cstdint>

#include "base/vec.hpp"
#include "syntax/arm.hpp"
#include "syntax/expr.hpp"
#include "syntax/parse_stream.hpp"

namespace tarnel::match_byte {

struct MatchByte {
  syntax::Expr discriminant;
  Vec<syntax::Arm> arms;
  // For each token, whether it opens an invisible group in the discriminant
  // or a body that a copy must keep grouped (see parse_expr).
  Vec<bool> grouped;
};

// input: expr ',' arm*
// Throws ParseError on input that does not fit; throws Refusal for an arm
// with a guard or an attribute, after the whole arm is read.
MatchByte parse(syntax::ParseStream& in);

}  // namespace tarnel::match_byte
