// The expansion of `match_byte`: one block holding an enum `Case` with a
// variant per arm, a static table `__CASES` naming the variant of every byte,
// and a `match` on the table entry the byte selects.
#pragma once

#include "host/token_sink.hpp"
#include "match_byte/input.hpp"

namespace tarnel::match_byte {

// Compiles the arms' patterns and appends the block. Throws what the table
// compiler throws.
void expand(const MatchByte& input, const TokenList& tokens, TokenSink& out);

}  // namespace tarnel::match_byte
