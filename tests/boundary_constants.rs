//! The boundary is written twice: in the core's C header and in the
//! adapter's `src/host.rs`. Both must name the same constants with the same
//! values, lay out each record that crosses it with the same fields in the
//! same order, and accept as punctuation the characters the compiler's
//! punctuation tokens hold, or a token crosses as something else. The
//! compiler sees to none of it: a constant missing where a `match` arm names
//! it makes the arm a binding that takes every value, and two fields of one
//! type swapped on one side still fit every size assertion.

mod common;

use std::collections::BTreeMap;
use std::fs;
use std::path::Path;
use std::process::Command;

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
    for name in ["MACRO_MATCH_BYTE", "REGROUP", "JOINT", "CALL_SITE_HYGIENE", "INVISIBLE", "SUFFIX_USIZE"] {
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

/// The records that cross the boundary: the header's name, the adapter's.
const RECORDS: [(&str, &str); 3] = [("tarnel_record", "Record"), ("tarnel_input", "Input"), ("tarnel_reply", "Reply")];

/// One field of a record, its type spelled as the adapter spells it.
#[derive(Debug, PartialEq)]
struct Field {
    name: String,
    ty: String,
}

/// What lies between the first `{` of `text` and the `}` after it.
fn braced_body(text: &str) -> &str {
    let open = text.find('{').expect("the declaration opens a brace") + 1;
    &text[open..open + text[open..].find('}').expect("every struct is closed")]
}

/// The fields of `typedef struct NAME { ... } NAME;`, their C types in the
/// adapter's spelling.
fn header_fields(header: &str, name: &str) -> Vec<Field> {
    let code = without_comments(header);
    let start = code.find(&format!("typedef struct {name} {{")).unwrap_or_else(|| panic!("{HEADER}: no {name}"));
    braced_body(&code[start..])
        .split(';')
        .map(str::trim)
        .filter(|declaration| !declaration.is_empty())
        .map(|declaration| {
            let name_start = declaration.rfind(|c: char| !(c.is_ascii_alphanumeric() || c == '_')).map_or(0, |i| i + 1);
            let c_type = declaration[..name_start].replace(' ', "");
            let ty = rust_spelling(&c_type).unwrap_or_else(|| panic!("{HEADER}: {name} has a field of type {c_type}"));
            Field { name: declaration[name_start..].to_string(), ty }
        })
        .collect()
}

/// A C type of the header (spaces removed) as the adapter must declare it.
fn rust_spelling(c_type: &str) -> Option<String> {
    let spelled = match c_type {
        "uint8_t" => "u8",
        "uint16_t" => "u16",
        "uint32_t" => "u32",
        "int" => "c_int",
        "size_t" => "usize",
        "constchar*" => "*const u8",
        "void*" => "*mut c_void",
        _ => {
            let pointee = c_type.strip_prefix("const")?.strip_suffix('*')?;
            let (_, rust) = RECORDS.iter().find(|(c, _)| *c == pointee)?;
            return Some(format!("*const {rust}"));
        }
    };
    Some(spelled.to_string())
}

/// The fields of the adapter's `#[repr(C)] struct NAME { ... }`.
fn adapter_fields(adapter: &str, name: &str) -> Vec<Field> {
    let start = adapter.find(&format!("\nstruct {name} {{")).unwrap_or_else(|| panic!("{ADAPTER}: no struct {name}"));
    let attributes = adapter[..start].rsplit("\n\n").next().expect("rsplit yields one piece at least");
    assert!(attributes.contains("#[repr(C)]"), "{ADAPTER}: struct {name} is not #[repr(C)]");
    braced_body(&adapter[start..])
        .split(',')
        .map(str::trim)
        .filter(|field| !field.is_empty())
        .map(|field| {
            let (name, ty) = field.split_once(':').unwrap_or_else(|| panic!("{ADAPTER}: `{field}` is no field"));
            Field { name: name.trim().to_string(), ty: ty.trim().to_string() }
        })
        .collect()
}

/// Size and alignment of a field type on this target.
fn size_and_alignment(ty: &str) -> (usize, usize) {
    use std::mem::{align_of, size_of};
    match ty {
        "u8" => (1, 1),
        "u16" => (2, 2),
        "u32" => (4, 4),
        "c_int" => (size_of::<std::os::raw::c_int>(), align_of::<std::os::raw::c_int>()),
        "usize" => (size_of::<usize>(), align_of::<usize>()),
        pointer if pointer.starts_with('*') => (size_of::<*const u8>(), align_of::<*const u8>()),
        _ => panic!("no layout for the field type {ty}"),
    }
}

/// Each field's offset, laid out as C (and `#[repr(C)]`) lay out a struct.
fn offsets(fields: &[Field]) -> Vec<usize> {
    let mut end = 0;
    fields
        .iter()
        .map(|field| {
            let (size, alignment) = size_and_alignment(&field.ty);
            let offset = (end + alignment - 1) / alignment * alignment;
            end = offset + size;
            offset
        })
        .collect()
}

/// Every field of `record` that differs between the two sides, by position.
fn layout_disagreements(record: &str, header: &[Field], adapter: &[Field]) -> Vec<String> {
    let (header_offsets, adapter_offsets) = (offsets(header), offsets(adapter));
    let shown = |fields: &[Field], offsets: &[usize], i: usize| {
        fields.get(i).map_or_else(|| "nothing".to_string(), |f| format!("{}: {} at {}", f.name, f.ty, offsets[i]))
    };
    (0..header.len().max(adapter.len()))
        .filter(|&i| header.get(i) != adapter.get(i) || header_offsets.get(i) != adapter_offsets.get(i))
        .map(|i| {
            let (in_header, in_adapter) = (shown(header, &header_offsets, i), shown(adapter, &adapter_offsets, i));
            format!("{record} field {i}: {HEADER} {in_header}, {ADAPTER} {in_adapter}")
        })
        .collect()
}

fn all_layout_disagreements(header: &str, adapter: &str) -> Vec<String> {
    let mut disagreements = Vec::new();
    for (c_name, rust_name) in RECORDS {
        let (in_header, in_adapter) = (header_fields(header, c_name), adapter_fields(adapter, rust_name));
        assert!(!in_header.is_empty() && !in_adapter.is_empty(), "{c_name} or {rust_name} has no fields");
        disagreements.extend(layout_disagreements(c_name, &in_header, &in_adapter));
    }
    disagreements
}

#[test]
fn every_record_has_the_same_fields_at_the_same_offsets_on_both_sides() {
    let disagreements = all_layout_disagreements(&read(HEADER), &read(ADAPTER));
    assert!(disagreements.is_empty(), "the records disagree:\n{}", disagreements.join("\n"));
}

#[test]
fn two_fields_of_one_type_swapped_on_one_side_are_named() {
    let header = read(HEADER);
    let in_order = "  size_t count;\n  const char *text;\n  size_t text_length;\n";
    let swapped = header.replacen(in_order, "  size_t text_length;\n  const char *text;\n  size_t count;\n", 1);
    assert_ne!(swapped, header, "{HEADER}: the input's fields are not where this test expects them");
    let word = std::mem::size_of::<usize>();
    assert_eq!(
        all_layout_disagreements(&swapped, &read(ADAPTER)),
        [
            format!("tarnel_input field 1: {HEADER} text_length: usize at {word}, {ADAPTER} count: usize at {word}"),
            format!(
                "tarnel_input field 3: {HEADER} count: usize at {}, {ADAPTER} text_length: usize at {}",
                3 * word,
                3 * word
            ),
        ]
    );
}

/// The text between the quotes that follow `start`, refusing escapes, which
/// no reader here resolves.
fn quoted_after<'a>(text: &'a str, start: &str, file: &str) -> &'a str {
    let (_, rest) = text.split_once(start).unwrap_or_else(|| panic!("{file}: no `{start}`"));
    let (quoted, _) = rest.split_once('"').unwrap_or_else(|| panic!("{file}: `{start}` is not closed"));
    assert!(!quoted.contains('\\'), "{file}: `{start}` holds an escape");
    quoted
}

