//! What the build script tells `cc`: the flags it adds per compiler family,
//! the C++ runtime, the one unit that includes every source, and what tells
//! whether the runtime probe has anything to find.

use std::env;
use std::fs;
use std::path::Path;

/// The compiler's family, as `cc` tells it by the compiler's name.
pub enum Family {
    /// gcc and the drivers that take its options; also `c++`, whatever it is.
    Gnu,
    /// clang, named so.
    Clang,
    /// cl.exe and clang-cl.
    Msvc,
}

/// The core's optimisation level, as `cc` takes it, in every profile: a debug
/// build of a user crate runs the macros too. Every clean build pays the
/// compile, while an expansion costs microseconds beside the compiler's own
/// work on it: GCC's `-Og` takes three quarters of `-O1`'s compile time and
/// runs the core two to three times as fast as `-O0`; clang's `-O1` (which is
/// what it makes of `-Og`) compiles four to six times as long as its `-O0`,
/// so clang compiles without optimisation. cl.exe has no level between none
/// and /O1; it keeps /O2.
pub fn opt_level(family: &Family) -> &'static str {
    match family {
        Family::Gnu => "g",
        Family::Clang => "0",
        Family::Msvc => "2",
    }
}

/// Passed after CXXFLAGS, so these win over the user's.
pub fn own_flags(family: &Family) -> &'static [&'static str] {
    match family {
        // The library is loaded into the compiler's own process: hidden
        // visibility keeps our symbols from binding to the compiler's, and no
        // link-time optimisation can reach into it, so LTO flags (which
        // distribution packaging sets) must not leave the objects bytecode.
        Family::Gnu | Family::Clang => &["-std=c++20", "-fvisibility=hidden", "-fno-lto"],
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

/// Adds every C++ source under `dir` to `found`, by its path there with `/`
/// separators after `prefix`, keeping `found` in order: the unit, and so the
/// objects, come out the same whatever order the file system lists them in.
pub fn find_sources(dir: &Path, prefix: &str, found: &mut Vec<String>) -> Result<(), String> {
    let entries = match fs::read_dir(dir) {
        Ok(entries) => entries,
        Err(error) => return Err(format!("cannot read {}: {error}", dir.display())),
    };
    for entry in entries {
        let (path, name) = match entry.map(|entry| (entry.path(), entry.file_name().into_string())) {
            Ok((path, Ok(name))) => (path, format!("{prefix}{name}")),
            _ => continue,
        };
        if path.is_dir() {
            find_sources(&path, &format!("{name}/"), found)?;
        } else if name.ends_with(".cpp") {
            found.push(name);
            let mut at = found.len() - 1;
            while at > 0 && found[at - 1] > found[at] {
                found.swap(at - 1, at);
                at -= 1;
            }
        }
    }
    Ok(())
}

/// The string by which the unit names the C++ library of its headers.
fn headers_mark(library: &str) -> String {
    format!("tarnel_cxx_headers={library};")
}

/// One unit that includes every source, by its path under the source folder
/// (the sources share the standard headers, which one unit parses once),
/// then defines a string that names the C++ library whose headers it took.
pub fn unit_text(paths: &[String]) -> String {
    let mut text = String::from("// Generated by the build script: the core's sources as one unit.\n");
    for path in paths {
        text.push_str(&format!("#include \"{path}\"\n"));
    }
    let define = |library| format!("extern \"C\" const char tarnel_cxx_headers[] = \"{}\";\n", headers_mark(library));
    text.push_str(&format!(
        "#include <version>\n#if defined(_LIBCPP_VERSION)\n{}#elif defined(__GLIBCXX__)\n{}#endif\n",
        define("libc++"),
        define("libstdc++")
    ));
    text
}

/// Whether `archive` was compiled with the headers of the C++ library that
/// links as `runtime`, as the string that the unit defines says. Unknown
/// libraries and runtimes are not taken to match.
pub fn headers_match(runtime: Option<&str>, archive: &Path) -> bool {
    let library = match runtime {
        Some("stdc++") => "libstdc++",
        Some("c++" | "c++_shared" | "c++_static") => "libc++",
        _ => return false,
    };
    let (mark, bytes) = (headers_mark(library), fs::read(archive).unwrap_or_default());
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
