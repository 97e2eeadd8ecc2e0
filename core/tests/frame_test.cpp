// The frame around both macros and the entry point's failure replies.
#include "frame/frame.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/token_sink.hpp"
#include "stand_in_host.hpp"
#include "standin/lexer.hpp"
#include "standin/printer.hpp"
#include "syntax/parse_stream.hpp"
#include "tarnel/tarnel.h"

namespace {

using tarnel::ParseError;
using tarnel::TokenSink;
using tarnel::syntax::ParseStream;

// Runs the frame with `parse` and an expansion that emits "ok".
std::string run(std::string_view text, const std::function<void(ParseStream&)>& parse) {
  // `source` has to stay alive after lexing, because `print_reply` below needs it to resolve spans
  // and copied tokens.
  auto source = tarnel::lex::lex(text);
  tarnel::TokenList tokens = tarnel::tokens_of(source);
  TokenSink out;
  // The first callback parses and returns a model, which the second receives. The model is a dummy
  // 0 here, so `ok` in the output shows that parsing succeeded and the frame accepted what was
  // left over.
  tarnel::run_frame(
      tokens, out,
      [&](ParseStream& in) {
        parse(in);
        return 0;
      },
      [](int, TokenSink& sink) { sink.ident("ok"); });
  // The reply borrows the buffers of `out`, so `out` must not change or go away before printing.
  // The leading 0 marks a reply that is not a panic.
  tarnel_reply reply{0, out.records().data(), out.records().size(), out.text().data(), out.text().size(), nullptr};
  return tarnel::lex::print_reply(reply, source, {true});
}

// One place serves as both start and end. `message` must be given as it looks inside a printed
// string literal, with quotes and backslashes already escaped.
std::string error(const std::string& at, const std::string& message) {
  return tarnel::printed_compile_error(at, at, message);
}

TEST(Frame, LeftoverTokensAtTheTopLevel) {
  EXPECT_EQ(run("a b", [](ParseStream& in) { in.advance(); }), error("1:3", "unexpected token"));
  // Invisible groups are looked into, and empty ones are nothing left over.
  EXPECT_EQ(run("a «» «« »»", [](ParseStream& in) { in.advance(); }), "ok@cs");
  // Column 3 is the invisible delimiter and column 4 the `b`; the error must name the real token.
  EXPECT_EQ(run("a «b»", [](ParseStream& in) { in.advance(); }), error("1:4", "unexpected token"));
}

TEST(Frame, EndOfInputErrorsPointAtTheEndOfTheirGroup) {
  EXPECT_EQ(run("", [](ParseStream& in) { in.fail_expected("`,`"); }),
            error("cs", "unexpected end of input, expected `,`"));
  // Inside a group, the end of input is its closing delimiter, here column 5. The empty input
  // above has no such delimiter and falls back to the call site.
  EXPECT_EQ(run("x (a)",
                [](ParseStream& in) {
                  in.advance();
                  // The earlier `advance` passed `x`; this one passes the group and hands its
                  // result to `enter`.
                  ParseStream inner = in.enter(in.advance());
                  inner.advance();
                  inner.fail_expected("`,`");
                }),
            error("1:5", "unexpected end of input, expected `,`"));
}

TEST(Frame, ErrorSpansRunFromStartToEnd) {
  // The first seven tokens carry the start, the brace group and its literal the end.
  std::string printed = run("a\n  b", [](ParseStream& in) {
    // Peeking takes neither token, so both spans can be read before the error is raised.
    in.fail_span(in.span_of(in.peek_index(0)), in.span_of(in.peek_index(1)), "say \"hi\" \\ there");
  });
  EXPECT_EQ(printed, tarnel::printed_compile_error("1:1", "2:3", "say \\\"hi\\\" \\\\ there"));
}

TEST(Entry, MalformedBuffersAndUnknownMacrosArePanicReplies) {
  // The text is the two bytes `ab` in each call, so offset 1 with length 9 runs past it. `spans`
  // is the number of spans the buffer claims to have.
  auto call = [](std::uint32_t macro, const std::vector<tarnel_record>& records, std::uint32_t spans) {
    std::string text = "ab";
    tarnel_input input{records.data(), records.size(), text.data(), text.size(), spans};
    tarnel_reply reply{};
    int panicked = tarnel_expand(macro, &input, &reply);
    // The message is copied before `tarnel_reply_free` releases the text it points to.
    std::string message(reply.text, reply.text_length);
    EXPECT_EQ(panicked, reply.panicked);
    tarnel_reply_free(&reply);
    return panicked ? "panic: " + message : "ok";
  };
  using R = tarnel_record;
  EXPECT_EQ(call(7, {}, 1), "panic: tarnel_macros: unknown macro 7");
  // With one span, index 0 is the only valid one, so 5 is refused.
  EXPECT_EQ(call(0, {R{TARNEL_IDENT, 0, 0, 5, 0, 1}}, 1),
            "panic: malformed token buffer: record 0: span index out of range");
  EXPECT_EQ(call(0, {R{TARNEL_IDENT, 0, 0, 0, 1, 9}}, 1), "panic: malformed token buffer: record 0: text out of range");
  // The record named is the opening one, not the end of the buffer.
  EXPECT_EQ(call(0, {R{TARNEL_OPEN, TARNEL_BRACE, 0, 0, 0, 0}}, 1),
            "panic: malformed token buffer: record 0: unclosed group");
  EXPECT_EQ(call(0, {R{TARNEL_OPEN, TARNEL_BRACE, 0, 0, 0, 0}, R{TARNEL_CLOSE, TARNEL_BRACKET, 0, 0, 0, 0}}, 1),
            "panic: malformed token buffer: record 1: mismatched delimiters");
  EXPECT_EQ(call(0, {R{TARNEL_PUNCT, 0, 0, 0, 0, 1}}, 1), "panic: malformed token buffer: record 0: bad punctuation");
  // Copy records belong to replies and are refused as input.
  EXPECT_EQ(call(0, {R{TARNEL_COPY, 0, 0, 0, 0, 0}}, 1), "panic: malformed token buffer: record 0: bad record kind");
  EXPECT_EQ(call(0, {}, 1), "ok");
  // The compiler's lexer refuses a bad escape, but a buffer may still carry one.
  std::string bad = "\"\\q\"";
  tarnel_record literal{TARNEL_LITERAL, 0, 0, 0, 0, static_cast<std::uint32_t>(bad.size())};
  tarnel_input input{&literal, 1, bad.data(), bad.size(), 1};
  tarnel_reply reply{};
  // A bad literal is the macro user's error, so it comes back as an ordinary reply holding a
  // compile error, not as a panic.
  EXPECT_EQ(tarnel_expand(TARNEL_MACRO_MAX_LEN, &input, &reply), 0);
  // This must be an ASSERT, because the next check reads record 8, the literal inside the group.
  ASSERT_EQ(reply.count, 10u);  // seven tokens, then the group: open, literal, close
  EXPECT_EQ(std::string(reply.text + reply.records[8].offset, reply.records[8].length), "invalid string literal");
  tarnel_reply_free(&reply);
  // Span 0 is the call site and must exist even without tokens; the same empty call passes above
  // with one span.
  EXPECT_EQ(call(0, {}, 0), "panic: malformed token buffer: record 0: no call-site span");
}

}  // namespace