/// The characters of `text`, sorted, each as often as it is written.
fn sorted_chars(text: &str) -> Vec<char> {
    let mut chars: Vec<char> = text.chars().collect();
    chars.sort_unstable();
    chars
}

/// What the header defines as TARNEL_PUNCT_CHARS.
fn header_punct_chars(header: &str) -> Vec<char> {
    sorted_chars(quoted_after(header, "#define TARNEL_PUNCT_CHARS \"", HEADER))
}

/// What the adapter declares as PUNCT_CHARS.
fn adapter_punct_chars(adapter: &str) -> Vec<char> {
    sorted_chars(quoted_after(adapter, "\nconst PUNCT_CHARS: &[u8] = b\"", ADAPTER))
}

/// A procedural macro that tries `Punct::new` on every ASCII character and
/// prints those it accepts.
const PUNCT_PROBE: &str = r#"
extern crate proc_macro;
use proc_macro::{Punct, Spacing, TokenStream};

#[proc_macro]
pub fn print_punct_chars(_: TokenStream) -> TokenStream {
    let hook = std::panic::take_hook();
    std::panic::set_hook(Box::new(|_| {}));
    let accepted: String = (0u8..128)
        .map(char::from)
        .filter(|&c| std::panic::catch_unwind(|| Punct::new(c, Spacing::Alone)).is_ok())
        .collect();
    std::panic::set_hook(hook);
    eprintln!("punct chars: [{accepted}]");
    TokenStream::new()
}
"#;

