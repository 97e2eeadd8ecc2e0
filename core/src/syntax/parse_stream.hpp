// A cursor over one level of the token list, with the reads the recognizers
// need. Every read comes in two views of invisible groups (the groups the
// compiler wraps around `macro_rules!` fragments), named as a pair:
//  - transparent reads (peek_*, advance, at_end) skip their delimiters, so a
//    token inside one reads as if the group were not there: patterns;
//  - raw reads (peek_raw_*, advance_raw) see one as a single tree, the way an
//    expression sees it as one operand: expressions, types and paths.
// Delimited groups are always single trees; `enter` opens one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/error.hpp"
#include "base/inline.hpp"
#include "base/text.hpp"
#include "base/token.hpp"
#include "base/vec.hpp"

namespace tarnel::syntax {

inline constexpr std::uint32_t npos = UINT32_MAX;

// Where nested parses left tokens unread. Only the first one counts.
struct Leftovers {
  bool recorded = false;
  std::uint32_t token = 0;
  Delimiter delimiter = Delimiter::None;
};

// Invisible groups at raw indices first, first + 1, ..., last, each holding
// nothing but the next, and whether the innermost holds an operand that
// reads the same ungrouped, as decided at nesting depth `depth`.
struct AtomicChain {
  std::uint32_t first = npos;
  std::uint32_t last = 0;
  int depth = 0;
  bool atomic = false;
};

// What one parse learns besides its result, shared by a stream and every
// stream entered from it.
struct ParseNotes {
  Leftovers leftovers;
  // Invisible groups read as one operand or one type whose contents would
  // read differently spliced into the tokens around them. A copy into a new
  // stream must keep them grouped. In no particular order.
  Vec<std::uint32_t> grouped;
  // The chain the expression reader judged last (see group_is_atomic).
  AtomicChain atomic_chain;
};

// How a parse reads, fixed before it starts, the same for a stream and every
// stream entered from it.
struct ParseOptions {
  // `async`, `await`, `dyn` and `try` are names everywhere, as edition 2015
  // reads them. Otherwise they begin what later editions give them where
  // they can (an `async` block or closure, a `try` block, a trait object),
  // and are names elsewhere.
  bool edition_2015_words = false;
};

class ParseStream {
 public:
  // Reads tokens[begin, end). `end_span` is where "unexpected end of input"
  // points: the call site at the top level, the closing delimiter in a group.
  ParseStream(const TokenList& tokens, std::uint32_t begin, std::uint32_t end, SpanId end_span, ParseNotes& notes,
              ParseOptions options = {});

  TARNEL_INLINE const TokenList& tokens() const { return *tokens_; }
  TARNEL_INLINE const Token& token(std::uint32_t index) const { return (*tokens_)[index]; }

  // Raw index of the next record; with seek, allows a speculative read to be undone.
  TARNEL_INLINE std::uint32_t position() const { return pos_; }
  TARNEL_INLINE void seek(std::uint32_t position) { pos_ = position; }
  TARNEL_INLINE std::uint32_t end() const { return end_; }

  // Transparent reads; `n` counts trees.
  bool at_end() const;
  // Index of the n-th next tree (a leaf or the Open of a delimited group), or npos.
  std::uint32_t peek_index(std::size_t n = 0) const;
  const Token* peek(std::size_t n = 0) const;
  bool peek_punct(char c, std::size_t n = 0) const;
  bool peek_ident(Str word, std::size_t n = 0) const;
  bool peek_open(Delimiter d, std::size_t n = 0) const;
  // The glued punctuation token that begins at the next tree (see op_at).
  Str peek_op() const;
  // Consumes the next tree and returns its index. Precondition: !at_end().
  std::uint32_t advance();
  void advance(std::size_t count);
  // Moves into the invisible groups that open at the next position, so raw
  // reads that follow see the first real token. Used where a transparent
  // reader (a pattern) hands over to a raw one (a path).
  void step_into_invisible();

