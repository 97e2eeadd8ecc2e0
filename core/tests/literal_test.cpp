/*
 * Pins how the literal helpers classify and decode Rust literals handed to them as plain source
 * text. Each test walks a table of spellings, calls one helper per row and streams the spelling
 * into the failure message, so a broken row names itself. Two helpers can refuse their input, one
 * through a false return and one through a negative number; the tests turn both into an empty
 * optional, so one comparison covers value and refusal.
 */
#include "syntax/literal.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "stand_in_host.hpp"

namespace {

using tarnel::syntax::byte_value;
using tarnel::syntax::literal_kind;
using tarnel::syntax::LiteralKind;
using tarnel::syntax::quoted_suffix;
using tarnel::syntax::string_value;

TEST(Literal, Kinds) {
  struct Case {
    tarnel::Str text;
    LiteralKind kind;
  };
  // In `0x1e` the `e` is a hex digit, so it stays an Integer while `1e5` is a Float. `2f32` has
  // neither point nor exponent and is a Float by its suffix alone.
  const Case cases[] = {
      {R"("a")", LiteralKind::String},
      {R"(r"a")", LiteralKind::RawString},
      {R"(r#"a"#)", LiteralKind::RawString},
      {R"(b"a")", LiteralKind::ByteString},
      {R"(br"a")", LiteralKind::ByteString},
      {R"(c"a")", LiteralKind::CString},
      {R"(cr#"a"#)", LiteralKind::CString},
      {"b'a'", LiteralKind::Byte},
      {"'a'", LiteralKind::Char},
      {"97", LiteralKind::Integer},
      {"0x1e", LiteralKind::Integer},
      {"97u8", LiteralKind::Integer},
      {"1e5", LiteralKind::Float},
      {"1.5", LiteralKind::Float},
      {"2f32", LiteralKind::Float},
      {"1_000", LiteralKind::Integer},
  };
  for (const Case& c : cases) EXPECT_EQ(literal_kind(c.text), c.kind) << std::string(c.text.data(), c.text.size());
}

TEST(Literal, StringValues) {
  struct Case {
    tarnel::Str text;
    std::optional<std::string> value;
  };
  // The row with `\0` gives its length, 6, because building the string from a bare pointer would
  // stop at the NUL after three characters.
  const Case cases[] = {
      {R"("")", ""},
      {R"("abc")", "abc"},
      {R"("a\nb")", "a\nb"},
      {R"("\t\r\\\0\'\"")", std::string("\t\r\\\0'\"", 6)},
      {R"("\x41\x7f")", "A\x7f"},
      {R"("\u{e9}")", "\xc3\xa9"},
      {R"("\u{1F600}")", "\xf0\x9f\x98\x80"},
      {R"("\u{1_F600}")", "\xf0\x9f\x98\x80"},
      {"\"a\\\n    b\"", "ab"},  // a line continuation drops the newline and the indentation
      {R"(r"a\n")", "a\\n"},
      {R"(r##"say "#hi"#"##)", "say \"#hi\"#"},
      {R"("abc"suffix)", "abc"},
      // Escapes the compiler rejects are never guessed at.
      {R"("\q")", std::nullopt},
      {R"("\x80")", std::nullopt},
      {R"("\x4")", std::nullopt},
      {R"("\u{D800}")", std::nullopt},
      {R"("\u{110000}")", std::nullopt},
      {R"("\u{1234567}")", std::nullopt},
      {R"("\u{}")", std::nullopt},
      {R"("\u{12")", std::nullopt},
      {R"("\u12")", std::nullopt},
      {R"("a\")", std::nullopt},
      {R"(b"a")", std::nullopt},
      {"'a'", std::nullopt},
  };
  for (const Case& c : cases) {
    tarnel::Text value;
    std::optional<std::string> got;
    // Success is tracked apart from the text: `""` must yield a present but empty string, while a
    // refusal leaves `got` unset.
    if (string_value(c.text, value)) got = std::string(value.data(), value.size());
    EXPECT_EQ(got, c.value) << std::string(c.text.data(), c.text.size());
  }
}

TEST(Literal, ByteValues) {
  struct Case {
    tarnel::Str text;
    std::optional<unsigned> value;
  };
  const Case cases[] = {
      {"b'a'", 'a'},
      {"b'\\n'", '\n'},
      {"b'\\\\'", '\\'},
      {"b'\\''", '\''},
      {"b'\"'", '"'},
      {"b'\\0'", 0},
      {"b'\\xff'", 255},
      {"b'\\xFF'", 255},
      {"b'\\x00'", 0},
      {"b'a'u8", 'a'},
      {"b'\\u{61}'", std::nullopt},
      {"b'ab'", std::nullopt},
      {"b''", std::nullopt},
      {"b'\\q'", std::nullopt},
      {"b'\xc3\xa9'", std::nullopt},
      {"'a'", std::nullopt},
      {"97", std::nullopt},
      {"b\"a\"", std::nullopt},
  };
  for (const Case& c : cases) {
    int v = byte_value(c.text);
    // Zero is a real result, from `b'\0'`, so only a negative return may count as a refusal.
    EXPECT_EQ(v >= 0 ? std::optional<unsigned>(v) : std::nullopt, c.value) << std::string(c.text.data(), c.text.size());
  }
}

TEST(Literal, QuotedSuffixes) {
  struct Case {
    const char* text;
    const char* suffix;
  };
  // The suffix starts after the true closing delimiter. In `r##"a"#"##` the inner `"#` has one
  // hash too few to close, so nothing is left over. Numbers answer with an empty suffix even when
  // they carry one, as `1u8` does.
  const Case cases[] = {
      {"b'a'u8", "u8"},    {R"(b'\''i32)", "i32"}, {"b'a'", ""},        {R"("a"xyz)", "xyz"},
      {R"("a\"b")", ""},   {R"(r"a"b)", "b"},      {R"(r#"a"#b)", "b"}, {R"(r##"a"#"##)", ""},
      {R"(b"a"_x)", "_x"}, {R"('"'c)", "c"},       {"1u8", ""},         {"1.5f32", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tarnel::std_string(quoted_suffix(tarnel::Str::of_c_string(c.text))), c.suffix) << c.text;
  }
}

}  // namespace
