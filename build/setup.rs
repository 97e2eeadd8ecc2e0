//! What the build script tells `cc`: the flags it adds per compiler family,
//! the C++ runtime, the units it compiles, and what tells whether the
//! runtime probe has anything to find.

use std::env;
use std::fs;
use std::path::Path;

/// What the flags the build script adds depend on, as `cc` tells it.
pub enum Family {
    /// gcc, clang and the drivers that take their options.
    Gnu,
    /// cl.exe and clang-cl.
    Msvc,
}

/// Passed after CXXFLAGS, so these win over the user's.
pub fn own_flags(family: &Family) -> &'static [&'static str] {
    match family {
        // The library is loaded into the compiler's own process: hidden
        // visibility keeps our symbols from binding to the compiler's, and no
        // link-time optimisation can reach into it, so LTO flags (which
        // distribution packaging sets) must not leave the objects bytecode.
        Family::Gnu => &["-std=c++20", "-fvisibility=hidden", "-fno-lto"],
        // /EHsc: standard C++ exceptions, and C functions do not throw.
        // /utf-8: the sources are UTF-8 whatever the machine's code page.
        Family::Msvc => &["/std:c++20", "/EHsc", "/utf-8"],
    }
}

/// The C++ runtime to link, as `cc` chooses it: the value of CXXSTDLIB's
/// first set form (empty for none), else the target's default.
pub fn cpp_runtime(target: &str, variable: Option<&str>) -> Option<String> {
    let runtime = match variable {
        Some("") => return None,
        Some(value) => value,
        None if target.contains("msvc") => return None,
        None if target.contains("apple") || target.contains("freebsd") || target.contains("openbsd") => "c++",
        None if target.contains("android") => "c++_shared",
        None => "stdc++",
    };
    Some(runtime.to_owned())
}

/// The names `cc` looks a variable up by, most specific first. Cargo builds
/// a proc macro for the machine that runs the build, so its target is the
/// host and the `HOST_` form applies even within a cross build.
pub fn variable_forms(var: &str, target: &str, host: &str) -> [String; 4] {
    let kind = if target == host { "HOST" } else { "TARGET" };
    let mut underscored = String::new();
    for part in target.split('-') {
        if !underscored.is_empty() {
            underscored.push('_');
        }
        underscored.push_str(part);
    }
    [format!("{var}_{target}"), format!("{var}_{underscored}"), format!("{kind}_{var}"), var.to_owned()]
}

/// The first set form of `var`, by name and value; cargo is told to run the
/// build script again when any form changes.
pub fn first_set(var: &str, target: &str, host: &str) -> Option<(String, String)> {
    let forms = variable_forms(var, target, host);
    let mut found = None;
    for form in &forms {
        println!("cargo:rerun-if-env-changed={form}");
        if let (None, Ok(value)) = (&found, env::var(form)) {
            found = Some((form.clone(), value));
        }
    }
    found
}

/// The core's parts, in core/units, each including its sources: compiled
/// at once where cargo allows a job for each. `WHOLE` includes them all, for
/// a build of fewer jobs. One part includes the headers' mark, a string that
/// names the C++ library whose headers it took.
pub const PARTS: [&str; 2] = ["macros.cpp", "reader.cpp"];
pub const WHOLE: &str = "whole.cpp";

/// Whether `archive` was compiled with the headers of the C++ library that
/// links as `runtime`, as the headers' mark in it says
/// (`core/units/headers_mark.inc`). Unknown libraries and runtimes are not
/// taken to match.
pub fn headers_match(runtime: Option<&str>, archive: &Path) -> bool {
    let library = match runtime {
        Some("stdc++") => "libstdc++",
        Some("c++" | "c++_shared" | "c++_static") => "libc++",
        _ => return false,
    };
    let (mark, bytes) = (format!("tarnel_cxx_headers={library};"), fs::read(archive).unwrap_or_default());
    let mark = mark.as_bytes();
    let mut at = 0;
    while at + mark.len() <= bytes.len() {
        if &bytes[at..at + mark.len()] == mark {
            return true;
        }
        at += 1;
    }
    false
}
