//! Parses its input as a `match` expression and gives it back: what a macro
//! that reads match arms with the full parser builds at the least.

use proc_macro::TokenStream;

#[proc_macro]
pub fn reparse_match(input: TokenStream) -> TokenStream {
    let expr = syn::parse_macro_input!(input as syn::ExprMatch);
    let tokens: proc_macro2::TokenStream = quote::quote!(#expr);
    tokens.into()
}
