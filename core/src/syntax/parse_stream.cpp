/*
 * Moves over a range of a flat token list in which an Open record knows the index of its Close, so
 * a whole group is skipped in one step. Transparent reads act as if invisible delimiters were
 * absent, while raw reads see an invisible group as an operand of its own. Entering a group yields
 * a stream over the same list with the same notes, so token indices mean the same at every level.
 * Failures are thrown as parse errors carrying the span of a token, or the stream's end span when
 * nothing is left.
 */
#include "syntax/parse_stream.hpp"

#include "base/text.hpp"
#include "syntax/punct.hpp"

namespace tarnel::syntax {

namespace {

bool is_invisible_delimiter(const Token& t) {
  return (t.kind == TokenKind::Open || t.kind == TokenKind::Close) && t.delimiter == Delimiter::None;
}

bool is_invisible_close(const Token& t) { return t.kind == TokenKind::Close && t.delimiter == Delimiter::None; }

}  // namespace

Cursor::Cursor(const TokenList& tokens, std::uint32_t begin, std::uint32_t end, SpanId end_span)
    : tokens_(&tokens), pos_(begin), begin_(begin), end_(end), end_span_(end_span) {
  TARNEL_ASSERT(begin <= end && end <= tokens.size(), "a stream within its token list");
}

std::uint32_t Cursor::skip_invisible(std::uint32_t at) const {
  while (at < end_ && is_invisible_delimiter(token(at))) ++at;
  return at;
}

std::uint32_t Cursor::after_tree(std::uint32_t at) const {
  const Token& t = token(at);
  return t.kind == TokenKind::Open ? t.partner + 1 : at + 1;
}

// Empty at npos and at the end, so a caller may pass a peeked index unchecked. Gluing is bounded
// by end_ and cannot take in punctuation after the group.
Str Cursor::op_at(std::uint32_t at) const {
  TARNEL_ASSERT(at == npos || (begin_ <= at && at <= end_), "op_at() within the stream or at its end");
  if (at == npos || at >= end_) return {};
  return glued_punct(*tokens_, at, end_);
}

bool Cursor::lifetime_at(std::uint32_t at) const {
  if (at == npos || at + 1 >= end_) return false;
  const Token& first = token(at);
  // A wrapped lifetime takes four records: with the Open at 5, the quote is 6, the identifier 7
  // and the Close 8, hence at + 3. A second wrapper moves the outer Close further, so the
  // recursion goes one level deep at most.
  if (first.is_open(Delimiter::None)) return first.partner == at + 3 && lifetime_at(at + 1);
  return first.is_punct('\'') && first.joint && token(at + 1).kind == TokenKind::Ident;
}

void Cursor::fail_expected_token(Str token) const { fail_expected(Text("`") + token + "`"); }

void Cursor::fail_expected(Str what) const { fail_here(Text("expected ") + what); }

void Cursor::fail_here(Str message) const {
  // Skipping invisible delimiters puts the error on a token the user wrote. With none left, a
  // missing comma reads "unexpected end of input, expected `,`".
  std::uint32_t at = skip_invisible(pos_);
  if (at >= end_) fail_span(end_span_, end_span_, Text("unexpected end of input, ") + message);
  fail_at(at, message);
}

void Cursor::fail_at(std::uint32_t index, Str message) const {
  SpanId span = span_of(index);
  fail_span(span, span, message);
}

void Cursor::fail_span(SpanId start, SpanId end, Str message) const { throw_parse_error(message, start, end); }

// Invisible groups' delimiters are not there: `n` counts the trees after them.
template <>
std::uint32_t TransparentReads::peek_index(std::size_t n) const {
  std::uint32_t at = skip_invisible(pos_);
  // Over `a ( b ) c` from index 0, n = 1 gives the `(` at 1 and n = 2 gives `c` at 4.
  for (; n > 0 && at < end_; --n) at = skip_invisible(after_tree(at));
  return at < end_ ? at : npos;
}

// An invisible group is a tree, but the Close of one that a transparent read
// entered is not; `n` counts records.
template <>
std::uint32_t RawReads::peek_index(std::size_t n) const {
  std::uint32_t at = pos_;
  while (at < end_ && is_invisible_close(token(at))) ++at;
  // The first test keeps end_ - at from wrapping, and the second rejects a large `n` before it is
  // narrowed. With at = 3 and end_ = 5, n = 1 gives 4 and n = 2 gives npos.
  if (at >= end_ || n >= end_ - at) return npos;
  return at + static_cast<std::uint32_t>(n);
}

ParseStream::ParseStream(const TokenList& tokens, std::uint32_t begin, std::uint32_t end, SpanId end_span,
                         ParseNotes& notes, ParseOptions options)
    : TransparentReads(tokens, begin, end, end_span), notes_(&notes), options_(options) {}

// Puts pos_ on the token a transparent peek sees, past the delimiters before it; at the end of the
// stream pos_ stays.
void ParseStream::step_into_invisible() {
  std::uint32_t at = peek_index();
  if (at != npos) pos_ = at;
}

std::uint32_t ParseStream::expect_negative_literal() {
  TARNEL_ASSERT(peek_punct('-'), "expect_negative_literal() with a `-` next");
  expect_punct('-');
  return expect_literal();
}

ParseStream ParseStream::enter(std::uint32_t open) const {
  TARNEL_ASSERT(begin_ <= open && open < end_ && token(open).kind == TokenKind::Open,
                "enter() at the Open of a group within this stream");
  const Token& t = token(open);
  // The range leaves out both delimiters: an Open at 4 with its Close at 9 gives [5, 9), and an
  // empty group gives an empty range. The Close's span becomes the end span, so running out of
  // tokens inside is reported at the closing delimiter. This stream's own position does not move.
  return ParseStream(*tokens_, open + 1, t.partner, token(t.partner).span, *notes_, options_);
}

}  // namespace tarnel::syntax
