// The two macro bodies, as the entry point calls them.
#pragma once

#include "base/token.hpp"
#include "host/token_sink.hpp"

namespace tarnel {

void max_len_macro(const TokenList& input, TokenSink& out);
void match_byte_macro(const TokenList& input, TokenSink& out);

}  // namespace tarnel
