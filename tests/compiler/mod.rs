//! Runs the real compiler on a generated crate that uses the library cargo
//! just built, for the tests whose inputs are too large or too many to
//! write out as fixtures.

use std::path::{Path, PathBuf};
use std::process::{Command, Output};

/// A scratch folder of this test target's own.
pub fn scratch(name: &str) -> PathBuf {
    let dir = Path::new(env!("CARGO_TARGET_TMPDIR")).join(name);
    std::fs::create_dir_all(&dir).expect("the scratch folder is writable");
    dir
}

/// Writes `source` to `<dir>/<name>.rs` and compiles it with `args` (crate
/// type, emit kind) against the library, output into `dir`.
#[allow(dead_code)]
pub fn compile(dir: &Path, name: &str, source: &str, args: &[&str]) -> Output {
    compile_in_edition(dir, name, "2021", source, args)
}

/// `compile`, in the given edition of the language.
pub fn compile_in_edition(dir: &Path, name: &str, edition: &str, source: &str, args: &[&str]) -> Output {
    let file = dir.join(format!("{name}.rs"));
    std::fs::write(&file, source).expect("the scratch folder is writable");
    let library = crate::common::built_library();
    Command::new(crate::common::rustc())
        .args(["--edition", edition, "--crate-name", name])
        .args(args)
        .arg("--extern")
        .arg(format!("tarnel_macros={}", library.display()))
        .arg("-L")
        .arg(format!("dependency={}", crate::common::deps_dir(&library).display()))
        .arg("--out-dir")
        .arg(dir)
        .arg(&file)
        .output()
        .expect("rustc runs")
}

/// What went wrong if the compiler did not end by itself with success or
/// with ordinary errors: a signal, an internal compiler error, a stack
/// overflow, or a failure without a message.
pub fn crash_report(what: &str, output: &Output) -> Option<String> {
    let stderr = String::from_utf8_lossy(&output.stderr);
    let tail: String = stderr.chars().rev().take(1500).collect::<Vec<_>>().into_iter().rev().collect();
    if !matches!(output.status.code(), Some(0 | 1)) {
        return Some(format!("{what}: the compiler crashed ({}):\n{tail}", output.status));
    }
    for sign in ["internal compiler error", "has overflowed its stack", "SIGSEGV", "panicked at"] {
        if stderr.contains(sign) {
            return Some(format!("{what}: `{sign}` in the compiler's output:\n{tail}"));
        }
    }
    if output.status.code() == Some(1) && !stderr.contains("error") {
        return Some(format!("{what}: failed without an error message:\n{tail}"));
    }
    None
}

pub fn assert_no_crash(what: &str, output: &Output) {
    if let Some(report) = crash_report(what, output) {
        panic!("{report}");
    }
}
