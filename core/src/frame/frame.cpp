/*
 * Two checks around a parse: one rejects leftover tokens, the other decides whether a failed input
 * merits a second, 2015-style reading.
 */
#include "frame/frame.hpp"

#include "syntax/keywords.hpp"

namespace tarnel {

void check_fully_read(const syntax::ParseStream& stream) {
  if (!stream.at_end()) stream.fail_at(stream.peek_index(), "unexpected token");
}

bool holds_edition_2015_word(const TokenList& input) {
  for (const Token& t : input) {
    if (t.kind == TokenKind::Ident && syntax::is_edition_2015_word(syntax::keyword_of(t.text))) return true;
  }
  return false;
}

}  // namespace tarnel
