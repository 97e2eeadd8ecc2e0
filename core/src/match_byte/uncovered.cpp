/*
 * Scans the 256-entry case table for bytes whose entry is 0, writes each run as a byte literal or
 * an inclusive range, and reports them in one compile error.
 */
#include "match_byte/uncovered.hpp"

#include "frame/compile_error.hpp"
#include "syntax/literal.hpp"

namespace tarnel::match_byte {

Text byte_literal(std::uint8_t byte) {
  Text text("b'");
  // Tried before the printable range, because a quote or backslash lies inside that range yet
  // needs an escape.
  Str escape = syntax::short_escape(static_cast<char>(byte));
  if (!escape.empty()) {
    text += escape;
  } else if (byte >= 0x20 && byte <= 0x7e) {
    text += static_cast<char>(byte);
  } else {
    static constexpr char hex[] = "0123456789abcdef";
    text.append("\\x").push_back(hex[byte >> 4]).push_back(hex[byte & 0xf]);
  }
  text += '\'';
  return text;
}

Text uncovered_pattern(const CaseTable& table) {
  Text pattern;
  for (unsigned lo = 0; lo < 256; ++lo) {
    if (table[lo] != 0) continue;
    unsigned hi = lo;
    while (hi + 1 < 256 && table[hi + 1] == 0) ++hi;
    if (!pattern.empty()) pattern += " | ";
    const Text first = byte_literal(static_cast<std::uint8_t>(lo));
    pattern += first;
    if (hi > lo) {
      const Text last = byte_literal(static_cast<std::uint8_t>(hi));
      pattern.append("..=").append(last);
    }
    // Skips the finished run: with 0x61 to 0x63 unclaimed, lo becomes 0x63 and the loop's
    // increment moves on to 0x64.
    lo = hi;
  }
  return pattern;
}

void emit_uncovered_error(const CaseTable& table, TokenSink& out) {
  Text pattern = uncovered_pattern(table);
  if (pattern.empty()) return;
  Text message("non-exhaustive patterns: ");
  message.append(pattern).append(" not covered; add the bytes to an arm, or end with `_ => ...`");
  emit_compile_error(ParseError{message, call_site, call_site}, out);
}

}  // namespace tarnel::match_byte
