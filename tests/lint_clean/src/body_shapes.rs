//! Every kind of arm body, in the binding and the no-binding form, and
//! invocations nested in bodies.

use std::cell::RefCell;

use tarnel_macros::match_byte;

/// Block bodies (one holding statements), expression bodies and the binding.
fn class(b: u8) -> u32 {
    match_byte! { b,
        b'a'..=b'z' => { 1 }
        b'A'..=b'Z' => 2,
        b'0'..=b'9' => {
            let digit = u32::from(b - b'0');
            10 + digit
        }
        other => u32::from(other) + 100,
    }
}

/// Statement bodies, braced and not, and unit bodies.
fn count(text: &[u8]) -> (u32, u32) {
    let mut digits = 0;
    let mut spaces = 0;
    for &b in text {
        match_byte! { b,
            b'0'..=b'9' => { digits += 1; }
            b' ' | b'\t' => spaces += 1,
            b'\n' => (),
            _ => {}
        }
    }
    (digits, spaces)
}

/// Bodies that are `if`, `match` and `loop` expressions, without commas.
fn block_like(b: u8, mode: u8) -> u32 {
    let mut turns = 0;
    match_byte! { b,
        b'i' => if mode == 0 { 1 } else { 2 }
        b'm' => match mode { 0 => 3, 1 => 4, _ => 5 }
        b'l' => loop {
            turns += 1;
            if turns > u32::from(mode) {
                break turns;
            }
        }
        _ => 0,
    }
}

/// A discriminant that the cast to the table index must parenthesise.
fn masked(a: u8, key: u8) -> u32 {
    match_byte! { a ^ key,
        b'\0' => 0,
        b'\x01'..=b'\x7f' => { 1 }
        _ => 2,
    }
}

/// A discriminant whose temporary (the borrow) lives until the dispatch ends,
/// as in a plain `match`: the body cannot borrow the cell mutably.
fn borrowed(cell: &RefCell<u8>) -> u32 {
    match_byte! { *cell.borrow(),
        b'a'..=b'z' => 1,
        _ => u32::from(cell.try_borrow_mut().is_err()) + 1,
    }
}

/// A block as the byte expression, in the no-binding and the binding form.
fn folded(b: u8) -> u32 {
    match_byte! { { b | 0x20 },
        b'a'..=b'z' => 1,
        _ => 0,
    }
}

fn folded_bound(b: u8) -> u32 {
    match_byte! { {
            let lower = b | 0x20;
            lower.wrapping_sub(b'a')
        },
        b'\0'..=b'\x19' => 1,
        other => u32::from(other),
    }
}

/// A binding that a body assigns to.
fn capped(b: u8) -> u32 {
    match_byte! { b,
        b'0'..=b'9' => 0,
        mut other => {
            other = other.min(b'z');
            u32::from(other)
        }
    }
}

/// A binding whose name says that no body reads it, and one that a body
/// borrows, beside a byte expression whose borrow lasts through the bodies.
fn named_unread(cell: &RefCell<u8>) -> u32 {
    match_byte! { *cell.borrow(),
        b'a'..=b'z' => 1,
        _other => u32::from(cell.try_borrow_mut().is_err()) + 1,
    }
}

fn by_reference(b: u8) -> u32 {
    match_byte! { b,
        b'0'..=b'9' => 0,
        ref other => u32::from(*other),
    }
}

/// A body that is a macro call expanding to a block.
macro_rules! passed_on {
    ($($tokens:tt)*) => { $($tokens)* };
}

fn through_a_macro(b: u8) -> u32 {
    match_byte! { b,
        b'!' => passed_on![{ u32::from(b) }],
        _ => 0,
    }
}

/// Invocations inside bodies, as an expression and inside a block.
fn pair(first: u8, second: u8) -> u32 {
    match_byte! { first,
        b'0'..=b'9' => match_byte! { second,
            b'0'..=b'9' => 11,
            _ => 10,
        },
        _ => {
            match_byte! { second,
                b'0'..=b'9' => { 1 }
                _ => { 0 }
            }
        }
    }
}

pub fn check() {
    assert_eq!([class(b'q'), class(b'Q'), class(b'7'), class(b'#')], [1, 2, 17, 135]);
    assert_eq!(count(b"a 12\t3 b\n"), (3, 3));
    assert_eq!([block_like(b'i', 0), block_like(b'i', 1), block_like(b'm', 1), block_like(b'm', 9)], [1, 2, 4, 5]);
    assert_eq!([block_like(b'l', 0), block_like(b'l', 4), block_like(b'z', 0)], [1, 5, 0]);
    assert_eq!([masked(b'a', b'a'), masked(b'a', b' '), masked(b'a', 0x80)], [0, 1, 2]);
    assert_eq!([borrowed(&RefCell::new(b'q')), borrowed(&RefCell::new(b'Q'))], [1, 2]);
    assert_eq!([pair(b'1', b'2'), pair(b'1', b'x'), pair(b'x', b'2'), pair(b'x', b'y')], [11, 10, 1, 0]);
    assert_eq!([folded(b'Q'), folded(b'q'), folded(b'1')], [1, 1, 0]);
    assert_eq!([folded_bound(b'A'), folded_bound(b'z'), folded_bound(b'!')], [1, 1, 192]);
    assert_eq!([capped(b'5'), capped(b'a'), capped(0xff)], [0, 97, 122]);
    assert_eq!([named_unread(&RefCell::new(b'q')), named_unread(&RefCell::new(b'Q'))], [1, 2]);
    assert_eq!([by_reference(b'5'), by_reference(b'a'), through_a_macro(b'!'), through_a_macro(b'?')], [0, 97, 33, 0]);
}
