#include "syntax/parse_stream.hpp"

#include <utility>

#include "base/text.hpp"

namespace tarnel::syntax {

namespace {

bool is_invisible_delimiter(const Token& t) {
  return (t.kind == TokenKind::Open || t.kind == TokenKind::Close) && t.delimiter == Delimiter::None;
}

bool is_invisible_close(const Token& t) { return t.kind == TokenKind::Close && t.delimiter == Delimiter::None; }

}  // namespace

ParseStream::ParseStream(const TokenList& tokens, std::uint32_t begin, std::uint32_t end, SpanId end_span,
                         ParseNotes& notes)
    : tokens_(&tokens), pos_(begin), end_(end), end_span_(end_span), notes_(&notes) {}

std::uint32_t ParseStream::skip_invisible(std::uint32_t at) const {
  while (at < end_ && is_invisible_delimiter(token(at))) ++at;
  return at;
}

std::uint32_t ParseStream::after_tree(std::uint32_t at) const {
  const Token& t = token(at);
  return t.kind == TokenKind::Open ? t.partner + 1 : at + 1;
}

bool ParseStream::at_end() const { return skip_invisible(pos_) >= end_; }

std::uint32_t ParseStream::peek_index(std::size_t n) const {
  std::uint32_t at = skip_invisible(pos_);
  for (; n > 0 && at < end_; --n) at = skip_invisible(after_tree(at));
  return at < end_ ? at : npos;
}

const Token* ParseStream::peek(std::size_t n) const {
  std::uint32_t at = peek_index(n);
  return at == npos ? nullptr : &token(at);
}

bool ParseStream::peek_punct(char c, std::size_t n) const {
  const Token* t = peek(n);
  return t != nullptr && t->is_punct(c);
}

bool ParseStream::peek_ident(Str word, std::size_t n) const {
  const Token* t = peek(n);
  return t != nullptr && t->is_ident(word);
}

std::uint32_t ParseStream::advance() {
  std::uint32_t at = skip_invisible(pos_);
  pos_ = after_tree(at);
  return at;
}

std::uint32_t ParseStream::peek_raw_index() const {
  std::uint32_t at = pos_;
  while (at < end_ && is_invisible_close(token(at))) ++at;
  return at < end_ ? at : npos;
}

const Token* ParseStream::peek_raw() const {
  std::uint32_t at = peek_raw_index();
  return at == npos ? nullptr : &token(at);
}

std::uint32_t ParseStream::advance_raw() {
  std::uint32_t at = peek_raw_index();
  pos_ = after_tree(at);
  return at;
}

ParseStream ParseStream::enter(std::uint32_t open) const {
  const Token& t = token(open);
  return ParseStream(*tokens_, open + 1, t.partner, token(t.partner).span, *notes_);
}

void ParseStream::finish(const ParseStream& nested) const {
  Leftovers& left = notes_->leftovers;
  if (left.recorded || nested.at_end()) return;
  left.recorded = true;
  left.token = nested.peek_index();
  // The message names the delimiter of the group whose contents were left.
  left.delimiter = token(nested.end_).delimiter;
}

void ParseStream::fail_expected(Str what) const { fail_here(Text("expected ").append(what)); }

void ParseStream::fail_here(Str message) const {
  std::uint32_t at = peek_index();
  if (at == npos) fail_span(end_span_, end_span_, Text("unexpected end of input, ").append(message));
  fail_at(at, message);
}

void ParseStream::fail_at(std::uint32_t index, Str message) const {
  SpanId span = span_of(index);
  fail_span(span, span, message);
}

void ParseStream::fail_span(SpanId start, SpanId end, Str message) const { throw_parse_error(message, start, end); }

}  // namespace tarnel::syntax
