/*
 * Replaces the global operator new and delete with versions that count, and that fail on request.
 * The operators go through allocate and release, which share the counters below. A test calls arm,
 * runs the code under test, then calls disarm before it allocates for itself, since its own
 * allocations would be counted and could fail too.
 */
#include "failing_allocator.hpp"

#include <cstdlib>
#include <new>

namespace tarnel::alloc_failure {

namespace {

// Single-threaded by design: the test makes one call at a time.
bool armed = false;
bool persistent_failure = false;
std::size_t fail_at = 0;
std::size_t counted = 0;
std::size_t live = 0;

void* allocate(std::size_t size) noexcept {
  if (armed) {
    ++counted;
    // With n = 3, the third request fails; the fourth succeeds unless the failure is persistent.
    if (fail_at != 0 && (counted == fail_at || (persistent_failure && counted > fail_at))) return nullptr;
  }
  // operator new must return a non-null pointer even for size 0, while malloc(0) may return null.
  void* p = std::malloc(size == 0 ? 1 : size);
  // Counted whether armed or not, so that a block released after disarm still balances.
  if (p != nullptr) ++live;
  return p;
}

void release(void* p) noexcept {
  if (p == nullptr) return;
  --live;
  std::free(p);
}

}  // namespace

void arm(std::size_t n, bool persistent) {
  armed = true;
  persistent_failure = persistent;
  fail_at = n;
  counted = 0;
}

void disarm() { armed = false; }
// Stays readable after disarm; the next arm resets it.
std::size_t allocations_since_armed() { return counted; }
std::size_t live_allocations() { return live; }

}  // namespace tarnel::alloc_failure

using tarnel::alloc_failure::allocate;
using tarnel::alloc_failure::release;

void* operator new(std::size_t size) {
  if (void* p = allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
