//! Proves that the core's archive and the C++ runtime `cc` chose make a
//! library the compiler can load, before cargo hands the library to it.
//!
//! A shared library may keep symbols undefined until it is loaded, so the
//! macro library links whatever runtime it is given, and a wrong one shows
//! only when the compiler cannot load it ("can't find crate"). A program
//! must define every symbol when it is linked: so we link one from every
//! object of the archive and the runtime, with rustc, the linker and the
//! flags that will link the macro library, and run it.

use std::env;
use std::ffi::OsString;
use std::fs;
use std::path::Path;
use std::process::Command;

/// Words that the linkers in use print for a symbol nothing defines:
/// GNU ld, lld and gold; Apple's ld.
const UNDEFINED: [&str; 3] = ["undefined reference", "undefined symbol", "Undefined symbols"];

pub struct Setup<'a> {
    /// The runtime's link name, as `cc` asked cargo to link it; none if none.
    pub runtime: Option<String>,
    /// The variable that named the runtime; none when `cc` chose it by the target.
    pub runtime_variable: Option<String>,
    /// The compiler and the user's flags, which chose the objects' runtime.
    pub compiler: String,
    /// The archive's link name.
    pub archive: &'a str,
    /// Where the archive is; the probe is written beside it.
    pub dir: &'a Path,
}

/// What went wrong, read off the linker's output and the program's run.
#[derive(Debug, PartialEq, Eq)]
pub enum Verdict {
    /// The objects need symbols that the runtime does not define: the
    /// compiler's flags chose another C++ library.
    WrongRuntime(Vec<String>),
    /// The link failed otherwise: no such runtime, or objects for another machine.
    LinkFails,
    /// It linked, but the program did not run: the loader lacks the runtime.
    DoesNotStart(String),
}

/// The library that a link line of `cc` names, unless it is a static
/// archive: the C++ runtime, which `cc` chose from CXXSTDLIB or the target.
pub fn runtime_of(line: &str) -> Option<String> {
    let value = line.strip_prefix("cargo::").or_else(|| line.strip_prefix("cargo:"))?;
    let library = value.strip_prefix("rustc-link-lib=")?;
    if library.starts_with("static") {
        return None;
    }
    Some(library.strip_prefix("dylib=").unwrap_or(library).to_owned())
}

/// Links and runs the probe; the error is the message the build stops with.
pub fn check(setup: &Setup) -> Result<(), String> {
    let dir = setup.dir.join("runtime_probe");
    fs::create_dir_all(&dir)
        .and_then(|()| fs::write(dir.join("main.rs"), "fn main() {}\n"))
        .map_err(|error| format!("cannot write the runtime probe in {}: {error}", dir.display()))?;

    let rustc = env::var_os("RUSTC").unwrap_or_else(|| OsString::from("rustc"));
    let mut command = Command::new(&rustc);
    // The flags cargo passes to this crate (and its linker), so that the probe
    // links as the library will.
    if let Some(flags) = env::var_os("CARGO_ENCODED_RUSTFLAGS") {
        let flags = flags.to_string_lossy().into_owned();
        command.args(flags.split('\x1f').filter(|flag| !flag.is_empty()));
    }
    if let Some(linker) = env::var_os("RUSTC_LINKER") {
        let mut arg = OsString::from("linker=");
        arg.push(linker);
        command.arg("-C").arg(arg);
    }
    command.args(["--crate-name", "runtime_probe", "--crate-type", "bin", "--edition", "2018"]);
    let mut search = OsString::from("native=");
    search.push(setup.dir);
    command.arg("--out-dir").arg(&dir).arg("-L").arg(search);
    // Every object and every function in it, so that every reference must resolve.
    command.arg("-l").arg(format!("static:+whole-archive={}", setup.archive));
    command.args(["-C", "link-dead-code"]);
    if let Some(runtime) = &setup.runtime {
        command.arg("-l").arg(format!("dylib={runtime}"));
    }
    // Linked dynamically, as a proc macro always is.
    command.args(["-C", "target-feature=-crt-static"]);
    command.arg(dir.join("main.rs"));
    let output = command
        .output()
        .map_err(|error| format!("cannot run `{}`: {error}. Cargo names rustc in RUSTC.", rustc.to_string_lossy()))?;
    let log = dir.join("link.log");
    let _ = fs::write(&log, [output.stdout.as_slice(), output.stderr.as_slice()].concat());

    let verdict = if output.status.success() {
        let program = dir.join(format!("runtime_probe{}", env::consts::EXE_SUFFIX));
        match Command::new(&program).output() {
            Ok(run) if run.status.success() => return Ok(()),
            Ok(run) => {
                Verdict::DoesNotStart(format!("{}: {}", run.status, String::from_utf8_lossy(&run.stderr).trim()))
            }
            Err(error) => Verdict::DoesNotStart(error.to_string()),
        }
    } else {
        verdict_of_link(&String::from_utf8_lossy(&output.stderr))
    };
    Err(message(&verdict, setup, &env::var("TARGET").unwrap_or_default(), &log))
}

pub fn verdict_of_link(linker_output: &str) -> Verdict {
    let undefined: Vec<String> = linker_output
        .lines()
        .filter(|line| UNDEFINED.iter().any(|word| line.contains(word)))
        .map(|line| line.trim().trim_start_matches("= note:").trim().to_owned())
        .take(3)
        .collect();
    if undefined.is_empty() {
        Verdict::LinkFails
    } else {
        Verdict::WrongRuntime(undefined)
    }
}

/// What the build stops with: the cause, and what to set.
pub fn message(verdict: &Verdict, setup: &Setup, triple: &str, log: &Path) -> String {
    let runtime = match &setup.runtime {
        Some(runtime) => format!("`{runtime}`"),
        None => "(none)".to_owned(),
    };
    let origin = match &setup.runtime_variable {
        Some(variable) => format!("set by {variable}"),
        None => format!("the default for {triple}; CXXSTDLIB is unset"),
    };
    match verdict {
        Verdict::WrongRuntime(undefined) => format!(
            "the C++ core compiled, but the C++ runtime {runtime} ({origin}) is not the one its objects need: \
             linking them leaves symbols undefined, and the compiler would fail to load the macro library.\n  {}\n\
             The objects use the C++ library that `{}` selects (with clang, `-stdlib=libc++` selects LLVM's). \
             Set CXXSTDLIB to that library's link name: CXXSTDLIB=c++ for LLVM's libc++, CXXSTDLIB=stdc++ for \
             GCC's libstdc++. The linker's whole output is in {}.",
            undefined.join("\n  "),
            setup.compiler,
            log.display(),
        ),
        Verdict::LinkFails => format!(
            "the C++ core compiled, but a program linked from it with the C++ runtime {runtime} ({origin}) fails \
             to link; the linker's output is in {}. If that runtime is not installed, install it or set CXXSTDLIB \
             to one that is; if `{}` builds for another machine, name this machine's compiler in CXX_{triple} or \
             HOST_CXX.",
            log.display(),
            setup.compiler,
        ),
        Verdict::DoesNotStart(why) => format!(
            "the C++ core links with the C++ runtime {runtime}, but a program linked with both does not start \
             ({why}). Install that runtime where the dynamic loader finds it, or set CXXSTDLIB to one that is \
             installed."
        ),
    }
}
