#include "host/token_sink.hpp"

#include <string>

namespace tarnel {

void TokenSink::push(std::uint8_t kind, std::uint8_t flags, SpanId span, std::string_view text) {
  tarnel_record r{};
  r.kind = kind;
  r.flags = flags;
  r.span = span;
  r.offset = static_cast<std::uint32_t>(text_.size());
  r.length = static_cast<std::uint32_t>(text.size());
  text_.append(text);
  records_.push_back(r);
}

void TokenSink::reserve(std::size_t records, std::size_t text) {
  records_.reserve(records_.size() + records);
  text_.reserve(text_.size() + text);
}

void TokenSink::copy(std::uint32_t input_index) {
  tarnel_record r{};
  r.kind = TARNEL_COPY;
  r.offset = input_index;
  records_.push_back(r);
}

void TokenSink::copy_range(const TokenList& input, std::uint32_t begin, std::uint32_t end) {
  for (std::uint32_t i = begin; i < end;) {
    const Token& t = input[i];
    if (t.kind == TokenKind::Open && t.partner < end) {
      copy(i);
      i = t.partner + 1;
    } else if (t.kind == TokenKind::Open || t.kind == TokenKind::Close) {
      ++i;  // a group the range cuts: its contents are copied one by one
    } else {
      copy(i++);
    }
  }
}

void TokenSink::ident(std::string_view text, SpanId span) { push(TARNEL_IDENT, 0, span, text); }

void TokenSink::punct(char c, bool joint, SpanId span) {
  push(TARNEL_PUNCT, joint ? TARNEL_JOINT : 0, span, std::string_view(&c, 1));
}

void TokenSink::puncts(std::string_view marks, SpanId span) {
  for (std::size_t i = 0; i < marks.size(); ++i) punct(marks[i], i + 1 < marks.size(), span);
}

void TokenSink::string(std::string_view value, SpanId span) { push(TARNEL_STRING, 0, span, value); }

void TokenSink::integer(std::uint64_t value, Suffix suffix, SpanId span) {
  push(TARNEL_INT, static_cast<std::uint8_t>(suffix), span, std::to_string(value));
}

void TokenSink::open(Delimiter delimiter, SpanId span) {
  open_groups_.push_back(delimiter);
  push(TARNEL_OPEN, static_cast<std::uint8_t>(delimiter), span, {});
}

void TokenSink::close() {
  Delimiter delimiter = open_groups_.back();
  open_groups_.pop_back();
  push(TARNEL_CLOSE, static_cast<std::uint8_t>(delimiter), call_site, {});
}

void TokenSink::source(std::string_view text) { push(TARNEL_SOURCE, 0, call_site, text); }

}  // namespace tarnel
