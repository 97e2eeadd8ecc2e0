//! The Rust half of the boundary with the C++ core.
//!
//! The input stream goes out as flat records (a group is an OPEN record, its
//! contents and a CLOSE record) over one text blob, with spans kept here in a
//! table that the records index; entry 0 is the call site. The reply comes
//! back in the same shape and is rebuilt into compiler tokens, or it is a
//! panic whose text becomes our own panic. Both walks use explicit stacks,
//! because inputs may nest thousands of groups deep.

use std::ffi::c_void;
use std::os::raw::c_int;
use std::str::FromStr;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

/// Which macro a call expands; the values are the core's macro ids.
#[repr(u32)]
pub enum Macro {
    MaxLen = 0,
    MatchByte = 1,
}

// Record kinds.
const IDENT: u8 = 0;
const PUNCT: u8 = 1;
const LITERAL: u8 = 2;
const OPEN: u8 = 3;
const CLOSE: u8 = 4;
const COPY: u8 = 5;
const STRING: u8 = 6;
const INT: u8 = 7;
const SOURCE: u8 = 8;
const REGROUP: u8 = 9;

// Flags of PUNCT.
const JOINT: u8 = 1;

// The characters a PUNCT record may hold: those of the compiler's punctuation tokens.
const PUNCT_CHARS: &[u8] = b"=<>!~+-*/%^&|@.,;:#$?'";

// Added to the flags of a new token: keep the span's location, take the
// call site's hygiene and edition.
const CALL_SITE_HYGIENE: u8 = 0x80;

// Flags of OPEN and CLOSE: the delimiter.
const PARENTHESIS: u8 = 0;
const BRACE: u8 = 1;
const BRACKET: u8 = 2;
const INVISIBLE: u8 = 3;

// Flags of INT.
const SUFFIX_ISIZE: u8 = 0;
const SUFFIX_USIZE: u8 = 1;

#[repr(C)]
struct Record {
    kind: u8,
    flags: u8,
    reserved: u16,
    span: u32,
    offset: u32,
    length: u32,
}

// The record's layout as the core's header asserts it: 16 bytes, the fields
// at 0, 1, 2, 4, 8 and 12. A record read from the bytes 0, 1, 2, ... holds in
// each field the bytes at that field's offset.
const _: () = {
    assert!(std::mem::size_of::<Record>() == 16, "a record is 16 bytes on both sides");
    assert!(std::mem::align_of::<Record>() == 4, "a record is 4-byte aligned on both sides");
    let bytes: [u8; 16] = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15];
    // SAFETY: the sizes are equal, and any bytes make a valid record.
    let record: Record = unsafe { std::mem::transmute(bytes) };
    assert!(record.kind == 0, "kind is at offset 0");
    assert!(record.flags == 1, "flags is at offset 1");
    assert!(record.reserved == u16::from_ne_bytes([2, 3]), "reserved is at offset 2");
    assert!(record.span == u32::from_ne_bytes([4, 5, 6, 7]), "span is at offset 4");
    assert!(record.offset == u32::from_ne_bytes([8, 9, 10, 11]), "offset is at offset 8");
    assert!(record.length == u32::from_ne_bytes([12, 13, 14, 15]), "length is at offset 12");
};

#[repr(C)]
struct Input {
    records: *const Record,
    count: usize,
    text: *const u8,
    text_length: usize,
    span_count: u32,
}

#[repr(C)]
struct Reply {
    panicked: c_int,
    records: *const Record,
    count: usize,
    text: *const u8,
    text_length: usize,
    owner: *mut c_void,
}

// The sizes the core's header asserts: every field of both is a pointer, a
// size or a padded 32-bit integer, one machine word each.
const _: () = {
    const WORD: usize = std::mem::size_of::<usize>();
    assert!(std::mem::size_of::<Input>() == 5 * WORD, "an input is 5 words on both sides");
    assert!(std::mem::size_of::<Reply>() == 6 * WORD, "a reply is 6 words on both sides");
};

extern "C" {
    fn tarnel_expand(macro_id: u32, input: *const Input, reply: *mut Reply) -> c_int;
    fn tarnel_reply_free(reply: *mut Reply);
}

