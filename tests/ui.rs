//! Compile-fail fixtures: each `tests/ui/<case>.rs` is compiled by rustc
//! against the library cargo just built, and its diagnostics (message and
//! line:column of the primary span, with the notes and help that carry a
//! panic's message) must equal `tests/ui/<case>.stderr` exactly.
//!
//! Format of the expected files, one diagnostic after another:
//!
//! ```text
//! LINE:COL: error[CODE]: MESSAGE
//!   help: CHILD MESSAGE
//!     continuation lines of a multi-line message, indented
//!   LINE:COL help: CHILD MESSAGE WITH A SPAN
//!     suggests `REPLACEMENT` for LINE:COL-LINE:COL
//! ```
//!
//! A suggestion is shown with the text it would write and the range it would
//! replace: on an expansion, where it lands matters as much as what it says
//! (one can replace the whole invocation).
//!
//! A fixture is compiled as edition 2021 unless its first line names another,
//! as `// edition: 2015`.
//!
//! Run with `TARNEL_BLESS=1` to rewrite the expected files after a deliberate change.

mod common;

use std::collections::BTreeMap;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Command, ExitCode};

fn main() -> ExitCode {
    let library = common::built_library();
    let fixtures = Path::new(env!("CARGO_MANIFEST_DIR")).join("tests/ui");
    let bless = std::env::var_os("TARNEL_BLESS").map_or(false, |value| value == "1");
    let mut cases: Vec<PathBuf> = fs::read_dir(&fixtures)
        .expect("tests/ui is readable")
        .map(|entry| entry.expect("tests/ui is readable").path())
        .filter(|path| path.extension().map_or(false, |ext| ext == "rs"))
        .collect();
    cases.sort();
    assert!(!cases.is_empty(), "no fixtures in tests/ui");

    let mut failed = 0;
    for case in &cases {
        let name = case.file_stem().unwrap().to_string_lossy().into_owned();
        let actual = diagnostics(&library, case);
        let expected_path = case.with_extension("stderr");
        if bless {
            fs::write(&expected_path, &actual).expect("the expected file is writable");
            println!("ui {name} ... blessed");
            continue;
        }
        let expected = fs::read_to_string(&expected_path).unwrap_or_default();
        if actual == expected {
            println!("ui {name} ... ok");
        } else {
            failed += 1;
            println!("ui {name} ... FAILED");
            println!("--- expected ({})\n{expected}--- actual\n{actual}---", expected_path.display());
        }
    }
    println!("\nui: {} passed, {failed} failed", cases.len() - failed);
    if failed == 0 {
        ExitCode::SUCCESS
    } else {
        println!("rerun with TARNEL_BLESS=1 to accept the actual diagnostics");
        ExitCode::FAILURE
    }
}

/// Compiles one fixture and renders its diagnostics in the expected-file format.
fn diagnostics(library: &Path, case: &Path) -> String {
    let out = Path::new(env!("CARGO_TARGET_TMPDIR")).join("ui");
    fs::create_dir_all(&out).expect("the scratch folder is writable");
    let source = fs::read_to_string(case).expect("the fixture is readable");
    let output = Command::new(common::rustc())
        .current_dir(case.parent().unwrap())
        .args(["--edition", edition(&source)])
        .args(["--crate-type", "lib", "--emit", "metadata", "--error-format", "json"])
        .arg("--extern")
        .arg(format!("tarnel_macros={}", library.display()))
        .arg("-L")
        .arg(format!("dependency={}", common::deps_dir(library).display()))
        .arg("--out-dir")
        .arg(&out)
        .arg(case.file_name().unwrap())
        .output()
        .expect("rustc runs");
    let mut rendered = String::new();
    for line in String::from_utf8_lossy(&output.stderr).lines() {
        if !line.starts_with('{') {
            rendered.push_str(&format!("unexpected output: {line}\n"));
            continue;
        }
        let diagnostic = json::parse(line).unwrap_or_else(|error| panic!("rustc wrote bad JSON ({error}): {line}"));
        render(&diagnostic, &mut rendered);
    }
    rendered
}

/// The edition the fixture's first line asks for, 2021 by default.
fn edition(source: &str) -> &str {
    source.lines().next().and_then(|line| line.strip_prefix("// edition: ")).map_or("2021", str::trim)
}

