//! Running programs, and stopping the build with a message.

use std::io::{self, Write};
use std::process::{Command, Output};

pub fn run(command: &mut Command, program: &str) -> Output {
    command.output().unwrap_or_else(|error| fail(&format!("cannot run `{program}`: {error}")))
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
