// Copies of the discriminant and the arm bodies into the expansion, made so
// that the compiler reads each as it read it in the input: a body is the
// generated arm's own body, as written, and the byte expression the argument
// of a call. Both land in token streams the expansion builds, where the
// compiler splices an invisible group (a `macro_rules!` fragment) into the
// tokens around it, so such a group is copied in parentheses where that
// would change its reading. The user's own delimiters keep their spans, and
// with them their edition.
#pragma once

#include <cstdint>

#include "base/vec.hpp"
#include "host/token_sink.hpp"
#include "syntax/expr.hpp"

namespace tarnel::match_byte {

class ExprCopy {
 public:
  // `grouped`: for each token, whether it opens an invisible group that must
  // stay grouped.
  ExprCopy(const TokenList& tokens, const Vec<bool>& grouped) : tokens_(tokens), grouped_(grouped) {}

  // The tokens of `e`, each invisible group that must stay grouped in
  // parentheses: a body, or a range end.
  void expr(const syntax::Expr& e, TokenSink& out) const;

  // The byte expression as the only argument of a call. A block goes in the
  // expansion's own parentheses: the lint on braces around an argument must
  // not blame the user for braces a plain `match` takes as they are, and the
  // braces keep their own edition, which decides when the temporaries of the
  // block's tail die.
  void operand(const syntax::Expr& e, TokenSink& out) const;

 private:
  // Whether `e` is one block, `{ ... }`, and nothing else.
  bool is_block(const syntax::Expr& e) const;

  const TokenList& tokens_;
  const Vec<bool>& grouped_;
};

}  // namespace tarnel::match_byte
