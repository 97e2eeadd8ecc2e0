// Outer attributes; see attribute.hpp.
#include "syntax/attribute.hpp"

#include "syntax/punct.hpp"

namespace tarnel::syntax {

std::size_t skip_outer_attributes(ParseStream& in) {
  std::size_t count = 0;
  while (next_is_punct(in, '#')) {
    in.advance_raw();
    if (!next_is_open(in, Delimiter::Bracket)) in.fail_expected("`[`");
    in.advance_raw();
    ++count;
  }
  return count;
}

}  // namespace tarnel::syntax
