// Patterns the byte table cannot hold end the call with a panic whose text
// the compiler shows as the panic's message, at the invocation.
use tarnel_macros::match_byte;
const MAX: u8 = 0xff;
pub fn char_literal(c: u8) { match_byte! { c, 'a' => (), _ => () } }
pub fn integer_literal(c: u8) { match_byte! { c, 97 => (), _ => () } }
pub fn byte_string(c: u8) { match_byte! { c, b"a" => (), _ => () } }
pub fn integer_range_end(c: u8) { match_byte! { c, b'a'..=122 => (), _ => () } }
pub fn integer_range(c: u8) { match_byte! { c, 0x00..=0x7f => (), _ => () } }
pub fn char_start_before_missing_end(c: u8) { match_byte! { c, 'a'.. => (), _ => () } }
pub fn path_range_end(c: u8) { match_byte! { c, b'a'..=MAX => (), _ => () } }
pub fn no_end(c: u8) { match_byte! { c, b'a'.. => (), _ => () } }
pub fn no_start(c: u8) { match_byte! { c, ..=b'z' => (), _ => () } }
pub fn parenthesized(c: u8) { match_byte! { c, (b'a') => (), _ => () } }
pub fn reference(c: u8) { match_byte! { c, &b'a' => (), _ => () } }
pub fn tuple(c: u8) { match_byte! { c, (b'a', b'b') => (), _ => () } }
pub fn tuple_struct(c: u8) { match_byte! { c, Some(x) => (), _ => () } }
pub fn slice(c: u8) { match_byte! { c, [a] => (), _ => () } }
pub fn rest(c: u8) { match_byte! { c, .. => (), _ => () } }
pub fn path(c: u8) { match_byte! { c, self::MAX => (), _ => () } }
pub fn second_identifier(c: u8) { match_byte! { c, x => (), y => () } }
pub fn second_identifier_in_one_arm(c: u8) { match_byte! { c, x | y => () } }
pub fn after_wildcard(c: u8) { match_byte! { c, _ => (), x => (), y => () } }
// Arms are compiled in order, alternatives too: the first refusal decides.
pub fn earlier_arm_decides(c: u8) { match_byte! { c, b'a' => (), (b'b') => (), 'c' => () } }
pub fn earlier_alternative_decides(c: u8) { match_byte! { c, b'a' | 97 | (b'b') => (), _ => () } }
