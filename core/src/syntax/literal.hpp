// Classification and decoding of literal tokens, from their text as written.
#pragma once

#include <cstdint>

#include "base/text.hpp"

namespace tarnel::syntax {

enum class LiteralKind : std::uint8_t {
  String,      // "..."
  RawString,   // r"...", r#"..."#
  ByteString,  // b"...", br"..."
  CString,     // c"...", cr"..."
  Byte,        // b'.'
  Char,        // '.'
  Integer,
  Float,
  Unknown,
};

LiteralKind literal_kind(Str text);

// Appends to `value` the value of a plain or raw string literal, escapes
// resolved and any suffix ignored; false for another kind or an invalid escape.
bool string_value(Str text, Text& value);

// The suffix of a quoted literal (string, raw string, byte, byte string,
// character), the identifier after its closing quote; empty when it has none
// or is of another kind.
Str quoted_suffix(Str text);

// The escape a literal spells `c` with, a backslash and one character:
// `\t`, `\r`, `\n`, `\\`, `\'` and `\"`; empty for every other character.
Str short_escape(char c);

// The byte a byte literal denotes; -1 for another kind or an invalid one.
int byte_value(Str text);

}  // namespace tarnel::syntax
