//! Byte dispatch written like a `match`, compiled into a lookup table.
//!
//! [`match_byte!`] takes an expression that yields a `u8` and match arms
//! whose patterns are bytes. It compiles the patterns into a table of 256
//! entries, so the code it generates picks an arm with one indexed read and
//! one `match` over a few small variants, however many bytes or ranges the
//! patterns name. A tokenizer's "what kind of byte is this?" is its typical
//! use:
//!
//! ```
//! use tarnel_macros::match_byte;
//!
//! fn classify(byte: u8) -> &'static str {
//!     match_byte! { byte,
//!         b'a'..=b'z' => { "lowercase letter" }
//!         b'0'..=b'9' => { "digit" }
//!         b'\n' | b'\\' => { "newline or backslash" }
//!         _ => { "something else" }
//!     }
//! }
//!
//! assert_eq!(classify(b'z'), "lowercase letter");
//! assert_eq!(classify(b'9'), "digit");
//! assert_eq!(classify(b'\\'), "newline or backslash");
//! assert_eq!(classify(b'Z'), "something else");
//! ```
//!
//! The crate's other macro, `_tarnel_internal_max_len!`, is internal (see
//! [its section](#the-internal-length-bound) below).
//!
//! # Patterns
//!
//! - A pattern is a byte literal (`b'a'`, `b'\x7f'`), a range of two byte
//!   literals, alternatives of these joined by `|`, `_`, or one identifier
//!   that binds the byte.
//! - The first arm in source order wins every byte it matches. `_` and the
//!   identifier take every byte that no earlier arm took, so arms after them
//!   never run.
//! - A range includes its end byte. Write it with `..=`; `..` means the same
//!   here (not in a plain `match`: see
//!   [below](#how-match_byte-differs-from-a-plain-match)), so `b'0'..b'9'`
//!   and `b'0'..=b'9'` both cover ten bytes. A range whose start lies above
//!   its end is an error at the range.
//! - The identifier arm (`other => ...`) binds the byte with a `let` that
//!   every arm's body sees. Only one identifier pattern is allowed.
//! - Guards (`if ...`), attributes (doc comments included), `@` sub-patterns
//!   and every other kind of pattern are refused with a message at the
//!   invocation.
//!
//! # Bodies
//!
//! - An arm body is what it would be in a plain `match`: a block
//!   (`=> { ... }`), or an expression followed by a comma; a block-like
//!   expression such as `if`, `match` or `loop` needs no comma.
//! - The byte expression is evaluated once, before any body runs. It must be
//!   a `u8`, as in a plain `match` on byte patterns: another integer type, a
//!   `char` or a `bool` is a type error at it. Any number of arms works.
//! - Errors inside a body or in the byte expression are the compiler's own,
//!   at your tokens, as in a plain `match`, and the expansion draws no
//!   warning of its own.
//! - Input nested more than 256 groups deep is refused: the compiler
//!   re-parses the copied tokens recursively and could not take much more.
//!
//! # How `match_byte!` differs from a plain `match`
//!
//! It reads like a `match` but differs in four ways, and the first three
//! draw no word from the compiler:
//!
//! - **A range includes its end byte whichever operator it is written with.**
//!   `b'a'..b'z'` covers `b'z'` here, and does not in a plain `match`:
//!
//!   ```
//!   # use tarnel_macros::match_byte;
//!   assert!(match_byte! { b'z', b'a'..b'z' => true, _ => false });
//!   assert!(!matches!(b'z', b'a'..b'z'));
//!   ```
//!
//! - **The identifier arm's name holds the byte in every arm.** The byte is
//!   bound by a `let` before the dispatch, so the name shadows an outer
//!   variable of that name in the bodies of all arms, not only its own. Give
//!   the binding a name the bodies use for nothing else:
//!
//!   ```
//!   # use tarnel_macros::match_byte;
//!   let other = 100;
//!   assert_eq!(match b'a' { b'a' => other, other => other }, 100);
//!   assert_eq!(match_byte! { b'a', b'a' => other, other => other }, 97);
//!   ```
//!
//! - **An arm that can never run draws no warning.** An arm after `_` or the
//!   identifier, or one whose bytes earlier arms took, is accepted in
//!   silence, where a plain `match` warns "unreachable pattern":
//!
//!   ```
//!   #![deny(unreachable_patterns)]
//!   # use tarnel_macros::match_byte;
//!   // The second arm never runs, and nothing says so.
//!   assert_eq!(match_byte! { b'a', _ => 0, b'a' => 1 }, 0);
//!   ```
//!
//!   ```compile_fail
//!   #![deny(unreachable_patterns)]
//!   let _ = match b'a' { _ => 0, b'a' => 1 };
//!   ```
//!
//! - **A reference is not looked through.** `for b in bytes` over a `&[u8]`
//!   gives `b: &u8`. A plain `match b` on byte patterns takes it; the table
//!   needs the byte itself, `*b`:
//!
//!   ```
//!   # use tarnel_macros::match_byte;
//!   let mut digits = 0;
//!   for b in b"a1b2" {
//!       digits += match_byte! { *b, b'0'..=b'9' => 1, _ => 0 };
//!   }
//!   assert_eq!(digits, 2);
//!   ```
//!
//!   Without the `*` the compiler reports "mismatched types" at `b`
//!   ("expected `u8`, found `&u8`") and helps with "consider dereferencing
//!   the borrow":
//!
//!   ```compile_fail,E0308
//!   # use tarnel_macros::match_byte;
//!   let mut digits = 0;
//!   for b in b"a1b2" {
//!       digits += match_byte! { b, b'0'..=b'9' => 1, _ => 0 };
//!   }
//!   ```
//!
//! # Every byte needs an arm
//!
//! The table must send each of the 256 byte values to an arm. A byte that no
//! arm claims is filled in with the variant `Case0`, which the expansion never
//! declares, so the compiler reports it:
//!
//! ```compile_fail,E0599
//! # use tarnel_macros::match_byte;
//! fn digit_value(byte: u8) -> u32 {
//!     match_byte! { byte,
//!         b'0'..=b'9' => u32::from(byte - b'0'),
//!     }
//! }
//! ```
//!
//! ```text
//! error[E0599]: no variant or associated item named `Case0` found for enum `Case`
//! ```
//!
//! The fix is an arm for the bytes left over, usually `_` (or an identifier,
//! to have the byte by name):
//!
//! ```
//! # use tarnel_macros::match_byte;
//! fn digit_value(byte: u8) -> Option<u32> {
//!     match_byte! { byte,
//!         b'0'..=b'9' => Some(u32::from(byte - b'0')),
//!         _ => None,
//!     }
//! }
//! assert_eq!(digit_value(b'7'), Some(7));
//! assert_eq!(digit_value(b'x'), None);
//! ```
//!
//! # Names the expansion declares
//!
//! The expansion is a block that declares an enum `Case` (one variant per
//! arm) and a static `__CASES` (the table), and then matches on the table's
//! entry for the byte; the bodies are inside that block. So within a body,
//! `Case` and `__CASES` are the expansion's: a body cannot name an outer item
//! called `Case` by that bare name.
//!
//! ```compile_fail,E0599
//! # use tarnel_macros::match_byte;
//! enum Case {
//!     Upper,
//!     Other,
//! }
//!
//! fn case_of(byte: u8) -> Case {
//!     match_byte! { byte,
//!         b'A'..=b'Z' => Case::Upper, // error: no variant `Upper` in the expansion's `Case`
//!         _ => Case::Other,
//!     }
//! }
//! ```
//!
//! Name such an item by its path (`self::Case`, `crate::...`), or import it
//! under another name.
//!
//! # The internal length bound
//!
//! `_tarnel_internal_max_len!` is internal: it is meant to be called from
//! `macro_rules!` helpers that pass their `$keyword:literal` fragments on, it
//! is hidden from this documentation, and its form may change. From a run of
//! lowercase string literals (ordinary or raw) and `_` placeholders, without
//! separators, it declares `pub(super) const MAX_LENGTH: usize`, the greatest byte length
//! among the strings, for sizing a stack buffer that any of the words fits
//! in. A string holding an ASCII capital letter is an error at that literal
//! ("must be ASCII-lowercase"); any other token is an error at that token
//! ("expected string literal").
//!
//! ```
//! mod keywords {
//!     mod bound {
//!         tarnel_macros::_tarnel_internal_max_len!("get" "post" _ "delete");
//!     }
//!     // `pub(super)`: visible here, in the parent of `bound`.
//!     pub const LONGEST: usize = bound::MAX_LENGTH;
//! }
//! assert_eq!(keywords::LONGEST, 6);
//! ```

