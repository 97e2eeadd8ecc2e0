// Copies of the discriminant and the arm bodies into the expansion, made so
// that the compiler reads each as it read it in the input. Two things of the
// expansion could change that reading: a body becomes the only statement of
// a new block, and both land in token streams the expansion builds, where the
// compiler splices an invisible group (a `macro_rules!` fragment) into the
// tokens around it. The user's own delimiters keep their spans, and with them
// their edition.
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
  // parentheses.
  void expr(const syntax::Expr& e, TokenSink& out) const;

  // The byte expression as the only argument of a call. A block goes in the
  // expansion's own parentheses: the lint on braces around an argument must
  // not blame the user for braces a plain `match` takes as they are, and the
  // braces keep their own edition, which decides when the temporaries of the
  // block's tail die.
  void operand(const syntax::Expr& e, TokenSink& out) const;

  // An arm body as the body of a generated arm. A block body is that body
  // itself, its braces the user's: they decide in which edition the compiler
  // drops the block's tail temporaries, and in a pair of the expansion's own
  // the lint on braces around a block's value would blame the user. Any other
  // body goes in the expansion's braces, in parentheses if the compiler
  // would read it as a statement there.
  void arm_body(const syntax::Expr& body, TokenSink& out) const;

 private:
  // Whether `e` is one block, `{ ... }`, and nothing else.
  bool is_block(const syntax::Expr& e) const;
  void parenthesized(const syntax::Expr& e, TokenSink& out) const;

  const TokenList& tokens_;
  const Vec<bool>& grouped_;
};

}  // namespace tarnel::match_byte
