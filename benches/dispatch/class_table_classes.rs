//! The tokenizer's dispatch sites as hand-written 256-entry class tables,
//! the way tokenizers are often written without a macro: one static array
//! per site, filled by a `const fn`, holding the answer itself.

use crate::json::classes::{Classes, Escape, NumberByte, Start, StringByte, NOT_HEX};

pub struct ClassTableClasses;

const fn fill<T: Copy>(mut table: [T; 256], low: u8, high: u8, value: T) -> [T; 256] {
    let mut byte = low as usize;
    while byte <= high as usize {
        table[byte] = value;
        byte += 1;
    }
    table
}

static TOKEN_START: [Start; 256] = {
    let mut table = [Start::Invalid; 256];
    table[b' ' as usize] = Start::Whitespace;
    table[b'\t' as usize] = Start::Whitespace;
    table[b'\n' as usize] = Start::Whitespace;
    table[b'\r' as usize] = Start::Whitespace;
    table[b'{' as usize] = Start::ObjectOpen;
    table[b'}' as usize] = Start::ObjectClose;
    table[b'[' as usize] = Start::ArrayOpen;
    table[b']' as usize] = Start::ArrayClose;
    table[b':' as usize] = Start::Colon;
    table[b',' as usize] = Start::Comma;
    table[b'"' as usize] = Start::Quote;
    table[b'-' as usize] = Start::Number;
    table = fill(table, b'0', b'9', Start::Number);
    table = fill(table, b'a', b'z', Start::Word);
    table = fill(table, b'A', b'Z', Start::Word);
    table[b'_' as usize] = Start::Word;
    table
};

static STRING_BYTE: [StringByte; 256] = {
    let mut table = fill([StringByte::Plain; 256], 0x00, 0x1f, StringByte::Control);
    table[b'"' as usize] = StringByte::Quote;
    table[b'\\' as usize] = StringByte::Backslash;
    table
};

static ESCAPE: [Escape; 256] = {
    let mut table = [Escape::Invalid; 256];
    table[b'"' as usize] = Escape::Simple(b'"');
    table[b'\\' as usize] = Escape::Simple(b'\\');
    table[b'/' as usize] = Escape::Simple(b'/');
    table[b'b' as usize] = Escape::Simple(b'\x08');
    table[b'f' as usize] = Escape::Simple(b'\x0c');
    table[b'n' as usize] = Escape::Simple(b'\n');
    table[b'r' as usize] = Escape::Simple(b'\r');
    table[b't' as usize] = Escape::Simple(b'\t');
    table[b'u' as usize] = Escape::Unicode;
    table
};

static HEX_DIGIT: [u8; 256] = {
    let mut table = [NOT_HEX; 256];
    let mut digit = 0;
    while digit < 16 {
        let lower = b"0123456789abcdef"[digit as usize];
        table[lower as usize] = digit;
        table[lower.to_ascii_uppercase() as usize] = digit;
        digit += 1;
    }
    table
};

static NUMBER_BYTE: [NumberByte; 256] = {
    let mut table = fill([NumberByte::End; 256], b'0', b'9', NumberByte::Digit);
    table[b'.' as usize] = NumberByte::Dot;
    table[b'e' as usize] = NumberByte::Exponent;
    table[b'E' as usize] = NumberByte::Exponent;
    table[b'+' as usize] = NumberByte::Sign;
    table[b'-' as usize] = NumberByte::Sign;
    table
};

static WORD_BYTE: [bool; 256] = {
    let mut table = fill([false; 256], b'a', b'z', true);
    table = fill(table, b'A', b'Z', true);
    table = fill(table, b'0', b'9', true);
    table[b'_' as usize] = true;
    table
};

impl Classes for ClassTableClasses {
    #[inline(always)]
    fn token_start(byte: u8) -> Start {
        TOKEN_START[byte as usize]
    }

    #[inline(always)]
    fn string_byte(byte: u8) -> StringByte {
        STRING_BYTE[byte as usize]
    }

    #[inline(always)]
    fn escape(byte: u8) -> Escape {
        ESCAPE[byte as usize]
    }

    #[inline(always)]
    fn hex_digit(byte: u8) -> u8 {
        HEX_DIGIT[byte as usize]
    }

    #[inline(always)]
    fn number_byte(byte: u8) -> NumberByte {
        NUMBER_BYTE[byte as usize]
    }

    #[inline(always)]
    fn is_word_byte(byte: u8) -> bool {
        WORD_BYTE[byte as usize]
    }
}
