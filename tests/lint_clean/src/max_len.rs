//! `_tarnel_internal_max_len!` as the README shows it, and through a
//! `macro_rules!` helper that passes its literal fragments on.

mod keywords {
    mod bound {
        tarnel_macros::_tarnel_internal_max_len!("get" "post" _ "delete");
    }
    // The constant is `pub(super)`: visible here, in the parent of `bound`,
    // and in everything inside the parent, but not outside it.
    pub const LONGEST: usize = bound::MAX_LENGTH; // 6
}

macro_rules! keyword_set {
    ($set:ident: $($keyword:literal)*) => {
        mod $set {
            tarnel_macros::_tarnel_internal_max_len!($($keyword)*);

            pub const KEYWORDS: &[&str] = &[$($keyword),*];

            /// The stack buffer that any of the keywords fits in.
            pub fn buffer() -> [u8; MAX_LENGTH] {
                [0; MAX_LENGTH]
            }
        }
    };
}

keyword_set!(size_unit: "byte" "kibibyte" r"mebibyte");

pub fn check() {
    assert_eq!(keywords::LONGEST, 6);
    // `MAX_LENGTH` is visible here, in the parent of the invoking module.
    assert_eq!(size_unit::MAX_LENGTH, 8);
    assert_eq!(size_unit::buffer().len(), 8);
    assert_eq!(size_unit::KEYWORDS.len(), 3);
}
