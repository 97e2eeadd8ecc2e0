//! A validating JSON tokenizer, generic over how its byte dispatch is
//! written (see `Classes`), so that every variant runs the same code.
//!
//! It checks what a parser would reject: nesting and the places of commas
//! and colons, string escapes (with `\u` surrogate pairs), the number
//! grammar and the literal words. It stops at the first error.

use super::classes::{Classes, Escape, NumberByte, Start, StringByte, NOT_HEX};
use super::keywords::{keyword, Keyword};

/// The kinds of token counted, in the order `Summary::counts` holds them.
#[derive(Clone, Copy, PartialEq, Eq, Debug)]
pub enum TokenKind {
    ObjectOpen,
    ObjectClose,
    ArrayOpen,
    ArrayClose,
    Colon,
    Comma,
    Key,
    String,
    Number,
    True,
    False,
    Null,
}

impl TokenKind {
    pub const ALL: [TokenKind; 12] = [
        TokenKind::ObjectOpen,
        TokenKind::ObjectClose,
        TokenKind::ArrayOpen,
        TokenKind::ArrayClose,
        TokenKind::Colon,
        TokenKind::Comma,
        TokenKind::Key,
        TokenKind::String,
        TokenKind::Number,
        TokenKind::True,
        TokenKind::False,
        TokenKind::Null,
    ];

    pub fn name(self) -> &'static str {
        match self {
            TokenKind::ObjectOpen => "{",
            TokenKind::ObjectClose => "}",
            TokenKind::ArrayOpen => "[",
            TokenKind::ArrayClose => "]",
            TokenKind::Colon => ":",
            TokenKind::Comma => ",",
            TokenKind::Key => "key",
            TokenKind::String => "string",
            TokenKind::Number => "number",
            TokenKind::True => "true",
            TokenKind::False => "false",
            TokenKind::Null => "null",
        }
    }
}

#[derive(Clone, Copy, Default, Debug)]
pub struct Options {
    /// Accept the literal words in any case (`True`, `NULL`).
    pub lenient_words: bool,
}

#[derive(Clone, PartialEq, Eq, Debug)]
pub struct Summary {
    pub counts: [u64; TokenKind::ALL.len()],
    /// Folds every token's kind and offset and every decoded escape, so two
    /// tokenizers that agree on it saw the same tokens.
    pub checksum: u64,
}

impl Summary {
    pub fn count(&self, kind: TokenKind) -> u64 {
        self.counts[kind as usize]
    }

    pub fn tokens(&self) -> u64 {
        self.counts.iter().sum()
    }
}

#[derive(Clone, PartialEq, Eq, Debug)]
pub struct JsonError {
    /// Byte offset of the offending byte (the input's length at its end).
    pub offset: usize,
    pub message: String,
}

impl JsonError {
    /// Line and column, both from 1; columns count characters.
    pub fn line_column(&self, input: &[u8]) -> (usize, usize) {
        let before = &input[..self.offset.min(input.len())];
        let line_start = before.iter().rposition(|&b| b == b'\n').map_or(0, |i| i + 1);
        let line = 1 + before.iter().filter(|&&b| b == b'\n').count();
        let column = 1 + before[line_start..].iter().filter(|&&b| b & 0xc0 != 0x80).count();
        (line, column)
    }
}

#[derive(Clone, Copy, PartialEq, Eq)]
enum Container {
    Object,
    Array,
}

/// What the grammar allows next.
#[derive(Clone, Copy, PartialEq, Eq)]
enum Expect {
    Value,
    ValueOrClose,
    KeyOrClose,
    Key,
    Colon,
    CommaOrClose,
    End,
}

struct State<'a> {
    input: &'a [u8],
    stack: Vec<Container>,
    expect: Expect,
    summary: Summary,
    options: Options,
}

