// Text rendering of token records for tests and the command-line expander.
// A reply is first resolved into plain tokens (copies looked up in the input,
// source runs lexed), then every token is written with its spacing and, when
// asked, its span marker.
#include "standin/printer.hpp"

#include <cstddef>
#include <string_view>

#include "standin/unicode.hpp"

namespace tarnel::lex {
namespace {

std::string_view slice(const char* text, std::size_t text_length, const tarnel_record& r) {
  // The offset is checked first, so `text_length - r.offset` cannot wrap below zero, as the sum of
  // offset and length could overflow. With 10 bytes of text, offset 8 and length 3 fail because
  // only 2 bytes remain. Null text yields the placeholder even for an empty slice.
  if (text == nullptr || r.offset > text_length || r.length > text_length - r.offset) return "<bad text>";
  return std::string_view(text + r.offset, r.length);
}

// Copies the slice into an owned string, so the token may outlive `input`. The caller picks the
// span, since a record's own span only has meaning in its own source's table.
ResolvedToken from_input(const LexedSource& input, const tarnel_record& r, std::uint32_t span) {
  return ResolvedToken{r.kind, r.flags, span, std::string(slice(input.text.data(), input.text.size(), r))};
}

// Appends input record `index`, or the whole group when it is an OPEN.
void copy_input(const LexedSource& input, std::uint32_t index, std::vector<ResolvedToken>& out) {
  const auto& records = input.records;
  if (index >= records.size()) {
    out.push_back(ResolvedToken{TARNEL_COPY, 0, 0, "<bad copy " + std::to_string(index) + ">"});
    return;
  }
  if (records[index].kind != TARNEL_OPEN) {
    out.push_back(from_input(input, records[index], records[index].span));
    return;
  }
  // The OPEN at `index` raises depth to 1 on the first pass, so the count reaches 0 at its
  // matching CLOSE. For `( a [ b ] )` depth runs 1, 1, 2, 2, 1, 0 and all six records are copied.
  std::size_t depth = 0;
  for (std::size_t i = index; i < records.size(); ++i) {
    const tarnel_record& r = records[i];
    out.push_back(from_input(input, r, r.span));
    if (r.kind == TARNEL_OPEN) ++depth;
    if (r.kind == TARNEL_CLOSE && --depth == 0) return;
  }
}

const char* open_text(std::uint8_t delimiter) {
  switch (delimiter) {
    case TARNEL_PARENTHESIS: return "(";
    case TARNEL_BRACE: return "{";
    case TARNEL_BRACKET: return "[";
    default: return "\u00AB";
  }
}

const char* close_text(std::uint8_t delimiter) {
  switch (delimiter) {
    case TARNEL_PARENTHESIS: return ")";
    case TARNEL_BRACE: return "}";
    case TARNEL_BRACKET: return "]";
    default: return "\u00BB";
  }
}

void append_marker(std::string& out, std::uint32_t span, const LexedSource& input) {
  // Tested before the table lookup, so the call site never prints as a line and column.
  if (span == 0) {
    out += "@cs";
  } else if (span < input.spans.size()) {
    out += '@';
    out += std::to_string(input.spans[span].line);
    out += ':';
    out += std::to_string(input.spans[span].column);
  } else {
    // An index past the table stays visible in the output, for example `@?7`, instead of being
    // read out of bounds.
    out += "@?" + std::to_string(span);
  }
}

}  // namespace

std::string string_literal(std::string_view value) {
  std::string out = "\"";
  detail::append_escaped(out, value, false);
  out += '"';
  return out;
}

std::vector<ResolvedToken> resolve_reply(const tarnel_reply& reply, const LexedSource& input) {
  std::vector<ResolvedToken> out;
  out.reserve(reply.count);
  for (std::size_t i = 0; i < reply.count; ++i) {
    const tarnel_record& r = reply.records[i];
    switch (r.kind) {
      // For copy and regroup records `offset` is an index into the input's records, not a position
      // in text.
      case TARNEL_COPY: copy_input(input, r.offset, out); break;
      case TARNEL_REGROUP: {
        // An index rather than a reference, because the copy may reallocate `out`. `copy_input`
        // appends at least one token even for a bad index, so `out[first]` exists.
        const std::size_t first = out.size();
        copy_input(input, r.offset, out);
        if (out[first].kind != TARNEL_OPEN) break;  // not a group: printed as it is, for the test to see
        // Both ends take the new delimiter, but only the opening one is marked for hygiene, as
        // closing delimiters print no marker. The tokens between keep their own flags and spans.
        out[first].flags = r.flags;
        out[first].call_site_hygiene = true;
        out.back().flags = r.flags;
        break;
      }
      case TARNEL_SOURCE: {
        const LexedSource run = lex(slice(reply.text, reply.text_length, r));
        // Spans of `run` index its own table, which dies with this scope, so each token gets 0,
        // the call site.
        for (const tarnel_record& t : run.records) out.push_back(from_input(run, t, 0));
        break;
      }
      default: {
        // The hygiene bit is split off so that later comparisons of `flags` with a delimiter or
        // suffix see the bare value.
        const auto flags = static_cast<std::uint8_t>(r.flags & ~TARNEL_CALL_SITE_HYGIENE);
        const bool hygiene = (r.flags & TARNEL_CALL_SITE_HYGIENE) != 0;
        out.push_back(
            ResolvedToken{r.kind, flags, r.span, std::string(slice(reply.text, reply.text_length, r)), hygiene});
        break;
      }
    }
  }
  return out;
}

std::string print_resolved(const std::vector<ResolvedToken>& tokens, const LexedSource& input, PrintOptions options) {
  std::string out;
  bool space = false;
  for (const ResolvedToken& t : tokens) {
    // `space` holds the previous token's decision: a joint `+` followed by `=` prints `+=`.
    if (space) out += ' ';
    space = true;
    switch (t.kind) {
      case TARNEL_OPEN: out += open_text(t.flags); break;
      case TARNEL_CLOSE: out += close_text(t.flags); continue;  // a group's marker is on its opening delimiter
      case TARNEL_STRING: out += string_literal(t.text); break;
      case TARNEL_INT:
        out += t.text;
        out += t.flags == TARNEL_SUFFIX_USIZE ? "usize" : "isize";
        break;
      case TARNEL_PUNCT:
        out += t.text;
        space = (t.flags & TARNEL_JOINT) == 0;
        break;
      // The placeholder for a bad copy has no real span, so it skips the marker.
      case TARNEL_COPY: out += t.text; continue;
      default: out += t.text; break;
    }
    if (options.spans) {
      append_marker(out, t.span, input);
      if (t.call_site_hygiene) out += "/cs";
    }
  }
  return out;
}

std::string print_reply(const tarnel_reply& reply, const LexedSource& input, PrintOptions options) {
  if (reply.panicked) {
    return "panic: " + std::string(reply.text == nullptr ? "" : std::string_view(reply.text, reply.text_length));
  }
  try {
    return print_resolved(resolve_reply(reply, input), input, options);
  } catch (const LexError& e) {
    // Replaces the whole rendering, including tokens resolved before the failing run.
    return "<source run does not lex: " + e.message + ">";
  }
}

std::string print_tokens(const LexedSource& source, PrintOptions options) {
  std::vector<ResolvedToken> tokens;
  tokens.reserve(source.records.size());
  for (const tarnel_record& r : source.records) tokens.push_back(from_input(source, r, r.span));
  return print_resolved(tokens, source, options);
}

}  // namespace tarnel::lex
