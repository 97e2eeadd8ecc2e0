//! The build script's choice of C++ compiler, flags, archiver and runtime
//! per target and environment. The expected values follow the toolchains'
//! documentation: GCC's and Clang's drivers; Microsoft's cl.exe (`/MD` links
//! the DLL C runtime that Rust links by default, `/MT` the static one that
//! `crt-static` selects) and lib.exe; the C++ library each platform's
//! system compiler uses (libc++ on Apple, FreeBSD and OpenBSD; libstdc++ on
//! Linux, MinGW and NetBSD).

#[path = "../build/toolchain.rs"]
mod toolchain;

use std::path::Path;
use toolchain::{choose, Style, Target, Toolchain};

const LINUX: Target = target("x86_64-unknown-linux-gnu", "linux", "gnu", "unknown");
const MACOS: Target = target("aarch64-apple-darwin", "macos", "", "apple");
const FREEBSD: Target = target("x86_64-unknown-freebsd", "freebsd", "", "unknown");
const NETBSD: Target = target("x86_64-unknown-netbsd", "netbsd", "", "unknown");
const MINGW: Target = target("x86_64-pc-windows-gnu", "windows", "gnu", "pc");
const MSVC: Target = target("x86_64-pc-windows-msvc", "windows", "msvc", "pc");
const MSVC_STATIC: Target = Target { crt_static: true, ..MSVC };

const fn target(triple: &'static str, os: &'static str, env: &'static str, vendor: &'static str) -> Target<'static> {
    Target { triple, os, env, vendor, crt_static: false }
}

const GNU_FLAGS: &[&str] = &["-std=c++20", "-O2", "-fPIC", "-fvisibility=hidden"];
const MSVC_MD: &[&str] = &["/nologo", "/std:c++20", "/EHsc", "/O2", "/utf-8", "/MD"];

fn chosen(target: &Target, vars: &[(&str, &str)]) -> Toolchain {
    let lookup = |name: &str| vars.iter().find(|(key, _)| *key == name).map(|(_, value)| (*value).to_owned());
    choose(target, &lookup, 8)
}

fn words(list: &[&str]) -> Vec<String> {
    list.iter().map(|word| (*word).to_owned()).collect()
}

struct Case {
    name: &'static str,
    target: Target<'static>,
    vars: &'static [(&'static str, &'static str)],
    style: Style,
    compiler: &'static [&'static str],
    flags: &'static [&'static str],
    user_flags: &'static [&'static str],
    archiver: &'static [&'static str],
    runtime: Option<&'static str>,
    jobs: usize,
}

/// What a Linux machine with nothing set gets; each case names what differs.
const PLAIN: Case = Case {
    name: "Linux, GCC by the default name",
    target: LINUX,
    vars: &[],
    style: Style::Gnu,
    compiler: &["c++"],
    flags: GNU_FLAGS,
    user_flags: &[],
    archiver: &["ar"],
    runtime: Some("stdc++"),
    jobs: 8,
};

const CASES: &[Case] = &[
    PLAIN,
    Case {
        name: "Linux, clang with LLVM's library",
        vars: &[("CXX", "clang++"), ("CXXFLAGS", " -stdlib=libc++  -g "), ("CXXSTDLIB", "c++"), ("AR", "llvm-ar")],
        compiler: &["clang++"],
        user_flags: &["-stdlib=libc++", "-g"],
        archiver: &["llvm-ar"],
        runtime: Some("c++"),
        ..PLAIN
    },
    Case { name: "an empty CXXSTDLIB links no runtime", vars: &[("CXXSTDLIB", "")], runtime: None, ..PLAIN },
    Case { name: "macOS: Apple's clang and libc++", target: MACOS, runtime: Some("c++"), ..PLAIN },
    Case { name: "FreeBSD: the base system's clang and libc++", target: FREEBSD, runtime: Some("c++"), ..PLAIN },
    Case { name: "NetBSD: the base system's GCC and libstdc++", target: NETBSD, ..PLAIN },
    Case {
        name: "MinGW: GCC's flags without -fPIC, and libstdc++",
        target: MINGW,
        flags: &["-std=c++20", "-O2", "-fvisibility=hidden"],
        ..PLAIN
    },
    Case {
        name: "MSVC: cl.exe, the DLL C runtime, lib.exe, no C++ runtime to name",
        target: MSVC,
        style: Style::Msvc,
        compiler: &["cl.exe"],
        flags: MSVC_MD,
        archiver: &["lib.exe"],
        runtime: None,
        ..PLAIN
    },
    Case {
        name: "MSVC with crt-static: the static C runtime",
        target: MSVC_STATIC,
        vars: &[("CXXFLAGS", "/W4")],
        style: Style::Msvc,
        compiler: &["cl.exe"],
        flags: &["/nologo", "/std:c++20", "/EHsc", "/O2", "/utf-8", "/MT"],
        user_flags: &["/W4"],
        archiver: &["lib.exe"],
        runtime: None,
        ..PLAIN
    },
    Case {
        name: "cross build: the build machine's compiler, not the target's",
        vars: &[
            ("CXX_x86_64_unknown_linux_gnu", "g++-12"),
            ("CXX", "aarch64-linux-gnu-g++"),
            ("AR_x86_64_unknown_linux_gnu", "gcc-ar-12"),
            ("AR", "aarch64-linux-gnu-ar"),
            ("CXXFLAGS", "-march=armv8.2-a"),
        ],
        compiler: &["g++-12"],
        user_flags: &["-march=armv8.2-a"],
        archiver: &["gcc-ar-12"],
        ..PLAIN
    },
    Case {
        name: "NUM_JOBS=1 from cargo -j1, a wrapper before the compiler, a blank AR",
        vars: &[("NUM_JOBS", "1"), ("CXX", "ccache  g++ -m64"), ("AR", "  ")],
        compiler: &["ccache", "g++", "-m64"],
        jobs: 1,
        ..PLAIN
    },
    Case { name: "a NUM_JOBS that is no count falls back to the machine's", vars: &[("NUM_JOBS", "many")], ..PLAIN },
];

