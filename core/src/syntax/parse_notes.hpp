// What one parse learns besides its result, shared by a stream and every
// stream entered from it. The frame makes one for each parse.
#pragma once

#include <cstdint>

#include "base/vec.hpp"
#include "syntax/group_analysis.hpp"

namespace tarnel::syntax {

struct ParseNotes {
  // Invisible groups read as one operand or one type whose contents would
  // read differently spliced into the tokens around them. A copy into a new
  // stream must keep them grouped. In no particular order.
  Vec<std::uint32_t> grouped;
  // The chain the group analysis judged last (see group_is_atomic).
  AtomicChain atomic_chain;
};

}  // namespace tarnel::syntax
