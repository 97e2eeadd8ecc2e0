// The core's view of one input token: a decoded, validated record of the flat
// buffer. Groups keep the index of their partner delimiter so that a whole
// group can be skipped in one step.
#pragma once

#include <cstdint>

#include "base/inline.hpp"
#include "base/str.hpp"
#include "base/vec.hpp"
#include "tarnel/tarnel.h"

namespace tarnel {

using SpanId = std::uint32_t;
inline constexpr SpanId call_site = 0;

enum class TokenKind : std::uint8_t { Ident, Punct, Literal, Open, Close };
// Its values are the records' delimiter flags, which a cast turns it into.
enum class Delimiter : std::uint8_t {
  Parenthesis = TARNEL_PARENTHESIS,
  Brace = TARNEL_BRACE,
  Bracket = TARNEL_BRACKET,
  None = TARNEL_INVISIBLE,
};

struct Token {
  TokenKind kind;
  Delimiter delimiter = Delimiter::None;  // Open and Close only
  bool joint = false;                     // Punct only
  SpanId span = call_site;                // Open: the whole group; Close: the closing delimiter
  Str text;                               // Ident, Punct, Literal
  std::uint32_t partner = 0;              // Open: index of its Close; Close: index of its Open

  TARNEL_INLINE bool is_punct(char c) const { return kind == TokenKind::Punct && text.size() == 1 && text[0] == c; }
  TARNEL_INLINE bool is_ident(Str word) const { return kind == TokenKind::Ident && text == word; }
  TARNEL_INLINE bool is_open(Delimiter d) const { return kind == TokenKind::Open && delimiter == d; }
  // A literal as the grammar reads one: `true` and `false` arrive as words.
  TARNEL_INLINE bool is_literal() const { return kind == TokenKind::Literal || is_ident("true") || is_ident("false"); }
};

// A delimiter as written; nothing for an invisible group.
constexpr Str open_text(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis: return "(";
    case Delimiter::Brace: return "{";
    case Delimiter::Bracket: return "[";
    case Delimiter::None: break;
  }
  return "";
}

constexpr Str close_text(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis: return ")";
    case Delimiter::Brace: return "}";
    case Delimiter::Bracket: return "]";
    case Delimiter::None: break;
  }
  return "";
}

// A character the compiler's punctuation tokens can hold.
constexpr bool is_punct_char(char c) {
  for (const char* p = TARNEL_PUNCT_CHARS; *p != '\0'; ++p) {
    if (*p == c) return true;
  }
  return false;
}

// Every token of one call's input, in source order. Token texts point into the
// caller's blob, which outlives the call.
using TokenList = Vec<Token>;

}  // namespace tarnel
