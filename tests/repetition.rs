//! One compiler session expands thousands of invocations, refused and
//! failing ones interleaved with good ones. Every failing one is reported
//! with its own message on its own line; every good one behaves exactly as
//! its input says, which a const assertion on its line checks while the
//! compiler evaluates it. A call that failed earlier in the session must
//! leave nothing behind that changes a later one, so good invocations repeat
//! inputs that already expanded before a failure.

mod common;
mod compiler;

use std::fmt::Write;

const GOOD_MATCH_BYTE: usize = 1500;
const GOOD_MAX_LEN: usize = 1000;
const FAILING_EVERY: usize = 5;

/// A small deterministic generator, so a failure names an input that can be regenerated.
struct Lcg(u64);

impl Lcg {
    fn next(&mut self, below: u32) -> u32 {
        self.0 = self.0.wrapping_mul(6364136223846793005).wrapping_add(1442695040888963407);
        ((self.0 >> 33) % u64::from(below)) as u32
    }
}

fn byte_literal(b: u32) -> String {
    format!("b'\\x{b:02x}'")
}

/// A pattern and the bytes it claims.
fn pattern(rng: &mut Lcg) -> (String, Vec<u32>) {
    match rng.next(3) {
        0 => {
            let b = rng.next(256);
            (byte_literal(b), vec![b])
        }
        1 => {
            let lo = rng.next(256);
            let hi = (lo + rng.next(40)).min(255);
            // Both range operators claim the end byte.
            let op = if rng.next(2) == 0 { ".." } else { "..=" };
            (format!("{}{op}{}", byte_literal(lo), byte_literal(hi)), (lo..=hi).collect())
        }
        _ => {
            let (a, mut claimed) = pattern_leaf(rng);
            let (b, more) = pattern_leaf(rng);
            claimed.extend(more);
            (format!("{a} | {b}"), claimed)
        }
    }
}

fn pattern_leaf(rng: &mut Lcg) -> (String, Vec<u32>) {
    let b = rng.next(256);
    (byte_literal(b), vec![b])
}

/// A good `match_byte` input and what it yields for each byte: arms claim in
/// order, the first one wins, and the last arm takes the rest.
fn good_match_byte(rng: &mut Lcg) -> (String, [u32; 256]) {
    let mut claimed = [None::<u32>; 256];
    let mut input = String::from("b,");
    let arms = 1 + rng.next(6);
    for arm in 0..arms {
        let (text, bytes) = pattern(rng);
        let value = arm + 1;
        for b in bytes {
            claimed[b as usize].get_or_insert(value);
        }
        let _ = write!(input, " {text} => {value},");
    }
    let binds = rng.next(2) == 0;
    input += if binds { " other => 1000 + other as u32" } else { " _ => 0" };
    let mut expected = [0; 256];
    for (b, slot) in expected.iter_mut().enumerate() {
        *slot = claimed[b].unwrap_or(if binds { 1000 + b as u32 } else { 0 });
    }
    (input, expected)
}

fn good_max_len(rng: &mut Lcg) -> (String, usize) {
    const PIECES: [&str; 6] = ["a", "z", "0", " ", "é", "€"];
    let mut input = String::new();
    let mut longest = 0;
    for _ in 0..1 + rng.next(5) {
        if rng.next(3) == 0 {
            input += "_ ";
        }
        let value: String = (0..rng.next(12)).map(|_| PIECES[rng.next(6) as usize]).collect();
        longest = longest.max(value.len());
        let _ = write!(input, "\"{value}\" ");
    }
    (input, longest)
}

/// An invocation that must fail: its line, the error's message and, for a
/// refusal, the start of the panic text the compiler shows as help.
fn failing(rng: &mut Lcg, k: usize) -> (String, &'static str, Option<&'static str>) {
    let (call, message, help) = match rng.next(8) {
        0 => (
            "match_byte! { b, b'a' => 1, _ if true => 2 }",
            "proc macro panicked",
            Some("match_byte doesn't support guards"),
        ),
        1 => (
            "match_byte! { b, #[inline] b'a' => 1, _ => 2 }",
            "proc macro panicked",
            Some("match_byte doesn't support attributes"),
        ),
        2 => ("match_byte! { b, (b'a') => 1, _ => 2 }", "proc macro panicked", Some("Unexpected pattern: ")),
        3 => {
            ("match_byte! { b, \"s\" => 1, _ => 2 }", "proc macro panicked", Some("Found a pattern that wasn't a byte"))
        }
        4 => ("match_byte! { b b'a' => 1, _ => 2 }", "expected `,`", None),
        5 => ("match_byte! { b, b'a' => 1 _ => 2 }", "expected `,`", None),
        6 => ("_tarnel_internal_max_len!(\"ab\" \"aBc\")", "must be ASCII-lowercase", None),
        _ => ("_tarnel_internal_max_len!(\"ab\", \"c\")", "expected string literal", None),
    };
    let line = if call.starts_with("match_byte") {
        format!("pub const fn bad{k}(b: u8) -> u32 {{ tarnel_macros::{call} }}")
    } else {
        format!("pub mod bad{k} {{ tarnel_macros::{call}; }}")
    };
    (line, message, help)
}

