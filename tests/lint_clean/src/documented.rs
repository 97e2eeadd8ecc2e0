//! The example of `match_byte`'s own documentation. Its binding is renamed
//! from `foo` to `other`: clippy's `disallowed_names` flags `foo` in a plain
//! `match` too.

use tarnel_macros::match_byte;

struct Tokenizer<'a> {
    input: &'a [u8],
    position: usize,
}

impl Tokenizer<'_> {
    fn next_byte_unchecked(&self) -> u8 {
        self.input[self.position]
    }
}

fn describe(tokenizer: &Tokenizer) {
    match_byte! { tokenizer.next_byte_unchecked(),
        b'a'..b'z' => { println!("a lowercase letter") }
        b'0'..b'9' => { println!("a digit") }
        b'\n' | b'\\' => { println!("a newline or a backslash") }
        other => { println!("another byte: {other}") }
    }
}

pub fn check() {
    let input = b"x7\n#";
    for position in 0..input.len() {
        describe(&Tokenizer { input, position });
    }
}
