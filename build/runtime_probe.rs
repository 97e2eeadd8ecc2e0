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
const RUNTIME_MARKS: [&str; 18] = [
    "std::",
    "_ZNSt",
    "_ZNKSt",
    "_ZSt",
    "_ZTISt",
    "_ZTSSt",
    "_ZTVSt",
    "__cxxabiv1",
    "__cxa_",
    "__gxx_",
    "__dynamic_cast",
    "_Unwind_",
    "operator new",
    "operator delete",
    "_Znw",
    "_Zna",
    "_Zdl",
    "_Zda",
];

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

// Compared and printed only by the tests: derives cost the build script's compile.
#[cfg_attr(test, derive(Debug, PartialEq, Eq))]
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
    let (main, log) = (dir.join("main.rs"), dir.join("link.log"));
    if let Err(error) = fs::create_dir_all(&dir).and_then(|()| fs::write(&main, PROGRAM.as_bytes())) {
        return Err(format!("cannot write the runtime probe in {}: {error}", dir.display()));
    }
    let rustc = env::var_os("RUSTC").unwrap_or_else(|| OsString::from("rustc"));
    let program = dir.join(format!("runtime_probe{}", env::consts::EXE_SUFFIX));
    // Linked to libstd as a shared library, found through the rpath, the
    // program links the same native libraries without linking all of libstd.
    // Only its success counts: where that form fails (a target without a
    // shared libstd, or any other cause), the static form gives the verdict.
    // Windows has no rpath, and that program would not start.
    if !cfg!(windows) {
        if let Ok(output) = probe_command(setup, &rustc, &dir, &main, true).output() {
            let run = if output.status.success() { Command::new(program.as_os_str()).output().ok() } else { None };
            if matches!(run, Some(run) if run.status.success()) {
                return Ok(());
            }
        }
    }
    let output = match probe_command(setup, &rustc, &dir, &main, false).output() {
        Ok(output) => output,
        Err(error) => return Err(format!("cannot run `{}`: {error}", rustc.to_string_lossy())),
    };
    let _ = fs::write(&log, output.stderr.as_slice());
    let verdict = if !output.status.success() {
        verdict_of_link(&String::from_utf8_lossy(&output.stderr))
    } else {
        match Command::new(program.as_os_str()).output() {
            Ok(run) if run.status.success() => return Ok(()),
            Ok(run) => {
                Verdict::DoesNotStart(format!("{}: {}", run.status, String::from_utf8_lossy(&run.stderr).trim()))
            }
            Err(error) => Verdict::DoesNotStart(format!("{error}")),
        }
    };
    Err(message(&verdict, setup, &env::var("TARGET").unwrap_or_default(), &log))
}

/// The rustc run that links the probe with the archive and the runtime, with
/// libstd linked statically, as into the macro library, or as a shared library.
fn probe_command(setup: &Setup, rustc: &OsStr, dir: &Path, main: &Path, shared_std: bool) -> Command {
    let mut command = Command::new(rustc);
    // The flags and the linker that cargo gives this crate.
    for flag in env::var("CARGO_ENCODED_RUSTFLAGS").unwrap_or_default().split("\x1f") {
        if !flag.is_empty() {
            command.arg(flag);
        }
    }
    if let Some(linker) = env::var_os("RUSTC_LINKER") {
        let mut arg = OsString::from("linker=");
        arg.push(linker);
        command.arg("-C").arg(arg.as_os_str());
    }
    let mut search = OsString::from("native=");
    search.push(setup.dir);
    let (archive, runtime) = (format!("static:+whole-archive={}", setup.archive), setup.runtime.as_deref());
    command.arg("--crate-name").arg("runtime_probe").arg("--crate-type").arg("bin").arg("--edition").arg("2018");
    command.arg("--out-dir").arg(dir.as_os_str()).arg("-L").arg(search.as_os_str());
    // Every object and every function in it, so that every reference must resolve.
    command.arg("-l").arg(archive.as_str()).arg("-C").arg("link-dead-code");
    if let Some(runtime) = runtime {
        command.arg("-l").arg(format!("dylib={runtime}").as_str());
    }
    if shared_std {
        command.arg("-C").arg("prefer-dynamic").arg("-C").arg("rpath");
    }
    // Linked dynamically, as a proc macro always is.
    command.arg("-C").arg("target-feature=-crt-static").arg(main.as_os_str());
    command
}

