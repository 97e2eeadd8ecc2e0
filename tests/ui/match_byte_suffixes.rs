// A byte literal with a suffix is refused at that literal, as a pattern and
// as either end of a range, with the compiler's own words.
use tarnel_macros::match_byte;
pub fn pattern(c: u8) -> u8 { match_byte! { c, b'a'u8 => 1, _ => 0 } }
pub fn range_start(c: u8) -> u8 { match_byte! { c, b'0' => 2, b'a'u8..=b'z' => 1, _ => 0 } }
pub fn range_end(c: u8) -> u8 { match_byte! { c, b'a'..=b'z'i32 => 1, _ => 0 } }
pub fn alternative(c: u8) -> u8 { match_byte! { c, b'x' | b'\n'_x => 1, _ => 0 } }
