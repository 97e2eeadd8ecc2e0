//! Case-insensitive keyword lookup without allocating: a `macro_rules!`
//! helper derives, from the keywords themselves, the size of a stack buffer
//! that any matching word fits in, and lowercases the candidate into it.
//!
//! Run with words as arguments, or with none for a built-in sample:
//! `cargo run --release --example keyword_length -- Inherit NONE serif`

/// Defines a module `$set` with `KEYWORDS` and `find`, a case-insensitive
/// lookup. The keywords must be lowercase; the length macro refuses others.
macro_rules! keyword_set {
    ($set:ident: $($keyword:literal)*) => {
        mod $set {
            mod bound {
                // `MAX_LENGTH` is visible in `$set`, the parent of this module.
                tarnel_macros::_tarnel_internal_max_len!($($keyword)*);
            }

            pub const MAX_LENGTH: usize = bound::MAX_LENGTH;
            pub const KEYWORDS: &[&str] = &[$($keyword),*];

            /// The keyword equal to `word` up to ASCII case, if there is one.
            pub fn find(word: &str) -> Option<&'static str> {
                // A longer word cannot match, so the buffer never needs to grow.
                if word.len() > MAX_LENGTH {
                    return None;
                }
                let mut buffer = [0u8; MAX_LENGTH];
                let lowered = &mut buffer[..word.len()];
                lowered.copy_from_slice(word.as_bytes());
                lowered.make_ascii_lowercase();
                KEYWORDS.iter().copied().find(|keyword| keyword.as_bytes() == &*lowered)
            }
        }
    };
}

keyword_set!(css_wide: "inherit" "initial" "unset" "revert" "revert-layer");
keyword_set!(display: "none" "block" "inline" "inline-block" "flex" "grid" "contents");

const SAMPLE: &[&str] = &["INHERIT", "Revert-Layer", "inline-BLOCK", "Grid", "serif", "an-overly-long-word"];

fn main() {
    let arguments: Vec<String> = std::env::args().skip(1).collect();
    let words: Vec<&str> = if arguments.is_empty() {
        SAMPLE.to_vec()
    } else {
        arguments.iter().map(String::as_str).collect()
    };

    println!("css-wide keywords: {} (longest {} bytes)", css_wide::KEYWORDS.join(", "), css_wide::MAX_LENGTH);
    println!("display keywords:  {} (longest {} bytes)", display::KEYWORDS.join(", "), display::MAX_LENGTH);
    println!();
    for word in words {
        let verdict = match (css_wide::find(word), display::find(word)) {
            (Some(keyword), _) => format!("css-wide keyword `{keyword}`"),
            (None, Some(keyword)) => format!("display keyword `{keyword}`"),
            (None, None) => "not a keyword".to_owned(),
        };
        println!("{word:>24}  {verdict}");
    }
}
