// Fuzz target: bytes read as Rust source, lexed as the compiler would, then
// expanded by each macro through the entry point the adapter calls.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "reply_check.hpp"
#include "standin/lexer.hpp"

namespace {

using namespace tarnel::fuzz;

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Lexer output is a valid buffer, so the core has no reason to call it
// malformed, and a panic that names an internal error is a bug.
void check_panic_is_a_refusal(const tarnel_reply& reply) {
  if (!reply.panicked) return;
  const std::string_view text = panic_text(reply);
  if (text == "tarnel_macros: out of memory") return;
  if (starts_with(text, "malformed token buffer") || starts_with(text, "tarnel_macros:"))
    violation("fuzz_text", "lexer output refused or an internal error", &reply);
}

// `pub(super) const MAX_LENGTH: usize = <n>usize;` and nothing else.
bool is_max_length_item(const tarnel_reply& reply) {
  static constexpr struct {
    std::uint8_t kind;
    std::string_view text;
  } shape[] = {{TARNEL_IDENT, "pub"}, {TARNEL_OPEN, ""},       {TARNEL_IDENT, "super"},
               {TARNEL_CLOSE, ""},    {TARNEL_IDENT, "const"}, {TARNEL_IDENT, "MAX_LENGTH"},
               {TARNEL_PUNCT, ":"},   {TARNEL_IDENT, "usize"}, {TARNEL_PUNCT, "="},
               {TARNEL_INT, ""},      {TARNEL_PUNCT, ";"}};
  if (reply.count != std::size(shape)) return false;
  for (std::size_t i = 0; i < reply.count; ++i) {
    const tarnel_record& r = reply.records[i];
    const bool has_text = r.kind != TARNEL_OPEN && r.kind != TARNEL_CLOSE && r.kind != TARNEL_INT;
    if (r.kind != shape[i].kind || (has_text && text_of(reply, r) != shape[i].text)) return false;
  }
  return reply.records[1].flags == TARNEL_PARENTHESIS && reply.records[9].flags == TARNEL_SUFFIX_USIZE;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarnel::lex::LexedSource lexed;
  try {
    lexed = tarnel::lex::lex(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const tarnel::lex::LexError&) {
    return 0;  // the compiler would not have lexed it either
  }
  const tarnel_input input = lexed.input();
  expand_checked("fuzz_text", TARNEL_MACRO_MAX_LEN, input, [](const tarnel_reply& reply) {
    // The length-bound macro reports every failure as a compile error.
    if (reply.panicked && panic_text(reply) != "tarnel_macros: out of memory")
      violation("fuzz_text", "the length-bound macro panicked", &reply);
    if (classify(reply) == ReplyKind::Expansion && !is_max_length_item(reply))
      violation("fuzz_text", "the length-bound macro expanded to something other than its item", &reply);
  });
  expand_checked("fuzz_text", TARNEL_MACRO_MATCH_BYTE, input, check_panic_is_a_refusal);
  return 0;
}

#ifdef TARNEL_FUZZ_REPLAY
#include "replay_main.hpp"
#endif
