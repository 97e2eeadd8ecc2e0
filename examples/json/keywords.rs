//! Case-insensitive recognition of the bare words JSON knows.
//!
//! `keywords!` generates a module whose `MAX_LENGTH` bounds the keywords'
//! length, so a candidate word is lowered into a stack buffer of exactly that
//! size: no allocation, and a word longer than every keyword is rejected
//! before it is copied. The length macro refuses a keyword holding a capital
//! letter, which is what makes comparing against the lowered copy correct.

macro_rules! keywords {
    (mod $module:ident for $kind:ident { $($word:literal => $variant:ident),+ $(,)? }) => {
        mod $module {
            use super::$kind;

            tarnel_macros::_tarnel_internal_max_len!($($word)+);

            /// The keyword that `word` spells in any ASCII case, with its
            /// proper spelling.
            pub(super) fn lookup(word: &[u8]) -> Option<($kind, &'static str)> {
                if word.len() > MAX_LENGTH {
                    return None;
                }
                let mut buffer = [0u8; MAX_LENGTH];
                let lowered = &mut buffer[..word.len()];
                lowered.copy_from_slice(word);
                lowered.make_ascii_lowercase();
                $(
                    if *lowered == *$word.as_bytes() {
                        return Some(($kind::$variant, $word));
                    }
                )+
                None
            }
        }
    };
}

/// The literal names of JSON.
#[derive(Clone, Copy, PartialEq, Eq, Debug)]
pub enum Keyword {
    True,
    False,
    Null,
}

keywords! {
    mod literal_words for Keyword {
        "true" => True,
        "false" => False,
        "null" => Null,
    }
}

/// The keyword `word` spells ignoring ASCII case, with its proper spelling.
pub fn keyword(word: &[u8]) -> Option<(Keyword, &'static str)> {
    literal_words::lookup(word)
}
