// The constant is visible in the parent of the invoking module and below it,
// not outside that parent; the crate root has no parent to be visible in.
mod parent {
    pub mod inner {
        tarnel_macros::_tarnel_internal_max_len!("abc");
    }
    pub const SEEN_BY_PARENT: usize = inner::MAX_LENGTH;
}

pub const SEEN_FROM_OUTSIDE: usize = parent::inner::MAX_LENGTH;

tarnel_macros::_tarnel_internal_max_len!("abc");
