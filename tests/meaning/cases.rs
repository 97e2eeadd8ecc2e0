//! The cases written by hand: each a function body with `DISPATCH(D; ARMS)`
//! where the dispatch goes, for every edition or for some.

/// A function body of `fn run(b: u8) -> ty`; `items` come first inside it, so
/// that the names of `macro_rules!` bodies see `b`.
pub struct Case {
    pub name: &'static str,
    pub ty: &'static str,
    pub items: &'static str,
    pub body: &'static str,
}

pub const SEVEN: &str = "macro_rules! seven { () => { 7i32 } }";
pub const ID_TT: &str = "macro_rules! id_tt { ($($t:tt)*) => { $($t)* } }";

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
    // Temporaries of the discriminant live until the `match` ends, with a
    // binding too.
    Case {
        name: "discriminant_temporary_outlives_the_body",
        ty: "i32",
        items: "",
        body: "DISPATCH(super::Noisy(b).0; b'a' => 1, _ => { super::log(\"body \"); 2 })",
    },
    Case {
        name: "discriminant_temporary_outlives_the_body_beside_a_binding",
        ty: "u32",
        items: "",
        body: "DISPATCH(super::Noisy(b).0; b'a' => 1, x => { super::log(\"body \"); u32::from(x) })",
    },
    Case {
        name: "discriminant_borrow_outlives_the_body",
        ty: "i32",
        items: "",
        body: "let c = std::cell::RefCell::new(b); \
               let r = DISPATCH(*c.borrow(); b'a'..=b'z' => 1, _ => { *c.borrow_mut() = 9; 2 }); r",
    },
    Case {
        name: "discriminant_borrow_outlives_the_body_beside_a_binding",
        ty: "bool",
        items: "",
        body: "let c = std::cell::RefCell::new(b); \
               let r = DISPATCH(*c.borrow(); b'0'..=b'9' => false, _byte => c.try_borrow_mut().is_err()); r",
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
    // The binding as a plain `match` binds it: unused, named to say so, by
    // reference, by a reference to change it through (from a temporary, as a
    // plain `match` refuses to borrow a place that is not `mut`).
    Case { name: "binding_unused", ty: "u32", items: "", body: "DISPATCH(b; b'a' => 1, x => 5)" },
    Case { name: "binding_named_unused", ty: "u32", items: "", body: "DISPATCH(b; b'a' => 1, _x => 5)" },
    Case { name: "binding_by_reference", ty: "u32", items: "", body: "DISPATCH(b; b'a' => 1, ref x => u32::from(*x))" },
    Case {
        name: "binding_by_mutable_reference",
        ty: "u32",
        items: "",
        body: "DISPATCH({ b }; b'a' => 1, ref mut x => { *x ^= 0x20; u32::from(*x) })",
    },
    // What the compiler says of the patterns: an arm that can never run,
    // after `_` or after arms that take all its bytes, and ranges that share
    // an end byte.
    Case { name: "arm_after_the_wildcard", ty: "u32", items: "", body: "DISPATCH(b; _ => 0, b'a' => 1)" },
    Case {
        name: "arm_whose_bytes_earlier_arms_take",
        ty: "u32",
        items: "",
        body: "DISPATCH(b; b'a'..=b'z' => 0, b'0' | b'q' => 1, b'x' => 2, x => u32::from(x))",
    },
    Case {
        name: "ranges_sharing_an_end_byte",
        ty: "u32",
        items: "",
        body: "DISPATCH(b; b'a'..=b'm' => 1, b'm'..=b'z' => 2, _ => 3)",
    },
    // A macro call that expands to a block, as a body, draws no lint on its
    // braces.
    Case {
        name: "call_expanding_to_a_block_as_a_body",
        ty: "u32",
        items: ID_TT,
        body: "DISPATCH(b; b'!' => id_tt![{ b as u32 }], _ => 0)",
    },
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
            name: "words_of_later_editions_before_the_block_of_a_head",
            ty: "u32",
            items: "",
            body: "let async = 3u32; let try = 2u32; let mut n = 0u32; \
                   DISPATCH(b; b'a' => if 2 > async { 1 } else { 0 }, b'b' => match async { 3 => 1, _ => 0 }, \
                   b'c' => { while n < try { n += 1; } n } _ => 2)",
        },
    ),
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
    // An awaited `?` body in a loop, which the migration lints of edition
    // 2021 judge (the harness turns them on there).
    (
        &["2018", "2021", "2024"],
        Case {
            name: "awaited_question_mark_in_a_loop",
            ty: "u8",
            items: "fn step(b: u8) -> impl std::future::Future<Output = Result<u8, String>> { \
                    async move { if b % 3 == 0 { Err(String::from(\"three\")) } else { Ok(b / 2) } } }",
            body: "super::block_on(async { let mut total = 0u8; for _ in 0..2 { let fut = step(b); \
                   let _l = super::Named(0, \"local\"); \
                   total = total.wrapping_add(DISPATCH(b; b'a' => 1, _ => fut.await?)); } \
                   Ok::<u8, String>(total) }).unwrap_or(9)",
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

/// The cases an edition reads.
pub fn table(edition: &str) -> Vec<(String, &'static str, String, String)> {
    let later = EDITION_CASES.iter().filter(|(editions, _)| editions.contains(&edition)).map(|(_, case)| case);
    CASES
        .iter()
        .chain(later)
        .map(|case| (case.name.to_owned(), case.ty, case.items.to_owned(), case.body.to_owned()))
        .collect()
}
