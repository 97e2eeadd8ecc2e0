// Fuzz target: bytes decoded straight into flat token buffers of any shape,
// handed to the entry point the adapter calls.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reply_check.hpp"
#include "token_decoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarnel::fuzz;
  const DecodedInput decoded = decode_tokens(data, size);
  expand_checked("fuzz_tokens", decoded.macro, decoded.input(), [&](const tarnel_reply& reply) {
    if (!reply.panicked) return;
    const std::string_view text = panic_text(reply);
    // A buffer that passed validation reaches a macro, and the macros fail
    // only by their own refusals: the length-bound one not at all.
    if (text.substr(0, 22) == "malformed token buffer" || text == "tarnel_macros: out of memory" ||
        text.substr(0, 28) == "tarnel_macros: unknown macro")
      return;
    if (text.substr(0, 14) == "tarnel_macros:") violation("fuzz_tokens", "an internal error", &reply);
    if (decoded.macro == TARNEL_MACRO_MAX_LEN) violation("fuzz_tokens", "the length-bound macro panicked", &reply);
  });
  return 0;
}

#ifdef TARNEL_FUZZ_REPLAY
#include "replay_main.hpp"
#endif
