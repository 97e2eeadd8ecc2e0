// A byte that no arm claims leaves `Case::Case0` in the table, a variant
// that is never declared, so the compiler refuses the expansion.
use tarnel_macros::match_byte;
pub fn one_arm(c: u8) -> u8 { match_byte! { c, b'a' => 1 } }
pub fn all_but_255(c: u8) -> u8 { match_byte! { c, b'\0'..b'\xfe' => 1 } }
// With no arms `Case` has no variants, which the compiler also warns about.
#[allow(uninhabited_static)]
pub fn no_arms(c: u8) { match_byte! { c, } }