struct Diagnostic {
    line: usize,
    message: String,
    help: Vec<String>,
}

/// Errors in the compiler's human-readable output: message, line and help notes.
fn errors(stderr: &str) -> Vec<Diagnostic> {
    let mut found: Vec<Diagnostic> = Vec::new();
    for text in stderr.lines() {
        let trimmed = text.trim_start();
        if let Some(rest) = text.strip_prefix("error") {
            if rest.starts_with(": aborting due to") {
                continue;
            }
            let message = rest.split_once(": ").map_or(rest, |(_, message)| message);
            found.push(Diagnostic { line: 0, message: message.to_owned(), help: Vec::new() });
        } else if let (Some(location), Some(last)) = (trimmed.strip_prefix("--> "), found.last_mut()) {
            if last.line == 0 {
                last.line = location.split(':').nth(1).and_then(|line| line.parse().ok()).unwrap_or(0);
            }
        } else if let (Some(help), Some(last)) = (trimmed.strip_prefix("= help: message: "), found.last_mut()) {
            last.help.push(help.to_owned());
        }
    }
    found
}

#[test]
fn one_session_of_thousands_of_invocations() {
    let mut rng = Lcg(0x7a71e1);
    let mut source = String::from("#![allow(dead_code)]\n");
    let mut expected_failures = Vec::new(); // (line, message, help)
    let mut good_lines = Vec::new();
    let mut line = 1;
    let mut repeated: Vec<(String, [u32; 256])> = Vec::new();
    for k in 0..GOOD_MATCH_BYTE + GOOD_MAX_LEN {
        line += 1;
        if k % FAILING_EVERY == FAILING_EVERY - 1 {
            let (text, message, help) = failing(&mut rng, k);
            source += &text;
            source.push('\n');
            expected_failures.push((line, message, help));
            line += 1;
        }
        if k < GOOD_MATCH_BYTE {
            // Every tenth one repeats an input that expanded before the failures since.
            let (input, expected) = match repeated.get(k / 10) {
                Some(earlier) if k % 10 == 9 => earlier.clone(),
                _ => good_match_byte(&mut rng),
            };
            let table: Vec<String> = expected.iter().map(u32::to_string).collect();
            let _ = writeln!(
                source,
                "const fn f{k}(b: u8) -> u32 {{ tarnel_macros::match_byte! {{ {input} }} }} \
                 const _: () = {{ let e: [u32; 256] = [{}]; let mut b = 0; \
                 while b < 256 {{ assert!(f{k}(b as u8) == e[b]); b += 1; }} }};",
                table.join(",")
            );
            repeated.push((input, expected));
        } else {
            let (input, longest) = good_max_len(&mut rng);
            let _ = writeln!(
                source,
                "mod m{k} {{ mod inner {{ tarnel_macros::_tarnel_internal_max_len!({input}); }} \
                 pub const V: usize = inner::MAX_LENGTH; }} const _: () = assert!(m{k}::V == {longest});"
            );
        }
        good_lines.push(line);
    }

    let output = compiler::compile(
        &compiler::scratch("repetition"),
        "repetition",
        &source,
        &["--crate-type", "lib", "--emit", "metadata"],
    );
    compiler::assert_no_crash("repetition", &output);
    let stderr = String::from_utf8_lossy(&output.stderr);
    let errors = errors(&stderr);

    for good in &good_lines {
        let wrong: Vec<&Diagnostic> = errors.iter().filter(|error| error.line == *good).collect();
        assert!(wrong.is_empty(), "good invocation on line {good} failed: {}", wrong[0].message);
    }
    for (line, message, help) in &expected_failures {
        let at_line: Vec<&Diagnostic> = errors.iter().filter(|error| error.line == *line).collect();
        assert_eq!(at_line.len(), 1, "line {line}: expected one error `{message}`, got {}", at_line.len());
        assert_eq!(at_line[0].message, *message, "line {line}");
        if let Some(help) = help {
            assert!(
                at_line[0].help.iter().any(|shown| shown.starts_with(help)),
                "line {line}: the panic text should start with `{help}`, shown: {:?}",
                at_line[0].help
            );
        }
    }
    assert_eq!(errors.len(), expected_failures.len(), "errors beyond the failing invocations");
}