  // Raw reads: an Open of an invisible group is one tree; the Close of an
  // invisible group entered by a transparent read is skipped. `n` counts
  // records after the next raw one: the grammar looks ahead only past leaves
  // (a keyword, `::`, `!`), and a group boundary in between fails the check.
  std::uint32_t peek_raw_index() const;
  const Token* peek_raw(std::size_t n = 0) const;
  bool peek_raw_punct(char c, std::size_t n = 0) const;
  bool peek_raw_ident(Str word, std::size_t n = 0) const;
  bool peek_raw_open(Delimiter d, std::size_t n = 0) const;
  Str peek_raw_op() const;
  // `'` joint followed by an identifier (a lifetime or a label), bare or as
  // the one thing in an invisible group, as a `$l:lifetime` fragment arrives.
  bool peek_raw_lifetime() const;
  std::uint32_t advance_raw();
  void advance_raw(std::size_t count);
  // Consumes a lifetime, or fails with "expected a lifetime".
  void skip_lifetime();

  // The one way to read a token the grammar requires: each consumes it, by
  // its own length, or fails with "expected `TOKEN`" as fail_expected does.
  // An operator is the compiler's glued token (see op_at), so "expected `:`"
  // also refuses `::`; a punctuation character is one record, however glued.
  void expect_op(Str op);
  void expect_punct(char c);
  // Returns the index of the group's Open.
  std::uint32_t expect_open(Delimiter d);
  void expect_raw_op(Str op);
  void expect_raw_punct(char c);
  void expect_raw_word(Str word);
  std::uint32_t expect_raw_open(Delimiter d);
  // An optional operator: consumed, by its own length, when it is next.
  bool eat_op(Str op);
  bool eat_raw_op(Str op);
  // negative_literal: '-' literal. Consumes both (the literal read through
  // invisible groups, as a `$l:literal` fragment arrives), or fails with
  // "expected a literal" after the `-`. Returns the literal's index.
  // Precondition: a `-` is next.
  std::uint32_t expect_negative_literal();

  // The compiler's punctuation token that begins at raw index `at`: the
  // longest known operator whose characters are consecutive Punct records,
  // each but the last joint (the host hands `=>` or `..=` as single
  // characters). Empty when `at` is not a Punct.
  Str op_at(std::uint32_t at) const;

  // A stream over the contents of the delimited group opened at `open`.
  ParseStream enter(std::uint32_t open) const;
  // Records the first unread token of a finished nested stream, if any.
  void finish(const ParseStream& nested) const;
  Leftovers& leftovers() const { return notes_->leftovers; }
  ParseNotes& notes() const { return *notes_; }
  const ParseOptions& options() const { return options_; }
  // Notes that the invisible group opened at `open` must stay grouped.
  void keep_grouped(std::uint32_t open) const { notes_->grouped.push_back(open); }

  // The span an error at this token shows.
  TARNEL_INLINE SpanId span_of(std::uint32_t index) const { return token(index).span; }
  // "expected <what>" at the next token, or "unexpected end of input,
  // expected <what>" at the end span.
  [[noreturn]] void fail_expected(Str what) const;
  // `message` at the next token, or "unexpected end of input, <message>".
  [[noreturn]] void fail_here(Str message) const;
  [[noreturn]] void fail_at(std::uint32_t index, Str message) const;
  [[noreturn]] void fail_span(SpanId start, SpanId end, Str message) const;

 private:
  [[noreturn]] void fail_expected_token(Str token) const;
  std::uint32_t skip_invisible(std::uint32_t at) const;
  std::uint32_t after_tree(std::uint32_t at) const;
  const Token* raw_at(std::uint32_t at, std::size_t n) const;
  bool lifetime_at(std::uint32_t at) const;

  const TokenList* tokens_;
  std::uint32_t pos_;
  std::uint32_t end_;
  SpanId end_span_;
  ParseNotes* notes_;
  ParseOptions options_;
};

}  // namespace tarnel::syntax
