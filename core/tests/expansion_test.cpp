#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stand_in_host.hpp"

namespace {

std::string expand(const std::string& input, bool spans = false) {
  return tarnel::expand_text(TARNEL_MACRO_MATCH_BYTE, input, spans);
}

// `static __CASES: [Case; 256] = [...];` as printed, entry b naming Case<case_of(b)>.
template <typename CaseOf>
std::string cases(CaseOf case_of, bool spans = false) {
  const std::string cs = spans ? "@cs" : "";
  std::string out = "static" + cs + " __CASES" + cs + " :" + cs + " [" + cs + " Case" + cs + " ;" + cs + " 256" + cs +
                    " ] =" + cs + " [" + cs + " ";
  for (unsigned b = 0; b < 256; ++b) {
    if (b > 0) out += " ," + cs + " ";
    out += "Case" + cs + " :" + cs + ":" + cs + " Case" + std::to_string(case_of(b)) + cs;
  }
  return out + " ] ;" + cs;
}

// Without a binding: the tuple struct that holds the byte expression to
// `u8`, and `match __CASES [...]` on the expression passed through it.
std::string index(const std::string& byte) {
  return "struct __Byte ( u8 ) ; match __CASES [ __Byte ( " + byte + " ) . 0 as usize ] ";
}

unsigned worked_example_case(unsigned b) { return b == '-' ? 2 : (b >= '0' && b <= '9') ? 1 : 3; }

// A block body is the generated arm's body itself: its braces are the
// user's, so the compiler reads the block in the user's edition, and no
// pair of the expansion's own stands around it to draw the lint on braces
// around a block's value.
TEST(Expansion, WorkedExampleWithoutBinding) {
  EXPECT_EQ(expand("c, b'0'..=b'9' => { digit() } b'-' => { minus() } _ => { other() }"),
            "{ enum Case { Case1 = 1isize , Case2 = 2isize , Case3 = 3isize } " + cases(worked_example_case) + " " +
                index("c") +
                "{ Case :: Case1 => { digit ( ) } , "
                "Case :: Case2 => { minus ( ) } , Case :: Case3 => { other ( ) } } }");
}

TEST(Expansion, WorkedExampleWithBindingAndItsSpans) {
  // Columns: c 1, b'0' 4, `{` 19, digit 21, b'-' 31, `{` 39, minus 41, x 51, `{` 56, other 58.
  EXPECT_EQ(expand("c, b'0'..=b'9' => { digit() } b'-' => { minus() } x => { other(x) }", true),
            "{@cs enum@cs Case@cs {@cs Case1@1:4/cs =@cs 1isize@cs ,@cs Case2@1:31/cs =@cs 2isize@cs ,@cs "
            "Case3@1:51/cs =@cs 3isize@cs } " +
                cases(worked_example_case, true) +
                " let@cs x@1:51 :@cs u8@cs =@cs c@1:1 ;@cs match@cs __CASES@cs [@cs x@1:51 as@cs usize@cs ] {@cs "
                "Case@cs :@cs:@cs Case1@1:4/cs =@cs>@cs {@1:19 digit@1:21 (@1:26 ) } ,@cs "
                "Case@cs :@cs:@cs Case2@1:31/cs =@cs>@cs {@1:39 minus@1:41 (@1:46 ) } ,@cs "
                "Case@cs :@cs:@cs Case3@1:51/cs =@cs>@cs {@1:56 other@1:58 (@1:63 x@1:64 ) } } }");
}

// The part of the expansion after the table.
std::string tail(const std::string& input) {
  std::string printed = expand(input);
  std::size_t at = printed.find("] ; ");
  return at == std::string::npos ? printed : printed.substr(at + 4);
}

TEST(Expansion, DiscriminantAndBodies) {
  struct Case {
    std::string input;
    std::string tail;
  };
  const Case cases[] = {
      // An expression body goes inside a brace group, a block body stands
      // as it is; input commas leave no trace.
      {"c, _ => f(),", index("c") + "{ Case :: Case1 => { f ( ) } } }"},
      {"c, b'a' => {}, _ => {},", index("c") + "{ Case :: Case1 => { } , Case :: Case2 => { } } }"},
      {"c, _ => { f() }.g()", index("c") + "{ Case :: Case1 => { { f ( ) } . g ( ) } } }"},
      {"c, _ => 'a: { f() }", index("c") + "{ Case :: Case1 => { 'a : { f ( ) } } } }"},
      {"c, _ => unsafe { f() }", index("c") + "{ Case :: Case1 => { unsafe { f ( ) } } } }"},
      {"c,", index("c") + "{ } }"},
      // The byte expression is an argument, so any operator goes under the
      // cast.
      {"f(x).0, _ => 1", index("f ( x ) . 0") + "{ Case :: Case1 => { 1 } } }"},
      {"«c», _ => 1", index("« c »") + "{ Case :: Case1 => { 1 } } }"},
      {"S { b: 1 }.b, _ => 1", index("S { b : 1 } . b") + "{ Case :: Case1 => { 1 } } }"},
      {"c | 0x20, _ => 1", index("c | 0x20") + "{ Case :: Case1 => { 1 } } }"},
      {"«1 + x», _ => 1", index("( 1 + x )") + "{ Case :: Case1 => { 1 } } }"},
      // With a binding the whole expression is stored under its name.
      {"1 + x, y => y", "let y : u8 = 1 + x ; match __CASES [ y as usize ] { Case :: Case1 => { y } } }"},
      // `mut` stays, so the bodies may assign to the byte; `ref` binds the
      // byte itself here, so neither it nor a `mut` behind it stays.
      {"c, mut y => 0", "let mut y : u8 = c ; match __CASES [ y as usize ] { Case :: Case1 => { 0 } } }"},
      {"c, b'a' | mut y => y", "let mut y : u8 = c ; match __CASES [ y as usize ] { Case :: Case1 => { y } } }"},
      {"c, ref mut y => 0", "let y : u8 = c ; match __CASES [ y as usize ] { Case :: Case1 => { 0 } } }"},
      {"c, ref y => 0", "let y : u8 = c ; match __CASES [ y as usize ] { Case :: Case1 => { 0 } } }"},
      {"c, mut «y» => 0", "let mut y : u8 = c ; match __CASES [ y as usize ] { Case :: Case1 => { 0 } } }"},
      // Edition 2015's identifiers, the compiler reading them in the user's
      // edition.
      {"async, b'a' => 1, _ => try", index("async") + "{ Case :: Case1 => { 1 } , Case :: Case2 => { try } } }"},
      {"c, dyn => dyn", "let dyn : u8 = c ; match __CASES [ dyn as usize ] { Case :: Case1 => { dyn } } }"},
  };
  for (const Case& c : cases) EXPECT_EQ(tail(c.input), c.tail) << c.input;
}

TEST(Expansion, CopiedMarkersAndBracesKeepTheirPlace) {
  // `mut` is the user's own token, so an unused one draws the lint at it.
  EXPECT_NE(expand("c, mut y => 0", true).find("let@cs mut@1:4 y@1:8 :@cs"), std::string::npos);
  // A block byte expression goes in parentheses of the expansion's own and
  // keeps its braces as they are, the user's edition with them.
  EXPECT_NE(expand("{ c }, _ => 1", true).find("__Byte@cs (@cs (@cs {@1:1 c@1:3 } ) )"), std::string::npos)
      << expand("{ c }, _ => 1", true);
  EXPECT_NE(expand("{ c }.min(9), _ => 1", true).find("__Byte@cs (@cs {@1:1 c@1:3 } .@1:6"), std::string::npos)
      << expand("{ c }.min(9), _ => 1", true);
  EXPECT_NE(expand("{ c }, x => x", true).find("=@cs {@1:1 c@1:3 } ;@cs"), std::string::npos)
      << expand("{ c }, x => x", true);
}

TEST(Expansion, CopiesReadAsTheyDidInTheInput) {
  struct Case {
    const char* input;
    const char* tail;
  };
  const Case cases[] = {
      // A fragment (`«...»`) that is one operand stays one in parentheses,
      // since the compiler splices an invisible group of a new stream into
      // the tokens around it; a literal or a path reads the same either way.
      {"c, _ => «1 + 2» * 2", "{ ( 1 + 2 ) * 2 }"},
      {"c, _ => 2 * «1 + 2»", "{ 2 * ( 1 + 2 ) }"},
      {"c, _ => -«1 - 2»", "{ - ( 1 - 2 ) }"},
      {"c, _ => «-1i32».abs()", "{ ( - 1i32 ) . abs ( ) }"},
      {"c, _ => «|x: u8| x + 1»(c)", "{ ( | x : u8 | x + 1 ) ( c ) }"},
      {"c, _ => «0..3».len()", "{ ( 0 .. 3 ) . len ( ) }"},
      {"c, _ => «seven!{}» * 2", "{ ( seven ! { } ) * 2 }"},
      {"c, _ => ««1 + 2»» * 2", "{ ( « 1 + 2 » ) * 2 }"},
      // Groups that hold only another group: what the innermost one holds
      // decides, for each operand on its own.
      {"c, _ => ««x»» * ««1 + 2»» - «y»", "{ « « x » » * ( « 1 + 2 » ) - « y » }"},
      {"c, _ => «««a»» + 1» * ««b»»", "{ ( « « a » » + 1 ) * « « b » » }"},
      {"c, _ => «x».len() + «5» + «a::b»", "{ « x » . len ( ) + « 5 » + « a :: b » }"},
      {"c, _ => if «a || b» { «1 - 2» } else { 0 }", "{ if ( a || b ) { « 1 - 2 » } else { 0 } }"},
      // A lifetime fragment is a label, not an operand.
      {"c, _ => «'a»: loop { break «'a» 1 }", "{ « 'a » : loop { break « 'a » 1 } }"},
      // The type of a cast stays one type, so `<` compares.
      {"c, _ => c as «u8» < 100", "{ c as ( u8 ) < 100 }"},
      // So does a type behind `&`; elsewhere a type fragment is bounded anyway.
      {"c, _ => f::<&«dyn A + B», «u8»>()", "{ f ::<& ( dyn A + B ) , « u8 » > ( ) }"},
      // A macro call in braces that begins a block would be read as a
      // statement there, unless `.` or `?` follows.
      {"c, _ => seven!{} * 2", "{ ( seven ! { } * 2 ) }"},
      {"c, _ => u!{}..()", "{ ( u ! { } .. ( ) ) }"},
      {"c, _ => a::v!{1, 2}[1]", "{ ( a :: v ! { 1 , 2 } [ 1 ] ) }"},
      {"c, _ => ::m!{} * 2", "{ ( :: m ! { } * 2 ) }"},
      {"c, _ => seven!{}.pow(1) * 2", "{ seven ! { } . pow ( 1 ) * 2 }"},
      {"c, _ => seven!{}?", "{ seven ! { } ? }"},
      {"c, _ => seven!{}", "{ ( seven ! { } ) }"},
      {"c, _ => «seven!{}»", "{ ( seven ! { } ) }"},
      {"c, _ => id!{ {[7u32]}[0] }", "{ ( id ! { { [ 7u32 ] } [ 0 ] } ) }"},
      {"c, _ => seven!() * 2", "{ seven ! ( ) * 2 }"},
      {"c, _ => 1 + seven!{}", "{ 1 + seven ! { } }"},
      // The discriminant.
      {"«c ^ d» >> 1, _ => 1", "__Byte ( ( c ^ d ) >> 1 ) . 0 as usize"},
      {"«c ^ d» >> 1, x => x", "let x : u8 = ( c ^ d ) >> 1 ;"},
      {"««c»» ^ ««d + 1»», _ => 1", "__Byte ( « « c » » ^ ( « d + 1 » ) ) . 0 as usize"},
  };
  for (const Case& c : cases) {
    std::string printed = expand(c.input);
    EXPECT_NE(printed.find(c.tail), std::string::npos) << c.input << "\n" << printed;
  }
}

// The error that names every byte as unclaimed, as printed without spans.
std::string no_arms_error() {
  return R"(:: core :: compile_error ! { "non-exhaustive patterns: b'\\x00'..=b'\\xff' not covered; )"
         R"(add the bytes to an arm, or end with `_ => ...`" })";
}

