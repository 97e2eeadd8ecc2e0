// An array length is evaluated at compile time too; the compiler stops at it
// before it looks at other constants, so it has a file of its own.
pub fn buffer() -> [u8; 3] {
    [0; tarnel_macros::match_byte! { b'a', b'a' => 3, _ => 1 }]
}
