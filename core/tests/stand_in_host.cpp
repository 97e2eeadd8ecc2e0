/*
 * Plays the host's side of an expansion: lexes the text, passes the tokens to the C entry point
 * and prints the reply it fills in.
 */
#include "stand_in_host.hpp"

#include "host/buffer.hpp"
#include "standin/printer.hpp"

namespace tarnel {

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
  // Printing must come before the reply is freed, and `source` must still be alive.
  std::string printed = lex::print_reply(reply, source, lex::PrintOptions{spans});
  tarnel_reply_free(&reply);
  return printed;
}

std::string printed_compile_error(const std::string& start, const std::string& end, const std::string& message) {
  const std::string s = "@" + start + "/cs";
  // Only the opening brace and the message carry the end's mark; the tokens before them carry the
  // start's.
  const std::string e = "@" + end + "/cs";
  return ":" + s + ":" + s + " core" + s + " :" + s + ":" + s + " compile_error" + s + " !" + s + " {" + e + " \"" +
         message + "\"" + e + " }";
}

TokenList tokens_of(const lex::LexedSource& source) { return decode_input(source.input()); }

}  // namespace tarnel
