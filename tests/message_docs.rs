//! The crate page against the compiler's messages. A user pastes a message
//! their build printed into the browser's find on the rendered page, so each
//! message, exactly as the compiler prints it, must be found there first in
//! the section that explains it; and the page's source must hold every text
//! that the core's refusals and parse errors spell out, so that a message
//! changed in the core cannot leave the documentation behind.

use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;

/// The messages section of the crate page, as written.
fn messages_section() -> String {
    fs::read_to_string(root().join("src/docs/messages.md")).expect("src/docs/messages.md is readable")
}

fn root() -> &'static Path {
    Path::new(env!("CARGO_MANIFEST_DIR"))
}

/// Where a message's text comes from, so that the table cannot drift from
/// what the compiler prints.
enum Printed {
    /// A compile-fail fixture's expected diagnostics, `tests/ui/*.stderr`.
    Fixture,
    /// The compiler's full output for this source, which holds the span
    /// labels that the fixtures' expected files leave out.
    Compiling(&'static str),
    /// The output of the oldest Rust the crate declares, for a message that
    /// later compilers no longer print: `tests/oldest_rust_ui/*.stderr`,
    /// which `scripts/test-oldest-rust` checks against that compiler.
    OldestRust,
}

use Printed::{Compiling, Fixture, OldestRust};

const NOT_A_BYTE: &str = "pub fn reference(bytes: &[u8]) -> u32 {
    bytes.iter().map(|b| tarnel_macros::match_byte! { b, b'a' => 1, _ => 0 }).sum()
}
pub fn wide(x: u32) -> u32 { tarnel_macros::match_byte! { x, b'a' => 1, other => u32::from(other) } }
pub fn wide_plain(x: u32) -> u32 { tarnel_macros::match_byte! { x, b'a' => 1, _ => 2 } }
pub fn character(c: char) -> u8 { tarnel_macros::match_byte! { c, b'a' => 1, _ => 0 } }
pub fn signed(x: i32) -> u8 { tarnel_macros::match_byte! { x, b'a' => 1, _ => 0 } }
pub fn flag(x: bool) -> u8 { tarnel_macros::match_byte! { x, b'a' => 1, _ => 0 } }
pub fn index(x: usize) -> u8 { tarnel_macros::match_byte! { x, b'a' => 1, other => other } }
pub fn text(s: &str) -> u8 { tarnel_macros::match_byte! { s, b'a' => 1, _ => 0 } }
pub fn first(bytes: &[u8]) -> u8 { tarnel_macros::match_byte! { bytes.first().copied(), b'a' => 1, _ => 0 } }
pub fn letters(bytes: &[u8]) -> usize {
    bytes.iter().filter(|b| tarnel_macros::match_byte! { b, b'a'..=b'z' => true, _ => false }).count()
}";

// The pattern kinds that no fixture refuses.
const UNFIXTURED_KINDS: &str = "pub struct P { x: u8 }
pub fn structure(c: u8) { tarnel_macros::match_byte! { c, P { x } => (), _ => () } }
pub fn boxed(c: u8) { tarnel_macros::match_byte! { c, box x => (), _ => () } }
pub fn invocation(c: u8) { tarnel_macros::match_byte! { c, m!() => (), _ => () } }
pub fn constant(c: u8) { tarnel_macros::match_byte! { c, const { 1 } => (), _ => () } }";

// One crate for each, since the compiler names each type by its path when
// the crate holds two of that name.
const OWN_U8: &str = "#![allow(non_camel_case_types)]
pub struct u8;
pub fn f(b: core::primitive::u8) -> i32 { tarnel_macros::match_byte! { b, b'a' => 1, _ => 0 } }";

const OWN_USIZE: &str = "#![allow(non_camel_case_types)]
pub struct usize;
pub fn f(b: u8) -> i32 { tarnel_macros::match_byte! { b, b'a' => 1, _ => 0 } }";

// The crate's one invocation, so that the compiler names `Case` alone.
const NO_ARMS: &str = "pub fn f(byte: u8) -> u8 { tarnel_macros::match_byte! { byte, } }";

