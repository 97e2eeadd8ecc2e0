#include "syntax/render.hpp"

namespace tarnel::syntax {

namespace {

std::string_view open_text(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis: return "(";
    case Delimiter::Brace: return "{";
    case Delimiter::Bracket: return "[";
    case Delimiter::None: break;
  }
  return "";
}

std::string_view close_text(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis: return ")";
    case Delimiter::Brace: return "}";
    case Delimiter::Bracket: return "]";
    case Delimiter::None: break;
  }
  return "";
}

}  // namespace

std::string render_tokens(const TokenList& tokens, std::uint32_t begin, std::uint32_t end) {
  std::string out;
  bool glue = true;  // no space before the next token
  for (std::uint32_t i = begin; i < end && i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if ((t.kind == TokenKind::Open || t.kind == TokenKind::Close) && t.delimiter == Delimiter::None) continue;
    bool tight_before = t.kind == TokenKind::Close || t.is_punct(',') || t.is_punct(';');
    if (!glue && !tight_before) out += ' ';
    switch (t.kind) {
      case TokenKind::Open:
        out += open_text(t.delimiter);
        glue = true;
        break;
      case TokenKind::Close:
        out += close_text(t.delimiter);
        glue = false;
        break;
      default:
        out += t.text;
        glue = t.kind == TokenKind::Punct && t.joint;
    }
  }
  return out;
}

}  // namespace tarnel::syntax
