//! Builds the C++ core (everything under core/src, as one unit) with the
//! ecosystem's `cc`, which finds the platform's compiler and archiver and
//! follows the variables users know (`CXX`, `CXXFLAGS`, `AR`, `CXXSTDLIB`,
//! in their target and `HOST_` forms). A probe then proves that the archive
//! and the C++ runtime make a library the compiler can load.

#[path = "build/runtime_probe.rs"]
mod runtime_probe;
#[path = "build/setup.rs"]
mod setup;

use std::env;
use std::fs;
use std::path::{Path, PathBuf};

use setup::Family;

const ARCHIVE: &str = "tarnel_core";
const NEEDED: &str =
    "the core needs a C++20 compiler; on Windows, Visual Studio 2019 16.11 or later, or its Build Tools, with C++";

fn main() {
    let var = |name: &str| env::var(name).unwrap_or_else(|_| panic!("cargo sets {name}"));
    let (core, out_dir) = (Path::new(&var("CARGO_MANIFEST_DIR")).join("core"), PathBuf::from(var("OUT_DIR")));
    let (target, host) = (var("TARGET"), var("HOST"));
    // Cargo watches a folder by everything in it, so a new or deleted file counts too.
    for path in ["build.rs", "build", "core/include", "core/src"] {
        println!("cargo:rerun-if-changed={path}");
    }
    let forms = |name| setup::variable_forms(name, &target, &host);
    for name in ["CXX", "CXXFLAGS", "AR", "CXXSTDLIB"].iter().flat_map(|name| forms(name)) {
        println!("cargo:rerun-if-env-changed={name}");
    }
    let first_set = |name| forms(name).into_iter().find_map(|form| env::var(&form).ok().map(|value| (form, value)));

    let (unit, sources) = (out_dir.join(format!("{ARCHIVE}.cpp")), sources(&core.join("src")));
    if sources.is_empty() {
        fail(&format!("no C++ sources found under {}", core.join("src").display()));
    }
    if let Err(error) = fs::write(&unit, setup::unit_text(sources)) {
        fail(&format!("cannot write {}: {error}", unit.display()));
    }
    let mut build = cc::Build::new();
    // No debug information (nobody debugs the core through a user's build, and
    // it costs compile time), no warnings (the core's own suites refuse them).
    build.cpp(true).debug(false).warnings(false).extra_warnings(false).file(&unit);
    build.include(core.join("include")).include(core.join("src"));
    let compiler = build.get_compiler();
    let family = if compiler.is_like_msvc() {
        Family::Msvc
    } else if compiler.is_like_clang() {
        Family::Clang
    } else {
        Family::Gnu
    };
    build.opt_level_str(setup::opt_level(family));
    for flag in setup::own_flags(family) {
        build.flag(flag);
    }
    let runtime_variable = first_set("CXXSTDLIB");
    let runtime = setup::cpp_runtime(&target, runtime_variable.as_ref().map(|(_, value)| value.as_str()));
    build.cpp_link_stdlib(runtime.as_deref());
    let user_flags = first_set("CXXFLAGS").map(|(_, value)| value).unwrap_or_default();
    let command = format!("{} {user_flags}", compiler.path().display()).trim_end().to_owned();
    if let Err(error) = build.try_compile(ARCHIVE) {
        fail(&why_not_built(&error.to_string(), &build.get_compiler(), &command, &out_dir));
    }
    if family == Family::Msvc {
        // cl.exe writes the C runtime that /MD or /MT selects, the one Rust
        // links, into every object, and MSVC's C++ runtime follows it.
        return;
    }
    let runtime_variable = runtime_variable.map(|(name, _)| name);
    let probe = runtime_probe::Setup { runtime, runtime_variable, compiler: command, archive: ARCHIVE, dir: &out_dir };
    if let Err(message) = runtime_probe::check(&probe) {
        fail(&message);
    }
}

/// Every C++ source under `dir`, by its path there with `/` separators.
fn sources(dir: &Path) -> Vec<String> {
    let entries = fs::read_dir(dir).unwrap_or_else(|error| fail(&format!("cannot read {}: {error}", dir.display())));
    let mut found = Vec::new();
    for path in entries.flatten().map(|entry| entry.path()) {
        let name = path.file_name().map(|name| name.to_string_lossy().into_owned()).unwrap_or_default();
        if path.is_dir() {
            found.extend(sources(&path).into_iter().map(|source| format!("{name}/{source}")));
        } else if name.ends_with(".cpp") {
            found.push(name);
        }
    }
    found
}

/// Why `cc` could not build the core. The compiler's messages went to cargo,
/// so whether it refuses the standard is read off one more run, on nothing.
fn why_not_built(error: &str, compiler: &cc::Tool, command: &str, out_dir: &Path) -> String {
    let (name, empty) = (compiler.path().display(), out_dir.join("empty.cpp"));
    let rerun =
        fs::write(&empty, "").and_then(|()| compiler.to_command().arg("-c").arg(&empty).current_dir(out_dir).output());
    match rerun {
        Err(_) if error.starts_with("ToolNotFound") => {
            format!("cannot find the C++ compiler `{name}`. Install one ({NEEDED}), or name it in CXX.")
        }
        Err(rerun_error) => {
            format!("cannot run the C++ compiler `{name}` ({rerun_error}). Install one ({NEEDED}), or name it in CXX.")
        }
        Ok(run) if String::from_utf8_lossy(&[&run.stdout[..], &run.stderr[..]].concat()).contains("c++20") => {
            format!("`{name}` does not take the C++20 standard ({NEEDED}); its messages are above.")
        }
        Ok(_) => format!(
            "the C++ core did not build with `{command}`; the compiler's messages are above. If a flag in \
             CXXFLAGS causes them, build this crate without it.\n({error})"
        ),
    }
}

fn fail(message: &str) -> ! {
    eprintln!("error: {message}");
    std::process::exit(1);
}
