#include "match_byte/pattern_lints.hpp"

#include "syntax/keywords.hpp"

namespace tarnel::match_byte {

namespace {

using syntax::Pat;
using syntax::PatKind;

// The compiler's check of a `match` takes time that grows with the square of
// its alternatives: seconds for a few thousand. Only the first ones are
// checked. Whether an alternative can be reached depends only on those before
// it, so each of them draws what it would draw in a plain `match`.
constexpr std::size_t max_checked_alternatives = 1024;

class PatternLints {
 public:
  PatternLints(const TokenList& tokens, const ExprCopy& copy, TokenSink& out)
      : tokens_(tokens), copy_(copy), out_(out) {}

  // Appends as many of the arm's alternatives as the budget allows; false
  // when it allows none.
  bool arm(const Pat& pat) {
    if (left_ == 0) return false;
    if (pat.kind == PatKind::Ident) {
      named_binding(pat);
    } else {
      pattern(pat);
    }
    out_.puncts("=>");
    out_.open(Delimiter::Brace);
    out_.close();
    return true;
  }

 private:
  // Only the kinds the table compiler accepts get here: it refused the others.
  void pattern(const Pat& pat) {
    if (pat.kind == PatKind::Or) {
      for (std::size_t i = 0; i < pat.alternatives.size() && left_ > 0; ++i) {
        if (i > 0) out_.punct('|');
        pattern(pat.alternatives[i]);
      }
      return;
    }
    --left_;
    switch (pat.kind) {
      case PatKind::Range:
        copy_.expr(pat.lo, out_);
        out_.puncts("..=", tokens_[pat.range_op].span);
        copy_.expr(pat.hi, out_);
        return;
      // In an or-pattern, where the other alternatives bind nothing.
      case PatKind::Ident: out_.ident("_", tokens_[pat.ident].span); return;
      case PatKind::Literal: out_.copy(pat.literal); return;
      default: out_.copy(pat.begin); return;
    }
  }

  // `name @ _`: a sub-pattern makes the name a binding whatever it names, so
  // that the name of a constant, which the dispatch would take for a
  // binding, is refused at the user's token ("match bindings cannot shadow
  // constants"). The name resolves where the call stands but is the
  // expansion's, so that its use draws no lint here: the dispatch's own
  // binding draws those. It is read in the call site's edition too, where
  // the words of edition 2015 are keywords: those stay `_`.
  void named_binding(const Pat& pat) {
    const Token& name = tokens_[pat.ident];
    if (syntax::is_edition_2015_word(syntax::keyword_of(name.text))) return pattern(pat);
    --left_;
    out_.ident(name.text, name.span, Hygiene::CallSite);
    out_.punct('@');
    out_.ident("_");
  }

  const TokenList& tokens_;
  const ExprCopy& copy_;
  TokenSink& out_;
  std::size_t left_ = max_checked_alternatives;
};

}  // namespace

void emit_pattern_lints(const MatchByte& input, const TokenList& tokens, const ExprCopy& copy, TokenSink& out) {
  out.ident("if");
  out.ident("false");
  out.open(Delimiter::Brace);
  out.ident("match");
  out.source("0u8");
  out.open(Delimiter::Brace);
  PatternLints lints(tokens, copy, out);
  for (const syntax::Arm& arm : input.arms) {
    if (!lints.arm(arm.pat)) break;
  }
  out.source("_ => {}");
  out.close();
  out.close();
}

}  // namespace tarnel::match_byte
