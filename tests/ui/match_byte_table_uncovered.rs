// A byte that no arm claims leaves `Case::Case0` in the table, a variant
// that is never declared, so the compiler refuses the expansion; before
// that, an error names the unclaimed bytes as a pattern to paste.
use tarnel_macros::match_byte;
pub fn one_arm(c: u8) -> u8 { match_byte! { c, b'a'..=b'z' => 1 } }
pub fn all_but_255(c: u8) -> u8 { match_byte! { c, b'\0'..b'\xfe' => 1 } }
pub fn gaps(c: u8) -> u8 {
    match_byte! { c,
        b'\x00'..=b'\x08' | b'\x0b'..=b'!' => 1,
        b'#'..=b'&' | b'('..=b'[' | b']'..=b'~' => 2,
        b'\x80'..=b'\xfe' => 3,
    }
}
// With no arms `Case` has no variants, which the compiler also warns about.
#[allow(uninhabited_static)]
pub fn no_arms(c: u8) { match_byte! { c, } }
