// The core's one growable array, moved but never copied. Its growth code is
// written once, out of line, for every element type, instead of once per
// type as the standard vector's is: plain values move by copying their
// bytes, and only the few element types that own memory (trees, texts)
// bring a small function that moves them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "base/inline.hpp"

namespace tarnel {

class VecBase {
 protected:
  VecBase() = default;
  VecBase(VecBase&& other) noexcept { take(other); }
  ~VecBase() { release(); }
  VecBase(const VecBase&) = delete;
  VecBase& operator=(const VecBase&) = delete;

  // Moves `count` elements from `from` to the uninitialised `to`, ending
  // the originals; null for elements that move by copying their bytes.
  using Relocate = void (*)(void* to, void* from, std::size_t count);

  // Room for at least `min_capacity` elements of `element_size` bytes;
  // throws std::bad_alloc when there is none.
  void grow(std::size_t min_capacity, std::size_t element_size, Relocate relocate);
  void release();
  // Takes over `other`'s elements, leaving it empty. Precondition: this holds none.
  void take(VecBase& other) noexcept {
    data_ = other.data_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.data_ = nullptr;
    other.size_ = other.capacity_ = 0;
  }

  void* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

template <class T>
class Vec : private VecBase {
 public:
  Vec() = default;
  Vec(Vec&& other) noexcept = default;
  Vec& operator=(Vec&& other) noexcept {
    if (this != &other) {
      destroy_all();
      release();
      take(other);
    }
    return *this;
  }
  ~Vec() { destroy_all(); }

  TARNEL_INLINE std::size_t size() const { return size_; }
  TARNEL_INLINE bool empty() const { return size_ == 0; }
  TARNEL_INLINE T* data() { return static_cast<T*>(data_); }
  TARNEL_INLINE const T* data() const { return static_cast<const T*>(data_); }
  TARNEL_INLINE T& operator[](std::size_t i) { return data()[i]; }
  TARNEL_INLINE const T& operator[](std::size_t i) const { return data()[i]; }
  TARNEL_INLINE T& back() { return data()[size_ - 1]; }
  TARNEL_INLINE const T& back() const { return data()[size_ - 1]; }
  TARNEL_INLINE T* begin() { return data(); }
  TARNEL_INLINE T* end() { return data() + size_; }
  TARNEL_INLINE const T* begin() const { return data(); }
  TARNEL_INLINE const T* end() const { return data() + size_; }

  TARNEL_INLINE void reserve(std::size_t capacity) {
    if (capacity > capacity_) grow(capacity, sizeof(T), relocator());
  }
  // A value that lives in this array stays valid while the array grows.
  TARNEL_INLINE void push_back(const T& value) {
    if (size_ == capacity_) {
      T saved(value);
      grow(size_ + 1, sizeof(T), relocator());
      ::new (static_cast<void*>(data() + size_)) T(static_cast<T&&>(saved));
    } else {
      ::new (static_cast<void*>(data() + size_)) T(value);
    }
    ++size_;
  }
  TARNEL_INLINE void push_back(T&& value) {
    if (size_ == capacity_) {
      T saved(static_cast<T&&>(value));
      grow(size_ + 1, sizeof(T), relocator());
      ::new (static_cast<void*>(data() + size_)) T(static_cast<T&&>(saved));
    } else {
      ::new (static_cast<void*>(data() + size_)) T(static_cast<T&&>(value));
    }
    ++size_;
  }
  // Appends `count` elements copied from `first`, which must not point into this array.
  TARNEL_INLINE void append(const T* first, std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (count == 0) return;
    reserve(size_ + count);
    std::memcpy(data() + size_, first, count * sizeof(T));
    size_ += count;
  }
  // `count` elements, each a copy of `value`, in place of the contents.
  void assign(std::size_t count, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    size_ = 0;
    reserve(count);
    for (std::size_t i = 0; i < count; ++i) data()[i] = value;
    size_ = count;
  }
  void pop_back() {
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
