/*
 * Prints a failed assertion to stderr and aborts the process; without TARNEL_ASSERTIONS nothing
 * here is compiled.
 */
#include "base/assert.hpp"

#ifdef TARNEL_ASSERTIONS

#include <cstdio>
#include <cstdlib>

namespace tarnel {

void assertion_failed(const char* condition, const char* what, const char* file, int line) noexcept {
  std::fprintf(stderr, "%s:%d: assertion `%s` failed: %s\n", file, line, condition, what);
  std::abort();
}

}  // namespace tarnel

#endif