const STATEMENT: &str = "pub fn drop_last(stack: &mut Vec<u8>, byte: u8) {
    tarnel_macros::match_byte! { byte, b'a' => stack.pop(), _ => stack.pop() }
    stack.shrink_to_fit();
}
pub fn count(byte: u8) -> i32 {
    tarnel_macros::match_byte! { byte, b'a' => 1, _ => 2 }
    3
}";

const DIVERGING: &str = "pub fn unwritten() -> u8 { tarnel_macros::match_byte! { todo!(), b'a' => 1, _ => 0 } }
pub fn endless() -> u8 { tarnel_macros::match_byte! { loop {}, b'a' => 1, x => x } }";

const OWN_CASE: &str = "pub enum Case { Upper, Other }
pub fn case_of(byte: u8) -> Case {
    tarnel_macros::match_byte! { byte, b'A'..=b'Z' => Case::Upper, _ => Case::Other }
}";

const CONSTANT_NAME: &str = "const SPACE: u8 = b' ';
pub fn is_space(byte: u8) -> bool { tarnel_macros::match_byte! { byte, SPACE => true, _ => false } }";

const KEYWORD_BINDING: &str = "pub fn f(b: u8) -> u8 { tarnel_macros::match_byte! { b, b'a' => 1, async => 2 } }";