#[test]
fn choice_per_target_and_environment() {
    for case in CASES {
        let chosen = chosen(&case.target, case.vars);
        let expected = (
            case.style,
            words(case.compiler),
            words(case.flags),
            words(case.user_flags),
            words(case.archiver),
            case.runtime.map(str::to_owned),
            case.jobs,
        );
        let actual = (
            chosen.style,
            chosen.compiler,
            chosen.flags,
            chosen.user_flags,
            chosen.archiver,
            chosen.runtime,
            chosen.jobs,
        );
        assert_eq!(actual, expected, "{}", case.name);
    }
}

#[test]
fn most_specific_variable_wins() {
    // Each row sets its variable and every less specific one; it must win.
    let chain = ["CXX_x86_64-unknown-linux-gnu", "CXX_x86_64_unknown_linux_gnu", "HOST_CXX", "CXX"];
    for (index, winner) in chain.iter().enumerate() {
        let vars: Vec<(&str, &str)> = chain[index..].iter().map(|name| (*name, *name)).collect();
        assert_eq!(chosen(&LINUX, &vars).compiler, vec![winner.to_string()], "{winner}");
    }
}

#[test]
fn every_variable_read_is_named_and_where_the_runtime_came_from() {
    let unset = chosen(&LINUX, &[]);
    let mut expected = Vec::new();
    for var in ["CXX", "CXXFLAGS", "AR", "CXXSTDLIB"] {
        expected.extend([
            format!("{var}_x86_64-unknown-linux-gnu"),
            format!("{var}_x86_64_unknown_linux_gnu"),
            format!("HOST_{var}"),
            var.to_owned(),
        ]);
    }
    assert_eq!(unset.read, expected);
    assert_eq!(unset.runtime_variable, None);

    // The lookup stops at the first variable set.
    let set = chosen(&LINUX, &[("HOST_CXX", "clang++"), ("CXXSTDLIB_x86_64_unknown_linux_gnu", "c++")]);
    assert!(set.read.contains(&"HOST_CXX".to_owned()));
    assert!(!set.read.contains(&"CXX".to_owned()));
    assert!(!set.read.contains(&"CXXSTDLIB".to_owned()));
    assert_eq!(set.runtime_variable.as_deref(), Some("CXXSTDLIB_x86_64_unknown_linux_gnu"));
}

#[test]
fn command_lines_per_style() {
    let includes = [Path::new("core/include"), Path::new("core/src")];
    let (source, object) = (Path::new("core/src/a.cpp"), Path::new("out/a.o"));

    let gnu = chosen(&LINUX, &[("CXX", "ccache g++"), ("CXXFLAGS", "-Icustom -O3")]);
    assert_eq!(
        gnu.compile_args(&includes, source, object),
        words(&[
            "g++",
            "-std=c++20",
            "-O2",
            "-fPIC",
            "-fvisibility=hidden",
            "-Icore/include",
            "-Icore/src",
            "-Icustom",
            "-O3",
            "-c",
            "core/src/a.cpp",
            "-o",
            "out/a.o",
        ])
    );
    assert_eq!(gnu.style.archive_file_name("tarnel_core"), "libtarnel_core.a");
    assert_eq!(
        gnu.archive_args(Path::new("libtarnel_core.a"), &[object]),
        words(&["crs", "libtarnel_core.a", "out/a.o"])
    );
    assert_eq!(gnu.style.object_suffix(), "o");

    let msvc = chosen(&MSVC, &[]);
    let object = Path::new("out/a.obj");
    let mut expected = words(MSVC_MD);
    expected.extend(words(&["/Icore/include", "/Icore/src", "/c", "core/src/a.cpp", "/Foout/a.obj"]));
    assert_eq!(msvc.compile_args(&includes, source, object), expected);
    assert_eq!(msvc.style.archive_file_name("tarnel_core"), "tarnel_core.lib");
    assert_eq!(
        msvc.archive_args(Path::new("tarnel_core.lib"), &[object]),
        words(&["/NOLOGO", "/OUT:tarnel_core.lib", "out/a.obj"])
    );
    assert_eq!(msvc.style.object_suffix(), "obj");
}
