#include "host/buffer.hpp"

#include "base/error.hpp"
#include "base/str.hpp"
#include "base/vec.hpp"

namespace tarnel {

namespace {

[[noreturn]] void malformed(std::size_t index, const char* what) {
  Text message = "malformed token buffer: record ";
  message.append_decimal(index).append(": ").append(Str::of_c_string(what));
  throw Refusal{message};
}

bool valid_utf8(Str s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n;
    std::uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      n = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3, cp = c & 0x07;
    } else {
      return false;
    }
    if (i + n >= s.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values past the last scalar are invalid.
    static constexpr std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

bool is_punct_char(char c) {
  static constexpr Str marks = "=<>!~+-*/%^&|@.,;:#$?'";
  return marks.find(c) != Str::npos;
}

}  // namespace

TokenList decode_input(const tarnel_input& input) {
  if (input.count > 0 && input.records == nullptr) malformed(0, "no records");
  if (input.text_length > 0 && input.text == nullptr) malformed(0, "no text");
  if (input.count >= UINT32_MAX) malformed(0, "too many records");
  if (input.span_count == 0) malformed(0, "no call-site span");

  TokenList tokens;
  tokens.reserve(input.count);
  Vec<std::uint32_t> open_groups;
  for (std::size_t i = 0; i < input.count; ++i) {
    const tarnel_record& r = input.records[i];
    if (r.span >= input.span_count) malformed(i, "span index out of range");
    if (r.offset > input.text_length || r.length > input.text_length - r.offset) malformed(i, "text out of range");
    Token t{};
    t.span = r.span;
    t.text = Str(input.text + r.offset, r.length);
    auto index = static_cast<std::uint32_t>(i);
    switch (r.kind) {
      case TARNEL_IDENT:
        t.kind = TokenKind::Ident;
        if (t.text.empty() || !valid_utf8(t.text)) malformed(i, "bad identifier text");
        break;
      case TARNEL_PUNCT:
        t.kind = TokenKind::Punct;
        if (t.text.size() != 1 || !is_punct_char(t.text[0])) malformed(i, "bad punctuation");
        t.joint = (r.flags & TARNEL_JOINT) != 0;
        break;
      case TARNEL_LITERAL:
        t.kind = TokenKind::Literal;
        if (t.text.empty() || !valid_utf8(t.text)) malformed(i, "bad literal text");
        break;
      case TARNEL_OPEN:
        t.kind = TokenKind::Open;
        if (r.flags > TARNEL_NONE) malformed(i, "bad delimiter");
        t.delimiter = static_cast<Delimiter>(r.flags);
        t.text = {};
        open_groups.push_back(index);
        break;
      case TARNEL_CLOSE: {
        t.kind = TokenKind::Close;
        if (r.flags > TARNEL_NONE) malformed(i, "bad delimiter");
        t.delimiter = static_cast<Delimiter>(r.flags);
        t.text = {};
        if (open_groups.empty()) malformed(i, "close without open");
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
  if (!open_groups.empty()) malformed(open_groups.back(), "unclosed group");
  return tokens;
}

}  // namespace tarnel
