// Multi-character punctuation. The host hands `=>`, `..=` or `::` as
// single-character tokens, each but the last with joint spacing; the
// compiler glues them back greedily from the left, and so does this.
#pragma once

#include <cstdint>

#include "base/str.hpp"
#include "base/token.hpp"

namespace tarnel::syntax {

// The compiler's punctuation token that begins at `tokens[at]`, reading no
// further than `end`: the longest known operator whose characters are
// consecutive Punct records, each but the last joint. Empty when the token
// is not a Punct. Precondition: at < end.
Str glued_punct(const TokenList& tokens, std::uint32_t at, std::uint32_t end);

}  // namespace tarnel::syntax
