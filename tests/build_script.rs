//! The parts of the build script that are ours rather than `cc`'s: the
//! flags it adds per compiler family, the C++ runtime it chooses, the
//! variables it reads, the units that hold every source once and the mark
//! that tells the C++ library of their headers, and the runtime probe's
//! verdicts and messages, the last two with real compiles and links. Whole
//! builds, in parts and as one unit, those that the build script refuses
//! and those without the probe are run by scripts/test-toolchains.

#[path = "../build/runtime_probe.rs"]
mod runtime_probe;
#[path = "../build/setup.rs"]
mod setup;

use std::cmp::Reverse;
use std::path::{Path, PathBuf};
use std::process::Command;

use runtime_probe::{message, verdict_of_link, Setup, Verdict};
use setup::Family;

#[test]
fn flags_per_compiler_family() {
    // GCC's and Clang's drivers: the standard, hidden visibility (see
    // tests/symbols.rs for what it keeps out of the library), and objects of
    // machine code whatever -flto CXXFLAGS holds (each driver takes the last
    // of -flto and -fno-lto). cl.exe and clang-cl: the standard, standard
    // C++ exceptions (/EHsc) and UTF-8 sources (/utf-8), from Microsoft's
    // documentation; `cc` adds /MD or /MT itself. The level, the same for
    // all, is seen in the commands that scripts/test-toolchains reads.
    assert_eq!(setup::own_flags(&Family::Gnu), ["-std=c++20", "-fvisibility=hidden", "-fno-lto"]);
    assert_eq!(setup::own_flags(&Family::Msvc), ["/std:c++20", "/EHsc", "/utf-8"]);
}

#[test]
fn cpp_runtime_chosen_as_cc_chooses_it() {
    // cc 1.0.73's choice: CXXSTDLIB if set, empty meaning none; else none
    // for MSVC, LLVM's libc++ where it is the system's C++ library, the
    // NDK's shared libc++ on Android, and GCC's libstdc++ elsewhere.
    let cases = [
        ("x86_64-unknown-linux-gnu", None, Some("stdc++")),
        ("x86_64-pc-windows-gnu", None, Some("stdc++")),
        ("x86_64-unknown-netbsd", None, Some("stdc++")),
        ("aarch64-apple-darwin", None, Some("c++")),
        ("x86_64-unknown-freebsd", None, Some("c++")),
        ("x86_64-unknown-openbsd", None, Some("c++")),
        ("aarch64-linux-android", None, Some("c++_shared")),
        ("x86_64-pc-windows-msvc", None, None),
        ("x86_64-unknown-linux-gnu", Some("c++"), Some("c++")),
        ("x86_64-unknown-linux-gnu", Some(""), None),
        ("x86_64-pc-windows-msvc", Some("stdc++"), Some("stdc++")),
    ];
    for (target, variable, runtime) in cases {
        assert_eq!(setup::cpp_runtime(target, variable).as_deref(), runtime, "{target}, CXXSTDLIB {variable:?}");
    }
    // The forms a variable is looked up by, most specific first; the third
    // is HOST_ in a build for the machine that runs it, TARGET_ otherwise.
    let linux = "x86_64-unknown-linux-gnu";
    let forms =
        ["CXXSTDLIB_x86_64-unknown-linux-gnu", "CXXSTDLIB_x86_64_unknown_linux_gnu", "HOST_CXXSTDLIB", "CXXSTDLIB"];
    assert_eq!(setup::variable_forms("CXXSTDLIB", linux, linux), forms);
    let cross = setup::variable_forms("CXX", "aarch64-linux-android", linux);
    assert_eq!(cross, ["CXX_aarch64-linux-android", "CXX_aarch64_linux_android", "TARGET_CXX", "CXX"]);
}

#[test]
fn variable_read_by_its_first_set_form() {
    // Names no other test reads, as `cc` would look them up in a build for this machine.
    let linux = "x86_64-unknown-linux-gnu";
    assert_eq!(setup::first_set("TARNEL_TEST_UNSET", linux, linux), None);
    std::env::set_var("TARNEL_TEST_SET", "bare");
    std::env::set_var("HOST_TARNEL_TEST_SET", "host");
    let found = setup::first_set("TARNEL_TEST_SET", linux, linux);
    assert_eq!(found, Some(("HOST_TARNEL_TEST_SET".to_owned(), "host".to_owned())));
    // Set but empty is set: an empty CXXSTDLIB means no runtime.
    std::env::set_var("TARNEL_TEST_SET_x86_64_unknown_linux_gnu", "");
    let found = setup::first_set("TARNEL_TEST_SET", linux, linux);
    assert_eq!(found, Some(("TARNEL_TEST_SET_x86_64_unknown_linux_gnu".to_owned(), String::new())));
}

