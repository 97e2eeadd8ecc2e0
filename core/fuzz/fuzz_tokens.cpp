// Fuzz target: bytes decoded straight into flat token buffers of any shape,
// handed to the entry point the adapter calls.
#include <cstddef>
#include <cstdint>

#include "reply_check.hpp"
#include "token_decoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarnel::fuzz;
  const DecodedInput decoded = decode_tokens(data, size);
  expand_checked("fuzz_tokens", decoded.macro, decoded.input(), [](const tarnel_reply&) {});
  return 0;
}

#ifdef TARNEL_FUZZ_REPLAY
#include "replay_main.hpp"
#endif
