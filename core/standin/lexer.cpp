// The stand-in host's Rust lexer. Its one entry point is `lex`; everything
// else here is private.
//
// It follows the compiler's own lexer (rustc_lexer plus the checks rustc_parse
// makes while cooking its tokens) for every rule that decides where a token
// ends and whether the text is accepted at all, and then converts tokens the
// way the compiler's proc_macro server hands them to a macro:
//  - a lifetime or label becomes a joint `'` and an identifier, both spanned
//    at the quote;
//  - a doc comment becomes `#` (`!`) `[doc = "text"]`, every token spanned at
//    the comment, the text escaped as the compiler escapes it;
//  - a punctuation character is joint exactly when the next token is a
//    punctuation character that starts right where it ends (the quote of a
//    lifetime does not count: the compiler sees a lifetime token there).
// The edition is 2021: `ident"`, `ident'` and `ident#` are reserved prefixes.
//
// No recursion: nesting lives in an explicit stack. Every byte is looked at
// a bounded number of times and positions are counted incrementally, so the
// work is linear in the input.
#include "standin/lexer.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/token.hpp"
#include "standin/unicode.hpp"

namespace tarnel::lex {

tarnel_input LexedSource::input() const {
  tarnel_input in{};
  in.records = records.data();
  in.count = records.size();
  in.text = text.data();
  in.text_length = text.size();
  in.span_count = static_cast<std::uint32_t>(spans.size());
  return in;
}

namespace {

using detail::decode_utf8;
using detail::is_id_continue;
using detail::is_id_start;

constexpr std::size_t npos = static_cast<std::size_t>(-1);
constexpr char32_t end_of_input = 0xFFFFFFFE;  // in no character class

// Moves `p` past one byte: columns count code points, not bytes.
void count_byte(Position& p, char byte) {
  const auto b = static_cast<unsigned char>(byte);
  if (b == '\n') {
    ++p.line;
    p.column = 1;
  } else if ((b & 0xC0) != 0x80) {
    ++p.column;
  }
}

// Position of byte `offset` of `text`, counted from the start.
Position position_of(std::string_view text, std::size_t offset) {
  Position p{1, 1};
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) count_byte(p, text[i]);
  return p;
}

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// What a quoted literal may hold; decides which escapes and characters pass.
enum class Quoted { Char, Byte, Str, ByteStr, CStr };

bool is_byte_mode(Quoted q) { return q == Quoted::Byte || q == Quoted::ByteStr; }

class Lexer {
 public:
  explicit Lexer(std::string_view source) : src_(source) {}

  LexedSource run() {
    out_.spans.push_back(Position{1, 1});
    for (;;) {
      skip_trivia();
      if (pos_ >= src_.size()) break;
      token();
    }
    if (delimiter_error_) throw *delimiter_error_;
    if (!open_.empty()) fail("this file contains an unclosed delimiter", src_.size());
    return std::move(out_);
  }

 private:
  struct OpenGroup {
    std::uint8_t delimiter;
    std::size_t offset;
  };

  // ---- reading --------------------------------------------------------

  char byte(std::size_t at) const { return at < src_.size() ? src_[at] : '\0'; }

  // The code point at byte `at`, or end_of_input; `size` gets its length.
  char32_t code_point(std::size_t at, std::size_t& size) const {
    if (at >= src_.size()) {
      size = 0;
      return end_of_input;
    }
    return decode_utf8(src_, at, size);
  }
  char32_t code_point(std::size_t at) const {
    std::size_t size;
    return code_point(at, size);
  }

  // End of the identifier characters starting at `at`.
  std::size_t skip_id_continue(std::size_t at) const {
    for (;;) {
      std::size_t size;
      const char32_t c = code_point(at, size);
      if (!is_id_continue(c)) return at;
      at += size;
    }
  }

