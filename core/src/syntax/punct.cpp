// The glued punctuation table; see punct.hpp.
#include "syntax/punct.hpp"

#include "base/assert.hpp"

namespace tarnel::syntax {

namespace {

// Longest first, so the greedy choice is the first match.
constexpr Str glued_tokens[] = {
    "<<=", ">>=", "...", "..=", "::", "->", "<-", "=>", "==", "!=", "<=", ">=", "&&",
    "||",  "+=",  "-=",  "*=",  "/=", "%=", "^=", "&=", "|=", "<<", ">>", "..",
};

}  // namespace

Str glued_punct(const TokenList& tokens, std::uint32_t at, std::uint32_t end) {
  TARNEL_ASSERT(at < end && end <= tokens.size(), "glued_punct() at a token before `end`, within the list");
  const Token& first = tokens[at];
  if (first.kind != TokenKind::Punct) return {};
  // `end` can cut an operator short: with `=` at 4, `>` at 5 and `end` 5, the result is `=`.
  if (!first.joint || at + 1 >= end || tokens[at + 1].kind != TokenKind::Punct) return first.text;
  const Token& second = tokens[at + 1];
  for (Str candidate : glued_tokens) {
    if (candidate[0] != first.text[0] || candidate[1] != second.text[0]) continue;
    if (candidate.size() == 2) return candidate;
    // A failed third character keeps the search going: in `.. =` the second dot is not joint, so
    // `..=` is passed over and the later `..` matches.
    if (second.joint && at + 2 < end && tokens[at + 2].is_punct(candidate[2])) return candidate;
  }
  // Joint neighbours that begin no table entry, such as `&-`, yield the first character alone.
  return first.text;
}

}  // namespace tarnel::syntax
