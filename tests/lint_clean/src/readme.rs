//! The README's first `match_byte!` example, as written there.

use tarnel_macros::match_byte;

fn classify(byte: u8) -> &'static str {
    match_byte! { byte,
        b'a'..b'z' => { "lowercase letter" }
        b'0'..b'9' => { "digit" }
        b'\n' | b'\\' => { "newline or backslash" }
        _ => { "something else" }
    }
}

pub fn check() {
    for (byte, class) in [
        (b'a', "lowercase letter"),
        (b'z', "lowercase letter"),
        (b'9', "digit"),
        (b'\n', "newline or backslash"),
        (b'\\', "newline or backslash"),
        (b'A', "something else"),
    ] {
        assert_eq!(classify(byte), class, "byte {byte:#04x}");
    }
}
