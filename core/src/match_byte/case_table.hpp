// The pattern table compiler: turns each arm's pattern into entries of a
// 256-entry table of case numbers, first arm winning, and finds the one
// identifier that names the byte.
//
// Case numbers are as wide as the arm count needs, so every arm keeps its own
// number however many arms there are. 0 means that no arm claims the byte.
#pragma once

#include <cstdint>

#include "base/token.hpp"
#include "syntax/expr.hpp"
#include "syntax/pattern.hpp"

namespace tarnel::match_byte {

struct CaseTable {
  std::uint32_t cases[256] = {};
  std::uint32_t& operator[](unsigned byte) { return cases[byte]; }
  std::uint32_t operator[](unsigned byte) const { return cases[byte]; }
};

// The arm that binds the byte: its identifier token, and the `ref` and `mut`
// markers that the dispatch binds it with; npos for none.
struct Binding {
  std::uint32_t ident = syntax::npos;
  std::uint32_t ref_marker = syntax::npos;
  std::uint32_t mut_marker = syntax::npos;
  explicit operator bool() const { return ident != syntax::npos; }
};

// Claims, for `case_number`, every byte `pat` matches that no earlier arm
// claimed; an identifier pattern also fills `binding`. Throws Refusal for a
// pattern the dispatch cannot compile, ParseError for a reversed range or an
// `@` sub-pattern.
void parse_pat_to_table(const syntax::Pat& pat, std::uint32_t case_number, Binding& binding, CaseTable& table,
                        const TokenList& tokens);

// The byte a byte literal denotes; refuses every other literal.
std::uint8_t get_byte_from_lit(const Token& literal);

// The byte of a literal expression; refuses every other expression.
std::uint8_t get_byte_from_expr_lit(const syntax::Expr& expr, const TokenList& tokens);

}  // namespace tarnel::match_byte
