//! `_tarnel_internal_max_len!` through the real compiler: the value of
//! `MAX_LENGTH`, its type, and where it is visible.

/// Expands the macro inside `$name::inner` and exposes the result from the
/// parent, the one place outside `inner` where it is visible.
macro_rules! max_len_case {
    ($name:ident: $($input:tt)*) => {
        mod $name {
            mod inner {
                tarnel_macros::_tarnel_internal_max_len!($($input)*);
            }
            pub const VALUE: usize = inner::MAX_LENGTH;
        }
    };
}

max_len_case!(empty:);
max_len_case!(underscores_only: _ _ _);
max_len_case!(longest_wins: "ab" _ "abc" "a");
max_len_case!(order_does_not_matter: "a" "abc" _ "ab");
max_len_case!(empty_string: "");
max_len_case!(newline_escape: "\n");
max_len_case!(raw_keeps_backslash: r"\n");
max_len_case!(raw_with_hashes: r##"a"#b"##);
max_len_case!(unicode_escape: "\u{e9}");
max_len_case!(small_accented: "é");
max_len_case!(capital_accented: "É");
max_len_case!(three_byte_char: "€");
max_len_case!(byte_escape: "\x7f");
max_len_case!(line_continuation: "a\
                                   b");
max_len_case!(quote_and_backslash: "\"\\");
max_len_case!(digits_and_punctuation: "0-9 !?_.");

#[test]
fn longest_value_in_bytes() {
    let cases = [
        ("empty", empty::VALUE, 0),
        ("underscores only", underscores_only::VALUE, 0),
        ("longest wins", longest_wins::VALUE, 3),
        ("order does not matter", order_does_not_matter::VALUE, 3),
        ("empty string", empty_string::VALUE, 0),
        ("newline escape", newline_escape::VALUE, 1),
        ("raw keeps backslash", raw_keeps_backslash::VALUE, 2),
        ("raw with hashes", raw_with_hashes::VALUE, 4),
        ("unicode escape", unicode_escape::VALUE, 2),
        ("small accented", small_accented::VALUE, 2),
        ("capital accented", capital_accented::VALUE, 2),
        ("three-byte char", three_byte_char::VALUE, 3),
        ("byte escape", byte_escape::VALUE, 1),
        ("line continuation", line_continuation::VALUE, 2),
        ("quote and backslash", quote_and_backslash::VALUE, 2),
        ("digits and punctuation", digits_and_punctuation::VALUE, 8),
    ];
    for (name, actual, expected) in cases {
        assert_eq!(actual, expected, "{name}");
    }
}

#[test]
fn other_delimiters_and_direct_use() {
    mod braces {
        mod inner {
            tarnel_macros::_tarnel_internal_max_len! { "abcd" }
        }
        pub const VALUE: usize = inner::MAX_LENGTH;
    }
    mod brackets {
        mod inner {
            tarnel_macros::_tarnel_internal_max_len!["abcde" _];
        }
        pub const VALUE: usize = inner::MAX_LENGTH;
    }
    assert_eq!(braces::VALUE, 4);
    assert_eq!(brackets::VALUE, 5);
}

mod parent {
    mod inner {
        tarnel_macros::_tarnel_internal_max_len!("visible" "to" "parent");
    }
    mod sibling {
        pub const SEEN: usize = super::inner::MAX_LENGTH;
        pub mod nested {
            pub const SEEN: usize = crate::parent::inner::MAX_LENGTH;
        }
    }
    pub const FROM_PARENT: usize = inner::MAX_LENGTH;
    pub const FROM_SIBLING: usize = sibling::SEEN;
    pub const FROM_NESTED_SIBLING: usize = sibling::nested::SEEN;
}

#[test]
fn visible_throughout_the_parent() {
    assert_eq!(parent::FROM_PARENT, 7);
    assert_eq!(parent::FROM_SIBLING, 7);
    assert_eq!(parent::FROM_NESTED_SIBLING, 7);
}

#[test]
fn usable_as_an_array_length() {
    mod keywords {
        mod inner {
            tarnel_macros::_tarnel_internal_max_len!("if" "while" "loop");
        }
        pub fn buffer() -> [u8; inner::MAX_LENGTH] {
            [0; inner::MAX_LENGTH]
        }
    }
    assert_eq!(keywords::buffer().len(), 5);
}

/// Fragments captured as `$l:literal` reach the macro wrapped in invisible
/// groups; the macro must read through them.
macro_rules! max_len_of_literals {
    ($name:ident: $($l:literal)*) => {
        mod $name {
            mod inner {
                tarnel_macros::_tarnel_internal_max_len!($($l)*);
            }
            pub const VALUE: usize = inner::MAX_LENGTH;
        }
    };
}

/// The same, with underscores between the captured literals.
macro_rules! max_len_of_spaced_literals {
    ($name:ident: $($l:literal)*) => {
        mod $name {
            mod inner {
                tarnel_macros::_tarnel_internal_max_len!(_ $($l _)*);
            }
            pub const VALUE: usize = inner::MAX_LENGTH;
        }
    };
}

max_len_of_literals!(from_literals: "one" "three" r"two");
max_len_of_literals!(from_no_literals:);
max_len_of_spaced_literals!(from_spaced_literals: "ab" "abcdef");

/// An `$e:expr` fragment holding a literal is wrapped the same way.
macro_rules! max_len_of_expr {
    ($name:ident: $e:expr) => {
        mod $name {
            mod inner {
                tarnel_macros::_tarnel_internal_max_len!($e);
            }
            pub const VALUE: usize = inner::MAX_LENGTH;
        }
    };
}

max_len_of_expr!(from_expr: "abcd");

#[test]
fn literals_from_macro_rules_fragments() {
    assert_eq!(from_literals::VALUE, 5);
    assert_eq!(from_no_literals::VALUE, 0);
    assert_eq!(from_spaced_literals::VALUE, 6);
    assert_eq!(from_expr::VALUE, 4);
}
