/*
 * Writes a parse error as the tokens `::core::compile_error! { "message" }`, with the path and `!`
 * placed at the error's start, the braces and message at its end.
 */
#include "syntax/compile_error.hpp"

namespace tarnel::syntax {

void emit_compile_error(const ParseError& error, TokenSink& out) {
  out.puncts("::", error.start);
  out.ident("core", error.start);
  out.puncts("::", error.start);
  out.ident("compile_error", error.start);
  out.punct('!', false, error.start);
  out.open(Delimiter::Brace, error.end);
  out.string(error.message, error.end);
  out.close();
}

}  // namespace tarnel::syntax
