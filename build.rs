//! Compiles the C++ core (everything under core/src) into a static archive
//! and links it, with no build dependencies. The compiler, flags, archiver
//! and C++ runtime follow the target and the variables Rust users know from
//! the ecosystem's C/C++ build tooling (`build/toolchain.rs`); a probe then
//! proves that the result is a library the compiler can load.

#[path = "build/compile.rs"]
mod compile;
#[path = "build/process.rs"]
mod process;
#[path = "build/runtime_probe.rs"]
mod runtime_probe;
#[path = "build/toolchain.rs"]
mod toolchain;

use std::env;
use std::fs;
use std::path::{Path, PathBuf};
use std::thread;

use compile::Job;
use process::fail;
use toolchain::Target;

const ARCHIVE_NAME: &str = "tarnel_core";

fn main() {
    let manifest_dir = PathBuf::from(cargo_var("CARGO_MANIFEST_DIR"));
    let out_dir = PathBuf::from(cargo_var("OUT_DIR"));
    let core = manifest_dir.join("core");
    let source_root = core.join("src");
    let include_root = core.join("include");

    println!("cargo:rerun-if-changed=build.rs");
    println!("cargo:rerun-if-changed={}", manifest_dir.join("build").display());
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

    let triple = cargo_var("TARGET");
    let features = env::var("CARGO_CFG_TARGET_FEATURE").unwrap_or_default();
    let (os, target_env, vendor) = (cfg("OS"), cfg("ENV"), cfg("VENDOR"));
    let target = Target {
        triple: &triple,
        os: &os,
        env: &target_env,
        vendor: &vendor,
        crt_static: features.split(',').any(|feature| feature == "crt-static"),
    };
    let cpus = thread::available_parallelism().map_or(1, |n| n.get());
    let toolchain = toolchain::choose(&target, &|name| env::var(name).ok(), cpus);
    for variable in &toolchain.read {
        println!("cargo:rerun-if-env-changed={variable}");
    }

    let jobs: Vec<Job> = files
        .iter()
        .filter(|file| file.starts_with(&source_root) && file.extension().and_then(|ext| ext.to_str()) == Some("cpp"))
        .map(|source| {
            let relative = source.strip_prefix(&source_root).expect("sources lie under core/src");
            // Flatten the relative path so that equal file names in two folders do not collide.
            let name = relative.to_string_lossy().replace(['/', '\\'], "__");
            let object = out_dir.join(format!("{name}.{}", toolchain.style.object_suffix()));
            Job { source: source.clone(), object }
        })
        .collect();
    if jobs.is_empty() {
        fail(&format!("no C++ sources found under {}", source_root.display()));
    }

    compile::compile_all(&toolchain, &[&include_root, &source_root], &jobs);
    compile::archive(&toolchain, &out_dir.join(toolchain.style.archive_file_name(ARCHIVE_NAME)), &jobs);
    runtime_probe::check(&toolchain, &triple, ARCHIVE_NAME, &out_dir);

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static={ARCHIVE_NAME}");
    if let Some(runtime) = &toolchain.runtime {
        println!("cargo:rustc-link-lib=dylib={runtime}");
    }
}

fn cargo_var(name: &str) -> String {
    env::var(name).unwrap_or_else(|_| fail(&format!("{name} is not set: cargo sets it for a build script")))
}

/// A `CARGO_CFG_TARGET_*` value; empty where the target has none.
fn cfg(key: &str) -> String {
    env::var(format!("CARGO_CFG_TARGET_{key}")).unwrap_or_default()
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
