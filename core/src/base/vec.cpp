/*
 * Grows and frees the raw storage behind Vec, which supplies the element size and destroys its
 * elements before a release.
 */
#include "base/vec.hpp"

#include <cstring>

namespace tarnel {

void VecBase::grow(std::size_t min_capacity, std::size_t element_size, Relocate relocate) {
  std::size_t capacity = capacity_ < 8 ? 8 : capacity_ * 2;
  if (capacity < min_capacity) capacity = min_capacity;
  // Without this check the byte count could wrap and the new block be too small.
  if (capacity > SIZE_MAX / element_size) throw std::bad_alloc();
  void* grown = ::operator new(capacity* element_size);
  if (relocate != nullptr) {
    relocate(grown, data_, size_);
  } else if (size_ != 0) {
    std::memcpy(grown, data_, size_ * element_size);
  }
  ::operator delete(data_);
  // The members change only once the allocation has succeeded, so bad_alloc leaves the array as it
  // was.
  data_ = grown;
  capacity_ = capacity;
}

void VecBase::release() {
  ::operator delete(data_);
  data_ = nullptr;
  size_ = capacity_ = 0;
}

}  // namespace tarnel