  // A literal suffix: an identifier right after the literal, not `_` alone.
  std::size_t skip_suffix(std::size_t at) const {
    std::size_t size;
    const char32_t c = code_point(at, size);
    if (!is_id_start(c)) return at;
    const std::size_t end = skip_id_continue(at + size);
    if (end == at + 1 && c == '_') fail("underscore literal suffix is not allowed", at);
    return end;
  }

  [[noreturn]] void fail(std::string message, std::size_t offset) const {
    throw LexError{std::move(message), position_of(src_, offset)};
  }

  // ---- emitting -------------------------------------------------------

  // The position of `offset`; offsets never go backwards between calls.
  Position position_at(std::size_t offset) {
    for (; counted_ < offset; ++counted_) count_byte(counted_position_, src_[counted_]);
    return counted_position_;
  }

  std::uint32_t push(std::uint8_t kind, std::uint8_t flags, std::string_view text, std::size_t at) {
    if (out_.text.size() + text.size() > UINT32_MAX || out_.spans.size() >= UINT32_MAX) {
      fail("input too large for the token buffer", at);
    }
    tarnel_record r{};
    r.kind = kind;
    r.flags = flags;
    r.span = static_cast<std::uint32_t>(out_.spans.size());
    r.offset = static_cast<std::uint32_t>(out_.text.size());
    r.length = static_cast<std::uint32_t>(text.size());
    out_.text.append(text);
    out_.spans.push_back(position_at(at));
    out_.records.push_back(r);
    last_punct_ = npos;
    return static_cast<std::uint32_t>(out_.records.size() - 1);
  }

  // A punctuation character of the source at `at`; joins the one before it
  // when that one ends exactly here.
  void push_punct(std::size_t at) {
    if (last_punct_ != npos && last_punct_end_ == at) out_.records[last_punct_].flags |= TARNEL_JOINT;
    const std::uint32_t index = push(TARNEL_PUNCT, 0, src_.substr(at, 1), at);
    last_punct_ = index;
    last_punct_end_ = at + 1;
  }

  void open_group(std::uint8_t delimiter, std::size_t at) {
    push(TARNEL_OPEN, delimiter, {}, at);
    open_.push_back(OpenGroup{delimiter, at});
  }

  // Like the compiler, reports a delimiter that does not match only after
  // every token has lexed, so an error inside a token comes first.
  void close_group(std::uint8_t delimiter, std::size_t at, std::string_view written) {
    if (delimiter_error_) return;
    if (open_.empty()) {
      delimiter_error_ =
          LexError{"unexpected closing delimiter: `" + std::string(written) + "`", position_of(src_, at)};
      return;
    }
    if (open_.back().delimiter != delimiter) {
      delimiter_error_ = LexError{"mismatched closing delimiter: `" + std::string(written) + "`",
                                  position_of(src_, open_.back().offset)};
      return;
    }
    open_.pop_back();
    push(TARNEL_CLOSE, delimiter, {}, at);
  }

  // ---- trivia: whitespace and comments ---------------------------------

  void skip_trivia() {
    while (pos_ < src_.size()) {
      const char b = src_[pos_];
      if (b == ' ' || b == '\n' || b == '\t' || b == '\r' || b == '\v' || b == '\f') {
        ++pos_;
      } else if (b == '/' && byte(pos_ + 1) == '/') {
        line_comment();
      } else if (b == '/' && byte(pos_ + 1) == '*') {
        block_comment();
      } else if (static_cast<unsigned char>(b) >= 0x80) {
        std::size_t size;
        if (!detail::is_whitespace(code_point(pos_, size))) return;
        pos_ += size;
      } else {
        return;
      }
    }
  }

  void line_comment() {
    const std::size_t start = pos_;
    std::size_t end = src_.find('\n', start);
    if (end == std::string_view::npos) end = src_.size();
    pos_ = end;
    const char third = byte(start + 2);
    const bool inner = third == '!';
    const bool outer = third == '/' && byte(start + 3) != '/';
    if (inner || outer) doc_comment(start, inner, src_.substr(start + 3, end - start - 3));
  }

