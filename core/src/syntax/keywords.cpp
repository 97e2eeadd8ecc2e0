// Keyword tables; see keywords.hpp.
#include "syntax/keywords.hpp"

#include <cstddef>

#include "syntax/punct.hpp"

namespace tarnel::syntax {

namespace {

constexpr Str keywords[] = {
    "Self",   "abstract", "as",   "async",   "await",  "become", "box",   "break", "const",    "continue", "crate",
    "do",     "dyn",      "else", "enum",    "extern", "false",  "final", "fn",    "for",      "if",       "impl",
    "in",     "let",      "loop", "macro",   "match",  "mod",    "move",  "mut",   "override", "priv",     "pub",
    "ref",    "return",   "self", "static",  "struct", "super",  "trait", "true",  "try",      "type",     "typeof",
    "unsafe", "unsized",  "use",  "virtual", "where",  "while",  "yield", "_",
};

// Keywords that begin an expression of their own (besides path keywords).
constexpr Str expression_keywords[] = {
    "async", "become", "break", "const",  "continue", "do",   "false", "for",    "if",    "let",
    "loop",  "match",  "move",  "return", "static",   "true", "try",   "unsafe", "while", "yield",
};

template <std::size_t N>

bool contains(const Str (&table)[N], Str word) {
  for (Str entry : table) {
    if (entry.size() == word.size() && entry == word) return true;
  }
  return false;
}

}  // namespace

bool is_keyword(Str word) {
  if (word.empty() || word.size() > 8) return false;
  if ((word[0] < 'a' || word[0] > 'z') && word != "Self" && word != "_") return false;
  return contains(keywords, word);
}

bool is_path_keyword(Str word) { return word == "self" || word == "Self" || word == "super" || word == "crate"; }

bool is_plain_ident(const Token& token) { return token.kind == TokenKind::Ident && !is_keyword(token.text); }

bool is_underscore(const Token& token) {
  return (token.kind == TokenKind::Ident || token.kind == TokenKind::Punct) && token.text == "_";
}

bool can_begin_expr(const ParseStream& in, std::uint32_t at) {
  if (at == npos || at >= in.end()) return false;
  const Token& t = in.token(at);
  switch (t.kind) {
    case TokenKind::Literal:
    case TokenKind::Open: return true;
    case TokenKind::Close: return false;
    case TokenKind::Ident:
      if (is_underscore(t) || !is_keyword(t.text) || is_path_keyword(t.text)) return true;
      return contains(expression_keywords, t.text);
    case TokenKind::Punct: {
      Str op = glued_punct(in, at);
      return op == "!" || op == "-" || op == "*" || op == "&" || op == "&&" || op == "|" || op == "||" || op == ".." ||
             op == "..=" || op == "<" || op == "<<" || op == "::" || op == "#" || op == "'";
    }
  }
  return false;
}

}  // namespace tarnel::syntax