/// Expands one invocation through the core.
pub fn expand(macro_id: Macro, input: TokenStream) -> TokenStream {
    let flat = Flattened::new(input);
    let input = Input {
        records: flat.records.as_ptr(),
        count: flat.records.len(),
        text: flat.text.as_ptr(),
        text_length: flat.text.len(),
        span_count: to_u32(flat.tokens.len() + 1, "spans"),
    };
    let mut reply = ReplyGuard(Reply {
        panicked: 0,
        records: std::ptr::null(),
        count: 0,
        text: std::ptr::null(),
        text_length: 0,
        owner: std::ptr::null_mut(),
    });
    // SAFETY: `input` points into `flat`, which outlives the call, and its
    // counts are the lengths of those buffers; `reply` is a valid place for the
    // core to write, released by the guard exactly once.
    unsafe { tarnel_expand(macro_id as u32, &input, &mut reply.0) };

    let text = reply.text();
    if reply.0.panicked != 0 {
        let message = String::from_utf8_lossy(text).into_owned();
        drop(reply);
        panic!("{message}");
    }
    build(reply.records(), text, &flat)
}

/// Releases the core's reply when it goes out of scope, also while a panic
/// of ours unwinds through a malformed reply.
struct ReplyGuard(Reply);

impl ReplyGuard {
    fn records(&self) -> &[Record] {
        if self.0.count == 0 {
            return &[];
        }
        if self.0.records.is_null() {
            malformed(format_args!("a null record array"));
        }
        // SAFETY: the core's reply holds `count` records at `records`, which stay
        // valid until `tarnel_reply_free`, called only when the guard drops.
        unsafe { std::slice::from_raw_parts(self.0.records, self.0.count) }
    }

    fn text(&self) -> &[u8] {
        if self.0.text_length == 0 {
            return &[];
        }
        if self.0.text.is_null() {
            malformed(format_args!("a null text"));
        }
        // SAFETY: as for `records`: `text_length` bytes at `text`, valid until the guard drops.
        unsafe { std::slice::from_raw_parts(self.0.text, self.0.text_length) }
    }
}

impl Drop for ReplyGuard {
    fn drop(&mut self) {
        // SAFETY: the reply was filled by `tarnel_expand` and is freed only here.
        unsafe { tarnel_reply_free(&mut self.0) };
    }
}

/// The input stream as the core reads it, with what the reply may refer to.
struct Flattened {
    records: Vec<Record>,
    text: String,
    /// For each record, the span that span index `record + 1` names (index 0
    /// is the call site), and the tree a COPY of it clones: the whole group
    /// for an OPEN, the token for a leaf, nothing for a CLOSE.
    tokens: Vec<(Span, Option<TokenTree>)>,
}

impl Flattened {
    fn new(input: TokenStream) -> Self {
        let mut flat = Flattened { records: Vec::new(), text: String::new(), tokens: Vec::new() };
        // Each entry is a group being walked, with what its CLOSE record needs.
        let mut stack = Vec::new();
        stack.push((input.into_iter(), None));
        while let Some((trees, close)) = stack.last_mut() {
            let tree = match trees.next() {
                Some(tree) => tree,
                None => {
                    if let Some((delimiter, span)) = *close {
                        flat.push(CLOSE, delimiter, span, "", None);
                    }
                    stack.pop();
                    continue;
                }
            };
            let (kind, flags, span, text) = match &tree {
                TokenTree::Group(group) => {
                    let delimiter = delimiter_flag(group.delimiter());
                    stack.push((group.stream().into_iter(), Some((delimiter, group.span_close()))));
                    (OPEN, delimiter, group.span(), String::new())
                }
                TokenTree::Ident(ident) => (IDENT, 0, ident.span(), ident.to_string()),
                TokenTree::Punct(punct) => {
                    let flags = if punct.spacing() == Spacing::Joint { JOINT } else { 0 };
                    (PUNCT, flags, punct.span(), punct.as_char().to_string())
                }
                TokenTree::Literal(literal) => (LITERAL, 0, literal.span(), literal.to_string()),
            };
            flat.push(kind, flags, span, &text, Some(tree));
        }
        flat
    }