fn render(diagnostic: &json::Value, out: &mut String) {
    if diagnostic.get("$message_type").and_then(json::Value::as_str) != Some("diagnostic") {
        return;
    }
    let level = diagnostic.get("level").and_then(json::Value::as_str).unwrap_or("?");
    let message = diagnostic.get("message").and_then(json::Value::as_str).unwrap_or("");
    // The closing summary lines say nothing about any one fixture line.
    if level == "failure-note" || message.starts_with("aborting due to") {
        return;
    }
    let code = diagnostic
        .get("code")
        .and_then(|code| code.get("code"))
        .and_then(json::Value::as_str)
        .map(|code| format!("[{code}]"))
        .unwrap_or_default();
    out.push_str(&format!("{}: {level}{code}: {}\n", position(diagnostic), indent(message)));
    for child in diagnostic.get("children").and_then(json::Value::as_array).unwrap_or(&[]) {
        let level = child.get("level").and_then(json::Value::as_str).unwrap_or("?");
        let message = child.get("message").and_then(json::Value::as_str).unwrap_or("");
        let at = child
            .get("spans")
            .and_then(json::Value::as_array)
            .filter(|spans| !spans.is_empty())
            .map(|_| format!("{} ", position(child)))
            .unwrap_or_default();
        out.push_str(&format!("  {at}{level}: {}\n", indent(message)));
        for span in child.get("spans").and_then(json::Value::as_array).unwrap_or(&[]) {
            if let Some(replacement) = span.get("suggested_replacement").and_then(json::Value::as_str) {
                let (start, end) =
                    (line_column(span, "line_start", "column_start"), line_column(span, "line_end", "column_end"));
                out.push_str(&format!("    suggests `{}` for {start}-{end}\n", indent(replacement)));
            }
        }
    }
}

/// `line:column` of the primary span, or `-` when the diagnostic has none.
fn position(diagnostic: &json::Value) -> String {
    let spans = diagnostic.get("spans").and_then(json::Value::as_array).unwrap_or(&[]);
    let primary =
        spans.iter().find(|span| matches!(span.get("is_primary"), Some(json::Value::Bool(true)))).or(spans.first());
    primary.map_or_else(|| "-".to_owned(), |span| line_column(span, "line_start", "column_start"))
}

fn line_column(span: &json::Value, line: &str, column: &str) -> String {
    let number = |key| span.get(key).and_then(json::Value::as_number).unwrap_or(0.0);
    format!("{}:{}", number(line), number(column))
}

fn indent(message: &str) -> String {
    message.trim_end().replace('\n', "\n    ")
}

/// Just enough JSON to read rustc's diagnostics.
mod json {
    use super::BTreeMap;

    #[derive(Debug)]
    pub enum Value {
        Null,
        Bool(bool),
        Number(f64),
        String(String),
        Array(Vec<Value>),
        Object(BTreeMap<String, Value>),
    }

    impl Value {
        pub fn get(&self, key: &str) -> Option<&Value> {
            match self {
                Value::Object(map) => map.get(key),
                _ => None,
            }
        }
        pub fn as_str(&self) -> Option<&str> {
            match self {
                Value::String(text) => Some(text),
                _ => None,
            }
        }
        pub fn as_number(&self) -> Option<f64> {
            match self {
                Value::Number(number) => Some(*number),
                _ => None,
            }
        }
        pub fn as_array(&self) -> Option<&[Value]> {
            match self {
                Value::Array(items) => Some(items),
                _ => None,
            }
        }
    }

    pub fn parse(text: &str) -> Result<Value, String> {
        let mut parser = Parser { bytes: text.as_bytes(), at: 0 };
        let value = parser.value()?;
        parser.skip_space();
        if parser.at != parser.bytes.len() {
            return Err(format!("trailing bytes at {}", parser.at));
        }
        Ok(value)
    }

