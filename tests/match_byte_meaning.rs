//! An arm body or a discriminant means through `match_byte!` what it means in
//! a plain `match`. Each case is written once, with `DISPATCH(D; ARMS)` where
//! the dispatch goes, and compiled twice from that text: as `match D { ARMS }`
//! and as `match_byte! { D, ARMS }`. Both run over all 256 bytes and must
//! return the same values, or panic on the same bytes, in every edition.
//!
//! Each run also writes a log, through `log` and the drops of `Noisy`
//! values, and both forms must leave the same one: the order in which the
//! bodies run and the discriminant's temporaries die.
//!
//! The corners: bodies that are or begin with a macro call in braces,
//! `macro_rules!` fragments of every kind at the top level of a body or of
//! the discriminant, temporaries of the discriminant that a body can see,
//! blocks whose tail temporaries die before or after their locals by the
//! edition, the words that are identifiers in edition 2015, and the shapes
//! that must keep working around them.

mod common;
mod compiler;
mod rng;

use std::fmt::Write as _;
use std::process::Command;

use compiler::{assert_no_crash, compile_in_edition, scratch};
use rng::Rng;

#[derive(Clone, Copy, PartialEq)]
enum Form {
    Plain,
    Dispatched,
}

/// The text with every `DISPATCH(D; ARMS)`, nested ones included, written in
/// `form`. The texts keep delimiters out of their literals, so counting them
/// finds where each dispatch ends.
fn render(text: &str, form: Form) -> String {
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

/// A function body of `fn run(b: u8) -> ty`; `items` come first inside it, so
/// that the names of `macro_rules!` bodies see `b`.
struct Case {
    name: &'static str,
    ty: &'static str,
    items: &'static str,
    body: &'static str,
}

const SEVEN: &str = "macro_rules! seven { () => { 7i32 } }";
const ID_TT: &str = "macro_rules! id_tt { ($($t:tt)*) => { $($t)* } }";

const CASES: &[Case] = &[
    // A macro call in braces that begins a body and goes on.
    Case { name: "braced_call_times", ty: "i32", items: SEVEN, body: "DISPATCH(b; b'a' => 1, _ => seven!{} * 2)" },
    Case { name: "braced_call_plus", ty: "i32", items: SEVEN, body: "DISPATCH(b; _ => seven!{} + 1)" },
    Case {
        name: "braced_call_indexed",
        ty: "u32",
        items: "macro_rules! v { ($($x:expr),*) => { [$($x),*] } }",
        body: "DISPATCH(b; _ => v!{1u32, u32::from(b)}[1])",
    },
    Case {
        name: "braced_call_called",
        ty: "i32",
        items: "macro_rules! f { () => { |x: i32| x + 1 } }",
        body: "DISPATCH(b; _ => f!{}(2))",
    },
    Case { name: "braced_call_from_the_root", ty: "i32", items: "", body: "DISPATCH(b; _ => ::std::vec!{7}[0] * 2)" },
    Case { name: "braced_call_cast", ty: "u32", items: SEVEN, body: "DISPATCH(b; _ => seven!{} as u32)" },
    Case {
        name: "braced_call_range",
        ty: "std::ops::Range<()>",
        items: "macro_rules! u { () => { () } }",
        body: "DISPATCH(b; _ => u!{}..())",
    },
    Case {
        name: "braced_call_method_then_operator",
        ty: "i32",
        items: SEVEN,
        body: "DISPATCH(b; _ => seven!{}.min(i32::from(b)) * 2)",
    },
    Case {
        name: "braced_call_question_mark",
        ty: "Option<u8>",
        items: "macro_rules! half { ($x:expr) => { $x.checked_sub(100) } }",
        body: "(|| Some(DISPATCH(b; _ => half!{b}?.wrapping_mul(3))))()",
    },
    Case { name: "braced_call_alone", ty: "i32", items: SEVEN, body: "DISPATCH(b; b'a' => seven!{}, _ => 1 - seven!{})" },
    // A body that is one macro call in braces is an expression, and so is
    // what the call expands to.
    Case {
        name: "braced_call_expanding_to_a_block_then_index",
        ty: "u32",
        items: ID_TT,
        body: "DISPATCH(b; _ => id_tt!{ {[7u32]}[0] })",
    },
    Case {
        name: "braced_call_expanding_to_if_plus",
        ty: "u32",
        items: ID_TT,
        body: "DISPATCH(b; b'a' => 0, x => id_tt!{ if x > 100 { 1u32 } else { 2 } + 1 })",
    },
    Case {
        name: "braced_call_expanding_to_a_block",
        ty: "u32",
        items: "macro_rules! id_e { ($e:expr) => { $e } }",
        body: "DISPATCH(b; _ => id_e!{{ u32::from(b) }})",
    },
    Case {
        name: "parenthesized_call",
        ty: "i32",
        items: "macro_rules! seven { () => { 7i32 } }",
        body: "DISPATCH(b; _ => seven!() * 2)",
    },
    // Fragments at the top level of a body.
    Case {
        name: "expr_times",
        ty: "i32",
        items: "macro_rules! w { ($e:expr) => { DISPATCH(b; b'a' => 0, _ => $e * 2) } }",
        body: "w!(1 + 2)",
    },
    Case {
        name: "expr_right_operand",
        ty: "i32",
        items: "macro_rules! w { ($e:expr) => { DISPATCH(b; _ => 2 * $e) } }",
        body: "w!(i32::from(b) - 100)",
    },
    Case {
        name: "expr_negated",
        ty: "i32",
        items: "macro_rules! w { ($e:expr) => { DISPATCH(b; _ => -$e) } }",
        body: "w!(1 - 2)",
    },
    Case {
        name: "expr_cast",
        ty: "u32",
        items: "macro_rules! w { ($e:expr) => { DISPATCH(b; _ => $e as u32) } }",
        body: "w!(b % 7 + 1)",
    },
    Case {
        name: "expr_range_method",
        ty: "usize",
        items: "macro_rules! w { ($e:expr) => { DISPATCH(b; _ => $e.len()) } }",
        body: "w!(0..usize::from(b))",
    },
    Case {
        name: "expr_closure_called",
        ty: "u8",
        items: "macro_rules! w { ($f:expr) => { DISPATCH(b; _ => $f(b)) } }",
        body: "w!(|x: u8| x / 2 + 1)",
    },
    Case {
        name: "expr_in_condition",
        ty: "i32",
        items: "macro_rules! w { ($e:expr) => { DISPATCH(b; _ => if $e && b == 0 { 1 } else { 2 }) } }",
        body: "w!(b > 3 || b < 200)",
    },
    Case {
        name: "literal_method",
        ty: "i32",
        items: "macro_rules! l { ($l:literal) => { DISPATCH(b; _ => $l.abs()) } }",
        body: "l!(-1i32)",
    },
    Case {
        name: "block_fragment",
        ty: "i32",
        items: "macro_rules! k { ($b:block) => { DISPATCH(b; b'a' => $b, _ => 2 * $b) } }",
        body: "k!({ 3 })",
    },
    Case {
        name: "block_fragment_method",
        ty: "i32",
        items: "macro_rules! k { ($b:block) => { DISPATCH(b; _ => $b.min(i32::from(b))) } }",
        body: "k!({ 30 })",
    },
    Case {
        name: "type_after_cast",
        ty: "bool",
        items: "macro_rules! t { ($t:ty) => { DISPATCH(b; _ => b as $t < 100) } }",
        body: "t!(u8)",
    },
    Case {
        name: "type_in_turbofish",
        ty: "usize",
        items: "macro_rules! t { ($t:ty) => { DISPATCH(b; b'a' => std::mem::size_of::<$t>(), _ => 0) } }",
        body: "t!([u8; 3])",
    },
    Case {
        name: "type_in_turbofish_behind_a_prefix",
        ty: "usize",
        items: "macro_rules! t { ($t:ty) => { DISPATCH(b; b'a' => std::mem::size_of::<Box<&$t>>(), _ => 1) } }",
        body: "t!(dyn Fn() + Send)",
    },
    Case {
        name: "path_called",
        ty: "u32",
        items: "macro_rules! p { ($p:path) => { DISPATCH(b; _ => $p(b) * 2) } }",
        body: "p!(u32::from)",
    },
    Case {
        name: "token_tree",
        ty: "i32",
        items: "macro_rules! t { ($t:tt) => { DISPATCH(b; _ => $t * 2) } }",
        body: "t!((1 + 2))",
    },
    Case {
        name: "pattern_in_if_let",
        ty: "i32",
        items: "macro_rules! p { ($p:pat) => { DISPATCH(b; b'0' => 0, _ => if let $p = b { 1 } else { 2 }) } }",
        body: "p!(b'a'..=b'z')",
    },
    Case {
        name: "label",
        ty: "u32",
        items: "macro_rules! l { ($l:lifetime) => { DISPATCH(b; _ => $l: loop { break $l u32::from(b) + 1 }) } }",
        body: "l!('outer)",
    },
    // Fragments in the discriminant.
    Case {
        name: "discriminant_shifted",
        ty: "u32",
        items: "macro_rules! d { ($d:expr) => { DISPATCH($d >> 1; b'\\x00'..=b'\\x3f' => 1, b'\\x40'..=b'\\x5f' => 2, _ => 3) } }",
        body: "let c: u8 = 0x5a; d!(b ^ c)",
    },
    Case {
        name: "discriminant_shifted_and_bound",
        ty: "u32",
        items: "macro_rules! d { ($d:expr) => { DISPATCH($d >> 1; b'\\x00'..=b'\\x3f' => 1, x => u32::from(x)) } }",
        body: "let c: u8 = 0x5a; d!(b ^ c)",
    },
    Case {
        name: "discriminant_alone",
        ty: "u32",
        items: "macro_rules! d { ($d:expr) => { DISPATCH($d; b'a'..=b'z' => 1, _ => 2) } }",
        body: "d!(b | 0x20)",
    },
    Case {
        name: "discriminant_method",
        ty: "u32",
        items: "macro_rules! d { ($d:expr) => { DISPATCH($d.wrapping_mul(3); b'\\x00'..=b'\\x7f' => 1, _ => 2) } }",
        body: "d!(b ^ 3)",
    },
    Case {
        name: "discriminant_negated",
        ty: "u32",
        items: "macro_rules! d { ($d:expr) => { DISPATCH(!$d; b'\\xf0'..=b'\\xff' => 1, _ => 2) } }",
        body: "d!(b & 0x0f)",
    },
    Case {
        name: "discriminant_ident",
        ty: "u32",
        items: "macro_rules! d { ($i:ident) => { DISPATCH($i; x => u32::from(x) * 2) } }",
        body: "d!(b)",
    },
    // Temporaries of the discriminant live until the `match` ends. (With a
    // binding they die at its `let`, as documented.)
    Case {
        name: "discriminant_temporary_outlives_the_body",
        ty: "i32",
        items: "",
        body: "DISPATCH(super::Noisy(b).0; b'a' => 1, _ => { super::log(\"body \"); 2 })",
    },
    Case {
        name: "discriminant_borrow_outlives_the_body",
        ty: "i32",
        items: "",
        body: "let c = std::cell::RefCell::new(b); \
               let r = DISPATCH(*c.borrow(); b'a'..=b'z' => 1, _ => { *c.borrow_mut() = 9; 2 }); r",
    },
    Case {
        name: "bodies_and_drops_in_order",
        ty: "i32",
        items: "",
        body: "DISPATCH(super::Noisy(b).0 | 1; \
               b'a' => { let _n = super::Noisy(0); super::log(\"a \"); 1 } \
               _ => DISPATCH(super::Noisy(b).0 & 0x0f; b'\\x00'..=b'\\x07' => { super::log(\"low \"); 2 }, _ => 3))",
    },
    // A block as the byte expression, with and without a binding: its
    // temporaries live as the scrutinee's do, in every edition.
    Case { name: "block_discriminant", ty: "i32", items: "", body: "DISPATCH({ b }; b'a' => 1, _ => 2)" },
    Case { name: "block_discriminant_bound", ty: "u32", items: "", body: "DISPATCH({ b }; b'a' => 1, x => u32::from(x))" },
    Case {
        name: "block_discriminant_with_statements",
        ty: "i32",
        items: "",
        body: "DISPATCH({ let c = b ^ 1; c }; b'a' => 1, _ => 2)",
    },
    Case { name: "block_discriminant_then_method", ty: "i32", items: "", body: "DISPATCH({ b }.min(9); b'\\x05' => 1, _ => 2)" },
    Case {
        name: "block_discriminant_temporary",
        ty: "i32",
        items: "",
        body: "DISPATCH({ super::Noisy(b).0 }; b'a' => 1, _ => { super::log(\"body \"); 2 })",
    },
    Case { name: "unsafe_block_discriminant", ty: "i32", items: "", body: "DISPATCH(unsafe { b }; b'a' => 1, _ => 2)" },
    // A `mut` binding may be assigned to; one nothing assigns to draws
    // `unused_mut`, in both forms alike.
    Case {
        name: "mut_binding_assigned",
        ty: "u32",
        items: "",
        body: "DISPATCH(b; b'a' => 1, mut x => { x = x.wrapping_add(1); u32::from(x) })",
    },
    Case { name: "mut_binding_unused", ty: "u32", items: "", body: "DISPATCH(b; b'a' => 1, mut x => u32::from(x))" },
    // Shapes that must keep working.
    Case {
        name: "block_bodies",
        ty: "i32",
        items: "",
        body: "DISPATCH(b; b'a'..=b'z' => { 1 } b'0'..=b'9' => { 2 } _ => { 3 })",
    },
    Case { name: "block_then_method", ty: "u8", items: "", body: "DISPATCH(b; _ => { b }.wrapping_mul(3))" },
    Case {
        name: "nested",
        ty: "i32",
        items: "",
        body: "DISPATCH(b; b'a'..=b'm' => DISPATCH(b.wrapping_add(1); b'c' => 1, _ => 2), _ => 3)",
    },
    Case {
        name: "overflow_panics",
        ty: "u8",
        items: "macro_rules! w { ($e:expr) => { DISPATCH(b; x => $e + x) } }",
        body: "w!(b / 2 + 1)",
    },
    // A block's tail temporaries die before its locals from edition 2024 on
    // and after them before, by the edition of the block's own braces: a
    // block body, one that borrows its temporary, one in each arm, a labeled
    // and an `unsafe` one, a block fragment, the block a braced call expands
    // to, a block byte expression, and the block the dispatch ends.
    Case {
        name: "block_body_with_a_local_and_a_tail_temporary",
        ty: "u8",
        items: "",
        body: "DISPATCH(b; b'a' => { let _l = super::Named(0, \"local\"); super::Named(b, \"temp\").0 } _ => 1)",
    },
    Case {
        name: "block_bodies_borrowing_their_tail_temporaries",
        ty: "u8",
        items: "",
        body: "DISPATCH(b; b'a'..=b'z' => { let _l = super::Named(1, \"l1\"); super::Named(b, \"t1\").byte() } \
               x => { let _m = super::Named(x, \"l2\"); let _n = super::Named(2, \"l3\"); super::Named(x, \"t2\").byte() })",
    },
    Case {
        name: "labeled_block_body",
        ty: "u8",
        items: "",
        body: "DISPATCH(b; _ => 'done: { let _l = super::Named(0, \"local\"); if b == 0 { break 'done 7; } \
               super::Named(b, \"temp\").byte() })",
    },
    Case {
        name: "unsafe_block_body",
        ty: "u8",
        items: "",
        body: "DISPATCH(b; _ => unsafe { let _l = super::Named(0, \"local\"); super::Named(b, \"temp\").byte() })",
    },
    Case {
        name: "block_fragment_with_a_local_and_a_tail_temporary",
        ty: "u8",
        items: "macro_rules! k { ($b:block) => { DISPATCH(b; b'a' => $b, _ => $b.wrapping_add(1)) } }",
        body: "k!({ let _l = super::Named(0, \"local\"); super::Named(b, \"temp\").byte() })",
    },
    Case {
        name: "braced_call_expanding_to_a_block_with_a_local_and_a_tail_temporary",
        ty: "u8",
        items: "macro_rules! blk { ($x:expr) => { { let _l = super::Named(0, \"local\"); super::Named($x, \"temp\").byte() } } }",
        body: "DISPATCH(b; b'a' => blk!{b}, _ => blk!{b} / 2)",
    },
    Case {
        name: "block_discriminant_with_a_local_and_a_tail_temporary",
        ty: "i32",
        items: "",
        body: "DISPATCH({ let _l = super::Named(0, \"local\"); super::Named(b, \"temp\").byte() }; \
               b'a' => 1, _ => { super::log(\"body \"); 2 })",
    },
    Case {
        name: "dispatch_ending_a_block_with_a_local",
        ty: "i32",
        items: "",
        body: "let _l = super::Named(0, \"local\"); \
               DISPATCH(super::Named(b, \"temp\").byte(); b'a' => 1, _ => { super::log(\"body \"); 2 })",
    },
    // A closure whose body is a fragment captures by its own edition's rule:
    // the whole variable before 2021, the field from 2021 on.
    Case {
        name: "closure_capturing_a_field_through_a_fragment",
        ty: "u8",
        items: "macro_rules! c { ($e:expr) => { DISPATCH(b; _ => move || $e) } }",
        body: "let pair = (super::Named(b, \"first\"), super::Named(0, \"second\")); \
               let f = c!(pair.0.byte()); let r = f(); drop(f); super::log(\"after \"); r",
    },
];

/// Cases that only some editions read: the words that are identifiers in
/// edition 2015 (the byte expression, bindings, a field, a local, `try!`, a
/// type), `async` blocks, and borrows that outlive their locals before 2024.
const EDITION_CASES: &[(&[&str], Case)] = &[
    (
        &["2015"],
        Case {
            name: "words_of_later_editions_as_names",
            ty: "u8",
            items: "",
            body: "let async = b; let try = 2; DISPATCH(async; b'a' => 1, _ => try)",
        },
    ),
    (
        &["2015"],
        Case {
            name: "words_of_later_editions_as_a_field_and_a_binding",
            ty: "u8",
            items: "struct S { await: u8 }",
            body: "let s = S { await: b }; let dyn = 3; DISPATCH(s.await | 0x20; b'a' => dyn, try => try.wrapping_add(dyn))",
        },
    ),
    (
        &["2015"],
        Case {
            name: "async_before_bars_that_hold_no_parameters",
            ty: "u8",
            items: "",
            body: "let async = b; DISPATCH(async | 0x20; b'a' => async ^ 1, await => await / 2)",
        },
    ),
    (
        &["2015"],
        Case {
            name: "try_macro_and_a_type_named_dyn",
            ty: "u8",
            items: "#[allow(non_camel_case_types)] struct dyn(u8, u8); \
                    fn checked(b: u8) -> Result<u8, ()> { \
                    Ok(DISPATCH(b; b'a' => try!(Err::<u8, ()>(())), _ => std::mem::size_of::<dyn>() as u8)) }",
            body: "checked(b).unwrap_or(9)",
        },
    ),
    (
        &["2018", "2021", "2024"],
        Case {
            name: "async_block_body_with_a_local_and_a_tail_temporary",
            ty: "u8",
            items: "",
            body: "super::block_on(DISPATCH(b; _ => async move { let _l = super::Named(0, \"local\"); \
                   super::Named(b, \"temp\").byte() }))",
        },
    ),
    (
        &["2024"],
        Case {
            name: "block_body_ending_in_a_borrow_of_its_local",
            ty: "usize",
            items: "",
            body: "DISPATCH(b; _ => { let c = std::cell::RefCell::new(vec![b]); c.borrow().len() })",
        },
    ),
    (
        &["2024"],
        Case {
            name: "dispatch_ending_a_block_on_a_borrow_of_its_local",
            ty: "i32",
            items: "",
            body: "let c = std::cell::RefCell::new(b); DISPATCH(*c.borrow(); b'a'..=b'z' => 1, _ => 2)",
        },
    ),
];

/// What every generated crate holds besides its cases: the log that bodies
/// and drops write to, and the comparison of both forms over all 256 bytes.
const HARNESS: &str = r#"
thread_local!(static LOG: std::cell::RefCell<String> = std::cell::RefCell::new(String::new()));

pub fn log(entry: &str) {
    LOG.with(|log| log.borrow_mut().push_str(entry));
}

/// A value whose drop shows in the log.
pub struct Noisy(pub u8);

impl Drop for Noisy {
    fn drop(&mut self) {
        log("drop ");
    }
}

/// A value whose drop logs its name, so that the log shows which of two
/// drops comes first.
pub struct Named(pub u8, pub &'static str);

impl Named {
    /// The byte, read through a borrow of the value.
    pub fn byte(&self) -> u8 {
        self.0
    }
}

impl Drop for Named {
    fn drop(&mut self) {
        log(self.1);
        log(" ");
    }
}

/// The value of a future that never waits, as the bodies' `async` blocks.
pub fn block_on<F: std::future::Future>(future: F) -> F::Output {
    let mut future = Box::pin(future);
    let mut context = std::task::Context::from_waker(std::task::Waker::noop());
    match std::future::Future::poll(future.as_mut(), &mut context) {
        std::task::Poll::Ready(value) => value,
        std::task::Poll::Pending => panic!("the future waits"),
    }
}

fn outcome<T: std::fmt::Debug>(f: fn(u8) -> T, b: u8) -> String {
    let result = std::panic::catch_unwind(|| f(b));
    let log = LOG.with(|log| std::mem::take(&mut *log.borrow_mut()));
    match result {
        Ok(value) => format!("{:?}, log {:?}", value, log),
        Err(_) => format!("a panic, log {:?}", log),
    }
}

fn check<T: std::fmt::Debug>(name: &str, plain: fn(u8) -> T, dispatched: fn(u8) -> T) -> bool {
    let mut same = true;
    for b in 0..=255u8 {
        let (expected, actual) = (outcome(plain, b), outcome(dispatched, b));
        if expected != actual {
            println!("{}, byte {}: {} instead of {}", name, b, actual, expected);
            same = false;
        }
    }
    same
}

fn main() {
    std::panic::set_hook(Box::new(|_| {}));
    let mut same = true;
"#;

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
    source.push_str(HARNESS);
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
/// any compile error, and on any warning in a `match_byte!` form that the
/// plain form of the same case does not draw too.
fn compare(name: &str, edition: &str, prelude: &str, cases: &[(String, &str, String, String)]) -> String {
    let (source, lines) = crate_source(prelude, cases);
    let dir = scratch(name);
    let output = compile_in_edition(&dir, name, edition, &source, &["--crate-type", "bin", "--error-format", "short"]);
    assert_no_crash(name, &output);
    let file = dir.join(format!("{name}.rs"));
    let stderr = String::from_utf8_lossy(&output.stderr);
    assert!(output.status.success(), "{name} does not compile (source in {}):\n{stderr}", file.display());
    let diagnostics: Vec<(usize, &str)> = stderr.lines().filter_map(diagnostic).collect();
    let in_lines = |range: &std::ops::Range<usize>| -> Vec<&str> {
        diagnostics.iter().filter(|(line, _)| range.contains(line)).map(|&(_, message)| message).collect()
    };
    let mut ours = Vec::new();
    for (case, lines) in cases.iter().zip(&lines) {
        let plain = in_lines(&lines.plain);
        for message in in_lines(&lines.dispatched) {
            if !plain.contains(&message) {
                ours.push(format!("{}: {message}", case.0));
            }
        }
    }
    assert!(ours.is_empty(), "warnings only match_byte! draws (source in {}):\n{}", file.display(), ours.join("\n"));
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

const EDITIONS: [&str; 4] = ["2015", "2018", "2021", "2024"];

/// Runs `check` with each edition and its index in `EDITIONS`, all at once,
/// each on a thread of its own.
fn in_every_edition(check: impl Fn(usize, &'static str) + Sync) {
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

/// The cases an edition reads.
fn table(edition: &str) -> Vec<(String, &'static str, String, String)> {
    let later = EDITION_CASES.iter().filter(|(editions, _)| editions.contains(&edition)).map(|(_, case)| case);
    CASES
        .iter()
        .chain(later)
        .map(|case| (case.name.to_owned(), case.ty, case.items.to_owned(), case.body.to_owned()))
        .collect()
}

#[test]
fn bodies_and_discriminants_mean_what_they_mean_in_a_plain_match_in_every_edition() {
    in_every_edition(|_, edition| {
        let cases = table(edition);
        let printed = compare(&format!("meaning_{edition}"), edition, "", &cases);
        assert_eq!(printed, format!("{} cases\n", cases.len()), "edition {edition}");
    });
}

/// The generator's choices.
fn below(rng: &mut Rng, n: usize) -> usize {
    rng.below(n as u64) as usize
}

fn pick<'a>(rng: &mut Rng, choices: &[&'a str]) -> &'a str {
    choices[below(rng, choices.len())]
}

/// The fragments every generated list takes: `$d` for the discriminant, the
/// others for bodies, each with the values a call may pass.
const FRAGMENTS: &[(&str, &[&str])] = &[
    ("$d:expr", &["b ^ 0x5a", "b | 0x20", "b.wrapping_add(7)", "b >> 1", "b & 0xf0 | 3", "b", "@a | 0x20", "w.@w"]),
    ("$e:expr", &["1 + 2", "i64::from(b) - 100", "3 * 4 - 5", "-(7)", "i64::from(b) % 5 + 1", "2", "@t - 1"]),
    ("$l:literal", &["-1i64", "3i64", "-42i64"]),
    ("$t:ty", &["u8", "u16", "i64"]),
    ("$f:expr", &["|x: u8| i64::from(x) * 3 - 1", "|x: u8| i64::from(x >> 2)"]),
    (
        "$b:block",
        &[
            "{ 4 }",
            "{ i64::from(b) * 2 }",
            "{ let _l = super::Named(3, \"lb\"); i64::from(super::Named(b, \"tb\").byte()) }",
        ],
    ),
];

/// The names a list gives a local byte (`@a`), a local `i64` (`@t`), a local
/// of a body (`@u`), its binding (`@x`) and a field (`@w`): in edition 2015
/// the words that later editions reserve, in any order.
fn names(rng: &mut Rng, edition: &str) -> Vec<(&'static str, &'static str)> {
    let mut words = if edition == "2015" { ["async", "await", "dyn", "try"] } else { ["a", "ten", "inner", "x"] };
    for i in (1..words.len()).rev() {
        words.swap(i, below(rng, i + 1));
    }
    let field = pick(rng, &words);
    vec![("@a", words[0]), ("@t", words[1]), ("@u", words[2]), ("@x", words[3]), ("@w", field)]
}

/// What every list declares before its dispatch (and before its
/// `macro_rules!`, whose bodies see only what was declared before them).
const LOCALS: &str = "let @a = b; let @t: i64 = 10; struct W { @w: u8 } let w = W { @w: b };";

const DISCRIMINANTS: &[&str] = &[
    "$d",
    "$d >> 1",
    "$d & 0x3f",
    "$d.wrapping_mul(3)",
    "!$d",
    "$d ^ 0x11",
    "{ $d }",
    "{ $d }.wrapping_mul(3)",
    "{ let c = $d; c ^ 0x11 }",
    "@a ^ $d",
    "w.@w.wrapping_add($d)",
];

/// Discriminants with a temporary whose drop the log shows, which must come
/// after the body's own entries, and after or before a local of the block
/// the dispatch ends, by the edition. Only for lists without a binding,
/// whose `let` ends the temporaries before the dispatch.
const NOISY_DISCRIMINANTS: &[&str] = &[
    "super::Noisy($d).0",
    "super::Noisy($d).0 >> 2",
    "!super::Noisy($d ^ 1).0",
    "{ super::Noisy($d).0 }",
    "{ let _l = super::Named(1, \"ld\"); super::Named($d, \"td\").byte() }",
];

/// Bodies of type `i64`; `K` stands for a small constant. The block-like ones
/// need no comma after them.
const BODIES: &[&str] = &[
    "$e * K",
    "K - $e",
    "-$e",
    "$l.abs()",
    "$l * $e",
    "$f(b)",
    "$f(b) + $e",
    "b as $t as i64",
    "if b as $t < 100 { $e } else { K }",
    "seven!{} * K",
    "seven!{} - $e",
    "square!{K} + 1",
    "{ $e * K }",
    "if $e > 0 { $e } else { -$e }",
    "match b & 3 { 0 => $e, _ => K }",
    "$b.min(K) * 2",
    "K + $b",
    "i64::from(b) * K",
    "{ super::log(\"K \"); $e }",
    "{ let _n = super::Noisy(K); $e * K }",
    "id_tt!{ {[$e]}[0] }",
    "id_tt!{ if b > K { $e } else { K } * 2 }",
    "{ let _l = super::Named(K, \"lK\"); i64::from(super::Named(b, \"tK\").byte()) + $e }",
    "'l: { let _l = super::Named(K, \"lK\"); if b == K { break 'l K; } i64::from(super::Named(b, \"tK\").byte()) }",
    "unsafe { let _l = super::Named(K, \"lK\"); i64::from(super::Named(b, \"tK\").byte()) * $e }",
    "i64::from(@a) * K + @t",
    "{ let @u = $e; @u * K - @t }",
];

/// A pattern for bytes `lo..=hi`, spelled with escapes so that no delimiter
/// stands in a literal.
fn range_pattern(lo: u8, hi: u8) -> String {
    if lo == hi {
        format!("b'\\x{lo:02x}'")
    } else {
        format!("b'\\x{lo:02x}'..=b'\\x{hi:02x}'")
    }
}

/// `text` with each fragment `$x` replaced by its value, for a list written
/// without `macro_rules!`: in parentheses, as the fragment would keep it
/// whole, unless it is a block, a type that no `<` follows, or an expression
/// that stands alone between delimiters or separators, where parentheses
/// would draw `unused_parens` in both forms.
fn substitute(text: &str, values: &[(&str, &str)]) -> String {
    let mut out = String::new();
    let mut rest = text;
    while let Some(at) = rest.find('$') {
        out.push_str(&rest[..at]);
        let name = &rest[at..at + 2];
        let value = values
            .iter()
            .find(|(parameter, _)| parameter.starts_with(name))
            .map_or_else(|| panic!("no value for {name} in {text}"), |(_, value)| *value);
        rest = &rest[at + 2..];
        let before = out.trim_end();
        let alone = (before.ends_with(['(', '{', ',', ';']) || before.ends_with("=>") || before.ends_with(" ="))
            && rest.trim_start().starts_with([')', '}', ',', ';']);
        let bare_type = name == "$t" && !rest.trim_start().starts_with('<');
        if alone || bare_type || name == "$b" {
            out.push_str(value);
        } else {
            write!(out, "({value})").unwrap();
        }
    }
    out.push_str(rest);
    out
}

/// One generated list: a `macro_rules!` that dispatches on its fragments, and
/// a call of it; or, as often, the dispatch written out with the values in
/// place, where the compiler lints the user's own tokens.
fn random_list(rng: &mut Rng, edition: &str) -> (String, String) {
    let parameters: Vec<&str> = FRAGMENTS.iter().map(|(parameter, _)| *parameter).collect();
    let arguments: Vec<&str> = FRAGMENTS.iter().map(|(_, values)| pick(rng, values)).collect();
    let mut arms = String::new();
    for _ in 0..1 + below(rng, 6) {
        let alternatives: Vec<String> = (0..1 + below(rng, 2))
            .map(|_| {
                let lo = below(rng, 256) as u8;
                let hi = lo.saturating_add(below(rng, 40) as u8);
                range_pattern(lo, hi)
            })
            .collect();
        let body = pick(rng, BODIES).replace('K', &(1 + below(rng, 9)).to_string());
        let comma = if body.starts_with('{') || body.starts_with("if ") || body.starts_with("match ") {
            if below(rng, 2) == 0 {
                " "
            } else {
                ", "
            }
        } else {
            ", "
        };
        write!(arms, "{} => {body}{comma}", alternatives.join(" | ")).unwrap();
    }
    let last = pick(rng, BODIES).replace('K', &(1 + below(rng, 9)).to_string());
    // The last arm: `_`, a binding, a `mut` one a body assigns to, or a
    // `mut` one nothing assigns to (which draws `unused_mut` in both forms).
    let last_arm = below(rng, 4);
    match last_arm {
        0 => write!(arms, "_ => {last}"),
        1 => write!(arms, "@x => i64::from(@x) + {last}"),
        2 => write!(arms, "mut @x => {{ @x ^= {}; i64::from(@x) + {last} }}", 1 + below(rng, 9)),
        _ => write!(arms, "mut @x => i64::from(@x) + {last}"),
    }
    .unwrap();
    let discriminant =
        if last_arm == 0 && below(rng, 2) == 0 { pick(rng, NOISY_DISCRIMINANTS) } else { pick(rng, DISCRIMINANTS) };
    let dispatch = format!("DISPATCH({discriminant}; {arms})");
    // Sometimes a local whose drop the log shows, which the dispatch's
    // temporaries outlive or not, by the edition.
    let locals = if below(rng, 2) == 0 { format!("{LOCALS} let _f = super::Named(0, \"f\");") } else { LOCALS.into() };
    let (items, body) = if below(rng, 2) == 0 {
        let values: Vec<(&str, &str)> = parameters.into_iter().zip(arguments).collect();
        (locals, substitute(&dispatch, &values))
    } else {
        let items = format!("{locals} macro_rules! list {{ ({}) => {{ {dispatch} }} }}", parameters.join(", "));
        (items, format!("list!({})", arguments.join(", ")))
    };
    let names = names(rng, edition);
    let named = |text: String| names.iter().fold(text, |text, (placeholder, name)| text.replace(placeholder, name));
    (named(items), named(body))
}

/// The generated lists, shared out among the editions; `TARNEL_MEANING_SEED`
/// and `TARNEL_MEANING_LISTS` choose others and more of them than the fixed
/// run.
#[test]
fn random_arm_lists_from_these_corners_mean_what_they_mean_in_a_plain_match() {
    let from_env = |name: &str| std::env::var(name).ok().map(|value| value.parse::<u64>().expect(name));
    let lists = from_env("TARNEL_MEANING_LISTS").map_or(300, |lists| lists as usize);
    let mut rng = Rng(from_env("TARNEL_MEANING_SEED").unwrap_or(0x6d65_616e_696e_6701));
    let mut cases: Vec<Vec<(String, &str, String, String)>> = vec![Vec::new(); EDITIONS.len()];
    for index in 0..lists {
        let edition = index % EDITIONS.len();
        let (items, body) = random_list(&mut rng, EDITIONS[edition]);
        cases[edition].push((format!("list {index}"), "i64", items, body));
    }
    let prelude = format!(
        "macro_rules! seven {{ () => {{ 7i64 }} }}\nmacro_rules! square {{ ($x:expr) => {{ $x * $x }} }}\n{ID_TT}"
    );
    in_every_edition(|index, edition| {
        let cases = &cases[index];
        let printed = compare(&format!("meaning_random_{edition}"), edition, &prelude, cases);
        assert_eq!(printed, format!("{} cases\n", cases.len()), "edition {edition}");
    });
}

/// Inputs a plain `match` refuses: `match_byte!` refuses them with the same
/// errors at the same places. Each is compiled on its own, in both forms laid
/// out so that the discriminant and the arms stand at the same columns.
#[test]
fn invalid_bodies_and_discriminants_fail_as_in_a_plain_match() {
    struct Invalid {
        name: &'static str,
        edition: &'static str,
        ty: &'static str,
        discriminant: &'static str,
        arms: &'static [&'static str],
    }
    const INVALID: &[Invalid] = &[
        Invalid {
            name: "type_error",
            edition: "2021",
            ty: "i32",
            discriminant: "b",
            arms: &["b'a' => 1 + \"a\",", "_ => 2,"],
        },
        Invalid {
            name: "unknown_name",
            edition: "2021",
            ty: "i32",
            discriminant: "b",
            arms: &["_ => undefined_name,"],
        },
        Invalid { name: "unknown_discriminant", edition: "2021", ty: "i32", discriminant: "c", arms: &["_ => 1,"] },
        Invalid {
            name: "borrow_error",
            edition: "2021",
            ty: "usize",
            discriminant: "b",
            arms: &["_ => { let v = vec![1]; let r = &v; drop(v); r.len() }"],
        },
        Invalid {
            name: "syntax_error_in_a_group",
            edition: "2021",
            ty: "i32",
            discriminant: "b",
            arms: &["_ => (1 2),"],
        },
        // A temporary of the byte expression, or of a block body's tail,
        // outlives the locals before edition 2024.
        Invalid {
            name: "borrow_outlives_its_cell",
            edition: "2021",
            ty: "i32",
            discriminant: "*cell.borrow()",
            arms: &["_ => 1,"],
        },
        Invalid {
            name: "tail_borrow_outlives_its_cell",
            edition: "2021",
            ty: "usize",
            discriminant: "b",
            arms: &["_ => { let c = std::cell::RefCell::new(vec![b]); c.borrow().len() }"],
        },
        Invalid {
            name: "type_error_after_a_braced_call",
            edition: "2021",
            ty: "i32",
            discriminant: "b",
            arms: &["_ => seven!{} * \"x\","],
        },
        // Words that edition 2015 reads as identifiers, refused where later
        // editions reserve them.
        Invalid {
            name: "reserved_word_as_an_operand",
            edition: "2018",
            ty: "i32",
            discriminant: "b",
            arms: &["b'a' => 1,", "_ => try + 1,"],
        },
        Invalid {
            name: "reserved_word_as_a_body",
            edition: "2021",
            ty: "i32",
            discriminant: "b",
            arms: &["_ => dyn,"],
        },
        Invalid {
            name: "reserved_word_after_a_dot",
            edition: "2024",
            ty: "i32",
            discriminant: "cell.await",
            arms: &["_ => 1,"],
        },
    ];
    const DISPATCH: &str = "::tarnel_macros::match_byte! { ";
    for case in INVALID {
        let mut errors = Vec::new();
        for form in [Form::Plain, Form::Dispatched] {
            let (open, after) = match form {
                Form::Plain => (format!("match {:width$}", "", width = DISPATCH.len() - "match ".len()), " {"),
                Form::Dispatched => (DISPATCH.to_owned(), ","),
            };
            let source = format!(
                "extern crate tarnel_macros;\n{SEVEN}\npub fn run(b: u8) -> {} {{\n    let cell = std::cell::RefCell::new(b);\n    {open}{}{after}\n        {}\n    }}\n}}\n",
                case.ty,
                case.discriminant,
                case.arms.join("\n        ")
            );
            let name = format!("invalid_{}", case.name);
            let output = compile_in_edition(
                &scratch("meaning_invalid"),
                &name,
                case.edition,
                &source,
                &["--crate-type", "lib", "--emit", "metadata", "--error-format", "short"],
            );
            assert_no_crash(&name, &output);
            let stderr = String::from_utf8_lossy(&output.stderr);
            let reported: Vec<String> = stderr
                .lines()
                .filter(|line| line.contains(": error"))
                .map(|line| line.split_once(".rs:").map_or(line, |(_, rest)| rest).to_owned())
                .collect();
            assert!(
                !reported.is_empty(),
                "{}: the {} form compiles",
                case.name,
                ["plain", "match_byte!"][form as usize]
            );
            errors.push(reported);
        }
        assert_eq!(errors[1], errors[0], "{}: match_byte! errors (left) differ from the plain match's", case.name);
    }
}
