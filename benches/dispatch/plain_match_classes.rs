//! Written by scripts/write-dispatch-variants from examples/json/match_byte_classes.rs:
//! the tokenizer's dispatch sites as plain `match`es on the byte. Do not edit.

#![allow(clippy::match_like_matches_macro)]

use crate::json::classes::{Classes, Escape, NumberByte, Start, StringByte, NOT_HEX};

pub struct PlainMatchClasses;

impl Classes for PlainMatchClasses {
    #[inline(always)]
    fn token_start(byte: u8) -> Start {
        match byte {
            b' ' | b'\t' | b'\n' | b'\r' => Start::Whitespace,
            b'{' => Start::ObjectOpen,
            b'}' => Start::ObjectClose,
            b'[' => Start::ArrayOpen,
            b']' => Start::ArrayClose,
            b':' => Start::Colon,
            b',' => Start::Comma,
            b'"' => Start::Quote,
            b'-' | b'0'..=b'9' => Start::Number,
            b'a'..=b'z' | b'A'..=b'Z' | b'_' => Start::Word,
            _ => Start::Invalid,
        }
    }

    #[inline(always)]
    fn string_byte(byte: u8) -> StringByte {
        match byte {
            b'"' => StringByte::Quote,
            b'\\' => StringByte::Backslash,
            b'\x00'..=b'\x1f' => StringByte::Control,
            _ => StringByte::Plain,
        }
    }

    #[inline(always)]
    fn escape(byte: u8) -> Escape {
        match byte {
            b'"' | b'\\' | b'/' => Escape::Simple(byte),
            b'b' => Escape::Simple(b'\x08'),
            b'f' => Escape::Simple(b'\x0c'),
            b'n' => Escape::Simple(b'\n'),
            b'r' => Escape::Simple(b'\r'),
            b't' => Escape::Simple(b'\t'),
            b'u' => Escape::Unicode,
            _ => Escape::Invalid,
        }
    }

    #[inline(always)]
    fn hex_digit(byte: u8) -> u8 {
        match byte {
            b'0'..=b'9' => byte - b'0',
            b'a'..=b'f' => byte - b'a' + 10,
            b'A'..=b'F' => byte - b'A' + 10,
            _ => NOT_HEX,
        }
    }

    #[inline(always)]
    fn number_byte(byte: u8) -> NumberByte {
        match byte {
            b'0'..=b'9' => NumberByte::Digit,
            b'.' => NumberByte::Dot,
            b'e' | b'E' => NumberByte::Exponent,
            b'+' | b'-' => NumberByte::Sign,
            _ => NumberByte::End,
        }
    }

    #[inline(always)]
    fn is_word_byte(byte: u8) -> bool {
        match byte {
            b'a'..=b'z' | b'A'..=b'Z' | b'0'..=b'9' | b'_' => true,
            _ => false,
        }
    }
}