/// Compiler texts, each as a user would paste it, and the heading of the
/// section where the browser's find must first land. A message that repeats
/// the user's code (a pattern, a path) is given as the fixed parts before
/// and after it, each of which must land there.
const MESSAGES: &[(&str, &str, Printed)] = &[
    ("proc macro panicked", "Refusals, reported as a panic", Fixture),
    ("Found a pattern that wasn't a byte", "Found a pattern that wasn't a byte", Fixture),
    ("message: Found a pattern that wasn't a byte", "Found a pattern that wasn't a byte", Fixture),
    ("called `Option::unwrap()` on a `None` value", "called `Option::unwrap()` on a `None` value", Fixture),
    ("message: called `Option::unwrap()` on a `None` value", "called `Option::unwrap()` on a `None` value", Fixture),
    ("internal error: entered unreachable code", "internal error: entered unreachable code", Fixture),
    ("message: internal error: entered unreachable code", "internal error: entered unreachable code", Fixture),
    ("Unexpected pattern: Paren(`", "Unexpected pattern: … Buggy code ?", Fixture),
    ("message: Unexpected pattern: Paren(`", "Unexpected pattern: … Buggy code ?", Fixture),
    ("Unexpected pattern: Reference(`", "Unexpected pattern: … Buggy code ?", Fixture),
    ("message: Unexpected pattern: Reference(`", "Unexpected pattern: … Buggy code ?", Fixture),
    ("Unexpected pattern: Tuple(`", "Unexpected pattern: … Buggy code ?", Fixture),
    ("message: Unexpected pattern: Tuple(`", "Unexpected pattern: … Buggy code ?", Fixture),
    ("Unexpected pattern: TupleStruct(`", "Unexpected pattern: … Buggy code ?", Fixture),
    ("message: Unexpected pattern: TupleStruct(`", "Unexpected pattern: … Buggy code ?", Fixture),
    ("Unexpected pattern: Slice(`", "Unexpected pattern: … Buggy code ?", Fixture),
    ("message: Unexpected pattern: Slice(`", "Unexpected pattern: … Buggy code ?", Fixture),
    ("Unexpected pattern: Rest(`", "Unexpected pattern: … Buggy code ?", Fixture),
    ("message: Unexpected pattern: Rest(`", "Unexpected pattern: … Buggy code ?", Fixture),
    ("Unexpected pattern: Path(`", "Unexpected pattern: … Buggy code ?", Fixture),
    ("message: Unexpected pattern: Path(`", "Unexpected pattern: … Buggy code ?", Fixture),
    ("Unexpected pattern: Struct(`", "Unexpected pattern: … Buggy code ?", Compiling(UNFIXTURED_KINDS)),
    ("message: Unexpected pattern: Struct(`", "Unexpected pattern: … Buggy code ?", Compiling(UNFIXTURED_KINDS)),
    ("Unexpected pattern: Box(`", "Unexpected pattern: … Buggy code ?", Compiling(UNFIXTURED_KINDS)),
    ("message: Unexpected pattern: Box(`", "Unexpected pattern: … Buggy code ?", Compiling(UNFIXTURED_KINDS)),
    ("Unexpected pattern: Macro(`", "Unexpected pattern: … Buggy code ?", Compiling(UNFIXTURED_KINDS)),
    ("message: Unexpected pattern: Macro(`", "Unexpected pattern: … Buggy code ?", Compiling(UNFIXTURED_KINDS)),
    ("Unexpected pattern: ConstBlock(`", "Unexpected pattern: … Buggy code ?", Compiling(UNFIXTURED_KINDS)),
    ("message: Unexpected pattern: ConstBlock(`", "Unexpected pattern: … Buggy code ?", Compiling(UNFIXTURED_KINDS)),
    ("`). Buggy code ?", "Unexpected pattern: … Buggy code ?", Fixture),
    ("assertion `left == right` failed", "assertion `left == right` failed", Fixture),
    ("message: assertion `left == right` failed", "assertion `left == right` failed", Fixture),
    ("left: Some(Ident(x))", "assertion `left == right` failed", Fixture),
    ("match_byte doesn't support guards", "match_byte doesn't support guards", Fixture),
    ("message: match_byte doesn't support guards", "match_byte doesn't support guards", Fixture),
    ("match_byte doesn't support attributes", "match_byte doesn't support attributes", Fixture),
    ("message: match_byte doesn't support attributes", "match_byte doesn't support attributes", Fixture),
    ("expected `,`", "expected `,`", Fixture),
    ("unexpected end of input, expected `,`", "expected `,`", Fixture),
    ("expected `=>`", "expected `=>`", Fixture),
    ("unexpected end of input, expected an expression", "expected an expression", Fixture),
    ("expected a pattern", "expected a pattern", Fixture),
    ("inclusive range with no end", "inclusive range with no end", Fixture),
    ("comparison operators cannot be chained", "comparison operators cannot be chained", Fixture),
    ("` has its start above its end", "range `b'z'..=b'a'` has its start above its end", Fixture),
    ("range `b'z'..=b'a'` has its start above its end", "range `b'z'..=b'a'` has its start above its end", Fixture),
    ("match_byte doesn't support `@` sub-patterns", "match_byte doesn't support `@` sub-patterns", Fixture),
    ("invalid byte literal", "invalid byte literal", Fixture),
    ("suffixes on byte literals are invalid", "suffixes on byte literals are invalid", Fixture),
    (
        "groups nested more than 256 deep",
        "groups nested more than 256 deep, recursion limit reached while parsing",
        Fixture,
    ),
    (
        "recursion limit reached while parsing",
        "groups nested more than 256 deep, recursion limit reached while parsing",
        Fixture,
    ),
    ("mismatched types", "The byte expression is not a u8", Fixture),
    ("expected `u8`, found `&u8`", "The byte expression is not a u8", Compiling(NOT_A_BYTE)),
    ("expected `u8`, found `u32`", "The byte expression is not a u8", Compiling(NOT_A_BYTE)),
    ("arguments to this struct are incorrect", "The byte expression is not a u8", Compiling(NOT_A_BYTE)),
    ("consider dereferencing the borrow", "The byte expression is not a u8", Fixture),
    (
        "you can convert a `u32` to a `u8` and panic if the converted value doesn't fit",
        "The byte expression is not a u8",
        Fixture,
    ),
    ("expected `u8`, found `char`", "The byte expression is not a u8", Compiling(NOT_A_BYTE)),
    ("expected `u8`, found `i32`", "The byte expression is not a u8", Compiling(NOT_A_BYTE)),
    ("expected `u8`, found `bool`", "The byte expression is not a u8", Compiling(NOT_A_BYTE)),
    ("expected `u8`, found `usize`", "The byte expression is not a u8", Compiling(NOT_A_BYTE)),
    ("expected `u8`, found `&str`", "The byte expression is not a u8", Compiling(NOT_A_BYTE)),
    ("expected `u8`, found `Option<u8>`", "The byte expression is not a u8", Compiling(NOT_A_BYTE)),
    ("expected `u8`, found `&&u8`", "The byte expression is not a u8", Compiling(NOT_A_BYTE)),
    ("expected `u8`, found a different `u8`", "A type of yours named u8 or usize", Compiling(OWN_U8)),
    ("non-primitive cast: `u8` as `usize`", "A type of yours named u8 or usize", Compiling(OWN_U8)),
    ("non-primitive cast: `u8` as `usize`", "A type of yours named u8 or usize", Compiling(OWN_USIZE)),
    ("the type `[Case]` cannot be indexed by `usize`", "A type of yours named u8 or usize", Compiling(OWN_USIZE)),
    ("non-exhaustive patterns:", "Bytes no arm covers", Fixture),
    ("not covered; add the bytes to an arm, or end with `_ => ...`", "Bytes no arm covers", Fixture),
    ("no variant or associated item named `Case0` found for enum `", "Bytes no arm covers", Fixture),
    ("` in the current scope", "Bytes no arm covers", Fixture),
    ("there is a variant with a similar name", "Bytes no arm covers", Fixture),
    (
        "no variant or associated item named `Case0` found for enum `Case` in the current scope",
        "Bytes no arm covers",
        Compiling(NO_ARMS),
    ),
    ("static of uninhabited type", "Bytes no arm covers", Compiling(NO_ARMS)),
    (
        "no variant or associated item named `Upper` found for enum `",
        "Your own enum Case, named inside a body",
        Compiling(OWN_CASE),
    ),
    (
        "no variant or associated item named `Upper` found for enum `case_of::Case` in the current scope",
        "Your own enum Case, named inside a body",
        Compiling(OWN_CASE),
    ),
    ("match bindings cannot shadow constants", "match bindings cannot shadow constants", Fixture),
    ("cannot be named the same as a constant", "match bindings cannot shadow constants", Compiling(CONSTANT_NAME)),
    (
        "non-exhaustive patterns: `0_u8..=31_u8` and `33_u8..=u8::MAX` not covered",
        "match bindings cannot shadow constants",
        Fixture,
    ),
    (
        "ensure that all possible cases are being handled by adding a match arm with a wildcard pattern, a match arm \
         with multiple or-patterns as shown, or multiple match arms",
        "match bindings cannot shadow constants",
        Fixture,
    ),
    (
        "cannot find value `__byte` in this scope",
        "cannot find value `__byte` in this scope",
        Compiling(KEYWORD_BINDING),
    ),
    ("expected `()`, found `", "The value of the invocation in statement position", Compiling(STATEMENT)),
    ("expected `()`, found `Option<u8>`", "The value of the invocation in statement position", Compiling(STATEMENT)),
    (
        "you might have meant to return this value",
        "The value of the invocation in statement position",
        Compiling(STATEMENT),
    ),
    ("unreachable call", "A byte expression that never yields a byte", Compiling(DIVERGING)),
    (
        "any code following this expression is unreachable",
        "A byte expression that never yields a byte",
        Compiling(DIVERGING),
    ),
    (
        "error[E0013]: constant functions cannot refer to statics",
        "constant functions cannot refer to statics, constants cannot refer to statics",
        OldestRust,
    ),
    (
        "error[E0013]: constants cannot refer to statics",
        "constant functions cannot refer to statics, constants cannot refer to statics",
        OldestRust,
    ),
    (
        "consider extracting the value of the `static` to a `const`, and referring to that",
        "constant functions cannot refer to statics, constants cannot refer to statics",
        OldestRust,
    ),
    ("expected string literal", "expected string literal", Fixture),
    ("must be ASCII-lowercase", "must be ASCII-lowercase", Fixture),
    ("invalid string literal", "invalid string literal", Fixture),
    ("suffixes on string literals are invalid", "suffixes on string literals are invalid", Fixture),
    ("too many leading `super` keywords", "too many leading `super` keywords", Fixture),
    ("constant `MAX_LENGTH` is private", "constant `MAX_LENGTH` is private", Fixture),
];

