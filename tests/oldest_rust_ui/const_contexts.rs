// Code evaluated at compile time may refer to a static only from Rust 1.83,
// and the expansion reads its table, a static.
pub const fn is_digit(byte: u8) -> bool {
    tarnel_macros::match_byte! { byte, b'0'..=b'9' => true, _ => false }
}

pub const SEVEN_IS_A_DIGIT: bool = tarnel_macros::match_byte! { b'7', b'0'..=b'9' => true, _ => false };
