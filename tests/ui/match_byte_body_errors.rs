// Errors inside an arm body or the discriminant are the compiler's own, and
// land on the user's token where they would in a plain `match` on the byte:
// type errors, unknown names and borrow errors, in block and expression
// bodies, with and without a binding arm.
use tarnel_macros::match_byte;
pub fn type_in_body(c: u8) -> u32 { match_byte! { c, b'a' => "one", _ => 2 } }
pub fn type_in_block_body(c: u8) -> u32 { match_byte! { c, b'a' => { 1 } other => { other } } }
pub fn type_in_discriminant(c: u8) -> u32 { match_byte! { if c > 0 { c } else { "0" }, b'a' => 1, _ => 2 } }
pub fn type_in_bound_discriminant(c: u8) -> u32 { match_byte! { c.no_such_method(), other => u32::from(other) } }
pub fn name_in_body(c: u8) -> u32 { match_byte! { c, b'a' => { undeclared + 1 } _ => 2 } }
pub fn name_in_discriminant() -> u32 { match_byte! { undeclared[0], b'a' => 1, _ => 2 } }
pub fn name_in_bound_discriminant() -> u32 { match_byte! { undeclared, other => u32::from(other) } }
pub fn borrow_in_body(c: u8, mut v: Vec<u8>) -> u8 { match_byte! { c, b'a' => { let first = &v[0]; v.clear(); *first } _ => 0 } }
pub fn moved_in_body(c: u8, s: String) -> usize { match_byte! { c, b'a' => { drop(s); s.len() } _ => 0 } }
pub fn borrow_in_discriminant(mut v: Vec<u8>) -> u8 { match_byte! { { let first = &v[0]; v.clear(); *first }, _ => 0 } }
