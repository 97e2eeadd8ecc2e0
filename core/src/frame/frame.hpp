// The frame shared by both macro bodies: parse the whole input as the
// macro's input record, insist that nothing is left unread, then expand. A
// parse error, from the parse or from the expansion, replaces the whole
// expansion with its compile-error form.
#pragma once

#include <utility>

#include "base/error.hpp"
#include "base/token.hpp"
#include "frame/compile_error.hpp"
#include "host/token_sink.hpp"
#include "syntax/parse_stream.hpp"

namespace tarnel {

// Throws the "unexpected token" error for anything a parse left unread.
void check_fully_read(const syntax::ParseStream& stream);

// parse: ParseStream& -> Record; expand: (const Record&, TokenSink&) -> void.
template <class Parse, class Expand>
void run_frame(const TokenList& input, TokenSink& out, Parse parse, Expand expand) {
  try {
    syntax::ParseNotes notes;
    syntax::ParseStream stream(input, 0, static_cast<std::uint32_t>(input.size()), call_site, notes);
    auto record = parse(stream);
    check_fully_read(stream);
    TokenSink expansion;
    expand(record, expansion);
    out = std::move(expansion);
  } catch (const ParseError& error) {
    out = TokenSink{};
    emit_compile_error(error, out);
  }
}

}  // namespace tarnel
