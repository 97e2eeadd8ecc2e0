#include <gtest/gtest.h>

#include <string>

#include "stand_in_host.hpp"
#include "syntax_harness.hpp"

namespace {

using tarnel::condense_table;
using tarnel::testing::repeat;

std::string expand(const std::string& input, bool spans = false) {
  return condense_table(tarnel::expand_text(TARNEL_MACRO_MATCH_BYTE, input, spans));
}

// What follows the table: the `match` over the patterns that never runs,
// for the compiler's pattern lints (`lints`: its arms but the expansion's
// final `_`); the tuple struct that holds the byte expression to `u8`; and
// the `match` that takes the byte, beside the user's binding if any
// (`taken`), and dispatches on its table entry.
std::string dispatch(const std::string& lints, const std::string& byte, const std::string& taken = "__byte") {
  return "if false { match 0u8 { " + lints + "_ => { } } } struct __Byte ( u8 ) ; match __Byte ( " + byte +
         " ) . 0 { " + taken + " => match __CASES [ __byte as usize ] ";
}

// A body is the generated arm's body itself, as written: a block's braces
// are the user's, so the compiler reads the block in the user's edition, and
// no pair of the expansion's own stands around any body.
TEST(Expansion, WorkedExampleWithoutBinding) {
  EXPECT_EQ(expand("c, b'0'..=b'9' => { digit() } b'-' => { minus() } _ => { other() }"),
            "{ enum Case { Case1 = 1isize , Case2 = 2isize , Case3 = 3isize } "
            "static __CASES : [ Case ; 256 ] = [ 00-2c Case :: Case3 , 2d Case :: Case2 , 2e-2f Case :: Case3 , "
            "30-39 Case :: Case1 , 3a-ff Case :: Case3 ] ; " +
                dispatch("b'0' ..= b'9' => { } b'-' => { } _ => { } ", "c") +
                "{ Case :: Case1 => { digit ( ) } , "
                "Case :: Case2 => { minus ( ) } , Case :: Case3 => { other ( ) } } } }");
}

TEST(Expansion, WorkedExampleWithBindingAndItsSpans) {
  // Columns: c 1, b'0' 4, `..=` 8, b'9' 11, `{` 19, digit 21, b'-' 31, `{` 39, minus 41, x 51, `{` 56,
  // other 58.
  EXPECT_EQ(expand("c, b'0'..=b'9' => { digit() } b'-' => { minus() } x => { other(x) }", true),
            "{@cs enum@cs Case@cs {@cs Case1@1:4/cs =@cs 1isize@cs ,@cs Case2@1:31/cs =@cs 2isize@cs ,@cs "
            "Case3@1:51/cs =@cs 3isize@cs } "
            "static@cs __CASES@cs :@cs [@cs Case@cs ;@cs 256@cs ] =@cs [@cs 00-2c Case@cs :@cs:@cs Case3@cs ,@cs "
            "2d Case@cs :@cs:@cs Case2@cs ,@cs 2e-2f Case@cs :@cs:@cs Case3@cs ,@cs "
            "30-39 Case@cs :@cs:@cs Case1@cs ,@cs 3a-ff Case@cs :@cs:@cs Case3@cs ] ;@cs "
            "if@cs false@cs {@cs match@cs 0u8@cs {@cs b'0'@1:4 .@1:8.@1:8=@1:8 b'9'@1:11 =@cs>@cs {@cs } "
            "b'-'@1:31 =@cs>@cs {@cs } x@1:51/cs @@cs _@cs =@cs>@cs {@cs } _@cs =@cs>@cs {@cs } } } "
            "struct@cs __Byte@cs (@cs u8@cs ) ;@cs match@cs __Byte@cs (@cs c@1:1 ) .@cs 0@cs {@cs "
            "__byte@cs @@cs x@1:51 =@cs>@cs match@cs __CASES@cs [@cs __byte@cs as@cs usize@cs ] {@cs "
            "Case@cs :@cs:@cs Case1@1:4/cs =@cs>@cs {@1:19 digit@1:21 (@1:26 ) } ,@cs "
            "Case@cs :@cs:@cs Case2@1:31/cs =@cs>@cs {@1:39 minus@1:41 (@1:46 ) } ,@cs "
            "Case@cs :@cs:@cs Case3@1:51/cs =@cs>@cs {@1:56 other@1:58 (@1:63 x@1:64 ) } } } }");
}

// The part of the expansion after the table.
std::string tail(const std::string& input, bool spans = false) {
  std::string printed = expand(input, spans);
  std::size_t at = printed.find("] ;");
  return at == std::string::npos ? printed : printed.substr(printed.find(' ', at + 2) + 1);
}

TEST(Expansion, DiscriminantAndBodies) {
  struct Case {
    std::string input;
    std::string tail;
  };
  const Case cases[] = {
      // A body stands as it is, block or not; input commas leave no trace.
      {"c, _ => f(),", dispatch("_ => { } ", "c") + "{ Case :: Case1 => f ( ) } } }"},
      {"c, b'a' => {}, _ => {},",
       dispatch("b'a' => { } _ => { } ", "c") + "{ Case :: Case1 => { } , Case :: Case2 => { } } } }"},
      {"c, _ => { f() }.g()", dispatch("_ => { } ", "c") + "{ Case :: Case1 => { f ( ) } . g ( ) } } }"},
      {"c, _ => 'a: { f() }", dispatch("_ => { } ", "c") + "{ Case :: Case1 => 'a : { f ( ) } } } }"},
      {"c, _ => unsafe { f() }", dispatch("_ => { } ", "c") + "{ Case :: Case1 => unsafe { f ( ) } } } }"},
      {"c,", dispatch("", "c") + "{ } } }"},
      // The byte expression is an argument: any operator and any struct
      // literal stand there as written.
      {"f(x).0, _ => 1", dispatch("_ => { } ", "f ( x ) . 0") + "{ Case :: Case1 => 1 } } }"},
      {"«c», _ => 1", dispatch("_ => { } ", "« c »") + "{ Case :: Case1 => 1 } } }"},
      {"S { b: 1 }.b, _ => 1", dispatch("_ => { } ", "S { b : 1 } . b") + "{ Case :: Case1 => 1 } } }"},
      {"c | 0x20, _ => 1", dispatch("_ => { } ", "c | 0x20") + "{ Case :: Case1 => 1 } } }"},
      {"«1 + x», _ => 1", dispatch("_ => { } ", "( 1 + x )") + "{ Case :: Case1 => 1 } } }"},
      // The binding stands beside the expansion's name, with its `mut` and
      // `ref`; `ref mut` comes first, since it borrows before the byte is
      // copied. The lints see the name bound to `_`, a binding whatever it
      // names, or `_` alone among alternatives and for a word of edition 2015.
      {"1 + x, y => y", dispatch("y @ _ => { } ", "1 + x", "__byte @ y") + "{ Case :: Case1 => y } } }"},
      {"c, mut y => 0", dispatch("y @ _ => { } ", "c", "__byte @ mut y") + "{ Case :: Case1 => 0 } } }"},
      {"c, b'a' | mut y => y", dispatch("b'a' | _ => { } ", "c", "__byte @ mut y") + "{ Case :: Case1 => y } } }"},
      {"c, ref mut y => 0", dispatch("y @ _ => { } ", "c", "ref mut y @ __byte") + "{ Case :: Case1 => 0 } } }"},
      {"c, ref y => 0", dispatch("y @ _ => { } ", "c", "__byte @ ref y") + "{ Case :: Case1 => 0 } } }"},
      {"c, mut «y» => 0", dispatch("y @ _ => { } ", "c", "__byte @ mut y") + "{ Case :: Case1 => 0 } } }"},
      // Ranges read as the table reads them, with an inclusive end, whatever
      // their operator; a fragment in a pattern is copied as it came.
      {"c, b'a'..b'z' => 1, «b'0'»...«b'9'» => 2, «b'-'» => 3, _ => 4",
       dispatch("b'a' ..= b'z' => { } « b'0' » ..= « b'9' » => { } b'-' => { } _ => { } ", "c") +
           "{ Case :: Case1 => 1 , Case :: Case2 => 2 , Case :: Case3 => 3 , Case :: Case4 => 4 } } }"},
      // A fragment (`«...»`) that is one operand stays one in parentheses,
      // since the compiler splices an invisible group of a new stream into
      // the tokens around it.
      {"«c ^ d» >> 1, _ => 1", dispatch("_ => { } ", "( c ^ d ) >> 1") + "{ Case :: Case1 => 1 } } }"},
      {"«c ^ d» >> 1, x => x",
       dispatch("x @ _ => { } ", "( c ^ d ) >> 1", "__byte @ x") + "{ Case :: Case1 => x } } }"},
      {"««c»» ^ ««d + 1»», _ => 1", dispatch("_ => { } ", "« « c » » ^ ( « d + 1 » )") + "{ Case :: Case1 => 1 } } }"},
      // Edition 2015's identifiers, the compiler reading them in the user's
      // edition.
      {"async, b'a' => 1, _ => try",
       dispatch("b'a' => { } _ => { } ", "async") + "{ Case :: Case1 => 1 , Case :: Case2 => try } } }"},
      {"c, dyn => dyn", dispatch("_ => { } ", "c", "__byte @ dyn") + "{ Case :: Case1 => dyn } } }"},
  };
  for (const Case& c : cases) EXPECT_EQ(tail(c.input), c.tail) << c.input;
}

TEST(Expansion, CopiedMarkersAndBracesKeepTheirPlace) {
  const tarnel::testing::Case cases[] = {
      // `mut` is the user's own token, so an unused one draws the lint at it;
      // the lints' binding stands at the name, with the call site's hygiene.
      {"c, mut y => 0",
       "if@cs false@cs {@cs match@cs 0u8@cs {@cs y@1:8/cs @@cs _@cs =@cs>@cs {@cs } _@cs =@cs>@cs {@cs } } } "
       "struct@cs __Byte@cs (@cs u8@cs ) ;@cs match@cs __Byte@cs (@cs c@1:1 ) .@cs 0@cs {@cs "
       "__byte@cs @@cs mut@1:4 y@1:8 =@cs>@cs match@cs __CASES@cs [@cs __byte@cs as@cs usize@cs ] {@cs "
       "Case@cs :@cs:@cs Case1@1:4/cs =@cs>@cs 0@1:13 } } }"},
      // A block byte expression goes in parentheses of the expansion's own and
      // keeps its braces as they are, the user's edition with them.
      {"{ c }, _ => 1",
       "if@cs false@cs {@cs match@cs 0u8@cs {@cs _@1:8 =@cs>@cs {@cs } _@cs =@cs>@cs {@cs } } } "
       "struct@cs __Byte@cs (@cs u8@cs ) ;@cs match@cs __Byte@cs (@cs (@cs {@1:1 c@1:3 } ) ) .@cs 0@cs {@cs "
       "__byte@cs =@cs>@cs match@cs __CASES@cs [@cs __byte@cs as@cs usize@cs ] {@cs "
       "Case@cs :@cs:@cs Case1@1:8/cs =@cs>@cs 1@1:13 } } }"},
      {"{ c }.min(9), _ => 1",
       "if@cs false@cs {@cs match@cs 0u8@cs {@cs _@1:15 =@cs>@cs {@cs } _@cs =@cs>@cs {@cs } } } "
       "struct@cs __Byte@cs (@cs u8@cs ) ;@cs match@cs __Byte@cs (@cs {@1:1 c@1:3 } .@1:6 min@1:7 (@1:10 9@1:11 ) ) "
       ".@cs 0@cs {@cs __byte@cs =@cs>@cs match@cs __CASES@cs [@cs __byte@cs as@cs usize@cs ] {@cs "
       "Case@cs :@cs:@cs Case1@1:15/cs =@cs>@cs 1@1:20 } } }"},
      // Columns: `{` 1, c 3, b'a' 8, `..` 12, b'z' 14, y 22, `ref` 25, `mut` 29, z 33 and 38.
      {"{ c }, b'a'..b'z' => y, ref mut z => z",
       "if@cs false@cs {@cs match@cs 0u8@cs {@cs b'a'@1:8 .@1:12.@1:12=@1:12 b'z'@1:14 =@cs>@cs {@cs } "
       "z@1:33/cs @@cs _@cs =@cs>@cs {@cs } _@cs =@cs>@cs {@cs } } } "
       "struct@cs __Byte@cs (@cs u8@cs ) ;@cs match@cs __Byte@cs (@cs (@cs {@1:1 c@1:3 } ) ) .@cs 0@cs {@cs "
       "ref@1:25 mut@1:29 z@1:33 @@cs __byte@cs =@cs>@cs match@cs __CASES@cs [@cs __byte@cs as@cs usize@cs ] {@cs "
       "Case@cs :@cs:@cs Case1@1:8/cs =@cs>@cs y@1:22 ,@cs Case@cs :@cs:@cs Case2@1:25/cs =@cs>@cs z@1:38 } } }"},
  };
  for (const auto& c : cases) EXPECT_EQ(tail(c.source, true), c.expected) << c.source;
}

// The arm bodies of `c, _ => BODY`, as the one arm of the expansion holds them.
TEST(Expansion, CopiesReadAsTheyDidInTheInput) {
  struct Case {
    const char* body;
    const char* copy;
  };
  const Case cases[] = {
      // A fragment (`«...»`) that is one operand stays one in parentheses,
      // since the compiler splices an invisible group of a new stream into
      // the tokens around it; a literal or a path reads the same either way.
      {"«1 + 2» * 2", "( 1 + 2 ) * 2"},
      {"2 * «1 + 2»", "2 * ( 1 + 2 )"},
      {"-«1 - 2»", "- ( 1 - 2 )"},
      {"«-1i32».abs()", "( - 1i32 ) . abs ( )"},
      {"«|x: u8| x + 1»(c)", "( | x : u8 | x + 1 ) ( c )"},
      {"«0..3».len()", "( 0 .. 3 ) . len ( )"},
      {"«seven!{}» * 2", "( seven ! { } ) * 2"},
      {"««1 + 2»» * 2", "( « 1 + 2 » ) * 2"},
      // Groups that hold only another group: what the innermost one holds
      // decides, for each operand on its own.
      {"««x»» * ««1 + 2»» - «y»", "« « x » » * ( « 1 + 2 » ) - « y »"},
      {"«««a»» + 1» * ««b»»", "( « « a » » + 1 ) * « « b » »"},
      {"«x».len() + «5» + «a::b»", "« x » . len ( ) + « 5 » + « a :: b »"},
      {"if «a || b» { «1 - 2» } else { 0 }", "if ( a || b ) { « 1 - 2 » } else { 0 }"},
      // A lifetime fragment is a label, not an operand.
      {"«'a»: loop { break «'a» 1 }", "« 'a » : loop { break « 'a » 1 }"},
      // The type of a cast stays one type, so `<` compares.
      {"c as «u8» < 100", "c as ( u8 ) < 100"},
      // So does a type behind `&`; elsewhere a type fragment is bounded anyway.
      {"f::<&«dyn A + B», «u8»>()", "f ::<& ( dyn A + B ) , « u8 » > ( )"},
      // A macro call in braces is an expression in an arm's body, as the
      // compiler reads it in a plain `match`: nothing is added around it.
      {"seven!{} * 2", "seven ! { } * 2"},
      {"u!{}..()", "u ! { } .. ( )"},
      {"a::v!{1, 2}[1]", "a :: v ! { 1 , 2 } [ 1 ]"},
      {"::m!{} * 2", ":: m ! { } * 2"},
      {"seven!{}.pow(1) * 2", "seven ! { } . pow ( 1 ) * 2"},
      {"seven!{}?", "seven ! { } ?"},
      {"seven!{}", "seven ! { }"},
      {"«seven!{}»", "( seven ! { } )"},
      {"id!{ {[7u32]}[0] }", "id ! { { [ 7u32 ] } [ 0 ] }"},
      {"seven!() * 2", "seven ! ( ) * 2"},
      {"1 + seven!{}", "1 + seven ! { }"},
      // What the compiler refuses in an arm's body, it refuses at the user's
      // token: nothing makes a statement or a block's tail of it.
      {"let x = 1", "let x = 1"},
      {"#[allow(unused_parens)] (1)", "# [ allow ( unused_parens ) ] ( 1 )"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tail(std::string("c, _ => ") + c.body),
              dispatch("_ => { } ", "c") + "{ Case :: Case1 => " + c.copy + " } } }")
        << c.body;
  }
}

// The error that names every byte as unclaimed, as printed without spans.
std::string no_arms_error() {
  return R"(:: core :: compile_error ! { "non-exhaustive patterns: b'\\x00'..=b'\\xff' not covered; )"
         R"(add the bytes to an arm, or end with `_ => ...`" })";
}

