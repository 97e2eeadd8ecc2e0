//! Compiles the C++ core into a static archive and links it, with no build
//! dependencies: the system compiler ($CXX, else c++) and archiver ($AR, else
//! ar) do the work, one compiler process per source, run in parallel.

use std::env;
use std::fs;
use std::io::{self, Write};
use std::path::{Path, PathBuf};
use std::process::{Command, Output};
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Mutex;
use std::thread;

const ARCHIVE_NAME: &str = "tarnel_core";

fn main() {
    let manifest_dir = PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").expect("cargo sets CARGO_MANIFEST_DIR"));
    let out_dir = PathBuf::from(env::var_os("OUT_DIR").expect("cargo sets OUT_DIR"));
    let core = manifest_dir.join("core");
    let source_root = core.join("src");
    let include_root = core.join("include");

    println!("cargo:rerun-if-changed=build.rs");
    for variable in ["CXX", "CXXFLAGS", "AR"] {
        println!("cargo:rerun-if-env-changed={variable}");
    }

    let mut files = Vec::new();
    collect_files(&source_root, &mut files);
    collect_files(&include_root, &mut files);
    files.sort();
    for file in &files {
        println!("cargo:rerun-if-changed={}", file.display());
    }
    // A new or deleted source must rebuild too; watching the folders covers that.
    println!("cargo:rerun-if-changed={}", source_root.display());
    println!("cargo:rerun-if-changed={}", include_root.display());

    let sources: Vec<&PathBuf> = files.iter().filter(|file| file.extension().is_some_and(|ext| ext == "cpp")).collect();
    if sources.is_empty() {
        fail(&format!("no C++ sources found under {}", source_root.display()));
    }

    let compiler = env::var("CXX").unwrap_or_else(|_| "c++".to_owned());
    let mut flags: Vec<String> =
        ["-std=c++20", "-fPIC", "-fvisibility=hidden", "-O2"].iter().map(|flag| flag.to_string()).collect();
    flags.push(format!("-I{}", include_root.display()));
    flags.push(format!("-I{}", source_root.display()));
    if let Ok(extra) = env::var("CXXFLAGS") {
        flags.extend(extra.split_whitespace().map(str::to_owned));
    }

    let jobs: Vec<(PathBuf, PathBuf)> = sources
        .iter()
        .map(|source| {
            let relative = source.strip_prefix(&source_root).expect("sources lie under core/src");
            // Flatten the relative path so that equal file names in two folders do not collide.
            let object_name = relative.to_string_lossy().replace(['/', '\\'], "__") + ".o";
            ((*source).clone(), out_dir.join(object_name))
        })
        .collect();

    compile_all(&compiler, &flags, &jobs);

    let archive = out_dir.join(format!("lib{ARCHIVE_NAME}.a"));
    // `ar` appends to an existing archive; start afresh so removed sources leave no objects behind.
    let _ = fs::remove_file(&archive);
    let archiver = env::var("AR").unwrap_or_else(|_| "ar".to_owned());
    let mut command = Command::new(&archiver);
    command.arg("crs").arg(&archive);
    command.args(jobs.iter().map(|(_, object)| object));
    check(&archiver, run(&mut command, &archiver));

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static={ARCHIVE_NAME}");
    println!("cargo:rustc-link-lib=dylib=stdc++");
}

fn collect_files(root: &Path, files: &mut Vec<PathBuf>) {
    let mut pending = vec![root.to_path_buf()];
    while let Some(dir) = pending.pop() {
        let entries =
            fs::read_dir(&dir).unwrap_or_else(|error| fail(&format!("cannot read {}: {error}", dir.display())));
        for entry in entries {
            let path = entry.unwrap_or_else(|error| fail(&format!("cannot read {}: {error}", dir.display()))).path();
            if path.is_dir() {
                pending.push(path);
            } else {
                files.push(path);
            }
        }
    }
}

/// Runs one compiler process per source, as many at a time as there are CPUs.
fn compile_all(compiler: &str, flags: &[String], jobs: &[(PathBuf, PathBuf)]) {
    let workers = thread::available_parallelism().map_or(4, |n| n.get()).min(jobs.len());
    let next = AtomicUsize::new(0);
    let failures = Mutex::new(Vec::new());
    thread::scope(|scope| {
        for _ in 0..workers {
            scope.spawn(|| loop {
                let index = next.fetch_add(1, Ordering::Relaxed);
                let Some((source, object)) = jobs.get(index) else { break };
                let mut command = Command::new(compiler);
                command.args(flags).arg("-c").arg(source).arg("-o").arg(object);
                let output = run(&mut command, compiler);
                if !output.status.success() {
                    failures.lock().unwrap().push((source.clone(), output));
                }
            });
        }
    });
    let failures = failures.into_inner().unwrap();
    if let Some((source, output)) = failures.first() {
        for (_, output) in &failures {
            show(output);
        }
        fail(&format!(
            "{compiler} failed on {} source(s), first {} ({})",
            failures.len(),
            source.display(),
            output.status
        ));
    }
}

fn run(command: &mut Command, program: &str) -> Output {
    command.output().unwrap_or_else(|error| fail(&format!("cannot run `{program}`: {error}")))
}

fn check(program: &str, output: Output) {
    if !output.status.success() {
        show(&output);
        fail(&format!("`{program}` failed ({})", output.status));
    }
}

fn show(output: &Output) {
    // Cargo prints a failed build script's output, so the compiler's own
    // diagnostics reach the user unchanged.
    let _ = io::stderr().write_all(&output.stdout);
    let _ = io::stderr().write_all(&output.stderr);
}

fn fail(message: &str) -> ! {
    eprintln!("error: {message}");
    std::process::exit(1);
}
