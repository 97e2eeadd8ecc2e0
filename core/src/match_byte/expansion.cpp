// Everything the expansion makes carries the call-site span, except each
// variant identifier (located at its arm's first token, so the compiler
// points at the arm, but with the call site's hygiene, so that the lints do
// not take a variant no byte selects for the user's own dead code), and the
// user's tokens it copies: the byte expression, the bodies, the binding with
// its `ref` and `mut`, and the patterns of the match that never runs.
// The table of 256 paths is handed to the host as one source run, lexed in a
// single request rather than built a token at a time.
#include "match_byte/expansion.hpp"

#include <cstring>

#include "base/text.hpp"
#include "base/vec.hpp"
#include "match_byte/case_table.hpp"
#include "match_byte/expr_copy.hpp"
#include "match_byte/pattern_lints.hpp"
#include "match_byte/uncovered.hpp"

namespace tarnel::match_byte {

namespace {

// `Case` and the case number: a variant's name, made without allocating.
class VariantName {
 public:
  explicit VariantName(std::uint32_t case_number) {
    const Decimal number(case_number);
    Str digits = number.view();
    std::memcpy(text_, "Case", 4);
    std::memcpy(text_ + 4, digits.data(), digits.size());
    size_ = 4 + digits.size();
  }
  Str view() const { return Str(text_, size_); }

 private:
  char text_[24];
  std::size_t size_;
};

Text cases_declaration(const CaseTable& table) {
  Text text("static __CASES: [Case; 256] = [");
  text.reserve(text.size() + 256 * 14);
  // Neighbouring bytes mostly share an arm: an entry's text is made again
  // only when the case number changes.
  Text entry;
  for (unsigned b = 0; b < 256; ++b) {
    if (b == 0 || table[b] != table[b - 1]) {
      entry.clear();
      entry.append(", Case::").append(VariantName(table[b]).view());
    }
    text.append(b == 0 ? entry.view().substr(2) : entry.view());
  }
  text += "];";
  return text;
}

// The user's binding as written: its markers and its name, their own tokens.
void copy_binding(const Binding& binding, TokenSink& out) {
  if (binding.ref_marker != syntax::npos) out.copy(binding.ref_marker);
  if (binding.mut_marker != syntax::npos) out.copy(binding.mut_marker);
  out.copy(binding.ident);
}

// The pattern that takes the byte: the expansion's name, and the user's
// binding beside it. The expansion's name comes first, which the compiler's
// check of unused bindings needs, except that `ref mut x` must borrow before
// the byte is copied beside it.
void emit_byte_pattern(const Binding& binding, TokenSink& out) {
  if (binding && binding.ref_marker != syntax::npos && binding.mut_marker != syntax::npos) {
    copy_binding(binding, out);
    out.punct('@');
    out.ident("__byte");
    return;
  }
  out.ident("__byte");
  if (!binding) return;
  out.punct('@');
  copy_binding(binding, out);
}

}  // namespace

void expand(const MatchByte& input, const TokenList& tokens, TokenSink& out) {
  CaseTable table{};
  Binding binding;
  Vec<SpanId> variant_spans;
  variant_spans.reserve(input.arms.size());
  std::uint32_t case_number = 0;
  for (const syntax::Arm& arm : input.arms) {
    ++case_number;
    variant_spans.push_back(tokens[arm.pat.begin].span);
    parse_pat_to_table(arm.pat, case_number, binding, table, tokens);
  }

  // About a dozen records and forty bytes of text per arm, besides the copied tokens.
  out.reserve(tokens.size() + 16 * input.arms.size() + 32, 48 * input.arms.size() + 4096);
  out.open(Delimiter::Brace);
  emit_uncovered_error(table, out);

  out.ident("enum");
  out.ident("Case");
  out.open(Delimiter::Brace);
  for (std::uint32_t n = 1; n <= case_number; ++n) {
    if (n > 1) out.punct(',');
    out.ident(VariantName(n).view(), variant_spans[n - 1], Hygiene::CallSite);
    out.punct('=');
    out.integer(n, Suffix::Isize);
  }
  out.close();

  const Text cases = cases_declaration(table);
  out.source(cases);

  const ExprCopy copy(tokens, input.grouped);
  emit_pattern_lints(input, tokens, copy, out);

  // The byte expression must be a `u8`, as the patterns of a plain `match`
  // would require: `as usize` alone would take any integer (and a `char`)
  // and fail at run time on the first value past 255; the argument of a
  // tuple struct checks it at the user's tokens. The byte is taken by a
  // `match`, not a `let`, so that the expression's temporaries live to the
  // end of the dispatch, as a plain `match` keeps its scrutinee's. The user's
  // binding is bound there as a plain `match` binds it, `ref` and `mut`
  // included, so that the compiler judges its use (unused, an unneeded
  // `mut`) at the user's tokens; the table is indexed through a name of the
  // expansion's, bound beside it.
  out.source("struct __Byte(u8);");
  out.ident("match");
  out.ident("__Byte");
  out.open(Delimiter::Parenthesis);
  copy.operand(input.discriminant, out);
  out.close();
  out.source(".0");
  out.open(Delimiter::Brace);
  emit_byte_pattern(binding, out);
  out.puncts("=>");
  out.source("match __CASES[__byte as usize]");
  out.open(Delimiter::Brace);
  for (std::uint32_t n = 1; n <= case_number; ++n) {
    const syntax::Arm& arm = input.arms[n - 1];
    if (n > 1) out.punct(',');
    out.ident("Case");
    out.puncts("::");
    out.ident(VariantName(n).view(), variant_spans[n - 1], Hygiene::CallSite);
    out.puncts("=>");
    copy.expr(arm.body, out);
  }
  out.close();
  out.close();

  out.close();
}

}  // namespace tarnel::match_byte
