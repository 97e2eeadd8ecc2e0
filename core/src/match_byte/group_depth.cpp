/*
 * Counts open groups in one pass, invisible ones included: depth 256 passes, and the open that
 * reaches 257 throws at its own span.
 */
#include "match_byte/group_depth.hpp"

#include "base/error.hpp"

namespace tarnel::match_byte {

void check_group_depth(const TokenList& tokens) {
  unsigned depth = 0;
  for (const Token& t : tokens) {
    if (t.kind == TokenKind::Close) {
      --depth;
    } else if (t.kind == TokenKind::Open && ++depth > max_group_depth) {
      Text message("groups nested more than ");
      message.append_decimal(max_group_depth).append(" deep");
      throw_parse_error(message, t.span, t.span);
    }
  }
}

}  // namespace tarnel::match_byte
