//! Tokenizes and validates a JSON file (or a generated sample) and reports
//! token counts and throughput.
//!
//! ```text
//! cargo run --release --example json_tokenizer [--lenient] [FILE]
//! ```
//!
//! Without FILE it tokenizes a deterministic sample of a few megabytes. On
//! invalid input it prints the first error with its line and column and
//! exits with status 1. `--lenient` accepts `True`, `NULL` and the like.

#[path = "json/mod.rs"]
mod json;

use json::match_byte_classes::MatchByteClasses;
use json::tokenizer::{tokenize, Options, TokenKind};
use std::process::ExitCode;
use std::time::Instant;

const SAMPLE_SIZE: usize = 8 << 20;

fn main() -> ExitCode {
    let mut options = Options::default();
    let mut file = None;
    for argument in std::env::args().skip(1) {
        match argument.as_str() {
            "--lenient" => options.lenient_words = true,
            "-h" | "--help" => {
                println!("usage: json_tokenizer [--lenient] [FILE]");
                return ExitCode::SUCCESS;
            }
            _ if file.is_none() => file = Some(argument),
            _ => {
                eprintln!("usage: json_tokenizer [--lenient] [FILE]");
                return ExitCode::from(2);
            }
        }
    }

    let (name, input) = match &file {
        Some(path) => match std::fs::read(path) {
            Ok(bytes) => (path.clone(), bytes),
            Err(err) => {
                eprintln!("error: cannot read {path}: {err}");
                return ExitCode::from(2);
            }
        },
        None => ("generated sample".to_owned(), json::sample::sample(SAMPLE_SIZE)),
    };

    if let Err(err) = std::str::from_utf8(&input) {
        let offset = err.valid_up_to();
        let (line, column) = json::tokenizer::JsonError { offset, message: String::new() }.line_column(&input);
        eprintln!("{name}:{line}:{column}: error: invalid UTF-8");
        return ExitCode::FAILURE;
    }

    let started = Instant::now();
    let result = tokenize::<MatchByteClasses>(&input, options);
    let seconds = started.elapsed().as_secs_f64();

    let summary = match result {
        Ok(summary) => summary,
        Err(err) => {
            let (line, column) = err.line_column(&input);
            eprintln!("{name}:{line}:{column}: error: {}", err.message);
            return ExitCode::FAILURE;
        }
    };

    println!("{name}: valid JSON");
    for kind in TokenKind::ALL {
        println!("  {:>8} {:>10}", kind.name(), summary.count(kind));
    }
    println!("  {:>8} {:>10}", "tokens", summary.tokens());
    let megabytes = input.len() as f64 / 1e6;
    println!("{} bytes in {:.2} ms: {:.0} MB/s", input.len(), seconds * 1e3, megabytes / seconds);
    ExitCode::SUCCESS
}
