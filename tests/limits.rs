//! Hostile sizes through the real compiler. Each invocation either expands
//! or fails with an error message; the compiler never crashes. The compiler's
//! own parser overflows its stack near 2,000 nested parentheses, so an
//! expansion must not hand it nesting it could not have read from source.

mod common;
mod compiler;

use compiler::{assert_no_crash, compile, crash_report, scratch};
use std::process::Output;

const DEPTH: usize = 5_000;
const MANY: usize = 100_000;

fn nested(open: &str, leaf: &str, close: &str) -> String {
    format!("{}{leaf}{}", open.repeat(DEPTH), close.repeat(DEPTH))
}

fn match_byte_fn(input: &str) -> String {
    format!("pub fn f(x: u8) -> u32 {{ let _ = x; tarnel_macros::match_byte! {{ {input} }} }}\n")
}

/// Compiles through type checking and constant evaluation.
fn analyse(name: &str, source: &str) -> Output {
    compile(&scratch("limits"), name, source, &["--crate-type", "lib", "--emit", "metadata"])
}

fn check(name: &str, source: &str) -> Output {
    let output = analyse(name, source);
    assert_no_crash(name, &output);
    output
}

fn stderr(output: &Output) -> String {
    String::from_utf8_lossy(&output.stderr).into_owned()
}

#[test]
fn deep_nesting_in_every_match_byte_place() {
    let cases = [
        ("discriminant_parens", match_byte_fn(&format!("{}, _ => 0", nested("(", "x", ")")))),
        ("discriminant_blocks", match_byte_fn(&format!("{}, _ => 0", nested("{", "x", "}")))),
        ("arm_body", match_byte_fn(&format!("x, _ => {}", nested("(", "0", ")")))),
        ("block_arm_body", match_byte_fn(&format!("x, b'a' => {} _ => 0", nested("{", "0", "}")))),
        ("pattern_parens", match_byte_fn(&format!("x, {} => 0, _ => 1", nested("(", "b'a'", ")")))),
        ("pattern_slices", match_byte_fn(&format!("x, {} => 0, _ => 1", nested("[", "b'a'", "]")))),
    ];
    let crashes: Vec<String> =
        cases.iter().filter_map(|(name, source)| crash_report(name, &analyse(name, source))).collect();
    assert!(crashes.is_empty(), "{}", crashes.join("\n\n"));
}

#[test]
fn deep_nesting_in_the_length_bound_input() {
    let source = format!("tarnel_macros::_tarnel_internal_max_len!(\"a\" {});\n", nested("(", "\"b\"", ")"));
    let output = check("max_len_nesting", &source);
    assert_eq!(output.status.code(), Some(1));
    assert!(stderr(&output).contains("expected string literal"), "{}", stderr(&output));
}

#[test]
fn a_one_mebibyte_string_literal() {
    let source = format!(
        "mod inner {{ tarnel_macros::_tarnel_internal_max_len!(_ \"{}\" \"b\"); }}\n\
         const _: () = assert!(inner::MAX_LENGTH == 1 << 20);\n",
        "a".repeat(1 << 20)
    );
    let output = check("max_len_mebibyte", &source);
    assert_eq!(output.status.code(), Some(0), "{}", stderr(&output));
}

#[test]
fn a_hundred_thousand_arms() {
    let mut input = String::from("x,");
    for k in 0..MANY {
        input += &format!(" b'\\x{:02x}' => {k},", k % 256);
    }
    // Expansion only: the compiler's own checking of a 100,000-arm match takes
    // minutes, and by the time it writes the dependency list it has run the
    // macro and parsed the expansion, which is where this size could hurt.
    let output = compile(
        &scratch("limits"),
        "many_arms",
        &match_byte_fn(&input),
        &["--crate-type", "lib", "--emit", "dep-info"],
    );
    assert_no_crash("many_arms", &output);
}

#[test]
fn an_or_pattern_of_a_hundred_thousand_alternatives() {
    let alternatives: Vec<String> = (0..MANY).map(|k| format!("b'\\x{:02x}'", (k * 7) % 256)).collect();
    let source = match_byte_fn(&format!("x, {} => 1, _ => 0", alternatives.join(" | ")));
    let output = check("many_alternatives", &source);
    // Every alternative is a byte literal: nothing here to refuse.
    assert_eq!(output.status.code(), Some(0), "{}", stderr(&output));
}
