// A cursor over one level of the token list, with the reads the recognizers
// need, in two views of invisible groups (the groups the compiler wraps around
// `macro_rules!` fragments):
//  - the stream's own reads (`in.peek_punct(',')`, `in.advance()`) are
//    transparent: they skip those groups' delimiters, so a token inside one
//    reads as if the group were not there: patterns;
//  - `in.raw()` is the raw view of the same stream, with the same reads
//    (`in.raw().peek_punct(',')`, `in.raw().advance()`): an invisible group is
//    one tree, the way an expression sees it as one operand: expressions,
//    types and paths.
// The reads are written once for both views (Reads, below). A view is no
// object of its own: the stream is built on both, and raw() is the stream
// itself as its raw base, so that every site reads in one idiom and a read
// through either view is a plain call on the stream, with no copy, pointer or
// branch between.
// Delimited groups are always single trees; `enter` opens one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/assert.hpp"
#include "base/error.hpp"
#include "base/inline.hpp"
#include "base/text.hpp"
#include "base/token.hpp"
#include "base/vec.hpp"

namespace tarnel::syntax {

inline constexpr std::uint32_t npos = UINT32_MAX;

// What one parse learns besides its result (syntax/parse_notes.hpp).
struct ParseNotes;

// How a parse reads, fixed before it starts, the same for a stream and every
// stream entered from it.
struct ParseOptions {
  // `async`, `await`, `dyn` and `try` are names everywhere, as edition 2015
  // reads them. Otherwise they begin what later editions give them where
  // they can (an `async` block or closure, a `try` block, a trait object),
  // and are names elsewhere.
  bool edition_2015_words = false;
};

enum class View : std::uint8_t { Transparent, Raw };

// What an eat_ read consumed: the raw index of the token's first record, or
// npos where the token was not next. True when it consumed one.
struct Eaten {
  std::uint32_t index = npos;
  TARNEL_INLINE explicit operator bool() const { return index != npos; }
};

template <View view, class Below>
class Reads;

// Where a stream is in the token list, and what the reads of both views
// share.
class Cursor {
 public:
  TARNEL_INLINE const TokenList& tokens() const { return *tokens_; }
  TARNEL_INLINE const Token& token(std::uint32_t index) const { return (*tokens_)[index]; }

  // Raw index of the next record; with seek, allows a speculative read to be undone.
  TARNEL_INLINE std::uint32_t position() const { return pos_; }
  TARNEL_INLINE void seek(std::uint32_t position) { pos_ = position; }
  TARNEL_INLINE std::uint32_t end() const { return end_; }

  // The compiler's punctuation token that begins at raw index `at`: the
  // longest known operator whose characters are consecutive Punct records,
  // each but the last joint (the host hands `=>` or `..=` as single
  // characters). Empty when `at` is not a Punct, or is npos or the end.
  // Precondition: `at` is npos or within [begin, end].
  Str op_at(std::uint32_t at) const;

  // The span an error at this token shows.
  TARNEL_INLINE SpanId span_of(std::uint32_t index) const { return token(index).span; }
  // "expected <what>" at the next token, or "unexpected end of input,
  // expected <what>" at the end span. The next token is the transparent
  // view's, in either view.
  [[noreturn]] void fail_expected(Str what) const;
  // `message` at the next token, or "unexpected end of input, <message>".
  [[noreturn]] void fail_here(Str message) const;
  [[noreturn]] void fail_at(std::uint32_t index, Str message) const;
  [[noreturn]] void fail_span(SpanId start, SpanId end, Str message) const;

 protected:
  Cursor(const TokenList& tokens, std::uint32_t begin, std::uint32_t end, SpanId end_span);

  // The first record from `at` on that is no invisible delimiter.
  std::uint32_t skip_invisible(std::uint32_t at) const;
  // The index after the tree at `at`.
  std::uint32_t after_tree(std::uint32_t at) const;

