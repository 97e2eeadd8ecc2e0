// The error lands on the literal that holds an ASCII capital letter, and the
// first failure in source order is the only one reported.
mod second_of_three { tarnel_macros::_tarnel_internal_max_len!("ab" "aBc" "c"); }
mod raw { tarnel_macros::_tarnel_internal_max_len!(_ r#"Q"#); }
mod escaped { tarnel_macros::_tarnel_internal_max_len!("\x41"); }
mod before_a_comma { tarnel_macros::_tarnel_internal_max_len!("a" "Z", "b"); }
mod after_a_comma { tarnel_macros::_tarnel_internal_max_len!("a", "Z"); }
mod two_capitals { tarnel_macros::_tarnel_internal_max_len!("X" "Y"); }
