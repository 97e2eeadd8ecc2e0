//! Builds the C++ core (everything under core/src) with the ecosystem's `cc`,
//! which finds the platform's compiler, archiver and C++ runtime and follows
//! the variables users know (`CXX`, `CXXFLAGS`, `AR`, `CXXSTDLIB`, with their
//! target and `HOST_` forms). The sources are compiled as a few units side
//! by side (`build/units.rs`) into one archive, and a probe then proves that
//! the archive and the runtime `cc` chose make a library the compiler can
//! load (`build/runtime_probe.rs`).

#[path = "build/flags.rs"]
mod flags;
#[path = "build/runtime_probe.rs"]
mod runtime_probe;
#[path = "build/units.rs"]
mod units;

use std::env;
use std::fs;
use std::io::{self, Write};
use std::path::{Path, PathBuf};
use std::process::{Command, Stdio};

use flags::Family;

/// Set, to the objects one per line, for the run of this program that
/// archives them. `cc` prints its link lines, the C++ runtime's among them,
/// to its own process's output: from a process of their own they reach us,
/// to be probed, before they reach cargo.
const ARCHIVE_VAR: &str = "TARNEL_BUILD_ARCHIVE";
const ARCHIVE_NAME: &str = "tarnel_core";
/// A third unit saves a tenth of a second of waiting even with cores to
/// spare, for a third of a second more processor time in headers and code
/// compiled again; a build with many crates has better use for the cores.
const MAX_UNITS: usize = 2;
/// What compiles the core, for the messages that say why it did not.
const NEEDED: &str =
    "the core needs a C++20 compiler; on Windows, Visual Studio 2019 16.11 or later, or its Build Tools, with C++";

fn main() {
    let root = PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").expect("cargo sets CARGO_MANIFEST_DIR")).join("core");
    if let Ok(objects) = env::var(ARCHIVE_VAR) {
        let mut build = core_build(&root);
        for object in objects.lines() {
            build.object(object);
        }
        build.compile(ARCHIVE_NAME);
        return;
    }
    let out_dir = PathBuf::from(env::var_os("OUT_DIR").expect("cargo sets OUT_DIR"));
    // Cargo watches a folder by everything in it, so a new or deleted file counts too.
    for path in ["build.rs", "build", "core/include", "core/src"] {
        println!("cargo:rerun-if-changed={path}");
    }
    for var in ["CXX", "CXXFLAGS", "AR", "CXXSTDLIB"] {
        for name in variable_forms(var) {
            println!("cargo:rerun-if-env-changed={name}");
        }
    }

    let mut build = core_build(&root);
    build.cargo_metadata(false);
    let family = if build.get_compiler().is_like_msvc() { Family::Msvc } else { Family::Gnu };
    build.opt_level_str(flags::opt_level(family));
    for flag in flags::own_flags(family) {
        build.flag(flag);
    }
    let compiler = build.get_compiler();
    let compiler_name = compiler.path().display().to_string();

    // Cargo's -j; the compilers run at once.
    let jobs = env::var("NUM_JOBS").ok().and_then(|jobs| jobs.parse().ok()).unwrap_or(1);
    let mut compiles = Vec::new();
    for (index, paths) in units::group(sources(&root.join("src")), jobs.min(MAX_UNITS)).iter().enumerate() {
        let unit = out_dir.join(format!("unit_{index}.cpp"));
        let object = out_dir.join(format!("unit_{index}.{}", family.object_suffix()));
        if let Err(error) = fs::write(&unit, units::text(paths)) {
            fail(&format!("cannot write {}: {error}", unit.display()));
        }
        let mut command = compiler.to_command();
        command.arg("-c").arg(&unit).args(family.output_args(&object));
        match command.stdout(Stdio::piped()).stderr(Stdio::piped()).spawn() {
            Ok(child) => compiles.push((object, child)),
            Err(error) => fail(&format!(
                "cannot run the C++ compiler `{compiler_name}`: {error}. Install one ({NEEDED}), or name it in CXX."
            )),
        }
    }
    let mut objects = String::new();
    let mut failed = false;
    for (object, child) in compiles {
        let output = child.wait_with_output().expect("a started compiler can be waited for");
        // Cargo shows a failed build script's output: the compiler's messages reach the user.
        let _ = io::stderr().write_all(&output.stdout);
        let _ = io::stderr().write_all(&output.stderr);
        failed |= !output.status.success();
        objects.push_str(&object.display().to_string());
        objects.push('\n');
    }
    if failed {
        fail(&format!("`{compiler_name}` could not compile the C++ core ({NEEDED}); its messages are above"));
    }

    let program = env::current_exe().expect("a build script knows its own path");
    let archived = Command::new(program).env(ARCHIVE_VAR, objects).stderr(Stdio::inherit()).output();
    let archived = archived.unwrap_or_else(|error| fail(&format!("cannot archive the C++ core: {error}")));
    // Cargo reads the link lines of `cc` from our output, as if we had printed them.
    let _ = io::stdout().write_all(&archived.stdout);
    if !archived.status.success() {
        fail("could not archive the C++ core; the reason is above");
    }
    if family == Family::Msvc {
        // cl.exe writes the C runtime that /MD or /MT selects, the one Rust
        // links, into every object, and MSVC's C++ runtime follows it.
        return;
    }
    let runtime = String::from_utf8_lossy(&archived.stdout).lines().find_map(runtime_probe::runtime_of);
    let user_flags = first_set("CXXFLAGS").map(|(_, value)| value).unwrap_or_default();
    let setup = runtime_probe::Setup {
        runtime,
        runtime_variable: first_set("CXXSTDLIB").map(|(name, _)| name),
        compiler: format!("{compiler_name} {user_flags}").trim_end().to_owned(),
        archive: ARCHIVE_NAME,
        dir: &out_dir,
    };
    if let Err(message) = runtime_probe::check(&setup) {
        fail(&message);
    }
}

