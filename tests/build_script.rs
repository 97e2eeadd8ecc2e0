//! The parts of the build script that are ours rather than `cc`'s: the
//! flags it adds per compiler family, the grouping of the sources into
//! units, and the runtime probe's reading of `cc`'s link lines and of the
//! linker's verdict. The probe itself, refusing a wrong runtime in a real
//! build, is run by scripts/test-toolchains.

#[path = "../build/flags.rs"]
mod flags;
#[path = "../build/runtime_probe.rs"]
mod runtime_probe;
#[path = "../build/units.rs"]
mod units;

use std::ffi::OsString;
use std::path::Path;
use std::process::Command;

use flags::Family;
use runtime_probe::{message, runtime_of, verdict_of_link, Setup, Verdict};
use units::Source;

#[test]
fn flags_per_compiler_family() {
    // GCC's and Clang's drivers: the standard and hidden visibility (see
    // tests/symbols.rs for what the latter keeps out of the library).
    // cl.exe and clang-cl: the standard, standard C++ exceptions (/EHsc) and
    // UTF-8 sources (/utf-8), from Microsoft's documentation; `cc` adds /MD
    // or /MT itself.
    assert_eq!(flags::own_flags(Family::Gnu), ["-std=c++20", "-fvisibility=hidden"]);
    assert_eq!(flags::own_flags(Family::Msvc), ["/std:c++20", "/EHsc", "/utf-8"]);
    // `cc` passes them on as -Og and, for cl.exe, /O2.
    assert_eq!((flags::opt_level(Family::Gnu), flags::opt_level(Family::Msvc)), ("g", "2"));
    let object = Path::new("out/unit_0.o");
    assert_eq!(Family::Gnu.output_args(object), [OsString::from("-o"), OsString::from("out/unit_0.o")]);
    assert_eq!(Family::Msvc.output_args(Path::new("out/unit_0.obj")), [OsString::from("-Foout/unit_0.obj")]);
    assert_eq!((Family::Gnu.object_suffix(), Family::Msvc.object_suffix()), ("o", "obj"));
}

fn source(path: &str, size: u64) -> Source {
    Source { path: path.to_owned(), size }
}

#[test]
fn sources_grouped_into_balanced_units() {
    let sources = vec![
        source("syntax/expr.cpp", 30),
        source("a.cpp", 5),
        source("syntax/pattern.cpp", 17),
        source("host/entry.cpp", 10),
        source("b.cpp", 5),
        source("c.cpp", 2),
    ];
    let cases: &[(usize, &[&[&str]])] = &[
        (1, &[&["syntax/expr.cpp", "syntax/pattern.cpp", "host/entry.cpp", "a.cpp", "b.cpp", "c.cpp"]]),
        // Largest first, each to the lighter unit: 30 + 5 against 17 + 10 + 5 + 2.
        (2, &[&["syntax/expr.cpp", "b.cpp"], &["syntax/pattern.cpp", "host/entry.cpp", "a.cpp", "c.cpp"]]),
        (3, &[&["syntax/expr.cpp"], &["syntax/pattern.cpp", "c.cpp"], &["host/entry.cpp", "a.cpp", "b.cpp"]]),
        // More units than sources: one source each, no empty unit.
        (9, &[&["syntax/expr.cpp"], &["syntax/pattern.cpp"], &["host/entry.cpp"], &["a.cpp"], &["b.cpp"], &["c.cpp"]]),
        // cargo -j0 is no count: one unit.
        (0, &[&["syntax/expr.cpp", "syntax/pattern.cpp", "host/entry.cpp", "a.cpp", "b.cpp", "c.cpp"]]),
    ];
    for (count, expected) in cases {
        let grouped = units::group(sources.clone(), *count);
        assert_eq!(grouped, *expected, "{count} units");
        // The order the folder listing gave does not matter.
        let mut reversed = sources.clone();
        reversed.reverse();
        assert_eq!(units::group(reversed, *count), grouped, "{count} units, sources listed in reverse");
    }
}

#[test]
fn unit_text_includes_each_source_by_its_path() {
    let text = units::text(&["host/entry.cpp".to_owned(), "syntax/expr.cpp".to_owned()]);
    let includes: Vec<&str> = text.lines().filter(|line| !line.starts_with("//")).collect();
    assert_eq!(includes, ["#include \"host/entry.cpp\"", "#include \"syntax/expr.cpp\""]);
}

#[test]
fn runtime_read_off_the_link_lines_of_cc() {
    let cases = [
        ("cargo:rustc-link-lib=stdc++", Some("stdc++")),
        ("cargo:rustc-link-lib=c++", Some("c++")),
        ("cargo::rustc-link-lib=dylib=c++_shared", Some("c++_shared")),
        ("cargo:rustc-link-lib=static=tarnel_core", None),
        ("cargo:rustc-link-lib=static:+whole-archive=tarnel_core", None),
        ("cargo:rustc-link-search=native=/out", None),
        ("running: \"ar\" \"s\" \"libtarnel_core.a\"", None),
        ("rustc-link-lib=stdc++", None),
    ];
    for (line, runtime) in cases {
        assert_eq!(runtime_of(line).as_deref(), runtime, "{line}");
    }
}

