//! The random arm lists: fragments, bodies, discriminants and names drawn
//! from the corners the hand-written cases cover, as a `macro_rules!` call
//! or written out.

use std::fmt::Write as _;

use crate::rng::Rng;

/// The generator's choices.
fn below(rng: &mut Rng, n: usize) -> usize {
    rng.below(n as u64) as usize
}

fn pick<'a>(rng: &mut Rng, choices: &[&'a str]) -> &'a str {
    choices[below(rng, choices.len())]
}

/// The fragments every generated list takes: `$d` for the discriminant, the
/// others for bodies, each with the values a call may pass.
const FRAGMENTS: &[(&str, &[&str])] = &[
    ("$d:expr", &["b ^ 0x5a", "b | 0x20", "b.wrapping_add(7)", "b >> 1", "b & 0xf0 | 3", "b", "@a | 0x20", "w.@w"]),
    ("$e:expr", &["1 + 2", "i64::from(b) - 100", "3 * 4 - 5", "-(7)", "i64::from(b) % 5 + 1", "2", "@t - 1"]),
    ("$l:literal", &["-1i64", "3i64", "-42i64"]),
    ("$t:ty", &["u8", "u16", "i64"]),
    ("$f:expr", &["|x: u8| i64::from(x) * 3 - 1", "|x: u8| i64::from(x >> 2)"]),
    (
        "$b:block",
        &[
            "{ 4 }",
            "{ i64::from(b) * 2 }",
            "{ let _l = super::Named(3, \"lb\"); i64::from(super::Named(b, \"tb\").byte()) }",
        ],
    ),
];

/// The names a list gives a local byte (`@a`), a local `i64` (`@t`), a local
/// of a body (`@u`), its binding (`@x`) and a field (`@w`): in edition 2015
/// the words that later editions reserve, in any order.
fn names(rng: &mut Rng, edition: &str) -> Vec<(&'static str, &'static str)> {
    let mut words = if edition == "2015" { ["async", "await", "dyn", "try"] } else { ["a", "ten", "inner", "x"] };
    for i in (1..words.len()).rev() {
        words.swap(i, below(rng, i + 1));
    }
    let field = pick(rng, &words);
    vec![("@a", words[0]), ("@t", words[1]), ("@u", words[2]), ("@x", words[3]), ("@w", field)]
}

/// What every list declares before its dispatch (and before its
/// `macro_rules!`, whose bodies see only what was declared before them).
const LOCALS: &str = "let @a = b; let @t: i64 = 10; struct W { @w: u8 } let w = W { @w: b };";

const DISCRIMINANTS: &[&str] = &[
    "$d",
    "$d >> 1",
    "$d & 0x3f",
    "$d.wrapping_mul(3)",
    "!$d",
    "$d ^ 0x11",
    "{ $d }",
    "{ $d }.wrapping_mul(3)",
    "{ let c = $d; c ^ 0x11 }",
    "@a ^ $d",
    "w.@w.wrapping_add($d)",
];

/// Discriminants with a temporary whose drop the log shows, which must come
/// after the body's own entries, and after or before a local of the block
/// the dispatch ends, by the edition.
const NOISY_DISCRIMINANTS: &[&str] = &[
    "super::Noisy($d).0",
    "super::Noisy($d).0 >> 2",
    "!super::Noisy($d ^ 1).0",
    "{ super::Noisy($d).0 }",
    "{ let _l = super::Named(1, \"ld\"); super::Named($d, \"td\").byte() }",
];

/// Bodies of type `i64`; `K` stands for a small constant. The block-like ones
/// need no comma after them.
const BODIES: &[&str] = &[
    "$e * K",
    "K - $e",
    "-$e",
    "$l.abs()",
    "$l * $e",
    "$f(b)",
    "$f(b) + $e",
    "b as $t as i64",
    "if b as $t < 100 { $e } else { K }",
    "seven!{} * K",
    "seven!{} - $e",
    "square!{K} + 1",
    "{ $e * K }",
    "if $e > 0 { $e } else { -$e }",
    "match b & 3 { 0 => $e, _ => K }",
    "$b.min(K) * 2",
    "K + $b",
    "i64::from(b) * K",
    "{ super::log(\"K \"); $e }",
    "{ let _n = super::Noisy(K); $e * K }",
    "id_tt!{ {[$e]}[0] }",
    "id_tt!{ if b > K { $e } else { K } * 2 }",
    "{ let _l = super::Named(K, \"lK\"); i64::from(super::Named(b, \"tK\").byte()) + $e }",
    "'l: { let _l = super::Named(K, \"lK\"); if b == K { break 'l K; } i64::from(super::Named(b, \"tK\").byte()) }",
    "unsafe { let _l = super::Named(K, \"lK\"); i64::from(super::Named(b, \"tK\").byte()) * $e }",
    "i64::from(@a) * K + @t",
    "{ let @u = $e; @u * K - @t }",
    "id_tt![{ $e * K }]",
    "{ #[allow(unused_variables)] let @u = $e; K }",
    // A name before the block of an `if`, `match` or `while` head: in
    // edition 2015, one of the words that later editions reserve.
    "if @t > K { $e } else { K }",
    "match @t { 10 => $e, _ => K }",
    "{ let mut n = 0; while n < @t { n += 1; } n + $e }",
];

