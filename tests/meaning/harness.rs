//! Compiling a case in both forms and comparing them: the crate that holds
//! every case twice, its compile in one edition, and its run.

use std::fmt::Write as _;
use std::process::Command;

use crate::compiler::{assert_no_crash, compile_in_edition, scratch};

#[derive(Clone, Copy, PartialEq)]
pub enum Form {
    Plain,
    Dispatched,
}

/// The text with every `DISPATCH(D; ARMS)`, nested ones included, written in
/// `form`. The texts keep delimiters out of their literals, so counting them
/// finds where each dispatch ends.
pub fn render(text: &str, form: Form) -> String {
    const MARK: &str = "DISPATCH(";
    let Some(start) = text.find(MARK) else {
        return text.to_owned();
    };
    let inner_start = start + MARK.len();
    let (mut depth, mut semicolon, mut end) = (1, None, None);
    for (offset, c) in text[inner_start..].char_indices() {
        match c {
            '(' | '[' | '{' => depth += 1,
            ')' | ']' | '}' => depth -= 1,
            ';' if depth == 1 && semicolon.is_none() => semicolon = Some(inner_start + offset),
            _ => {}
        }
        if depth == 0 {
            end = Some(inner_start + offset);
            break;
        }
    }
    let end = end.unwrap_or_else(|| panic!("unbalanced DISPATCH in {text}"));
    let semicolon = semicolon.unwrap_or_else(|| panic!("DISPATCH without `;` in {text}"));
    let discriminant = render(text[inner_start..semicolon].trim(), form);
    let arms = render(text[semicolon + 1..end].trim(), form);
    let dispatch = match form {
        Form::Plain => format!("match {discriminant} {{ {arms} }}"),
        Form::Dispatched => format!("::tarnel_macros::match_byte! {{ {discriminant}, {arms} }}"),
    };
    format!("{}{dispatch}{}", &text[..start], render(&text[end + 1..], form))
}

/// What each generated crate holds besides its cases.
const SUPPORT: &str = include_str!("support.rs");

/// The line ranges of one case's two forms in the generated crate.
struct Lines {
    plain: std::ops::Range<usize>,
    dispatched: std::ops::Range<usize>,
}

/// The crate holding `prelude` and every case in both forms, and where each
/// case's forms stand in it.
fn crate_source(prelude: &str, cases: &[(String, &str, String, String)]) -> (String, Vec<Lines>) {
    let mut source = format!("extern crate tarnel_macros;\n\n{prelude}\n\n");
    let mut lines = Vec::new();
    for (index, (name, ty, items, body)) in cases.iter().enumerate() {
        let mut ranges = Vec::new();
        for form in [Form::Plain, Form::Dispatched] {
            let first = source.lines().count() + 1;
            let module = if form == Form::Plain { "plain" } else { "dispatched" };
            writeln!(
                source,
                "// {name}\nmod {module}_{index} {{\n    pub fn run(b: u8) -> {ty} {{\n        {}\n        {}\n    }}\n}}\n",
                render(items, form),
                render(body, form)
            )
            .unwrap();
            ranges.push(first..source.lines().count() + 1);
        }
        let dispatched = ranges.pop().unwrap();
        lines.push(Lines { plain: ranges.pop().unwrap(), dispatched });
    }
    source.push_str(SUPPORT);
    source.push_str("\nfn main() {\n    std::panic::set_hook(Box::new(|_| {}));\n    let mut same = true;\n");
    for (index, (name, ..)) in cases.iter().enumerate() {
        writeln!(source, "    same &= check(\"{name}\", plain_{index}::run, dispatched_{index}::run);").unwrap();
    }
    writeln!(
        source,
        "    println!(\"{{}} cases\", {});\n    std::process::exit(if same {{ 0 }} else {{ 1 }});\n}}",
        cases.len()
    )
    .unwrap();
    (source, lines)
}

/// Compiles and runs the crate of `cases`; returns what it printed. Fails on
/// any compile error, and on any warning that one form of a case draws and
/// the other does not. Edition 2021 crates are compiled with the lints of
/// the migration to 2024 too.
pub fn compare(name: &str, edition: &str, prelude: &str, cases: &[(String, &str, String, String)]) -> String {
    let (source, lines) = crate_source(prelude, cases);
    let dir = scratch(name);
    let mut args = vec!["--crate-type", "bin", "--error-format", "short"];
    if edition == "2021" {
        args.extend(["-W", "rust-2024-compatibility"]);
    }
    let output = compile_in_edition(&dir, name, edition, &source, &args);
    assert_no_crash(name, &output);
    let file = dir.join(format!("{name}.rs"));
    let stderr = String::from_utf8_lossy(&output.stderr);
    assert!(output.status.success(), "{name} does not compile (source in {}):\n{stderr}", file.display());
    let diagnostics: Vec<(usize, &str)> = stderr.lines().filter_map(diagnostic).collect();
    let in_lines = |range: &std::ops::Range<usize>| -> Vec<&str> {
        diagnostics.iter().filter(|(line, _)| range.contains(line)).map(|&(_, message)| message).collect()
    };
    let mut differences = Vec::new();
    for (case, lines) in cases.iter().zip(&lines) {
        let (plain, dispatched) = (in_lines(&lines.plain), in_lines(&lines.dispatched));
        for (form, these, others) in [("match_byte!", &dispatched, &plain), ("the plain match", &plain, &dispatched)] {
            for message in these.iter().filter(|message| !others.contains(message)) {
                differences.push(format!("{}: only {form} draws {message}", case.0));
            }
        }
    }
    assert!(differences.is_empty(), "warnings differ (source in {}):\n{}", file.display(), differences.join("\n"));
    let run = Command::new(dir.join(name)).output().expect("the compiled program runs");
    let printed = String::from_utf8_lossy(&run.stdout).into_owned();
    assert!(run.status.success(), "{name}: match_byte! and match disagree (source in {}):\n{printed}", file.display());
    printed
}

/// The line and the message of a short-format diagnostic.
fn diagnostic(line: &str) -> Option<(usize, &str)> {
    let mut parts = line.splitn(4, ':');
    let (Some(_file), Some(number), Some(_column), Some(message)) =
        (parts.next(), parts.next(), parts.next(), parts.next())
    else {
        return None;
    };
    Some((number.parse().ok()?, message.trim()))
}

pub const EDITIONS: [&str; 4] = ["2015", "2018", "2021", "2024"];

/// Runs `check` with each edition and its index in `EDITIONS`, all at once,
/// each on a thread of its own.
pub fn in_every_edition(check: impl Fn(usize, &'static str) + Sync) {
    let check = &check;
    std::thread::scope(|scope| {
        let runs: Vec<_> =
            EDITIONS.iter().enumerate().map(|(index, &edition)| scope.spawn(move || check(index, edition))).collect();
        for run in runs {
            if let Err(panic) = run.join() {
                std::panic::resume_unwind(panic);
            }
        }
    });
}