const MARK: &str = "headers_mark.inc";

fn units() -> PathBuf {
    Path::new(env!("CARGO_MANIFEST_DIR")).join("core/units")
}

/// What `unit` includes by a quoted path.
fn included(unit: &Path) -> Vec<String> {
    let text = std::fs::read_to_string(unit).unwrap_or_else(|error| panic!("{}: {error}", unit.display()));
    text.lines().filter_map(|line| line.strip_prefix("#include \"")?.strip_suffix('"')).map(str::to_owned).collect()
}

/// Every C++ source under `dir`, by its path there after `prefix`.
fn sources_under(dir: &Path, prefix: &str, found: &mut Vec<String>) {
    for entry in std::fs::read_dir(dir).unwrap() {
        let path = entry.unwrap().path();
        let name = format!("{prefix}{}", path.file_name().unwrap().to_str().unwrap());
        if path.is_dir() {
            sources_under(&path, &format!("{name}/"), found);
        } else if name.ends_with(".cpp") {
            found.push(name);
        }
    }
}

fn folder_of(path: &str) -> &str {
    path.rsplit_once('/').map_or("", |(folder, _)| folder)
}

/// What is wrong with how `parts` (each a name and what it includes) hold
/// `sources`: each message names the source and what to do.
fn unit_problems(sources: &[String], parts: &[(&str, Vec<String>)]) -> Vec<String> {
    let mut problems = Vec::new();
    for source in sources {
        let holders: Vec<&str> =
            parts.iter().filter(|(_, held)| held.contains(source)).map(|(part, _)| *part).collect();
        if holders.len() > 1 {
            problems.push(format!(
                "core/src/{source} is in {} units ({}): keep it in one",
                holders.len(),
                holders.join(", ")
            ));
        } else if holders.is_empty() {
            let folder = folder_of(source);
            let of_folder =
                |held: &Vec<String>| held.iter().filter(|path| *path != MARK && folder_of(path) == folder).count();
            let (best, held) = parts.iter().max_by_key(|(_, held)| (of_folder(held), Reverse(held.len()))).unwrap();
            let why = match of_folder(held) {
                0 => "the part with the fewest sources".to_owned(),
                _ => format!("the part that holds most of core/src/{folder}/"),
            };
            problems.push(format!(
                "core/src/{source} is in no unit: add `#include \"{source}\"` to core/units/{best}, {why} (keep the \
                 parts about equal in compile time: scripts/bench-core-levels --only parts)"
            ));
        }
    }
    for (part, held) in parts {
        for path in held {
            if path != MARK && !sources.contains(path) {
                problems.push(format!("core/units/{part} includes {path}, which is no source under core/src"));
            }
        }
    }
    let marked: Vec<&str> =
        parts.iter().filter(|(_, held)| held.iter().any(|path| path == MARK)).map(|(part, _)| *part).collect();
    if marked.len() != 1 {
        problems.push(format!(
            "the headers' mark ({MARK}) is in {} parts ({}), not one",
            marked.len(),
            marked.join(", ")
        ));
    }
    problems
}

#[test]
fn every_source_is_in_exactly_one_unit() {
    // The whole core as one unit is the parts, in order.
    assert_eq!(included(&units().join(setup::WHOLE)), setup::PARTS);
    let parts = setup::PARTS.map(|part| (part, included(&units().join(part))));
    let mut sources = Vec::new();
    sources_under(&Path::new(env!("CARGO_MANIFEST_DIR")).join("core/src"), "", &mut sources);
    sources.sort();
    assert!(sources.len() > 20, "{sources:?}");
    let problems = unit_problems(&sources, &parts);
    assert!(problems.is_empty(), "{}", problems.join("\n"));

    // What each fault is told as.
    let owned = |paths: &[&str]| paths.iter().map(|path| path.to_string()).collect::<Vec<_>>();
    let sources = owned(&["base/a.cpp", "syntax/b.cpp", "syntax/c.cpp", "syntax/new.cpp", "top.cpp"]);
    let parts = [
        ("one.cpp", owned(&["base/a.cpp", "syntax/b.cpp", MARK])),
        ("two.cpp", owned(&["syntax/b.cpp", "syntax/c.cpp", "syntax/gone.cpp", MARK])),
    ];
    let problems = unit_problems(&sources, &parts);
    let expected = [
        "core/src/syntax/b.cpp is in 2 units (one.cpp, two.cpp): keep it in one",
        "core/src/syntax/new.cpp is in no unit: add `#include \"syntax/new.cpp\"` to core/units/two.cpp, the part that \
         holds most of core/src/syntax/ (keep the parts about equal in compile time: scripts/bench-core-levels --only \
         parts)",
        "core/src/top.cpp is in no unit: add `#include \"top.cpp\"` to core/units/one.cpp, the part with the fewest \
         sources (keep the parts about equal in compile time: scripts/bench-core-levels --only parts)",
        "core/units/two.cpp includes syntax/gone.cpp, which is no source under core/src",
        "the headers' mark (headers_mark.inc) is in 2 parts (one.cpp, two.cpp), not one",
    ];
    assert_eq!(problems, expected);
}

