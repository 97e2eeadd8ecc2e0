//! The byte classes the tokenizer dispatches on, and the trait through which
//! it asks for them. Each way of writing the dispatch sites implements
//! `Classes`; the tokenizer itself exists once and is generic over it.

/// What a byte at the start of a token begins.
#[derive(Clone, Copy, PartialEq, Eq, Debug)]
pub enum Start {
    Whitespace,
    ObjectOpen,
    ObjectClose,
    ArrayOpen,
    ArrayClose,
    Colon,
    Comma,
    Quote,
    Number,
    Word,
    Invalid,
}

/// A byte inside a string literal.
#[derive(Clone, Copy, PartialEq, Eq, Debug)]
pub enum StringByte {
    Plain,
    Quote,
    Backslash,
    Control,
}

/// The byte after a backslash.
#[derive(Clone, Copy, PartialEq, Eq, Debug)]
pub enum Escape {
    /// One of the one-letter escapes; carries the byte it stands for.
    Simple(u8),
    Unicode,
    Invalid,
}

/// A byte inside a number.
#[derive(Clone, Copy, PartialEq, Eq, Debug)]
pub enum NumberByte {
    Digit,
    Dot,
    Exponent,
    Sign,
    End,
}

/// Returned by `Classes::hex_digit` for a byte that is no hexadecimal digit.
pub const NOT_HEX: u8 = 0xff;

/// The dispatch sites of the tokenizer. Implementations are expected to be
/// inlined: the tokenizer calls them once per byte.
pub trait Classes {
    fn token_start(byte: u8) -> Start;
    fn string_byte(byte: u8) -> StringByte;
    fn escape(byte: u8) -> Escape;
    /// The value 0 to 15 of a hexadecimal digit, else `NOT_HEX`.
    fn hex_digit(byte: u8) -> u8;
    fn number_byte(byte: u8) -> NumberByte;
    fn is_word_byte(byte: u8) -> bool;
}