/// `cc` set up for the core: C++ without debug information (nobody debugs
/// the core through a user's build, and it costs compile time) or warnings
/// (the core's own suites treat them as errors).
fn core_build(root: &Path) -> cc::Build {
    let mut build = cc::Build::new();
    build
        .cpp(true)
        .debug(false)
        .warnings(false)
        .extra_warnings(false)
        .include(root.join("include"))
        .include(root.join("src"));
    build
}

/// Every C++ source under `source_root`, by its path there.
fn sources(source_root: &Path) -> Vec<units::Source> {
    let mut sources = Vec::new();
    let mut pending = vec![source_root.to_path_buf()];
    while let Some(dir) = pending.pop() {
        let entries =
            fs::read_dir(&dir).unwrap_or_else(|error| fail(&format!("cannot read {}: {error}", dir.display())));
        for path in entries.flatten().map(|entry| entry.path()) {
            if path.is_dir() {
                pending.push(path);
            } else if path.extension().map_or(false, |ext| ext == "cpp") {
                let relative = path.strip_prefix(source_root).expect("a folder's files lie under it");
                let size = fs::metadata(&path).map_or(0, |meta| meta.len());
                sources.push(units::Source { path: relative.to_string_lossy().replace('\\', "/"), size });
            }
        }
    }
    if sources.is_empty() {
        fail(&format!("no C++ sources found under {}", source_root.display()));
    }
    sources
}

/// The names `cc` looks a variable up by, most specific first. A proc
/// macro is built for the machine that runs the build, so the `HOST_` form
/// applies even within a cross build.
fn variable_forms(var: &str) -> [String; 4] {
    let target = env::var("TARGET").expect("cargo sets TARGET");
    [format!("{var}_{target}"), format!("{var}_{}", target.replace('-', "_")), format!("HOST_{var}"), var.to_owned()]
}

fn first_set(var: &str) -> Option<(String, String)> {
    variable_forms(var).into_iter().find_map(|name| env::var(&name).ok().map(|value| (name, value)))
}

fn fail(message: &str) -> ! {
    eprintln!("error: {message}");
    std::process::exit(1);
}
