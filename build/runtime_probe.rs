//! Proves that the core's archive and the C++ runtime make a library the
//! compiler can load. A shared library may keep symbols undefined until it
//! is loaded ("can't find crate"), but a program must define them all when
//! linked: so we link one from every object of the archive, its entry point
//! and the runtime, as cargo will link the macro library, and run it.

use std::env;
use std::ffi::{OsStr, OsString};
use std::fs;
use std::path::Path;
use std::process::Command;

/// Reads the entry point's address back, so that no optimisation drops it;
/// through a pointer, as the compiler asks of a function's address.
const PROGRAM: &str = "extern \"C\" { fn tarnel_expand(); }\n\
    fn main() { assert_ne!(unsafe { std::ptr::read_volatile(&(tarnel_expand as *const () as usize)) }, 0); }\n";
/// What marks a symbol of a C++ runtime, demangled or, as Apple's ld prints it, not.
const RUNTIME_MARKS: &str = "std::|_ZNSt|_ZNKSt|_ZSt|_ZTISt|_ZTSSt|_ZTVSt|__cxxabiv1|__cxa_|__gxx_|__dynamic_cast|\
    _Unwind_|operator new|operator delete|_Znw|_Zna|_Zdl|_Zda";

pub struct Setup<'a> {
    /// The runtime's link name, and the variable that named it (none: the target did).
    pub runtime: Option<String>,
    pub runtime_variable: Option<String>,
    /// The compiler and the user's flags, which made the objects.
    pub compiler: String,
    /// The archive's link name, and its folder, where the probe is written.
    pub archive: &'a str,
    pub dir: &'a Path,
}

#[derive(Debug, PartialEq, Eq)]
pub enum Verdict {
    /// The archive does not define its entry point: its objects hold no machine code.
    NoEntryPoint,
    /// A C++ runtime's symbols are undefined: the flags chose another C++ library.
    WrongRuntime(Vec<String>),
    /// Other symbols are undefined: a library the flags ask for, which nothing links.
    Foreign(Vec<String>),
    /// The link failed otherwise: no such runtime, or objects for another machine.
    LinkFails,
    /// It linked, but the program did not run: the loader lacks the runtime.
    DoesNotStart(String),
}

/// Links and runs the probe; the error is the message the build stops with.
pub fn check(setup: &Setup) -> Result<(), String> {
    let dir = setup.dir.join("runtime_probe");
    fs::create_dir_all(&dir)
        .and_then(|()| fs::write(dir.join("main.rs"), PROGRAM))
        .map_err(|error| format!("cannot write the runtime probe in {}: {error}", dir.display()))?;
    let rustc = env::var_os("RUSTC").unwrap_or_else(|| OsString::from("rustc"));
    let mut command = Command::new(&rustc);
    // The flags and the linker that cargo gives this crate.
    let flags = env::var("CARGO_ENCODED_RUSTFLAGS").unwrap_or_default();
    command.args(flags.split('\x1f').filter(|flag| !flag.is_empty()));
    if let Some(linker) = env::var_os("RUSTC_LINKER") {
        command.arg("-C").arg(prefixed("linker=", linker));
    }
    command.args(["--crate-name", "runtime_probe", "--crate-type", "bin", "--edition", "2018", "--out-dir"]);
    command.arg(&dir).arg("-L").arg(prefixed("native=", setup.dir));
    // Every object and every function in it, so that every reference must resolve.
    command.arg("-l").arg(format!("static:+whole-archive={}", setup.archive)).args(["-C", "link-dead-code"]);
    if let Some(runtime) = &setup.runtime {
        command.arg("-l").arg(format!("dylib={runtime}"));
    }
    // Linked dynamically, as a proc macro always is.
    command.args(["-C", "target-feature=-crt-static"]).arg(dir.join("main.rs"));
    let output = command.output().map_err(|error| format!("cannot run `{}`: {error}", rustc.to_string_lossy()))?;
    let log = dir.join("link.log");
    let _ = fs::write(&log, [output.stdout.as_slice(), output.stderr.as_slice()].concat());
    let verdict = if !output.status.success() {
        verdict_of_link(&String::from_utf8_lossy(&output.stderr))
    } else {
        match Command::new(dir.join(format!("runtime_probe{}", env::consts::EXE_SUFFIX))).output() {
            Ok(run) if run.status.success() => return Ok(()),
            Ok(run) => {
                Verdict::DoesNotStart(format!("{}: {}", run.status, String::from_utf8_lossy(&run.stderr).trim()))
            }
            Err(error) => Verdict::DoesNotStart(error.to_string()),
        }
    };
    Err(message(&verdict, setup, &env::var("TARGET").unwrap_or_default(), &log))
}

