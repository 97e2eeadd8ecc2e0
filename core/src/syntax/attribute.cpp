// Outer attributes; see attribute.hpp.
#include "syntax/attribute.hpp"

namespace tarnel::syntax {

// Once a `#` is read there is no way back: without a bracket group next, the call fails instead of
// returning the count.
std::size_t skip_outer_attributes(ParseStream& in) {
  std::size_t count = 0;
  while (in.peek_raw_punct('#')) {
    in.advance_raw();
    if (!in.peek_raw_open(Delimiter::Bracket)) in.fail_expected("`[`");
    in.advance_raw();
    ++count;
  }
  return count;
}

}  // namespace tarnel::syntax