  void block_comment() {
    const std::size_t start = pos_;
    const char third = byte(start + 2);
    const bool inner = third == '!';
    const bool outer = third == '*' && byte(start + 3) != '*' && byte(start + 3) != '/';
    std::size_t at = start + 2;
    std::size_t depth = 1;
    for (;;) {
      if (at >= src_.size()) {
        fail(inner || outer ? "unterminated block doc-comment" : "unterminated block comment", start);
      }
      if (src_[at] == '/' && byte(at + 1) == '*') {
        ++depth;
        at += 2;
      } else if (src_[at] == '*' && byte(at + 1) == '/') {
        at += 2;
        if (--depth == 0) break;
      } else {
        ++at;
      }
    }
    pos_ = at;
    if (inner || outer) doc_comment(start, inner, src_.substr(start + 3, at - 2 - (start + 3)));
  }

  // `#` `!`? `[` `doc` `=` "text" `]`, all at the comment's position.
  void doc_comment(std::size_t at, bool inner, std::string_view text) {
    const std::size_t cr = text.find('\r');
    if (cr != std::string_view::npos) {
      fail("bare CR not allowed in doc-comment", static_cast<std::size_t>(text.data() - src_.data()) + cr);
    }
    std::string literal = "\"";
    detail::append_escaped(literal, text, true);
    literal += '"';
    push(TARNEL_PUNCT, 0, "#", at);
    if (inner) push(TARNEL_PUNCT, 0, "!", at);
    push(TARNEL_OPEN, TARNEL_BRACKET, {}, at);
    push(TARNEL_IDENT, 0, "doc", at);
    push(TARNEL_PUNCT, 0, "=", at);
    push(TARNEL_LITERAL, 0, literal, at);
    push(TARNEL_CLOSE, TARNEL_BRACKET, {}, at);
  }

  // ---- tokens ---------------------------------------------------------

  void token() {
    const std::size_t start = pos_;
    const char b = src_[start];
    switch (b) {
      case '(': ++pos_; return open_group(TARNEL_PARENTHESIS, start);
      case '[': ++pos_; return open_group(TARNEL_BRACKET, start);
      case '{': ++pos_; return open_group(TARNEL_BRACE, start);
      case ')': ++pos_; return close_group(TARNEL_PARENTHESIS, start, ")");
      case ']': ++pos_; return close_group(TARNEL_BRACKET, start, "]");
      case '}': ++pos_; return close_group(TARNEL_BRACE, start, "}");
      case '\'': return quote(start);
      case '"': return quoted_string(start, start + 1, Quoted::Str);
      default: break;
    }
    if (b >= '0' && b <= '9') return number(start);
    if (is_punct_char(b)) {
      ++pos_;
      return push_punct(start);
    }
    std::size_t size;
    const char32_t c = code_point(start, size);
    if (c == U'\u00AB') {
      pos_ += size;
      return open_group(TARNEL_INVISIBLE, start);
    }
    if (c == U'\u00BB') {
      pos_ += size;
      return close_group(TARNEL_INVISIBLE, start, "\u00BB");
    }
    if (is_id_start(c)) return ident_or_prefixed(start);
    fail("unknown start of token: " + describe(c), start);
  }

  // A character in a message, as the compiler writes it there: printable
  // ASCII as it is, anything else escaped (\u{e9}).
  static std::string describe(char32_t c) {
    static constexpr char hex[] = "0123456789abcdef";
    if (c >= 0x20 && c < 0x7F) return std::string(1, static_cast<char>(c));
    if (c == '\t') return "\\t";
    if (c == '\n') return "\\n";
    if (c == '\r') return "\\r";
    std::string s = "\\u{";
    int shift = 20;
    while (shift > 0 && ((c >> shift) & 0xF) == 0) shift -= 4;
    for (; shift >= 0; shift -= 4) s += hex[(c >> shift) & 0xF];
    return s + "}";
  }