TEST(Expansion, VariantsAndTablePaths) {
  // No arms: an empty enum, every entry Case0, which the compiler then refuses.
  EXPECT_EQ(expand("c,"), "{ " + no_arms_error() +
                              " enum Case { } static __CASES : [ Case ; 256 ] = [ 00-ff Case :: Case0 ] ; " +
                              dispatch("", "c") + "{ } } }");
  // Ten arms: two-digit case numbers; the arms after `_` get variants but no entries.
  EXPECT_EQ(expand("c, b'a' => 1, _ => 2, b'b' => 3, b'b' => 4, b'b' => 5, b'b' => 6, b'b' => 7, b'b' => 8, "
                   "b'b' => 9, b'b' => 10,"),
            "{ enum Case { Case1 = 1isize , Case2 = 2isize , Case3 = 3isize , Case4 = 4isize , Case5 = 5isize , "
            "Case6 = 6isize , Case7 = 7isize , Case8 = 8isize , Case9 = 9isize , Case10 = 10isize } "
            "static __CASES : [ Case ; 256 ] = [ 00-60 Case :: Case2 , 61 Case :: Case1 , 62-ff Case :: Case2 ] ; " +
                dispatch("b'a' => { } _ => { } " + repeat("b'b' => { } ", 8), "c") +
                "{ Case :: Case1 => 1 , Case :: Case2 => 2 , Case :: Case3 => 3 , "
                "Case :: Case4 => 4 , Case :: Case5 => 5 , Case :: Case6 => 6 , Case :: Case7 => 7 , "
                "Case :: Case8 => 8 , Case :: Case9 => 9 , Case :: Case10 => 10 } } }");
}

