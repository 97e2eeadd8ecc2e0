//! Case-insensitive keyword lookup without allocating: a `macro_rules!`
//! helper derives, from the keywords themselves, the size of a stack buffer
//! that any matching word fits in, and lowercases the candidate into it.
//!
//! Run with words as arguments, or with none for a built-in sample:
//! `cargo run --release --example keyword_length -- Get DELETE fetch`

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

keyword_set!(http_method: "get" "head" "post" "put" "delete" "connect" "options" "trace" "patch");
keyword_set!(size_unit: "byte" "kibibyte" "mebibyte" "gibibyte" "tebibyte");

const SAMPLE: &[&str] = &["GET", "Options", "MebiByte", "byte", "fetch", "an-overly-long-word"];

fn main() {
    let arguments: Vec<String> = std::env::args().skip(1).collect();
    let words: Vec<&str> =
        if arguments.is_empty() { SAMPLE.to_vec() } else { arguments.iter().map(String::as_str).collect() };

    println!("HTTP methods: {} (longest {} bytes)", http_method::KEYWORDS.join(", "), http_method::MAX_LENGTH);
    println!("size units:   {} (longest {} bytes)", size_unit::KEYWORDS.join(", "), size_unit::MAX_LENGTH);
    println!();
    for word in words {
        let verdict = match (http_method::find(word), size_unit::find(word)) {
            (Some(keyword), _) => format!("HTTP method `{keyword}`"),
            (None, Some(keyword)) => format!("size unit `{keyword}`"),
            (None, None) => "not a keyword".to_owned(),
        };
        println!("{word:>24}  {verdict}");
    }
}
