// The crate page is kept in Markdown files beside this one, so that the
// adapter's code is not lost among them; each file is one part of the page.
#![doc = include_str!("docs/overview.md")]
#![doc = include_str!("docs/differences.md")]
#![doc = include_str!("docs/table_cost.md")]
#![doc = include_str!("docs/expansion_names.md")]
#![doc = include_str!("docs/length_bound.md")]
#![doc = include_str!("docs/messages.md")]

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
///
/// What each of its messages means, and what to write instead:
/// [Error messages](crate#error-messages-and-what-to-write-instead).
/// Where it differs from a plain `match`:
/// [How `match_byte!` differs](crate#how-match_byte-differs-from-a-plain-match).
#[proc_macro]
pub fn match_byte(input: TokenStream) -> TokenStream {
    host::expand(host::Macro::MatchByte, input)
}
