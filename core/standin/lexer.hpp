// A Rust lexer producing the same flat buffer the adapter builds from the
// compiler's tokens: the stand-in host for unit tests, the fuzzer and the
// command-line expander.
//
// Besides Rust, it reads `«` and `»` as the delimiters of an invisible group,
// so tests can write what `macro_rules!` fragments look like.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tarnel/tarnel.h"

namespace tarnel::lex {

struct Position {
  std::uint32_t line = 0;    // from 1; 0 only for an unset call site
  std::uint32_t column = 0;  // from 1, in characters, as the compiler counts
};

struct LexedSource {
  std::string text;                    // the blob the records slice
  std::vector<tarnel_record> records;  // in source order
  std::vector<Position> spans;         // the span table; spans[0] is the call site
  tarnel_input input() const;
};

struct LexError {
  std::string message;
  Position at;
};

// Lexes `source` as the compiler does; throws LexError on text it would not
// lex (unbalanced delimiters, an unterminated literal, a stray character).
LexedSource lex(std::string_view source);

}  // namespace tarnel::lex