#[test]
fn mark_tells_the_cpp_library_of_the_headers() {
    // The mark alone, compiled with each compiler and C++ library this
    // machine has, is read back for each runtime.
    let dir = std::env::temp_dir().join(format!("tarnel_headers_test_{}", std::process::id()));
    std::fs::create_dir_all(&dir).unwrap();
    let source = dir.join("unit.cpp");
    std::fs::write(&source, format!("#include \"{}\"\n", units().join(MARK).display())).unwrap();
    let compile = |name: &str, compiler: &str, flags: &[&str]| {
        let object = dir.join(format!("{name}.o"));
        let mut command = Command::new(compiler);
        command.args(["-std=c++20", "-c"]).args(flags).arg(&source).arg("-o").arg(&object);
        assert!(command.status().expect("the compiler runs").success(), "{command:?}");
        let archive = dir.join(format!("lib{name}.a"));
        assert!(Command::new("ar").arg("crs").arg(&archive).arg(&object).status().expect("ar runs").success());
        archive
    };
    let gcc = compile("gcc", "g++", &[]);
    let clang = compile("clang", "clang++", &[]);
    let libcxx = compile("libcxx", "clang++", &["-stdlib=libc++"]);
    let cases = [
        (&gcc, Some("stdc++"), true),
        (&clang, Some("stdc++"), true),
        (&libcxx, Some("c++"), true),
        (&libcxx, Some("c++_shared"), true),
        (&gcc, Some("c++"), false),
        (&libcxx, Some("stdc++"), false),
        // No runtime, or one we cannot tell, always leaves it to the probe.
        (&gcc, None, false),
        (&gcc, Some("stdc++6"), false),
        (&dir.join("libmissing.a"), Some("stdc++"), false),
    ];
    for (archive, runtime, matches) in cases {
        assert_eq!(setup::headers_match(runtime, archive), matches, "{}, {runtime:?}", archive.display());
    }
    std::fs::remove_dir_all(&dir).unwrap();
}

fn symbols(names: &[&str]) -> Vec<String> {
    names.iter().map(|name| name.to_string()).collect()
}

