// The character classes and the text escaping the stand-in host shares
// between its lexer and its printer. Internal to standin/.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnel::lex::detail {

// What decode_utf8 returns for a malformed sequence.
inline constexpr char32_t invalid_code_point = 0xFFFFFFFF;

// Decodes the code point that starts at s[at] (at < s.size()) and sets `size`
// to its length in bytes; a malformed or truncated sequence, an overlong form
// or a surrogate gives invalid_code_point with size 1.
char32_t decode_utf8(std::string_view s, std::size_t at, std::size_t& size);

// Offset of the first byte that does not begin a well-formed code point, or
// s.size() when the whole text is valid UTF-8.
std::size_t find_invalid_utf8(std::string_view s);

void append_utf8(std::string& out, char32_t c);

// Rust's identifier classes: `_` or XID_Start, and XID_Continue.
bool is_id_start(char32_t c);
bool is_id_continue(char32_t c);

// Rust's whitespace: Pattern_White_Space.
bool is_whitespace(char32_t c);

// Appends `text` escaped the way the compiler escapes the value of a string
// literal it makes: \t \r \n \\ \" \0 by name, `'` as \' only when asked,
// other control, non-printable and grapheme-extending characters as \u{hex}.
void append_escaped(std::string& out, std::string_view text, bool escape_single_quote);

}  // namespace tarnel::lex::detail
