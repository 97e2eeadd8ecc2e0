#include "frame/compile_error.hpp"

namespace tarnel {

// Every token takes the call site's hygiene at the error's location: in a
// crate of the 2015 edition a leading `::` spanned by the user's token would
// name the crate root, where `core` is not.
void emit_compile_error(const ParseError& error, TokenSink& out) {
  constexpr Hygiene at_call_site = Hygiene::CallSite;
  out.puncts("::", error.start, at_call_site);
  out.ident("core", error.start, at_call_site);
  out.puncts("::", error.start, at_call_site);
  out.ident("compile_error", error.start, at_call_site);
  out.punct('!', false, error.start, at_call_site);
  out.open(Delimiter::Brace, error.end, at_call_site);
  out.string(error.message, error.end, at_call_site);
  out.close();
}

}  // namespace tarnel
