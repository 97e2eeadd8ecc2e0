//! For every byte value, `match_byte!` must run the arm that a plain `match`
//! with the same meaning runs: the first arm in source order that matches,
//! with both range operators including their end byte. Each arm set below is
//! written twice, once for each; the plain one writes `..` ranges as `..=`.
//! Identifier arms return their binding, so a wrong byte in it shows too.

#![allow(
    unreachable_patterns,
    overlapping_range_endpoints,
    clippy::match_overlapping_arm,
    clippy::manual_range_patterns
)]
// The documented usage names its binding `foo`.
#![allow(clippy::disallowed_names)]

use tarnel_macros::match_byte;

fn documented(b: u8) -> u32 {
    match_byte! { b,
        b'a'..b'z' => { 1 }
        b'0'..b'9' => { 2 }
        b'\n' | b'\\' => { 3 }
        foo => { 1000 + u32::from(foo) }
    }
}

fn documented_plain(b: u8) -> u32 {
    match b {
        b'a'..=b'z' => 1,
        b'0'..=b'9' => 2,
        b'\n' | b'\\' => 3,
        foo => 1000 + u32::from(foo),
    }
}

// Earlier arms keep the bytes they share with later ones, inside one arm's
// alternatives too; an arm after `_` claims nothing.
fn overlapping(b: u8) -> u32 {
    match_byte! { b,
        b'a' => 1,
        b'a'..=b'c' => 2,
        b'b'..b'e' | b'x' | b'd' => 3,
        b'\0'..=b' ' => 4,
        b' '..b'0' | b'\t' => 5,
        b'0' | b'0'..b'1' => 6,
        _ => 7,
        b'z' => 8,
    }
}

fn overlapping_plain(b: u8) -> u32 {
    match b {
        b'a' => 1,
        b'a'..=b'c' => 2,
        b'b'..=b'e' | b'x' | b'd' => 3,
        b'\0'..=b' ' => 4,
        b' '..=b'0' | b'\t' => 5,
        b'0' | b'0'..=b'1' => 6,
        _ => 7,
        b'z' => 8,
    }
}

fn wildcard_fills_gaps(b: u8) -> u32 {
    match_byte! { b,
        b'x' => 1,
        b'A'..=b'F' | b'q' => 2,
        _ => 3,
    }
}

fn wildcard_fills_gaps_plain(b: u8) -> u32 {
    match b {
        b'x' => 1,
        b'A'..=b'F' | b'q' => 2,
        _ => 3,
    }
}

// Bytes 0 and 255 are ordinary entries; a range whose ends are one byte
// claims exactly that byte with either operator.
fn edge_bytes(b: u8) -> u32 {
    match_byte! { b,
        b'\0' => 1,
        b'\xff' => 2,
        b'\x01'..b'\x01' => 3,
        b'\x02'..=b'\x02' => 4,
        b'\x80'..b'\xff' => 5,
        b'\x7f' | b'\'' | b'"' => 6,
        _ => 7,
    }
}

fn edge_bytes_plain(b: u8) -> u32 {
    match b {
        b'\0' => 1,
        b'\xff' => 2,
        b'\x01'..=b'\x01' => 3,
        b'\x02'..=b'\x02' => 4,
        b'\x80'..=b'\xff' => 5,
        b'\x7f' | b'\'' | b'"' => 6,
        _ => 7,
    }
}

// One `..` range from 0 to 255 covers every byte by itself.
fn one_full_range(b: u8) -> u32 {
    match_byte! { b, b'\0'..b'\xff' => 1 }
}

fn one_full_range_plain(_: u8) -> u32 {
    1
}

// An identifier inside an or-pattern binds and takes every byte at once.
fn identifier_in_or_pattern(b: u8) -> u32 {
    match_byte! { b,
        b'a' | x => 1000 + u32::from(x),
        b'b' => 2,
    }
}

// A plain `match` needs the binding in every alternative; what it means is
// that every byte takes the first arm.
fn identifier_in_or_pattern_plain(b: u8) -> u32 {
    1000 + u32::from(b)
}

