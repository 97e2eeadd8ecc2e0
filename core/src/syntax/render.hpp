// Source text of a token range, for messages that quote the input.
#pragma once

#include <cstdint>

#include "base/text.hpp"
#include "base/token.hpp"

namespace tarnel::syntax {

// Tokens of [begin, end) separated by single spaces, except after joint
// punctuation, inside delimiters and before `,` or `;`. Invisible group
// delimiters are left out.
Text render_tokens(const TokenList& tokens, std::uint32_t begin, std::uint32_t end);

}  // namespace tarnel::syntax