#[test]
fn each_message_is_found_first_in_the_section_that_explains_it() {
    let page = Page::read(&rendered_docs().join("tarnel_macros/index.html"));
    let misplaced: Vec<String> = MESSAGES
        .iter()
        .filter_map(|(text, heading, _)| {
            let found = page.first_section_holding(text);
            (found != Some(heading)).then(|| format!("{text:?} is found first under {found:?}, not {heading:?}"))
        })
        .collect();
    assert!(misplaced.is_empty(), "{misplaced:#?}");
}

#[test]
fn each_message_in_the_table_is_one_the_compiler_prints() {
    let fixtures = expected_outputs("tests/ui");
    let oldest_rust = expected_outputs("tests/oldest_rust_ui");
    let mut unprinted = Vec::new();
    for (text, _, printed) in MESSAGES {
        let printed = match printed {
            Fixture => fixtures.contains(text),
            Compiling(source) => compiler_output(source).contains(text),
            OldestRust => oldest_rust.contains(text),
        };
        if !printed {
            unprinted.push(*text);
        }
    }
    assert!(unprinted.is_empty(), "the compiler prints none of {unprinted:?}");
}

#[test]
fn the_pages_links_to_sections_lead_to_headings() {
    let docs = rendered_docs();
    let index = fs::read_to_string(docs.join("tarnel_macros/index.html")).expect("the crate page is readable");
    let ids = attribute_values(&index, "id=\"");
    let unknown: Vec<String> = attribute_values(&index, "href=\"#")
        .into_iter()
        .filter(|target| !target.is_empty() && !ids.contains(target))
        .collect();
    assert!(unknown.is_empty(), "the crate page links to no heading at {unknown:?}");

    let macro_page =
        fs::read_to_string(docs.join("tarnel_macros/macro.match_byte.html")).expect("the macro page is readable");
    let targets = attribute_values(&macro_page, "href=\"index.html#");
    for wanted in ["error-messages-and-what-to-write-instead", "how-match_byte-differs-from-a-plain-match"] {
        assert!(targets.iter().any(|target| target == wanted), "the page of match_byte! links not to {wanted}");
    }
    let unknown: Vec<&String> = targets.iter().filter(|target| !ids.contains(target)).collect();
    assert!(unknown.is_empty(), "the page of match_byte! links to no heading at {unknown:?}");
}