// `_` takes what is left, so the identifier after it claims nothing, yet it
// still binds.
fn wildcard_then_identifier(b: u8) -> u32 {
    match_byte! { b,
        b'q' => 1,
        _ => 2,
        x => 1000 + u32::from(x),
    }
}

fn wildcard_then_identifier_plain(b: u8) -> u32 {
    match b {
        b'q' => 1,
        _ => 2,
    }
}

// The markers bind as in a plain `match`: `ref` a reference to the byte,
// `mut` a byte a body may assign to, `ref mut` a reference a body may write
// through.
fn marked_identifiers(b: u8) -> u32 {
    let by_ref = match_byte! { b, b'r' => 1, ref x => 256 + u32::from(*x) };
    let by_mut = match_byte! { b, b'm' => 1, mut x => { x ^= 0x20; 256 + u32::from(x) } };
    let by_mut_ref = match_byte! { b, b'w' => 1, ref mut x => { *x ^= 0x20; 256 + u32::from(*x) } };
    by_ref << 18 | by_mut << 9 | by_mut_ref
}

fn marked_identifiers_plain(b: u8) -> u32 {
    let by_ref = match b {
        b'r' => 1,
        ref x => 256 + u32::from(*x),
    };
    let by_mut = match b {
        b'm' => 1,
        mut x => {
            x ^= 0x20;
            256 + u32::from(x)
        }
    };
    let mut copy = b;
    let by_mut_ref = match copy {
        b'w' => 1,
        ref mut x => {
            *x ^= 0x20;
            256 + u32::from(*x)
        }
    };
    by_ref << 18 | by_mut << 9 | by_mut_ref
}

// Case numbers of two digits: each of twelve arms keeps its own.
fn twelve_arms(b: u8) -> u32 {
    match_byte! { b,
        b'1' => 1, b'2' => 2, b'3' => 3, b'4' => 4, b'5' => 5, b'6' => 6,
        b'7' => 7, b'8' => 8, b'9' => 9, b'A' => 10, b'B' => 11, _ => 12,
    }
}

fn twelve_arms_plain(b: u8) -> u32 {
    match b {
        b'1'..=b'9' => u32::from(b - b'0'),
        b'A' => 10,
        b'B' => 11,
        _ => 12,
    }
}

#[test]
fn every_byte_picks_the_arm_of_the_plain_match() {
    type Dispatch = fn(u8) -> u32;
    let cases: [(&str, Dispatch, Dispatch); 9] = [
        ("documented usage", documented, documented_plain),
        ("overlapping arms", overlapping, overlapping_plain),
        ("wildcard fills gaps", wildcard_fills_gaps, wildcard_fills_gaps_plain),
        ("bytes at the edges", edge_bytes, edge_bytes_plain),
        ("one full range", one_full_range, one_full_range_plain),
        ("identifier in an or-pattern", identifier_in_or_pattern, identifier_in_or_pattern_plain),
        ("wildcard then identifier", wildcard_then_identifier, wildcard_then_identifier_plain),
        ("ref and mut markers", marked_identifiers, marked_identifiers_plain),
        ("twelve arms", twelve_arms, twelve_arms_plain),
    ];
    for (name, dispatched, plain) in cases {
        let wrong: Vec<String> = (0..=255u8)
            .filter(|&b| dispatched(b) != plain(b))
            .map(|b| format!("{b}: {} instead of {}", dispatched(b), plain(b)))
            .collect();
        assert!(wrong.is_empty(), "{name}: {}", wrong.join(", "));
    }
}

#[test]
fn documented_usage_by_hand() {
    // Anchors the reading of the ranges independently of the plain match.
    assert_eq!(documented(b'z'), 1);
    assert_eq!(documented(b'9'), 2);
    assert_eq!(documented(b'{'), 1000 + u32::from(b'{'));
    assert_eq!(documented(b'/'), 1000 + u32::from(b'/'));
    assert_eq!(documented(b'\\'), 3);
}