use proc_macro::TokenStream;

mod host;

// The compiler lists the macros in declaration order, so this one comes first.
#[doc(hidden)]
#[proc_macro]
pub fn _tarnel_internal_max_len(input: TokenStream) -> TokenStream {
    host::expand(host::Macro::MaxLen, input)
}

/// Expand a TokenStream corresponding to the `match_byte` macro.
///
/// ## Example
///
/// ```rust
/// # struct Tokenizer<'a> {
/// #     input: &'a [u8],
/// #     position: usize,
/// # }
/// # impl Tokenizer<'_> {
/// #     fn next_byte_unchecked(&self) -> u8 {
/// #         self.input[self.position]
/// #     }
/// # }
/// # use tarnel_macros::match_byte;
/// # fn main() {
/// # let tokenizer = Tokenizer { input: b"x", position: 0 };
/// match_byte! { tokenizer.next_byte_unchecked(),
///     b'a'..b'z' => { println!("a lowercase letter") }
///     b'0'..b'9' => { println!("a digit") }
///     b'\n' | b'\\' => { println!("a newline or a backslash") }
///     foo => { println!("another byte: {foo}") }
/// }
/// # }
/// ```
#[proc_macro]
pub fn match_byte(input: TokenStream) -> TokenStream {
    host::expand(host::Macro::MatchByte, input)
}
