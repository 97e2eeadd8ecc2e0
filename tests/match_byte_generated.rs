//! Programs too large to write by hand: a few hundred random arm sets, each
//! as `match_byte!` and as the plain `match` with the same meaning, and one
//! invocation with 300 arms. Each is written out as a crate, compiled by the
//! real compiler against the built library, and run.

mod common;
mod compiler;
mod rng;

use std::fmt::Write as _;
use std::process::Command;

use rng::Rng;

/// A byte, favouring a narrow band so arms overlap often.
fn random_byte(rng: &mut Rng) -> u8 {
    if rng.below(3) == 0 {
        rng.next() as u8
    } else {
        b'0' + rng.below(80) as u8
    }
}

/// A byte literal for `b`, in one of the spellings the language allows.
fn byte_literal(b: u8, rng: &mut Rng) -> String {
    match b {
        b'\n' => "b'\\n'".to_owned(),
        b'\t' => "b'\\t'".to_owned(),
        b'\r' => "b'\\r'".to_owned(),
        0 => "b'\\0'".to_owned(),
        b'\\' => "b'\\\\'".to_owned(),
        b'\'' => "b'\\''".to_owned(),
        b' '..=b'~' if rng.below(4) != 0 => format!("b'{}'", b as char),
        _ => format!("b'\\x{b:02x}'"),
    }
}

/// One alternative: a literal or a range. Returns the text for `match_byte!`
/// and the text for a plain `match`, where every range includes its end.
fn alternative(rng: &mut Rng) -> (String, String) {
    if rng.below(2) == 0 {
        let text = byte_literal(random_byte(rng), rng);
        (text.clone(), text)
    } else {
        let (a, b) = (random_byte(rng), random_byte(rng));
        let (lo, hi) = (a.min(b), a.max(b));
        let (lo, hi) = (byte_literal(lo, rng), byte_literal(hi, rng));
        let operator = if rng.below(2) == 0 { ".." } else { "..=" };
        (format!("{lo}{operator}{hi}"), format!("{lo}..={hi}"))
    }
}

/// Writes the pair of functions for arm set `index`.
fn arm_set(index: usize, rng: &mut Rng, out: &mut String) {
    let arms = 1 + rng.below(12) as usize;
    let mut dispatched = Vec::new();
    let mut plain = Vec::new();
    for arm in 1..=arms {
        let mut alternatives: Vec<(String, String)> = (0..1 + rng.below(3)).map(|_| alternative(rng)).collect();
        // Now and then a wildcard early, so later arms claim nothing.
        if rng.below(15) == 0 {
            alternatives = vec![("_".to_owned(), "_".to_owned())];
        }
        let (pattern, plain_pattern): (Vec<_>, Vec<_>) = alternatives.into_iter().unzip();
        dispatched.push(format!("{} => {arm},", pattern.join(" | ")));
        plain.push(format!("{} => {arm},", plain_pattern.join(" | ")));
    }
    // The last arm covers what is left, with or without naming the byte.
    let last = arms + 1;
    match rng.below(3) {
        0 => {
            dispatched.push(format!("_ => {last},"));
            plain.push(format!("_ => {last},"));
        }
        1 => {
            dispatched.push(format!("x => {last} * 1000 + u32::from(x),"));
            plain.push(format!("x => {last} * 1000 + u32::from(x),"));
        }
        _ => {
            // An identifier inside an or-pattern binds every byte left.
            let (pattern, _) = alternative(rng);
            dispatched.push(format!("{pattern} | x => {last} * 1000 + u32::from(x),"));
            plain.push(format!("x => {last} * 1000 + u32::from(x),"));
        }
    }
    writeln!(out, "fn dispatched_{index}(b: u8) -> u32 {{\n    match_byte! {{ b,").unwrap();
    for arm in &dispatched {
        writeln!(out, "        {arm}").unwrap();
    }
    writeln!(out, "    }}\n}}\n\nfn plain_{index}(b: u8) -> u32 {{\n    match b {{").unwrap();
    for arm in &plain {
        writeln!(out, "        {arm}").unwrap();
    }
    writeln!(out, "    }}\n}}\n").unwrap();
}

