// The core's one growable array, moved but never copied. Its growth code is
// written once, out of line, for every element type, instead of once per
// type as the standard vector's is: plain values move by copying their
// bytes, and only the few element types that own memory (trees, texts)
// bring a small function that moves them.
//
// It keeps the standard vector's promises wherever the core leans on them:
//  - Lifetime: the elements live in one block that the array owns. Pointers
//    and references to them hold until the array grows past its capacity,
//    loses them (pop_back, clear, assign), or is moved from or destroyed.
//  - Aliasing: an argument that names one of the array's own elements (or,
//    for append, a run of them) may be passed to push_back, append and
//    assign; it is read before the old block is released. So may an element
//    be moved into the array that owns it (`node = std::move(node.kids[0])`).
//  - Preconditions, checked where assertions are on (base/assert.hpp): an
//    index below size(); back() and pop_back() on a non-empty array.
//  - Growth: the capacity at least doubles (from 8), or becomes the size
//    asked for if that is more; appending is amortised constant time.
//  - Allocation failure: std::bad_alloc, and the array is left as it was
//    (assign: left empty).
//  - Alignment: the block honours the element's own, over-aligned types too.
//  - Elements are moved to a new block one by one, so their moves must not
//    throw: a half-moved array could not be put back.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

#include "base/assert.hpp"
#include "base/inline.hpp"

namespace tarnel {

class VecBase {
 protected:
  VecBase() = default;
  VecBase(VecBase&& other) noexcept { take(other); }
  VecBase(const VecBase&) = delete;
  VecBase& operator=(const VecBase&) = delete;

  // Moves `count` elements from `from` to the uninitialised `to`, ending
  // the originals; null for elements that move by copying their bytes.
  using Relocate = void (*)(void* to, void* from, std::size_t count);

  // Room for at least `min_capacity` elements of `element_size` bytes,
  // aligned to `alignment`; throws std::bad_alloc when there is none.
  void grow(std::size_t min_capacity, std::size_t element_size, std::size_t alignment, Relocate relocate);
  // Copies the `count` elements of `element_size` bytes at `first`, which
  // may lie in this array, to its end.
  void append_bytes(const void* first, std::size_t count, std::size_t element_size, std::size_t alignment);
  // Frees the block, whose elements have ended, and leaves the array empty.
  void release(std::size_t alignment) noexcept;
  // Takes over `other`'s elements, leaving it empty. Precondition: this holds
  // no block, which would leak.
  void take(VecBase& other) noexcept {
    TARNEL_ASSERT(data_ == nullptr, "take() into an array that holds no block");
    data_ = other.data_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.data_ = nullptr;
    other.size_ = other.capacity_ = 0;
  }

  void* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;

 private:
  // grow's work, except that the old block is returned, not freed, for
  // callers that still read from it.
  void* move_to_larger(std::size_t min_capacity, std::size_t element_size, std::size_t alignment, Relocate relocate);
};

template <class T>
class Vec : private VecBase {
 public:
  Vec() = default;
  Vec(Vec&& other) noexcept = default;
  Vec& operator=(Vec&& other) noexcept {
    if (this != &other) {
      // `other` may be one of our own elements: read it before they end.
      Vec old(static_cast<Vec&&>(*this));
      take(other);
    }
    return *this;
  }
  ~Vec() {
    destroy_all();
    release(alignof(T));
  }

  TARNEL_INLINE std::size_t size() const { return size_; }
  TARNEL_INLINE bool empty() const { return size_ == 0; }
  TARNEL_INLINE T* data() { return static_cast<T*>(data_); }
  TARNEL_INLINE const T* data() const { return static_cast<const T*>(data_); }
  TARNEL_INLINE T& operator[](std::size_t i) {
    TARNEL_ASSERT(i < size_, "an index below size()");
    return data()[i];
  }
  TARNEL_INLINE const T& operator[](std::size_t i) const {
    TARNEL_ASSERT(i < size_, "an index below size()");
    return data()[i];
  }
  TARNEL_INLINE T& back() {
    TARNEL_ASSERT(size_ != 0, "back() of a non-empty array");
    return data()[size_ - 1];
  }
  TARNEL_INLINE const T& back() const {
    TARNEL_ASSERT(size_ != 0, "back() of a non-empty array");
    return data()[size_ - 1];
  }
  TARNEL_INLINE T* begin() { return data(); }
  TARNEL_INLINE T* end() { return data() + size_; }
  TARNEL_INLINE const T* begin() const { return data(); }
  TARNEL_INLINE const T* end() const { return data() + size_; }

  TARNEL_INLINE void reserve(std::size_t capacity) {
    if (capacity > capacity_) grow(capacity, sizeof(T), alignof(T), relocator());
  }
  TARNEL_INLINE void push_back(const T& value) {
    if (size_ == capacity_) {
      T saved(value);
      grow(size_ + 1, sizeof(T), alignof(T), relocator());
      ::new (static_cast<void*>(data() + size_)) T(static_cast<T&&>(saved));
    } else {
      ::new (static_cast<void*>(data() + size_)) T(value);
    }
    ++size_;
  }
  TARNEL_INLINE void push_back(T&& value) {
    if (size_ == capacity_) {
      T saved(static_cast<T&&>(value));
      grow(size_ + 1, sizeof(T), alignof(T), relocator());
      ::new (static_cast<void*>(data() + size_)) T(static_cast<T&&>(saved));
    } else {
      ::new (static_cast<void*>(data() + size_)) T(static_cast<T&&>(value));
    }
    ++size_;
  }
  // Appends copies of the `count` elements at `first`.
  TARNEL_INLINE void append(const T* first, std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    append_bytes(first, count, sizeof(T), alignof(T));
  }
  // `count` elements, each a copy of `value`, in place of the contents.
  void assign(std::size_t count, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const T saved = value;
    size_ = 0;
    reserve(count);
    for (std::size_t i = 0; i < count; ++i) ::new (static_cast<void*>(data() + i)) T(saved);
    size_ = count;
  }
  void pop_back() {
    TARNEL_ASSERT(size_ != 0, "pop_back() of a non-empty array");
    --size_;
    data()[size_].~T();
  }
  void clear() {
    destroy_all();
    size_ = 0;
  }

 private:
  static Relocate relocator() {
    if constexpr (std::is_trivially_copyable_v<T>) {
      return nullptr;
    } else {
      static_assert(std::is_nothrow_move_constructible_v<T>, "growth cannot undo a move that throws");
      return [](void* to, void* from, std::size_t count) {
        T* source = static_cast<T*>(from);
        T* target = static_cast<T*>(to);
        for (std::size_t i = 0; i < count; ++i) {
          ::new (static_cast<void*>(target + i)) T(static_cast<T&&>(source[i]));
          source[i].~T();
        }
      };
    }
  }
  void destroy_all() {
    if constexpr (!std::is_trivially_destructible_v<T>) {
      for (T& element : *this) element.~T();
    }
  }
};

}  // namespace tarnel
