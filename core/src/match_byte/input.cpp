// The input grammar of `match_byte`; see input.hpp.
#include "match_byte/input.hpp"

#include <utility>

#include "syntax/parse_notes.hpp"

namespace tarnel::match_byte {

// input: expr ',' arm*
MatchByte parse(syntax::ParseStream& in) {
  MatchByte input;
  if (in.at_end()) in.fail_expected("an expression");
  input.discriminant = syntax::parse_expr(in, /*allow_struct=*/true);
  in.raw().expect_punct(',');
  while (!in.at_end()) {
    syntax::Arm arm = syntax::parse_arm(in);
    // Both refusals wait for the whole arm, comma included; the guard wins.
    if (arm.has_guard) throw_refusal("match_byte doesn't support guards");
    if (arm.has_attributes) throw_refusal("match_byte doesn't support attributes");
    input.arms.push_back(std::move(arm));
  }
  // A flag per token: the copies ask about groups in token order, and a
  // flag answers in constant time without sorting the notes.
  input.grouped.assign(in.tokens().size(), false);
  for (std::uint32_t open : in.notes().grouped) input.grouped[open] = true;
  return input;
}

}  // namespace tarnel::match_byte
