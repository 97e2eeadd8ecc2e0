// The compiler's own checks of the patterns, at the user's tokens and under
// the user's lint levels, as in a plain `match`: an arm that can never run,
// ranges that share an end byte, a binding no body reads. Arms that cover
// every byte before the expansion's own `_` draw nothing.
#![deny(unreachable_patterns)]
use tarnel_macros::match_byte;
pub fn after_the_wildcard(b: u8) -> u32 { match_byte! { b, _ => 0, b'a' => 1 } }
pub fn sharing_an_end(b: u8) -> u32 { match_byte! { b, b'a'..=b'm' => 1, b'm'..=b'z' => 2, _ => 3 } }
pub fn unread(b: u8) -> u32 { match_byte! { b, b'a' => 1, x => 5 } }
#[allow(unreachable_patterns, overlapping_range_endpoints)]
pub fn allowed(b: u8) -> u32 { match_byte! { b, b'a'..=b'm' => 1, b'm'..=b'z' => 2, _ => 3, b'q' => 4 } }
pub fn covered(b: u8) -> u32 { match_byte! { b, b'\x00'..=b'\x7f' => 0, b'\x80'..=b'\xff' => 1 } }
