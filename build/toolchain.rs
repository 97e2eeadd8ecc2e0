//! Which C++ compiler, flags, archiver and runtime build the core, chosen
//! from the target and the environment alone, so that the choice can be
//! tested without running anything. The variables and their lookup order
//! are the ones Rust users know from the ecosystem's C/C++ build tooling.
//!
//! A proc macro runs inside the compiler, so it is always built for the
//! build machine: the target here is the host, and `HOST_<VAR>` is the
//! prefixed form that applies, even within a cross build.

use std::path::Path;

/// The parts of the target that decide the toolchain: cargo's `TARGET` and
/// its `CARGO_CFG_TARGET_*` values.
#[derive(Debug, Clone, Copy)]
pub struct Target<'a> {
    pub triple: &'a str,
    pub os: &'a str,
    pub env: &'a str,
    pub vendor: &'a str,
    /// `crt-static` is among the target features: Rust links the C runtime
    /// statically, which only MSVC builds of the core have to match.
    pub crt_static: bool,
}

/// The command-line conventions of the compiler and archiver.
#[derive(Debug, Clone, Copy, PartialEq, Eq)]
pub enum Style {
    /// gcc, clang and the drivers that take their options.
    Gnu,
    /// cl.exe and lib.exe.
    Msvc,
}

#[derive(Debug, PartialEq, Eq)]
pub struct Toolchain {
    pub style: Style,
    /// The compiler, then any arguments given with it (`ccache c++`).
    pub compiler: Vec<String>,
    /// Ours, for every source.
    pub flags: Vec<String>,
    /// The user's, after ours and the include folders, so that theirs win.
    pub user_flags: Vec<String>,
    /// The archiver, then any arguments given with it.
    pub archiver: Vec<String>,
    /// The C++ runtime library to link, by its link name; none where the
    /// objects name it themselves or the user asked for none.
    pub runtime: Option<String>,
    /// The variable that named the runtime; none when the target chose it.
    pub runtime_variable: Option<String>,
    /// The most compiler processes to run at once.
    pub jobs: usize,
    /// Every environment variable consulted, in order, so that a change to
    /// any of them builds the core again.
    pub read: Vec<String>,
}

/// Chooses the toolchain for `target`. `lookup` reads the environment;
/// `cpus` is the parallelism to use when cargo gives none.
pub fn choose(target: &Target, lookup: &dyn Fn(&str) -> Option<String>, cpus: usize) -> Toolchain {
    let mut read = Vec::new();
    let style = if target.env == "msvc" { Style::Msvc } else { Style::Gnu };

    let compiler = program(find(target, "CXX", lookup, &mut read), default_compiler(style));
    let flags = own_flags(target, style);
    let user_flags = find(target, "CXXFLAGS", lookup, &mut read)
        .map(|(_, user)| user.split_whitespace().map(str::to_owned).collect())
        .unwrap_or_default();
    let archiver = program(find(target, "AR", lookup, &mut read), default_archiver(style));
    let (runtime, runtime_variable) = match find(target, "CXXSTDLIB", lookup, &mut read) {
        Some((variable, name)) if name.trim().is_empty() => (None, Some(variable)),
        Some((variable, name)) => (Some(name.trim().to_owned()), Some(variable)),
        None => (default_runtime(target).map(str::to_owned), None),
    };
    // Cargo sets NUM_JOBS from `-j`. It is not watched: the objects do not
    // depend on it, and a different `-j` should not rebuild them.
    let jobs = lookup("NUM_JOBS").and_then(|jobs| jobs.trim().parse().ok()).unwrap_or(cpus).max(1);

    Toolchain { style, compiler, flags, user_flags, archiver, runtime, runtime_variable, jobs, read }
}

/// The first of `<VAR>_<target>`, `<VAR>_<target_with_underscores>`,
/// `HOST_<VAR>`, `<VAR>` that is set, with its name; notes each one read.
fn find(
    target: &Target,
    var: &str,
    lookup: &dyn Fn(&str) -> Option<String>,
    read: &mut Vec<String>,
) -> Option<(String, String)> {
    let candidates = [
        format!("{var}_{}", target.triple),
        format!("{var}_{}", target.triple.replace('-', "_")),
        format!("HOST_{var}"),
        var.to_owned(),
    ];
    for name in candidates {
        let value = lookup(&name);
        read.push(name.clone());
        if let Some(value) = value {
            return Some((name, value));
        }
    }
    None
}

