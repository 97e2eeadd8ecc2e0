#include "match_byte/group_depth.hpp"

#include <string>

#include "base/error.hpp"

namespace tarnel::match_byte {

void check_group_depth(const TokenList& tokens) {
  unsigned depth = 0;
  for (const Token& t : tokens) {
    if (t.kind == TokenKind::Close) {
      --depth;
    } else if (t.kind == TokenKind::Open && ++depth > max_group_depth) {
      throw ParseError{"groups nested more than " + std::to_string(max_group_depth) + " deep", t.span, t.span};
    }
  }
}

}  // namespace tarnel::match_byte
