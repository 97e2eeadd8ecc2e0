//! Runtime of the JSON tokenizer with its dispatch sites written four ways,
//! everything else shared: `match_byte!`, the macro's expansion written out,
//! a plain `match`, and hand-written class tables.
//!
//! ```text
//! cargo bench --bench dispatch -- [--rounds N] [--megabytes N] [FILE]
//! ```
//!
//! The variants run interleaved over the same input, in a rotating order,
//! after a warm-up; their token counts and checksums must agree. Ratios are
//! the median of the per-round ratios to the plain `match`, so a drift in the
//! machine's speed during the run cancels out.

// Benchmarks build with the current stable Rust only, not with the oldest
// release the crate supports, and `std::hint::black_box` is newer than that.
#![allow(clippy::incompatible_msrv)]

mod support;

#[allow(dead_code)] // the example's module, of which the benchmark uses a part
#[path = "../examples/json/mod.rs"]
mod json;

#[path = "dispatch/class_table_classes.rs"]
mod class_table_classes;
#[path = "dispatch/hand_expansion_classes.rs"]
#[rustfmt::skip]
mod hand_expansion_classes;
#[path = "dispatch/plain_match_classes.rs"]
mod plain_match_classes;

use class_table_classes::ClassTableClasses;
use hand_expansion_classes::HandExpansionClasses;
use json::match_byte_classes::MatchByteClasses;
use json::tokenizer::{tokenize, JsonError, Options, Summary};
use plain_match_classes::PlainMatchClasses;
use std::hint::black_box;
use std::time::Instant;

type Tokenize = fn(&[u8], Options) -> Result<Summary, JsonError>;

// Each variant is one function of its own, so that its machine code can be
// found and compared by name in the binary.
#[inline(never)]
fn tokenize_with_match_byte(input: &[u8], options: Options) -> Result<Summary, JsonError> {
    tokenize::<MatchByteClasses>(input, options)
}

#[inline(never)]
fn tokenize_with_hand_expansion(input: &[u8], options: Options) -> Result<Summary, JsonError> {
    tokenize::<HandExpansionClasses>(input, options)
}

#[inline(never)]
fn tokenize_with_plain_match(input: &[u8], options: Options) -> Result<Summary, JsonError> {
    tokenize::<PlainMatchClasses>(input, options)
}

#[inline(never)]
fn tokenize_with_class_table(input: &[u8], options: Options) -> Result<Summary, JsonError> {
    tokenize::<ClassTableClasses>(input, options)
}

const VARIANTS: [(&str, Tokenize); 4] = [
    ("plain match", tokenize_with_plain_match),
    ("match_byte!", tokenize_with_match_byte),
    ("hand-written expansion", tokenize_with_hand_expansion),
    ("class table", tokenize_with_class_table),
];
const BASELINE: usize = 0;
const WARM_UP_ROUNDS: usize = 3;

fn main() {
    let mut rounds = 21;
    let mut megabytes = 8;
    let mut file = None;
    let mut args = std::env::args().skip(1);
    while let Some(arg) = args.next() {
        match arg.as_str() {
            "--rounds" => rounds = args.next().and_then(|n| n.parse().ok()).expect("--rounds N"),
            "--megabytes" => megabytes = args.next().and_then(|n| n.parse().ok()).expect("--megabytes N"),
            "--bench" => {} // passed by `cargo bench`
            _ => file = Some(arg),
        }
    }
    let input = match &file {
        Some(path) => std::fs::read(path).expect("the input file is readable"),
        None => json::sample::sample(megabytes << 20),
    };
    let options = Options::default();

    let expected = tokenize_with_plain_match(&input, options).expect("the input is valid JSON");
    let mut speeds = vec![Vec::new(); VARIANTS.len()];
    for round in 0..WARM_UP_ROUNDS + rounds {
        for step in 0..VARIANTS.len() {
            let index = (round + step) % VARIANTS.len();
            let (name, run) = VARIANTS[index];
            let started = Instant::now();
            let summary = run(black_box(&input), options);
            let seconds = started.elapsed().as_secs_f64();
            assert_eq!(summary.as_ref(), Ok(&expected), "{name} disagrees with the plain match");
            if round >= WARM_UP_ROUNDS {
                speeds[index].push(input.len() as f64 / 1e6 / seconds);
            }
        }
    }

    println!("input: {} bytes, {} tokens, checksum {:016x}", input.len(), expected.tokens(), expected.checksum);
    println!("{rounds} rounds after {WARM_UP_ROUNDS} warm-up rounds, variants interleaved");
    println!("{:<24} {:>12} {:>22}", "variant", "median MB/s", "ratio to plain match");
    for (index, (name, _)) in VARIANTS.iter().enumerate() {
        let ratios: Vec<f64> = speeds[index].iter().zip(&speeds[BASELINE]).map(|(speed, base)| speed / base).collect();
        println!("{name:<24} {:>12.0} {:>22.3}", support::median(&speeds[index]), support::median(&ratios));
    }
}
