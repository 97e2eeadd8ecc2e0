//! A JSON tokenizer whose byte dispatch is written with `match_byte!`.

pub mod classes;
pub mod keywords;
pub mod match_byte_classes;
pub mod sample;
pub mod tokenizer;
pub mod xorshift;
