//! The library the compiler loads exports what the compiler looks up and
//! nothing else: the declaration table and the crate metadata. An exported
//! C++ symbol of the core, or of a statically linked C++ runtime, could bind
//! to another library's copy of the same name inside the compiler's process.

mod common;

use std::process::Command;

/// Names the library's dynamic symbol table defines (`nm -D --defined-only`).
fn defined_dynamic_symbols() -> Vec<String> {
    let library = common::built_library();
    let output = Command::new("nm").args(["-D", "--defined-only"]).arg(&library).output().expect("nm (binutils) runs");
    assert!(output.status.success(), "nm failed: {}", String::from_utf8_lossy(&output.stderr));
    String::from_utf8(output.stdout)
        .expect("nm prints text")
        .lines()
        .filter_map(|line| line.split_whitespace().last().map(str::to_owned))
        .collect()
}

fn is_hex16(text: &str) -> bool {
    text.len() == 16 && text.bytes().all(|b| b.is_ascii_digit() || (b'a'..=b'f').contains(&b))
}

/// The crate identifier of `__rustc_proc_macro_decls_<id>__` or `rust_metadata_tarnel_macros_<id>`.
fn compiler_export_id(name: &str) -> Option<&str> {
    let id = name
        .strip_prefix("__rustc_proc_macro_decls_")
        .and_then(|rest| rest.strip_suffix("__"))
        .or_else(|| name.strip_prefix("rust_metadata_tarnel_macros_"))?;
    is_hex16(id).then_some(id)
}

fn is_cxx_symbol(name: &str) -> bool {
    let ours = name.starts_with("_Z") && name.contains("tarnel");
    let runtime = ["_ZSt", "_ZNSt", "_ZNKSt", "_ZTVSt", "_ZTISt", "_ZTSSt", "__cxa_", "__gxx_", "_ZdlPv", "_Znwm"]
        .iter()
        .any(|prefix| name.starts_with(prefix));
    ours || runtime || name.starts_with("tarnel_")
}

#[test]
fn exports_only_the_declaration_table_and_the_metadata() {
    let symbols = defined_dynamic_symbols();
    let leaked: Vec<&String> = symbols.iter().filter(|name| is_cxx_symbol(name)).collect();
    assert!(leaked.is_empty(), "C++ symbols exported: {leaked:?}");

    let unexpected: Vec<&String> = symbols.iter().filter(|name| compiler_export_id(name).is_none()).collect();
    assert!(unexpected.is_empty(), "unexpected exports: {unexpected:?} (all: {symbols:?})");

    let decls: Vec<&String> = symbols.iter().filter(|name| name.starts_with("__rustc_proc_macro_decls_")).collect();
    let metadata: Vec<&String> = symbols.iter().filter(|name| name.starts_with("rust_metadata_")).collect();
    assert_eq!((decls.len(), metadata.len()), (1, 1), "exports: {symbols:?}");
    assert_eq!(
        compiler_export_id(decls[0]),
        compiler_export_id(metadata[0]),
        "the table and the metadata name one crate"
    );
}

#[test]
fn the_classification_recognises_what_it_guards_against() {
    // Without this, a filter that matched nothing would pass the test above.
    for name in [
        "_ZN6tarnel3lex3lexESt17basic_string_viewIcSt11char_traitsIcEE",
        "tarnel_expand",
        "tarnel_reply_free",
        "_ZNSt6vectorIiSaIiEE9push_backERKi",
        "__cxa_throw",
        "__gxx_personality_v0",
    ] {
        assert!(is_cxx_symbol(name), "{name}");
        assert!(compiler_export_id(name).is_none(), "{name}");
    }
    assert!(compiler_export_id("__rustc_proc_macro_decls_d2d2fb38bd50938a__").is_some());
    assert!(compiler_export_id("rust_metadata_tarnel_macros_d2d2fb38bd50938a").is_some());
    assert!(compiler_export_id("__rustc_proc_macro_decls_d2d2fb38bd5093__").is_none());
}
