/*
 * Copies a message view into an exception that owns its text, then throws it.
 */
#include "base/error.hpp"

namespace tarnel {

void throw_parse_error(Str message, SpanId start, SpanId end) { throw ParseError{message, start, end}; }

void throw_refusal(Str message) { throw Refusal{message}; }

}  // namespace tarnel
