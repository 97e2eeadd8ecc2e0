//! A deterministic JSON sample: records of the mix real documents have
//! (keys, prose with escapes and non-ASCII text, integers, fractions,
//! exponents, literals, nesting), indented like pretty-printed output.

use super::xorshift::Rng;

/// The draws the sample makes.
impl Rng {
    fn below(&mut self, bound: u64) -> u64 {
        self.next() % bound
    }

    fn pick<'a>(&mut self, choices: &[&'a str]) -> &'a str {
        choices[self.below(choices.len() as u64) as usize]
    }
}

const WORDS: &[&str] = &[
    "alpha",
    "bravo",
    "river",
    "stone",
    "ledger",
    "quartz",
    "meadow",
    "signal",
    "harbor",
    "lantern",
    "orbit",
    "cedar",
    "Zürich",
    "café",
    "naïve",
    "東京",
    "데이터",
    "ωmega",
];
const ESCAPES: &[&str] = &["\\n", "\\t", "\\\"", "\\\\", "\\/", "\\u00e9", "\\u2603", "\\ud83d\\ude00", "\\r\\n"];
const KEYS: &[&str] = &["id", "name", "title", "tags", "score", "ratio", "active", "parent", "note", "children"];

/// About `size` bytes of valid JSON: an array of records.
pub fn sample(size: usize) -> Vec<u8> {
    let mut rng = Rng(0x9e37_79b9_7f4a_7c15);
    let mut out = Vec::with_capacity(size + 4096);
    out.extend_from_slice(b"[\n");
    let mut first = true;
    while out.len() < size {
        if !first {
            out.extend_from_slice(b",\n");
        }
        first = false;
        out.extend_from_slice(b"  ");
        record(&mut rng, &mut out, 1);
    }
    out.extend_from_slice(b"\n]\n");
    out
}

fn record(rng: &mut Rng, out: &mut Vec<u8>, depth: usize) {
    let indent = "  ".repeat(depth + 1);
    out.extend_from_slice(b"{\n");
    let fields = 3 + rng.below(6);
    for field in 0..fields {
        if field > 0 {
            out.extend_from_slice(b",\n");
        }
        out.extend_from_slice(indent.as_bytes());
        string(out, rng.pick(KEYS));
        out.extend_from_slice(b": ");
        value(rng, out, depth);
    }
    out.push(b'\n');
    out.extend_from_slice(&indent.as_bytes()[2..]);
    out.push(b'}');
}

fn value(rng: &mut Rng, out: &mut Vec<u8>, depth: usize) {
    match rng.below(16) {
        0..=4 => prose(rng, out),
        5..=8 => number(rng, out),
        9 => out.extend_from_slice(b"true"),
        10 => out.extend_from_slice(b"false"),
        11 => out.extend_from_slice(b"null"),
        12 | 13 if depth < 4 => {
            out.push(b'[');
            let items = rng.below(6);
            for item in 0..items {
                if item > 0 {
                    out.extend_from_slice(b", ");
                }
                value(rng, out, depth + 1);
            }
            out.push(b']');
        }
        14 if depth < 3 => record(rng, out, depth + 1),
        _ => string(out, rng.pick(WORDS)),
    }
}

fn prose(rng: &mut Rng, out: &mut Vec<u8>) {
    let words = 1 + rng.below(24);
    let mut text = String::new();
    for n in 0..words {
        if n > 0 {
            text.push(' ');
        }
        text.push_str(rng.pick(WORDS));
        if rng.below(12) == 0 {
            text.push_str(rng.pick(ESCAPES));
        }
    }
    string(out, &text);
}

/// Writes `text` (already escaped where it needs to be) in quotes.
fn string(out: &mut Vec<u8>, text: &str) {
    out.push(b'"');
    out.extend_from_slice(text.as_bytes());
    out.push(b'"');
}

fn number(rng: &mut Rng, out: &mut Vec<u8>) {
    let text = match rng.below(6) {
        0 => format!("{}", rng.below(100)),
        1 => format!("{}", rng.next() >> 20),
        2 => format!("-{}", rng.below(100_000)),
        3 => format!("{}.{:03}", rng.below(1000), rng.below(1000)),
        4 => format!("{}.{}e{}", rng.below(10), rng.below(100_000), rng.below(40)),
        _ => format!("-0.{}E-{}", rng.below(1000), 1 + rng.below(9)),
    };
    out.extend_from_slice(text.as_bytes());
}
