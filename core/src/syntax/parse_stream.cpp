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

ParseStream::ParseStream(const TokenList& tokens, std::uint32_t begin, std::uint32_t end, SpanId end_span,
                         ParseNotes& notes, ParseOptions options)
    : tokens_(&tokens), pos_(begin), end_(end), end_span_(end_span), notes_(&notes), options_(options) {}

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

bool ParseStream::peek_open(Delimiter d, std::size_t n) const {
  const Token* t = peek(n);
  return t != nullptr && t->is_open(d);
}

Str ParseStream::peek_op() const { return op_at(peek_index()); }

std::uint32_t ParseStream::advance() {
  std::uint32_t at = skip_invisible(pos_);
  pos_ = after_tree(at);
  return at;
}

void ParseStream::advance(std::size_t count) {
  for (; count > 0; --count) advance();
}

void ParseStream::step_into_invisible() {
  std::uint32_t at = peek_index();
  if (at != npos) pos_ = at;
}

std::uint32_t ParseStream::peek_raw_index() const {
  std::uint32_t at = pos_;
  while (at < end_ && is_invisible_close(token(at))) ++at;
  return at < end_ ? at : npos;
}

const Token* ParseStream::raw_at(std::uint32_t at, std::size_t n) const {
  if (at == npos || n >= end_ - at) return nullptr;
  return &token(at + static_cast<std::uint32_t>(n));
}

const Token* ParseStream::peek_raw(std::size_t n) const { return raw_at(peek_raw_index(), n); }

bool ParseStream::peek_raw_punct(char c, std::size_t n) const {
  const Token* t = peek_raw(n);
  return t != nullptr && t->is_punct(c);
}

bool ParseStream::peek_raw_ident(Str word, std::size_t n) const {
  const Token* t = peek_raw(n);
  return t != nullptr && t->is_ident(word);
}

bool ParseStream::peek_raw_open(Delimiter d, std::size_t n) const {
  const Token* t = peek_raw(n);
  return t != nullptr && t->is_open(d);
}

Str ParseStream::peek_raw_op() const { return op_at(peek_raw_index()); }

bool ParseStream::lifetime_at(std::uint32_t at) const {
  if (at == npos || at + 1 >= end_) return false;
  const Token& first = token(at);
  if (first.is_open(Delimiter::None)) return first.partner == at + 3 && lifetime_at(at + 1);
  return first.is_punct('\'') && first.joint && token(at + 1).kind == TokenKind::Ident;
}

bool ParseStream::peek_raw_lifetime() const { return lifetime_at(peek_raw_index()); }

std::uint32_t ParseStream::advance_raw() {
  std::uint32_t at = peek_raw_index();
  pos_ = after_tree(at);
  return at;
}

void ParseStream::advance_raw(std::size_t count) {
  for (; count > 0; --count) advance_raw();
}

void ParseStream::skip_lifetime() {
  if (!peek_raw_lifetime()) fail_expected("a lifetime");
  advance_raw(token(peek_raw_index()).kind == TokenKind::Open ? 1 : 2);
}

void ParseStream::fail_expected_token(Str token) const { fail_expected(Text("`") + token + "`"); }

void ParseStream::expect_op(Str op) {
  if (!eat_op(op)) fail_expected_token(op);
}

void ParseStream::expect_punct(char c) {
  if (!peek_punct(c)) fail_expected_token(Str(&c, 1));
  advance();
}

std::uint32_t ParseStream::expect_open(Delimiter d) {
  if (!peek_open(d)) fail_expected_token(open_text(d));
  return advance();
}

void ParseStream::expect_raw_op(Str op) {
  if (!eat_raw_op(op)) fail_expected_token(op);
}

void ParseStream::expect_raw_punct(char c) {
  if (!peek_raw_punct(c)) fail_expected_token(Str(&c, 1));
  advance_raw();
}

void ParseStream::expect_raw_word(Str word) {
  if (!peek_raw_ident(word)) fail_expected_token(word);
  advance_raw();
}

std::uint32_t ParseStream::expect_raw_open(Delimiter d) {
  if (!peek_raw_open(d)) fail_expected_token(open_text(d));
  return advance_raw();
}

bool ParseStream::eat_op(Str op) {
  if (peek_op() != op) return false;
  advance(op.size());
  return true;
}

bool ParseStream::eat_raw_op(Str op) {
  if (peek_raw_op() != op) return false;
  advance_raw(op.size());
  return true;
}

std::uint32_t ParseStream::expect_negative_literal() {
  advance();
  const Token* literal = peek();
  if (literal == nullptr || literal->kind != TokenKind::Literal) fail_expected("a literal");
  return advance();
}

Str ParseStream::op_at(std::uint32_t at) const {
  if (at == npos || at >= end_) return {};
  return glued_punct(*tokens_, at, end_);
}

ParseStream ParseStream::enter(std::uint32_t open) const {
  const Token& t = token(open);
  return ParseStream(*tokens_, open + 1, t.partner, token(t.partner).span, *notes_, options_);
}

void ParseStream::finish(const ParseStream& nested) const {
  Leftovers& left = notes_->leftovers;
  if (left.recorded || nested.at_end()) return;
  left.recorded = true;
  left.token = nested.peek_index();
  // The message names the delimiter of the group whose contents were left.
  left.delimiter = token(nested.end_).delimiter;
}

void ParseStream::fail_expected(Str what) const { fail_here(Text("expected ") + what); }

void ParseStream::fail_here(Str message) const {
  std::uint32_t at = peek_index();
  if (at == npos) fail_span(end_span_, end_span_, Text("unexpected end of input, ") + message);
  fail_at(at, message);
}

void ParseStream::fail_at(std::uint32_t index, Str message) const {
  SpanId span = span_of(index);
  fail_span(span, span, message);
}

void ParseStream::fail_span(SpanId start, SpanId end, Str message) const { throw_parse_error(message, start, end); }

}  // namespace tarnel::syntax
