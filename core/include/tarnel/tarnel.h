/* The boundary between the Rust adapter and the C++ core.
 *
 * One call expands one macro invocation. Tokens cross in both directions as a
 * flat array of records in source order; a group is an OPEN record, its
 * contents, and a CLOSE record, so neither side needs recursion to walk it.
 * Spans never cross as values: a record names an entry of the adapter's span
 * table, and entry 0 is the call site. Texts are slices of one byte blob.
 */
#ifndef TARNEL_TARNEL_H
#define TARNEL_TARNEL_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define TARNEL_NOEXCEPT noexcept
extern "C" {
#else
#define TARNEL_NOEXCEPT
#endif

/* Which macro a call expands. */
enum tarnel_macro {
  TARNEL_MACRO_MAX_LEN = 0,
  TARNEL_MACRO_MATCH_BYTE = 1,
};

/* Record kinds. Input buffers hold the first five; replies may hold all. */
enum tarnel_record_kind {
  TARNEL_IDENT = 0,   /* text: as the compiler prints it, "r#" included for a raw identifier */
  TARNEL_PUNCT = 1,   /* text: one character of TARNEL_PUNCT_CHARS; flags: TARNEL_JOINT or 0 */
  TARNEL_LITERAL = 2, /* text: the literal as written, prefix and suffix included */
  TARNEL_OPEN = 3,    /* flags: the delimiter; span: the whole group */
  TARNEL_CLOSE = 4,   /* flags: the delimiter; span: the closing delimiter (ignored in replies) */
  TARNEL_COPY = 5,    /* reply only. offset: index of an input record; an OPEN copies the whole group */
  TARNEL_STRING = 6,  /* reply only. text: the value of a new string literal */
  TARNEL_INT = 7,     /* reply only. text: decimal digits; flags: the suffix */
  TARNEL_SOURCE = 8,  /* reply only. text: source text for the compiler to lex; its tokens get the call site */
  /* reply only. offset: index of an input OPEN; flags: the copy's delimiter. The copy holds the
   * group's own contents (so fragments inside keep their grouping) and the group's span resolved
   * at the call site: errors still point into the user's text, lints take the delimiters for
   * the expansion's own. */
  TARNEL_REGROUP = 9,
};

/* flags of TARNEL_PUNCT */
enum { TARNEL_JOINT = 1 };

/* The characters a TARNEL_PUNCT record may hold: those of the compiler's punctuation tokens. */
#define TARNEL_PUNCT_CHARS "=<>!~+-*/%^&|@.,;:#$?'"

/* Added to the flags of a new token (IDENT, PUNCT, STRING, INT, OPEN): its span is the record's
 * span resolved at the call site, so it keeps its location but takes the expansion's hygiene
 * and edition. */
enum { TARNEL_CALL_SITE_HYGIENE = 0x80 };

/* flags of TARNEL_OPEN and TARNEL_CLOSE */
enum tarnel_delimiter {
  TARNEL_PARENTHESIS = 0,
  TARNEL_BRACE = 1,
  TARNEL_BRACKET = 2,
  TARNEL_INVISIBLE = 3, /* an invisible group */
};

/* flags of TARNEL_INT */
enum tarnel_suffix {
  TARNEL_SUFFIX_ISIZE = 0,
  TARNEL_SUFFIX_USIZE = 1,
};

typedef struct tarnel_record {
  uint8_t kind;
  uint8_t flags;
  uint16_t reserved; /* zero */
  uint32_t span;     /* index into the span table */
  uint32_t offset;   /* start of the text in the blob; for TARNEL_COPY the input record's index */
  uint32_t length;   /* length of the text in bytes */
} tarnel_record;

typedef struct tarnel_input {
  const tarnel_record *records;
  size_t count;
  const char *text;
  size_t text_length;
  uint32_t span_count; /* every span index must be below this */
} tarnel_input;

typedef struct tarnel_reply {
  /* 0: records hold the expansion (count 0: an empty stream).
   * 1: the call panicked; text holds the panic message. */
  int panicked;
  const tarnel_record *records;
  size_t count;
  const char *text;
  size_t text_length;
  void *owner; /* the core's storage; released by tarnel_reply_free */
} tarnel_reply;

/* The layout the Rust adapter declares too, field by field in the same order
 * (tests/boundary_constants.rs compares the two declarations). */
#ifdef __cplusplus
#define TARNEL_LAYOUT(condition, message) static_assert(condition, message)
#define TARNEL_FIELD_SIZE(type, field) sizeof(type::field)
#else
#define TARNEL_LAYOUT(condition, message) _Static_assert(condition, message)
#define TARNEL_FIELD_SIZE(type, field) sizeof(((type *)0)->field)
#endif
#define TARNEL_FIELD(type, field, at, bytes)                                                \
  TARNEL_LAYOUT(offsetof(type, field) == (at) && TARNEL_FIELD_SIZE(type, field) == (bytes), \
                #type "'s " #field " is " #bytes " bytes at offset " #at)
TARNEL_LAYOUT(sizeof(tarnel_record) == 16, "a record is 16 bytes");
TARNEL_FIELD(tarnel_record, kind, 0, 1);
TARNEL_FIELD(tarnel_record, flags, 1, 1);
TARNEL_FIELD(tarnel_record, reserved, 2, 2);
TARNEL_FIELD(tarnel_record, span, 4, 4);
TARNEL_FIELD(tarnel_record, offset, 8, 4);
TARNEL_FIELD(tarnel_record, length, 12, 4);
/* Every field of these is a pointer, a size or a padded 32-bit integer: one word each. */
#define TARNEL_WORD sizeof(void *)
TARNEL_LAYOUT(sizeof(tarnel_input) == 5 * TARNEL_WORD, "an input is 5 words");
TARNEL_FIELD(tarnel_input, records, 0 * TARNEL_WORD, TARNEL_WORD);
TARNEL_FIELD(tarnel_input, count, 1 * TARNEL_WORD, TARNEL_WORD);
TARNEL_FIELD(tarnel_input, text, 2 * TARNEL_WORD, TARNEL_WORD);
TARNEL_FIELD(tarnel_input, text_length, 3 * TARNEL_WORD, TARNEL_WORD);
TARNEL_FIELD(tarnel_input, span_count, 4 * TARNEL_WORD, 4);
TARNEL_LAYOUT(sizeof(tarnel_reply) == 6 * TARNEL_WORD, "a reply is 6 words");
TARNEL_FIELD(tarnel_reply, panicked, 0 * TARNEL_WORD, sizeof(int));
TARNEL_FIELD(tarnel_reply, records, 1 * TARNEL_WORD, TARNEL_WORD);
TARNEL_FIELD(tarnel_reply, count, 2 * TARNEL_WORD, TARNEL_WORD);
TARNEL_FIELD(tarnel_reply, text, 3 * TARNEL_WORD, TARNEL_WORD);
TARNEL_FIELD(tarnel_reply, text_length, 4 * TARNEL_WORD, TARNEL_WORD);
TARNEL_FIELD(tarnel_reply, owner, 5 * TARNEL_WORD, TARNEL_WORD);
#undef TARNEL_WORD
#undef TARNEL_FIELD
#undef TARNEL_FIELD_SIZE
#undef TARNEL_LAYOUT

/* Expands one invocation. Never throws, never aborts on any input; keeps no
 * state between calls. Returns reply->panicked. The reply must be released
 * with tarnel_reply_free, whatever it holds. */
int tarnel_expand(uint32_t macro, const tarnel_input *input, tarnel_reply *reply) TARNEL_NOEXCEPT;

void tarnel_reply_free(tarnel_reply *reply) TARNEL_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