    struct Parser<'a> {
        bytes: &'a [u8],
        at: usize,
    }

    impl Parser<'_> {
        fn skip_space(&mut self) {
            while self.bytes.get(self.at).map_or(false, |b| b.is_ascii_whitespace()) {
                self.at += 1;
            }
        }

        fn eat(&mut self, byte: u8) -> Result<(), String> {
            self.skip_space();
            if self.bytes.get(self.at) == Some(&byte) {
                self.at += 1;
                Ok(())
            } else {
                Err(format!("expected `{}` at {}", byte as char, self.at))
            }
        }

        fn peek(&mut self) -> Option<u8> {
            self.skip_space();
            self.bytes.get(self.at).copied()
        }

        // rustc's diagnostics nest only a few levels deep, so recursion is fine here.
        fn value(&mut self) -> Result<Value, String> {
            match self.peek() {
                Some(b'{') => {
                    self.at += 1;
                    let mut map = BTreeMap::new();
                    if self.peek() == Some(b'}') {
                        self.at += 1;
                        return Ok(Value::Object(map));
                    }
                    loop {
                        self.skip_space();
                        let key = self.string()?;
                        self.eat(b':')?;
                        map.insert(key, self.value()?);
                        match self.peek() {
                            Some(b',') => self.at += 1,
                            _ => break,
                        }
                    }
                    self.eat(b'}')?;
                    Ok(Value::Object(map))
                }
                Some(b'[') => {
                    self.at += 1;
                    let mut items = Vec::new();
                    if self.peek() == Some(b']') {
                        self.at += 1;
                        return Ok(Value::Array(items));
                    }
                    loop {
                        items.push(self.value()?);
                        match self.peek() {
                            Some(b',') => self.at += 1,
                            _ => break,
                        }
                    }
                    self.eat(b']')?;
                    Ok(Value::Array(items))
                }
                Some(b'"') => Ok(Value::String(self.string()?)),
                Some(b't') => self.word("true", Value::Bool(true)),
                Some(b'f') => self.word("false", Value::Bool(false)),
                Some(b'n') => self.word("null", Value::Null),
                Some(_) => {
                    let start = self.at;
                    while self.bytes.get(self.at).map_or(false, |b| b"+-.eE0123456789".contains(b)) {
                        self.at += 1;
                    }
                    let number = std::str::from_utf8(&self.bytes[start..self.at]).unwrap();
                    number.parse().map(Value::Number).map_err(|_| format!("bad number at {start}"))
                }
                None => Err("unexpected end".to_owned()),
            }
        }

        fn word(&mut self, word: &str, value: Value) -> Result<Value, String> {
            if self.bytes[self.at..].starts_with(word.as_bytes()) {
                self.at += word.len();
                Ok(value)
            } else {
                Err(format!("bad word at {}", self.at))
            }
        }

        fn string(&mut self) -> Result<String, String> {
            self.eat(b'"')?;
            let mut bytes = Vec::new();
            loop {
                let Some(&byte) = self.bytes.get(self.at) else {
                    return Err("unterminated string".to_owned());
                };
                self.at += 1;
                match byte {
                    b'"' => break,
                    b'\\' => {
                        let escape = *self.bytes.get(self.at).ok_or("unterminated escape")?;
                        self.at += 1;
                        let decoded = match escape {
                            b'n' => '\n',
                            b't' => '\t',
                            b'r' => '\r',
                            b'b' => '\u{8}',
                            b'f' => '\u{c}',
                            b'u' => self.unicode_escape()?,
                            other => other as char,
                        };
                        bytes.extend_from_slice(decoded.encode_utf8(&mut [0; 4]).as_bytes());
                    }
                    _ => bytes.push(byte),
                }
            }
            String::from_utf8(bytes).map_err(|_| "string is not UTF-8".to_owned())
        }

        fn unicode_escape(&mut self) -> Result<char, String> {
            let first = self.hex4()?;
            if (0xd800..0xdc00).contains(&first) {
                // A surrogate pair: the low half follows as its own escape.
                if !self.bytes[self.at..].starts_with(b"\\u") {
                    return Err("lone surrogate".to_owned());
                }
                self.at += 2;
                let second = self.hex4()?;
                let code = 0x10000 + ((first - 0xd800) << 10) + (second.wrapping_sub(0xdc00) & 0x3ff);
                return char::from_u32(code).ok_or_else(|| "bad surrogate pair".to_owned());
            }
            char::from_u32(first).ok_or_else(|| "bad escape".to_owned())
        }

        fn hex4(&mut self) -> Result<u32, String> {
            let digits = self.bytes.get(self.at..self.at + 4).ok_or("short escape")?;
            self.at += 4;
            u32::from_str_radix(std::str::from_utf8(digits).map_err(|_| "bad escape")?, 16)
                .map_err(|_| "bad escape".to_owned())
        }
    }
}
