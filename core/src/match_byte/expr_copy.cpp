#include "match_byte/expr_copy.hpp"

namespace tarnel::match_byte {

// A group the range cuts is copied by its contents, which then stand in the
// new stream too.
void ExprCopy::expr(const syntax::Expr& e, TokenSink& out) const {
  for (std::uint32_t i = e.begin; i < e.end;) {
    const Token& t = tokens_[i];
    if (t.kind == TokenKind::Open && t.partner < e.end) {
      if (t.delimiter == Delimiter::None && grouped_[i]) {
        out.regroup(i, Delimiter::Parenthesis);
      } else {
        out.copy(i);
      }
      i = t.partner + 1;
    } else if (t.kind == TokenKind::Open || t.kind == TokenKind::Close) {
      // One half of a group cut by the range: with an Open at 3, its Close at 8 and a range of 3
      // to 6, only 4 and 5 are copied.
      ++i;
    } else {
      out.copy(i++);
    }
  }
}

bool ExprCopy::is_block(const syntax::Expr& e) const {
  const Token& first = tokens_[e.begin];
  // The brace must also close at the range's end, so `{ a }.b` is no block.
  return first.is_open(Delimiter::Brace) && first.partner + 1 == e.end;
}

void ExprCopy::operand(const syntax::Expr& e, TokenSink& out) const {
  if (!is_block(e)) return expr(e, out);
  out.open(Delimiter::Parenthesis);
  expr(e, out);
  out.close();
}

}  // namespace tarnel::match_byte
