// The host language's reserved words, and what they make of a word.
#pragma once

#include <cstdint>

#include "base/str.hpp"
#include "base/token.hpp"

namespace tarnel::syntax {

// What a word is to the recognizers, looked up once per identifier. Strict
// and reserved keywords of the 2018 and later editions; raw identifiers
// (`r#match`) never are.
enum class Keyword : std::uint8_t {
  None,  // not a keyword: an identifier
  // Keywords from edition 2018 on, identifiers in edition 2015. A token's
  // edition is not known here, so these read as identifiers wherever no
  // edition gives them a meaning; the compiler then reads the copy in the
  // token's own edition, and refuses it there at the user's token.
  Async,        // before a block or a closure
  Await,        // the postfix `.await`, which ends where a field or a method does
  Dyn,          // before a bound, in a type
  Try,          // before a block
  PathKeyword,  // `self`, `Self`, `super`, `crate`: keywords that still name a path
  Underscore,   // `_`
  Other,        // a keyword that begins no expression
  // Keywords that begin an expression of their own.
  Become,
  Break,
  Const,
  Continue,
  Do,
  False,
  For,
  If,
  Let,
  Loop,
  Match,
  Move,
  Return,
  Static,
  True,
  Unsafe,
  While,
  Yield,
};

Keyword keyword_of(Str word);

// Whether a word that keyword_of classes as `word` names things: it is no
// keyword, or a keyword only from edition 2018 on.
bool is_name(Keyword word);

// `async`, `await`, `dyn` or `try`: names in edition 2015, keywords later.
bool is_edition_2015_word(Keyword word);

// An identifier usable as a binding or a plain path segment.
bool is_plain_ident(const Token& token);

// path_segment: an identifier that is not a keyword, or a path keyword.
bool is_path_segment(const Token& token);

// `_`, however the host spells it.
bool is_underscore(const Token& token);

}  // namespace tarnel::syntax