  // An identifier, a raw identifier, or a literal with a prefix letter
  // (b'x', b"..", br"..", c"..", cr"..", r"..").
  void ident_or_prefixed(std::size_t start) {
    const char b0 = src_[start];
    const char b1 = byte(start + 1);
    const char b2 = byte(start + 2);
    if (b0 == 'r') {
      if (b1 == '#' && is_id_start(code_point(start + 2))) return raw_ident(start);
      if (b1 == '#' || b1 == '"') return raw_string(start, start + 1, Quoted::Str);
    } else if (b0 == 'b') {
      if (b1 == '\'') return char_literal(start, start + 1, Quoted::Byte);
      if (b1 == '"') return quoted_string(start, start + 2, Quoted::ByteStr);
      if (b1 == 'r' && (b2 == '#' || b2 == '"')) return raw_string(start, start + 2, Quoted::ByteStr);
    } else if (b0 == 'c') {
      if (b1 == '"') return quoted_string(start, start + 2, Quoted::CStr);
      if (b1 == 'r' && (b2 == '#' || b2 == '"')) return raw_string(start, start + 2, Quoted::CStr);
    }
    std::size_t size;
    code_point(start, size);
    pos_ = skip_id_continue(start + size);
    const std::string_view word = src_.substr(start, pos_ - start);
    const char next = byte(pos_);
    if (next == '#' || next == '"' || next == '\'') fail("prefix `" + std::string(word) + "` is unknown", start);
    push(TARNEL_IDENT, 0, word, start);
  }

  static bool cannot_be_raw(std::string_view name) {
    return name == "_" || name == "crate" || name == "self" || name == "super" || name == "Self";
  }

  void raw_ident(std::size_t start) {
    pos_ = skip_id_continue(start + 2);
    const std::string_view name = src_.substr(start + 2, pos_ - start - 2);
    if (cannot_be_raw(name)) fail("`" + std::string(name) + "` cannot be a raw identifier", start);
    push(TARNEL_IDENT, 0, src_.substr(start, pos_ - start), start);
  }

  // After a `'`: a lifetime or label, or a character literal.
  void quote(std::size_t start) {
    std::size_t first_size;
    const char32_t first = code_point(start + 1, first_size);
    const char32_t second = first == end_of_input ? end_of_input : code_point(start + 1 + first_size);
    const bool can_be_lifetime = second != U'\'' && (is_id_start(first) || (first >= '0' && first <= '9'));
    if (!can_be_lifetime) return char_literal(start, start, Quoted::Char);

    std::size_t name_end;
    if (first == 'r' && second == '#' && is_id_start(code_point(start + 3))) {
      name_end = skip_id_continue(start + 3);
      const std::string_view name = src_.substr(start + 3, name_end - start - 3);
      if (cannot_be_raw(name)) fail("`" + std::string(name) + "` cannot be a raw lifetime", start);
    } else {
      name_end = skip_id_continue(start + 1 + first_size);
      if (byte(name_end) == '\'') {
        // 'ab' : a character literal with more than one character
        pos_ = name_end + 1;
        check_char_content(start, start + 1, name_end, Quoted::Char);
        push(TARNEL_LITERAL, 0, src_.substr(start, pos_ - start), start);
        return;
      }
      if (first >= '0' && first <= '9') fail("lifetimes cannot start with a number", start);
      if (byte(name_end) == '#') {
        fail("prefix `" + std::string(src_.substr(start, name_end - start)) + "` is unknown", start);
      }
    }
    pos_ = name_end;
    push(TARNEL_PUNCT, TARNEL_JOINT, "'", start);
    push(TARNEL_IDENT, 0, src_.substr(start + 1, name_end - start - 1), start);
  }

