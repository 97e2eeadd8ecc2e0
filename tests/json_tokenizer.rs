//! The main example's tokenizer, with its dispatch written with `match_byte!`,
//! on valid and invalid JSON; and its dispatch sites against the same
//! patterns compiled as plain `match`es, for every byte value.

#[allow(dead_code)] // the example's module, of which the tests use a part
#[path = "../examples/json/mod.rs"]
mod json;

#[path = "../benches/dispatch/plain_match_classes.rs"]
mod plain_match_classes;

use json::classes::Classes;
use json::match_byte_classes::MatchByteClasses;
use json::tokenizer::{tokenize, Options, Summary, TokenKind};
use plain_match_classes::PlainMatchClasses;

fn run(input: &str, options: Options) -> Result<Summary, (usize, usize, String)> {
    tokenize::<MatchByteClasses>(input.as_bytes(), options).map_err(|err| {
        let (line, column) = err.line_column(input.as_bytes());
        (line, column, err.message)
    })
}

/// Counts in the order of `TokenKind::ALL`: { } [ ] : , key string number true false null
fn counts(input: &str, options: Options) -> [u64; 12] {
    match run(input, options) {
        Ok(summary) => summary.counts,
        Err(err) => panic!("{input:?} was refused: {err:?}"),
    }
}

#[test]
fn valid_documents_are_counted_by_kind() {
    let strict = Options::default();
    let cases: &[(&str, [u64; 12])] = &[
        (
            r#"{"a": [1, -2.5e+3, true, false, null], "b": {"c": "x\n\u00e9\ud83d\ude00\/"}}"#,
            [2, 2, 1, 1, 3, 5, 3, 1, 2, 1, 1, 1],
        ),
        ("  \"top\"\n", [0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0]),
        ("[]", [0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0]),
        ("{}", [1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]),
        ("[[[]],[{}]]", [1, 1, 4, 4, 0, 1, 0, 0, 0, 0, 0, 0]),
        ("[0, -0, 0.5, 1E9, 1e-9, 10.25E+2]", [0, 0, 1, 1, 0, 5, 0, 0, 6, 0, 0, 0]),
        ("\"\\\"\\\\\\b\\f\\n\\r\\t\"", [0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0]),
        ("\"héllo wörld \u{1F600}\"", [0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0]),
    ];
    for (input, expected) in cases {
        assert_eq!(&counts(input, strict), expected, "{input}");
    }
    let lenient = Options { lenient_words: true };
    assert_eq!(counts("[True, NULL, fAlSe]", lenient), [0, 0, 1, 1, 0, 2, 0, 0, 0, 1, 1, 1]);
}

#[test]
fn the_first_error_is_reported_at_its_line_and_column() {
    let cases: &[(&str, usize, usize, &str)] = &[
        ("", 1, 1, "expected a value, found the end of the input"),
        ("[1, 2", 1, 6, "unclosed `[` at the end of the input"),
        ("{\"a\": {}", 1, 9, "unclosed `{` at the end of the input"),
        ("{\"a\" 1}", 1, 6, "expected `:`, found `1`"),
        ("[1,]", 1, 4, "expected a value, found `]`"),
        ("{\"a\":1,}", 1, 8, "expected a string key, found `}`"),
        ("{1: 2}", 1, 2, "expected a string key or `}`, found `1`"),
        ("[1 2]", 1, 4, "expected `,` or `]`, found `2`"),
        ("{\"a\":1 \"b\":2}", 1, 8, "expected `,` or `}`, found `\"`"),
        ("[1}", 1, 3, "expected `,` or `]`, found `}`"),
        ("[1] 2", 1, 5, "expected the end of the input after the value, found `2`"),
        ("]", 1, 1, "expected a value, found `]`"),
        ("[@]", 1, 2, "unexpected `@`"),
        ("[01]", 1, 2, "leading zero in a number"),
        ("[1.]", 1, 4, "expected a digit, found `]`"),
        ("[-]", 1, 3, "expected a digit, found `]`"),
        ("[1e+]", 1, 5, "expected a digit, found `]`"),
        ("[.5]", 1, 2, "unexpected `.`"),
        ("\"abc", 1, 1, "unterminated string"),
        ("\"a\tb\"", 1, 3, "control character U+0009 in a string; write it as an escape"),
        ("\"\\x\"", 1, 2, "invalid escape `\\x`"),
        ("\"\\u12g4\"", 1, 6, "expected four hexadecimal digits after `\\u`"),
        ("\"\\u12", 1, 6, "expected four hexadecimal digits after `\\u`"),
        ("\"\\ud800\"", 1, 2, "unpaired surrogate: `\\u` escape of a low surrogate expected next"),
        ("\"\\ud800\\u0041\"", 1, 8, "unpaired surrogate: expected a low surrogate (DC00 to DFFF)"),
        ("\"\\udc00\"", 1, 2, "unpaired low surrogate in `\\u` escape"),
        ("[True]", 1, 2, "unknown word `True`; did you mean `true`?"),
        ("[nul]", 1, 2, "unknown word `nul`"),
        // Longer than every keyword: rejected without being lowered.
        ("[falsey]", 1, 2, "unknown word `falsey`"),
        ("{\n  \"é\": x\n}", 2, 8, "unknown word `x`"),
    ];
    for &(input, line, column, message) in cases {
        let got = run(input, Options::default()).expect_err(input);
        assert_eq!(got, (line, column, message.to_owned()), "{input:?}");
    }
}

#[test]
fn the_generated_sample_is_valid_and_every_variant_agrees_on_it() {
    let sample = json::sample::sample(256 << 10);
    let with_macro = tokenize::<MatchByteClasses>(&sample, Options::default()).expect("the sample is valid");
    let with_match = tokenize::<PlainMatchClasses>(&sample, Options::default()).expect("the sample is valid");
    assert_eq!(with_macro, with_match);
    for kind in TokenKind::ALL {
        assert!(with_macro.count(kind) > 0, "the sample holds no {} token", kind.name());
    }
}

#[test]
fn match_byte_sites_classify_every_byte_like_plain_match() {
    for byte in 0..=255u8 {
        assert_eq!(MatchByteClasses::token_start(byte), PlainMatchClasses::token_start(byte), "{byte}");
        assert_eq!(MatchByteClasses::string_byte(byte), PlainMatchClasses::string_byte(byte), "{byte}");
        assert_eq!(MatchByteClasses::escape(byte), PlainMatchClasses::escape(byte), "{byte}");
        assert_eq!(MatchByteClasses::hex_digit(byte), PlainMatchClasses::hex_digit(byte), "{byte}");
        assert_eq!(MatchByteClasses::number_byte(byte), PlainMatchClasses::number_byte(byte), "{byte}");
        assert_eq!(MatchByteClasses::is_word_byte(byte), PlainMatchClasses::is_word_byte(byte), "{byte}");
    }
}
