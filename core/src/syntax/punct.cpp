// Glued punctuation and small raw reads; see punct.hpp.
#include "syntax/punct.hpp"

namespace tarnel::syntax {

namespace {

// Longest first, so the greedy choice is the first match.
constexpr Str glued_tokens[] = {
    "<<=", ">>=", "...", "..=", "::", "->", "<-", "=>", "==", "!=", "<=", ">=", "&&",
    "||",  "+=",  "-=",  "*=",  "/=", "%=", "^=", "&=", "|=", "<<", ">>", "..",
};

bool chars_at(const ParseStream& in, std::uint32_t at, Str chars) {
  for (std::size_t i = 0; i < chars.size(); ++i) {
    std::uint32_t index = at + static_cast<std::uint32_t>(i);
    if (index >= in.end()) return false;
    const Token& t = in.token(index);
    if (!t.is_punct(chars[i])) return false;
    if (i + 1 < chars.size() && !t.joint) return false;
  }
  return true;
}

}  // namespace

Str glued_punct(const ParseStream& in, std::uint32_t at) {
  if (at == npos || at >= in.end() || in.token(at).kind != TokenKind::Punct) return {};
  const Token& first = in.token(at);
  if (!first.joint) return first.text;
  for (Str candidate : glued_tokens) {
    if (candidate[0] == first.text[0] && chars_at(in, at, candidate)) return candidate;
  }
  return in.token(at).text;
}

Str next_op(const ParseStream& in) { return glued_punct(in, in.peek_raw_index()); }

Str peek_op(const ParseStream& in) { return glued_punct(in, in.peek_index()); }

bool next_is_punct(const ParseStream& in, char c) {
  const Token* t = in.peek_raw();
  return t != nullptr && t->is_punct(c);
}

bool next_is_ident(const ParseStream& in, Str word) {
  const Token* t = in.peek_raw();
  return t != nullptr && t->is_ident(word);
}

bool next_is_open(const ParseStream& in, Delimiter d) {
  const Token* t = in.peek_raw();
  return t != nullptr && t->is_open(d);
}

void advance_chars(ParseStream& in, std::size_t count) {
  for (; count > 0; --count) in.advance_raw();
}

void step_into_invisible(ParseStream& in) {
  std::uint32_t at = in.peek_index();
  if (at != npos) in.seek(at);
}

bool is_lifetime_at(const ParseStream& in, std::uint32_t at) {
  if (at == npos || at + 1 >= in.end()) return false;
  const Token& first = in.token(at);
  // A `$l:lifetime` fragment arrives as an invisible group around one.
  if (first.is_open(Delimiter::None)) return first.partner == at + 3 && is_lifetime_at(in, at + 1);
  return first.is_punct('\'') && first.joint && in.token(at + 1).kind == TokenKind::Ident;
}

void skip_lifetime(ParseStream& in) {
  std::uint32_t at = in.peek_raw_index();
  if (!is_lifetime_at(in, at)) in.fail_expected("a lifetime");
  if (in.token(at).kind == TokenKind::Open) {
    in.advance_raw();
  } else {
    advance_chars(in, 2);
  }
}

}  // namespace tarnel::syntax
