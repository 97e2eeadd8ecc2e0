#include "frame/frame.hpp"

#include "syntax/keywords.hpp"

namespace tarnel {

namespace {

Str leftover_message(Delimiter delimiter) {
  switch (delimiter) {
    case Delimiter::Parenthesis: return "unexpected token, expected `)`";
    case Delimiter::Brace: return "unexpected token, expected `}`";
    case Delimiter::Bracket: return "unexpected token, expected `]`";
    case Delimiter::None: break;
  }
  return "unexpected token";
}

}  // namespace

void check_fully_read(const syntax::ParseStream& stream) {
  const syntax::Leftovers& left = stream.leftovers();
  if (left.recorded) stream.fail_at(left.token, leftover_message(left.delimiter));
  if (!stream.at_end()) stream.fail_at(stream.peek_index(), "unexpected token");
}

bool holds_edition_2015_word(const TokenList& input) {
  for (const Token& t : input) {
    if (t.kind == TokenKind::Ident && syntax::is_edition_2015_word(syntax::keyword_of(t.text))) return true;
  }
  return false;
}

}  // namespace tarnel
