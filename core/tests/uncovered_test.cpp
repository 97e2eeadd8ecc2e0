/*
 * Tests how match_byte names the bytes that no arm claims, in three steps: one byte written as a
 * literal, a table of 256 entries turned into a pattern, and the error in the macro's full output.
 * In the table a 0 marks an unclaimed byte and another number the claiming case. The first two
 * tests call the functions directly, while the last goes through the C entry point.
 */
#include "match_byte/uncovered.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "stand_in_host.hpp"

namespace {

using tarnel::match_byte::byte_literal;
using tarnel::match_byte::CaseTable;
using tarnel::match_byte::uncovered_pattern;

// A table where every byte is claimed except those of the inclusive ranges `gaps`.
CaseTable all_but(std::initializer_list<std::pair<unsigned, unsigned>> gaps) {
  CaseTable table;
  for (unsigned b = 0; b < 256; ++b) table[b] = 1;
  for (auto [lo, hi] : gaps) {
    // `hi` is inclusive and may be 255, so the counter is wider than a byte; an 8-bit one would
    // wrap to 0 and never leave the loop.
    for (unsigned b = lo; b <= hi; ++b) table[b] = 0;
  }
  return table;
}

TEST(Uncovered, BytesAreWrittenAsTheCompilerWritesByteLiterals) {
  struct Case {
    unsigned byte;
    const char* literal;
  };
  const Case cases[] = {
      {0x00, R"(b'\x00')"}, {0x07, R"(b'\x07')"}, {'\t', R"(b'\t')"},   {'\n', R"(b'\n')"}, {0x0b, R"(b'\x0b')"},
      {'\r', R"(b'\r')"},   {0x1f, R"(b'\x1f')"}, {' ', "b' '"},        {'"', R"(b'\"')"},  {'\'', R"(b'\'')"},
      {'\\', R"(b'\\')"},   {'`', "b'`'"},        {'a', "b'a'"},        {'~', "b'~'"},      {0x7f, R"(b'\x7f')"},
      {0x80, R"(b'\x80')"}, {0xab, R"(b'\xab')"}, {0xff, R"(b'\xff')"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tarnel::std_string(byte_literal(static_cast<std::uint8_t>(c.byte))), c.literal) << c.byte;
}

TEST(Uncovered, UnclaimedRunsBecomeOnePattern) {
  struct Case {
    CaseTable table;
    const char* pattern;
  };
  // `CaseTable{}` is all zeros, so it reads as one run over the 256 bytes. A run of one byte
  // prints as a literal, a run of two already as a range.
  const Case cases[] = {
      {all_but({}), ""},
      {CaseTable{}, R"(b'\x00'..=b'\xff')"},
      {all_but({{0, '`'}, {'{', 255}}), R"(b'\x00'..=b'`' | b'{'..=b'\xff')"},
      {all_but({{255, 255}}), R"(b'\xff')"},
      {all_but({{0, 0}}), R"(b'\x00')"},
      {all_but({{'a', 'a'}, {'c', 'c'}}), "b'a' | b'c'"},
      {all_but({{'a', 'b'}}), "b'a'..=b'b'"},
      {all_but({{'\t', '\n'}, {'"', '"'}, {'\'', '\''}, {'\\', '\\'}, {0x7f, 0x80}}),
       R"(b'\t'..=b'\n' | b'\"' | b'\'' | b'\\' | b'\x7f'..=b'\x80')"},
  };
  for (const Case& c : cases) EXPECT_EQ(tarnel::std_string(uncovered_pattern(c.table)), c.pattern) << c.pattern;
}

TEST(Uncovered, TheErrorOpensTheBlockAtTheCallSite) {
  const std::string message =
      "non-exhaustive patterns: b'a' not covered; add the bytes to an arm, or end with `_ => ...`";
  // The `..` range counts its end as covered here: 0x60, the backtick, goes to Case1 and Case2
  // starts at `b`, 0x62, which leaves only `a`, 0x61.
  std::string printed =
      tarnel::expand_text(TARNEL_MACRO_MATCH_BYTE, "c, b'\\0'..b'`' => 1, b'b'..=b'\\xff' => 2", true);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(printed.rfind("{@cs " + tarnel::printed_compile_error("cs", "cs", message) + " enum@cs Case@cs", 0), 0u)
      << printed;
  // The table still names Case0 where no arm claims the byte.
  EXPECT_NE(printed.find("Case1@cs ,@cs Case@cs :@cs:@cs Case0@cs ,@cs Case@cs :@cs:@cs Case2@cs"), std::string::npos)
      << printed;
  EXPECT_EQ(tarnel::expand_text(TARNEL_MACRO_MATCH_BYTE, "c, _ => 1").find("compile_error"), std::string::npos);
}

}  // namespace
