//! How the block that `match_byte!` expands to behaves inside a program:
//! where its binding is visible, how invocations sit beside and inside each
//! other, what a discriminant built by another macro dispatches on, and how
//! often the discriminant runs.

use std::cell::Cell;
use tarnel_macros::match_byte;

#[test]
fn binding_is_visible_in_every_arm() {
    // Arms before and after the identifier arm read the byte through it; the
    // one after it never runs, as the compiler says.
    #[allow(unreachable_patterns)]
    let pick = |b: u8| {
        match_byte! { b,
            b'a'..=b'f' => u32::from(x) * 2,
            b'0' | b'1' => u32::from(x) + 1,
            x => 0,
            _ => u32::from(x) + 7,
        }
    };
    assert_eq!(pick(b'a'), u32::from(b'a') * 2);
    assert_eq!(pick(b'f'), u32::from(b'f') * 2);
    assert_eq!(pick(b'1'), u32::from(b'1') + 1);
    assert_eq!(pick(b'g'), 0);
    assert_eq!(pick(0), 0);
}

#[test]
fn two_invocations_in_one_scope() {
    // Each declares its own `Case` and `__CASES`, with different arm counts.
    let b = b'5';
    let first = match_byte! { b, b'0'..=b'9' => 1, _ => 2 };
    let second = match_byte! { b,
        b'a' => 10,
        b'b' => 20,
        b'5' => 30,
        _ => 40,
    };
    assert_eq!((first, second), (1, 30));
}

#[test]
fn invocation_nested_in_an_arm() {
    let classify = |outer: u8, inner: u8| -> u32 {
        match_byte! { outer,
            b'n' => match_byte! { inner,
                b'0'..=b'9' => 100 + u32::from(inner - b'0'),
                y => 200 + u32::from(y) - u32::from(x),
            },
            x => u32::from(x),
        }
    };
    assert_eq!(classify(b'n', b'7'), 107);
    assert_eq!(classify(b'n', b'o'), 201);
    assert_eq!(classify(b'm', b'7'), u32::from(b'm'));
}

// A wrapper hands the discriminant on as one `expr` fragment.
macro_rules! class_of {
    ($e:expr) => {
        match_byte! { $e,
            b'a'..=b'z' => 1,
            b'A'..=b'Z' => 2,
            b'0'..=b'9' => 3,
            _ => 4,
        }
    };
}

macro_rules! byte_of {
    ($e:expr) => {
        match_byte! { $e, b'\0' => 0u32, x => u32::from(x) }
    };
}

// Two wrappers deep, the fragment sits in two invisible groups.
macro_rules! class_of_twice_wrapped {
    ($e:expr) => {
        class_of!($e)
    };
}

fn class_plain(b: u8) -> u32 {
    match b {
        b'a'..=b'z' => 1,
        b'A'..=b'Z' => 2,
        b'0'..=b'9' => 3,
        _ => 4,
    }
}

#[test]
fn discriminant_with_a_loose_operator_dispatches_on_its_value() {
    // Operators looser than `as`: the whole expression must be the byte.
    for c in 0..=255u8 {
        assert_eq!(class_of!(c | 0x20), class_plain(c | 0x20), "c | 0x20 with c = {c}");
        assert_eq!(byte_of!(c | 0x20), u32::from(c | 0x20), "c | 0x20 with c = {c}");
        assert_eq!(class_of_twice_wrapped!(c | 0x20), class_plain(c | 0x20), "c = {c}");
        assert_eq!(class_of!(!c), class_plain(!c), "!c with c = {c}");
        let direct = match_byte! { c | 0x20, b'a'..=b'z' => 1, _ => 0 };
        assert_eq!(direct, u32::from((c | 0x20).is_ascii_lowercase()), "c = {c}");
    }
    for x in 0..=254u8 {
        assert_eq!(class_of!(1 + x), class_plain(1 + x), "1 + x with x = {x}");
        // Cast alone, `x + 1 as usize` would not even type-check.
        assert_eq!(class_of!(x + 1), class_plain(x + 1), "x + 1 with x = {x}");
        assert_eq!(byte_of!(1 + x), u32::from(x) + 1, "1 + x with x = {x}");
        let (a, b) = (x.max(100), x.min(100));
        let direct = match_byte! { a - b, b'\0'..=b'\x7f' => 1, b'\x80'..=b'\xff' => 2 };
        assert_eq!(direct, if a - b < 0x80 { 1 } else { 2 }, "a - b with x = {x}");
    }
    // A tight discriminant through the wrapper stays as it is.
    let bytes = *b"aZ7!";
    let classes: Vec<u32> = (0..bytes.len()).map(|i| class_of!(bytes[i])).collect();
    assert_eq!(classes, [1, 2, 3, 4]);
}

#[test]
fn discriminant_runs_once() {
    let calls = Cell::new(0);
    let next = || {
        calls.set(calls.get() + 1);
        b'q'
    };
    let without_binding = match_byte! { next(), b'q' => 1, _ => 2 };
    assert_eq!((without_binding, calls.get()), (1, 1));
    let with_binding = match_byte! { next(), b'q' => 1, x => u32::from(x) };
    assert_eq!((with_binding, calls.get()), (1, 2));
    let through_wrapper = byte_of!(next());
    assert_eq!((through_wrapper, calls.get()), (u32::from(b'q'), 3));
}

#[test]
fn struct_literal_discriminant() {
    struct Byte {
        value: u8,
    }
    let picked = match_byte! { Byte { value: b'k' }.value, b'k' => 1, x => u32::from(x) };
    assert_eq!(picked, 1);
}

#[test]
fn bodies_see_the_generated_items() {
    // `Case` and `__CASES` in an arm body name this invocation's own items.
    let b = b'b';
    let variant = match_byte! { b, b'a' => 0, b'b' => Case::Case3 as isize, _ => 9 };
    assert_eq!(variant, 3);
    let length = match_byte! { b, _ => __CASES.len() };
    assert_eq!(length, 256);
    // So do they in the discriminant; a cast there needs no parentheses.
    let from_discriminant = match_byte! { __CASES.len() as u8, b'\0' => 1, _ => 2 };
    assert_eq!(from_discriminant, 1);
}