/// The expected outputs of the fixtures in `folder`, one after another.
fn expected_outputs(folder: &str) -> String {
    let mut outputs = String::new();
    for entry in fs::read_dir(root().join(folder)).expect("the fixtures' folder is readable") {
        let path = entry.expect("the fixtures' folder is readable").path();
        if path.extension().map_or(false, |ext| ext == "stderr") {
            outputs += &fs::read_to_string(&path).expect("an expected file is readable");
        }
    }
    outputs
}

/// Every value of an attribute, given with its opening (`id="`).
fn attribute_values(html: &str, opening: &str) -> Vec<String> {
    html.match_indices(opening)
        .filter_map(|(at, _)| {
            let rest = &html[at + opening.len()..];
            rest.find('"').map(|end| rest[..end].to_owned())
        })
        .collect()
}

/// The crate documented by this toolchain's rustdoc, once per test run.
fn rendered_docs() -> PathBuf {
    static ONCE: std::sync::Once = std::sync::Once::new();
    let out = Path::new(env!("CARGO_TARGET_TMPDIR")).join("message_docs");
    ONCE.call_once(|| {
        let _ = fs::remove_dir_all(&out);
        let output = Command::new(sibling_tool("RUSTDOC", "rustdoc"))
            .args(["--edition", "2021", "--crate-type", "proc-macro", "--crate-name", "tarnel_macros"])
            .args(["--extern", "proc_macro", "-o"])
            .arg(&out)
            .arg(root().join("src/lib.rs"))
            .output()
            .expect("rustdoc runs");
        assert!(output.status.success(), "rustdoc failed:\n{}", String::from_utf8_lossy(&output.stderr));
    });
    out
}

