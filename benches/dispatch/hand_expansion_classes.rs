//! Written by scripts/write-dispatch-variants from examples/json/match_byte_classes.rs:
//! the tokenizer's dispatch sites as what `match_byte!` expands to, written out. Do not edit.

use crate::json::classes::{Classes, Escape, NumberByte, Start, StringByte, NOT_HEX};

pub struct HandExpansionClasses;

impl Classes for HandExpansionClasses {
    #[inline(always)]
    fn token_start(byte: u8) -> Start {
        {
            enum Case {
                Case1 = 1isize,
                Case2 = 2isize,
                Case3 = 3isize,
                Case4 = 4isize,
                Case5 = 5isize,
                Case6 = 6isize,
                Case7 = 7isize,
                Case8 = 8isize,
                Case9 = 9isize,
                Case10 = 10isize,
                Case11 = 11isize,
            }
            static __CASES: [Case; 256] = [
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case1, Case::Case1, Case::Case11, Case::Case11, Case::Case1, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case1, Case::Case11, Case::Case8, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case7, Case::Case9, Case::Case11, Case::Case11,
                Case::Case9, Case::Case9, Case::Case9, Case::Case9, Case::Case9, Case::Case9, Case::Case9, Case::Case9,
                Case::Case9, Case::Case9, Case::Case6, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10,
                Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10,
                Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10,
                Case::Case10, Case::Case10, Case::Case10, Case::Case4, Case::Case11, Case::Case5, Case::Case11, Case::Case10,
                Case::Case11, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10,
                Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10,
                Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10, Case::Case10,
                Case::Case10, Case::Case10, Case::Case10, Case::Case2, Case::Case11, Case::Case3, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
                Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11, Case::Case11,
            ];
            if false {
                match 0u8 {
                    b' ' | b'\t' | b'\n' | b'\r' => {}
                    b'{' => {}
                    b'}' => {}
                    b'[' => {}
                    b']' => {}
                    b':' => {}
                    b',' => {}
                    b'"' => {}
                    b'-' | b'0'..=b'9' => {}
                    b'a'..=b'z' | b'A'..=b'Z' | b'_' => {}
                    _ => {}
                }
            }
            struct __Byte(u8);
            match __CASES[__Byte(byte).0 as usize] {
                Case::Case1 => Start::Whitespace,
                Case::Case2 => Start::ObjectOpen,
                Case::Case3 => Start::ObjectClose,
                Case::Case4 => Start::ArrayOpen,
                Case::Case5 => Start::ArrayClose,
                Case::Case6 => Start::Colon,
                Case::Case7 => Start::Comma,
                Case::Case8 => Start::Quote,
                Case::Case9 => Start::Number,
                Case::Case10 => Start::Word,
                Case::Case11 => Start::Invalid,
            }
        }
    }

    #[inline(always)]
    fn string_byte(byte: u8) -> StringByte {
        {
            enum Case {
                Case1 = 1isize,
                Case2 = 2isize,
                Case3 = 3isize,
                Case4 = 4isize,
            }
            static __CASES: [Case; 256] = [
                Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3,
                Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3,
                Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3,
                Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3,
                Case::Case4, Case::Case4, Case::Case1, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case2, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
            ];
            if false {
                match 0u8 {
                    b'"' => {}
                    b'\\' => {}
                    b'\x00'..=b'\x1f' => {}
                    _ => {}
                }
            }
            struct __Byte(u8);
            match __CASES[__Byte(byte).0 as usize] {
                Case::Case1 => StringByte::Quote,
                Case::Case2 => StringByte::Backslash,
                Case::Case3 => StringByte::Control,
                Case::Case4 => StringByte::Plain,
            }
        }
    }

