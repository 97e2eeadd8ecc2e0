#include "host/frame.hpp"
#include "host/macros.hpp"
#include "match_byte/expansion.hpp"
#include "match_byte/input.hpp"

namespace tarnel {

void match_byte_macro(const TokenList& input, TokenSink& out) {
  run_frame(input, out, match_byte::parse,
            [&input](const match_byte::MatchByte& record, TokenSink& expansion) {
              match_byte::expand(record, input, expansion);
            });
}

}  // namespace tarnel
