//! Helpers shared by the tests that work on the built library file.

use std::path::{Path, PathBuf};
use std::time::SystemTime;

/// The proc-macro library that cargo built for this test run. Cargo names no
/// variable for it, but it lies beside the test executable, in `deps`, with a
/// hash in its name; after a rebuild the newest one is this run's.
#[allow(dead_code)]
pub fn built_library() -> PathBuf {
    let exe = std::env::current_exe().expect("the test executable has a path");
    let deps = exe.parent().expect("the test executable lies in a folder");
    let mut newest: Option<(SystemTime, PathBuf)> = None;
    for entry in std::fs::read_dir(deps).expect("the deps folder is readable") {
        let path = entry.expect("the deps folder is readable").path();
        let name = path.file_name().and_then(|name| name.to_str()).unwrap_or("");
        if !(name.starts_with("libtarnel_macros-") && name.ends_with(".so")) {
            continue;
        }
        let modified = path.metadata().and_then(|meta| meta.modified()).expect("the library has a time");
        if newest.as_ref().map_or(true, |(time, _)| modified > *time) {
            newest = Some((modified, path));
        }
    }
    newest.map(|(_, path)| path).unwrap_or_else(|| panic!("no libtarnel_macros-*.so in {}", deps.display()))
}

/// The folder that holds the built library and its dependencies.
#[allow(dead_code)]
pub fn deps_dir(library: &Path) -> &Path {
    library.parent().expect("the library lies in a folder")
}

/// The compiler to run on generated crates: the one that built the library,
/// which is `RUSTC` when set and otherwise cargo's own sibling.
#[allow(dead_code)]
pub fn rustc() -> PathBuf {
    if let Some(rustc) = std::env::var_os("RUSTC") {
        return rustc.into();
    }
    if let Some(cargo) = std::env::var_os("CARGO") {
        let sibling = Path::new(&cargo).with_file_name("rustc");
        if sibling.exists() {
            return sibling;
        }
    }
    "rustc".into()
}
