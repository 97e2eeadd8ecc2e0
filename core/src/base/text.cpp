/*
 * Builds decimal digits and UTF-8 sequences byte by byte, without a temporary heap buffer.
 */
#include "base/text.hpp"

#include "base/assert.hpp"

namespace tarnel {

Decimal::Decimal(std::uint64_t value) {
  // Fills from the back, so 42 leaves first_ at 18; zero still yields one digit, and the largest
  // 64-bit value takes all 20.
  do {
    digits_[--first_] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
}

Text& Text::append_decimal(std::uint64_t value) & {
  const Decimal digits(value);
  return append(digits.view());
}

Text& Text::append_utf8(std::uint32_t code_point) & {
  TARNEL_ASSERT(code_point < 0xd800 || (code_point > 0xdfff && code_point <= 0x10ffff), "a Unicode scalar value");
  if (code_point < 0x80) return push_back(static_cast<char>(code_point));
  if (code_point < 0x800) {
    push_back(static_cast<char>(0xc0 | (code_point >> 6)));
  } else {
    if (code_point < 0x10000) {
      // U+20AC gives e2 here, then 82 and ac from the shared steps below.
      push_back(static_cast<char>(0xe0 | (code_point >> 12)));
    } else {
      push_back(static_cast<char>(0xf0 | (code_point >> 18)));
      push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3f)));
    }
    push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3f)));
  }
  return push_back(static_cast<char>(0x80 | (code_point & 0x3f)));
}

}  // namespace tarnel