impl State<'_> {
    fn emit(&mut self, kind: TokenKind, offset: usize) {
        self.summary.counts[kind as usize] += 1;
        self.fold(((offset as u64) << 4) | kind as u64);
    }

    fn fold(&mut self, value: u64) {
        self.summary.checksum = (self.summary.checksum ^ value).wrapping_mul(0x0100_0000_01b3);
    }

    fn after_value(&mut self) {
        self.expect = if self.stack.is_empty() { Expect::End } else { Expect::CommaOrClose };
    }

    /// Checks that a value may stand here and moves past it.
    fn value(&mut self, offset: usize) -> Result<(), JsonError> {
        match self.expect {
            Expect::Value | Expect::ValueOrClose => Ok(()),
            _ => Err(self.misplaced(offset)),
        }
    }

    fn close(&mut self, container: Container, offset: usize) -> Result<(), JsonError> {
        let allowed = match self.expect {
            Expect::ValueOrClose => container == Container::Array,
            Expect::KeyOrClose => container == Container::Object,
            Expect::CommaOrClose => self.stack.last() == Some(&container),
            _ => false,
        };
        if !allowed {
            return Err(self.misplaced(offset));
        }
        self.stack.pop();
        self.after_value();
        Ok(())
    }

    #[cold]
    #[inline(never)]
    fn misplaced(&self, offset: usize) -> JsonError {
        let found = describe(self.input, offset);
        let wanted = match self.expect {
            Expect::Value => "a value",
            Expect::ValueOrClose => "a value or `]`",
            Expect::KeyOrClose => "a string key or `}`",
            Expect::Key => "a string key",
            Expect::Colon => "`:`",
            Expect::CommaOrClose if self.stack.last() == Some(&Container::Object) => "`,` or `}`",
            Expect::CommaOrClose => "`,` or `]`",
            Expect::End => "the end of the input after the value",
        };
        error(offset, format!("expected {wanted}, found {found}"))
    }
}

#[cold]
#[inline(never)]
fn error(offset: usize, message: impl Into<String>) -> JsonError {
    JsonError { offset, message: message.into() }
}

#[cold]
fn describe(input: &[u8], offset: usize) -> String {
    match input.get(offset) {
        None => "the end of the input".to_owned(),
        Some(&b) if b.is_ascii_graphic() => format!("`{}`", b as char),
        Some(&b) => format!("byte 0x{b:02x}"),
    }
}

/// Tokenizes and validates one JSON text.
#[inline(always)]
pub fn tokenize<C: Classes>(input: &[u8], options: Options) -> Result<Summary, JsonError> {
    let mut state = State {
        input,
        stack: Vec::new(),
        expect: Expect::Value,
        summary: Summary { counts: [0; TokenKind::ALL.len()], checksum: 0 },
        options,
    };
    let mut pos = 0;
    while let Some(&byte) = input.get(pos) {
        let start = pos;
        pos += 1;
        match C::token_start(byte) {
            Start::Whitespace => continue,
            Start::ObjectOpen => {
                state.value(start)?;
                state.stack.push(Container::Object);
                state.expect = Expect::KeyOrClose;
                state.emit(TokenKind::ObjectOpen, start);
            }
            Start::ArrayOpen => {
                state.value(start)?;
                state.stack.push(Container::Array);
                state.expect = Expect::ValueOrClose;
                state.emit(TokenKind::ArrayOpen, start);
            }
            Start::ObjectClose => {
                state.close(Container::Object, start)?;
                state.emit(TokenKind::ObjectClose, start);
            }
            Start::ArrayClose => {
                state.close(Container::Array, start)?;
                state.emit(TokenKind::ArrayClose, start);
            }
            Start::Colon => {
                if state.expect != Expect::Colon {
                    return Err(state.misplaced(start));
                }
                state.expect = Expect::Value;
                state.emit(TokenKind::Colon, start);
            }
            Start::Comma => {
                if state.expect != Expect::CommaOrClose {
                    return Err(state.misplaced(start));
                }
                state.expect = match state.stack.last() {
                    Some(Container::Object) => Expect::Key,
                    _ => Expect::Value,
                };
                state.emit(TokenKind::Comma, start);
            }
            Start::Quote => {
                let kind = match state.expect {
                    Expect::Key | Expect::KeyOrClose => {
                        state.expect = Expect::Colon;
                        TokenKind::Key
                    }
                    _ => {
                        state.value(start)?;
                        state.after_value();
                        TokenKind::String
                    }
                };
                pos = scan_string::<C>(&mut state, pos, start)?;
                state.emit(kind, start);
            }
            Start::Number => {
                state.value(start)?;
                pos = scan_number::<C>(input, start)?;
                state.after_value();
                state.emit(TokenKind::Number, start);
            }
            Start::Word => {
                state.value(start)?;
                while input.get(pos).map_or(false, |&b| C::is_word_byte(b)) {
                    pos += 1;
                }
                let kind = word(&input[start..pos], state.options).map_err(|message| error(start, message))?;
                state.after_value();
                state.emit(kind, start);
            }
            Start::Invalid => return Err(error(start, format!("unexpected {}", describe(input, start)))),
        }
    }
    match (state.expect, state.stack.last()) {
        (Expect::End, _) => Ok(state.summary),
        (_, Some(Container::Object)) => Err(error(input.len(), "unclosed `{` at the end of the input")),
        (_, Some(Container::Array)) => Err(error(input.len(), "unclosed `[` at the end of the input")),
        (_, None) => Err(error(input.len(), "expected a value, found the end of the input")),
    }
}

