// Decoding of the adapter's input buffer into the core's token list.
#pragma once

#include "base/token.hpp"
#include "tarnel/tarnel.h"

namespace tarnel {

// Validates every record (kinds, texts, span indices, balanced groups, UTF-8)
// and links each group's delimiters. Throws Refusal on a malformed buffer, so
// a faulty caller gets a panic reply rather than undefined behaviour.
TokenList decode_input(const tarnel_input& input);

}  // namespace tarnel