  // A character or byte literal; `quote_at` is the opening quote.
  void char_literal(std::size_t start, std::size_t quote_at, Quoted kind) {
    const std::size_t content = quote_at + 1;
    std::size_t first_size;
    const char32_t first = code_point(content, first_size);
    std::size_t close = npos;
    if (first != end_of_input && first != '\\' && byte(content + first_size) == '\'') {
      close = content + first_size;
    } else {
      // The compiler's scan: stop at the closing quote, or give up at a
      // comment start, a line end not followed by a quote, or the end.
      std::size_t at = content;
      while (at < src_.size()) {
        const char c = src_[at];
        if (c == '\'') {
          close = at;
          break;
        }
        if (c == '/' || (c == '\n' && byte(at + 1) != '\'')) break;
        if (c == '\\') {
          ++at;
          if (at >= src_.size()) break;
        }
        std::size_t size;
        code_point(at, size);
        at += size;
      }
    }
    if (close == npos) {
      fail(kind == Quoted::Byte ? "unterminated byte constant" : "unterminated character literal", quote_at);
    }
    check_char_content(start, content, close, kind);
    pos_ = skip_suffix(close + 1);
    push(TARNEL_LITERAL, 0, src_.substr(start, pos_ - start), start);
  }

  // The content [begin, end) of a character or byte literal: exactly one
  // character or escape.
  void check_char_content(std::size_t start, std::size_t begin, std::size_t end, Quoted kind) {
    if (begin == end) fail("empty character literal", begin);
    std::size_t size;
    const char32_t c = code_point(begin, size);
    std::size_t after = begin + size;
    if (c == '\\') {
      after = escape(begin, kind);
    } else if (c == '\'' || c == '\n' || c == '\t' || c == '\r') {
      const char* name = c == '\'' ? "'" : c == '\n' ? "\\n" : c == '\t' ? "\\t" : "\\r";
      fail(std::string(kind == Quoted::Byte ? "byte" : "character") + " constant must be escaped: `" + name + "`",
           begin);
    } else if (kind == Quoted::Byte && c >= 0x80) {
      fail("non-ASCII character in byte literal", begin);
    }
    if (after != end) fail("character literal may only contain one codepoint", start);
  }

  // The escape whose backslash is at `at`; returns the offset after it.
  // A backslash that ends the input is left to the caller's end check.
  std::size_t escape(std::size_t at, Quoted kind) {
    if (at + 1 >= src_.size()) return at + 1;
    const char c = src_[at + 1];
    switch (c) {
      case '0':
        if (kind == Quoted::CStr) fail("null characters in C string literals are not supported", at);
        return at + 2;
      case 'n':
      case 'r':
      case 't':
      case '\\':
      case '\'':
      case '"': return at + 2;
      case 'x': {
        for (std::size_t i = 2; i < 4; ++i) {
          const char d = byte(at + i);
          if (d == '"' || d == '\'' || at + i >= src_.size()) fail("numeric character escape is too short", at);
          if (!is_hex_digit(d)) {
            const char32_t bad = code_point(at + i);
            fail("invalid character in numeric character escape: `" + describe(bad) + "`", at + i);
          }
        }
        const int value = hex_value(byte(at + 2)) * 16 + hex_value(byte(at + 3));
        if (value > 0x7F && (kind == Quoted::Char || kind == Quoted::Str)) fail("out of range hex escape", at);
        if (value == 0 && kind == Quoted::CStr) fail("null characters in C string literals are not supported", at);
        return at + 4;
      }
      case 'u': return unicode_escape(at, kind);
      case '\n':
        if (kind == Quoted::Str || kind == Quoted::ByteStr || kind == Quoted::CStr) {
          std::size_t after = at + 2;
          while (after < src_.size() &&
                 (src_[after] == ' ' || src_[after] == '\t' || src_[after] == '\n' || src_[after] == '\r')) {
            ++after;
          }
          return after;
        }
        break;
      default: break;
    }
    const char32_t bad = code_point(at + 1);
    fail(std::string(is_byte_mode(kind) ? "unknown byte escape: `" : "unknown character escape: `") + describe(bad) +
             "`",
         at + 1);
  }

