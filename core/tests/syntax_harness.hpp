// Test support for the recognizers: lexes Rust text, runs one parse over the
// whole token list, and describes what it read (token ranges as text, errors
// as `L:C: message`, with `cs` for the call site).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/error.hpp"
#include "base/token.hpp"
#include "stand_in_host.hpp"
#include "standin/lexer.hpp"
#include "syntax/parse_notes.hpp"
#include "syntax/parse_stream.hpp"
#include "syntax/pattern.hpp"
#include "syntax/render.hpp"

namespace tarnel::testing {

class Harness {
 public:
  explicit Harness(std::string_view source)
      : text_(source),
        source_(std::make_unique<lex::LexedSource>(lex::lex(source))),
        tokens_(tokens_of(*source_)),
        stream_(tokens_, 0, static_cast<std::uint32_t>(tokens_.size()), call_site, notes_) {}

  syntax::ParseStream& in() { return stream_; }
  const TokenList& tokens() const { return tokens_; }

  // The source text that tokens [begin, end) were lexed from.
  std::string text(std::uint32_t begin, std::uint32_t end) const {
    if (begin >= end) return "";
    std::size_t from = offset_of(source_->spans.at(tokens_[begin].span));
    const Token& last = tokens_[end - 1];
    std::size_t to = offset_of(source_->spans.at(last.span));
    if (last.kind == TokenKind::Close) {
      to += char_length(to);
    } else {
      // A lifetime's identifier is spanned from its `'`.
      to = text_.find(std::string_view(last.text.data(), last.text.size()), to) + last.text.size();
    }
    return text_.substr(from, to - from);
  }
  // The unread rest of the input.
  std::string rest() const {
    std::uint32_t at = stream_.position();
    while (at < tokens_.size() && tokens_[at].kind == TokenKind::Close) ++at;
    return text(at, static_cast<std::uint32_t>(tokens_.size()));
  }

  std::string where(SpanId span) const {
    if (span == call_site) return "cs";
    const lex::Position& p = source_->spans.at(span);
    return std::to_string(p.line) + ":" + std::to_string(p.column);
  }
  std::string describe(const ParseError& e) const { return where(e.start) + ": " + std_string(e.message); }

 private:
  std::size_t char_length(std::size_t at) const {
    unsigned char c = static_cast<unsigned char>(text_[at]);
    return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  }
  // Lines and columns count from 1; columns count characters.
  std::size_t offset_of(const lex::Position& p) const {
    std::size_t at = 0;
    for (std::uint32_t line = 1; line < p.line; ++line) at = text_.find('\n', at) + 1;
    for (std::uint32_t column = 1; column < p.column; ++column) at += char_length(at);
    return at;
  }

  std::string text_;
  std::unique_ptr<lex::LexedSource> source_;
  TokenList tokens_;
  syntax::ParseNotes notes_;
  syntax::ParseStream stream_;
};

inline std::string pat_kind_name(syntax::PatKind kind) { return std_string(syntax::pat_kind_name(kind)); }

// A row of a table: Rust text in, what was read (or the failure) out.
struct Case {
  const char* source;
  const char* expected;
};

// `piece`, `n` times over: input of hostile sizes.
inline std::string repeat(std::string_view piece, std::size_t n) {
  std::string out;
  out.reserve(piece.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += piece;
  return out;
}

// Runs `parse` and returns its description, or the error's.
template <typename Parse>
std::string outcome(Harness& h, Parse parse) {
  try {
    return parse(h);
  } catch (const ParseError& e) {
    return "error " + h.describe(e);
  } catch (const Refusal& r) {
    return "panic " + std_string(r.message);
  } catch (const lex::LexError& e) {
    return "lex error " + e.message;
  }
}

}  // namespace tarnel::testing
