/*
 * Turns the caller's flat record array into the token list in one forward pass that stops at the
 * first bad record. Token i always comes from record i, so a position in one is a position in the
 * other. A stack of open groups pairs each close with its open as the pass goes, and a group still
 * open at the end is refused.
 */
#include "host/buffer.hpp"

#include "base/error.hpp"
#include "base/str.hpp"
#include "base/utf8.hpp"
#include "base/vec.hpp"

namespace tarnel {

namespace {

[[noreturn]] void malformed(std::size_t index, Str what) {
  Text message("malformed token buffer: record ");
  message.append_decimal(index).append(": ").append(what);
  throw_refusal(message);
}

// The delimiter an OPEN or CLOSE record names in its flags.
Delimiter delimiter_of(const tarnel_record& r, std::size_t index) {
  // The flags are compared whole, so a delimiter value with any extra bit set is refused; a
  // punctuation record only has its joint bit tested.
  switch (r.flags) {
    case TARNEL_PARENTHESIS: return Delimiter::Parenthesis;
    case TARNEL_BRACE: return Delimiter::Brace;
    case TARNEL_BRACKET: return Delimiter::Bracket;
    case TARNEL_INVISIBLE: return Delimiter::None;
    default: malformed(index, "bad delimiter");
  }
}

}  // namespace

TokenList decode_input(const tarnel_input& input) {
  if (input.count > 0 && input.records == nullptr) malformed(0, "no records");
  if (input.text_length > 0 && input.text == nullptr) malformed(0, "no text");
  // Partner links and the stack hold indices as 32-bit numbers, so every index has to fit.
  if (input.count >= UINT32_MAX) malformed(0, "too many records");
  if (input.span_count == 0) malformed(0, "no call-site span");

  TokenList tokens;
  tokens.reserve(input.count);
  Vec<std::uint32_t> open_groups;
  for (std::size_t i = 0; i < input.count; ++i) {
    const tarnel_record& r = input.records[i];
    if (r.span >= input.span_count) malformed(i, "span index out of range");
    // Subtracting avoids the wrap that offset + length could have. With 10 bytes of text, offset 8
    // and length 3 fail because 3 > 2.
    if (r.offset > input.text_length || r.length > input.text_length - r.offset) malformed(i, "text out of range");
    Token t{};
    t.span = r.span;
    t.text = Str(input.text + r.offset, r.length);
    auto index = static_cast<std::uint32_t>(i);
    switch (r.kind) {
      case TARNEL_IDENT:
        t.kind = TokenKind::Ident;
        if (t.text.empty() || !is_valid_utf8(t.text)) malformed(i, "bad identifier text");
        break;
      case TARNEL_PUNCT:
        t.kind = TokenKind::Punct;
        if (t.text.size() != 1 || !is_punct_char(t.text[0])) malformed(i, "bad punctuation");
        t.joint = (r.flags & TARNEL_JOINT) != 0;
        break;
      case TARNEL_LITERAL:
        t.kind = TokenKind::Literal;
        if (t.text.empty() || !is_valid_utf8(t.text)) malformed(i, "bad literal text");
        break;
      case TARNEL_OPEN:
        t.kind = TokenKind::Open;
        t.delimiter = delimiter_of(r, i);
        t.text = {};
        open_groups.push_back(index);
        break;
      case TARNEL_CLOSE: {
        t.kind = TokenKind::Close;
        t.delimiter = delimiter_of(r, i);
        t.text = {};
        if (open_groups.empty()) malformed(i, "close without open");
        // For `( [ ] )`, record 2 pops 1 and record 3 pops 0, linking 1 with 2 and 0 with 3.
        std::uint32_t open = open_groups.back();
        open_groups.pop_back();
        if (tokens[open].delimiter != t.delimiter) malformed(i, "mismatched delimiters");
        tokens[open].partner = index;
        t.partner = open;
        break;
      }
      default: malformed(i, "bad record kind");
    }
    tokens.push_back(t);
  }
  // Names the innermost group left open: record 1 for `( [`.
  if (!open_groups.empty()) malformed(open_groups.back(), "unclosed group");
  return tokens;
}

}  // namespace tarnel