fn is_runtime_symbol(symbol: &str) -> bool {
    for mark in &RUNTIME_MARKS {
        if symbol.contains(*mark) {
            return true;
        }
    }
    false
}

/// Adds `symbol` to `symbols` unless it is there, or three are.
fn add_first_three(symbols: &mut Vec<String>, symbol: &str) {
    for known in symbols.iter() {
        if known == symbol {
            return;
        }
    }
    if symbols.len() < 3 {
        symbols.push(symbol.to_owned());
    }
}

/// The symbols that the linker says nothing defines, as GNU ld and gold
/// ("undefined reference to `s'"), lld ("undefined symbol: s") and Apple's
/// ld (`"s", referenced from:`) name them; the first three of a kind.
pub fn verdict_of_link(linker_output: &str) -> Verdict {
    let (mut runtime, mut foreign) = (Vec::new(), Vec::new());
    for line in linker_output.split("\n") {
        let line = line.trim();
        let symbol = if let Some((_, symbol)) = line.split_once("undefined reference to `") {
            symbol.strip_suffix("'").unwrap_or(symbol)
        } else if let Some((_, symbol)) = line.split_once("undefined symbol: ") {
            symbol
        } else if let Some(symbol) = line.strip_suffix("\", referenced from:") {
            symbol.strip_prefix("\"").unwrap_or(symbol)
        } else {
            continue;
        };
        if symbol == "tarnel_expand" || symbol == "_tarnel_expand" {
            return Verdict::NoEntryPoint;
        }
        if is_runtime_symbol(symbol) {
            add_first_three(&mut runtime, symbol);
        } else if !symbol.is_empty() {
            add_first_three(&mut foreign, symbol);
        }
    }
    if !foreign.is_empty() {
        Verdict::Foreign(foreign)
    } else if !runtime.is_empty() {
        Verdict::WrongRuntime(runtime)
    } else {
        Verdict::LinkFails
    }
}

/// The symbols, one to an indented line after a line break.
fn listed(symbols: &[String]) -> String {
    let mut list = String::new();
    for symbol in symbols {
        list.push_str("\n  ");
        list.push_str(symbol);
    }
    list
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
    let compiler = &setup.compiler;
    let cause = match verdict {
        Verdict::NoEntryPoint => format!(
            "the C++ core compiled, but its archive does not define its entry point `tarnel_expand`: the objects \
             that `{compiler}` made hold no machine code for this linker (link-time optimisation bytecode, or \
             code for another machine). Remove such flags from CXXFLAGS for this crate"
        ),
        Verdict::WrongRuntime(symbols) => format!(
            "the C++ core compiled, but the C++ runtime {runtime} ({origin}) is not the one its objects need: \
             linking them leaves symbols undefined, and the compiler would fail to load the macro library.{}\n\
             The objects use the C++ library that `{compiler}` selects (with clang, `-stdlib=libc++` selects \
             LLVM's). Set CXXSTDLIB to that library's link name: CXXSTDLIB=c++ for LLVM's libc++, \
             CXXSTDLIB=stdc++ for GCC's libstdc++",
            listed(symbols)
        ),
        Verdict::Foreign(symbols) => format!(
            "the C++ core compiled, but its objects need symbols that neither it nor the C++ runtime {runtime} \
             defines, and the compiler would fail to load the macro library:{}\nThey belong to a library that \
             a flag of `{compiler}` asks for, such as a sanitizer's runtime for -fsanitize, which the macro \
             library does not link. Remove that flag from CXXFLAGS for this crate",
            listed(symbols)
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
