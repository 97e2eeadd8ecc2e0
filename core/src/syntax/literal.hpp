// Classification and decoding of literal tokens, from their text as written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

LiteralKind literal_kind(std::string_view text);

// The value of a plain or raw string literal, escapes resolved and any suffix
// ignored; nullopt for another kind or an invalid escape.
std::optional<std::string> string_value(std::string_view text);

// The suffix of a quoted literal (string, raw string, byte, byte string,
// character), the identifier after its closing quote; empty when it has none
// or is of another kind.
std::string_view quoted_suffix(std::string_view text);

// The byte a byte literal denotes; nullopt for another kind or an invalid one.
std::optional<std::uint8_t> byte_value(std::string_view text);

}  // namespace tarnel::syntax
