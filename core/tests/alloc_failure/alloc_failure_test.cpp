// Every allocation a macro call makes may fail. For each n up to the number
// of allocations of a representative call, the call whose n-th allocation
// fails (alone, or with every later one) must return a readable panic reply
// or exactly the reply it gives with memory to spare, and release everything.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>

#include "failing_allocator.hpp"
#include "reply_check.hpp"
#include "standin/lexer.hpp"
#include "tarnel/tarnel.h"

namespace {

namespace af = tarnel::alloc_failure;
using tarnel::fuzz::Reply;

struct Call {
  const char* name;
  std::uint32_t macro;
  const char* source;
};

const Call calls[] = {
    {"max_len expands", TARNEL_MACRO_MAX_LEN, R"("ab" _ "cde" "" r"x\y" "\u{e9}")"},
    {"max_len parse error", TARNEL_MACRO_MAX_LEN, R"("ab" "aBc")"},
    {"match_byte expands", TARNEL_MACRO_MATCH_BYTE,
     "tokenizer.next_byte_unchecked(), b'a'..b'z' => { 1 } b'0'..=b'9' => { 2 } b'\\n' | b'\\\\' => 3, foo => { 4 }"},
    {"match_byte refuses a guard", TARNEL_MACRO_MATCH_BYTE, "x, b'a' => 1, _ if true => 2"},
    {"match_byte refuses a pattern", TARNEL_MACRO_MATCH_BYTE, "x, (b'a') => 1"},
    {"match_byte parse error", TARNEL_MACRO_MATCH_BYTE, "x, b'a' => 1 b'b' => 2"},
};

void PrintTo(const Call& call, std::ostream* out) { *out << call.name; }

class AllocationFailure : public testing::TestWithParam<Call> {};

TEST_P(AllocationFailure, EveryFailingAllocationGivesAPanicOrTheSameReply) {
  const Call& call = GetParam();
  const tarnel::lex::LexedSource lexed = tarnel::lex::lex(call.source);
  const tarnel_input input = lexed.input();

  af::arm(0, false);
  Reply reference(call.macro, input);
  const std::size_t allocations = af::allocations_since_armed();
  af::disarm();
  ASSERT_EQ(tarnel::fuzz::problem_in(input, *reference), "");
  ASSERT_GT(allocations, 0u);
  std::printf("%s: %zu allocations\n", call.name, allocations);

  {
    // With no memory at all, not even the panic's text can be allocated.
    af::arm(1, true);
    Reply starved(call.macro, input);
    af::disarm();
    EXPECT_EQ(starved->panicked, 1);
    EXPECT_EQ(tarnel::fuzz::panic_text(*starved), "tarnel_macros: out of memory");
  }

  for (bool persistent : {false, true}) {
    for (std::size_t n = 1; n <= allocations; ++n) {
      SCOPED_TRACE(std::string(persistent ? "every allocation from " : "allocation ") + std::to_string(n) + " of " +
                   std::to_string(allocations) + " fails");
      const std::size_t live_before = af::live_allocations();
      {
        af::arm(n, persistent);
        tarnel_reply reply{};
        tarnel_expand(call.macro, &input, &reply);
        af::disarm();
        EXPECT_EQ(tarnel::fuzz::problem_in(input, reply), "");
        if (!reply.panicked) {
          EXPECT_TRUE(tarnel::fuzz::same_reply(reply, *reference));
        } else if (!reference->panicked) {
          EXPECT_EQ(tarnel::fuzz::panic_text(reply), "tarnel_macros: out of memory");
        }
        tarnel_reply_free(&reply);
      }
      EXPECT_EQ(af::live_allocations(), live_before) << "the call leaked";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Calls, AllocationFailure, testing::ValuesIn(calls),
                         [](const testing::TestParamInfo<Call>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
