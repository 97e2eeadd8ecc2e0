#include "match_byte/uncovered.hpp"

#include "syntax/compile_error.hpp"

namespace tarnel::match_byte {

std::string byte_literal(std::uint8_t byte) {
  std::string text = "b'";
  switch (byte) {
    case '\t': text += "\\t"; break;
    case '\r': text += "\\r"; break;
    case '\n': text += "\\n"; break;
    case '\\': text += "\\\\"; break;
    case '\'': text += "\\'"; break;
    case '"': text += "\\\""; break;
    default:
      if (byte >= 0x20 && byte <= 0x7e) {
        text += static_cast<char>(byte);
      } else {
        static const char hex[] = "0123456789abcdef";
        text += "\\x";
        text += hex[byte >> 4];
        text += hex[byte & 0xf];
      }
  }
  text += '\'';
  return text;
}

std::string uncovered_pattern(const CaseTable& table) {
  std::string pattern;
  for (unsigned lo = 0; lo < 256; ++lo) {
    if (table[lo] != 0) continue;
    unsigned hi = lo;
    while (hi + 1 < 256 && table[hi + 1] == 0) ++hi;
    if (!pattern.empty()) pattern += " | ";
    pattern += byte_literal(static_cast<std::uint8_t>(lo));
    if (hi > lo) pattern += "..=" + byte_literal(static_cast<std::uint8_t>(hi));
    lo = hi;
  }
  return pattern;
}

void emit_uncovered_error(const CaseTable& table, TokenSink& out) {
  std::string pattern = uncovered_pattern(table);
  if (pattern.empty()) return;
  syntax::emit_compile_error(ParseError{"non-exhaustive patterns: " + pattern +
                                            " not covered; add the bytes to an arm, or end with `_ => ...`",
                                        call_site, call_site},
                             out);
}

}  // namespace tarnel::match_byte
