// The length-bound macro: a run of lowercase string literals and `_`
// placeholders in, `pub(super) const MAX_LENGTH: usize = N;` out.
#pragma once

#include <cstdint>

#include "host/token_sink.hpp"
#include "syntax/parse_stream.hpp"

namespace tarnel::max_len {

struct Input {
  std::uint64_t longest = 0;  // the greatest byte length among the strings
};

// input: (string_literal | '_')*
Input parse(syntax::ParseStream& in);

void expand(const Input& input, TokenSink& out);

}  // namespace tarnel::max_len
