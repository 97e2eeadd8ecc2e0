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

            /// Whether `word` is one of the keywords in any ASCII case,
            /// lowered into a buffer that every keyword fits in.
            pub fn contains(word: &str) -> bool {
                if word.len() > MAX_LENGTH {
                    return false;
                }
                let mut buffer = [0u8; MAX_LENGTH];
                let lowered = &mut buffer[..word.len()];
                lowered.copy_from_slice(word.as_bytes());
                lowered.make_ascii_lowercase();
                [$($keyword),*].iter().any(|keyword| keyword.as_bytes() == &*lowered)
            }
        }
    };
}

keyword_set!(size_unit: "byte" "kibibyte" r"mebibyte");

pub fn check() {
    assert_eq!(keywords::LONGEST, 6);
    assert!(size_unit::contains("KibiByte"));
    assert!(!size_unit::contains("gibibyte"));
    assert!(!size_unit::contains("an-overly-long-word"));
}
