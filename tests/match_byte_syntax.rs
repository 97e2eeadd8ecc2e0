//! Inputs whose arm boundaries a comma split would get wrong, expanded by the
//! real compiler: each must compile and pick the arm its bytes say.

// The arm bodies are written to stress where an arm ends, not to read well.
#![allow(clippy::unnecessary_fold, clippy::cmp_null, clippy::never_loop, clippy::erasing_op)]

use tarnel_macros::match_byte;

struct Cursor {
    bytes: Vec<u8>,
    at: usize,
}

impl Cursor {
    fn peek(&self) -> u8 {
        self.bytes[self.at]
    }
}

fn pair<A: Into<u32>, B: Into<u32>>(a: A, b: B) -> u32 {
    a.into() + b.into()
}

struct Pair<A, B>(A, B);

fn apply<F: Fn(&u32, &u32) -> u32>(f: F) -> u32 {
    f(&8, &9)
}

fn first(x: &u32, _y: &u32) -> u32 {
    *x
}

// Closures with several parameters, turbofish with several arguments, and a
// higher-ranked type with several lifetimes as bodies.
fn comma_bodies(b: u8) -> u32 {
    match_byte! { b,
        b'a' => [1].iter().map(|x: &u32| x + 1).fold(0, |acc, x| acc + x),
        b'b' => pair::<u8, u16>(3, 4),
        b'd' => apply::<for<'a, 'b> fn(&'a u32, &'b u32) -> u32>(first),
        _ => 0,
    }
}

// A cast to a generic type, followed by a comparison.
fn cast_body(b: u8) -> bool {
    match_byte! { b,
        b'c' => &b as *const u8 as *const Pair<u8, u16> != std::ptr::null(),
        _ => false,
    }
}

// A struct literal as the discriminant; block-like bodies without commas,
// among them an `if` whose head holds a comparison with a path.
#[allow(unused_unsafe)]
fn block_bodies(cursor: Cursor) -> u32 {
    const LIMIT: u8 = b'5';
    match_byte! { Cursor { bytes: cursor.bytes, at: cursor.at }.peek(),
        b'0'..=b'4' => if cursor.at == 0 { 10 } else if cursor.at == 1 { 11 } else { 12 }
        b'5'..=b'9' => match LIMIT { b'5' => 20, _ => 21 }
        b'x' => { "abc" }.len() as u32,
        b'y' => unsafe { 30 }
        b'z' => 'done: { break 'done 40; }
        _ => loop { break 50; }
    }
}

// A braced macro call and an async block each need their comma.
fn comma_after_braced_macro(b: u8) -> usize {
    match_byte! { b,
        b'v' => vec! { 1, 2, 3 }.len(),
        b'w' => { let _future = async { 1 }; 2 }
        _ => std::mem::size_of_val(&async {}) * 0 + 9,
    }
}

// An identifier arm binds the byte, and a leading `|` with one alternative
// is an or-pattern.
fn binding_and_leading_bar(b: u8) -> u32 {
    match_byte! { b,
        | b'q' => 1,
        other => other as u32 + 1000,
    }
}

#[test]
fn bodies_with_inner_commas() {
    assert_eq!(comma_bodies(b'a'), 2);
    assert_eq!(comma_bodies(b'b'), 7);
    assert!(cast_body(b'c'));
    assert!(!cast_body(b'd'));
    assert_eq!(comma_bodies(b'd'), 8);
    assert_eq!(comma_bodies(b'e'), 0);
}

#[test]
fn block_like_bodies() {
    let cursor = |bytes: &[u8], at: usize| Cursor { bytes: bytes.to_vec(), at };
    assert_eq!(block_bodies(cursor(b"3", 0)), 10);
    assert_eq!(block_bodies(cursor(b"x3", 1)), 11);
    assert_eq!(block_bodies(cursor(b"xx3", 2)), 12);
    assert_eq!(block_bodies(cursor(b"7", 0)), 20);
    assert_eq!(block_bodies(cursor(b"x", 0)), 3);
    assert_eq!(block_bodies(cursor(b"y", 0)), 30);
    assert_eq!(block_bodies(cursor(b"z", 0)), 40);
    assert_eq!(block_bodies(cursor(b"!", 0)), 50);
}

#[test]
fn bodies_that_need_commas() {
    assert_eq!(comma_after_braced_macro(b'v'), 3);
    assert_eq!(comma_after_braced_macro(b'w'), 2);
    assert_eq!(comma_after_braced_macro(b'0'), 9);
}

#[test]
fn binding_and_or_pattern() {
    assert_eq!(binding_and_leading_bar(b'q'), 1);
    assert_eq!(binding_and_leading_bar(b'r'), 1000 + u32::from(b'r'));
}
