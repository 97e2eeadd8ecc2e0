// The input grammar of `match_byte`; see input.hpp.
#include "match_byte/input.hpp"

#include <utility>

namespace tarnel::match_byte {

namespace {

bool has_async_before_a_bar(const TokenList& tokens) {
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].is_ident("async") && tokens[i + 1].is_punct('|')) return true;
  }
  return false;
}

MatchByte parse_once(syntax::ParseStream& in) {
  MatchByte input;
  if (in.at_end()) in.fail_expected("an expression");
  input.discriminant = syntax::parse_expr(in, /*allow_struct=*/true);
  if (!in.peek_raw_punct(',')) in.fail_expected("`,`");
  in.advance_raw();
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

}  // namespace

// input: expr ',' arm*
// `async` before `|` or `||` begins a closure, as in every edition that has
// the keyword. An input that does not read so is read again with such an
// `async` an identifier, as edition 2015 reads it; where that fails too, the
// first reading's error stands.
MatchByte parse(syntax::ParseStream& in) {
  const std::uint32_t start = in.position();
  try {
    return parse_once(in);
  } catch (const ParseError& first) {
    if (!has_async_before_a_bar(in.tokens())) throw;
    in.seek(start);
    in.notes() = syntax::ParseNotes();
    in.notes().async_is_identifier = true;
    try {
      return parse_once(in);
    } catch (const ParseError&) {
      throw first;
    }
  }
}

}  // namespace tarnel::match_byte