    #[inline(always)]
    fn escape(byte: u8) -> Escape {
        {
            enum Case {
                Case1 = 1isize,
                Case2 = 2isize,
                Case3 = 3isize,
                Case4 = 4isize,
                Case5 = 5isize,
                Case6 = 6isize,
                Case7 = 7isize,
                Case8 = 8isize,
            }
            static __CASES: [Case; 256] = [
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case1, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case1,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case1, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case2, Case::Case8, Case::Case8, Case::Case8, Case::Case3, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case4, Case::Case8,
                Case::Case8, Case::Case8, Case::Case5, Case::Case8, Case::Case6, Case::Case7, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
                Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8, Case::Case8,
            ];
            if false {
                match 0u8 {
                    b'"' | b'\\' | b'/' => {}
                    b'b' => {}
                    b'f' => {}
                    b'n' => {}
                    b'r' => {}
                    b't' => {}
                    b'u' => {}
                    _ => {}
                }
            }
            struct __Byte(u8);
            match __CASES[__Byte(byte).0 as usize] {
                Case::Case1 => Escape::Simple(byte),
                Case::Case2 => Escape::Simple(b'\x08'),
                Case::Case3 => Escape::Simple(b'\x0c'),
                Case::Case4 => Escape::Simple(b'\n'),
                Case::Case5 => Escape::Simple(b'\r'),
                Case::Case6 => Escape::Simple(b'\t'),
                Case::Case7 => Escape::Unicode,
                Case::Case8 => Escape::Invalid,
            }
        }
    }

    #[inline(always)]
    fn hex_digit(byte: u8) -> u8 {
        {
            enum Case {
                Case1 = 1isize,
                Case2 = 2isize,
                Case3 = 3isize,
                Case4 = 4isize,
            }
            static __CASES: [Case; 256] = [
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1,
                Case::Case1, Case::Case1, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case3, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
                Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4, Case::Case4,
            ];
            if false {
                match 0u8 {
                    b'0'..=b'9' => {}
                    b'a'..=b'f' => {}
                    b'A'..=b'F' => {}
                    _ => {}
                }
            }
            struct __Byte(u8);
            match __CASES[__Byte(byte).0 as usize] {
                Case::Case1 => byte - b'0',
                Case::Case2 => byte - b'a' + 10,
                Case::Case3 => byte - b'A' + 10,
                Case::Case4 => NOT_HEX,
            }
        }
    }

    #[inline(always)]
    fn number_byte(byte: u8) -> NumberByte {
        {
            enum Case {
                Case1 = 1isize,
                Case2 = 2isize,
                Case3 = 3isize,
                Case4 = 4isize,
                Case5 = 5isize,
            }
            static __CASES: [Case; 256] = [
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case4, Case::Case5, Case::Case4, Case::Case2, Case::Case5,
                Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1,
                Case::Case1, Case::Case1, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case3, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case3, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
                Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5, Case::Case5,
            ];
            if false {
                match 0u8 {
                    b'0'..=b'9' => {}
                    b'.' => {}
                    b'e' | b'E' => {}
                    b'+' | b'-' => {}
                    _ => {}
                }
            }
            struct __Byte(u8);
            match __CASES[__Byte(byte).0 as usize] {
                Case::Case1 => NumberByte::Digit,
                Case::Case2 => NumberByte::Dot,
                Case::Case3 => NumberByte::Exponent,
                Case::Case4 => NumberByte::Sign,
                Case::Case5 => NumberByte::End,
            }
        }
    }

    #[inline(always)]
    fn is_word_byte(byte: u8) -> bool {
        {
            enum Case {
                Case1 = 1isize,
                Case2 = 2isize,
            }
            static __CASES: [Case; 256] = [
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1,
                Case::Case1, Case::Case1, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1,
                Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1,
                Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1,
                Case::Case1, Case::Case1, Case::Case1, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case1,
                Case::Case2, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1,
                Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1,
                Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1, Case::Case1,
                Case::Case1, Case::Case1, Case::Case1, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
                Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2, Case::Case2,
            ];
            if false {
                match 0u8 {
                    b'a'..=b'z' | b'A'..=b'Z' | b'0'..=b'9' | b'_' => {}
                    _ => {}
                }
            }
            struct __Byte(u8);
            match __CASES[__Byte(byte).0 as usize] {
                Case::Case1 => true,
                Case::Case2 => false,
            }
        }
    }
}