/// What rustc prints for `source`, compiled as a crate that uses the
/// library cargo built for this test run.
fn compiler_output(source: &str) -> String {
    let out = Path::new(env!("CARGO_TARGET_TMPDIR")).join("message_docs_sources");
    fs::create_dir_all(&out).expect("the scratch folder is writable");
    let name = format!(
        "case{:016x}",
        source.bytes().fold(0xcbf2_9ce4_8422_2325_u64, |h, b| (h ^ u64::from(b)).wrapping_mul(0x100_0000_01b3))
    );
    let file = out.join(format!("{name}.rs"));
    fs::write(&file, source).expect("the scratch folder is writable");
    let library = built_library();
    let output = Command::new(sibling_tool("RUSTC", "rustc"))
        .args(["--edition", "2021", "--crate-type", "lib", "--emit", "metadata", "--color", "never"])
        .arg("--extern")
        .arg(format!("tarnel_macros={}", library.display()))
        .arg("--out-dir")
        .arg(&out)
        .arg(&file)
        .output()
        .expect("rustc runs");
    String::from_utf8_lossy(&output.stderr).into_owned()
}

/// The tool named by `variable`, else the one beside the cargo that runs
/// the tests, so that the page is rendered by this toolchain.
fn sibling_tool(variable: &str, name: &str) -> PathBuf {
    if let Some(tool) = std::env::var_os(variable) {
        return tool.into();
    }
    if let Some(cargo) = std::env::var_os("CARGO") {
        let sibling = Path::new(&cargo).with_file_name(name);
        if sibling.exists() {
            return sibling;
        }
    }
    name.into()
}

/// The proc-macro library cargo built for this run: beside the test
/// executable, the newest `libtarnel_macros-*` there.
fn built_library() -> PathBuf {
    let exe = std::env::current_exe().expect("the test executable has a path");
    let deps = exe.parent().expect("the test executable lies in a folder");
    fs::read_dir(deps)
        .expect("the deps folder is readable")
        .map(|entry| entry.expect("the deps folder is readable").path())
        .filter(|path| {
            let name = path.file_name().and_then(|name| name.to_str()).unwrap_or("");
            name.starts_with("libtarnel_macros-") && (name.ends_with(".so") || name.ends_with(".dylib"))
        })
        .max_by_key(|path| path.metadata().and_then(|meta| meta.modified()).ok())
        .unwrap_or_else(|| panic!("no libtarnel_macros-* library in {}", deps.display()))
}

/// A rendered page's visible text as find-in-page sees it, with the
/// heading each stretch of it stands under.
struct Page {
    /// Folded as the browser's find compares it; blocks end in `\n`, which
    /// a found text never spans.
    text: String,
    /// Where each heading's section begins in `text`, in order.
    sections: Vec<(usize, String)>,
}

