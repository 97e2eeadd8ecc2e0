// The compile-error token form: how a parse error leaves the core.
#pragma once

#include "base/error.hpp"
#include "host/token_sink.hpp"

namespace tarnel {

// Appends `::core::compile_error! { "message" }`, the first seven tokens with
// the error's start span and the brace group and its literal with its end
// span, so the compiler underlines the whole erroneous range.
void emit_compile_error(const ParseError& error, TokenSink& out);

}  // namespace tarnel
