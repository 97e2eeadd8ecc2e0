//! What the compiler sees of the built library: the declaration table read
//! from the loaded shared object, and the documentation in its metadata.

mod common;

use std::ffi::{c_void, CStr, CString};
use std::os::raw::{c_char, c_int};
use std::os::unix::ffi::OsStrExt;

extern "C" {
    fn dlopen(filename: *const c_char, flags: c_int) -> *mut c_void;
    fn dlsym(handle: *mut c_void, symbol: *const c_char) -> *mut c_void;
    fn dlerror() -> *const c_char;
}

const RTLD_NOW: c_int = 2;

const TABLE_PREFIX: &str = "__rustc_proc_macro_decls_";
const ENTRY_SIZE: usize = 56;
const FUNCTION_LIKE: u32 = 2;

#[test]
fn declaration_table_lists_both_macros() {
    let library = common::built_library();
    let image = std::fs::read(&library).expect("the library is readable");
    let file = elf::File::parse(&image);
    let table_symbol = file
        .symbols
        .iter()
        .find(|symbol| is_table_name(&symbol.name))
        .unwrap_or_else(|| panic!("no {TABLE_PREFIX}<16 hex digits>__ symbol among {:?}", file.symbols));
    assert_eq!(table_symbol.size, 16, "the table symbol is a pointer and a count");
    let stable_id = &table_symbol.name[TABLE_PREFIX.len()..TABLE_PREFIX.len() + 16];
    let metadata = format!("rust_metadata_tarnel_macros_{stable_id}");
    assert!(file.symbols.iter().any(|symbol| symbol.name == metadata), "{metadata} is exported");

    let path = CString::new(library.as_os_str().as_bytes()).unwrap();
    let symbol = CString::new(table_symbol.name.as_str()).unwrap();
    // SAFETY: loading runs no start-up code of the library's own; the handle is
    // kept open (never closed) for as long as the table is read.
    let table = unsafe {
        let handle = dlopen(path.as_ptr(), RTLD_NOW);
        assert!(!handle.is_null(), "dlopen: {:?}", CStr::from_ptr(dlerror()));
        let table = dlsym(handle, symbol.as_ptr());
        assert!(!table.is_null(), "dlsym: {:?}", CStr::from_ptr(dlerror()));
        table as *const u8
    };
    let load_bias = table as usize - table_symbol.address;

    // SAFETY: the symbol is 16 bytes (checked above): an entry address and a count.
    let (entries, count) = unsafe { (read::<*const u8>(table, 0), read::<u64>(table, 8)) };
    assert_eq!(count, 2);
    assert_eq!(entries as usize % 8, 0, "entries are aligned to 8 bytes");
    // SAFETY: the table holds `count` entries of ENTRY_SIZE bytes at `entries`.
    let entries = unsafe { std::slice::from_raw_parts(entries, 2 * ENTRY_SIZE) };

    let mut names = Vec::new();
    let mut counter_blocks = Vec::new();
    for entry in entries.chunks_exact(ENTRY_SIZE) {
        assert_eq!(u32::from_ne_bytes(entry[0..4].try_into().unwrap()), FUNCTION_LIKE);
        assert_eq!(entry[4..8], [0; 4], "reserved bytes 4..8");
        assert_eq!(entry[40..56], [0; 16], "reserved bytes 40..56");
        let pointer = |at: usize| usize::from_ne_bytes(entry[at..at + 8].try_into().unwrap());
        let (name, length) = (pointer(8) as *const u8, pointer(16));
        // SAFETY: the entry names `length` bytes of UTF-8 text at `name`.
        names.push(String::from_utf8(unsafe { std::slice::from_raw_parts(name, length) }.to_vec()).unwrap());
        assert_ne!(pointer(32), 0, "run entry");
        counter_blocks.push(pointer(24));
    }
    assert_eq!(names, ["_tarnel_internal_max_len", "match_byte"]);
    assert_eq!(counter_blocks[0], counter_blocks[1], "one counter block for both entries");

    // The counter block is writable data, left as the file has it (nothing ran).
    let block = counter_blocks[0];
    let section = file.section_at(block - load_bias).expect("the counter block lies in a section");
    assert_eq!(section.name, ".data", "the counter block is writable data");
    // SAFETY: the counter block is four u32 counters; they are only read here.
    let counters: Vec<u32> = (0..4).map(|i| unsafe { (block as *const u32).add(i).read_volatile() }).collect();
    let initial = file.bytes_at(block - load_bias, 16);
    let initial: Vec<u32> = initial.chunks_exact(4).map(|c| u32::from_ne_bytes(c.try_into().unwrap())).collect();
    assert_eq!(counters, initial);
    assert!(counters.iter().all(|&counter| counter >= 1), "handle counters start above zero: {counters:?}");
}

