// Guards and attributes are refused after the whole arm is read; the guard
// is refused first, and an earlier problem in source order wins.
pub fn guard(x: u8) { tarnel_macros::match_byte! { x, b'a' if true => (), _ => () } }
pub fn attribute(x: u8) { tarnel_macros::match_byte! { x, #[allow(unused)] b'a' => (), _ => () } }
pub fn doc_comment(x: u8) {
    tarnel_macros::match_byte! { x,
        /// a doc comment is an attribute too
        b'a' => (),
        _ => (),
    }
}
pub fn guard_before_attribute(x: u8) { tarnel_macros::match_byte! { x, #[allow(unused)] b'a' if true => (), _ => () } }
pub fn guard_before_a_later_syntax_error(x: u8) { tarnel_macros::match_byte! { x, b'a' if true => (), _ 1 } }
pub fn syntax_error_before_a_later_guard(x: u8) { tarnel_macros::match_byte! { x, b'a' 1, _ if true => () } }
