// Checked preconditions. A broken one is a bug of the core, and is best
// found where it is made rather than where its damage shows, so the test,
// sanitizer and fuzz builds define TARNEL_ASSERTIONS. The build users get
// does not: there an assertion is no code, and its condition is not even
// evaluated.
#pragma once

#ifdef TARNEL_ASSERTIONS

namespace tarnel {

// Prints the condition, what must hold and where to stderr, then aborts. No
// exception: the entry point's catch-all would turn the bug into a reply.
[[noreturn]] void assertion_failed(const char* condition, const char* what, const char* file, int line) noexcept;

}  // namespace tarnel

#define TARNEL_ASSERT(condition, what) \
  ((condition) ? static_cast<void>(0) : ::tarnel::assertion_failed(#condition, what, __FILE__, __LINE__))

#else

#define TARNEL_ASSERT(condition, what) static_cast<void>(0)

#endif
