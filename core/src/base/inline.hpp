// Accessors whose call costs more than their body are inlined even in an
// unoptimised build, so that the build can pick a cheap level without
// making every token read a call.
#pragma once

#if defined(_MSC_VER) && !defined(__clang__)
#define TARNEL_INLINE __forceinline
#else
#define TARNEL_INLINE [[gnu::always_inline]] inline
#endif
