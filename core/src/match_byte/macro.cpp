/*
 * Hands run_frame two callbacks: one checks the input's group depth and then parses it, the other
 * expands the parsed result with the original token list at hand.
 */
#include "frame/frame.hpp"
#include "host/macros.hpp"
#include "match_byte/expansion.hpp"
#include "match_byte/group_depth.hpp"
#include "match_byte/input.hpp"

namespace tarnel {

void match_byte_macro(const TokenList& input, TokenSink& out) {
  run_frame(
      input, out,
      [&input](syntax::ParseStream& in) {
        match_byte::check_group_depth(input);
        return match_byte::parse(in);
      },
      [&input](const match_byte::MatchByte& parsed, TokenSink& expansion) {
        match_byte::expand(parsed, input, expansion);
      });
}

}  // namespace tarnel
