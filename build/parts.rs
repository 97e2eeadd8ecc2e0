//! Compiles the core's parts at once, each with the command that `cc` would
//! run for it: its compiler, flags and variables. Each part's messages and
//! exit are printed as `cc` prints its own, and a failure is worded as `cc`
//! words it, so that the build script tells its cause the same way.

use std::env;
use std::ffi::OsString;
use std::io::{Error, ErrorKind, Write};
use std::path::{Path, PathBuf};
use std::process::{Command, Stdio};

/// How many jobs cargo allows the build at once (`NUM_JOBS`); 1 if unset.
pub fn jobs() -> usize {
    match env::var("NUM_JOBS") {
        Ok(jobs) => jobs.parse().unwrap_or(1),
        Err(_) => 1,
    }
}

/// The object that `compile` makes of `part`.
pub fn object(out_dir: &Path, part: &str) -> PathBuf {
    out_dir.join(part).with_extension("o")
}

/// Compiles each of `parts`, in `units`, into its object in `out_dir`, all
/// at once, with `compiler`: a part is started, then the rest, and it is
/// waited for once they have ended. The error is the first part's failure.
pub fn compile(compiler: &cc::Tool, units: &Path, parts: &[&str], out_dir: &Path) -> Result<(), String> {
    let (part, rest) = match parts {
        [part, rest @ ..] => (part, rest),
        [] => return Ok(()),
    };
    let mut command = compiler.to_command();
    if compiler.is_like_msvc() {
        let mut output = OsString::from("-Fo");
        output.push(object(out_dir, part));
        command.arg(output);
    } else {
        command.arg("-o").arg(object(out_dir, part));
    }
    command.arg("-c").arg(units.join(part));
    println!("running: {command:?}");
    let child = match command.stderr(Stdio::piped()).spawn() {
        Ok(child) => child,
        Err(error) => return Err(failure(kind(&error), &command, &error.to_string())),
    };
    let rest = compile(compiler, units, rest, out_dir);
    let output = match child.wait_with_output() {
        Ok(output) => output,
        Err(error) => return Err(failure(kind(&error), &command, &error.to_string())),
    };
    // Each line of its messages a warning, which cargo shows.
    let (mut stdout, messages, mut start) = (std::io::stdout(), &output.stderr, 0);
    while start < messages.len() {
        let mut end = start;
        while end < messages.len() && messages[end] != b'\n' {
            end += 1;
        }
        let _ = stdout.write_all(b"cargo:warning=");
        let _ = stdout.write_all(&messages[start..end]);
        let _ = stdout.write_all(b"\n");
        start = end + 1;
    }
    println!("{}", output.status);
    if !output.status.success() {
        let status = format!("did not execute successfully (status code {}).", output.status);
        return Err(failure("ToolExecError", &command, &status));
    }
    rest
}

/// What went wrong with `command`, as `cc` words a compiler's failure: the
/// build script tells a compiler that cannot be found by `ToolNotFound`.
fn failure(kind: &str, command: &Command, what: &str) -> String {
    let name = Path::new(command.get_program()).file_name().unwrap_or_default().to_string_lossy();
    format!("{kind}: Command {command:?} with args {name:?} {what}")
}

fn kind(error: &Error) -> &'static str {
    match error.kind() {
        ErrorKind::NotFound => "ToolNotFound",
        _ => "ToolExecError",
    }
}
