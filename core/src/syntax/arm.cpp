// The match-arm recognizer; see arm.hpp.
#include "syntax/arm.hpp"

#include "syntax/attribute.hpp"
#include "syntax/group_analysis.hpp"

namespace tarnel::syntax {

namespace {

bool ends_without_comma(const ParseStream& in, const Expr& body, Nesting& nesting) {
  if (body.kind == ExprKind::BlockLike) return true;
  std::uint32_t open = group_of(in, body);
  return open != npos && group_is_block_like(in, open, nesting);
}

}  // namespace

// arm: outer_attr* pattern ('if' expr)? '=>' body (','?)
// The guard allows struct literals, as the compiler's does: `a if a == S { f: 1 } => ...`.
Arm parse_arm(ParseStream& in) {
  Nesting nesting;
  Arm arm;
  arm.has_attributes = skip_outer_attributes(in) > 0;
  arm.pat = parse_pattern(in, nesting);
  if (in.raw().eat_word("if")) {
    parse_expr(in, /*allow_struct=*/true, nesting);
    arm.has_guard = true;
  }
  in.raw().expect_op("=>");
  arm.body = parse_arm_body(in, nesting);
  if (!in.raw().eat_punct(',') && !ends_without_comma(in, arm.body, nesting) && !in.at_end()) {
    in.fail_expected("`,`");
  }
  return arm;
}

}  // namespace tarnel::syntax
