// edition: 2015
// In a crate of the 2015 edition a parse error still shows its own message at
// its token: the error form names `::core`, which must resolve there too.
extern crate tarnel_macros;
use tarnel_macros::match_byte;
pub fn two_bodies(b: u8) -> u32 { match_byte! { b, _ => 1 2 } }
pub fn no_fat_arrow(b: u8) -> u32 { match_byte! { b, b'a' 1, _ => 2 } }