  const TokenList* tokens_;
  std::uint32_t pos_;
  std::uint32_t begin_;  // for the checked preconditions
  std::uint32_t end_;
  SpanId end_span_;

 private:
  template <View, class>
  friend class Reads;

  // `'` joint followed by an identifier at `at`, bare or as the one thing
  // in an invisible group.
  bool lifetime_at(std::uint32_t at) const;
  [[noreturn]] void fail_expected_token(Str token) const;
};

// The reads of one view, written once for both. `Below` is what the view is
// built on: the stream builds its transparent reads on its raw ones, whose
// names they hide, so that `in.peek_punct(',')` is transparent and raw()
// reaches the raw ones. All that tells the views apart is peek_index. A view
// cannot be made or copied apart from its stream: a copy would read on
// without moving the stream.
template <View view, class Below>
class Reads : public Below {
 public:
  // Transparent reads count trees in `n`. Raw reads count records after the
  // next raw one: the grammar looks ahead only past leaves (a keyword, `::`,
  // `!`), and a group boundary in between fails the check. In the raw view,
  // an Open of an invisible group is one tree, and the Close of an invisible
  // group entered by a transparent read is skipped.
  //
  // Index of the n-th next tree (a leaf or the Open of a group), or npos.
  std::uint32_t peek_index(std::size_t n = 0) const;
  bool at_end() const { return peek_index() == npos; }
  const Token* peek(std::size_t n = 0) const {
    std::uint32_t at = peek_index(n);
    return at == npos ? nullptr : &cursor().token(at);
  }
  bool peek_punct(char c, std::size_t n = 0) const {
    const Token* t = peek(n);
    return t != nullptr && t->is_punct(c);
  }
  bool peek_word(Str word, std::size_t n = 0) const {
    const Token* t = peek(n);
    return t != nullptr && t->is_ident(word);
  }
  bool peek_open(Delimiter d, std::size_t n = 0) const {
    const Token* t = peek(n);
    return t != nullptr && t->is_open(d);
  }
  // The glued punctuation token that begins at the next tree (see op_at).
  Str peek_op() const { return cursor().op_at(peek_index()); }
  // `'` joint followed by an identifier (a lifetime or a label), bare or as
  // the one thing in an invisible group, as a `$l:lifetime` fragment arrives.
  bool peek_lifetime() const { return cursor().lifetime_at(peek_index()); }

  // Consumes the next tree and returns its index. Precondition: !at_end().
  std::uint32_t advance() {
    std::uint32_t at = peek_index();
    TARNEL_ASSERT(at != npos, "advance() with a tree next");
    cursor().pos_ = cursor().after_tree(at);
    return at;
  }
  // Consumes the operator next, by its own length (its records are
  // consecutive leaves), and returns it. Precondition: a Punct next.
  Str advance_op() {
    std::uint32_t at = peek_index();
    Str op = cursor().op_at(at);
    TARNEL_ASSERT(!op.empty(), "advance_op() with an operator next");
    cursor().pos_ = at + static_cast<std::uint32_t>(op.size());
    return op;
  }

  // An optional token: consumed, by its own length, when it is next. An
  // operator is the compiler's glued token (see op_at), so `eat_op(":")`
  // refuses `::`; a punctuation character is one record, however glued.
  Eaten eat_punct(char c) { return peek_punct(c) ? Eaten{advance()} : Eaten{}; }
  Eaten eat_word(Str word) { return peek_word(word) ? Eaten{advance()} : Eaten{}; }
  Eaten eat_op(Str op) {
    std::uint32_t at = peek_index();
    if (cursor().op_at(at) != op) return {};
    cursor().pos_ = at + static_cast<std::uint32_t>(op.size());
    return {at};
  }
  Eaten eat_open(Delimiter d) { return peek_open(d) ? Eaten{advance()} : Eaten{}; }
  // In an invisible group a lifetime is that one tree; bare, it is two records.
  Eaten eat_lifetime() {
    if (!peek_lifetime()) return {};
    std::uint32_t at = advance();
    if (cursor().token(at).kind != TokenKind::Open) advance();
    return {at};
  }
  // A literal token; `true` and `false` are words.
  Eaten eat_literal() {
    const Token* t = peek();
    return t != nullptr && t->kind == TokenKind::Literal ? Eaten{advance()} : Eaten{};
  }