/// Compiles `source` as a program against the built library and runs it;
/// returns what it printed, or panics with the compiler's or program's report.
fn build_and_run(name: &str, source: &str) -> String {
    let dir = compiler::scratch(name);
    let file = dir.join(format!("{name}.rs"));
    let compiled = compiler::compile(&dir, name, source, &["--crate-type", "bin", "-A", "warnings"]);
    compiler::assert_no_crash(name, &compiled);
    assert!(
        compiled.status.success(),
        "{name} does not compile (source in {}):\n{}",
        file.display(),
        String::from_utf8_lossy(&compiled.stderr)
    );
    let run = Command::new(dir.join(name)).output().expect("the program runs");
    let printed = String::from_utf8_lossy(&run.stdout).into_owned();
    assert!(
        run.status.success(),
        "{name} failed (source in {}):\n{printed}{}",
        file.display(),
        String::from_utf8_lossy(&run.stderr)
    );
    printed
}

#[test]
fn random_arm_sets_agree_with_plain_match() {
    const SETS: usize = 300;
    let mut rng = Rng(0x7a4e_1b0c_2024_0004);
    let mut source = String::from(
        "#![allow(unreachable_patterns, overlapping_range_endpoints)]\n\
         use tarnel_macros::match_byte;\n\n",
    );
    for index in 0..SETS {
        arm_set(index, &mut rng, &mut source);
    }
    source.push_str("type Dispatch = fn(u8) -> u32;\n\nconst SETS: [(usize, Dispatch, Dispatch); ");
    writeln!(source, "{SETS}] = [").unwrap();
    for index in 0..SETS {
        writeln!(source, "    ({index}, dispatched_{index}, plain_{index}),").unwrap();
    }
    source.push_str(
        "];\n\n\
         fn main() {\n\
         \x20   let mut wrong = 0;\n\
         \x20   for (index, dispatched, plain) in SETS {\n\
         \x20       for b in 0..=255u8 {\n\
         \x20           if dispatched(b) != plain(b) {\n\
         \x20               println!(\"set {index}, byte {b}: {} instead of {}\", dispatched(b), plain(b));\n\
         \x20               wrong += 1;\n\
         \x20           }\n\
         \x20       }\n\
         \x20   }\n\
         \x20   println!(\"checked {} sets\", SETS.len());\n\
         \x20   std::process::exit(i32::from(wrong > 0));\n\
         }\n",
    );
    let printed = build_and_run("match_byte_random_sets", &source);
    assert_eq!(printed, format!("checked {SETS} sets\n"));
}

#[test]
fn more_than_255_arms_keep_their_own_numbers() {
    // Arms 2 to 44 repeat byte 0 and claim nothing, which pushes the arms of
    // the high bytes past 255: byte b (b > 0) goes to arm 45 + b, up to 300.
    // Arms after the wildcard claim nothing either.
    let mut arms = String::new();
    for arm in 1..=44 {
        writeln!(arms, "        b'\\x00' => {arm},").unwrap();
    }
    for b in 0..=255u32 {
        writeln!(arms, "        b'\\x{b:02x}' => {},", 45 + b).unwrap();
    }
    writeln!(arms, "        _ => 301,").unwrap();
    for arm in 302..=310 {
        writeln!(arms, "        b'a' => {arm},").unwrap();
    }
    let source = format!(
        "use tarnel_macros::match_byte;\n\n\
         fn dispatched(b: u8) -> u32 {{\n    match_byte! {{ b,\n{arms}    }}\n}}\n\n\
         fn main() {{\n\
         \x20   for b in 0..=255u8 {{\n\
         \x20       let expected = if b == 0 {{ 1 }} else {{ 45 + u32::from(b) }};\n\
         \x20       assert_eq!(dispatched(b), expected, \"byte {{b}}\");\n\
         \x20   }}\n\
         \x20   println!(\"ok\");\n\
         }}\n"
    );
    assert_eq!(build_and_run("match_byte_many_arms", &source), "ok\n");
}
