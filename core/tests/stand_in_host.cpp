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
  std::string printed = lex::print_reply(reply, source, lex::PrintOptions{spans});
  tarnel_reply_free(&reply);
  return printed;
}

TokenList tokens_of(const lex::LexedSource& source) { return decode_input(source.input()); }

}  // namespace tarnel