#[test]
fn linker_output_read_as_a_verdict() {
    // What GNU ld, lld and Apple's ld print for a libc++ object linked with libstdc++.
    let gnu_ld = "\
  = note: /usr/bin/ld: libtarnel_core.a(unit_0.o): in function `tarnel::decode_input(tarnel_input const&)':
          unit_0.cpp:(.text+0x1f): undefined reference to `std::__1::basic_string<char>::~basic_string()'
          collect2: error: ld returned 1 exit status";
    let lld = "  = note: rust-lld: error: undefined symbol: std::__1::__shared_count::~__shared_count()";
    let apple =
        "  = note: Undefined symbols for architecture arm64:\n    \"std::__1::locale::~locale()\", referenced from:";
    assert_eq!(
        verdict_of_link(gnu_ld),
        Verdict::WrongRuntime(vec![
            "unit_0.cpp:(.text+0x1f): undefined reference to `std::__1::basic_string<char>::~basic_string()'"
                .to_owned()
        ])
    );
    assert_eq!(
        verdict_of_link(lld),
        Verdict::WrongRuntime(vec![
            "rust-lld: error: undefined symbol: std::__1::__shared_count::~__shared_count()".to_owned()
        ])
    );
    assert_eq!(
        verdict_of_link(apple),
        Verdict::WrongRuntime(vec!["Undefined symbols for architecture arm64:".to_owned()])
    );
    // A runtime that is not installed: the linker cannot find it at all.
    assert_eq!(
        verdict_of_link("  = note: /usr/bin/ld: cannot find -lc++: No such file or directory"),
        Verdict::LinkFails
    );
    // Only the first three undefined symbols are quoted.
    let many = "undefined symbol: a\nundefined symbol: b\nundefined symbol: c\nundefined symbol: d";
    assert!(matches!(verdict_of_link(many), Verdict::WrongRuntime(symbols) if symbols.len() == 3));
}

#[test]
fn messages_name_the_cause_and_the_variable_to_set() {
    let archives = Path::new("out");
    let log = Path::new("out/runtime_probe/link.log");
    let setup = |runtime: Option<&str>, variable: Option<&str>| Setup {
        runtime: runtime.map(str::to_owned),
        runtime_variable: variable.map(str::to_owned),
        compiler: "clang++ -stdlib=libc++".to_owned(),
        archive: "tarnel_core",
        dir: archives,
    };
    let triple = "x86_64-unknown-linux-gnu";
    let wrong = Verdict::WrongRuntime(vec!["undefined symbol: std::__1::cout".to_owned()]);

    let by_default = message(&wrong, &setup(Some("stdc++"), None), triple, log);
    for part in [
        "the C++ runtime `stdc++` (the default for x86_64-unknown-linux-gnu; CXXSTDLIB is unset)",
        "is not the one its objects need",
        "undefined symbol: std::__1::cout",
        "the C++ library that `clang++ -stdlib=libc++` selects",
        "Set CXXSTDLIB to that library's link name: CXXSTDLIB=c++ for LLVM's libc++",
        "out/runtime_probe/link.log",
    ] {
        assert!(by_default.contains(part), "{part:?} missing from:\n{by_default}");
    }
    let by_variable = message(&wrong, &setup(Some("stdc++"), Some("HOST_CXXSTDLIB")), triple, log);
    assert!(by_variable.contains("the C++ runtime `stdc++` (set by HOST_CXXSTDLIB)"), "{by_variable}");

    let missing = message(&Verdict::LinkFails, &setup(Some("c++"), Some("CXXSTDLIB")), triple, log);
    for part in
        ["with the C++ runtime `c++` (set by CXXSTDLIB) fails to link", "CXX_x86_64-unknown-linux-gnu or HOST_CXX"]
    {
        assert!(missing.contains(part), "{part:?} missing from:\n{missing}");
    }
    let none = message(&Verdict::LinkFails, &setup(None, Some("CXXSTDLIB")), triple, log);
    assert!(none.contains("with the C++ runtime (none) (set by CXXSTDLIB)"), "{none}");

    let not_found = Verdict::DoesNotStart("exit status: 127: libc++.so.1: cannot open shared object file".to_owned());
    let loader = message(&not_found, &setup(Some("c++"), Some("CXXSTDLIB")), triple, log);
    assert!(loader.contains("does not start (exit status: 127: libc++.so.1"), "{loader}");
    assert!(loader.contains("where the dynamic loader finds it"), "{loader}");
}

/// Compiles a C++ source that needs the C++ runtime into `dir`'s archive
/// `libprobed.a`, with the machine's compiler, as `cc` would.
fn archive_needing_the_runtime(dir: &Path) {
    let source = dir.join("needs_runtime.cpp");
    std::fs::write(&source, "#include <string>\nstd::string greeting(int n) { return std::string(n, 'x') + \"!\"; }\n")
        .unwrap();
    let object = dir.join("needs_runtime.o");
    let status = Command::new("c++").args(["-std=c++20", "-fPIC", "-c"]).arg(&source).arg("-o").arg(&object).status();
    assert!(status.expect("c++ runs").success());
    let status = Command::new("ar").arg("crs").arg(dir.join("libprobed.a")).arg(&object).status();
    assert!(status.expect("ar runs").success());
}

#[test]
fn probe_accepts_the_right_runtime_and_refuses_none() {
    let dir = std::env::temp_dir().join(format!("tarnel_probe_test_{}", std::process::id()));
    std::fs::create_dir_all(&dir).unwrap();
    archive_needing_the_runtime(&dir);
    let setup = |runtime: Option<&str>| Setup {
        runtime: runtime.map(str::to_owned),
        runtime_variable: None,
        compiler: "c++".to_owned(),
        archive: "probed",
        dir: &dir,
    };
    // GCC's driver selects libstdc++ on the machines the tests run on.
    assert_eq!(runtime_probe::check(&setup(Some("stdc++"))), Ok(()));
    let refused = runtime_probe::check(&setup(None)).expect_err("objects that need a runtime, linked without one");
    assert!(refused.contains("is not the one its objects need"), "{refused}");
    assert!(refused.contains("Set CXXSTDLIB to"), "{refused}");
    std::fs::remove_dir_all(&dir).unwrap();
}