/// Scans a string from just after its opening quote; returns the offset
/// after its closing quote.
#[inline(always)]
fn scan_string<C: Classes>(state: &mut State, mut pos: usize, quote: usize) -> Result<usize, JsonError> {
    let input = state.input;
    loop {
        let Some(&byte) = input.get(pos) else {
            return Err(error(quote, "unterminated string"));
        };
        match C::string_byte(byte) {
            StringByte::Plain => pos += 1,
            StringByte::Quote => return Ok(pos + 1),
            StringByte::Backslash => pos = scan_escape::<C>(state, pos)?,
            StringByte::Control => {
                return Err(error(pos, format!("control character U+{byte:04X} in a string; write it as an escape")))
            }
        }
    }
}

/// Scans the escape whose backslash is at `backslash`; returns the offset after it.
#[inline(always)]
fn scan_escape<C: Classes>(state: &mut State, backslash: usize) -> Result<usize, JsonError> {
    let input = state.input;
    let Some(&letter) = input.get(backslash + 1) else {
        return Err(error(backslash, "unterminated string"));
    };
    match C::escape(letter) {
        Escape::Simple(value) => {
            state.fold(value as u64);
            Ok(backslash + 2)
        }
        Escape::Unicode => {
            let unit = hex4::<C>(input, backslash + 2)?;
            let (code_point, end) = match unit {
                0xd800..=0xdbff => {
                    let low_start = backslash + 6;
                    if input.get(low_start..low_start + 2) != Some(b"\\u") {
                        return Err(error(
                            backslash,
                            "unpaired surrogate: `\\u` escape of a low surrogate expected next",
                        ));
                    }
                    let low = hex4::<C>(input, low_start + 2)?;
                    if !(0xdc00..=0xdfff).contains(&low) {
                        return Err(error(low_start, "unpaired surrogate: expected a low surrogate (DC00 to DFFF)"));
                    }
                    (0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00), low_start + 6)
                }
                0xdc00..=0xdfff => return Err(error(backslash, "unpaired low surrogate in `\\u` escape")),
                _ => (unit, backslash + 6),
            };
            state.fold(code_point as u64);
            Ok(end)
        }
        Escape::Invalid => Err(error(backslash, format!("invalid escape `\\{}`", letter.escape_ascii()))),
    }
}

/// Reads the four hexadecimal digits of a `\u` escape starting at `pos`.
#[inline(always)]
fn hex4<C: Classes>(input: &[u8], pos: usize) -> Result<u32, JsonError> {
    let mut value = 0;
    for at in pos..pos + 4 {
        let digit = input.get(at).map_or(NOT_HEX, |&b| C::hex_digit(b));
        if digit == NOT_HEX {
            return Err(error(at, "expected four hexadecimal digits after `\\u`"));
        }
        value = (value << 4) | digit as u32;
    }
    Ok(value)
}

/// Scans a number starting at `start`; returns the offset after it.
#[inline(always)]
fn scan_number<C: Classes>(input: &[u8], start: usize) -> Result<usize, JsonError> {
    let class = |pos: usize| input.get(pos).map_or(NumberByte::End, |&b| C::number_byte(b));
    let digits = |mut pos: usize| {
        if class(pos) != NumberByte::Digit {
            return Err(error(pos, format!("expected a digit, found {}", describe(input, pos))));
        }
        while class(pos) == NumberByte::Digit {
            pos += 1;
        }
        Ok(pos)
    };
    let mut pos = start;
    if input[pos] == b'-' {
        pos += 1;
    }
    if input.get(pos) == Some(&b'0') {
        pos += 1;
        if class(pos) == NumberByte::Digit {
            return Err(error(start, "leading zero in a number"));
        }
    } else {
        pos = digits(pos)?;
    }
    if class(pos) == NumberByte::Dot {
        pos = digits(pos + 1)?;
    }
    if class(pos) == NumberByte::Exponent {
        pos += 1;
        if class(pos) == NumberByte::Sign {
            pos += 1;
        }
        pos = digits(pos)?;
    }
    Ok(pos)
}

/// The token a bare word stands for, or the error message for it.
fn word(word: &[u8], options: Options) -> Result<TokenKind, String> {
    let shown = || String::from_utf8_lossy(&word[..word.len().min(32)]).into_owned();
    let Some((found, spelling)) = keyword(word) else {
        return Err(format!("unknown word `{}`", shown()));
    };
    if word != spelling.as_bytes() && !options.lenient_words {
        return Err(format!("unknown word `{}`; did you mean `{spelling}`?", shown()));
    }
    Ok(match found {
        Keyword::True => TokenKind::True,
        Keyword::False => TokenKind::False,
        Keyword::Null => TokenKind::Null,
    })
}