  // A token the grammar requires: consumed as by eat_, or a failure with
  // "expected `TOKEN`" ("expected a lifetime", "expected a literal"), as
  // fail_expected makes it. Each returns the index of the token's first
  // record.
  std::uint32_t expect_punct(char c) { return expected(eat_punct(c), Str(&c, 1)); }
  std::uint32_t expect_word(Str word) { return expected(eat_word(word), word); }
  std::uint32_t expect_op(Str op) { return expected(eat_op(op), op); }
  std::uint32_t expect_open(Delimiter d) { return expected(eat_open(d), open_text(d)); }
  std::uint32_t expect_lifetime() {
    Eaten eaten = eat_lifetime();
    if (!eaten) cursor().fail_expected("a lifetime");
    return eaten.index;
  }
  std::uint32_t expect_literal() {
    Eaten eaten = eat_literal();
    if (!eaten) cursor().fail_expected("a literal");
    return eaten.index;
  }
  // A token of the class that `is` tells (is_plain_ident, is_path_segment),
  // or a failure with "expected <what>".
  std::uint32_t expect_token(bool (*is)(const Token&), Str what) {
    const Token* t = peek();
    if (t == nullptr || !is(*t)) cursor().fail_expected(what);
    return advance();
  }

 protected:
  using Below::Below;
  Reads(const Reads&) = default;
  Reads& operator=(const Reads&) = default;

 private:
  TARNEL_INLINE const Cursor& cursor() const { return *this; }
  TARNEL_INLINE Cursor& cursor() { return *this; }
  std::uint32_t expected(Eaten eaten, Str token) const {
    if (!eaten) cursor().fail_expected_token(token);
    return eaten.index;
  }
};

using RawReads = Reads<View::Raw, Cursor>;
using TransparentReads = Reads<View::Transparent, RawReads>;

template <>
std::uint32_t RawReads::peek_index(std::size_t n) const;
template <>
std::uint32_t TransparentReads::peek_index(std::size_t n) const;

class ParseStream : public TransparentReads {
 public:
  // Reads tokens[begin, end). `end_span` is where "unexpected end of input"
  // points: the call site at the top level, the closing delimiter in a group.
  // Precondition: begin <= end <= tokens.size().
  ParseStream(const TokenList& tokens, std::uint32_t begin, std::uint32_t end, SpanId end_span, ParseNotes& notes,
              ParseOptions options = {});

  // The raw view of this stream: the same reads, with invisible groups as trees.
  TARNEL_INLINE RawReads& raw() { return *this; }
  TARNEL_INLINE const RawReads& raw() const { return *this; }

  // Moves into the invisible groups that open at the next position, so raw
  // reads that follow see the first real token. Used where a transparent
  // reader (a pattern) hands over to a raw one (a path).
  void step_into_invisible();

  // negative_literal: '-' literal. Consumes both (the literal read through
  // invisible groups, as a `$l:literal` fragment arrives), or fails with
  // "expected a literal" after the `-`. Returns the literal's index.
  // Precondition: a `-` is next.
  std::uint32_t expect_negative_literal();

  // A stream over the contents of the delimited group opened at `open`.
  // Precondition: `open` is the Open of a group within this stream.
  ParseStream enter(std::uint32_t open) const;
  ParseNotes& notes() const { return *notes_; }
  const ParseOptions& options() const { return options_; }

 private:
  ParseNotes* notes_;
  ParseOptions options_;
};

}  // namespace tarnel::syntax
