//! Compiles the core's parts at once, each with the command that `cc` would
//! run for it (its compiler, flags and variables), at most as many compiler
//! processes at a time as cargo allows jobs. Each part's messages and its
//! exit are printed as `cc` prints them, and a failure is worded as `cc`
//! words it, so that the build script tells the cause as for its own.

use std::env;
use std::ffi::OsString;
use std::io::{BufRead, BufReader, ErrorKind, Write};
use std::path::{Path, PathBuf};
use std::process::{Child, Stdio};

/// How many jobs cargo allows the build at once (`NUM_JOBS`); 1 if unset.
pub fn jobs() -> usize {
    match env::var("NUM_JOBS") {
        Ok(jobs) => jobs.parse().unwrap_or(1),
        Err(_) => 1,
    }
}

/// Compiles each of `parts`, in `units`, into an object in `out_dir`, at
/// most `jobs` at once, with `compiler`; the objects, or the first failure.
pub fn compile(
    compiler: &cc::Tool,
    units: &Path,
    parts: &[&str],
    out_dir: &Path,
    jobs: usize,
) -> Result<Vec<PathBuf>, String> {
    let name = match compiler.path().file_name() {
        Some(name) => name.to_string_lossy().into_owned(),
        None => compiler.path().display().to_string(),
    };
    let (mut objects, mut failure) = (Vec::new(), None);
    let mut running: Vec<(Child, String)> = Vec::new();
    for part in parts {
        // Oldest first: the parts take about as long as each other.
        if running.len() == jobs {
            let (child, shown) = running.remove(0);
            note(finish(child, &shown, &name), &mut failure);
        }
        if failure.is_some() {
            break;
        }
        let object = out_dir.join(part).with_extension("o");
        let mut command = compiler.to_command();
        if compiler.is_like_msvc() {
            let mut output = OsString::from("-Fo");
            output.push(&object);
            command.arg(output);
        } else {
            command.arg("-o").arg(&object);
        }
        command.arg("-c").arg(units.join(part));
        let shown = format!("{command:?}");
        println!("running: {shown}");
        match command.stderr(Stdio::piped()).spawn() {
            Ok(child) => {
                running.push((child, shown));
                objects.push(object);
            }
            Err(error) if error.kind() == ErrorKind::NotFound => {
                failure = Some(format!("ToolNotFound: Failed to find tool. Is `{name}` installed?"));
            }
            Err(error) => {
                failure = Some(format!("ToolExecError: Command {shown} with args {name:?} failed to start: {error:?}"));
            }
        }
    }
    for (child, shown) in running {
        note(finish(child, &shown, &name), &mut failure);
    }
    match failure {
        Some(failure) => Err(failure),
        None => Ok(objects),
    }
}

/// Keeps the first failure: the one whose messages come first.
fn note(result: Result<(), String>, failure: &mut Option<String>) {
    if let (Err(error), true) = (result, failure.is_none()) {
        *failure = Some(error);
    }
}

/// Waits for one part's compiler, passing its messages on to cargo as
/// warnings, each line whole.
fn finish(mut child: Child, shown: &str, name: &str) -> Result<(), String> {
    if let Some(messages) = child.stderr.take() {
        let mut out = std::io::stdout().lock();
        let mut lines = BufReader::new(messages).split(b'\n');
        while let Some(Ok(line)) = lines.next() {
            let mut warning = b"cargo:warning=".to_vec();
            warning.extend_from_slice(&line);
            warning.push(b'\n');
            let _ = out.write_all(&warning);
        }
    }
    let status = match child.wait() {
        Ok(status) => status,
        Err(_) => {
            return Err(format!(
                "ToolExecError: Failed to wait on spawned child process, command {shown} with args {name:?}."
            ));
        }
    };
    println!("{status}");
    if status.success() {
        return Ok(());
    }
    Err(format!(
        "ToolExecError: Command {shown} with args {name:?} did not execute successfully (status code {status})."
    ))
}
