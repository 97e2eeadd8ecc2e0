// The two ways a macro body fails. Both are thrown inside the core and caught
// before the C boundary.
#pragma once

#include "base/text.hpp"
#include "base/token.hpp"

namespace tarnel {

// Input that does not fit the grammar. Leaves the core as compile-error tokens
// spanning [start, end].
struct ParseError {
  Text message;
  SpanId start = call_site;
  SpanId end = call_site;
};

// A construct the grammar accepts but the macro does not support. Leaves the
// core as a panic reply carrying exactly this text.
struct Refusal {
  Text message;
};

// Out of line, so that a check costs its caller a call, not the making of
// the message and its cleanup.
[[noreturn]] void throw_parse_error(Str message, SpanId start, SpanId end);
[[noreturn]] void throw_refusal(Str message);

}  // namespace tarnel
