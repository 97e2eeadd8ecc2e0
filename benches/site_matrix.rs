//! Single dispatch sites, `match_byte!` against a plain `match` with the same
//! patterns and bodies: 2, 4, 16 and 64 arms, byte sets contiguous or
//! scattered, on random bytes and on long runs of one byte.
//!
//! ```text
//! cargo bench --bench site_matrix -- [--rounds N] [--megabytes N]
//! ```
//!
//! Prints, per site and input, the median over the rounds of the time ratio
//! `match_byte!` / plain `match` (below 1: the macro is faster), the two run
//! back to back in alternating order within each round.

// Benchmarks build with the current stable Rust only, not with the oldest
// release the crate supports, and `std::hint::black_box` is newer than that.
#![allow(clippy::incompatible_msrv)]

mod support;

#[path = "site_matrix/sites.rs"]
#[rustfmt::skip]
mod sites;

#[path = "../examples/json/xorshift.rs"]
mod xorshift;

use std::hint::black_box;
use std::time::Instant;
use xorshift::Rng;

const WARM_UP_ROUNDS: usize = 2;

fn random_bytes(size: usize) -> Vec<u8> {
    let mut rng = Rng(0x853c_49e6_748f_ea9b);
    (0..size).map(|_| rng.next() as u8).collect()
}

/// Runs of one random byte, 256 to 4095 bytes long.
fn long_runs(size: usize) -> Vec<u8> {
    let mut rng = Rng(0xda3e_39cb_94b9_5bdb);
    let mut out = Vec::with_capacity(size + 4096);
    while out.len() < size {
        let value = rng.next();
        let length = 256 + (value >> 8) as usize % 3840;
        out.extend(std::iter::repeat(value as u8).take(length));
    }
    out.truncate(size);
    out
}

fn seconds(site: sites::Site, input: &[u8], result: &mut u64) -> f64 {
    let started = Instant::now();
    *result = site(black_box(input));
    started.elapsed().as_secs_f64()
}

fn main() {
    let mut rounds = 11;
    let mut megabytes = 4;
    let mut args = std::env::args().skip(1);
    while let Some(arg) = args.next() {
        match arg.as_str() {
            "--rounds" => rounds = args.next().and_then(|n| n.parse().ok()).expect("--rounds N"),
            "--megabytes" => megabytes = args.next().and_then(|n| n.parse().ok()).expect("--megabytes N"),
            _ => {} // `cargo bench` passes --bench
        }
    }
    let inputs = [("random", random_bytes(megabytes << 20)), ("long runs", long_runs(megabytes << 20))];

    println!("{megabytes} MiB per input, {rounds} rounds after {WARM_UP_ROUNDS} warm-up rounds");
    println!("time ratio match_byte! / plain match, median of rounds (below 1: match_byte! faster)");
    println!(
        "{:>5} {:<11} {:>10} {:>10}   {:>14} {:>14}",
        "arms", "byte sets", "random", "long runs", "ns/B (random)", "ns/B (runs)"
    );
    for &(arms, shape, with_macro, with_match) in sites::SITES {
        let mut cells = Vec::new();
        let mut speeds = Vec::new();
        for (_, input) in &inputs {
            let mut ratios = Vec::new();
            let mut macro_times = Vec::new();
            for round in 0..WARM_UP_ROUNDS + rounds {
                let (mut a, mut b) = (0, 0);
                let (macro_time, match_time) = if round % 2 == 0 {
                    let t = seconds(with_macro, input, &mut a);
                    (t, seconds(with_match, input, &mut b))
                } else {
                    let t = seconds(with_match, input, &mut b);
                    (seconds(with_macro, input, &mut a), t)
                };
                assert_eq!(a, b, "{arms} {shape}: the two forms disagree");
                if round >= WARM_UP_ROUNDS {
                    ratios.push(macro_time / match_time);
                    macro_times.push(macro_time * 1e9 / input.len() as f64);
                }
            }
            cells.push(support::median(&ratios));
            speeds.push(support::median(&macro_times));
        }
        println!(
            "{arms:>5} {shape:<11} {:>10.3} {:>10.3}   {:>14.2} {:>14.2}",
            cells[0], cells[1], speeds[0], speeds[1]
        );
    }
}
