// A global operator new that can be told to fail, for tests of what the core
// does when memory runs out. Linked only into the allocation-failure test.
#pragma once

#include <cstddef>

namespace tarnel::alloc_failure {

// From now on, count allocations; the n-th one (from 1) throws std::bad_alloc,
// and with `persistent` every later one too. n == 0: count, never fail.
void arm(std::size_t n, bool persistent);
void disarm();
std::size_t allocations_since_armed();

// Allocations made through operator new and not yet released.
std::size_t live_allocations();

}  // namespace tarnel::alloc_failure
