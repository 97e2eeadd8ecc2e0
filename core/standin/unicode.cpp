// Unicode helpers of the stand-in host: UTF-8 decoding, identifier and
// whitespace classes, and the escaping of string literal values. The range
// tables are generated (see unicode_tables.inc).
#include "standin/unicode.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "base/text.hpp"
#include "syntax/literal.hpp"

namespace tarnel::lex::detail {
namespace {

// Both ends are inclusive. in_table searches by halving, so a table must hold its ranges in
// ascending order and without overlap.
struct CodePointRange {
  char32_t lo;
  char32_t hi;
};

#include "standin/unicode_tables.inc"

// When c falls in a gap, the range found lies wholly above it, so the test on lo decides. With
// ranges 41-5a and 61-7a, 5f finds 61-7a and fails because 61 > 5f. A c above the last range finds
// the end, which must not be dereferenced.
template <std::size_t N>
bool in_table(const CodePointRange (&table)[N], char32_t c) {
  // First range whose upper end is not below c.
  const CodePointRange* it =
      std::lower_bound(std::begin(table), std::end(table), c,
                       [](const CodePointRange& range, char32_t value) { return range.hi < value; });
  return it != std::end(table) && it->lo <= c;
}

bool is_ascii_alpha(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

char32_t decode_utf8(std::string_view s, std::size_t at, std::size_t& size) {
  // A failure leaves size at 1, so a caller that steps by size still advances and resumes at the
  // very next byte.
  size = 1;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(at);
  if (b0 < 0x80) return b0;
  std::size_t length;
  char32_t value;
  char32_t min;
  // C0 and C1 could only begin overlong two-byte forms, and F5 upwards only values past 10FFFF, so
  // they are refused with the stray continuation bytes 80-BF.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, value = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, value = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, value = b0 & 0x07, min = 0x10000;
  } else {
    return invalid_code_point;
  }
  // Written as a subtraction because at < s.size() keeps it from wrapping; it also keeps the loop
  // below inside the text.
  if (s.size() - at < length) return invalid_code_point;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char b = byte(at + i);
    if ((b & 0xC0) != 0x80) return invalid_code_point;
    value = (value << 6) | (b & 0x3F);
  }
  // min catches overlong forms the lead byte lets through: E0 80 80 decodes to 0, below 0x800. The
  // upper bound catches F4 90 80 80, which gives 0x110000.
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return invalid_code_point;
  size = length;
  return value;
}

std::size_t find_invalid_utf8(std::string_view s) {
  std::size_t at = 0;
  while (at < s.size()) {
    if (static_cast<unsigned char>(s[at]) < 0x80) {
      ++at;
      continue;
    }
    std::size_t size;
    if (decode_utf8(s, at, size) == invalid_code_point) return at;
    at += size;
  }
  return s.size();
}

void append_utf8(std::string& out, char32_t c) {
  Text encoded;
  encoded.append_utf8(static_cast<std::uint32_t>(c));
  out.append(encoded.data(), encoded.size());
}

bool is_id_start(char32_t c) {
  if (c < 0x80) return is_ascii_alpha(c) || c == '_';
  return in_table(xid_start_ranges, c);
}

bool is_id_continue(char32_t c) {
  if (c < 0x80) return is_ascii_alpha(c) || (c >= '0' && c <= '9') || c == '_';
  return in_table(xid_continue_ranges, c);
}

// A fixed set that is narrower than Unicode's White_Space property: the no-break space U+00A0, for
// one, is not in it.
bool is_whitespace(char32_t c) {
  switch (c) {
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case ' ':
    case 0x85:
    case 0x200E:
    case 0x200F:
    case 0x2028:
    case 0x2029: return true;
    default: return false;
  }
}

void append_escaped(std::string& out, std::string_view text, bool escape_single_quote) {
  static constexpr char hex[] = "0123456789abcdef";
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t size;
    char32_t c = decode_utf8(text, at, size);
    at += size;
    // NUL and an unescaped quote are settled before short_escape is asked, so its answer for them
    // has no effect here.
    if (c == '\0' || (c == '\'' && !escape_single_quote)) {
      out += c == '\0' ? "\\0" : "'";
      continue;
    }
    if (c < 0x80) {
      Str escape = syntax::short_escape(static_cast<char>(c));
      if (!escape.empty()) {
        out.append(escape.data(), escape.size());
        continue;
      }
    }
    if (c == invalid_code_point) c = 0xFFFD;  // values are UTF-8; keep a stray byte visible
    const bool escaped = c < 0x20 || c == 0x7F || (c >= 0x80 && in_table(debug_escaped_ranges, c));
    if (!escaped) {
      append_utf8(out, c);
      continue;
    }
    out += "\\u{";
    // Six hex digits are enough for 10FFFF, hence the start at 20. Leading zeros are skipped, but
    // shift stops at 0 so one digit is left: 0x7F skips down to shift 4 and prints 7f.
    int shift = 20;
    while (shift > 0 && ((c >> shift) & 0xF) == 0) shift -= 4;
    for (; shift >= 0; shift -= 4) out += hex[(c >> shift) & 0xF];
    out += '}';
  }
}

}  // namespace tarnel::lex::detail
