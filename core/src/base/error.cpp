/*
 * Copies each viewed message into an owned Text, which survives unwinding.
 */
#include "base/error.hpp"

namespace tarnel {

void throw_parse_error(Str message, SpanId start, SpanId end) { throw ParseError{Text(message), start, end}; }

void throw_refusal(Str message) { throw Refusal{Text(message)}; }

}  // namespace tarnel