#[test]
fn metadata_holds_the_documentation_of_match_byte() {
    let image = std::fs::read(common::built_library()).expect("the library is readable");
    let contains = |needle: &[u8]| image.windows(needle.len()).any(|window| window == needle);
    assert!(contains(b"Expand a TokenStream corresponding to the `match_byte` macro."));
    assert!(contains(b"## Example"));
    assert!(contains(b"match_byte! { tokenizer.next_byte_unchecked(),"));
}

fn is_table_name(name: &str) -> bool {
    name.strip_prefix(TABLE_PREFIX)
        .and_then(|rest| rest.strip_suffix("__"))
        .map_or(false, |id| id.len() == 16 && id.bytes().all(|b| matches!(b, b'0'..=b'9' | b'a'..=b'f')))
}

/// # Safety
/// `base + offset` must hold a readable, aligned `T`.
unsafe fn read<T: Copy>(base: *const u8, offset: usize) -> T {
    // SAFETY: guaranteed by the caller.
    unsafe { base.add(offset).cast::<T>().read() }
}

/// Reads the sections and the dynamic symbols of a 64-bit little-endian ELF file.
mod elf {
    const SHT_DYNSYM: u32 = 11;
    const SECTION_HEADER_SIZE: usize = 64;
    const SYMBOL_SIZE: usize = 24;

    #[derive(Debug)]
    pub struct Symbol {
        pub name: String,
        pub address: usize,
        pub size: usize,
    }

    pub struct Section {
        pub name: String,
        address: usize,
        offset: usize,
        size: usize,
    }

    pub struct File<'a> {
        image: &'a [u8],
        sections: Vec<Section>,
        pub symbols: Vec<Symbol>,
    }

    fn u16_at(image: &[u8], at: usize) -> usize {
        u16::from_le_bytes(image[at..at + 2].try_into().unwrap()) as usize
    }
    fn u32_at(image: &[u8], at: usize) -> usize {
        u32::from_le_bytes(image[at..at + 4].try_into().unwrap()) as usize
    }
    fn u64_at(image: &[u8], at: usize) -> usize {
        u64::from_le_bytes(image[at..at + 8].try_into().unwrap()) as usize
    }

    fn name_at(strings: &[u8], at: usize) -> String {
        let name = &strings[at..];
        let end = name.iter().position(|&b| b == 0).expect("names end in NUL");
        String::from_utf8_lossy(&name[..end]).into_owned()
    }

    impl<'a> File<'a> {
        pub fn parse(image: &'a [u8]) -> Self {
            assert_eq!(&image[0..4], b"\x7fELF", "an ELF file");
            assert_eq!(image[4], 2, "64-bit ELF");
            assert_eq!(image[5], 1, "little-endian ELF");
            let headers_at = u64_at(image, 0x28);
            let header = |index: usize| &image[headers_at + index * SECTION_HEADER_SIZE..][..SECTION_HEADER_SIZE];
            let contents = |header: &[u8]| &image[u64_at(header, 24)..][..u64_at(header, 32)];
            let headers: Vec<&[u8]> = (0..u16_at(image, 0x3c)).map(header).collect();
            let section_names = contents(headers[u16_at(image, 0x3e)]);
            let sections = headers
                .iter()
                .map(|header| Section {
                    name: name_at(section_names, u32_at(header, 0)),
                    address: u64_at(header, 16),
                    offset: u64_at(header, 24),
                    size: u64_at(header, 32),
                })
                .collect();
            let dynsym =
                headers.iter().find(|header| u32_at(header, 4) as u32 == SHT_DYNSYM).expect("a .dynsym section");
            let strings = contents(headers[u32_at(dynsym, 40)]);
            let symbols = contents(dynsym)
                .chunks_exact(SYMBOL_SIZE)
                .map(|symbol| Symbol {
                    name: name_at(strings, u32_at(symbol, 0)),
                    address: u64_at(symbol, 8),
                    size: u64_at(symbol, 16),
                })
                .collect();
            File { image, sections, symbols }
        }

        pub fn section_at(&self, address: usize) -> Option<&Section> {
            self.sections.iter().find(|section| {
                section.address != 0 && (section.address..section.address + section.size).contains(&address)
            })
        }

        /// The file's bytes at a load address, as they are before anything runs.
        pub fn bytes_at(&self, address: usize, length: usize) -> &'a [u8] {
            let section = self.section_at(address).expect("the address lies in a section");
            &self.image[section.offset + (address - section.address)..][..length]
        }
    }
}
