//! Idiomatic uses of both macros. `main` checks what each returns, so every
//! function here is used and the expansions run.

#![deny(warnings)]

mod body_shapes;
mod documented;
mod fragments;
mod max_len;
mod readme;

fn main() {
    readme::check();
    documented::check();
    body_shapes::check();
    fragments::check();
    max_len::check();
    println!("lint_clean: all checks passed");
}
