// The compiler's own checks of the user's patterns. The table decides the
// dispatch, so the patterns never reach a `match` the compiler could judge;
// this appends one that never runs, over the same patterns with their own
// spans, so that an arm that can never run draws `unreachable_patterns` and
// ranges that share an end byte draw `overlapping_range_endpoints`, at the
// user's tokens and under the user's lint levels, as in a plain `match`.
#pragma once

#include "host/token_sink.hpp"
#include "match_byte/expr_copy.hpp"
#include "match_byte/input.hpp"

namespace tarnel::match_byte {

// Appends `if false { match 0u8 { PATTERNS => {} ... _ => {} } }`. Each
// pattern is written as the table reads it: a range with `..=`, whatever its
// operator, and the binding as `_` at the binding's span. The final `_` is the
// expansion's, so it covers the bytes no arm claims (the uncovered-bytes error
// names those) and, carrying the call site, draws no lint where the user's
// arms already cover every byte. Past the first 1024 alternatives, in source
// order, the rest are left out: at most 256 of them can ever run.
void emit_pattern_lints(const MatchByte& input, const TokenList& tokens, const ExprCopy& copy, TokenSink& out);

}  // namespace tarnel::match_byte
