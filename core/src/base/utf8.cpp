/*
 * Checks a text in one pass: a lead byte gives the number of continuation bytes, whose bits build
 * a code point that is then range-checked.
 */
#include "base/utf8.hpp"

#include <cstdint>

namespace tarnel {

bool is_valid_utf8(Str s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n;
    std::uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if ((c & 0xE0) == 0xC0) {
      n = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3, cp = c & 0x07;
    } else {
      return false;
    }
    // n counts the bytes after the lead, so i + n is the last index needed; a sequence cut short
    // by the end fails here.
    if (i + n >= s.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values past the last scalar are invalid.
    static constexpr std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    // least[n] is the smallest value that needs n continuation bytes: c0 80 decodes to 0, below
    // 0x80, and fails.
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

}  // namespace tarnel
