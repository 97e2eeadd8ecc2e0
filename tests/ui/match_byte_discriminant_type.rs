// The byte expression must be a `u8`, as the byte patterns of a plain
// `match` require: another integer, a `char` or a `bool` is a type error at
// that expression, not an index out of bounds at run time.
pub fn wide(x: u32) -> u32 { tarnel_macros::match_byte! { x, b'a' => 1, _ => 2 } }
pub fn wide_bound(x: u16) -> u32 { tarnel_macros::match_byte! { x, other => u32::from(other) } }
pub fn signed(x: i32) -> u32 { tarnel_macros::match_byte! { x - 1, b'a' => 1, _ => 2 } }
pub fn character(c: char) -> u32 { tarnel_macros::match_byte! { c, b'a' => 1, _ => 2 } }
pub fn flag(f: bool) -> u32 { tarnel_macros::match_byte! { f, b'a' => 1, _ => 2 } }
// Unlike a plain `match`, the table does not look through a reference.
pub fn reference(bytes: &[u8]) -> u32 { bytes.iter().map(|b| tarnel_macros::match_byte! { b, b'a' => 1, _ => 0 }).sum() }
// An integer literal is a `u8` here.
pub fn literal() -> u32 { tarnel_macros::match_byte! { 0x80 | 3, b'\x83' => 1, _ => 2 } }
