// Each invocation holds one token that is neither `_` nor a string literal,
// or a string literal the compiler refuses; the one error of each lands on
// that token, beside the compiler's own for a refused literal.
mod comma { tarnel_macros::_tarnel_internal_max_len!("ab", "c"); }
mod byte_string { tarnel_macros::_tarnel_internal_max_len!("ab" b"c"); }
mod integer { tarnel_macros::_tarnel_internal_max_len!(_ 7); }
mod group { tarnel_macros::_tarnel_internal_max_len!("ab" ("c")); }
mod identifier { tarnel_macros::_tarnel_internal_max_len!("ab" abc); }
mod character { tarnel_macros::_tarnel_internal_max_len!('a'); }
mod c_string { tarnel_macros::_tarnel_internal_max_len!(c"ab"); }
mod unknown_escape { tarnel_macros::_tarnel_internal_max_len!("a\q"); }