    fn push(&mut self, kind: u8, flags: u8, span: Span, text: &str, tree: Option<TokenTree>) {
        let offset = to_u32(self.text.len(), "text bytes");
        self.text.push_str(text);
        to_u32(self.text.len(), "text bytes");
        let span_index = to_u32(self.tokens.len() + 1, "spans");
        to_u32(self.records.len() + 1, "tokens");
        self.records.push(Record {
            kind,
            flags,
            reserved: 0,
            span: span_index,
            offset,
            length: to_u32(text.len(), "text bytes"),
        });
        self.tokens.push((span, tree));
    }

    /// The tree of input record `index`, if it has one.
    fn tree(&self, index: u32) -> Option<&TokenTree> {
        match self.tokens.get(index as usize) {
            Some((_, Some(tree))) => Some(tree),
            _ => None,
        }
    }
}

fn to_u32(value: usize, what: &str) -> u32 {
    match u32::try_from(value) {
        Ok(value) => value,
        Err(_) => {
            panic!("tarnel_macros: the macro input is too large ({value} {what}, at most {} supported)", u32::MAX)
        }
    }
}

fn delimiter_flag(delimiter: Delimiter) -> u8 {
    match delimiter {
        Delimiter::Parenthesis => PARENTHESIS,
        Delimiter::Brace => BRACE,
        Delimiter::Bracket => BRACKET,
        Delimiter::None => INVISIBLE,
    }
}

fn delimiter_from_flag(flag: u8) -> Delimiter {
    match flag {
        PARENTHESIS => Delimiter::Parenthesis,
        BRACE => Delimiter::Brace,
        BRACKET => Delimiter::Bracket,
        INVISIBLE => Delimiter::None,
        _ => malformed(format_args!("unknown delimiter {flag}")),
    }
}

/// A group of the output under construction: its trees are gathered in a
/// vector and moved into a stream in one go when the group closes.
struct GroupBuilder {
    delimiter: Delimiter,
    span: Span,
    trees: Vec<TokenTree>,
}

/// Rebuilds the core's output records into a compiler token stream,
/// refusing with a clear panic any record that does not fit the input.
fn build(records: &[Record], text: &[u8], flat: &Flattened) -> TokenStream {
    let mut stack = Vec::new();
    stack.push(GroupBuilder { delimiter: Delimiter::None, span: Span::call_site(), trees: Vec::new() });
    for (position, record) in records.iter().enumerate() {
        let flags = record.flags & !CALL_SITE_HYGIENE;
        let tree = match record.kind {
            IDENT => {
                let (text, span) = (text_of(record, text, position), span_of(record, flat, position));
                TokenTree::Ident(match text.strip_prefix("r#") {
                    Some(raw) => Ident::new_raw(raw, span),
                    None => Ident::new(text, span),
                })
            }
            PUNCT => {
                let spacing = if flags & JOINT != 0 { Spacing::Joint } else { Spacing::Alone };
                let mut punct = Punct::new(punct_char(text_of(record, text, position), position), spacing);
                punct.set_span(span_of(record, flat, position));
                TokenTree::Punct(punct)
            }
            LITERAL | STRING | INT => {
                let text = text_of(record, text, position);
                let mut literal = match record.kind {
                    STRING => Literal::string(text),
                    INT => integer(flags, text, position),
                    _ => match Literal::from_str(text) {
                        Ok(literal) => literal,
                        Err(_) => malformed(format_args!("record {position}: `{text}` is not a literal")),
                    },
                };
                literal.set_span(span_of(record, flat, position));
                TokenTree::Literal(literal)
            }
            COPY => match flat.tree(record.offset) {
                Some(tree) => tree.clone(),
                None => malformed(format_args!(
                    "record {position} copies input record {}, which is no token",
                    record.offset
                )),
            },
            REGROUP => {
                let group = match flat.tree(record.offset) {
                    Some(TokenTree::Group(group)) => group,
                    _ => malformed(format_args!(
                        "record {position} regroups input record {}, which is no group",
                        record.offset
                    )),
                };
                // The group's own stream, not a copy of its trees: fragments
                // inside keep the grouping the compiler gave them.
                let mut regrouped = Group::new(delimiter_from_flag(flags), group.stream());
                regrouped.set_span(group.span().resolved_at(Span::call_site()));
                TokenTree::Group(regrouped)
            }
            SOURCE => {
                let source = text_of(record, text, position);
                let stream = match TokenStream::from_str(source) {
                    Ok(stream) => stream,
                    Err(error) => malformed(format_args!("record {position}: cannot lex `{source}`: {error}")),
                };
                let top = innermost(&mut stack);
                for tree in stream {
                    top.trees.push(tree);
                }
                continue;
            }
            OPEN => {
                let (delimiter, span) = (delimiter_from_flag(flags), span_of(record, flat, position));
                stack.push(GroupBuilder { delimiter, span, trees: Vec::new() });
                continue;
            }
            CLOSE => {
                let open = match stack.pop() {
                    Some(open) if !stack.is_empty() => open,
                    _ => malformed(format_args!("record {position} closes a group that was never opened")),
                };
                if open.delimiter != delimiter_from_flag(flags) {
                    malformed(format_args!("record {position} closes a group with another delimiter"));
                }
                let mut group = Group::new(open.delimiter, TokenStream::from_iter(open.trees));
                group.set_span(open.span);
                TokenTree::Group(group)
            }
            kind => malformed(format_args!("record {position} has the unknown kind {kind}")),
        };
        innermost(&mut stack).trees.push(tree);
    }
    match stack.pop() {
        Some(outermost) if stack.is_empty() => TokenStream::from_iter(outermost.trees),
        _ => malformed(format_args!("{} group(s) left open", stack.len())),
    }
}

