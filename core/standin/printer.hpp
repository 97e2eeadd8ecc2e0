// Renders a reply as text, resolving copied records against the input they
// copy and lexing source runs, so tests can compare expansions as text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standin/lexer.hpp"
#include "tarnel/tarnel.h"

namespace tarnel::lex {

struct PrintOptions {
  // Append `@line:column` to every token (`@cs` for the call site; a group's
  // marker follows its opening delimiter), and `/cs` after it when the token
  // takes the call site's hygiene.
  bool spans = false;
};

// Tokens are separated by one space, except after a joint punctuation
// character; invisible groups print as `«` ... `»`. A panic reply prints as
// `panic: ` followed by its text.
std::string print_reply(const tarnel_reply& reply, const LexedSource& input, PrintOptions options = {});

// The input's own tokens, in the same format.
std::string print_tokens(const LexedSource& source, PrintOptions options = {});

// One token of a reply after copies and source runs are resolved: kind is
// TARNEL_IDENT, PUNCT, LITERAL, OPEN, CLOSE, STRING (text: the value) or INT
// (text: the digits, flags: the suffix). `span` indexes the input's span
// table; tokens of a source run carry the call site. A regrouped group comes
// out as its copy with the new delimiter. Kind TARNEL_COPY marks a
// copy record that names no input record (its text says which).
struct ResolvedToken {
  std::uint8_t kind = TARNEL_IDENT;
  std::uint8_t flags = 0;
  std::uint32_t span = 0;
  std::string text;
  bool call_site_hygiene = false;
};

// Throws LexError when a source run does not lex.
std::vector<ResolvedToken> resolve_reply(const tarnel_reply& reply, const LexedSource& input);

std::string print_resolved(const std::vector<ResolvedToken>& tokens, const LexedSource& input,
                           PrintOptions options = {});

// A string value written as the compiler's string-literal constructor writes it.
std::string string_literal(std::string_view value);

}  // namespace tarnel::lex
