//! An arm set that leaves bytes unclaimed draws an error naming them as one
//! pattern: each byte spelled as the standard library escapes it, runs
//! merged, and the whole pasteable as an arm that makes the set complete.

mod common;
mod compiler;
mod rng;

use std::fmt::Write as _;

use compiler::{assert_no_crash, compile, scratch};
use rng::Rng;

/// A byte literal as `u8::escape_ascii` spells its byte.
fn literal(byte: u8) -> String {
    format!("b'{}'", byte.escape_ascii())
}

/// The inclusive runs of bytes for which `claimed` is `want`.
fn runs(claimed: &[bool; 256], want: bool) -> Vec<(u8, u8)> {
    let mut runs = Vec::new();
    let mut b = 0;
    while b < 256 {
        if claimed[b] != want {
            b += 1;
            continue;
        }
        let start = b;
        while b + 1 < 256 && claimed[b + 1] == want {
            b += 1;
        }
        runs.push((start as u8, b as u8));
        b += 1;
    }
    runs
}

/// The runs as alternatives, written with hexadecimal escapes only, so that
/// the arms themselves do not spell bytes the way the message must.
fn arm_pattern(runs: &[(u8, u8)]) -> String {
    let hex = |b: u8| format!("b'\\x{b:02x}'");
    let alternatives: Vec<String> =
        runs.iter().map(|&(lo, hi)| if lo == hi { hex(lo) } else { format!("{}..={}", hex(lo), hex(hi)) }).collect();
    alternatives.join(" | ")
}

/// The pattern the message must show for the unclaimed bytes.
fn expected_pattern(claimed: &[bool; 256]) -> String {
    let alternatives: Vec<String> = runs(claimed, false)
        .iter()
        .map(|&(lo, hi)| if lo == hi { literal(lo) } else { format!("{}..={}", literal(lo), literal(hi)) })
        .collect();
    alternatives.join(" | ")
}

/// Every single missing byte, then random arm sets with several gaps.
fn claimed_sets() -> Vec<[bool; 256]> {
    let mut sets: Vec<[bool; 256]> = (0..256)
        .map(|missing| {
            let mut claimed = [true; 256];
            claimed[missing] = false;
            claimed
        })
        .collect();
    let mut rng = Rng(0x756e_636f_7665_7265);
    for _ in 0..60 {
        let mut claimed = [false; 256];
        for _ in 0..1 + rng.below(8) {
            let lo = rng.below(256) as usize;
            let hi = (lo + rng.below(80) as usize).min(255);
            claimed[lo..=hi].iter_mut().for_each(|entry| *entry = true);
        }
        sets.push(claimed);
    }
    sets
}

/// One function per set, each on a line of its own (line `index + 2`), with
/// one arm per claimed run and `extra` as a last arm when given.
fn crate_source(sets: &[[bool; 256]], extra: &[String]) -> String {
    let mut source = String::from("extern crate tarnel_macros;\n");
    for (index, claimed) in sets.iter().enumerate() {
        let mut arms = String::new();
        for run in runs(claimed, true) {
            write!(arms, "{} => 1, ", arm_pattern(&[run])).unwrap();
        }
        if let Some(pattern) = extra.get(index) {
            write!(arms, "{pattern} => 0, ").unwrap();
        }
        writeln!(source, "pub fn f{index}(b: u8) -> u8 {{ ::tarnel_macros::match_byte! {{ b, {arms}}} }}").unwrap();
    }
    source
}

#[test]
fn unclaimed_bytes_are_named_as_a_pattern_that_completes_the_arms() {
    let sets = claimed_sets();
    let dir = scratch("uncovered");
    let args = ["--crate-type", "lib", "--emit", "metadata", "--error-format", "short"];
    let output = compile(&dir, "uncovered", &crate_source(&sets, &[]), &args);
    assert_no_crash("uncovered", &output);
    let stderr = String::from_utf8_lossy(&output.stderr);
    const PREFIX: &str = "error: non-exhaustive patterns: ";
    const SUFFIX: &str = " not covered; add the bytes to an arm, or end with `_ => ...`";
    let mut named = vec![None; sets.len()];
    for line in stderr.lines() {
        let mut parts = line.splitn(4, ':');
        let (Some(_), Some(number), Some(_), Some(message)) = (parts.next(), parts.next(), parts.next(), parts.next())
        else {
            continue;
        };
        let Some(pattern) = message.trim().strip_prefix(PREFIX) else { continue };
        let index: usize = number.parse::<usize>().expect("a line number") - 2;
        let pattern = pattern.strip_suffix(SUFFIX).unwrap_or_else(|| panic!("unexpected message: {line}"));
        assert!(named[index].replace(pattern.to_owned()).is_none(), "two errors for f{index}:\n{stderr}");
    }
    for (index, claimed) in sets.iter().enumerate() {
        assert_eq!(named[index].as_deref(), Some(expected_pattern(claimed).as_str()), "f{index}");
    }

    let completed: Vec<String> = named.into_iter().map(Option::unwrap).collect();
    let output = compile(&dir, "completed", &crate_source(&sets, &completed), &args);
    assert_no_crash("completed", &output);
    assert!(
        output.status.success() && output.stderr.is_empty(),
        "the named patterns do not complete the arms:\n{}",
        String::from_utf8_lossy(&output.stderr)
    );
}
