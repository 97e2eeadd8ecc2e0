// tarnel-expand: expands one macro invocation written in a file (or read from
// standard input) the way the compiler would, without the compiler.
//
//   tarnel-expand [FILE]
//
// The text holds `match_byte! { ... }` or `_tarnel_internal_max_len!( ... )`
// (any delimiter). The expansion goes to standard output (exit 0). A parse
// error's compile-error form, a panic reply or a lex error goes to standard
// error as `FILE:LINE:COLUMN: message` (exit 1). Bad usage exits 2.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "standin/lexer.hpp"
#include "standin/printer.hpp"
#include "tarnel/tarnel.h"

namespace {

using tarnel::lex::LexedSource;
using tarnel::lex::Position;
using tarnel::lex::ResolvedToken;

struct Diagnostic {
  Position at;
  std::string message;
};

// `joint` must match exactly: in `::` the first colon passes only with true and the second only
// with false.
bool is_punct(const ResolvedToken& t, char c, bool joint) {
  return t.kind == TARNEL_PUNCT && t.text.size() == 1 && t.text[0] == c && ((t.flags & TARNEL_JOINT) != 0) == joint;
}

bool is_ident(const ResolvedToken& t, std::string_view word) { return t.kind == TARNEL_IDENT && t.text == word; }

// When the whole expansion is a run of `::core::compile_error! { "message" }`,
// the messages at the positions of their first tokens.
std::optional<std::vector<Diagnostic>> compile_errors(const std::vector<ResolvedToken>& tokens,
                                                      const LexedSource& input) {
  // One error is ten tokens, `: : core : : compile_error ! { "message" }`, so twenty tokens can
  // only be two errors. An empty expansion is no error and gets printed as ordinary output.
  constexpr std::size_t form = 10;
  if (tokens.empty() || tokens.size() % form != 0) return std::nullopt;
  std::vector<Diagnostic> out;
  for (std::size_t i = 0; i < tokens.size(); i += form) {
    const ResolvedToken* t = &tokens[i];
    const bool matches = is_punct(t[0], ':', true) && is_punct(t[1], ':', false) && is_ident(t[2], "core") &&
                         is_punct(t[3], ':', true) && is_punct(t[4], ':', false) && is_ident(t[5], "compile_error") &&
                         is_punct(t[6], '!', false) && t[7].kind == TARNEL_OPEN && t[7].flags == TARNEL_BRACE &&
                         (t[8].kind == TARNEL_STRING || t[8].kind == TARNEL_LITERAL) && t[9].kind == TARNEL_CLOSE;
    // A single group of another shape makes the whole expansion count as ordinary code, even after
    // earlier groups matched.
    if (!matches) return std::nullopt;
    // A span index beyond the input's table falls back to entry 0, which `run` has pointed at the
    // macro name.
    const Position at = t[0].span < input.spans.size() ? input.spans[t[0].span] : input.spans[0];
    out.push_back(Diagnostic{at, t[8].text});
  }
  return out;
}

// An unknown name yields no value, which `run` reports in the same way as a malformed invocation.
std::optional<tarnel_macro> macro_named(std::string_view name) {
  if (name == "match_byte") return TARNEL_MACRO_MATCH_BYTE;
  if (name == "_tarnel_internal_max_len") return TARNEL_MACRO_MAX_LEN;
  return std::nullopt;
}

void report(const std::string& file, Position at, std::string_view message) {
  std::cerr << file << ':' << at.line << ':' << at.column << ": " << message << '\n';
}

// Returns the process's exit status, 0 or 1. The text is lexed whole, checked for shape, cut down
// to the group's contents and expanded; each failure is reported at a position in the original
// file.
int run(const std::string& file, const std::string& text) {
  LexedSource whole;
  try {
    whole = tarnel::lex::lex(text);
  } catch (const tarnel::lex::LexError& e) {
    report(file, e.at, e.message);
    return 1;
  }

  // NAME ! OPEN ... CLOSE, and at most a `;` after it.
  const auto& r = whole.records;
  // The view points into `whole.text`, so `word` is usable only until that text is moved into
  // `input` below.
  const auto word = [&](std::size_t i) { return std::string_view(whole.text).substr(r[i].offset, r[i].length); };
  std::optional<tarnel_macro> macro;
  if (!r.empty() && r[0].kind == TARNEL_IDENT) macro = macro_named(word(0));
  // Four records are the minimum: name, `!`, opening and closing delimiter. Checking the size
  // before indexing keeps `r[1]` and `r[2]` in range.
  const bool shaped = macro && r.size() >= 4 && r[1].kind == TARNEL_PUNCT && word(1) == "!" &&
                      r[2].kind == TARNEL_OPEN && r[2].flags != TARNEL_INVISIBLE;
  std::size_t close = 0;
  if (shaped) {
    std::size_t depth = 0;
    // Counting starts at the outer delimiter, so depth first returns to 0 at its partner. For
    // `match_byte! { a { } }` the depth goes 1, 2, 1, 0 and `close` ends at 6, the last of seven
    // records. Without a partner `close` reaches `r.size()`, which fails both end checks below.
    for (close = 2; close < r.size(); ++close) {
      if (r[close].kind == TARNEL_OPEN) ++depth;
      if (r[close].kind == TARNEL_CLOSE && --depth == 0) break;
    }
  }
  const bool rest_ok =
      shaped &&
      (close + 1 == r.size() || (close + 2 == r.size() && r[close + 1].kind == TARNEL_PUNCT && word(close + 1) == ";"));
  if (!rest_ok) {
    // Empty input has no record to point at, so the report uses the start of the file.
    const Position at = r.empty() ? Position{1, 1} : whole.spans[r[0].span];
    report(file, at, "expected one invocation: `match_byte! { ... }` or `_tarnel_internal_max_len!( ... )`");
    return 1;
  }

  // The macro's input: the records inside the outer group, their span
  // indices unchanged; the call site is the macro name.
  LexedSource input;
  input.text = std::move(whole.text);
  input.spans = std::move(whole.spans);
  // Entry 0 stands for the call site, so it takes the macro name's position before the input is
  // built; errors without a place of their own then land on the name.
  input.spans[0] = input.spans[r[0].span];
  // Skips name, `!` and opening delimiter, and stops before the closing one. An empty group has
  // `close` at 3 and gives no records. `r` is still valid here because only the text and spans
  // were moved out of `whole`.
  input.records.assign(r.begin() + 3, r.begin() + static_cast<std::ptrdiff_t>(close));
  const Position call_site = input.spans[0];

  const tarnel_input in = input.input();
  tarnel_reply reply{};
  tarnel_expand(*macro, &in, &reply);
  int status = 0;
  // A panic reply is handled first and its tokens are not resolved. Its message may be null or
  // empty, and the view borrows from the reply, so it is reported before the reply is freed.
  if (reply.panicked) {
    const std::string_view message = reply.text == nullptr ? "" : std::string_view(reply.text, reply.text_length);
    report(file, call_site, message.empty() ? "proc macro panicked" : "proc macro panicked: " + std::string(message));
    status = 1;
  } else {
    // Catching the lex error here lets control still reach the call that frees the reply.
    try {
      const std::vector<ResolvedToken> tokens = tarnel::lex::resolve_reply(reply, input);
      // Errors and printed code exclude each other: standard output receives an expansion only
      // when it isn't made up entirely of compile errors.
      if (const auto errors = compile_errors(tokens, input)) {
        for (const Diagnostic& d : *errors) report(file, d.at, d.message);
        status = 1;
      } else {
        std::cout << tarnel::lex::print_resolved(tokens, input) << '\n';
      }
    } catch (const tarnel::lex::LexError& e) {
      report(file, call_site, "expansion holds source text that does not lex: " + e.message);
      status = 1;
    }
  }
  tarnel_reply_free(&reply);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // At most one argument is accepted, and asking for help also exits with 2.
  if (argc > 2 || (argc == 2 && (std::string_view(argv[1]) == "-h" || std::string_view(argv[1]) == "--help"))) {
    std::cerr << "usage: tarnel-expand [FILE]\n"
                 "Expands one `match_byte! { ... }` or `_tarnel_internal_max_len!( ... )` invocation\n"
                 "read from FILE or standard input.\n";
    return 2;
  }
  std::string file = "<stdin>";
  std::string text;
  // A lone `-` reads standard input just as no argument does, and reports then keep the `<stdin>`
  // name.
  if (argc == 2 && std::string_view(argv[1]) != "-") {
    file = argv[1];
    // Binary mode keeps the file's bytes as they are, with no newline translation before lexing.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::cerr << "tarnel-expand: cannot read " << file << '\n';
      return 2;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }
  return run(file, text);
}
