#include "syntax/render.hpp"

#include "base/str.hpp"
#include "base/text.hpp"

namespace tarnel::syntax {

namespace {

bool is_invisible(const Token& t) {
  return (t.kind == TokenKind::Open || t.kind == TokenKind::Close) && t.delimiter == Delimiter::None;
}

// The operator a run of joint punctuation starting at `at` spells.
Text run_text(const TokenList& tokens, std::uint32_t at, std::uint32_t end) {
  Text run;
  for (; at < end && tokens[at].kind == TokenKind::Punct; ++at) {
    run += tokens[at].text;
    if (!tokens[at].joint) break;
  }
  return run;
}

// Paths, field accesses and ranges read best without spaces: `a::b`, `x.0`, `b'a'..=b'z'`.
bool is_tight_operator(Str run) { return run == "::" || run == "." || run == ".." || run == "..=" || run == "..."; }

}  // namespace

Text render_tokens(const TokenList& tokens, std::uint32_t begin, std::uint32_t end) {
  Text out;
  bool glue = true;       // no space before the next token
  bool in_tight = false;  // inside a tight operator's run
  const Token* previous = nullptr;
  for (std::uint32_t i = begin; i < end && i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (is_invisible(t)) continue;
    bool tight_before = t.kind == TokenKind::Close || t.is_punct(',') || t.is_punct(';');
    bool starts_run =
        t.kind == TokenKind::Punct && !(previous != nullptr && previous->kind == TokenKind::Punct && previous->joint);
    if (starts_run) {
      const Text run = run_text(tokens, i, end);
      in_tight = is_tight_operator(run);
    }
    if (t.kind == TokenKind::Punct && in_tight) tight_before = true;
    // A call or an index follows its operand directly: `Some(x)`, `a[0]`.
    if (t.kind == TokenKind::Open && previous != nullptr &&
        (t.delimiter == Delimiter::Parenthesis || t.delimiter == Delimiter::Bracket) &&
        (previous->kind == TokenKind::Ident || previous->kind == TokenKind::Close)) {
      tight_before = true;
    }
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
      case TokenKind::Punct:
        out += t.text;
        glue = t.joint || in_tight;
        break;
      default: out += t.text; glue = false;
    }
    previous = &t;
  }
  return out;
}

}  // namespace tarnel::syntax