TEST(Expansion, FailuresReplaceTheWholeExpansion) {
  EXPECT_EQ(expand("", true),
            tarnel::printed_compile_error("cs", "cs", "unexpected end of input, expected an expression"));
  EXPECT_EQ(expand("c, b'b'..=b'a' => {}", true),
            tarnel::printed_compile_error("1:4", "1:11", "range `b'b'..=b'a'` has its start above its end"));
  EXPECT_EQ(expand("c, x if true => {}"), "panic: match_byte doesn't support guards");
  // The compiler re-parses copied groups recursively, so nesting is capped
  // before it can hurt it: the 257th group is the one refused.
  auto nested = [](std::size_t depth) { return repeat("(", depth) + "c" + repeat(")", depth) + ", _ => 0"; };
  EXPECT_EQ(expand(nested(256)),
            "{ enum Case { Case1 = 1isize } static __CASES : [ Case ; 256 ] = [ 00-ff Case :: "
            "Case1 ] ; " +
                dispatch("_ => { } ", repeat("( ", 256) + "c" + repeat(" )", 256)) + "{ Case :: Case1 => 0 } } }");
  EXPECT_EQ(expand(nested(257), true),
            tarnel::printed_compile_error("1:257", "1:257", "groups nested more than 256 deep"));
  EXPECT_EQ(expand("c, (b'a') => {}"), "panic: Unexpected pattern: Paren(`(b'a')`). Buggy code ?");
}

}  // namespace