  // \u{...}: one to six hex digits, underscores after the first.
  std::size_t unicode_escape(std::size_t at, Quoted kind) {
    if (is_byte_mode(kind)) fail("unicode escape in byte string", at);
    if (byte(at + 2) != '{') fail("incorrect unicode escape sequence", at);
    std::size_t p = at + 3;
    if (byte(p) == '_') fail("invalid start of unicode escape: `_`", p);
    std::uint32_t value = 0;
    int digits = 0;
    for (;; ++p) {
      const char d = byte(p);
      if (d == '}') break;
      if (d == '_') continue;
      if (!is_hex_digit(d)) {
        if (p >= src_.size() || d == '"' || d == '\'') fail("unterminated unicode escape", at);
        const char32_t bad = code_point(p);
        fail("invalid character in unicode escape: `" + describe(bad) + "`", p);
      }
      if (++digits > 6) fail("overlong unicode escape", at);
      value = value * 16 + static_cast<std::uint32_t>(hex_value(d));
    }
    if (digits == 0) fail("empty unicode escape", at);
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) fail("invalid unicode character escape", at);
    if (value == 0 && kind == Quoted::CStr) fail("null characters in C string literals are not supported", at);
    return p + 1;
  }

  // "..", b"..", c"..": `content` is the first byte after the opening quote.
  // The extent comes first (a backslash skips a following `\\` or `"`), so an
  // unterminated string is reported as such whatever it holds.
  void quoted_string(std::size_t start, std::size_t content, Quoted kind) {
    std::size_t close = content;
    for (;; ++close) {
      if (close >= src_.size()) {
        fail(kind == Quoted::ByteStr ? "unterminated double quote byte string"
             : kind == Quoted::CStr  ? "unterminated C string"
                                     : "unterminated double quote string",
             content - 1);
      }
      const char c = src_[close];
      if (c == '"') break;
      if (c == '\\' && (byte(close + 1) == '\\' || byte(close + 1) == '"')) ++close;
    }
    for (std::size_t at = content; at < close;) {
      if (src_[at] == '\\') {
        at = escape(at, kind);
        continue;
      }
      std::size_t size;
      const char32_t c = code_point(at, size);
      check_string_char(c, at, kind, false);
      at += size;
    }
    pos_ = skip_suffix(close + 1);
    push(TARNEL_LITERAL, 0, src_.substr(start, pos_ - start), start);
  }

  void check_string_char(char32_t c, std::size_t at, Quoted kind, bool raw) {
    if (c == '\r') {
      fail(raw ? "bare CR not allowed in raw string" : "bare CR not allowed in string, use `\\r` instead", at);
    }
    if (kind == Quoted::ByteStr && c >= 0x80) {
      fail(raw ? "non-ASCII character in raw byte string literal" : "non-ASCII character in byte string literal", at);
    }
    if (kind == Quoted::CStr && c == 0) fail("null characters in C string literals are not supported", at);
  }

  // r#".."#, br#".."#, cr#".."#: `hashes` is the first byte after the prefix.
  void raw_string(std::size_t start, std::size_t hashes, Quoted kind) {
    std::size_t at = hashes;
    while (byte(at) == '#' && at < src_.size()) ++at;
    const std::size_t count = at - hashes;
    if (count > 255) {
      fail("too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols, but found " +
               std::to_string(count),
           start);
    }
    if (at >= src_.size()) fail("unterminated raw string", start);
    if (src_[at] != '"') {
      const char32_t bad = code_point(at);
      fail("found invalid character; only `#` is allowed in raw string delimitation: " + describe(bad), start);
    }
    const std::size_t content = at + 1;
    std::size_t close = content;
    for (;;) {
      close = src_.find('"', close);
      if (close == std::string_view::npos) fail("unterminated raw string", start);
      std::size_t closing = 0;
      while (closing < count && byte(close + 1 + closing) == '#') ++closing;
      if (closing == count) break;
      close += 1 + closing;
    }
    for (std::size_t at = content; at < close;) {
      std::size_t size;
      const char32_t c = code_point(at, size);
      check_string_char(c, at, kind, true);
      at += size;
    }
    pos_ = skip_suffix(close + 1 + count);
    push(TARNEL_LITERAL, 0, src_.substr(start, pos_ - start), start);
  }

