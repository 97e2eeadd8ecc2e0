// The stand-in lexer against what the compiler hands a macro, written as the
// printer renders it. Expected texts were checked against rustc's own
// proc_macro token streams for the same input.
#include "standin/lexer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <string>
#include <string_view>

#include "stand_in_host.hpp"
#include "standin/printer.hpp"

namespace {

using tarnel::lex::lex;
using tarnel::lex::LexError;
using tarnel::lex::print_tokens;
using tarnel::lex::PrintOptions;

// The views borrow their text, which here comes from string literals that outlive the tests.
struct Case {
  std::string_view source;
  std::string_view printed;
};

// A lexing error becomes text of the form `error LINE:COLUMN message`, so an unexpected failure
// shows up as a mismatch for its own case and the remaining cases still run.
std::string printed(std::string_view source, bool spans = false) {
  try {
    return print_tokens(lex(source), PrintOptions{spans});
  } catch (const LexError& e) {
    return "error " + std::to_string(e.at.line) + ":" + std::to_string(e.at.column) + " " + e.message;
  }
}

// `end` points one past the last case. EXPECT lets the loop go on after a mismatch, so one run
// lists each failing source.
void expect_all(const Case* begin, const Case* end, bool spans = false) {
  for (const Case* c = begin; c != end; ++c) {
    EXPECT_EQ(printed(c->source, spans), c->printed) << "source: " << c->source;
  }
}

// The array size is deduced, so adding a case needs no count to be updated.
template <std::size_t N>
void expect_all(const Case (&cases)[N], bool spans = false) {
  expect_all(cases, cases + N, spans);
}

TEST(Lexer, IdentifiersAndKeywords) {
  // `b`, `c`, `r`, `br` and `cr` are literal prefixes only when a quote or hash follows; here
  // spaces follow, so they are ordinary identifiers. A combining mark stays part of the identifier
  // it follows, and U+2028 counts as white space.
  const Case cases[] = {
      {"a _ _a a1 self Self crate", "a _ _a a1 self Self crate"},
      {"r#foo r#match r#r", "r#foo r#match r#r"},
      {"\u00e9t\u00e9 \u0394x x\u0301", "\u00e9t\u00e9 \u0394x x\u0301"},
      {"b c r br cr bx", "b c r br cr bx"},
      {"", ""},
      {"  \t\n\u2028 ", ""},
  };
  expect_all(cases);
}

TEST(Lexer, LifetimesAreAJointQuoteAndAnIdentifier) {
  // The quote is printed tight against the name because it is joint, and the two are separate
  // records. In `for<'a, 'b>` a quote followed by a name and no closing quote is read as a
  // lifetime and not as a character.
  const Case cases[] = {
      {"'static 'a: 'b", "'static 'a : 'b"},
      {"&'a T", "& 'a T"},  // the `&` is alone: the compiler sees a lifetime token after it
      {"'_", "'_"},
      {"'r#a", "'r#a"},
      {"'outer: loop { break 'outer; }", "'outer : loop { break 'outer ; }"},
      {"for<'a, 'b>", "for < 'a , 'b >"},
  };
  expect_all(cases);
  // Both tokens carry the span of the quote.
  EXPECT_EQ(printed("x 'abc", true), "x@1:1 '@1:3abc@1:3");
}

TEST(Lexer, JointSpacing) {
  const Case cases[] = {
      {"::", "::"},
      {"=>", "=>"},
      {"..=", "..="},
      {"||", "||"},
      {"a::b", "a :: b"},
      {": :", ": :"},
      {"+/**/+", "+ +"},
      {"+//\n+", "+ +"},
      {"<<=", "<<="},
      {"->", "->"},
      {"#!", "#!"},
      {"$x", "$ x"},
      {"@ ~ ? ; ,", "@ ~ ? ; ,"},
      {"a-(b)", "a - ( b )"},
      {"|a, b| a", "| a , b | a"},
      {"&&x", "&& x"},
  };
  expect_all(cases);
  // A joint flag is kept only on the punctuation itself.
  const auto source = lex("::a");
  // The size is asserted first because the next checks index the records: two colons and `a`.
  ASSERT_EQ(source.records.size(), 3u);
  // The first colon is joint because another punctuation character follows directly; the second is
  // followed by a name and has no flag.
  EXPECT_EQ(source.records[0].flags, TARNEL_JOINT);
  EXPECT_EQ(source.records[1].flags, 0);
}

TEST(Lexer, IntegersAndFloats) {
  // A dot belongs to the number unless another dot or the start of a name follows, so `1.` is a
  // float, but `1..2` is a range and `1.e5` a field access. The lexer does not look at what came
  // before: `x.0.1` yields the single float `0.1`, which a parser of tuple fields has to split. In
  // `0x1e` the `e` is a hexadecimal digit, not an exponent.
  const Case cases[] = {
      {"0 1 42 1_000 0_", "0 1 42 1_000 0_"},
      {"0x1f 0xFF_u8 0o17 0b1010 0b_1", "0x1f 0xFF_u8 0o17 0b1010 0b_1"},
      {"1u8 2i64 3usize 4f32 5x", "1u8 2i64 3usize 4f32 5x"},
      {"1.5 2.0E-3 1e5 1e+5 1E5f32 1_e5 1e_5 1.0_ 1.0f", "1.5 2.0E-3 1e5 1e+5 1E5f32 1_e5 1e_5 1.0_ 1.0f"},
      {"1.", "1."},
      {"1. + 2", "1. + 2"},
      {"1..2", "1 .. 2"},
      {"1..=2", "1 ..= 2"},
      {"1.foo()", "1 . foo ( )"},
      {"1.e5", "1 . e5"},
      {"1._0", "1 . _0"},
      {"0.0.1", "0.0 . 1"},
      {"x.0.1", "x . 0.1"},
      {"12.3.4", "12.3 . 4"},
      {"0x1e", "0x1e"},
      {"0e1", "0e1"},
  };
  expect_all(cases);
}

TEST(Lexer, CharactersAndBytes) {
  // Escapes are kept as written and not decoded, and a suffix stays in the literal's own token.
  // `'1'` and `'_'` must be recognised by their closing quote, since `'_` without one is a
  // lifetime.
  const Case cases[] = {
      {"'a' '\\n' '\\'' '\"' '\\\\' '\\0' '\\x7f' '\\u{1F600}' '\\u{1_0}'",
       "'a' '\\n' '\\'' '\"' '\\\\' '\\0' '\\x7f' '\\u{1F600}' '\\u{1_0}'"},
      {"'\u00e9' '/' ' '", "'\u00e9' '/' ' '"},
      {"b'a' b'\\xff' b'\\''", "b'a' b'\\xff' b'\\''"},
      {"'a'suffix", "'a'suffix"},
      {"'1' '_'", "'1' '_'"},
  };
  expect_all(cases);
}

TEST(Lexer, Strings) {
  // A raw string ends at a quote followed by as many hashes as opened it. In `r##"a"#"##` the
  // quote after `a` has one hash and two are needed, so it is content. Backslashes in raw strings
  // are content too, which is why `br#"\"#` is complete.
  const Case cases[] = {
      {R"("" "a" "\"" "\\" "\n\t\r\0" "\x41" "\u{e9}" "'" "\'")",
       R"("" "a" "\"" "\\" "\n\t\r\0" "\x41" "\u{e9}" "'" "\'")"},
      {"\"two\nlines\"", "\"two\nlines\""},
      {"\"a\\\n   b\"", "\"a\\\n   b\""},  // a line continuation stays as written
      {R"("a"suffix)", R"("a"suffix)"},
      {R"(b"abc\xff" b"\"")", R"(b"abc\xff" b"\"")"},
      {R"(c"abc" c"\xff" c"\u{e9}")", R"(c"abc" c"\xff" c"\u{e9}")"},
      {R"(r"a\b" r#"a"b"# r##"a"#"## r#""#)", R"(r"a\b" r#"a"b"# r##"a"#"## r#""#)"},
      {R"(br"a" br#"\"# cr"x" cr##"y"##)", R"(br"a" br#"\"# cr"x" cr##"y"##)"},
      {"r\"\u00e9\"", "r\"\u00e9\""},
      {"\"a\" \"b\"", "\"a\" \"b\""},
  };
  expect_all(cases);
}

TEST(Lexer, GroupsAndInvisibleGroups) {
  const Case cases[] = {
      {"(a) [b] {c}", "( a ) [ b ] { c }"},
      {"()", "( )"},
      {"((()))", "( ( ( ) ) )"},
      {"\u00ab x \u00bb", "\u00ab x \u00bb"},
      {"\u00ab\u00ab1\u00bb + 2\u00bb", "\u00ab \u00ab 1 \u00bb + 2 \u00bb"},
  };
  expect_all(cases);
  // The invisible pair produces records of its own even when empty, giving four records in all.
  const auto source = lex("(\u00ab\u00bb)");
  ASSERT_EQ(source.records.size(), 4u);
  EXPECT_EQ(source.records[0].kind, TARNEL_OPEN);
  EXPECT_EQ(source.records[0].flags, TARNEL_PARENTHESIS);
  EXPECT_EQ(source.records[1].flags, TARNEL_INVISIBLE);
  // Closing records come innermost first, so this one ends the invisible group and the parenthesis
  // closes in the record after it.
  EXPECT_EQ(source.records[2].kind, TARNEL_CLOSE);
  EXPECT_EQ(source.records[2].flags, TARNEL_INVISIBLE);
}

TEST(Lexer, CommentsAreSkipped) {
  const Case cases[] = {
      {"a // b\nc", "a c"},
      {"a /* b */ c", "a c"},
      {"a /* /* nested */ still */ c", "a c"},
      {"a /**/ b /***/ c /*** x */ d //// e\nf", "a b c d f"},
      {"a/*x*/b", "a b"},
  };
  expect_all(cases);
}

TEST(Lexer, DocCommentsBecomeAttributes) {
  // The `!` forms produce an extra `!` token after `#`. The text is taken as written: the block
  // case keeps its leading stars and turns each line break into `\n`. In the last case the `+` is
  // not joint even though the attribute's `#` comes next, because the source had a comment there
  // and not punctuation.
  const Case cases[] = {
      {"/// x", "# [ doc = \" x\" ]"},
      {"///x\ny", "# [ doc = \"x\" ] y"},
      {"//! inner", "# ! [ doc = \" inner\" ]"},
      {"/** block */", "# [ doc = \" block \" ]"},
      {"/*! inner */", "# ! [ doc = \" inner \" ]"},
      {"/**\n * a\n */", "# [ doc = \"\\n * a\\n \" ]"},
      {"/** a /* b */ c */", "# [ doc = \" a /* b */ c \" ]"},
      {"///", "# [ doc = \"\" ]"},
      // Escaped as the compiler does it, single quotes included.
      {"/// say \"hi\" it's \\ \t", "# [ doc = \" say \\\"hi\\\" it\\'s \\\\ \\t\" ]"},
      {"/// \u200b\u00e9", "# [ doc = \" \\u{200b}\u00e9\" ]"},
      {"+/// x", "+ # [ doc = \" x\" ]"},
  };
  expect_all(cases);
  // Every token of the attribute carries the comment's span.
  EXPECT_EQ(printed("a\n  //! d", true), "a@1:1 #@2:3 !@2:3 [@2:3 doc@2:3 =@2:3 \" d\"@2:3 ]");
}

TEST(Lexer, Spans) {
  // In the fourth case `é` is column 1, the tab 2, `x` 3 and the string 5 to 7, so `z` is at 9.
  // Counting UTF-8 bytes would move `x` to column 4. A carriage return with its line feed makes
  // one line break.
  const Case cases[] = {
      {"a b", "a@1:1 b@1:3"},
      {"(a)", "(@1:1 a@1:2 )"},
      {"x\n  y", "x@1:1 y@2:3"},
      {"\u00e9\tx \"\u00e9\" z", "\u00e9@1:1 x@1:3 \"\u00e9\"@1:5 z@1:9"},  // columns count characters
      {"a\r\nb", "a@1:1 b@2:1"},
      {"::", ":@1:1:@1:2"},
  };
  expect_all(cases, true);
  const auto source = lex("f(\n)");
  // Three tokens give four spans, because entry 0 is reserved for the call site.
  ASSERT_EQ(source.spans.size(), 4u);
  EXPECT_EQ(source.spans[0].line, 1u);  // the call site
  EXPECT_EQ(source.spans[0].column, 1u);
  // The reserved entry shifts the tokens by one: record `i` uses span `i + 1`. Span 3 below is
  // therefore the closing parenthesis on the second line.
  for (std::size_t i = 0; i < source.records.size(); ++i) EXPECT_EQ(source.records[i].span, i + 1);
  // A group's close record names the closing delimiter.
  EXPECT_EQ(source.spans[3].line, 2u);
  EXPECT_EQ(source.spans[3].column, 1u);
}

TEST(Lexer, InputPointsIntoTheSource) {
  const auto source = lex("abc \"d\"");
  // `in` holds plain pointers into `source`, which must therefore outlive it.
  const tarnel_input in = source.input();
  // Comparing addresses, not contents, shows that the records are handed over without a copy.
  EXPECT_EQ(in.records, source.records.data());
  EXPECT_EQ(in.count, 2u);
  // Two tokens plus the call site.
  EXPECT_EQ(in.span_count, 3u);
  EXPECT_EQ(std::string_view(in.text + in.records[1].offset, in.records[1].length), "\"d\"");
}

TEST(Lexer, TokensOfLinksGroups) {
  const auto source = lex("a (b [c]) d");
  const tarnel::TokenList tokens = tarnel::tokens_of(source);
  // The order is `a ( b [ c ] ) d`, so the parentheses are tokens 1 and 6 and the brackets 3 and
  // 5. The size is asserted because the checks below index into the list.
  ASSERT_EQ(tokens.size(), 8u);
  EXPECT_TRUE(tokens[0].is_ident("a"));
  EXPECT_TRUE(tokens[1].is_open(tarnel::Delimiter::Parenthesis));
  // Partners are linked both ways, which lets a reader jump over a group without scanning it.
  EXPECT_EQ(tokens[1].partner, 6u);
  EXPECT_EQ(tokens[6].partner, 1u);
  EXPECT_EQ(tokens[3].partner, 5u);
}

// The position is kept apart from the message, so a wrong place and a wrong text are reported as
// separate failures.
struct ErrorCase {
  std::string_view source;
  std::string_view message;
  std::uint32_t line;
  std::uint32_t column;
};

TEST(Lexer, Errors) {
  // A mismatched closer is reported at the opening delimiter: the last case gives 2:3, where `(`
  // stands, not the place of `]`. An unclosed group is reported just past the end, so `(a` gives
  // column 3. For escapes the column depends on the error: `"\q"` names the `q` at column 3, while
  // `"\x80"` names the backslash at column 2. The case with a NUL passes its length, since a view
  // built from the bare literal would stop before it.
  const ErrorCase cases[] = {
      {"(]", "mismatched closing delimiter: `]`", 1, 1},
      {"a )", "unexpected closing delimiter: `)`", 1, 3},
      {"(a", "this file contains an unclosed delimiter", 1, 3},
      {"\u00ab a )", "mismatched closing delimiter: `)`", 1, 1},
      {"a \\ b", "unknown start of token: \\", 1, 3},
      {"`", "unknown start of token: `", 1, 1},
      {std::string_view("a \0", 3), "unknown start of token: \\u{0}", 1, 3},
      {"\x01", "unknown start of token: \\u{1}", 1, 1},
      {"\U0001F600", "unknown start of token: \\u{1f600}", 1, 1},
      {"\u00b7", "unknown start of token: \\u{b7}", 1, 1},
      {"\xff", "stream did not contain valid UTF-8", 1, 1},
      {"x /* a /* b */", "unterminated block comment", 1, 3},
      {"/** a", "unterminated block doc-comment", 1, 1},
      {"\"abc", "unterminated double quote string", 1, 1},
      {"b\"abc", "unterminated double quote byte string", 1, 2},
      {"c\"abc", "unterminated C string", 1, 2},
      {"r#\"abc\"", "unterminated raw string", 1, 1},
      {"r##x", "found invalid character; only `#` is allowed in raw string delimitation: x", 1, 1},
      {"'", "unterminated character literal", 1, 1},
      {"b'a", "unterminated byte constant", 1, 2},
      {"'a'_ \"a\"_", "underscore literal suffix is not allowed", 1, 4},
      {"''", "empty character literal", 1, 2},
      {"'ab'", "character literal may only contain one codepoint", 1, 1},
      {"'''", "character constant must be escaped: `'`", 1, 2},
      {"'\t'", "character constant must be escaped: `\\t`", 1, 2},
      {"b'\t'", "byte constant must be escaped: `\\t`", 1, 3},
      {R"(b"\q")", "unknown byte escape: `q`", 1, 4},
      {"'0a", "lifetimes cannot start with a number", 1, 1},
      {"r#_", "`_` cannot be a raw identifier", 1, 1},
      {"r#crate", "`crate` cannot be a raw identifier", 1, 1},
      {"'r#self", "`self` cannot be a raw lifetime", 1, 1},
      {"foo\"x\"", "prefix `foo` is unknown", 1, 1},
      {"foo#bar", "prefix `foo` is unknown", 1, 1},
      {"c'a'", "prefix `c` is unknown", 1, 1},
      {"'a#", "prefix `'a` is unknown", 1, 1},
      // An error inside a token wins over an earlier delimiter error, and a
      // string that never ends is reported as such, whatever it holds.
      {") \"\\q\"", "unknown character escape: `q`", 1, 5},
      {"\"\\q", "unterminated double quote string", 1, 1},
      {"r\"\r", "unterminated raw string", 1, 1},
      {"1e", "expected at least one digit in exponent", 1, 1},
      {"1.0e+", "expected at least one digit in exponent", 1, 1},
      {"0x", "no valid digits found for number", 1, 1},
      {"0b_", "no valid digits found for number", 1, 1},
      {"0b12", "invalid digit for a base 2 literal", 1, 4},
      {"0o8", "invalid digit for a base 8 literal", 1, 3},
      {"0b1.0", "binary float literal is not supported", 1, 1},
      {"0x1.0", "hexadecimal float literal is not supported", 1, 1},
      {R"("\q")", "unknown character escape: `q`", 1, 3},
      {R"("\x80")", "out of range hex escape", 1, 2},
      {R"('\x80')", "out of range hex escape", 1, 2},
      {R"("\x4")", "numeric character escape is too short", 1, 2},
      {R"("\u{}")", "empty unicode escape", 1, 2},
      {R"("\u{1234567}")", "overlong unicode escape", 1, 2},
      {R"("\u{d800}")", "invalid unicode character escape", 1, 2},
      {R"("\u{110000}")", "invalid unicode character escape", 1, 2},
      {R"("\u{_1}")", "invalid start of unicode escape: `_`", 1, 5},
      {R"("\u1")", "incorrect unicode escape sequence", 1, 2},
      {R"(b"\u{41}")", "unicode escape in byte string", 1, 3},
      {"b\"\u00e9\"", "non-ASCII character in byte string literal", 1, 3},
      {"br\"\u00e9\"", "non-ASCII character in raw byte string literal", 1, 4},
      {"b'\u00e9'", "non-ASCII character in byte literal", 1, 3},
      {R"(c"\0")", "null characters in C string literals are not supported", 1, 3},
      {R"(c"\u{0}")", "null characters in C string literals are not supported", 1, 3},
      {"\"a\rb\"", "bare CR not allowed in string, use `\\r` instead", 1, 3},
      {"r\"a\rb\"", "bare CR not allowed in raw string", 1, 4},
      {"/// a\rb", "bare CR not allowed in doc-comment", 1, 6},
      {"a\n  (\n b ]", "mismatched closing delimiter: `]`", 2, 3},
  };
  for (const ErrorCase& c : cases) {
    if (c.line == 0) continue;
    try {
      const auto source = lex(c.source);
      // Reaching this line means `lex` accepted the input; without the explicit failure such a
      // case would pass unnoticed.
      ADD_FAILURE() << "no error for: " << c.source << " -> " << print_tokens(source);
    } catch (const LexError& e) {
      EXPECT_EQ(e.message, c.message) << "source: " << c.source;
      EXPECT_EQ(e.at.line, c.line) << "source: " << c.source;
      EXPECT_EQ(e.at.column, c.column) << "source: " << c.source;
    }
  }
}

TEST(Printer, PrintsEveryReplyKind) {
  // The records are `f`, `(`, `x`, `)` and `y`, numbered 0 to 4. The copy records below put such a
  // number in the field that other kinds use for a text offset, so copying 1 brings the whole
  // group and copying 4 brings `y`.
  const auto input = lex("f(x) y");
  // The records below cut this buffer by offset and length. Offset 2 with length 7 runs from `a`
  // to `d`, with the quote, backslash and line break in raw form; offset 9 is the digit and offset
  // 10 starts the source run.
  const std::string text = "z-a\"b\\c\nd7 ( q )";
  const tarnel_record records[] = {
      {TARNEL_IDENT, 0, 0, 0, 0, 1},             // z
      {TARNEL_PUNCT, TARNEL_JOINT, 0, 0, 1, 1},  // -
      {TARNEL_COPY, 0, 0, 0, 1, 0},              // the group (x)
      {TARNEL_COPY, 0, 0, 0, 4, 0},              // y
      {TARNEL_STRING, 0, 0, 0, 2, 7},            // a"b\c<newline>d
      {TARNEL_INT, TARNEL_SUFFIX_USIZE, 0, 0, 9, 1},
      {TARNEL_SOURCE, 0, 0, 0, 10, 6},  // ( q )
      {TARNEL_OPEN, TARNEL_INVISIBLE, 0, 2, 0, 0},
      {TARNEL_CLOSE, TARNEL_INVISIBLE, 0, 0, 0, 0},
  };
  const tarnel_reply reply{0, records, std::size(records), text.data(), text.size(), nullptr};
  // The string is escaped by the printer, not by the record. The joint `-` stands tight against
  // the copied group, just as it would before punctuation.
  EXPECT_EQ(tarnel::lex::print_reply(reply, input), "z -( x ) y \"a\\\"b\\\\c\\nd\" 7usize ( q ) \u00ab \u00bb");
  // Copies keep the input's spans, new tokens and source runs have the call site.
  EXPECT_EQ(tarnel::lex::print_reply(reply, input, PrintOptions{true}),
            "z@cs -@cs(@1:2 x@1:3 ) y@1:6 \"a\\\"b\\\\c\\nd\"@cs 7usize@cs (@cs q@cs ) \u00ab@1:2 \u00bb");
  // A panic reply has no records, and its text is the message itself.
  const tarnel_reply panic{1, nullptr, 0, "boom", 4, nullptr};
  EXPECT_EQ(tarnel::lex::print_reply(panic, input), "panic: boom");
}

TEST(Printer, StringLiteralsEscapeAsTheCompilerDoes) {
  // A single quote stays bare here, while the text of a doc comment escapes it as `\'`.
  EXPECT_EQ(tarnel::lex::string_literal("it's \"q\" \\ \t\r\n"), R"("it's \"q\" \\ \t\r\n")");
  // The length is given because the text starts with a NUL, where a plain C string would end.
  EXPECT_EQ(tarnel::lex::string_literal(std::string_view("\0\x01\x7f", 3)), R"("\0\u{1}\u{7f}")");
  // The accented letter is printable and stays, while the combining mark, the zero-width space and
  // the control character are written as escapes.
  EXPECT_EQ(tarnel::lex::string_literal("\u00e9\u0301\u200b\u0085"), "\"\u00e9\\u{301}\\u{200b}\\u{85}\"");
}

TEST(Lexer, DeepNestingAndLongLinesAreLinear) {
  constexpr std::size_t depth = 1'000'000;
  std::string nested(depth, '(');
  nested.append(depth, ')');
  const auto start = std::chrono::steady_clock::now();
  const auto source = lex(nested);
  EXPECT_EQ(source.records.size(), 2 * depth);
  // Each delimiter is one column wide, so the last one stands at column 2,000,000.
  EXPECT_EQ(source.spans.back().column, 2 * depth);
  std::string line;
  for (std::size_t i = 0; i < 200'000; ++i) line += "ab::'c 1.5 ";
  const auto tokens = lex(line);
  // A repeat holds six tokens: `ab`, two colons, the quote, `c` and `1.5`.
  EXPECT_EQ(tokens.records.size(), 200'000u * 6);
  // A repeat is 11 characters long and its `1.5` starts at the eighth, so the last one is at 11 *
  // 199,999 + 8, which equals 11 * 200,000 - 3.
  EXPECT_EQ(tokens.spans.back().column, 200'000u * 11 - 3);  // the last `1.5`
  // The time covers both lexing runs but not the printing below.
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 60.0);  // quadratic work would take hours here
  // The printer walks them without recursion as well.
  EXPECT_EQ(print_tokens(source).size(), 4 * depth - 1);
}

}  // namespace
