// Gluing punctuation records back into the compiler's operators: greedy from
// the left, through joint records only, never past the end of the stream.
#include "syntax/punct.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using tarnel::Str;
using tarnel::Token;
using tarnel::TokenKind;
using tarnel::TokenList;

// `spelled` is the records: a punctuation character is joint to the next
// record when `~` follows it; `x` is an identifier.
TokenList records(std::string_view spelled) {
  TokenList tokens;
  for (std::size_t i = 0; i < spelled.size(); ++i) {
    if (spelled[i] == '~') continue;
    Token t{};
    t.text = Str(spelled.data() + i, 1);
    t.kind = spelled[i] == 'x' ? TokenKind::Ident : TokenKind::Punct;
    t.joint = i + 1 < spelled.size() && spelled[i + 1] == '~';
    tokens.push_back(t);
  }
  return tokens;
}

TEST(Punct, GluesGreedilyThroughJointRecords) {
  struct Case {
    std::string_view spelled;
    std::uint32_t end;  // 0: the whole list
    std::string_view glued;
  };
  const Case cases[] = {
      {"<~<~=", 0, "<<="}, {"<~<=", 0, "<<"},  {"<<", 0, "<"},     {".~.~.", 0, "..."}, {".~.~=", 0, "..="},
      {".~.=", 0, ".."},   {".~.~=", 2, ".."}, {".~.", 1, "."},    {"-~>", 0, "->"},    {"<~-", 0, "<-"},
      {"=~>", 0, "=>"},    {"=~=~>", 0, "=="}, {"&~&~=", 0, "&&"}, {":~:", 0, "::"},    {"!~=", 0, "!="},
      {"#~!", 0, "#"},     {".~=", 0, "."},    {"=~x", 0, "="},    {"'~x", 0, "'"},     {"|~|", 0, "||"},
      {">~>~=", 0, ">>="}, {"x", 0, ""},
  };
  for (const Case& c : cases) {
    const TokenList tokens = records(c.spelled);
    const auto end = c.end == 0 ? static_cast<std::uint32_t>(tokens.size()) : c.end;
    const Str glued = tarnel::syntax::glued_punct(tokens, 0, end);
    EXPECT_EQ(std::string(glued.data(), glued.size()), c.glued) << c.spelled << " up to " << end;
  }
}

}  // namespace