impl Page {
    fn read(path: &Path) -> Page {
        let html = fs::read_to_string(path).expect("the rendered page is readable");
        let body = &html[html.find("<body").expect("the page has a body")..];
        let mut page = Page { text: String::new(), sections: vec![(0, String::new())] };
        let mut in_heading = false;
        let mut in_pre = false;
        let mut rest = body;
        while let Some(open) = rest.find('<') {
            let text = decode(&rest[..open]);
            if in_heading {
                page.sections.last_mut().expect("a section is open").1 += &text;
            }
            page.push_text(&text, in_pre);
            let close = open + rest[open..].find('>').expect("a tag ends");
            let tag = &rest[open + 1..close];
            rest = &rest[close + 1..];
            let closing = tag.starts_with('/');
            let name: String = tag.trim_start_matches('/').chars().take_while(char::is_ascii_alphanumeric).collect();
            let is_heading = matches!(name.as_str(), "h1" | "h2" | "h3" | "h4" | "h5" | "h6");
            if BLOCKS.contains(&name.as_str()) || is_heading {
                page.text.push('\n');
            }
            match name.as_str() {
                // Neither is shown, so find never lands in them.
                "script" | "style" if !closing => {
                    let end = format!("</{name}>");
                    rest = &rest[rest.find(&end).map_or(rest.len(), |at| at + end.len())..];
                }
                "pre" => in_pre = !closing,
                // Only the documentation's headings carry an anchor; the
                // sidebar's repeat their text without one, and belong to
                // the section before the first heading.
                _ if is_heading && !closing && tag.contains(" id=\"") => {
                    page.sections.push((page.text.len(), String::new()));
                    in_heading = true;
                }
                _ if is_heading && closing && in_heading => {
                    let title = &mut page.sections.last_mut().expect("a section is open").1;
                    // Less the anchor sign that rustdoc puts before it.
                    *title = title.trim_start_matches('§').split_whitespace().collect::<Vec<_>>().join(" ");
                    in_heading = false;
                }
                _ => {}
            }
        }
        page
    }

    fn push_text(&mut self, text: &str, in_pre: bool) {
        for c in text.chars() {
            let c = if c.is_whitespace() && !(in_pre && c == '\n') { ' ' } else { c };
            if c == ' ' && self.text.ends_with([' ', '\n']) {
                continue;
            }
            self.text.extend(folded(c));
        }
    }

    /// The heading of the section where the first occurrence of `needle`
    /// lies (its heading included), or `None` when the page does not hold
    /// it.
    fn first_section_holding(&self, needle: &str) -> Option<&str> {
        let at = self.text.find(&needle.chars().flat_map(folded).collect::<String>())?;
        self.sections.iter().rev().find(|(start, _)| *start <= at).map(|(_, title)| title.as_str())
    }
}

/// A character as the browser's find compares it: case ignored, and the
/// typographic quotes that rustdoc puts in prose taken as the plain ones.
fn folded(c: char) -> impl Iterator<Item = char> {
    match c {
        '‘' | '’' => '\''.to_lowercase(),
        '“' | '”' => '"'.to_lowercase(),
        _ => c.to_lowercase(),
    }
}

/// Elements that begin or end a line of their own: find never spans them.
const BLOCKS: &[&str] =
    &["p", "div", "li", "ul", "ol", "pre", "br", "section", "nav", "table", "tr", "td", "summary", "details"];

fn decode(text: &str) -> String {
    let mut out = String::new();
    let mut rest = text;
    while let Some(at) = rest.find('&') {
        out += &rest[..at];
        rest = &rest[at..];
        let Some(end) = rest.find(';').filter(|&end| end < 10) else {
            out.push('&');
            rest = &rest[1..];
            continue;
        };
        let entity = &rest[1..end];
        let decoded = match entity {
            "amp" => Some('&'),
            "lt" => Some('<'),
            "gt" => Some('>'),
            "quot" => Some('"'),
            "apos" => Some('\''),
            "nbsp" => Some(' '),
            _ => entity
                .strip_prefix("#x")
                .map(|hex| u32::from_str_radix(hex, 16))
                .or_else(|| entity.strip_prefix('#').map(str::parse))
                .and_then(Result::ok)
                .and_then(char::from_u32),
        };
        match decoded {
            Some(c) => {
                out.push(c);
                rest = &rest[end + 1..];
            }
            None => {
                out.push('&');
                rest = &rest[1..];
            }
        }
    }
    out + rest
}

#[test]
fn every_text_the_core_raises_is_in_the_messages_section() {
    let section = messages_section();
    let mut messages = Vec::new();
    let mut folders = vec![root().join("core/src")];
    while let Some(folder) = folders.pop() {
        for entry in fs::read_dir(&folder).expect("core/src is readable") {
            let path = entry.expect("core/src is readable").path();
            if path.is_dir() {
                folders.push(path);
            } else {
                messages.extend(raised_texts(&fs::read_to_string(&path).expect("a core source is readable")));
            }
        }
    }
    // A scan that found nothing would pass whatever the documentation says.
    assert!(messages.iter().any(|text| text == "Found a pattern that wasn't a byte"), "{messages:?}");
    // The compiler indents the lines of a multi-line message, so runs of
    // white space count as one space on both sides.
    let section = spaced(&section);
    let missing: Vec<&String> = messages.iter().filter(|text| !section.contains(&spaced(text))).collect();
    assert!(missing.is_empty(), "src/docs/messages.md lacks {missing:?}");
}

