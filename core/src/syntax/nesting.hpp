// The limit on recursion whose depth the input controls. Recognizers that
// call themselves (patterns in groups, types in generic arguments, an
// expression in the head of `if`) hold a guard for each level, so hostile
// nesting ends in a parse error instead of a stack overflow.
#pragma once

#include "syntax/parse_stream.hpp"

namespace tarnel::syntax {

struct Nesting {
  static constexpr int limit = 256;
  int depth = 0;
};

class NestingGuard {
 public:
  NestingGuard(Nesting& nesting, const ParseStream& in) : nesting_(nesting) {
    if (++nesting_.depth > Nesting::limit) {
      --nesting_.depth;
      in.fail_here("recursion limit reached while parsing");
    }
  }
  ~NestingGuard() { --nesting_.depth; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  Nesting& nesting_;
};

}  // namespace tarnel::syntax
