//! Uses both macros as a crate of their users would, and checks what they
//! expand to by running it.

use tarnel_macros::match_byte;

mod methods {
    mod bound {
        tarnel_macros::_tarnel_internal_max_len!("get" "post" _ "delete" r"put");
    }
    pub const LONGEST: usize = bound::MAX_LENGTH;
}

fn classify(byte: u8) -> &'static str {
    match_byte! { byte,
        b'a'..b'z' => "lowercase",
        b'0'..=b'9' => "digit",
        b' ' | b'\t' | b'\n' => "space",
        _ => "other",
    }
}

fn value(byte: u8) -> u32 {
    match_byte! { byte,
        b'0'..=b'9' => u32::from(digit - b'0'),
        digit => 99,
    }
}

fn main() {
    // Sized by the macro, as the crate's users size their stack buffers.
    let buffer = [0u8; methods::LONGEST];
    assert_eq!(buffer.len(), 6);

    let kinds: Vec<&str> = b"az09 \tZ~".iter().map(|&byte| classify(byte)).collect();
    assert_eq!(kinds, ["lowercase", "lowercase", "digit", "digit", "space", "space", "other", "other"]);
    assert_eq!((value(b'7'), value(b'x')), (7, 99));
    println!("both macros expand and run: MAX_LENGTH = {}, {} bytes classified", methods::LONGEST, kinds.len());
}