fn spaced(text: &str) -> String {
    text.split_whitespace().collect::<Vec<_>>().join(" ")
}

/// The texts of one C++ source's refusals and parse errors: the string
/// literals of every statement that throws `Refusal` or `ParseError`
/// (directly or through `throw_refusal` and `throw_parse_error`) or calls a
/// `fail_*` function, up to its semicolon. Each piece of a message
/// built from pieces counts alone; `fail_expected` prefixes its argument.
fn raised_texts(source: &str) -> Vec<String> {
    let mut texts = Vec::new();
    let pieces = cpp_pieces(source);
    for (index, piece) in pieces.iter().enumerate() {
        let Piece::Code(code) = piece else { continue };
        for at in raise_sites(code) {
            let rest = &code[at..];
            // A declaration, or a call whose message is no literal.
            if rest.contains(';') {
                continue;
            }
            let mut prefix = if rest == "fail_expected(" { "expected " } else { "" };
            for later in &pieces[index + 1..] {
                match later {
                    Piece::Literal(text) => texts.push(format!("{}{text}", std::mem::take(&mut prefix))),
                    Piece::Code(code) if code.contains(';') => break,
                    Piece::Code(_) => {}
                }
            }
        }
    }
    texts
}

/// Where `code` names `Refusal{`, `ParseError{`, `throw_refusal(`,
/// `throw_parse_error(` or a call of a `fail_*` function.
fn raise_sites(code: &str) -> Vec<usize> {
    let markers = ["Refusal{", "ParseError{", "throw_refusal(", "throw_parse_error("];
    let mut sites: Vec<usize> =
        markers.iter().flat_map(|marker| code.match_indices(marker)).map(|(at, _)| at).collect();
    for (at, _) in code.match_indices("fail_") {
        let starts_a_name = code[..at].chars().last().map_or(true, |c| !(c.is_alphanumeric() || c == '_'));
        let name_end = code[at..].find(|c: char| !(c.is_alphanumeric() || c == '_')).map(|n| at + n);
        if starts_a_name && name_end.map_or(false, |end| code[end..].starts_with('(')) {
            sites.push(at);
        }
    }
    sites
}

enum Piece {
    Code(String),
    Literal(String),
}

/// A C++ source as alternating runs of code and string literals (escapes
/// resolved), without its comments and character literals.
fn cpp_pieces(source: &str) -> Vec<Piece> {
    let mut pieces = Vec::new();
    let mut code = String::new();
    let mut chars = source.chars().peekable();
    while let Some(c) = chars.next() {
        match c {
            '/' if chars.peek() == Some(&'/') => {
                chars.by_ref().find(|&c| c == '\n');
                code.push('\n');
            }
            '/' if chars.peek() == Some(&'*') => {
                chars.next();
                let mut previous = ' ';
                for c in chars.by_ref() {
                    if previous == '*' && c == '/' {
                        break;
                    }
                    previous = c;
                }
            }
            '"' | '\'' => {
                let mut text = String::new();
                while let Some(inner) = chars.next() {
                    match inner {
                        '\\' => text.push(match chars.next() {
                            Some('n') => '\n',
                            Some(escaped) => escaped,
                            None => break,
                        }),
                        _ if inner == c => break,
                        _ => text.push(inner),
                    }
                }
                if c == '"' {
                    pieces.push(Piece::Code(std::mem::take(&mut code)));
                    pieces.push(Piece::Literal(text));
                }
            }
            _ => code.push(c),
        }
    }
    pieces.push(Piece::Code(code));
    pieces
}