/// A program named by a variable, split into the program and the arguments
/// given with it; the default when the variable is unset or blank.
fn program(value: Option<(String, String)>, default: &str) -> Vec<String> {
    let words: Vec<String> =
        value.map(|(_, value)| value).unwrap_or_default().split_whitespace().map(str::to_owned).collect();
    if words.is_empty() {
        vec![default.to_owned()]
    } else {
        words
    }
}

fn default_compiler(style: Style) -> &'static str {
    match style {
        Style::Gnu => "c++",
        Style::Msvc => "cl.exe",
    }
}

fn default_archiver(style: Style) -> &'static str {
    match style {
        Style::Gnu => "ar",
        Style::Msvc => "lib.exe",
    }
}

fn own_flags(target: &Target, style: Style) -> Vec<String> {
    let flags: &[&str] = match style {
        // /EHsc: standard C++ exceptions, and C functions do not throw.
        // /utf-8: the sources are UTF-8 whatever the machine's code page.
        Style::Msvc if target.crt_static => &["/nologo", "/std:c++20", "/EHsc", "/O2", "/utf-8", "/MT"],
        Style::Msvc => &["/nologo", "/std:c++20", "/EHsc", "/O2", "/utf-8", "/MD"],
        // Code on Windows is relocated, never position-independent.
        Style::Gnu if target.os == "windows" => &["-std=c++20", "-O2", "-fvisibility=hidden"],
        // The library is loaded into the compiler's own process: hidden
        // visibility keeps our symbols from binding to the compiler's.
        Style::Gnu => &["-std=c++20", "-O2", "-fPIC", "-fvisibility=hidden"],
    };
    flags.iter().map(|flag| (*flag).to_owned()).collect()
}

/// The C++ runtime that the target's usual compiler links by default.
fn default_runtime(target: &Target) -> Option<&'static str> {
    if target.env == "msvc" {
        // The objects name their runtime themselves, following /MD or /MT.
        None
    } else if target.vendor == "apple" || matches!(target.os, "freebsd" | "openbsd") {
        Some("c++")
    } else if target.os == "android" {
        Some("c++_shared")
    } else {
        // Linux and the other GNU targets, MinGW included, and the BSDs whose
        // system compiler is GCC.
        Some("stdc++")
    }
}

impl Style {
    /// The file name of the static archive that rustc's `-l static=NAME` finds.
    pub fn archive_file_name(self, name: &str) -> String {
        match self {
            Style::Gnu => format!("lib{name}.a"),
            Style::Msvc => format!("{name}.lib"),
        }
    }

    pub fn object_suffix(self) -> &'static str {
        match self {
            Style::Gnu => "o",
            Style::Msvc => "obj",
        }
    }
}

impl Toolchain {
    /// The compiler's arguments, after `compiler[0]`, for one source.
    pub fn compile_args(&self, includes: &[&Path], source: &Path, object: &Path) -> Vec<String> {
        let mut args: Vec<String> = self.compiler[1..].to_vec();
        let (include, compile_only) = match self.style {
            Style::Gnu => ("-I", "-c"),
            Style::Msvc => ("/I", "/c"),
        };
        args.extend(self.flags.iter().cloned());
        // Ours come before the user's flags, which may add folders of theirs.
        args.extend(includes.iter().map(|dir| format!("{include}{}", dir.display())));
        args.extend(self.user_flags.iter().cloned());
        args.push(compile_only.to_owned());
        args.push(source.display().to_string());
        match self.style {
            Style::Gnu => args.extend(["-o".to_owned(), object.display().to_string()]),
            Style::Msvc => args.push(format!("/Fo{}", object.display())),
        }
        args
    }

    /// The archiver's arguments, after `archiver[0]`, for a new archive.
    pub fn archive_args(&self, archive: &Path, objects: &[&Path]) -> Vec<String> {
        let mut args: Vec<String> = self.archiver[1..].to_vec();
        match self.style {
            Style::Gnu => args.extend(["crs".to_owned(), archive.display().to_string()]),
            Style::Msvc => args.extend(["/NOLOGO".to_owned(), format!("/OUT:{}", archive.display())]),
        }
        args.extend(objects.iter().map(|object| object.display().to_string()));
        args
    }
}