TEST(Expansion, VariantsAndTablePaths) {
  // No arms: an empty enum, every entry Case0, which the compiler then refuses.
  EXPECT_EQ(expand("c,"), "{ " + no_arms_error() + " enum Case { } " + cases([](unsigned) { return 0u; }) + " " +
                              index("c") + "{ } }");
  // Ten arms: two-digit case numbers; the arms after `_` get variants but no entries.
  std::string ten = "c, b'a' => 1, _ => 2,";
  for (int i = 3; i <= 10; ++i) ten += " b'b' => " + std::to_string(i) + ",";
  std::string printed = expand(ten);
  EXPECT_NE(printed.find("Case9 = 9isize , Case10 = 10isize }"), std::string::npos) << printed;
  EXPECT_NE(printed.find(cases([](unsigned b) { return b == 'a' ? 1u : 2u; })), std::string::npos) << printed;
  EXPECT_NE(printed.find("Case :: Case10 => { 10 } } }"), std::string::npos) << printed;
}

TEST(Expansion, FailuresReplaceTheWholeExpansion) {
  EXPECT_EQ(expand("", true),
            tarnel::printed_compile_error("cs", "cs", "unexpected end of input, expected an expression"));
  EXPECT_EQ(expand("c, b'b'..=b'a' => {}", true),
            tarnel::printed_compile_error("1:4", "1:11", "range `b'b'..=b'a'` has its start above its end"));
  EXPECT_EQ(expand("c, x if true => {}"), "panic: match_byte doesn't support guards");
  // The compiler re-parses copied groups recursively, so nesting is capped before it can hurt it.
  auto nested = [](int depth) { return std::string(depth, '(') + "c" + std::string(depth, ')') + ", _ => 0"; };
  EXPECT_EQ(expand(nested(256)).rfind("{ enum Case", 0), 0u);
  EXPECT_EQ(expand(nested(257), true).substr(0, 22), ":@1:257/cs:@1:257/cs c");
  EXPECT_NE(expand(nested(257)).find("\"groups nested more than 256 deep\""), std::string::npos);
  EXPECT_EQ(expand("c, (b'a') => {}"), "panic: Unexpected pattern: Paren(`(b'a')`). Buggy code ?");
}

}  // namespace
