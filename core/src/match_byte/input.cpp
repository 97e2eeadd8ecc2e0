// The input grammar of `match_byte`; see input.hpp.
#include "match_byte/input.hpp"

#include <algorithm>

#include "syntax/punct.hpp"

namespace tarnel::match_byte {

// input: expr ',' arm*
MatchByte parse(syntax::ParseStream& in) {
  MatchByte input;
  if (in.at_end()) in.fail_expected("an expression");
  input.discriminant = syntax::parse_expr(in, /*allow_struct=*/true);
  if (!syntax::next_is_punct(in, ',')) in.fail_expected("`,`");
  in.advance_raw();
  while (!in.at_end()) {
    syntax::Arm arm = syntax::parse_arm(in);
    // Both refusals wait for the whole arm, comma included; the guard wins.
    if (arm.has_guard) throw Refusal{"match_byte doesn't support guards"};
    if (arm.has_attributes) throw Refusal{"match_byte doesn't support attributes"};
    input.arms.push_back(std::move(arm));
  }
  input.grouped = std::move(in.notes().grouped);
  std::sort(input.grouped.begin(), input.grouped.end());
  return input;
}

}  // namespace tarnel::match_byte