/// The ASCII characters the compiler's `Punct::new` accepts, asked of the
/// compiler that runs the tests.
fn compiler_punct_chars() -> Vec<char> {
    let dir = Path::new(env!("CARGO_TARGET_TMPDIR")).join("boundary_punct");
    fs::create_dir_all(&dir).expect("the scratch folder is writable");
    let rustc = |args: &[&str], file: &str, source: &str| {
        fs::write(dir.join(file), source).expect("the scratch folder is writable");
        let output = Command::new(common::rustc())
            .args(["--edition", "2021", "--out-dir"])
            .arg(&dir)
            .args(args)
            .arg(dir.join(file))
            .output()
            .expect("rustc runs");
        let stderr = String::from_utf8_lossy(&output.stderr).into_owned();
        assert!(output.status.success(), "rustc {file}:\n{stderr}");
        stderr
    };
    rustc(&["--crate-type", "proc-macro"], "punct_probe.rs", PUNCT_PROBE);
    let probe = dir.join(format!("{}punct_probe{}", std::env::consts::DLL_PREFIX, std::env::consts::DLL_SUFFIX));
    let stderr = rustc(
        &["--crate-type", "lib", "--emit", "metadata", "--extern", &format!("punct_probe={}", probe.display())],
        "punct_user.rs",
        "punct_probe::print_punct_chars!();\n",
    );
    let (_, printed) =
        stderr.split_once("punct chars: [").unwrap_or_else(|| panic!("the probe printed nothing:\n{stderr}"));
    let (accepted, _) = printed.split_once("]\n").expect("the probe's line is closed");
    sorted_chars(accepted)
}

#[test]
fn the_core_and_the_adapter_accept_the_compilers_punctuation() {
    let (header, adapter) = (header_punct_chars(&read(HEADER)), adapter_punct_chars(&read(ADAPTER)));
    assert_eq!(header, adapter, "{HEADER}'s TARNEL_PUNCT_CHARS against {ADAPTER}'s PUNCT_CHARS");
    let compiler = compiler_punct_chars();
    assert_eq!(header, compiler, "{HEADER}'s TARNEL_PUNCT_CHARS against Punct::new");
}
