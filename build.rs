//! Builds the C++ core with the ecosystem's `cc`, which finds the platform's
//! compiler and archiver and follows the variables users know (`CXX`,
//! `CXXFLAGS`, `AR`, `CXXSTDLIB`, in their target and `HOST_` forms), without
//! optimisation whatever the compiler. The core's sources sit in the units of
//! core/units: where cargo allows a job for each of its parts, they are
//! compiled at once, each with the command `cc` gives, and `cc` archives
//! them; with fewer jobs, `cc` compiles the unit that includes them all, in
//! one process. Where one of the variables is set, or the compiler took the
//! headers of another C++ library than the runtime that `cc` links, a probe
//! then proves that the archive and the C++ runtime make a library the
//! compiler can load.
//!
//! Every clean build above this crate compiles this script, so it and its
//! parts keep to plain loops and matches: derives, closures passed to
//! iterator adapters, the standard sort and a second type for the same std
//! call each cost its compile more than their work here.

#[path = "build/parts.rs"]
mod parts;
#[path = "build/runtime_probe.rs"]
mod runtime_probe;
#[path = "build/setup.rs"]
mod setup;

use std::env;
use std::fs;
use std::path::{Path, PathBuf};

use setup::Family;

const ARCHIVE: &str = "tarnel_core";
/// The core's optimisation level, as `cc` takes it: none, with every
/// compiler and in every profile; `cc` passes it on as `-O0`, and as nothing
/// to cl.exe and clang-cl, whose default is `/Od`. Every clean build pays
/// the compile, while a call costs microseconds beside the compiler's own
/// work on it: GCC's `-Og` adds two fifths to the compile to save 30 µs per
/// 40-arm call, which some 5,000 such calls in one build would pay back,
/// and clang's `-O1` (what it makes of `-Og`) compiles seven times as long.
/// One level for all also holds where `cc` cannot tell the family by the
/// compiler's name, as for a `c++` that is clang.
const OPT_LEVEL: &str = "0";
const NEEDED: &str =
    "the core needs a C++20 compiler; on Windows, Visual Studio 2019 16.11 or later, or its Build Tools, with C++";

fn main() {
    let (target, host) = (cargo_var("TARGET"), cargo_var("HOST"));
    let out_dir = PathBuf::from(cargo_var("OUT_DIR"));
    let core = Path::new(&cargo_var("CARGO_MANIFEST_DIR")).join("core");
    // Cargo watches a folder by everything in it, so a new or deleted file counts too.
    println!(
        "cargo:rerun-if-changed=build.rs\ncargo:rerun-if-changed=build\ncargo:rerun-if-changed=core/include\n\
         cargo:rerun-if-changed=core/src\ncargo:rerun-if-changed=core/units\n\
         cargo:rerun-if-env-changed=CRATE_CC_NO_DEFAULTS"
    );
    // What can make objects that do not link with the runtime: another
    // compiler, archiver or runtime, flags, or none of `cc`'s own flags.
    let compiler_variable = setup::first_set("CXX", &target, &host);
    let flags_variable = setup::first_set("CXXFLAGS", &target, &host);
    let archiver_variable = setup::first_set("AR", &target, &host);
    let runtime_variable = setup::first_set("CXXSTDLIB", &target, &host);
    let user_set = compiler_variable.is_some()
        || flags_variable.is_some()
        || archiver_variable.is_some()
        || runtime_variable.is_some()
        || env::var_os("CRATE_CC_NO_DEFAULTS").is_some();

    let mut build = cc::Build::new();
    // No debug information (nobody debugs the core through a user's build, and
    // it costs compile time), no warnings (the core's own suites refuse them).
    build.cpp(true).debug(false).warnings(false).extra_warnings(false).opt_level_str(OPT_LEVEL);
    build.include(core.join("include")).include(core.join("src"));
    let family = if build.get_compiler().is_like_msvc() { Family::Msvc } else { Family::Gnu };
    for flag in setup::own_flags(&family) {
        build.flag(flag);
    }
    let (runtime_variable, runtime) = match runtime_variable {
        Some((name, value)) => (Some(name), setup::cpp_runtime(&target, Some(&value))),
        None => (None, setup::cpp_runtime(&target, None)),
    };
    build.cpp_link_stdlib(runtime.as_deref());
    // The compiler as `cc` runs it, with every flag.
    let compiler = build.get_compiler();
    let mut command = compiler.path().display().to_string();
    let flags_set = match flags_variable {
        Some((_, flags)) if !flags.trim().is_empty() => {
            command = format!("{command} {}", flags.trim());
            true
        }
        _ => false,
    };
    let units = core.join("units");
    if parts::jobs() < setup::PARTS.len() {
        build.file(units.join(setup::WHOLE));
    } else {
        if let Err(error) = parts::compile(&compiler, &units, &setup::PARTS, &out_dir) {
            fail(&why_not_built(&error, &compiler, &command, flags_set, &out_dir));
        }
        for part in &setup::PARTS {
            build.object(parts::object(&out_dir, part));
        }
    }
    if let Err(error) = build.try_compile(ARCHIVE) {
        fail(&why_not_built(&error.to_string(), &compiler, &command, flags_set, &out_dir));
    }
    // cl.exe writes the C runtime that /MD or /MT selects, the one Rust links,
    // into every object, and MSVC's C++ runtime follows it. Elsewhere, with
    // nothing set, the compiler's own headers and runtime go together.
    let archive = out_dir.join(format!("lib{ARCHIVE}.a"));
    if matches!(family, Family::Msvc) || (!user_set && setup::headers_match(runtime.as_deref(), &archive)) {
        return;
    }
    let probe = runtime_probe::Setup { runtime, runtime_variable, compiler: command, archive: ARCHIVE, dir: &out_dir };
    if let Err(message) = runtime_probe::check(&probe) {
        fail(&message);
    }
}

fn cargo_var(name: &str) -> String {
    match env::var(name) {
        Ok(value) => value,
        Err(_) => fail(&format!("cargo sets {name} for a build script; run this one through cargo")),
    }
}

/// Why `cc` could not build the core. The compiler's messages went to cargo,
/// so whether it refuses the standard is read off one more run, on nothing.
fn why_not_built(error: &str, compiler: &cc::Tool, command: &str, flags_set: bool, out_dir: &Path) -> String {
    let (name, empty) = (compiler.path().display(), out_dir.join("empty.cpp"));
    let rerun = fs::write(&empty, "".as_bytes())
        .and_then(|()| compiler.to_command().arg("-c").arg(empty.as_os_str()).current_dir(out_dir).output());
    let run = match rerun {
        Err(_) if error.starts_with("ToolNotFound") => {
            return format!("cannot find the C++ compiler `{name}`. Install one ({NEEDED}), or name it in CXX.");
        }
        Err(error) => {
            return format!(
                "cannot run the C++ compiler `{name}` ({error}). Install one ({NEEDED}), or name it in CXX."
            );
        }
        Ok(run) => run,
    };
    if mentions(&run.stdout, "c++20") || mentions(&run.stderr, "c++20") {
        return format!("`{name}` does not take the C++20 standard ({NEEDED}); its messages are above.");
    }
    let hint = if flags_set { " If a flag in CXXFLAGS causes them, build this crate without it." } else { "" };
    format!("the C++ core did not build with `{command}`; the compiler's messages are above.{hint}\n({error})")
}

fn mentions(output: &[u8], text: &str) -> bool {
    String::from_utf8_lossy(output).contains(text)
}

fn fail(message: &str) -> ! {
    eprintln!("error: {message}");
    std::process::exit(1);
}
