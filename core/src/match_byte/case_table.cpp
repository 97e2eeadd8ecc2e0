// Each arm claims bytes in source order and a byte is written only while it
// is unclaimed, so the table records, for every byte, the first arm whose
// pattern matches it. Literals and ranges claim their bytes; `_` and an
// identifier claim whatever is left, which is why any arm after them claims
// nothing. Ends of a range are read and checked (start's presence, start's
// byte, end's presence, end's byte) before any entry is written, so the first
// failure in that order decides the message.
#include "match_byte/case_table.hpp"

#include "base/error.hpp"
#include "base/text.hpp"
#include "syntax/literal.hpp"
#include "syntax/render.hpp"

namespace tarnel::match_byte {

namespace {

using syntax::Pat;
using syntax::PatKind;

void claim(CaseTable& table, unsigned byte, std::uint32_t case_number) {
  if (table[byte] == 0) table[byte] = case_number;
}

void claim_rest(CaseTable& table, std::uint32_t case_number) {
  for (unsigned b = 0; b < 256; ++b) claim(table, b, case_number);
}

Text source_of(const Pat& pat, const TokenList& tokens) { return syntax::render_tokens(tokens, pat.begin, pat.end); }

[[noreturn]] void fail_at_pattern(const Pat& pat, const TokenList& tokens, Str message) {
  throw_parse_error(message, tokens[pat.begin].span, tokens[pat.end - 1].span);
}

void compile_range(const Pat& pat, std::uint32_t case_number, CaseTable& table, const TokenList& tokens) {
  static constexpr Str unwrap_none = "called `Option::unwrap()` on a `None` value";
  if (!pat.has_lo) throw_refusal(unwrap_none);
  std::uint8_t lo = get_byte_from_expr_lit(pat.lo, tokens);
  if (!pat.has_hi) throw_refusal(unwrap_none);
  std::uint8_t hi = get_byte_from_expr_lit(pat.hi, tokens);
  if (lo > hi) {
    const Text source = source_of(pat, tokens);
    fail_at_pattern(pat, tokens, Text("range `") + source + "` has its start above its end");
  }
  // Both operators claim the end byte: the table is built for inclusive ends.
  for (unsigned v = lo; v <= hi; ++v) claim(table, v, case_number);
}

void compile_ident(const Pat& pat, std::uint32_t case_number, Binding& binding, CaseTable& table,
                   const TokenList& tokens) {
  if (pat.has_subpattern) fail_at_pattern(pat, tokens, "match_byte doesn't support `@` sub-patterns");
  if (binding) {
    throw_refusal(Text("assertion `left == right` failed\n  left: Some(Ident(") + tokens[binding.ident].text +
                  "))\n right: None");
  }
  binding = Binding{pat.ident, pat.ref_marker, pat.mut_marker};
  claim_rest(table, case_number);
}

}  // namespace

std::uint8_t get_byte_from_lit(const Token& literal) {
  if (literal.kind == TokenKind::Literal && syntax::literal_kind(literal.text) == syntax::LiteralKind::Byte) {
    if (!syntax::quoted_suffix(literal.text).empty()) {
      throw_parse_error("suffixes on byte literals are invalid", literal.span, literal.span);
    }
    int byte = syntax::byte_value(literal.text);
    if (byte >= 0) return static_cast<std::uint8_t>(byte);
    throw_parse_error("invalid byte literal", literal.span, literal.span);
  }
  throw_refusal("Found a pattern that wasn't a byte");
}

std::uint8_t get_byte_from_expr_lit(const syntax::Expr& expr, const TokenList& tokens) {
  // `literal` is also set for a literal that arrived alone in an invisible group.
  if (expr.literal == syntax::npos) {
    throw_refusal("internal error: entered unreachable code");
  }
  return get_byte_from_lit(tokens[expr.literal]);
}

void parse_pat_to_table(const Pat& pat, std::uint32_t case_number, Binding& binding, CaseTable& table,
                        const TokenList& tokens) {
  switch (pat.kind) {
    case PatKind::Literal:
      // A negated literal is never a byte, whatever follows the minus.
      if (pat.negative) throw_refusal("Found a pattern that wasn't a byte");
      claim(table, get_byte_from_lit(tokens[pat.literal]), case_number);
      return;
    case PatKind::Range: compile_range(pat, case_number, table, tokens); return;
    case PatKind::Or:
      for (const Pat& alternative : pat.alternatives) {
        parse_pat_to_table(alternative, case_number, binding, table, tokens);
      }
      return;
    case PatKind::Ident: compile_ident(pat, case_number, binding, table, tokens); return;
    case PatKind::Wild: claim_rest(table, case_number); return;
    default: {
      const Text source = source_of(pat, tokens);
      throw_refusal(Text("Unexpected pattern: ") + syntax::pat_kind_name(pat.kind) + "(`" + source +
                    "`). Buggy code ?");
    }
  }
}

}  // namespace tarnel::match_byte