fn prefixed(prefix: &str, value: impl AsRef<OsStr>) -> OsString {
    let mut arg = OsString::from(prefix);
    arg.push(value);
    arg
}

/// The symbols that the linker says nothing defines, as GNU ld and gold
/// ("undefined reference to `s'"), lld ("undefined symbol: s") and Apple's
/// ld (`"s", referenced from:`) name them; the first three of a kind.
pub fn verdict_of_link(linker_output: &str) -> Verdict {
    let (mut runtime, mut foreign) = (Vec::new(), Vec::new());
    for line in linker_output.lines().map(str::trim) {
        let symbol = match (line.split_once("undefined reference to `"), line.split_once("undefined symbol: ")) {
            (Some((_, symbol)), _) => symbol.trim_end_matches('\''),
            (_, Some((_, symbol))) => symbol,
            _ => line.strip_suffix("\", referenced from:").map_or("", |symbol| symbol.trim_start_matches('"')),
        };
        let kind = if RUNTIME_MARKS.split('|').any(|mark| symbol.contains(mark)) { &mut runtime } else { &mut foreign };
        if !symbol.is_empty() && !kind.contains(&symbol) {
            kind.push(symbol);
        }
    }
    let first_three = |symbols: Vec<&str>| symbols.iter().take(3).map(|symbol| symbol.to_string()).collect();
    if foreign.iter().any(|symbol| symbol.trim_start_matches('_') == "tarnel_expand") {
        Verdict::NoEntryPoint
    } else if !foreign.is_empty() {
        Verdict::Foreign(first_three(foreign))
    } else if !runtime.is_empty() {
        Verdict::WrongRuntime(first_three(runtime))
    } else {
        Verdict::LinkFails
    }
}

/// What the build stops with: the cause, and what to set.
pub fn message(verdict: &Verdict, setup: &Setup, triple: &str, log: &Path) -> String {
    let runtime = setup.runtime.as_ref().map_or("(none)".to_owned(), |runtime| format!("`{runtime}`"));
    let origin = match &setup.runtime_variable {
        Some(variable) => format!("set by {variable}"),
        None => format!("the default for {triple}; CXXSTDLIB is unset"),
    };
    let compiler = &setup.compiler;
    let cause = match verdict {
        Verdict::NoEntryPoint => format!(
            "the C++ core compiled, but its archive does not define its entry point `tarnel_expand`: the objects \
             that `{compiler}` made hold no machine code for this linker (link-time optimisation bytecode, or \
             code for another machine). Remove such flags from CXXFLAGS for this crate"
        ),
        Verdict::WrongRuntime(symbols) => format!(
            "the C++ core compiled, but the C++ runtime {runtime} ({origin}) is not the one its objects need: \
             linking them leaves symbols undefined, and the compiler would fail to load the macro library.\n  {}\n\
             The objects use the C++ library that `{compiler}` selects (with clang, `-stdlib=libc++` selects \
             LLVM's). Set CXXSTDLIB to that library's link name: CXXSTDLIB=c++ for LLVM's libc++, \
             CXXSTDLIB=stdc++ for GCC's libstdc++",
            symbols.join("\n  ")
        ),
        Verdict::Foreign(symbols) => format!(
            "the C++ core compiled, but its objects need symbols that neither it nor the C++ runtime {runtime} \
             defines, and the compiler would fail to load the macro library:\n  {}\nThey belong to a library that \
             a flag of `{compiler}` asks for, such as a sanitizer's runtime for -fsanitize, which the macro \
             library does not link. Remove that flag from CXXFLAGS for this crate",
            symbols.join("\n  ")
        ),
        Verdict::LinkFails => format!(
            "the C++ core compiled, but a program linked from it with the C++ runtime {runtime} ({origin}) fails \
             to link. If that runtime is not installed, install it or set CXXSTDLIB to one that is; if \
             `{compiler}` builds for another machine, name this machine's compiler in CXX_{triple} or HOST_CXX"
        ),
        Verdict::DoesNotStart(why) => format!(
            "the C++ core links with the C++ runtime {runtime}, but a program linked with both does not start \
             ({why}). Install that runtime where the dynamic loader finds it, or set CXXSTDLIB to one that is \
             installed"
        ),
    };
    format!("{cause}. The linker's whole output is in {}.", log.display())
}
