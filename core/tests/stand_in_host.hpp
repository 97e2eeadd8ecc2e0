// Test helpers that play the compiler's part: Rust text in, printed expansion
// out, through the real C entry point.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/str.hpp"
#include "base/text.hpp"
#include "base/token.hpp"
#include "standin/lexer.hpp"
#include "tarnel/tarnel.h"

namespace tarnel {

// A copy of a core text, for comparing and printing with the standard strings.
inline std::string std_string(Str text) { return std::string(text.data(), text.size()); }
// The same of an owned text, which may be a temporary here.
inline std::string std_string(const Text& text) { return std_string(text.view()); }

// Lexes `input_source` as the tokens between a macro's delimiters (call site
// at 1:1), expands it with tarnel_expand and prints the reply (with span
// markers when `spans`). A lex error prints as "lex error at L:C: message".
std::string expand_text(std::uint32_t macro, std::string_view input_source, bool spans = false);

// The compile-error form of `message` as expand_text prints it with spans,
// for an error spanning [start, end] (each `cs` or `LINE:COLUMN`). Every
// token takes the call site's hygiene.
std::string printed_compile_error(const std::string& start, const std::string& end, const std::string& message);

// `printed`, an expansion as expand_text prints it, with the 256 paths of
// its `__CASES` table written as runs of the bytes that share one:
// `[ 00-2f Case :: Case3 , 30-39 Case :: Case1 , 3a-ff Case :: Case3 ]`, so
// that a whole expansion fits in a test row. Unchanged without such a table.
std::string condense_table(const std::string& printed);

// The core's token list for a lexed input, decoded as the entry point
// decodes it (partners filled in). The tokens' texts point into `source`,
// which must outlive the list.
TokenList tokens_of(const lex::LexedSource& source);

}  // namespace tarnel
