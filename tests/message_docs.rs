//! The crate documentation's section on error messages against the code: it
//! must hold every text that the core's refusals and parse errors spell out,
//! and each message it is headed by must be one that the compiler prints in
//! a compile-fail fixture, so that a message changed in the core or in the
//! compiler cannot leave the documentation behind.

use std::fs;
use std::path::Path;

const SECTION: &str = "# Error messages, and what to write instead";

/// The messages section of the crate documentation, `//!` markers removed:
/// from its heading to the next top-level heading outside a code block.
fn messages_section() -> String {
    let lib = fs::read_to_string(root().join("src/lib.rs")).expect("src/lib.rs is readable");
    let mut docs =
        lib.lines().map_while(|line| line.strip_prefix("//!")).map(|line| line.strip_prefix(' ').unwrap_or(line));
    assert!(docs.any(|line| line == SECTION), "the crate documentation has no section `{SECTION}`");
    let mut section = String::new();
    let mut in_code = false;
    for line in docs {
        in_code ^= line.starts_with("```");
        if !in_code && line.starts_with("# ") {
            break;
        }
        section += line;
        section += "\n";
    }
    section
}

fn root() -> &'static Path {
    Path::new(env!("CARGO_MANIFEST_DIR"))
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
    assert!(missing.is_empty(), "the messages section of src/lib.rs lacks {missing:?}");
}

#[test]
fn every_message_heading_is_printed_by_the_compiler_in_a_fixture() {
    let mut printed = String::new();
    for entry in fs::read_dir(root().join("tests/ui")).expect("tests/ui is readable") {
        let path = entry.expect("tests/ui is readable").path();
        if path.extension().map_or(false, |ext| ext == "stderr") {
            printed += &fs::read_to_string(&path).expect("an expected file is readable");
        }
    }
    let headed: Vec<String> = messages_section()
        .lines()
        .filter(|line| line.starts_with("##"))
        .flat_map(code_spans)
        .filter(|text| !text.is_empty())
        .collect();
    assert!(headed.len() > 10, "{headed:?}");
    let unseen: Vec<&String> = headed.iter().filter(|text| !printed.contains(text.as_str())).collect();
    assert!(unseen.is_empty(), "no fixture in tests/ui prints {unseen:?}");
}

fn spaced(text: &str) -> String {
    text.split_whitespace().collect::<Vec<_>>().join(" ")
}

/// The contents of a line's code spans, with the spaces that let a span
/// begin or end with a backtick (``expected `,` ``) trimmed.
fn code_spans(line: &str) -> Vec<String> {
    let mut spans = Vec::new();
    let mut rest = line;
    while let Some(start) = rest.find('`') {
        let fence = &rest[start..start + rest[start..].find(|c| c != '`').unwrap_or(rest.len() - start)];
        let after = &rest[start + fence.len()..];
        let Some(end) = after.find(fence) else { break };
        spans.push(after[..end].trim().to_owned());
        rest = &after[end + fence.len()..];
    }
    spans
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
