// Types; see type.hpp. Reference and pointer prefixes are read in a loop;
// only generic arguments and qualified paths recurse, under the nesting guard.
#include "syntax/type.hpp"

#include "syntax/group_analysis.hpp"
#include "syntax/keywords.hpp"
#include "syntax/path.hpp"

namespace tarnel::syntax {

namespace {

bool at_bound(const ParseStream& in) {
  const Token* t = in.raw().peek();
  if (t == nullptr) return false;
  if (in.raw().peek_lifetime() || t->is_open(Delimiter::Parenthesis)) return true;
  if (t->is_punct('?') || t->is_punct('~')) return true;
  if (t->is_ident("for") || t->is_ident("const") || t->is_ident("async") || t->is_ident("use")) return true;
  return at_path_start(in);
}

// `dyn` begins a trait object where a bound follows; before `::` or `<`, or
// before no bound, or where the input reads as edition 2015, it names a
// type. (`dyn ::a::B` then reads as one path, which ends where the trait
// object would.)
bool at_trait_object(const ParseStream& in) {
  if (in.options().edition_2015_words) return false;
  ParseStream after = in;
  if (!after.raw().eat_word("dyn")) return false;
  return at_bound(after) && after.raw().peek_op() != "::" && !after.raw().peek_punct('<');
}

// fn_pointer: 'unsafe'? ('extern' abi?)? 'fn' '(' ... ')' ('->' type_no_plus)?
void skip_fn_pointer(ParseStream& in, Nesting& nesting) {
  in.raw().eat_word("unsafe");
  if (in.raw().eat_word("extern")) in.raw().eat_literal();
  in.raw().expect_word("fn");
  in.raw().expect_open(Delimiter::Parenthesis);
  if (in.raw().eat_op("->")) skip_type(in, nesting, /*allow_plus=*/false);
}

// The rest of a bare trait object after its first bound: ('+' bounds)?
void skip_more_bounds(ParseStream& in, Nesting& nesting, bool allow_plus) {
  if (allow_plus && in.raw().eat_op("+") && at_bound(in)) skip_bounds(in, nesting, allow_plus);
}

}  // namespace

void skip_bounds(ParseStream& in, Nesting& nesting, bool allow_plus) {
  for (;;) {
    if (in.raw().eat_word("use")) {
      skip_angle_list(in);
    } else if (!in.raw().eat_lifetime() && !in.raw().eat_open(Delimiter::Parenthesis)) {
      while (in.raw().eat_punct('?') || in.raw().eat_punct('~') || in.raw().eat_word("const") ||
             in.raw().eat_word("async")) {
        // the bound's modifiers, one token each
      }
      if (in.raw().eat_word("for")) skip_angle_list(in);
      if (!at_path_start(in)) in.fail_expected("a trait bound");
      skip_path(in, PathStyle::Type, nesting);
    }
    if (!allow_plus || !in.raw().eat_op("+")) return;
    if (!at_bound(in)) return;  // a trailing `+` is allowed
  }
}

void skip_type(ParseStream& in, Nesting& nesting, bool allow_plus) {
  NestingGuard guard(nesting, in);
  bool prefixed = false;
  for (;;) {
    if (in.raw().eat_punct('&')) {
      in.raw().eat_lifetime();
      in.raw().eat_word("mut");
    } else if (in.raw().eat_punct('*')) {
      if (!in.raw().eat_word("const") && !in.raw().eat_word("mut")) in.fail_expected("`mut` or `const`");
    } else {
      break;
    }
    prefixed = true;
  }
  const Token* t = in.raw().peek();
  if (t == nullptr) in.fail_expected("a type");
  if (t->kind == TokenKind::Open) {
    // A `$t:ty` fragment behind `&` or `*const`, or where no `+` may follow
    // (`x as $t < y`), binds as one type only while it stays grouped.
    if (t->delimiter == Delimiter::None && (prefixed || !allow_plus)) keep_grouped(in, in.raw().peek_index());
    in.raw().advance();
    return;
  }
  if (is_underscore(*t) || t->is_punct('!')) {
    in.raw().advance();
    return;
  }
  if (t->is_ident("impl") || at_trait_object(in)) {
    in.raw().advance();
    skip_bounds(in, nesting, allow_plus);
    return;
  }
  if (in.raw().eat_word("for")) {
    skip_angle_list(in);
    if (in.raw().peek_word("fn") || in.raw().peek_word("unsafe") || in.raw().peek_word("extern")) {
      skip_fn_pointer(in, nesting);
      return;
    }
    if (!at_path_start(in)) in.fail_expected("a type");
    skip_path(in, PathStyle::Type, nesting);
    skip_more_bounds(in, nesting, allow_plus);
    return;
  }
  if (t->is_ident("fn") || t->is_ident("unsafe") || t->is_ident("extern")) {
    skip_fn_pointer(in, nesting);
    return;
  }
  if (!at_path_start(in)) in.fail_expected("a type");
  skip_path(in, PathStyle::Type, nesting);
  if (skip_macro_args(in)) return;
  skip_more_bounds(in, nesting, allow_plus);
}

}  // namespace tarnel::syntax
