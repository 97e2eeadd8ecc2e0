/*
 * Checks how the arms of a match_byte call become a table that maps each of the 256 byte values to
 * the number of the arm that claims it. compile parses the arms, feeds their patterns one by one
 * to parse_pat_to_table and returns a single string: the dumped table with its binding, or the
 * text of the panic or compile error that stopped it. The tests compare that string, so one case
 * covers the claimed bytes, the arm numbers and the binding at once.
 */
#include "match_byte/case_table.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "match_byte/input.hpp"
#include "syntax_harness.hpp"

namespace {

using tarnel::match_byte::Binding;
using tarnel::match_byte::CaseTable;
using tarnel::testing::Harness;

// The claimed entries as byte ranges, `[61-7a] -> 1`; unclaimed ones are left out.
std::string dump(const CaseTable& table) {
  std::string out;
  // Walks runs of equal entries; the bound on e + 1 keeps the lookahead inside the table. If only
  // 61 and 62 hold 1, the run from 00 to 60 is skipped, [61-62] -> 1 is printed and b goes on at
  // 63.
  for (unsigned b = 0; b < 256;) {
    unsigned e = b;
    while (e + 1 < 256 && table[e + 1] == table[b]) ++e;
    if (table[b] != 0) {
      char range[16];
      if (e == b) {
        std::snprintf(range, sizeof range, "[%02x]", b);
      } else {
        std::snprintf(range, sizeof range, "[%02x-%02x]", b, e);
      }
      if (!out.empty()) out += ", ";
      out += std::string(range) + " -> " + std::to_string(table[b]);
    }
    b = e + 1;
  }
  return out;
}

// Compiles the arms of `c, <arms>` into a table, as the expansion does.
std::string compile(const std::string& arms, CaseTable* result = nullptr) {
  // The prefix takes three columns, so the first arm starts at column 4. The error positions
  // expected in the tests below count from there.
  Harness h("c, " + arms);
  return tarnel::testing::outcome(h, [&](Harness& harness) {
    auto input = tarnel::match_byte::parse(harness.in());
    // Zeroed because 0 marks a byte that no arm has claimed yet; this is also why arm numbers
    // start at 1.
    CaseTable table{};
    // One binding is shared by all the arms, which is how a second name in a later arm can be
    // noticed.
    Binding binding;
    std::uint32_t case_number = 0;
    for (const auto& arm : input.arms) {
      tarnel::match_byte::parse_pat_to_table(arm.pat, ++case_number, binding, table, harness.tokens());
    }
    // Reached only when every arm compiled; after a failure the caller's table keeps what it held.
    if (result != nullptr) *result = table;
    std::string out = dump(table);
    if (binding) out += "; binding " + tarnel::std_string(harness.tokens()[binding.ident].text);
    return out;
  });
}

TEST(CaseTable, FirstArmWinsEveryByte) {
  struct Case {
    const char* arms;
    const char* table;
  };
  // `..` includes its end just as `..=` and `...` do: b'a'..b'z' claims 61 to 7a. An arm gets only
  // what earlier arms left over, so in b'a' => {} b'a'..=b'c' => {} the second claims 62 and 63.
  // An arm that gets no byte at all still sets the binding, as x does after `_`.
  const Case cases[] = {
      {R"(b'a'..b'z' => {} b'0'..b'9' => {} b'\n' | b'\\' => {} foo => {})",
       "[00-09] -> 4, [0a] -> 3, [0b-2f] -> 4, [30-39] -> 2, [3a-5b] -> 4, [5c] -> 3, [5d-60] -> 4, "
       "[61-7a] -> 1, [7b-ff] -> 4; binding foo"},
      {"b'a'..b'a' => {}", "[61] -> 1"},
      {"b'a'..=b'a' => {}", "[61] -> 1"},
      {"b'a'...b'b' => {}", "[61-62] -> 1"},
      {"b'a' => {} b'a'..=b'c' => {}", "[61] -> 1, [62-63] -> 2"},
      {"b'x' => {} _ => {}", "[00-77] -> 2, [78] -> 1, [79-ff] -> 2"},
      {"_ => {} b'a' => {}", "[00-ff] -> 1"},
      {"_ => {} x => {}", "[00-ff] -> 1; binding x"},
      {"b'a' | x => {}", "[00-ff] -> 1; binding x"},
      {"b'a' | b'a' | b'b' => {}", "[61-62] -> 1"},
      {"| b'a' => {}", "[61] -> 1"},
      {R"(b'\xff' => {} b'\0' => {})", "[00] -> 2, [ff] -> 1"},
      {"ref x => {}", "[00-ff] -> 1; binding x"},
      {"mut x => {}", "[00-ff] -> 1; binding x"},
      {"ref mut x => {}", "[00-ff] -> 1; binding x"},
      {"«b'a'..=b'c'» => {} «x» => {}", "[00-60] -> 2, [61-63] -> 1, [64-ff] -> 2; binding x"},
      {"«b'a'»..=«b'c'» => {}", "[61-63] -> 1"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(compile(c.arms), c.table) << c.arms;
}

// The arms for single bytes are numbered 1 to 256, so byte ff needs entry 256, which an eight-bit
// entry would turn into 0, the mark for unclaimed. The 44 wildcards after them find nothing left
// to claim.
TEST(CaseTable, EveryArmKeepsItsOwnNumberPast255) {
  std::string arms;
  char byte[16];
  for (unsigned b = 0; b < 256; ++b) {
    std::snprintf(byte, sizeof byte, "b'\\x%02x'", b);
    arms += std::string(byte) + " => {} ";
  }
  for (int extra = 0; extra < 44; ++extra) arms += "_ => {} ";
  CaseTable table{};
  // The returned text is dropped: if compiling failed, the table would stay zeroed and the loop
  // below would report it, since it expects no zero.
  compile(arms, &table);
  for (unsigned b = 0; b < 256; ++b) EXPECT_EQ(table[b], b + 1) << b;
}

TEST(CaseTable, RefusalsInTheOrderOfChecks) {
  const std::string not_a_byte = "panic Found a pattern that wasn't a byte";
  const std::string unreachable = "panic internal error: entered unreachable code";
  const std::string unwrap_none = "panic called `Option::unwrap()` on a `None` value";
  struct Case {
    const char* arms;
    std::string outcome;
  };
  // The messages are compared whole, with the kind of pattern and its printed tokens. A second
  // name is refused even though x has already claimed all the bytes, and in x | y it is refused
  // within a single arm.
  const Case cases[] = {
      {"'a' => {}", not_a_byte},
      {"97 => {}", not_a_byte},
      {"-1 => {}", not_a_byte},
      {"true => {}", not_a_byte},
      {R"(b"a" => {})", not_a_byte},
      {R"("a" => {})", not_a_byte},
      {"b'a'..=122 => {}", not_a_byte},
      {"'a'.. => {}", not_a_byte},      // the start is read before the end's absence is seen
      {"'a'..=MAX => {}", not_a_byte},  // the start's byte before the end's kind
      {"b'a'..=MAX => {}", unreachable},
      {"MAX.. => {}", unreachable},  // the start's byte before the end's presence
      {"b'a'..=const { 1 } => {}", unreachable},
      {"b'a'.. => {}", unwrap_none},
      {"..=b'z' => {}", unwrap_none},
      {"(b'a') => {}", "panic Unexpected pattern: Paren(`(b'a')`). Buggy code ?"},
      {"&b'a' => {}", "panic Unexpected pattern: Reference(`& b'a'`). Buggy code ?"},
      {"Some(x) => {}", "panic Unexpected pattern: TupleStruct(`Some(x)`). Buggy code ?"},
      {"b'a' | (b'b', b'c') => {}", "panic Unexpected pattern: Tuple(`(b'b', b'c')`). Buggy code ?"},
      {"x => {} y => {}", "panic assertion `left == right` failed\n  left: Some(Ident(x))\n right: None"},
      {"x | y => {}", "panic assertion `left == right` failed\n  left: Some(Ident(x))\n right: None"},
      // Arms are compiled in order: the first failure decides.
      {"b'a' => {} (x) => {} 'c' => {}", "panic Unexpected pattern: Paren(`(x)`). Buggy code ?"},
      {"'c' => {} (x) => {}", not_a_byte},
  };
  for (const Case& c : cases) EXPECT_EQ(compile(c.arms), c.outcome) << c.arms;
}

// Unlike the refusals above, these are errors with a position, that of the pattern's first token.
// The second case reports column 15, where the second arm starts. Its quote is 22 and its space
// 20, so the range runs backwards.
TEST(CaseTable, ReversedRangesAndSubpatternsAreCompileErrors) {
  EXPECT_EQ(compile("b'z'..=b'a' => {}"), "error 1:4: range `b'z'..=b'a'` has its start above its end");
  EXPECT_EQ(compile(R"(b'a' => {} b'"'..b' ' => {})"), "error 1:15: range `b'\"'..b' '` has its start above its end");
  EXPECT_EQ(compile("x @ b'a' => {}"), "error 1:4: match_byte doesn't support `@` sub-patterns");
}

// The position is that of the offending literal, not of its arm: in b'a'..=b'z'i32 the end of the
// range starts at column 11. When both ends carry a suffix, the start is reported. The invisible
// group's opening mark takes a column of its own, hence 1:5 in the last case.
TEST(CaseTable, SuffixedByteLiteralsAreCompileErrorsAtTheLiteral) {
  const std::string invalid = "suffixes on byte literals are invalid";
  EXPECT_EQ(compile("b'a'u8 => {}"), "error 1:4: " + invalid);
  EXPECT_EQ(compile("b'b' => {} b'a'u8..=b'z'i32 => {}"), "error 1:15: " + invalid);
  EXPECT_EQ(compile("b'a'..=b'z'i32 => {}"), "error 1:11: " + invalid);
  EXPECT_EQ(compile(R"(b'x' | b'\\'_x => {})"), "error 1:11: " + invalid);
  EXPECT_EQ(compile("«b'a'u8»..=b'z' => {}"), "error 1:5: " + invalid);
}

}  // namespace
