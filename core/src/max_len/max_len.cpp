/*
 * Reads string literals and `_` tokens to the end of the input, keeps the greatest byte length,
 * and writes it as a constant. Empty input, or placeholders alone, gives 0.
 */
#include "max_len/max_len.hpp"

#include "frame/frame.hpp"
#include "host/macros.hpp"
#include "syntax/literal.hpp"

namespace tarnel::max_len {

namespace {

// Bytes of non-ASCII characters in UTF-8 fall outside A to Z, so they pass.
bool has_ascii_capital(Str value) {
  for (char c : value) {
    if (c >= 'A' && c <= 'Z') return true;
  }
  return false;
}

}  // namespace

// input: (string_literal | '_')*
Input parse(syntax::ParseStream& in) {
  Input input;
  while (!in.at_end()) {
    if (in.eat_word("_")) continue;
    // The index is kept because the token is already consumed when the checks below report a
    // failure at it.
    std::uint32_t at = in.advance();
    const Token& token = in.token(at);
    auto kind = syntax::literal_kind(token.text);
    if (token.kind != TokenKind::Literal ||
        (kind != syntax::LiteralKind::String && kind != syntax::LiteralKind::RawString)) {
      in.fail_at(at, "expected string literal");
    }
    if (!syntax::quoted_suffix(token.text).empty()) in.fail_at(at, "suffixes on string literals are invalid");
    Text value;
    if (!syntax::string_value(token.text, value)) in.fail_at(at, "invalid string literal");
    if (has_ascii_capital(value)) in.fail_at(at, "must be ASCII-lowercase");
    // Measures the value, not the token's text: `"abc"` counts 3, without its quotes.
    if (value.size() > input.longest) input.longest = value.size();
  }
  return input;
}

void expand(const Input& input, TokenSink& out) {
  out.ident("pub");
  out.open(Delimiter::Parenthesis);
  out.ident("super");
  out.close();
  out.ident("const");
  out.ident("MAX_LENGTH");
  out.punct(':');
  out.ident("usize");
  out.punct('=');
  // For `"get" _ "patch"` this writes 5.
  out.integer(input.longest, Suffix::Usize);
  out.punct(';');
}

}  // namespace tarnel::max_len

namespace tarnel {

void max_len_macro(const TokenList& input, TokenSink& out) { run_frame(input, out, max_len::parse, max_len::expand); }

}  // namespace tarnel
