// A view of bytes owned elsewhere: the texts of tokens, messages and
// keywords. The core's interfaces take and return these instead of the
// standard strings, whose headers cost every source more to compile than the
// code that uses them.
//
// Lifetime: a view holds no bytes, so it is only as good as their owner.
// Parameters and locals may hold one for as long as the owner lives; a
// member may only where the owner is known to outlive it (token texts point
// into the caller's blob, which outlives the call). A temporary owner lives
// to the end of the full expression, so it makes a view for an argument
// (`fail(Text("a") + b)`), never for a local or member.
// Preconditions, checked where assertions are on (base/assert.hpp): an index
// below size(). data() may be null when the view is empty; every operation
// here accepts that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/assert.hpp"
#include "base/inline.hpp"

namespace tarnel {

class Str {
 public:
  constexpr Str() = default;
  TARNEL_INLINE constexpr Str(const char* data, std::size_t size) : data_(data), size_(size) {}
  // A string literal, without its terminator.
  template <std::size_t N>
  constexpr Str(const char (&literal)[N]) : data_(literal), size_(N - 1) {}
  // Any contiguous text that offers data() and size(), such as the core's
  // Text, or a standard string in the core's tests and tools; a temporary
  // one too (see Lifetime above).
  template <class Owner>
  requires requires(const Owner& owner) {
    owner.data();
    owner.size();
  }
  constexpr Str(const Owner& owner) : data_(owner.data()), size_(owner.size()) {}
  // A NUL-terminated text of unknown length.
  static Str of_c_string(const char* text) { return Str(text, std::strlen(text)); }

  TARNEL_INLINE constexpr const char* data() const { return data_; }
  TARNEL_INLINE constexpr std::size_t size() const { return size_; }
  TARNEL_INLINE constexpr bool empty() const { return size_ == 0; }
  TARNEL_INLINE constexpr char operator[](std::size_t i) const {
    TARNEL_ASSERT(i < size_, "an index below size()");
    return data_[i];
  }
  TARNEL_INLINE constexpr const char* begin() const { return data_; }
  TARNEL_INLINE constexpr const char* end() const { return data_ + size_; }

  // Bytes [from, from + count), clipped to the view.
  TARNEL_INLINE constexpr Str substr(std::size_t from, std::size_t count = SIZE_MAX) const {
    if (from > size_) from = size_;
    if (count > size_ - from) count = size_ - from;
    return Str(data_ + from, count);
  }

  static constexpr std::size_t npos = SIZE_MAX;
  // The first or last index of `c`, or npos.
  std::size_t find(char c, std::size_t from = 0) const {
    for (std::size_t i = from; i < size_; ++i) {
      if (data_[i] == c) return i;
    }
    return npos;
  }
  std::size_t rfind(char c) const {
    for (std::size_t i = size_; i-- > 0;) {
      if (data_[i] == c) return i;
    }
    return npos;
  }

  // memcmp wants real pointers even for no bytes.
  TARNEL_INLINE friend bool operator==(Str a, Str b) {
    return a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.data_, b.data_, a.size_) == 0);
  }

 private:
  const char* data_ = "";
  std::size_t size_ = 0;
};

}  // namespace tarnel