/// The group that the next tree joins; the outermost is popped only at the end.
fn innermost(stack: &mut [GroupBuilder]) -> &mut GroupBuilder {
    match stack.last_mut() {
        Some(group) => group,
        None => unreachable!("the outermost group is popped only at the end"),
    }
}

/// The record's span: the input's, or with CALL_SITE_HYGIENE the input's
/// location with the call site's hygiene and edition.
fn span_of(record: &Record, flat: &Flattened, position: usize) -> Span {
    let index = record.span as usize;
    let span = match index {
        0 => Span::call_site(),
        _ => match flat.tokens.get(index - 1) {
            Some((span, _)) => *span,
            None => malformed(format_args!("record {position} names span {index} of {}", flat.tokens.len() + 1)),
        },
    };
    if record.flags & CALL_SITE_HYGIENE != 0 {
        span.resolved_at(Span::call_site())
    } else {
        span
    }
}

fn text_of<'a>(record: &Record, text: &'a [u8], position: usize) -> &'a str {
    let (start, length) = (record.offset as usize, record.length as usize);
    let bytes = match start.checked_add(length) {
        Some(end) if end <= text.len() => &text[start..end],
        _ => malformed(format_args!("record {position} names bytes {start}+{length} of a {}-byte text", text.len())),
    };
    match std::str::from_utf8(bytes) {
        Ok(text) => text,
        Err(_) => malformed(format_args!("record {position} holds text that is not UTF-8")),
    }
}

fn punct_char(text: &str, position: usize) -> char {
    match text.as_bytes() {
        [byte] if PUNCT_CHARS.contains(byte) => char::from(*byte),
        _ => malformed(format_args!("record {position}: `{text}` is not a punctuation character")),
    }
}

fn integer(suffix: u8, digits: &str, position: usize) -> Literal {
    let value: Option<usize> = digits.parse().ok();
    match (suffix, value) {
        (SUFFIX_USIZE, Some(value)) => Literal::usize_suffixed(value),
        (SUFFIX_ISIZE, Some(value)) if value <= isize::MAX as usize => Literal::isize_suffixed(value as isize),
        (SUFFIX_ISIZE | SUFFIX_USIZE, _) => {
            malformed(format_args!("record {position}: `{digits}` does not fit the integer's type"))
        }
        _ => malformed(format_args!("record {position} has the unknown integer suffix {suffix}")),
    }
}

/// A reply that breaks the boundary's rules is a bug in the core; say so
/// plainly instead of building something wrong.
fn malformed(detail: std::fmt::Arguments) -> ! {
    panic!("tarnel_macros: malformed reply from the core: {detail}")
}
