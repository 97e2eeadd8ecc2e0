//! Running programs, and stopping the build with a message.

use std::io::{self, Write};
use std::process::{Command, Output};

/// Runs `command` to its end; `hint` says what to do when it cannot start.
pub fn run(command: &mut Command, program: &str, hint: &str) -> Output {
    command.output().unwrap_or_else(|error| fail(&format!("cannot run `{program}`: {error}. {hint}")))
}

pub fn check(program: &str, output: Output) {
    if !output.status.success() {
        show(&output);
        fail(&format!("`{program}` failed ({})", output.status));
    }
}

pub fn show(output: &Output) {
    // Cargo prints a failed build script's output, so the compiler's own
    // diagnostics reach the user unchanged.
    let _ = io::stderr().write_all(&output.stdout);
    let _ = io::stderr().write_all(&output.stderr);
}

pub fn fail(message: &str) -> ! {
    eprintln!("error: {message}");
    std::process::exit(1);
}
