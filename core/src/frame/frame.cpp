/*
 * Reports input that a parse left unread, preferring a recorded leftover, whose group's delimiter
 * shapes the message, to the stream's own position.
 */
#include "frame/frame.hpp"

namespace tarnel {

namespace {

Str leftover_message(Delimiter delimiter) {
  switch (delimiter) {
    case Delimiter::Parenthesis: return "unexpected token, expected `)`";
    case Delimiter::Brace: return "unexpected token, expected `}`";
    case Delimiter::Bracket: return "unexpected token, expected `]`";
    // An invisible group has no closing character to name, so it gets the general message.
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

}  // namespace tarnel
