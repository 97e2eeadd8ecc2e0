// Each invocation breaks the input grammar once; the one error of each names
// what was expected and lands on the offending token, or on the invocation
// when the input ends early.
pub fn empty(_x: u8) { tarnel_macros::match_byte! {} }
pub fn not_an_expression(_x: u8) { tarnel_macros::match_byte! { => _ => () } }
pub fn no_comma(x: u8) { tarnel_macros::match_byte! { x _ => () } }
pub fn no_comma_at_end(x: u8) { tarnel_macros::match_byte! { x } }
pub fn no_fat_arrow(x: u8) { tarnel_macros::match_byte! { x, b'a' () } }
pub fn comma_between_arms(x: u8) -> u8 { tarnel_macros::match_byte! { x, b'a' => 1 _ => 2 } }
pub fn async_body_needs_comma(x: u8) { tarnel_macros::match_byte! { x, b'a' => { let _ = async {}; } _ => async {} b'b' => () } }
pub fn braced_macro_body_needs_comma(x: u8) { tarnel_macros::match_byte! { x, b'a' => vec! {} _ => () } }
pub fn continued_block_needs_comma(x: u8) -> usize { tarnel_macros::match_byte! { x, b'a' => { "" }.len() _ => 2 } }
pub fn malformed_pattern(x: u8) { tarnel_macros::match_byte! { x, (b'a' b'b') => () } }
pub fn missing_pattern(x: u8) { tarnel_macros::match_byte! { x, => () } }
pub fn missing_body(x: u8) { tarnel_macros::match_byte! { x, _ => } }
pub fn or_does_not_continue_at_oror(x: u8) { tarnel_macros::match_byte! { x, b'a' || b'b' => () } }
pub fn inclusive_range_without_end(x: u8) { tarnel_macros::match_byte! { x, b'a'..= => (), _ => () } }
pub fn chained_comparison(x: u8) -> bool { tarnel_macros::match_byte! { x, _ => 0 < x < 9 } }
