//! The parts of the tests against a plain `match`: the cases written by
//! hand, the random generator, and the harness that compiles both forms.

pub mod cases;
pub mod generator;
pub mod harness;
