/*
 * Turns each call into one fixed-size record at the end of records_, so call order is token order.
 * Text is stored end to end in text_, and a record finds its own by offset and length. Copy and
 * regroup records carry no text and use offset for an input index instead. Groups stay flat: open
 * and close append separate records, paired through the open_groups_ stack.
 */
#include "host/token_sink.hpp"

#include "base/str.hpp"

namespace tarnel {

namespace {

// The hygiene flag shares one byte with the joint mark or the delimiter, so it is OR-ed in and
// leaves them as they are.
std::uint8_t with_hygiene(std::uint8_t flags, Hygiene hygiene) {
  return hygiene == Hygiene::CallSite ? static_cast<std::uint8_t>(flags | TARNEL_CALL_SITE_HYGIENE) : flags;
}

}  // namespace

void TokenSink::push(std::uint8_t kind, std::uint8_t flags, SpanId span, Str text) {
  tarnel_record r{};
  r.kind = kind;
  r.flags = flags;
  r.span = span;
  // Read before the append below, as the old size is where the new text starts: `ab` then `cde`
  // get offsets 0 and 2.
  r.offset = static_cast<std::uint32_t>(text_.size());
  r.length = static_cast<std::uint32_t>(text.size());
  if (!text.empty()) text_.append(text);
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

void TokenSink::regroup(std::uint32_t open, Delimiter delimiter) {
  tarnel_record r{};
  r.kind = TARNEL_REGROUP;
  r.flags = static_cast<std::uint8_t>(delimiter);
  r.offset = open;
  records_.push_back(r);
}

void TokenSink::ident(Str text, SpanId span, Hygiene hygiene) {
  push(TARNEL_IDENT, with_hygiene(0, hygiene), span, text);
}

void TokenSink::punct(char c, bool joint, SpanId span, Hygiene hygiene) {
  push(TARNEL_PUNCT, with_hygiene(joint ? TARNEL_JOINT : 0, hygiene), span, Str(&c, 1));
}

void TokenSink::puncts(Str marks, SpanId span, Hygiene hygiene) {
  // `=>` gives a joint `=`, then a `>` that is not joint.
  for (std::size_t i = 0; i < marks.size(); ++i) punct(marks[i], i + 1 < marks.size(), span, hygiene);
}

void TokenSink::string(Str value, SpanId span, Hygiene hygiene) {
  push(TARNEL_STRING, with_hygiene(0, hygiene), span, value);
}

void TokenSink::integer(std::uint64_t value, Suffix suffix, SpanId span) {
  const Decimal digits(value);
  push(TARNEL_INT, static_cast<std::uint8_t>(suffix), span, digits.view());
}

void TokenSink::open(Delimiter delimiter, SpanId span, Hygiene hygiene) {
  open_groups_.push_back(delimiter);
  push(TARNEL_OPEN, with_hygiene(static_cast<std::uint8_t>(delimiter), hygiene), span, {});
}

void TokenSink::close() {
  // Needs a group still open; taking the delimiter from the stack makes the closing record match
  // the innermost open one.
  Delimiter delimiter = open_groups_.back();
  open_groups_.pop_back();
  push(TARNEL_CLOSE, static_cast<std::uint8_t>(delimiter), call_site, {});
}

void TokenSink::source(Str text) { push(TARNEL_SOURCE, 0, call_site, text); }

}  // namespace tarnel
