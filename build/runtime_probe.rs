//! Proves that the archive and the chosen C++ runtime make a library the
//! compiler can load, before cargo hands the library to it.
//!
//! A shared library may keep symbols undefined until it is loaded, so the
//! macro library links whatever runtime it is given, and a wrong one shows
//! only when the compiler cannot load it. A program must define every
//! symbol when it is linked: so we link one from the whole archive and the
//! runtime, with rustc, the linker and the flags that will link the macro
//! library, and run it.

use std::env;
use std::ffi::OsString;
use std::fs;
use std::path::Path;
use std::process::{Command, Output};

use crate::process::{fail, run};
use crate::toolchain::{Style, Toolchain};

/// Words that the linkers in use print for a symbol nothing defines:
/// GNU ld, lld and gold; Apple's ld.
const UNDEFINED: [&str; 3] = ["undefined reference", "undefined symbol", "Undefined symbols"];

pub fn check(toolchain: &Toolchain, triple: &str, archive_name: &str, out_dir: &Path) {
    if toolchain.style == Style::Msvc {
        // cl.exe writes the runtime that /MD or /MT selects into every object,
        // and we choose the one Rust links, so there is no choice to prove.
        return;
    }
    let dir = out_dir.join("runtime_probe");
    let written = fs::create_dir_all(&dir).and_then(|()| fs::write(dir.join("main.rs"), "fn main() {}\n"));
    written.unwrap_or_else(|error| fail(&format!("cannot write the runtime probe in {}: {error}", dir.display())));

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
    command.arg("--out-dir").arg(&dir).arg("-L").arg(native_search(out_dir));
    // Every object and every function in it, so that every reference must resolve.
    command.arg("-l").arg(format!("static:+whole-archive={archive_name}"));
    command.args(["-C", "link-dead-code"]);
    if let Some(runtime) = &toolchain.runtime {
        command.arg("-l").arg(format!("dylib={runtime}"));
    }
    // Linked dynamically, as a proc macro always is.
    command.args(["-C", "target-feature=-crt-static"]);
    command.arg(dir.join("main.rs"));
    let output = run(&mut command, &rustc.to_string_lossy(), "Cargo names rustc in RUSTC.");
    let log = dir.join("link.log");
    let _ = fs::write(&log, [output.stdout.as_slice(), output.stderr.as_slice()].concat());
    if !output.status.success() {
        fail(&link_failure(toolchain, triple, &output, &log));
    }

    let program = dir.join(format!("runtime_probe{}", env::consts::EXE_SUFFIX));
    let why = match Command::new(&program).output() {
        Ok(output) if output.status.success() => return,
        Ok(output) => format!("{}: {}", output.status, String::from_utf8_lossy(&output.stderr).trim()),
        Err(error) => error.to_string(),
    };
    fail(&format!(
        "the C++ core links with the C++ runtime {}, but a program linked with both does not start ({why}). \
         Install that runtime where the dynamic loader finds it, or set CXXSTDLIB to one that is installed.",
        runtime_name(toolchain),
    ));
}

fn native_search(dir: &Path) -> OsString {
    let mut arg = OsString::from("native=");
    arg.push(dir);
    arg
}

fn link_failure(toolchain: &Toolchain, triple: &str, output: &Output, log: &Path) -> String {
    let text = String::from_utf8_lossy(&output.stderr);
    let undefined: Vec<&str> = text
        .lines()
        .filter(|line| UNDEFINED.iter().any(|word| line.contains(word)))
        .map(|line| line.trim().trim_start_matches("= note:").trim())
        .take(3)
        .collect();
    let origin = match &toolchain.runtime_variable {
        Some(variable) => format!("set by {variable}"),
        None => format!("the default for {triple}; CXXSTDLIB is unset"),
    };
    let compiler = format!("{} {}", toolchain.compiler.join(" "), toolchain.user_flags.join(" "));
    if undefined.is_empty() {
        return format!(
            "the C++ core compiled, but a program linked from it with the C++ runtime {} ({origin}) fails to link; \
             the linker's output is in {}. If that runtime is not installed, install it or set CXXSTDLIB to one \
             that is; if `{}` builds for another machine, name this machine's compiler in CXX_{triple} or HOST_CXX.",
            runtime_name(toolchain),
            log.display(),
            compiler.trim(),
        );
    }
    format!(
        "the C++ core compiled, but the C++ runtime {} ({origin}) is not the one its objects need: linking them \
         leaves symbols undefined, and the compiler would fail to load the macro library.\n  {}\n\
         The objects use the C++ library that `{}` selects (with clang, `-stdlib=libc++` selects LLVM's). \
         Set CXXSTDLIB to that library's link name: CXXSTDLIB=c++ for LLVM's libc++, CXXSTDLIB=stdc++ for GCC's \
         libstdc++. The linker's whole output is in {}.",
        runtime_name(toolchain),
        undefined.join("\n  "),
        compiler.trim(),
        log.display(),
    )
}

fn runtime_name(toolchain: &Toolchain) -> String {
    match &toolchain.runtime {
        Some(runtime) => format!("`{runtime}`"),
        None => "(none)".to_owned(),
    }
}