#[test]
fn linker_output_read_as_a_verdict() {
    // What GNU ld, lld and Apple's ld print for libc++ objects linked with libstdc++.
    let gnu_ld = "\
  = note: /usr/bin/ld: libtarnel_core.a(tarnel_core.o): in function `tarnel::decode_input(tarnel_input const&)':
          tarnel_core.cpp:(.text+0x1f): undefined reference to `std::__1::basic_string<char>::~basic_string()'
          /usr/bin/ld: tarnel_core.cpp:(.text+0x4a): undefined reference to `std::__1::basic_string<char>::~basic_string()'
          /usr/bin/ld: tarnel_core.cpp:(.text+0x5b): undefined reference to `__cxa_call_terminate'
          collect2: error: ld returned 1 exit status";
    let lld = "  = note: rust-lld: error: undefined symbol: std::__1::__shared_count::~__shared_count()";
    let apple =
        "  = note: Undefined symbols for architecture arm64:\n    \"__ZNSt3__16localeD1Ev\", referenced from:\n      \
                 tarnel::render() in libtarnel_core.a(tarnel_core.o)\n    \"__Znwm\", referenced from:\n    \
                 \"__ZTISt9exception\", referenced from:\n    \"___cxa_throw\", referenced from:";
    let cases = [
        (
            gnu_ld,
            Verdict::WrongRuntime(symbols(&["std::__1::basic_string<char>::~basic_string()", "__cxa_call_terminate"])),
        ),
        (lld, Verdict::WrongRuntime(symbols(&["std::__1::__shared_count::~__shared_count()"]))),
        (apple, Verdict::WrongRuntime(symbols(&["__ZNSt3__16localeD1Ev", "__Znwm", "__ZTISt9exception"]))),
        // A runtime that is not installed: the linker cannot find it at all.
        ("  = note: /usr/bin/ld: cannot find -lc++: No such file or directory", Verdict::LinkFails),
        // Objects of LTO bytecode define nothing, the entry point included,
        // whatever else is missing; as Apple's ld names it too.
        (
            "rust-lld: error: undefined symbol: tarnel_expand\nrust-lld: error: undefined symbol: std::terminate()",
            Verdict::NoEntryPoint,
        ),
        ("Undefined symbols for architecture x86_64:\n  \"_tarnel_expand\", referenced from:", Verdict::NoEntryPoint),
        // A sanitizer's runtime: named as what it is, before any runtime symbol.
        (
            "undefined reference to `__asan_report_load8'\nundefined reference to `operator new(unsigned long)'\n\
             undefined reference to `__asan_init'\nundefined reference to `__asan_version_mismatch_check_v8'\n\
             undefined reference to `__asan_register_globals'",
            Verdict::Foreign(symbols(&["__asan_report_load8", "__asan_init", "__asan_version_mismatch_check_v8"])),
        ),
        // Only the first three undefined symbols are quoted.
        (
            "undefined symbol: std::a\nundefined symbol: std::b\nundefined symbol: std::c\nundefined symbol: std::d",
            Verdict::WrongRuntime(symbols(&["std::a", "std::b", "std::c"])),
        ),
    ];
    for (output, verdict) in cases {
        assert_eq!(verdict_of_link(output), verdict, "{output}");
    }
}

fn assert_contains(text: &str, parts: &[&str]) {
    for part in parts {
        assert!(text.contains(part), "{part:?} missing from:\n{text}");
    }
}

#[test]
fn messages_name_the_cause_and_the_variable_to_set() {
    let log = Path::new("out/runtime_probe/link.log");
    let setup = |runtime: Option<&str>, variable: Option<&str>, compiler: &str| Setup {
        runtime: runtime.map(str::to_owned),
        runtime_variable: variable.map(str::to_owned),
        compiler: compiler.to_owned(),
        archive: "tarnel_core",
        dir: Path::new("out"),
    };
    let triple = "x86_64-unknown-linux-gnu";
    let libcxx = "clang++ -stdlib=libc++";
    let wrong = Verdict::WrongRuntime(symbols(&["std::__1::cout"]));

    let by_default = message(&wrong, &setup(Some("stdc++"), None, libcxx), triple, log);
    assert_contains(
        &by_default,
        &[
            "the C++ runtime `stdc++` (the default for x86_64-unknown-linux-gnu; CXXSTDLIB is unset)",
            "is not the one its objects need",
            "\n  std::__1::cout\n",
            "the C++ library that `clang++ -stdlib=libc++` selects",
            "Set CXXSTDLIB to that library's link name: CXXSTDLIB=c++ for LLVM's libc++",
            "out/runtime_probe/link.log",
        ],
    );
    let by_variable = message(&wrong, &setup(Some("stdc++"), Some("HOST_CXXSTDLIB"), libcxx), triple, log);
    assert_contains(&by_variable, &["the C++ runtime `stdc++` (set by HOST_CXXSTDLIB)"]);

    let missing = message(&Verdict::LinkFails, &setup(Some("c++"), Some("CXXSTDLIB"), libcxx), triple, log);
    assert_contains(
        &missing,
        &["with the C++ runtime `c++` (set by CXXSTDLIB) fails to link", "CXX_x86_64-unknown-linux-gnu or HOST_CXX"],
    );
    let none = message(&Verdict::LinkFails, &setup(None, Some("CXXSTDLIB"), libcxx), triple, log);
    assert_contains(&none, &["with the C++ runtime (none) (set by CXXSTDLIB)"]);

    let not_found = Verdict::DoesNotStart("exit status: 127: libc++.so.1: cannot open shared object file".to_owned());
    let loader = message(&not_found, &setup(Some("c++"), Some("CXXSTDLIB"), libcxx), triple, log);
    assert_contains(&loader, &["does not start (exit status: 127: libc++.so.1", "where the dynamic loader finds it"]);

    // Neither LTO bytecode nor a sanitizer's runtime is the C++ runtime's
    // fault: the flags are named, not CXXSTDLIB.
    let lto = message(&Verdict::NoEntryPoint, &setup(Some("stdc++"), None, "g++ -flto"), triple, log);
    assert_contains(&lto, &["does not define its entry point `tarnel_expand`", "`g++ -flto`", "bytecode", "CXXFLAGS"]);
    let asan = Verdict::Foreign(symbols(&["__asan_init", "__asan_report_load8"]));
    let asan = message(&asan, &setup(Some("stdc++"), None, "g++ -fsanitize=address"), triple, log);
    assert_contains(
        &asan,
        &["\n  __asan_init\n  __asan_report_load8\n", "`g++ -fsanitize=address`", "sanitizer", "CXXFLAGS"],
    );
    for text in [lto, asan] {
        assert!(!text.contains("CXXSTDLIB"), "{text}");
    }
}

