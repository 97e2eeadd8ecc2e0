// A constant's bare name is an identifier pattern to the macro: it names the
// byte in the `let` before the dispatch, and the compiler refuses that `let`,
// which cannot test for a constant. Its suggested new name would make the arm
// take every byte not claimed before it.
use tarnel_macros::match_byte;
const SPACE: u8 = b' ';
pub fn constant(c: u8) -> u8 { match_byte! { c, SPACE => 1, _ => 2 } }
