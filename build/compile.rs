//! Compiles the sources and puts the objects into one static archive, with
//! the programs and arguments that the toolchain names.

use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Mutex;
use std::thread;

use crate::process::{check, fail, run, show};
use crate::toolchain::{Style, Toolchain};

/// One source and the object it compiles to.
pub struct Job {
    pub source: PathBuf,
    pub object: PathBuf,
}

/// Runs one compiler process per source, at most `toolchain.jobs` at a time.
pub fn compile_all(toolchain: &Toolchain, includes: &[&Path], jobs: &[Job]) {
    let compiler = &toolchain.compiler[0];
    let workers = toolchain.jobs.min(jobs.len());
    let next = AtomicUsize::new(0);
    let failures = Mutex::new(Vec::new());
    let cannot_start = Mutex::new(None);
    thread::scope(|scope| {
        for _ in 0..workers {
            scope.spawn(|| {
                while let Some(job) = jobs.get(next.fetch_add(1, Ordering::Relaxed)) {
                    let mut command = Command::new(compiler);
                    command.args(toolchain.compile_args(includes, &job.source, &job.object));
                    match command.output() {
                        Ok(output) if output.status.success() => {}
                        Ok(output) => failures.lock().unwrap().push((job.source.clone(), output)),
                        Err(error) => {
                            // Said once, not once per source.
                            cannot_start.lock().unwrap().get_or_insert(error);
                            next.store(jobs.len(), Ordering::Relaxed);
                        }
                    }
                }
            });
        }
    });
    if let Some(error) = cannot_start.into_inner().unwrap() {
        fail(&format!("cannot run `{compiler}`: {error}. {}", missing(toolchain.style, "CXX", "cl.exe")));
    }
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

/// Writes the archive `archive` afresh from the jobs' objects.
pub fn archive(toolchain: &Toolchain, archive: &Path, jobs: &[Job]) {
    // `ar` adds to an existing archive; start afresh so that removed sources
    // leave no objects behind.
    let _ = fs::remove_file(archive);
    let archiver = &toolchain.archiver[0];
    let objects: Vec<&Path> = jobs.iter().map(|job| job.object.as_path()).collect();
    let mut command = Command::new(archiver);
    command.args(toolchain.archive_args(archive, &objects));
    check(archiver, run(&mut command, archiver, &missing(toolchain.style, "AR", "lib.exe")));
}

fn missing(style: Style, variable: &str, msvc_program: &str) -> String {
    match style {
        Style::Gnu => format!("Install it, or name the program to use in {variable}."),
        Style::Msvc => format!(
            "Run cargo from a Visual Studio developer command prompt, which puts {msvc_program} in PATH, \
             or name the program to use in {variable}."
        ),
    }
}
