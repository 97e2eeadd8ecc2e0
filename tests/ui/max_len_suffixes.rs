// A string literal with a suffix is refused at that literal, with the
// compiler's own words, raw strings included.
mod plain { tarnel_macros::_tarnel_internal_max_len!("get"xyz "post"); }
mod later { tarnel_macros::_tarnel_internal_max_len!("get" _ "post"x); }
mod raw { tarnel_macros::_tarnel_internal_max_len!(r"get"abc); }
mod raw_hashes { tarnel_macros::_tarnel_internal_max_len!(r#"get"#q); }
