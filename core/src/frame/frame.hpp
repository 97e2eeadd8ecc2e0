// The frame shared by both macro bodies: parse the whole input, insist that
// nothing is left unread, then expand what was parsed. A parse error, from
// the parse or from the expansion, replaces the whole expansion with its
// compile-error form.
#pragma once

#include <utility>

#include "base/error.hpp"
#include "base/token.hpp"
#include "frame/compile_error.hpp"
#include "host/token_sink.hpp"
#include "syntax/parse_notes.hpp"
#include "syntax/parse_stream.hpp"

namespace tarnel {

// Throws the "unexpected token" error for anything a parse left unread. Only
// the top level can leave tokens: a reader of a group's contents reads to its
// end or fails.
void check_fully_read(const syntax::ParseStream& stream);

// Whether any token is `async`, `await`, `dyn` or `try`.
bool holds_edition_2015_word(const TokenList& input);

// The macro's parsed input, read from the whole input with `options`.
template <class Parse>
auto parse_whole(const TokenList& input, Parse& parse, syntax::ParseOptions options) {
  syntax::ParseNotes notes;
  syntax::ParseStream stream(input, 0, static_cast<std::uint32_t>(input.size()), call_site, notes, options);
  auto parsed = parse(stream);
  check_fully_read(stream);
  return parsed;
}

// Edition 2015 reads `async`, `await`, `dyn` and `try` as names; later
// editions give them a meaning where their grammar can (`async { }`,
// `async |x|`, `try { }`, `dyn Trait`). A token's edition is not known here,
// so an input that does not read the later way is read once more the 2015
// way. Where that fails too, the first reading's error stands. An input read
// the 2015 way in a later edition is refused by the compiler, at the user's
// word.
template <class Parse>
auto parse_in_any_edition(const TokenList& input, Parse& parse) {
  try {
    return parse_whole(input, parse, syntax::ParseOptions{});
  } catch (const ParseError& first) {
    if (!holds_edition_2015_word(input)) throw;
    try {
      return parse_whole(input, parse, syntax::ParseOptions{.edition_2015_words = true});
    } catch (const ParseError&) {
      throw first;
    }
  }
}

// parse: ParseStream& -> Parsed; expand: (const Parsed&, TokenSink&) -> void.
template <class Parse, class Expand>
void run_frame(const TokenList& input, TokenSink& out, Parse parse, Expand expand) {
  try {
    auto parsed = parse_in_any_edition(input, parse);
    TokenSink expansion;
    expand(parsed, expansion);
    out = std::move(expansion);
  } catch (const ParseError& error) {
    out = TokenSink{};
    emit_compile_error(error, out);
  }
}

}  // namespace tarnel
