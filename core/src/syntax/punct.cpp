// The glued punctuation table; see punct.hpp.
#include "syntax/punct.hpp"

#include <cstddef>

namespace tarnel::syntax {

namespace {

// Longest first, so the greedy choice is the first match.
constexpr Str glued_tokens[] = {
    "<<=", ">>=", "...", "..=", "::", "->", "<-", "=>", "==", "!=", "<=", ">=", "&&",
    "||",  "+=",  "-=",  "*=",  "/=", "%=", "^=", "&=", "|=", "<<", ">>", "..",
};

bool chars_at(const TokenList& tokens, std::uint32_t at, std::uint32_t end, Str chars) {
  for (std::size_t i = 0; i < chars.size(); ++i) {
    std::uint32_t index = at + static_cast<std::uint32_t>(i);
    if (index >= end) return false;
    const Token& t = tokens[index];
    if (!t.is_punct(chars[i])) return false;
    if (i + 1 < chars.size() && !t.joint) return false;
  }
  return true;
}

}  // namespace

Str glued_punct(const TokenList& tokens, std::uint32_t at, std::uint32_t end) {
  const Token& first = tokens[at];
  if (first.kind != TokenKind::Punct) return {};
  if (!first.joint) return first.text;
  for (Str candidate : glued_tokens) {
    if (candidate[0] == first.text[0] && chars_at(tokens, at, end, candidate)) return candidate;
  }
  return first.text;
}

}  // namespace tarnel::syntax
