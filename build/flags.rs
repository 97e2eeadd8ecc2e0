//! What the build script adds to `cc`'s own flags, per compiler family.

use std::ffi::OsString;
use std::path::Path;

/// The command-line conventions a compiler follows.
#[derive(Debug, Clone, Copy, PartialEq, Eq)]
pub enum Family {
    /// gcc, clang and the drivers that take their options (MinGW's too).
    Gnu,
    /// cl.exe and clang-cl.
    Msvc,
}

/// The core's optimisation level, as `cc` takes it, in every profile: a debug
/// build of a user crate runs the macros too. GCC's `-Og` takes three
/// quarters of `-O1`'s compile time and half of `-O2`'s, and the expansions
/// it slows down stay a small part of the compiler's own work on them (clang
/// reads it as `-O1`). cl.exe has no level between none and /O1; it keeps /O2.
pub fn opt_level(family: Family) -> &'static str {
    match family {
        Family::Gnu => "g",
        Family::Msvc => "2",
    }
}

pub fn own_flags(family: Family) -> &'static [&'static str] {
    match family {
        // The library is loaded into the compiler's own process: hidden
        // visibility keeps our symbols from binding to the compiler's.
        Family::Gnu => &["-std=c++20", "-fvisibility=hidden"],
        // /EHsc: standard C++ exceptions, and C functions do not throw.
        // /utf-8: the sources are UTF-8 whatever the machine's code page.
        Family::Msvc => &["/std:c++20", "/EHsc", "/utf-8"],
    }
}

impl Family {
    pub fn object_suffix(self) -> &'static str {
        match self {
            Family::Gnu => "o",
            Family::Msvc => "obj",
        }
    }

    /// The arguments that name the object a compile writes.
    pub fn output_args(self, object: &Path) -> Vec<OsString> {
        match self {
            Family::Gnu => vec!["-o".into(), object.into()],
            Family::Msvc => {
                let mut flag = OsString::from("-Fo");
                flag.push(object);
                vec![flag]
            }
        }
    }
}
