/*
 * Lets tests hand source text to the C entry point and compare its reply as one string. Text is
 * lexed into a table, the entry point fills a reply that refers to it, and the reply is printed
 * before being freed. The other helpers work on strings in that printed form, building an expected
 * error or shortening a long table, so they depend on the printer's spacing and span markers.
 */
#include "stand_in_host.hpp"

#include <algorithm>
#include <vector>

#include "host/buffer.hpp"
#include "standin/printer.hpp"

namespace tarnel {

// `source` is declared outside the try because both the entry point and the printer still need it
// after lexing.
std::string expand_text(std::uint32_t macro, std::string_view input_source, bool spans) {
  lex::LexedSource source;
  try {
    source = lex::lex(input_source);
  } catch (const lex::LexError& e) {
    return "lex error at " + std::to_string(e.at.line) + ":" + std::to_string(e.at.column) + ": " + e.message;
  }
  const tarnel_input input = source.input();
  tarnel_reply reply{};
  tarnel_expand(macro, &input, &reply);
  std::string printed = lex::print_reply(reply, source, lex::PrintOptions{spans});
  // Printing has to come first, as it reads the reply that this call releases.
  tarnel_reply_free(&reply);
  return printed;
}

std::string printed_compile_error(const std::string& start, const std::string& end, const std::string& message) {
  const std::string s = "@" + start + "/cs";
  const std::string e = "@" + end + "/cs";
  return ":" + s + ":" + s + " core" + s + " :" + s + ":" + s + " compile_error" + s + " !" + s + " {" + e + " \"" +
         message + "\"" + e + " }";
}

std::string condense_table(const std::string& printed) {
  std::size_t open = printed.find("__CASES");
  // Starting from `] =` passes the brackets of the table's type, so the next `[` opens its value.
  if (open != std::string::npos) open = printed.find("] =", open);
  if (open != std::string::npos) open = printed.find('[', open + 1);
  if (open == std::string::npos) return printed;
  const std::size_t first = printed.find(' ', open) + 1;  // past the bracket and its span marker
  const std::size_t close = printed.find(" ]", first);
  if (close == std::string::npos) return printed;
  // Entries are the tokens between separators, a separator a token that
  // begins with a comma.
  std::vector<std::string> entries(1);
  std::string separator = ",";
  std::size_t at = first;
  while (at < close) {
    std::size_t end = std::min(printed.find(' ', at), close);
    const std::string token = printed.substr(at, end - at);
    if (token[0] == ',') {
      separator = token;
      entries.emplace_back();
    } else {
      entries.back() += (entries.back().empty() ? "" : " ") + token;
    }
    at = end + 1;
  }
  // 255 separators give 256 entries; a trailing comma would make 257 and leave the text unchanged.
  if (entries.size() != 256) return printed;
  static constexpr char hex[] = "0123456789abcdef";
  auto byte = [](unsigned b) { return std::string{hex[b >> 4], hex[b & 15]}; };
  std::string runs;
  // Equal entries at 48 to 57 give lo = 48 and hi = 57, printed as `30-39`; the next run starts at
  // 58.
  for (unsigned lo = 0; lo < 256;) {
    unsigned hi = lo;
    while (hi + 1 < 256 && entries[hi + 1] == entries[lo]) ++hi;
    if (!runs.empty()) runs += " " + separator + " ";
    runs += byte(lo) + (hi > lo ? "-" + byte(hi) : "") + " " + entries[lo];
    lo = hi + 1;
  }
  return printed.substr(0, first) + runs + printed.substr(close);
}

TokenList tokens_of(const lex::LexedSource& source) { return decode_input(source.input()); }

}  // namespace tarnel
