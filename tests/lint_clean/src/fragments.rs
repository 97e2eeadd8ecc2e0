//! `match_byte!` inside `macro_rules!` helpers whose fragments stand at the
//! top level of a body or of the discriminant, where the compiler reads each
//! fragment as one operand. Each helper is called with an argument whose
//! value shows whether that reading survived.

use tarnel_macros::match_byte;

macro_rules! doubled {
    ($b:expr, $e:expr) => {
        match_byte! { $b,
            b'd' => $e * 2,
            _ => 0,
        }
    };
}

macro_rules! negated {
    ($b:expr, $e:expr) => {
        match_byte! { $b,
            b'n' => -$e,
            _ => 0,
        }
    };
}

macro_rules! magnitude {
    ($b:expr, $l:literal) => {
        match_byte! { $b,
            b'a' => $l.abs(),
            _ => 0,
        }
    };
}

macro_rules! small_as {
    ($b:expr, $t:ty) => {
        match_byte! { $b,
            b'\x80'..=b'\xff' => $b as $t < 100,
            _ => true,
        }
    };
}

macro_rules! halved {
    ($d:expr) => {
        match_byte! { $d >> 1,
            other => other,
        }
    };
}

macro_rules! halved_class {
    ($d:expr) => {
        match_byte! { $d >> 1,
            b'\0'..=b'\x7f' => 0,
            _ => 1,
        }
    };
}

macro_rules! seven {
    () => {
        7
    };
}

/// Bodies that begin with a braced macro call and go on.
fn braced_macro_first(b: u8) -> u32 {
    match_byte! { b,
        b'7' => seven! {} * 2,
        _ => seven! {},
    }
}

macro_rules! value {
    ($e:expr) => {
        $e
    };
}

macro_rules! same {
    ($($t:tt)*) => {
        $($t)*
    };
}

/// Bodies that are one braced macro call: what the call expands to is read
/// as an expression, a block first included.
fn braced_macro_alone(b: u8) -> u32 {
    match_byte! { b,
        b'0'..=b'9' => value! {{ u32::from(b - b'0') }},
        b'a' => same! { {[7_u32, 8]}[1] },
        _ => same! { if b < 0x80 { 1 } else { 2 } + 10 },
    }
}

pub fn check() {
    assert_eq!(doubled!(b'd', 1 + 2), 6);
    assert_eq!(negated!(b'n', 2 - 5), 3);
    assert_eq!(magnitude!(b'a', -5_i32), 5);
    assert!(!small_as!(0xc8_u8, u32));
    assert!(small_as!(0x20_u8, u16));
    assert_eq!(halved!(0x80 | 3), 0x41);
    assert_eq!(halved_class!(0x80 | 3), 0);
    assert_eq!([braced_macro_first(b'7'), braced_macro_first(b'8')], [14, 7]);
    assert_eq!([braced_macro_alone(b'7'), braced_macro_alone(b'a'), braced_macro_alone(b'b')], [7, 8, 11]);
    assert_eq!(braced_macro_alone(0xff), 12);
}