/// Compiles, with `compiler` and `flags`, an entry point that needs the C++
/// runtime into `dir`'s archive `lib{name}.a`, as `cc` would.
fn archive(dir: &Path, name: &str, compiler: &str, flags: &[&str]) {
    let source = dir.join("entry.cpp");
    let text = "#include <string>\nextern \"C\" int tarnel_expand(int n) { return int(std::string(n, 'x').size()); }\n";
    std::fs::write(&source, text).unwrap();
    let object = dir.join(format!("{name}.o"));
    let mut command = Command::new(compiler);
    command.args(["-std=c++20", "-fPIC", "-c"]).args(flags).arg(&source).arg("-o").arg(&object);
    assert!(command.status().expect("the compiler runs").success(), "{command:?}");
    let status = Command::new("ar").arg("crs").arg(dir.join(format!("lib{name}.a"))).arg(&object).status();
    assert!(status.expect("ar runs").success());
}

#[test]
fn probe_accepts_a_loadable_archive_and_refuses_the_rest() {
    let dir = std::env::temp_dir().join(format!("tarnel_probe_test_{}", std::process::id()));
    std::fs::create_dir_all(&dir).unwrap();
    let check = |archive: &str, runtime: Option<&str>, compiler: &str| {
        let setup = Setup {
            runtime: runtime.map(str::to_owned),
            runtime_variable: None,
            compiler: compiler.to_owned(),
            archive,
            dir: &dir,
        };
        runtime_probe::check(&setup)
    };
    // GCC's driver selects libstdc++ on the machines the tests run on.
    archive(&dir, "plain", "g++", &[]);
    assert_eq!(check("plain", Some("stdc++"), "g++"), Ok(()));
    // Accepted by the cheaper form, which names the shared libstd it needs;
    // the static form, which gives every refusal below, names none.
    let names_shared_std = || {
        let program = std::fs::read(dir.join("runtime_probe").join("runtime_probe")).unwrap();
        program.windows(7).any(|bytes| bytes == b"libstd-")
    };
    assert!(names_shared_std(), "the probe was not linked to a shared libstd");
    // Where that form cannot link (a shared libstd unwinds, and cannot serve
    // a program that aborts), the static form accepts what it did before.
    std::env::set_var("CARGO_ENCODED_RUSTFLAGS", "-Cpanic=abort");
    let accepted = check("plain", Some("stdc++"), "g++");
    std::env::remove_var("CARGO_ENCODED_RUSTFLAGS");
    assert_eq!(accepted, Ok(()));
    assert!(!names_shared_std(), "the probe was not linked statically");
    let refused = check("plain", None, "g++").expect_err("objects that need a runtime, linked without one");
    assert_contains(&refused, &["is not the one its objects need", "Set CXXSTDLIB to"]);

    // Objects that hold only GCC's LTO bytecode cannot serve the library
    // when rust-lld links it, as rustc does here: it reads no GCC bytecode.
    // (GNU ld with GCC's plugin, Rust's linker before 1.90, would link both.)
    archive(&dir, "bytecode", "g++", &["-flto"]);
    let refused = check("bytecode", Some("stdc++"), "g++ -flto").expect_err("an archive of LTO bytecode");
    assert_contains(&refused, &["does not define its entry point `tarnel_expand`", "CXXFLAGS"]);

    // The sanitizer's runtime is missing, not the C++ runtime.
    archive(&dir, "sanitized", "g++", &["-fsanitize=address"]);
    let refused = check("sanitized", Some("stdc++"), "g++ -fsanitize=address").expect_err("objects that need ASan");
    assert_contains(&refused, &["__asan_", "sanitizer's runtime", "Remove that flag from CXXFLAGS"]);
    assert!(!refused.contains("CXXSTDLIB"), "{refused}");
    std::fs::remove_dir_all(&dir).unwrap();
}