  // The end of the digits and underscores from `at`.
  std::size_t skip_digits(std::size_t at, bool hex) const {
    for (;; ++at) {
      const char c = byte(at);
      if (c != '_' && !(c >= '0' && c <= '9') && !(hex && is_hex_digit(c))) return at;
    }
  }

  // An exponent after `e`: an optional sign, then digits.
  std::size_t exponent(std::size_t at, std::size_t start) const {
    if (byte(at) == '+' || byte(at) == '-') ++at;
    const std::size_t digits = at;
    at = skip_digits(at, false);
    if (src_.substr(digits, at - digits).find_first_not_of('_') == std::string_view::npos) {
      fail("expected at least one digit in exponent", start);
    }
    return at;
  }

  // An integer or float literal. `.` continues a number only when neither
  // another `.` nor an identifier follows it (`1..2`, `1.foo()`, `x.0.1`).
  void number(std::size_t start) {
    int base = 10;
    std::size_t at = start + 1;
    bool any_digit = true;
    const char after_zero = byte(at);
    if (src_[start] == '0' && (after_zero == 'b' || after_zero == 'o' || after_zero == 'x')) {
      base = after_zero == 'b' ? 2 : after_zero == 'o' ? 8 : 16;
      const std::size_t digits = at + 1;
      at = skip_digits(digits, base == 16);
      any_digit = src_.substr(digits, at - digits).find_first_not_of('_') != std::string_view::npos;
    } else {
      at = skip_digits(at, false);
    }
    bool is_float = false;
    if (any_digit) {
      const char c = byte(at);
      if (c == '.' && byte(at + 1) != '.' && !is_id_start(code_point(at + 1))) {
        is_float = true;
        ++at;
        if (byte(at) >= '0' && byte(at) <= '9') {
          at = skip_digits(at, false);
          if (byte(at) == 'e' || byte(at) == 'E') at = exponent(at + 1, start);
        }
      } else if (c == 'e' || c == 'E') {  // never after hex digits, which take the `e`
        is_float = true;
        at = exponent(at + 1, start);
      }
    }
    const std::size_t suffix = at;
    pos_ = skip_suffix(at);
    if (!any_digit) fail("no valid digits found for number", start);
    if (is_float && base != 10) {
      fail(std::string(base == 2   ? "binary"
                       : base == 8 ? "octal"
                                   : "hexadecimal") +
               " float literal is not supported",
           start);
    }
    if (base == 2 || base == 8) {
      for (std::size_t i = start + 2; i < suffix; ++i) {
        const char d = src_[i];
        if (d != '_' && d - '0' >= base) fail("invalid digit for a base " + std::to_string(base) + " literal", i);
      }
    }
    push(TARNEL_LITERAL, 0, src_.substr(start, pos_ - start), start);
  }

  std::string_view src_;
  std::size_t pos_ = 0;
  LexedSource out_;
  std::vector<OpenGroup> open_;
  std::optional<LexError> delimiter_error_;
  std::size_t last_punct_ = npos;  // the record a punctuation character right here would join
  std::size_t last_punct_end_ = 0;
  std::size_t counted_ = 0;  // position_at has counted up to here
  Position counted_position_{1, 1};
};

}  // namespace

LexedSource lex(std::string_view source) {
  // The compiler drops a byte order mark and reads CRLF as LF before lexing.
  if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);
  const std::size_t invalid = detail::find_invalid_utf8(source);
  if (invalid != source.size()) throw LexError{"stream did not contain valid UTF-8", position_of(source, invalid)};
  if (source.find("\r\n") == std::string_view::npos) return Lexer(source).run();
  std::string normalized;
  normalized.reserve(source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source[i] == '\r' && i + 1 < source.size() && source[i + 1] == '\n') continue;
    normalized += source[i];
  }
  return Lexer(normalized).run();
}

}  // namespace tarnel::lex
