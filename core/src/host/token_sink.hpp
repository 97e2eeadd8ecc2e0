// Builds a reply's token records in source order. Every token the macros make
// goes through here; the adapter turns each record into a compiler token.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "base/str.hpp"
#include "base/text.hpp"
#include "base/token.hpp"
#include "base/vec.hpp"
#include "tarnel/tarnel.h"

namespace tarnel {

enum class Suffix : std::uint8_t { Isize = TARNEL_SUFFIX_ISIZE, Usize = TARNEL_SUFFIX_USIZE };

// Where a new token's names resolve and which edition it reads in: those of
// its span, or those of the call site (at the span's location).
enum class Hygiene : std::uint8_t { OfSpan, CallSite };

class TokenSink {
 public:
  // Copies an input token, or a whole group given its Open, with its own span.
  void copy(std::uint32_t input_index);
  // Copies the group opened at input[open] with `delimiter` around its own
  // contents; its delimiters keep their location and take the call site's
  // hygiene, so lints see them as the expansion's.
  void regroup(std::uint32_t open, Delimiter delimiter);
  void ident(Str text, SpanId span = call_site, Hygiene hygiene = Hygiene::OfSpan);
  void punct(char c, bool joint = false, SpanId span = call_site, Hygiene hygiene = Hygiene::OfSpan);
  // A multi-character mark such as "::" or "=>": every character joint but the last.
  void puncts(Str marks, SpanId span = call_site, Hygiene hygiene = Hygiene::OfSpan);
  void string(Str value, SpanId span = call_site, Hygiene hygiene = Hygiene::OfSpan);
  void integer(std::uint64_t value, Suffix suffix, SpanId span = call_site);
  void open(Delimiter delimiter, SpanId span = call_site, Hygiene hygiene = Hygiene::OfSpan);
  void close();
  // Source text the host lexes into tokens carrying the call-site span.
  void source(Str text);

  // Room for `records` more records and `text` more bytes of text.
  void reserve(std::size_t records, std::size_t text);

  const Vec<tarnel_record>& records() const { return records_; }
  const Text& text() const { return text_; }
  // Hands the records and their text over, leaving the sink empty.
  Vec<tarnel_record> take_records() { return std::move(records_); }
  Text take_text() { return std::move(text_); }

 private:
  void push(std::uint8_t kind, std::uint8_t flags, SpanId span, Str text);

  Vec<tarnel_record> records_;
  Text text_;
  Vec<Delimiter> open_groups_;
};

}  // namespace tarnel
