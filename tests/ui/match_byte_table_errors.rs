// Ranges whose start lies above their end, identifiers with an `@`
// sub-pattern and byte literals the compiler refuses are compile errors at
// the pattern itself; the range's text reaches the message intact, quotes and
// backslashes included.
use tarnel_macros::match_byte;
pub fn reversed(c: u8) { match_byte! { c, b'z'..=b'a' => (), _ => () } }
pub fn reversed_exclusive(c: u8) { match_byte! { c, b'0' => (), b'9'..b'1' => (), _ => () } }
pub fn reversed_in_alternative(c: u8) { match_byte! { c, b'a' | b'c'..=b'b' => (), _ => () } }
pub fn quote_in_message(c: u8) { match_byte! { c, b'"'..=b' ' => (), _ => () } }
pub fn backslash_in_message(c: u8) { match_byte! { c, b'\\'..=b'\x00' => (), _ => () } }
pub fn at_subpattern(c: u8) { match_byte! { c, b'a' => (), x @ b'b'..=b'z' => (), _ => () } }
pub fn ref_at_subpattern(c: u8) { match_byte! { c, ref mut x @ _ => () } }
pub fn two_characters(c: u8) { match_byte! { c, b'ab' => (), _ => () } }
