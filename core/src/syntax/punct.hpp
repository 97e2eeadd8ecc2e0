// Multi-character punctuation. The host hands `=>`, `..=` or `::` as
// single-character tokens, each but the last with joint spacing; the
// compiler glues them back greedily from the left, and so do these reads.
#pragma once

#include <cstdint>

#include "syntax/parse_stream.hpp"

namespace tarnel::syntax {

// The compiler's punctuation token that begins at raw index `at`: the longest
// known operator whose characters are consecutive Punct records, each but the
// last joint. Empty when `at` is not a Punct.
Str glued_punct(const ParseStream& in, std::uint32_t at);

// The glued token at the next raw position (expression reads).
Str next_op(const ParseStream& in);
// The glued token at the next transparent position (pattern reads).
Str peek_op(const ParseStream& in);

// Raw reads of the next token.
bool next_is_punct(const ParseStream& in, char c);
bool next_is_ident(const ParseStream& in, Str word);
bool next_is_open(const ParseStream& in, Delimiter d);

// Consumes `count` single-character tokens at the raw position.
void advance_chars(ParseStream& in, std::size_t count);

// Moves into the invisible groups that open at the current position, so raw
// reads that follow see the first real token. Used where a transparent
// reader (a pattern) hands over to a raw one (a path).
void step_into_invisible(ParseStream& in);

// `'` joint followed by an identifier: a lifetime or a label at raw `at`,
// bare or as the one thing in an invisible group.
bool is_lifetime_at(const ParseStream& in, std::uint32_t at);
// Consumes a lifetime, or fails with "expected a lifetime".
void skip_lifetime(ParseStream& in);

}  // namespace tarnel::syntax
