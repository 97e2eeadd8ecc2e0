// The bytes no arm claims, named for the user as a plain `match` names them:
// a pattern that can be pasted into an arm.
#pragma once

#include <cstdint>

#include "base/text.hpp"
#include "host/token_sink.hpp"
#include "match_byte/case_table.hpp"

namespace tarnel::match_byte {

// A byte literal as the compiler writes one: `b'a'`, `b'\n'`, `b'\x00'`.
Text byte_literal(std::uint8_t byte);

// The unclaimed bytes as one pattern, runs merged (`b'\x00'..=b'`' | b'{'`);
// empty when every byte is claimed.
Text uncovered_pattern(const CaseTable& table);

// When some byte is unclaimed, appends the compile error that names the
// bytes, at the call site.
void emit_uncovered_error(const CaseTable& table, TokenSink& out);

}  // namespace tarnel::match_byte
