//! The boundary's constants are written twice: in the core's C header and in
//! the adapter's `src/host.rs`. Both must name the same constants with the
//! same values, or a token crosses as something else; and the compiler does
//! not see to it, since a constant missing where a `match` arm names it
//! makes the arm a binding that takes every value. (The record's layout is
//! asserted at compile time on both sides.)

use std::collections::BTreeMap;
use std::fs;
use std::path::Path;

const HEADER: &str = "core/include/tarnel/tarnel.h";
const ADAPTER: &str = "src/host.rs";

fn read(path: &str) -> String {
    fs::read_to_string(Path::new(env!("CARGO_MANIFEST_DIR")).join(path))
        .unwrap_or_else(|error| panic!("{path}: {error}"))
}

fn number(text: &str) -> Option<u32> {
    match text.strip_prefix("0x") {
        Some(hex) => u32::from_str_radix(hex, 16).ok(),
        None => text.parse().ok(),
    }
}

fn without_comments(mut text: &str) -> String {
    let mut kept = String::new();
    while let Some(start) = text.find("/*") {
        kept += &text[..start];
        let end = text[start..].find("*/").expect("every comment of the header is closed");
        text = &text[start + end + 2..];
    }
    kept + text
}

/// Every `TARNEL_NAME = VALUE` of the header's enums, by NAME.
fn header_constants(header: &str) -> BTreeMap<String, u32> {
    let code = without_comments(header);
    let mut constants = BTreeMap::new();
    for (start, _) in code.match_indices("TARNEL_") {
        let rest = &code[start + "TARNEL_".len()..];
        let name_end = rest.find(|c: char| !(c.is_ascii_alphanumeric() || c == '_')).unwrap_or(rest.len());
        let name = &rest[..name_end];
        // A name in an expression is no definition.
        if let Some(value) = rest[name_end..].trim_start().strip_prefix('=') {
            let value = value.trim_start();
            let value_end = value.find(|c: char| !c.is_ascii_alphanumeric()).unwrap_or(value.len());
            let value = number(&value[..value_end]).unwrap_or_else(|| panic!("{HEADER}: TARNEL_{name} has no number"));
            constants.insert(name.to_string(), value);
        }
    }
    constants
}

/// Every top-level integer `const NAME: TYPE = VALUE;` of the adapter, and
/// the macro ids of `enum Macro` as `MACRO_NAME`.
fn adapter_constants(adapter: &str) -> BTreeMap<String, u32> {
    let mut constants = BTreeMap::new();
    for line in adapter.lines() {
        let declaration = line.strip_prefix("const ").and_then(|declaration| declaration.split_once(':'));
        if let Some((name, rest)) = declaration {
            if let Some(value) = rest.split_once('=').and_then(|(_, value)| number(value.trim().trim_end_matches(';')))
            {
                constants.insert(name.to_string(), value);
            }
        }
    }
    let (_, body) = adapter.split_once("pub enum Macro {").expect("src/host.rs declares `pub enum Macro`");
    let (body, _) = body.split_once('}').expect("`enum Macro` is closed");
    for variant in body.lines().filter_map(|line| line.trim().strip_suffix(',')) {
        let (name, value) = variant.split_once('=').expect("every macro id is written out");
        let value = number(value.trim()).unwrap_or_else(|| panic!("Macro::{name}'s id is not a number"));
        constants.insert(format!("MACRO_{}", screaming_snake_case(name.trim())), value);
    }
    constants
}

fn screaming_snake_case(camel: &str) -> String {
    let mut out = String::new();
    for (i, c) in camel.chars().enumerate() {
        if c.is_ascii_uppercase() && i > 0 {
            out.push('_');
        }
        out.push(c.to_ascii_uppercase());
    }
    out
}

/// The names whose values differ or that one side lacks, as lines to show.
fn disagreements(header: &BTreeMap<String, u32>, adapter: &BTreeMap<String, u32>) -> Vec<String> {
    let mut names: Vec<&String> = header.keys().chain(adapter.keys()).collect();
    names.sort();
    names.dedup();
    let shown = |value: Option<&u32>| value.map_or_else(|| "missing".to_string(), u32::to_string);
    names
        .into_iter()
        .filter(|name| header.get(*name) != adapter.get(*name))
        .map(|name| format!("{name}: {HEADER} {}, {ADAPTER} {}", shown(header.get(name)), shown(adapter.get(name))))
        .collect()
}

#[test]
fn the_header_and_the_adapter_agree_on_every_constant() {
    let header = header_constants(&read(HEADER));
    let adapter = adapter_constants(&read(ADAPTER));
    // Each group the boundary defines is read, so that a reader that found
    // nothing cannot pass.
    for name in ["MACRO_MATCH_BYTE", "REGROUP", "JOINT", "CALL_SITE_HYGIENE", "NONE", "SUFFIX_USIZE"] {
        assert!(header.contains_key(name), "{HEADER}: TARNEL_{name} not found");
    }
    let disagreements = disagreements(&header, &adapter);
    assert!(disagreements.is_empty(), "the boundary's constants disagree:\n{}", disagreements.join("\n"));
}

#[test]
fn a_value_that_differs_or_a_constant_one_side_lacks_is_named() {
    let header = header_constants("enum { TARNEL_OPEN = 3, /* TARNEL_NOT = 9 */ TARNEL_FLAG = 0x80 };");
    assert_eq!(header, BTreeMap::from([("OPEN".to_string(), 3), ("FLAG".to_string(), 0x80)]));
    let adapter = adapter_constants(
        "const OPEN: u8 = 4;\nconst EXTRA: u8 = 1;\n#[repr(u32)]\npub enum Macro {\n    MaxLen = 0,\n}\n",
    );
    assert_eq!(
        disagreements(&header, &adapter),
        [
            format!("EXTRA: {HEADER} missing, {ADAPTER} 1"),
            format!("FLAG: {HEADER} 128, {ADAPTER} missing"),
            format!("MACRO_MAX_LEN: {HEADER} missing, {ADAPTER} 0"),
            format!("OPEN: {HEADER} 3, {ADAPTER} 4"),
        ]
    );
}
