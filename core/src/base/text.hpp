// An owned, growable text: messages, decoded literal values, the reply's
// text blob. Bytes, not characters; no terminator.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/inline.hpp"
#include "base/str.hpp"
#include "base/vec.hpp"

namespace tarnel {

// The decimal digits of a number, made without allocating.
class Decimal {
 public:
  explicit Decimal(std::uint64_t value);
  // A view into this object, so only of a named one.
  Str view() const& { return Str(digits_ + first_, sizeof digits_ - first_); }
  Str view() const&& = delete;

 private:
  char digits_[20];
  std::size_t first_ = sizeof digits_;
};

// Its bytes live in a Vec<char> and keep that array's promises: views of
// them hold until the next change; a view of the text itself may be appended
// (`t += t`); growth doubles; allocation failure throws std::bad_alloc and
// leaves the text as it was. Every way to make one from a view is explicit,
// since it allocates.
// The members that return the text itself take a named one only: on a
// temporary they would hand out a reference that a view could hold past the
// statement (`Str s = Text("a").append(b);`). A temporary grows with `+`.
class Text {
 public:
  Text() = default;
  explicit Text(Str text) { append(text); }
  template <std::size_t N>
  explicit Text(const char (&literal)[N]) : Text(Str(literal)) {}
  Text(const Text& other) : Text(other.view()) {}
  Text(Text&& other) noexcept = default;
  Text& operator=(const Text& other) {
    if (this != &other) {
      clear();
      append(other);
    }
    return *this;
  }
  Text& operator=(Text&& other) noexcept = default;

  // Also made implicitly, by Str's constructor. Only of a named text: a view
  // of a temporary that an argument needs comes from that constructor.
  TARNEL_INLINE Str view() const& { return Str(bytes_.data(), bytes_.size()); }
  Str view() const&& = delete;
  TARNEL_INLINE const char* data() const { return bytes_.data(); }
  TARNEL_INLINE std::size_t size() const { return bytes_.size(); }
  TARNEL_INLINE bool empty() const { return bytes_.empty(); }
  void reserve(std::size_t size) { bytes_.reserve(size); }
  void clear() { bytes_.clear(); }

  TARNEL_INLINE Text& append(Str text) & {
    bytes_.append(text.data(), text.size());
    return *this;
  }
  TARNEL_INLINE Text& push_back(char c) & {
    bytes_.push_back(c);
    return *this;
  }
  Text& operator+=(Str text) & { return append(text); }
  Text& operator+=(char c) & { return push_back(c); }
  // The decimal digits of `value`.
  Text& append_decimal(std::uint64_t value) &;
  // `code_point` encoded as UTF-8. Precondition, checked where assertions
  // are on: a Unicode scalar value.
  Text& append_utf8(std::uint32_t code_point) &;
  Text& append(Str) && = delete;
  Text& push_back(char) && = delete;
  Text& operator+=(Str) && = delete;
  Text& operator+=(char) && = delete;
  Text& append_decimal(std::uint64_t) && = delete;
  Text& append_utf8(std::uint32_t) && = delete;

 private:
  Vec<char> bytes_;
};

inline Text operator+(Text a, Str b) {
  a.append(b);
  return a;
}

}  // namespace tarnel
