/*
 * Turns arbitrary fuzz bytes into a token buffer: a header byte picks the macro number, the span
 * mode and whether open groups stay open, then each op byte and its operands append records. A
 * reader supplies the bytes, and a builder writes records, texts and span numbers into one
 * DecodedInput while tracking the groups it opened. Reads past the end give zeros, so input of any
 * length decodes without an error path. Spans that depend on the final count stay placeholders
 * until finish(), which has to run after the last record.
 */
#include "token_decoder.hpp"

#include <array>

namespace tarnel::fuzz {

namespace {

// Entries are picked by a byte modulo the table size, so adding, removing or reordering them
// changes what saved inputs decode to. The size is spelled out: one larger than the list would
// leave empty names at the end.
constexpr std::array<std::string_view, 52> identifiers = {
    "x",      "y",     "foo",         "_",    "b",      "r#x",        "r#match", "if",       "else",         "match",
    "loop",   "while", "for",         "in",   "unsafe", "const",      "async",   "move",     "as",           "let",
    "return", "break", "continue",    "try",  "Vec",    "Case",       "Case0",   "self",     "super",        "crate",
    "struct", "mut",   "ref",         "true", "false",  "static",     "dyn",     "impl",     "where",        "fn",
    "box",    "yield", "macro_rules", "u8",   "core",   "MAX_LENGTH", "__CASES", "\xc3\xbc", "\xce\xa9mega", "enum",
    "type",   "do"};

// Well-formed Rust literals mixed with texts no lexer would hand over as one literal, such as an
// unterminated quote, a two-character byte literal or a surrogate escape.
constexpr std::array<std::string_view, 56> literals = {"b'a'",
                                                       "b'\\n'",
                                                       "b'\\\\'",
                                                       "b'\\''",
                                                       "b'\\x00'",
                                                       "b'\\xff'",
                                                       "b'\\x7F'",
                                                       "b'z'",
                                                       "b'0'",
                                                       "b'9'",
                                                       "b'\\t'",
                                                       "b'\\r'",
                                                       "b'\\0'",
                                                       "b\"ab\"",
                                                       "\"a\"",
                                                       "\"\"",
                                                       "\"A\"",
                                                       "\"\\n\"",
                                                       "r\"raw\"",
                                                       "r#\"x\"#",
                                                       "\"\xc3\xa9\"",
                                                       "\"\xc3\x89\"",
                                                       "'c'",
                                                       "'\\u{10FFFF}'",
                                                       "1",
                                                       "0",
                                                       "255",
                                                       "256",
                                                       "1u8",
                                                       "0x10",
                                                       "1.5",
                                                       "1e3",
                                                       "c\"s\"",
                                                       "br\"x\"",
                                                       "b'",
                                                       "'",
                                                       "\"",
                                                       "b'ab'",
                                                       "b'\\x100'",
                                                       "b'\\u{41}'",
                                                       "\"\\u{110000}\"",
                                                       "\"\\q\"",
                                                       "r##\"\"#",
                                                       "1usize",
                                                       "\"a\"suffix",
                                                       "b'a'u8",
                                                       "b''",
                                                       "\"\\\r\n x\"",
                                                       "\"\\x80\"",
                                                       "b'\xc3\xa9'",
                                                       "r\"\\\"",
                                                       "\"\\u{d800}\"",
                                                       "b'\\x'",
                                                       "9999999999999999999999",
                                                       "\"tab\\there\"",
                                                       "b'\\u{0}'"};

constexpr std::string_view marks = TARNEL_PUNCT_CHARS;

// Multi-character marks as the compiler hands them over: joint but the last.
constexpr std::array<std::string_view, 12> compound_marks = {"=>", "..", "..=", "...", "::", "||",
                                                             "|=", "->", "&&",  "<-",  "'",  "#!"};

// Span choices carried in an op byte's high nibble.
constexpr std::uint32_t span_fresh_below = 12;
// Placeholders are needed because fresh spans are still being handed out while records are
// written. A raw record that happens to carry one of these values is rewritten too.
constexpr std::uint32_t placeholder_last = 0xFFFFFFFD;   // the last valid index
constexpr std::uint32_t placeholder_count = 0xFFFFFFFE;  // span_count itself: one past the end

// Cursor over the fuzz input. An op cut off by the end of the data still completes, with zeros for
// its missing operands.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Most significant byte first: 00 00 01 02 gives 258, and a lone last byte 05 gives 0x05000000.
  std::uint32_t u32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | byte();
    return v;
  }
  // Returns fewer than n bytes when the input runs short. The view points into the fuzz input, so
  // it is valid only as long as that buffer.
  std::string_view bytes(std::size_t n) {
    n = std::min(n, size_ - std::min(at_, size_));
    std::string_view s(reinterpret_cast<const char*>(data_) + at_, n);
    at_ += n;
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Only open() and close() keep the stack of open groups; an OPEN or CLOSE written through leaf()
// or raw() leaves it untouched.
class Builder {
 public:
  explicit Builder(DecodedInput& out) : out_(out) {}

  void leaf(std::uint8_t kind, std::string_view text, std::uint8_t flags, std::uint32_t span_choice) {
    tarnel_record r{};
    r.kind = kind;
    r.flags = flags;
    r.span = span(span_choice);
    // Taken before the append, so it marks where this text will start: with 3 bytes stored, "foo"
    // gets offset 3 and length 3.
    r.offset = static_cast<std::uint32_t>(out_.text.size());
    r.length = static_cast<std::uint32_t>(text.size());
    out_.text.append(text);
    out_.records.push_back(r);
  }
  void open(std::uint8_t delimiter, std::uint32_t span_choice) {
    leaf(TARNEL_OPEN, {}, delimiter, span_choice);
    open_.push_back(delimiter);
  }
  void close(std::uint32_t span_choice) {
    if (open_.empty()) return;
    // The delimiter comes from the stack, so this CLOSE matches the innermost group opened through
    // open().
    leaf(TARNEL_CLOSE, {}, open_.back(), span_choice);
    open_.pop_back();
  }
  void close_all() {
    while (!open_.empty()) close(0xFF);
  }
  void raw(const tarnel_record& r) { out_.records.push_back(r); }
  std::size_t depth() const { return open_.size(); }

  // Resolves the placeholders once the number of spans is known.
  void finish(std::uint32_t extra_spans, bool no_spans) {
    // Three fresh spans take 1 to 3, so the count is 4, the last index 3 and the one past the end
    // 4. Seven extra spans make that 11, 10 and 11.
    out_.span_count = no_spans ? 0 : next_span_ + extra_spans;
    for (tarnel_record& r : out_.records) {
      // With no spans at all, subtracting one would wrap around to UINT32_MAX.
      if (r.span == placeholder_last) r.span = out_.span_count == 0 ? 0 : out_.span_count - 1;
      if (r.span == placeholder_count) r.span = out_.span_count;
    }
  }

 private:
  std::uint32_t span(std::uint32_t choice) {
    // An op's nibble reaches at most 15, so 0xFF can only come from this code itself, asking for a
    // fresh span.
    if (choice < span_fresh_below || choice == 0xFF) return next_span_++;
    switch (choice) {
      case 12: return 0;
      case 13: return placeholder_last;
      case 14: return placeholder_count;
      default: return UINT32_MAX;
    }
  }

  DecodedInput& out_;
  std::vector<std::uint8_t> open_;
  std::uint32_t next_span_ = 1;  // 0 is the call site
};

}  // namespace

DecodedInput decode_tokens(const std::uint8_t* data, std::size_t size) {
  DecodedInput out;
  Reader in(data, size);
  Builder build(out);

  const std::uint8_t header = in.byte();
  out.macro = header & 1;
  // Both bits 4 and 5 must be set to replace the macro number: header 0x31 gives 2, 0x71 gives
  // UINT32_MAX.
  if ((header & 0x30) == 0x30) out.macro = (header & 0x40) ? UINT32_MAX : 2;
  const bool leave_open = (header & 0x02) != 0;
  const std::uint32_t span_mode = (header >> 2) & 3;

  // Each round consumes at least the op byte, so the loop ends.
  while (!in.empty()) {
    const std::uint8_t op = in.byte();
    const std::uint32_t span = op >> 4;
    // Kinds that own several op values come up more often: three of sixteen for identifiers, two
    // each for single marks, table literals and opens.
    switch (op & 0x0F) {
      case 0:
      case 1:
      case 2: build.leaf(TARNEL_IDENT, identifiers[in.byte() % identifiers.size()], 0, span); break;
      case 3:
      case 4: {
        // The low bit is the joint flag and the other seven choose the mark.
        const std::uint8_t b = in.byte();
        build.leaf(TARNEL_PUNCT, marks.substr((b >> 1) % marks.size(), 1), b & 1, span);
        break;
      }
      case 5:
      case 6: build.leaf(TARNEL_LITERAL, literals[in.byte() % literals.size()], 0, span); break;
      case 7: {  // a text straight from the input: any bytes, valid or not
        const std::uint8_t b = in.byte();
        build.leaf(static_cast<std::uint8_t>(b % 3), in.bytes((b >> 2) % 24), 0, span);
        break;
      }
      case 8:
      case 9: build.open(in.byte() & 3, span); break;
      case 10:
        if (build.depth() > 0) {
          build.close(span);
        } else {
          // The delimiter byte is read only here; with a group open, this op is a single byte.
          build.leaf(TARNEL_CLOSE, {}, in.byte() & 3, span);  // a close nothing opened
        }
        break;
      case 11:  // a close whose delimiter may not match
        // The stack still counts the group as open, so even a matching delimiter here leads to a
        // surplus CLOSE if the group is closed later.
        build.leaf(TARNEL_CLOSE, {}, in.byte() & 3, span);
        break;
      case 12: {  // deep nesting around one leaf, closed now or left for later
        const std::uint8_t shape = in.byte();
        // Mostly moderate depths, which keep runs fast; now and then a deep
        // one, where any recursion the input controls would overflow the stack.
        const std::uint32_t wide = (std::uint32_t{in.byte()} << 8) | in.byte();
        // For wide = 515 the usual depth is 515 % 256 + 1 = 4; with bits 2 to 6 of shape all set
        // it is 516, and at most 65,536.
        const std::uint32_t n = (shape & 0x7C) == 0x7C ? wide + 1 : wide % 256 + 1;
        const std::uint8_t delimiter = shape & 3;
        for (std::uint32_t k = 0; k < n; ++k) build.open(delimiter, 0xFF);
        build.leaf(TARNEL_LITERAL, literals[(shape >> 2) % literals.size()], 0, 0xFF);
        if (shape & 0x80)
          for (std::uint32_t k = 0; k < n; ++k) build.close(0xFF);
        break;
      }
      case 13: {  // a record of any content at all
        tarnel_record r{};
        r.kind = in.byte();
        r.flags = in.byte();
        // Only one byte value in 256 sets the reserved field, so the other fields mostly vary with
        // it at zero.
        r.reserved = static_cast<std::uint16_t>(in.byte() == 0xFF ? 1 : 0);
        r.span = in.u32();
        r.offset = in.u32();
        r.length = in.u32();
        build.raw(r);
        break;
      }
      case 14: {
        const std::string_view mark = compound_marks[in.byte() % compound_marks.size()];
        // "..=" becomes two joint marks and a final one that is not. The apostrophe is joint
        // although it is last, as Rust passes a lifetime as a joint apostrophe followed by an
        // identifier.
        for (std::size_t k = 0; k < mark.size(); ++k)
          build.leaf(TARNEL_PUNCT, mark.substr(k, 1), k + 1 < mark.size() || mark == "'", span);
        break;
      }
      default: {  // an empty group
        const std::uint8_t delimiter = in.byte() & 3;
        build.open(delimiter, span);
        build.close(span);
        break;
      }
    }
  }
  if (!leave_open) build.close_all();
  // Must follow close_all(), whose CLOSE records take fresh spans and so raise the count.
  build.finish(span_mode == 2 ? 7 : 0, span_mode == 3);
  return out;
}

}  // namespace tarnel::fuzz
