// Renders a reply as text, resolving copied records against the input they
// copy and lexing source runs, so tests can compare expansions as text.
#pragma once

#include <string>

#include "lex/lexer.hpp"
#include "tarnel/tarnel.h"

namespace tarnel::lex {

struct PrintOptions {
  // Append `@line:column` to every token (`@cs` for the call site; a group's
  // marker follows its opening delimiter).
  bool spans = false;
};

// Tokens are separated by one space, except after a joint punctuation
// character; invisible groups print as `«` ... `»`. A panic reply prints as
// `panic: ` followed by its text.
std::string print_reply(const tarnel_reply& reply, const LexedSource& input, PrintOptions options = {});

}  // namespace tarnel::lex
