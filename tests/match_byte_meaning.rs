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
mod meaning;
mod rng;

use compiler::{assert_no_crash, compile_in_edition, scratch};
use meaning::cases::{table, ID_TT, SEVEN};
use meaning::generator::random_list;
use meaning::harness::{compare, in_every_edition, Form, EDITIONS};
use rng::Rng;

#[test]
fn bodies_and_discriminants_mean_what_they_mean_in_a_plain_match_in_every_edition() {
    in_every_edition(|_, edition| {
        let cases = table(edition);
        let printed = compare(&format!("meaning_{edition}"), edition, "", &cases);
        assert_eq!(printed, format!("{} cases\n", cases.len()), "edition {edition}");
    });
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
        // What a block's tail takes and an arm's body refuses: an attribute
        // on an expression, a `let` statement.
        Invalid {
            name: "attribute_on_a_body",
            edition: "2021",
            ty: "i32",
            discriminant: "b",
            arms: &["b'a' => #[allow(unused_parens)] (1),", "_ => 0,"],
        },
        Invalid {
            name: "let_as_a_body",
            edition: "2021",
            ty: "i32",
            discriminant: "b",
            arms: &["b'a' => let x = 1,", "_ => 0,"],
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
