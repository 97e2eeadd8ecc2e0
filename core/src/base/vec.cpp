/*
 * Manages the raw block behind every Vec, knowing elements only by size, alignment and an optional
 * relocate function. Growth goes through move_to_larger, which hands back the old block so that
 * each caller decides when to free it.
 */
#include "base/vec.hpp"

#include <cstdint>
#include <cstring>

namespace tarnel {

namespace {

void* allocate_block(std::size_t bytes, std::size_t alignment) {
  if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) return ::operator new(bytes, std::align_val_t(alignment));
  return ::operator new(bytes);
}

// Must get the alignment the block was allocated with, since it selects the matching operator
// delete.
void free_block(void* block, std::size_t alignment) noexcept {
  if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
    ::operator delete(block, std::align_val_t(alignment));
  } else {
    ::operator delete(block);
  }
}

}  // namespace

void* VecBase::move_to_larger(std::size_t min_capacity, std::size_t element_size, std::size_t alignment,
                              Relocate relocate) {
  // From capacity 8, a request for 9 gives 16, but a request for 20 gives 20.
  std::size_t capacity = capacity_ < 8 ? 8 : capacity_ * 2;
  if (capacity < min_capacity) capacity = min_capacity;
  if (capacity > SIZE_MAX / element_size) throw std::bad_alloc();
  // No member has changed yet, so a throw here leaves the array intact.
  void* grown = allocate_block(capacity * element_size, alignment);
  if (relocate != nullptr) {
    relocate(grown, data_, size_);
  } else if (size_ != 0) {
    std::memcpy(grown, data_, size_ * element_size);
  }
  void* old = data_;
  data_ = grown;
  capacity_ = capacity;
  return old;
}

void VecBase::grow(std::size_t min_capacity, std::size_t element_size, std::size_t alignment, Relocate relocate) {
  free_block(move_to_larger(min_capacity, element_size, alignment, relocate), alignment);
}

void VecBase::append_bytes(const void* first, std::size_t count, std::size_t element_size, std::size_t alignment) {
  // Also keeps a null `first` of an empty view away from memcpy.
  if (count == 0) return;
  // A wrapped sum would look small enough to skip growing.
  if (count > SIZE_MAX - size_) throw std::bad_alloc();
  // The old block outlives the copy, since `first` may lie in it.
  void* old = size_ + count > capacity_ ? move_to_larger(size_ + count, element_size, alignment, nullptr) : nullptr;
  std::memcpy(static_cast<char*>(data_) + size_ * element_size, first, count * element_size);
  size_ += count;
  // Null when nothing grew, which operator delete ignores.
  free_block(old, alignment);
}

void VecBase::release(std::size_t alignment) noexcept {
  free_block(data_, alignment);
  data_ = nullptr;
  size_ = capacity_ = 0;
}

}  // namespace tarnel