/// A pattern for bytes `lo..=hi`, spelled with escapes so that no delimiter
/// stands in a literal.
fn range_pattern(lo: u8, hi: u8) -> String {
    if lo == hi {
        format!("b'\\x{lo:02x}'")
    } else {
        format!("b'\\x{lo:02x}'..=b'\\x{hi:02x}'")
    }
}

/// `text` with each fragment `$x` replaced by its value, for a list written
/// without `macro_rules!`: in parentheses, as the fragment would keep it
/// whole, unless it is a block, a type that no `<` follows, or an expression
/// that stands alone between delimiters or separators, where parentheses
/// would draw `unused_parens` in both forms.
fn substitute(text: &str, values: &[(&str, &str)]) -> String {
    let mut out = String::new();
    let mut rest = text;
    while let Some(at) = rest.find('$') {
        out.push_str(&rest[..at]);
        let name = &rest[at..at + 2];
        let value = values
            .iter()
            .find(|(parameter, _)| parameter.starts_with(name))
            .map_or_else(|| panic!("no value for {name} in {text}"), |(_, value)| *value);
        rest = &rest[at + 2..];
        let before = out.trim_end();
        let alone = (before.ends_with(['(', '{', ',', ';']) || before.ends_with("=>") || before.ends_with(" ="))
            && rest.trim_start().starts_with([')', '}', ',', ';']);
        let bare_type = name == "$t" && !rest.trim_start().starts_with('<');
        if alone || bare_type || name == "$b" {
            out.push_str(value);
        } else {
            write!(out, "({value})").unwrap();
        }
    }
    out.push_str(rest);
    out
}

/// One generated list: a `macro_rules!` that dispatches on its fragments, and
/// a call of it; or, as often, the dispatch written out with the values in
/// place, where the compiler lints the user's own tokens.
pub fn random_list(rng: &mut Rng, edition: &str) -> (String, String) {
    let parameters: Vec<&str> = FRAGMENTS.iter().map(|(parameter, _)| *parameter).collect();
    let arguments: Vec<&str> = FRAGMENTS.iter().map(|(_, values)| pick(rng, values)).collect();
    let mut arms = String::new();
    let mut last_end = None;
    for _ in 0..1 + below(rng, 6) {
        let mut alternatives = Vec::new();
        for _ in 0..1 + below(rng, 2) {
            // Sometimes a range that begins on the byte where the one before
            // ends, which draws `overlapping_range_endpoints` in both forms.
            let lo = match last_end {
                Some(end) if below(rng, 4) == 0 => end,
                _ => below(rng, 256) as u8,
            };
            let hi = lo.saturating_add(below(rng, 40) as u8);
            last_end = Some(hi);
            alternatives.push(range_pattern(lo, hi));
        }
        let body = pick(rng, BODIES).replace('K', &(1 + below(rng, 9)).to_string());
        let block_like = body.starts_with('{') || body.starts_with("if ") || body.starts_with("match ");
        let comma = if block_like && below(rng, 2) == 0 { " " } else { ", " };
        write!(arms, "{} => {body}{comma}", alternatives.join(" | ")).unwrap();
    }
    let last = pick(rng, BODIES).replace('K', &(1 + below(rng, 9)).to_string());
    // The last arm: `_`; a binding; a `mut` one a body assigns to; a `mut`
    // one nothing assigns to (which draws `unused_mut` in both forms); one no
    // body reads (`unused_variables`); or one whose name says so.
    match below(rng, 6) {
        0 => write!(arms, "_ => {last}"),
        1 => write!(arms, "@x => i64::from(@x) + {last}"),
        2 => write!(arms, "mut @x => {{ @x ^= {}; i64::from(@x) + {last} }}", 1 + below(rng, 9)),
        3 => write!(arms, "mut @x => i64::from(@x) + {last}"),
        4 => write!(arms, "@x => {last}"),
        _ => write!(arms, "_@x => {last}"),
    }
    .unwrap();
    // Sometimes an arm that can never run, after the one that takes every
    // byte left (`unreachable_patterns` in both forms).
    if below(rng, 4) == 0 {
        let byte = below(rng, 256) as u8;
        write!(arms, ", {} => {}", range_pattern(byte, byte), 1 + below(rng, 9)).unwrap();
    }
    let discriminant = if below(rng, 3) == 0 { pick(rng, NOISY_DISCRIMINANTS) } else { pick(rng, DISCRIMINANTS) };
    let dispatch = format!("DISPATCH({discriminant}; {arms})");
    // Sometimes a local whose drop the log shows, which the dispatch's
    // temporaries outlive or not, by the edition.
    let locals = if below(rng, 2) == 0 { format!("{LOCALS} let _f = super::Named(0, \"f\");") } else { LOCALS.into() };
    let (items, body) = if below(rng, 2) == 0 {
        let values: Vec<(&str, &str)> = parameters.into_iter().zip(arguments).collect();
        (locals, substitute(&dispatch, &values))
    } else {
        let items = format!("{locals} macro_rules! list {{ ({}) => {{ {dispatch} }} }}", parameters.join(", "));
        (items, format!("list!({})", arguments.join(", ")))
    };
    let names = names(rng, edition);
    let named = |text: String| names.iter().fold(text, |text, (placeholder, name)| text.replace(placeholder, name));
    (named(items), named(body))
}
