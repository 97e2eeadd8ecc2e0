// Outer attributes; see attribute.hpp.
#include "syntax/attribute.hpp"

namespace tarnel::syntax {

std::size_t skip_outer_attributes(ParseStream& in) {
  std::size_t count = 0;
  while (in.raw().eat_punct('#')) {
    in.raw().expect_open(Delimiter::Bracket);
    ++count;
  }
  return count;
}

}  // namespace tarnel::syntax
