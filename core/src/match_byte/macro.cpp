#include "host/frame.hpp"
#include "host/macros.hpp"

namespace tarnel {

// Not expanded yet: says so at the invocation rather than failing silently.
void match_byte_macro(const TokenList&, TokenSink& out) {
  syntax::emit_compile_error(ParseError{"match_byte is not available yet", call_site, call_site}, out);
}

}  // namespace tarnel
