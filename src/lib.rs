//! Byte dispatch written like a `match`, compiled into a lookup table.
//!
//! [`match_byte!`] takes an expression that yields a `u8` and match arms
//! whose patterns are bytes. It compiles the patterns into a table of 256
//! entries, so the code it generates picks an arm with one indexed read and
//! one `match` over a few small variants, however many bytes or ranges the
//! patterns name. A tokenizer's "what kind of byte is this?" is its typical
//! use:
//!
//! ```
//! use tarnel_macros::match_byte;
//!
//! fn classify(byte: u8) -> &'static str {
//!     match_byte! { byte,
//!         b'a'..=b'z' => { "lowercase letter" }
//!         b'0'..=b'9' => { "digit" }
//!         b'\n' | b'\\' => { "newline or backslash" }
//!         _ => { "something else" }
//!     }
//! }
//!
//! assert_eq!(classify(b'z'), "lowercase letter");
//! assert_eq!(classify(b'9'), "digit");
//! assert_eq!(classify(b'\\'), "newline or backslash");
//! assert_eq!(classify(b'Z'), "something else");
//! ```
//!
//! The crate's other macro, `_tarnel_internal_max_len!`, is internal (see
//! [its section](#the-internal-length-bound) below). When a macro refuses
//! what you wrote, find its message under
//! [Error messages](#error-messages-and-what-to-write-instead).
//!
//! # Patterns
//!
//! - A pattern is a byte literal (`b'a'`, `b'\x7f'`), a range of two byte
//!   literals, alternatives of these joined by `|`, `_`, or one identifier
//!   that binds the byte.
//! - The first arm in source order wins every byte it matches. `_` and the
//!   identifier take every byte that no earlier arm took, so arms after them
//!   never run.
//! - A range includes its end byte. Write it with `..=`; `..` means the same
//!   here (not in a plain `match`: see
//!   [below](#how-match_byte-differs-from-a-plain-match)), so `b'0'..b'9'`
//!   and `b'0'..=b'9'` both cover ten bytes. A range whose start lies above
//!   its end is an error at the range.
//! - The identifier arm (`other => ...`) binds the byte with a `let` that
//!   every arm's body sees. Only one identifier pattern is allowed.
//! - Every byte value must go to some arm: end with `_` or an identifier
//!   unless the arms name all 256.
//! - Guards (`if ...`), attributes (doc comments included), `@` sub-patterns,
//!   constants named by a path and every other kind of pattern are refused;
//!   a constant's bare name is read as the identifier that binds the byte.
//!
//! # Bodies
//!
//! - An arm body is what it would be in a plain `match`: a block
//!   (`=> { ... }`), or an expression followed by a comma; a block-like
//!   expression such as `if`, `match` or `loop` needs no comma.
//! - The byte expression is evaluated once, before any body runs. It must be
//!   a `u8`, as in a plain `match` on byte patterns: another integer type, a
//!   `char` or a `bool` is a type error at it. Any number of arms works.
//! - Its temporaries (a `RefCell` borrow, a lock guard) live until the
//!   dispatch ends, as those of a plain `match`'s scrutinee do, unless an arm
//!   binds the byte: [see below](#how-match_byte-differs-from-a-plain-match).
//! - Errors inside a body or in the byte expression are the compiler's own,
//!   at your tokens, as in a plain `match`, and the expansion draws no
//!   warning of its own.
//! - Input nested more than 256 groups deep is refused: the compiler
//!   re-parses the copied tokens recursively and could not take much more.
//!
//! # How `match_byte!` differs from a plain `match`
//!
//! It reads like a `match` but differs in four ways, and the first three
//! draw no word from the compiler:
//!
//! - **A range includes its end byte whichever operator it is written with.**
//!   `b'a'..b'z'` covers `b'z'` here, and does not in a plain `match`:
//!
//!   ```
//!   # use tarnel_macros::match_byte;
//!   assert!(match_byte! { b'z', b'a'..b'z' => true, _ => false });
//!   assert!(!matches!(b'z', b'a'..b'z'));
//!   ```
//!
//! - **The identifier arm's name holds the byte in every arm.** The byte is
//!   bound by a `let` before the dispatch, so the name shadows an outer
//!   variable of that name in the bodies of all arms, not only its own. Give
//!   the binding a name the bodies use for nothing else:
//!
//!   ```
//!   # use tarnel_macros::match_byte;
//!   let other = 100;
//!   assert_eq!(match b'a' { b'a' => other, other => other }, 100);
//!   assert_eq!(match_byte! { b'a', b'a' => other, other => other }, 97);
//!   ```
//!
//!   That `let` also ends the byte expression's temporaries before any body
//!   runs, where a plain `match` keeps them until it ends. Without an
//!   identifier arm they last as in a plain `match`:
//!
//!   ```
//!   # use tarnel_macros::match_byte;
//!   use std::cell::RefCell;
//!   let cell = RefCell::new(b'a');
//!   // The borrow has ended: the body may borrow the cell mutably.
//!   let freed = match_byte! { *cell.borrow(), b'0'..=b'9' => false, _byte => cell.try_borrow_mut().is_ok() };
//!   // The borrow lasts through the body, as in a plain `match`.
//!   let held = match_byte! { *cell.borrow(), b'0'..=b'9' => false, _ => cell.try_borrow_mut().is_err() };
//!   assert!(freed && held);
//!   assert!(match *cell.borrow() { b'0'..=b'9' => false, _byte => cell.try_borrow_mut().is_err() });
//!   ```
//!
//! - **An arm that can never run draws no warning.** An arm after `_` or the
//!   identifier, or one whose bytes earlier arms took, is accepted in
//!   silence, where a plain `match` warns "unreachable pattern":
//!
//!   ```
//!   #![deny(unreachable_patterns)]
//!   # use tarnel_macros::match_byte;
//!   // The second arm never runs, and nothing says so.
//!   assert_eq!(match_byte! { b'a', _ => 0, b'a' => 1 }, 0);
//!   ```
//!
//!   ```compile_fail
//!   #![deny(unreachable_patterns)]
//!   let _ = match b'a' { _ => 0, b'a' => 1 };
//!   ```
//!
//! - **A reference is not looked through.** `for b in bytes` over a `&[u8]`
//!   gives `b: &u8`. A plain `match b` on byte patterns takes it; the table
//!   needs the byte itself, `*b`:
//!
//!   ```
//!   # use tarnel_macros::match_byte;
//!   let mut digits = 0;
//!   for b in b"a1b2" {
//!       digits += match_byte! { *b, b'0'..=b'9' => 1, _ => 0 };
//!   }
//!   assert_eq!(digits, 2);
//!   ```
//!
//!   Without the `*` the compiler reports "mismatched types" at `b`
//!   ("expected `u8`, found `&u8`") and helps with "consider dereferencing
//!   the borrow":
//!
//!   ```compile_fail,E0308
//!   # use tarnel_macros::match_byte;
//!   let mut digits = 0;
//!   for b in b"a1b2" {
//!       digits += match_byte! { b, b'0'..=b'9' => 1, _ => 0 };
//!   }
//!   ```
//!
//! # When the table pays
//!
//! `match_byte!` replaces the compares that a plain `match` becomes with one
//! read of a 256-entry table, and that is not always faster. Timed at a single
//! dispatch site in a loop, against a plain `match` with the same arms:
//!
//! - Faster: many arms over contiguous ranges (64 arms: about 2 times as fast
//!   on random bytes, 15 times on long runs of one byte), and two arms over
//!   scattered bytes (8 times as fast on random bytes). There the plain
//!   `match` becomes a long tree or chain of compares.
//! - Equal or slower: two contiguous arms (equal, the plain `match` needing
//!   one compare), four arms of either shape (the plain `match` 15 to 50 %
//!   faster), and 16 to 64 scattered arms, for which the compiler builds a
//!   lookup of its own (`match_byte!` 10 to 20 % slower).
//! - A JSON tokenizer whose six sites each tell a few, mostly contiguous byte
//!   sets apart, on text whose branches predict well, ran 0.86 times as fast
//!   as with plain `match` sites (0.76 to 0.94 across five code layouts).
//!
//! These figures, and how they were taken, are in the repository's
//! `docs/performance.md`. Ports of real byte parsers agree: a URI parser's
//! loops ran 1.2 to 1.36 times as fast as the original's; a header-name loop
//! that the original served from one table of values, 0.74 to 0.86 times; a
//! quoted-string loop where the original did two comparisons, 0.85 to 0.90
//! times.
//!
//! So measure a site before you port it. Keep the plain `match` beside the
//! `match_byte!` version, with the same arms and bodies, and check first that
//! the two agree on every byte:
//!
//! ```
//! # use tarnel_macros::match_byte;
//! fn with_table(byte: u8) -> u32 {
//!     match_byte! { byte, b'0'..=b'9' => 1, b'a'..=b'f' | b'A'..=b'F' => 2, _ => 0 }
//! }
//! fn with_match(byte: u8) -> u32 {
//!     match byte { b'0'..=b'9' => 1, b'a'..=b'f' | b'A'..=b'F' => 2, _ => 0 }
//! }
//! assert!((0..=255).all(|byte| with_table(byte) == with_match(byte)));
//! ```
//!
//! Then time both in a release build, over input like your program's,
//! alternating the two for several rounds, and compare the medians. Code
//! placement alone moved two copies of the same machine code by up to 10 %
//! in these measurements, so a smaller difference says nothing. The
//! repository's `benches/site_matrix.rs` times the sites above this way.
//!
//! # Names the expansion declares
//!
//! The expansion is a block that declares an enum `Case` (one variant per
//! arm), a static `__CASES` (the table) and, when no arm binds the byte, a
//! tuple struct `__Byte(u8)` that the byte expression passes through, which
//! checks that it is a `u8`; then it matches on the table's entry for the
//! byte. The bodies and the byte
//! expression are inside that block. So within a body, `Case`, `__CASES`
//! and `__Byte` are the expansion's: a body cannot name an outer item called
//! `Case` by that bare name.
//!
//! ```compile_fail,E0599
//! # use tarnel_macros::match_byte;
//! enum Case {
//!     Upper,
//!     Other,
//! }
//!
//! fn case_of(byte: u8) -> Case {
//!     match_byte! { byte,
//!         b'A'..=b'Z' => Case::Upper, // error: no variant `Upper` in the expansion's `Case`
//!         _ => Case::Other,
//!     }
//! }
//! ```
//!
//! Name such an item by its path (`self::Case`, `crate::...`), or import it
//! under another name.
//!
//! # The internal length bound
//!
//! `_tarnel_internal_max_len!` is internal: it is meant to be called from
//! `macro_rules!` helpers that pass their `$keyword:literal` fragments on, it
//! is hidden from this documentation, and its form may change. From a run of
//! lowercase string literals (ordinary or raw) and `_` placeholders, without
//! separators, it declares `pub(super) const MAX_LENGTH: usize`, the greatest byte length
//! among the strings, for sizing a stack buffer that any of the words fits
//! in. A string holding an ASCII capital letter is an error at that
//! literal, and any other token is an error at that token
//! ([its messages](#the-length-bounds-messages)).
//!
//! ```
//! mod keywords {
//!     mod bound {
//!         tarnel_macros::_tarnel_internal_max_len!("get" "post" _ "delete");
//!     }
//!     // `pub(super)`: visible here, in the parent of `bound`.
//!     pub const LONGEST: usize = bound::MAX_LENGTH;
//! }
//! assert_eq!(keywords::LONGEST, 6);
//! ```
//!
//! # Error messages, and what to write instead
//!
//! Each message below is headed by its text as the compiler prints it, so
//! that the browser's find on this page, given a message your build printed,
//! lands on it. A refusal is reported as "proc macro panicked" over the whole
//! invocation; a break of the input's grammar is an error at your token; and
//! a few errors are the compiler's, about the code the macro expanded to. The
//! length bound's messages and the texts that mean a fault of this crate come
//! last.
//!
//! ## `proc macro panicked`
//!
//! ```text
//! error: proc macro panicked
//!   = help: message: Found a pattern that wasn't a byte
//! ```
//!
//! The macro refused a construct that its grammar accepts but the table
//! cannot hold, and the text after `message:` says which. The compiler
//! underlines the whole invocation, and hides the middle of a long one
//! behind `...`: find the arm by the text. Several of these texts read like a
//! crash of the macro (an unwrapped `None`, a failed assertion, "unreachable
//! code", "Buggy code ?"). None of them is one: each means the mistake
//! described under it.
//!
//! ### `Found a pattern that wasn't a byte`
//!
//! ```text
//!   = help: message: Found a pattern that wasn't a byte
//! ```
//!
//! A pattern, or an end of a range, is a literal but not a byte literal: a
//! character (`'a'`), an integer (`97`, `0x00..=0x7f`, `-1`), a byte string
//! (`b"a"`) or `true`. A plain `match` on a `u8` takes integers; the table
//! takes byte literals only. Write the byte: `b'a'`, `b'\x00'..=b'\x7f'`.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn is_ascii(byte: u8) -> bool {
//!     match_byte! { byte, 0x00..=0x7f => true, _ => false }
//! }
//! ```
//!
//! ```
//! # use tarnel_macros::match_byte;
//! fn is_ascii(byte: u8) -> bool {
//!     match_byte! { byte, b'\x00'..=b'\x7f' => true, _ => false }
//! }
//! assert!(is_ascii(b'\x7f') && !is_ascii(b'\x80'));
//! ```
//!
//! ### ``called `Option::unwrap()` on a `None` value``
//!
//! ```text
//!   = help: message: called `Option::unwrap()` on a `None` value
//! ```
//!
//! A range without a start or without an end: `b'\x80'..` or `..=b'z'`. A
//! plain `match` takes half-open ranges; the table needs both ends. Write
//! the missing one: `b'\x80'..=b'\xff'`, `b'\0'..=b'z'`.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn is_ascii(byte: u8) -> bool {
//!     match_byte! { byte, b'\x80'.. => false, _ => true }
//! }
//! ```
//!
//! ```
//! # use tarnel_macros::match_byte;
//! fn is_ascii(byte: u8) -> bool {
//!     match_byte! { byte, b'\x80'..=b'\xff' => false, _ => true }
//! }
//! assert!(is_ascii(b'\x7f') && !is_ascii(b'\xff'));
//! ```
//!
//! ### `internal error: entered unreachable code`
//!
//! ```text
//!   = help: message: internal error: entered unreachable code
//! ```
//!
//! An end of a range is not a literal: a constant (`b'a'..=MAX`), a path or
//! a `const` block. The macro sees the name, not the constant's value: write
//! the byte, `b'a'..=b'\xff'`.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! const LAST_DIGIT: u8 = b'9';
//! fn is_digit(byte: u8) -> bool {
//!     match_byte! { byte, b'0'..=LAST_DIGIT => true, _ => false }
//! }
//! ```
//!
//! ### `Unexpected pattern:` … `Buggy code ?`
//!
//! ```text
//!   = help: message: Unexpected pattern: Path(`bytes::SPACE`). Buggy code ?
//! ```
//!
//! A pattern of a kind the table does not hold. The message names the kind
//! and repeats the pattern:
//!
//! - `Path`: a constant named by its path, such as `bytes::SPACE`. Write its
//!   byte, `b' '`. (A constant's bare name fails otherwise:
//!   [`refutable pattern in local binding`](#refutable-pattern-in-local-binding).)
//! - `Paren`: parentheses, such as `(b'a' | b'b')`. Leave them out:
//!   `b'a' | b'b'`.
//! - `Reference`: `&b'a'`. Leave out the `&` and dispatch on the byte,
//!   `*b` ([a reference is not looked through](#how-match_byte-differs-from-a-plain-match)).
//! - `Tuple`, `Slice`, `TupleStruct`, `Struct`, `Rest`, `Macro`,
//!   `ConstBlock`: the table dispatches on one byte. Dispatch on the byte and
//!   match the rest inside the arm, or use a plain `match`.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn is_quote(byte: u8) -> bool {
//!     match_byte! { byte, (b'"' | b'\'') => true, _ => false }
//! }
//! ```
//!
//! ```
//! # use tarnel_macros::match_byte;
//! fn is_quote(byte: u8) -> bool {
//!     match_byte! { byte, b'"' | b'\'' => true, _ => false }
//! }
//! assert!(is_quote(b'\'') && !is_quote(b'`'));
//! ```
//!
//! ### ``assertion `left == right` failed``
//!
//! ```text
//!   = help: message: assertion `left == right` failed
//!             left: Some(Ident(x))
//!            right: None
//! ```
//!
//! A second identifier pattern, in another arm or as an alternative
//! (`x | y`); `left` names the first one. Only one arm may bind the byte, and
//! since it takes every byte still left, an arm after it could never run (a
//! plain `match` warns "unreachable pattern" there). Remove the later arm.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn value(byte: u8) -> u8 {
//!     match_byte! { byte, b'0'..=b'9' => byte - b'0', x => x, y => y }
//! }
//! ```
//!
//! ### `match_byte doesn't support guards`
//!
//! ```text
//!   = help: message: match_byte doesn't support guards
//! ```
//!
//! An arm with `if ...`. The table picks the arm by the byte alone: test the
//! condition in the body.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn keep(byte: u8, keep_spaces: bool) -> bool {
//!     match_byte! { byte, b' ' if !keep_spaces => false, _ => true }
//! }
//! ```
//!
//! ```
//! # use tarnel_macros::match_byte;
//! fn keep(byte: u8, keep_spaces: bool) -> bool {
//!     match_byte! { byte, b' ' => keep_spaces, _ => true }
//! }
//! assert!(!keep(b' ', false) && keep(b' ', true) && keep(b'a', false));
//! ```
//!
//! ### `match_byte doesn't support attributes`
//!
//! ```text
//!   = help: message: match_byte doesn't support attributes
//! ```
//!
//! An attribute or a doc comment (`///`) on an arm. Write a `//` comment
//! instead, and put a lint attribute on the function or the statement that
//! holds the invocation.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn is_space(byte: u8) -> bool {
//!     match_byte! { byte,
//!         /// The ASCII space.
//!         b' ' => true,
//!         _ => false,
//!     }
//! }
//! ```
//!
//! ```
//! # use tarnel_macros::match_byte;
//! fn is_space(byte: u8) -> bool {
//!     match_byte! { byte,
//!         // The ASCII space.
//!         b' ' => true,
//!         _ => false,
//!     }
//! }
//! assert!(is_space(b' '));
//! ```
//!
//! ## Errors at your tokens
//!
//! ```text
//! error: expected `,`
//! ```
//!
//! The macro reads its input by the grammar of a `match`, and where that
//! fails it reports an error at the token that broke it, like the
//! compiler's own errors in a plain `match`.
//!
//! ### ``expected `,` ``
//!
//! A comma is missing after the byte expression (`match_byte! { byte, ...`),
//! or between two arms whose first body is not a block, as in a plain
//! `match`.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn is_digit(byte: u8) -> bool {
//!     match_byte! { byte b'0'..=b'9' => true, _ => false }
//! }
//! ```
//!
//! ### ``expected `=>` ``
//!
//! An arm's pattern is not followed by `=>`. Often it is `||` where
//! alternatives need one `|`: `b'a' | b'b'`.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn is_ab(byte: u8) -> bool {
//!     match_byte! { byte, b'a' || b'b' => true, _ => false }
//! }
//! ```
//!
//! ### `expected an expression`
//!
//! The byte expression or an arm's body is missing; when the input ends
//! where one should stand, the message begins "unexpected end of input,"
//! and is reported at the invocation. `match_byte! {}` needs a byte
//! expression, a comma and the arms; `_ =>` needs a body.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn is_digit(byte: u8) -> bool {
//!     match_byte! { byte, b'0'..=b'9' => true, _ => }
//! }
//! ```
//!
//! ### `expected a pattern`
//!
//! An arm has no pattern before its `=>`, or one that is not a pattern.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn zero(byte: u8) -> u8 {
//!     match_byte! { byte, => 0 }
//! }
//! ```
//!
//! ### `inclusive range with no end`
//!
//! A range written `b'a'..=` with nothing after it; the compiler says the
//! same of a plain `match`. Write the end, `b'a'..=b'z'`.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn is_lower(byte: u8) -> bool {
//!     match_byte! { byte, b'a'..= => true, _ => false }
//! }
//! ```
//!
//! ### `comparison operators cannot be chained`
//!
//! `0 < x < 9` in the byte expression or a body; as in a plain `match`, write
//! `0 < x && x < 9`.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn in_range(byte: u8, x: u8) -> bool {
//!     match_byte! { byte, b'a' => 0 < x < 9, _ => false }
//! }
//! ```
//!
//! ### Other messages that name what was expected
//!
//! The macro reads the byte expression and the bodies far enough to know
//! where each ends, and where that reading fails it names what it expected,
//! at the token found instead (after "unexpected end of input," at the
//! invocation when there was none): `expected identifier`,
//! `expected a type`, `expected a literal`, `expected a trait bound`,
//! `expected a lifetime`, ``expected `(` ``, ``expected `[` ``,
//! ``expected `{` ``, ``expected `}` ``, ``expected `<` ``, ``expected `>` ``,
//! ``expected `|` ``, ``expected `:` ``, ``expected `::` ``, ``expected `=` ``,
//! ``expected `in` ``, ``expected `fn` ``, ``expected `mut` or `const` ``,
//! ``expected `loop`, `while`, `for` or a block``. Each means code that would
//! be wrong in a plain `match` too: mend it as the compiler would ask there.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn widen(byte: u8) -> u32 {
//!     match_byte! { byte, _ => byte as }
//! }
//! ```
//!
//! ### ``range `b'z'..=b'a'` has its start above its end``
//!
//! A range's first byte lies above its last (the message repeats the
//! range). A plain `match` refuses it too. Swap the ends: `b'a'..=b'z'`.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn is_lower(byte: u8) -> bool {
//!     match_byte! { byte, b'z'..=b'a' => true, _ => false }
//! }
//! ```
//!
//! ### ``match_byte doesn't support `@` sub-patterns``
//!
//! An identifier with a sub-pattern, `x @ b'a'..=b'z'`. The identifier arm
//! takes every byte left and cannot be narrowed: write the sub-pattern as the
//! arm's pattern and use the byte expression in the body.
//!
//! ```compile_fail
//! # use tarnel_macros::match_byte;
//! fn letter_index(byte: u8) -> Option<u8> {
//!     match_byte! { byte, x @ b'a'..=b'z' => Some(x - b'a'), _ => None }
//! }
//! ```
//!
//! ```
//! # use tarnel_macros::match_byte;
//! fn letter_index(byte: u8) -> Option<u8> {
//!     match_byte! { byte, b'a'..=b'z' => Some(byte - b'a'), _ => None }
//! }
//! assert_eq!(letter_index(b'c'), Some(2));
//! ```
//!
//! ### `invalid byte literal`
//!
//! Reported beside the compiler's own error for a byte literal it refuses,
//! such as `b'ab'` or `b'\q'`: mend the literal as that error says.
//!
//! ```text
//! match_byte! { byte, b'ab' => true, _ => false }
//! ```
//!
//! ### `groups nested more than 256 deep`, `recursion limit reached while parsing`
//!
//! Input nested more than 256 groups (parentheses, brackets, braces) deep:
//! the compiler re-reads what the macro copies out recursively and could not
//! take much more. The macro's own reading of types stops at a like depth,
//! about 128 generic arguments deep. Move the deep part out of the
//! invocation, into a function, a constant or a type alias.
//!
//! ## Errors the compiler finds in the expansion
//!
//! The macro accepted the input, and the compiler refuses the code it
//! expanded to. These errors are about code you did not write (the table's
//! `Case0`, the binding's `let`), and the compiler's suggestions for them
//! must not be applied.
//!
//! ### ``no variant or associated item named `Case0` found for enum``
//!
//! ```text
//! error[E0599]: no variant or associated item named `Case0` found for enum `digit_value::Case` in the current scope
//! ...
//! help: there is a variant with a similar name
//!   |
//! 3 -     match_byte! { byte,
//! 4 -         b'0'..=b'9' => u32::from(byte - b'0'),
//! 5 -     }
//! 3 +     Case1
//!   |
//! ```
//!
//! Some byte is covered by no arm. The table must send each of the 256 byte
//! values to an arm, and a byte that no arm claims is filled in with
//! `Case0`, which the expansion never declares. A plain `match` would list the
//! bytes left over (E0004); here, find them yourself, and in most cases end
//! with `_ => ...` (or an identifier, to have the byte by name).
//!
//! **Never apply the suggestion to write `Case1`:** it replaces the whole
//! invocation, your arms and bodies with it, by the name of a variant that
//! exists only inside the expansion.
//!
//! ```compile_fail,E0599
//! # use tarnel_macros::match_byte;
//! fn digit_value(byte: u8) -> u32 {
//!     match_byte! { byte,
//!         b'0'..=b'9' => u32::from(byte - b'0'),
//!     }
//! }
//! ```
//!
//! ```
//! # use tarnel_macros::match_byte;
//! fn digit_value(byte: u8) -> Option<u32> {
//!     match_byte! { byte,
//!         b'0'..=b'9' => Some(u32::from(byte - b'0')),
//!         _ => None,
//!     }
//! }
//! assert_eq!(digit_value(b'7'), Some(7));
//! assert_eq!(digit_value(b'x'), None);
//! ```
//!
//! ### `refutable pattern in local binding`
//!
//! ```text
//! error[E0005]: refutable pattern in local binding
//! ...
//!   | --------------- missing patterns are not covered because `SPACE` is interpreted as a constant pattern, not a new variable
//! ...
//! help: introduce a variable instead
//!   |
//! 9 |     match_byte! { byte, SPACE_var => true, _ => false }
//!   |                              ++++
//! ```
//!
//! A constant's bare name as a pattern, `SPACE` after
//! `const SPACE: u8 = b' ';`. To the macro a bare name is the identifier
//! that binds the byte, so the expansion begins with `let SPACE = byte;`,
//! which the compiler refuses because `SPACE` names a constant.
//!
//! **Do not follow the hint to write `SPACE_var`:** it turns the arm into the
//! binding arm, which takes every byte that earlier arms left, so the arms
//! after it never run, and nothing says so. Write the constant's byte:
//! `b' ' => ...`.
//!
//! ```compile_fail,E0005
//! # use tarnel_macros::match_byte;
//! const SPACE: u8 = b' ';
//! fn is_space(byte: u8) -> bool {
//!     match_byte! { byte, SPACE => true, _ => false }
//! }
//! ```
//!
//! ## The length bound's messages
//!
//! ### `expected string literal`, `must be ASCII-lowercase`, `invalid string literal`
//!
//! `_tarnel_internal_max_len!` takes string literals and `_` only, with
//! nothing between them: any other token, a comma too, is "expected string
//! literal" at that token. A string holding an ASCII capital letter is "must
//! be ASCII-lowercase" at that string, and "invalid string literal" comes
//! beside the compiler's own error for a string it refuses.
//!
//! ```compile_fail
//! mod bound {
//!     tarnel_macros::_tarnel_internal_max_len!("get", "post");
//! }
//! ```
//!
//! ### ``too many leading `super` keywords``
//!
//! ```text
//! error[E0433]: too many leading `super` keywords
//! ```
//!
//! The length bound stands at the crate root. Its constant is visible in the
//! parent of the module it stands in, and the root has no parent: invoke it
//! inside a module of its own, as in [its section](#the-internal-length-bound).
//!
//! ```compile_fail,E0433
//! tarnel_macros::_tarnel_internal_max_len!("get" "post");
//! ```
//!
//! ## Faults of this crate
//!
//! `tarnel_macros: the macro input is too large` means what it says: one
//! invocation holds more than 4,294,967,295 tokens, spans or bytes of text.
//! The texts below come from no mistake of yours but from a fault in this
//! crate; please report them with the invocation:
//! `tarnel_macros: internal error`,
//! `tarnel_macros: unknown macro`, `tarnel_macros: no input`,
//! `tarnel_macros: malformed reply from the core`,
//! `malformed token buffer: record ...` and `unexpected token`.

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
#[proc_macro]
pub fn match_byte(input: TokenStream) -> TokenStream {
    host::expand(host::Macro::MatchByte, input)
}
