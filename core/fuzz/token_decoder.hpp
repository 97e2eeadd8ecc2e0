// Turns arbitrary bytes into a flat input buffer, so the fuzzer can reach any
// shape the boundary allows: every record kind and some that do not exist,
// deep and unbalanced nesting, empty and invisible groups, odd or invalid
// texts, and span indices at the edges of the span table. Most byte strings
// decode to well-formed buffers, so the parsers behind validation get fuzzed
// too; the rest exercise validation itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tarnel/tarnel.h"

namespace tarnel::fuzz {

struct DecodedInput {
  std::uint32_t macro = 0;
  std::vector<tarnel_record> records;
  std::string text;
  std::uint32_t span_count = 1;

  tarnel_input input() const { return {records.data(), records.size(), text.data(), text.size(), span_count}; }
};

DecodedInput decode_tokens(const std::uint8_t* data, std::size_t size);

}  // namespace tarnel::fuzz
