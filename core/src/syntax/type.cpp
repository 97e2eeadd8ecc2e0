// Types; see type.hpp. Reference and pointer prefixes are read in a loop;
// only generic arguments and qualified paths recurse, under the nesting guard.
#include "syntax/type.hpp"

#include "syntax/keywords.hpp"
#include "syntax/path.hpp"

namespace tarnel::syntax {

namespace {

bool at_bound(const ParseStream& in) {
  const Token* t = in.peek_raw();
  if (t == nullptr) return false;
  if (in.peek_raw_lifetime() || t->is_open(Delimiter::Parenthesis)) return true;
  if (t->is_punct('?') || t->is_punct('~')) return true;
  if (t->is_ident("for") || t->is_ident("const") || t->is_ident("async") || t->is_ident("use")) return true;
  return at_path_start(in);
}

// `dyn` begins a trait object where a bound follows; before `::` or `<`, or
// before no bound, or where the input reads as edition 2015, it names a
// type. (`dyn ::a::B` then reads as one path, which ends where the trait
// object would.)
bool at_trait_object(const ParseStream& in) {
  if (in.options().edition_2015_words || !in.peek_raw_ident("dyn")) return false;
  ParseStream after = in;
  after.advance_raw();
  return at_bound(after) && after.peek_raw_op() != "::" && !after.peek_raw_punct('<');
}

// fn_pointer: 'unsafe'? ('extern' abi?)? 'fn' '(' ... ')' ('->' type_no_plus)?
void skip_fn_pointer(ParseStream& in, Nesting& nesting) {
  if (in.peek_raw_ident("unsafe")) in.advance_raw();
  if (in.peek_raw_ident("extern")) {
    in.advance_raw();
    const Token* abi = in.peek_raw();
    if (abi != nullptr && abi->kind == TokenKind::Literal) in.advance_raw();
  }
  in.expect_raw_word("fn");
  in.expect_raw_open(Delimiter::Parenthesis);
  if (in.eat_raw_op("->")) skip_type(in, nesting, /*allow_plus=*/false);
}

// The rest of a bare trait object after its first bound: ('+' bounds)?
void skip_more_bounds(ParseStream& in, Nesting& nesting, bool allow_plus) {
  if (allow_plus && in.peek_raw_op() == "+") {
    in.advance_raw();
    if (at_bound(in)) skip_bounds(in, nesting, allow_plus);
  }
}

}  // namespace

void skip_bounds(ParseStream& in, Nesting& nesting, bool allow_plus) {
  for (;;) {
    if (in.peek_raw_lifetime()) {
      in.skip_lifetime();
    } else if (in.peek_raw_open(Delimiter::Parenthesis)) {
      in.advance_raw();
    } else if (in.peek_raw_ident("use")) {
      in.advance_raw();
      skip_angle_list(in);
    } else {
      for (;;) {
        if (in.peek_raw_punct('?') || in.peek_raw_punct('~') || in.peek_raw_ident("const") ||
            in.peek_raw_ident("async")) {
          in.advance_raw();
        } else {
          break;
        }
      }
      if (in.peek_raw_ident("for")) {
        in.advance_raw();
        skip_angle_list(in);
      }
      if (!at_path_start(in)) in.fail_expected("a trait bound");
      skip_path(in, PathStyle::Type, nesting);
    }
    if (!allow_plus || in.peek_raw_op() != "+") return;
    in.advance_raw();
    if (!at_bound(in)) return;  // a trailing `+` is allowed
  }
}

void skip_type(ParseStream& in, Nesting& nesting, bool allow_plus) {
  NestingGuard guard(nesting, in);
  bool prefixed = false;
  for (;;) {
    if (in.peek_raw_punct('&')) {
      in.advance_raw();
      if (in.peek_raw_lifetime()) in.skip_lifetime();
      if (in.peek_raw_ident("mut")) in.advance_raw();
    } else if (in.peek_raw_punct('*')) {
      in.advance_raw();
      if (!in.peek_raw_ident("const") && !in.peek_raw_ident("mut")) in.fail_expected("`mut` or `const`");
      in.advance_raw();
    } else {
      break;
    }
    prefixed = true;
  }
  const Token* t = in.peek_raw();
  if (t == nullptr) in.fail_expected("a type");
  if (t->kind == TokenKind::Open) {
    // A `$t:ty` fragment behind `&` or `*const`, or where no `+` may follow
    // (`x as $t < y`), binds as one type only while it stays grouped.
    if (t->delimiter == Delimiter::None && (prefixed || !allow_plus)) in.keep_grouped(in.peek_raw_index());
    in.advance_raw();
    return;
  }
  if (is_underscore(*t) || t->is_punct('!')) {
    in.advance_raw();
    return;
  }
  if (t->is_ident("impl") || at_trait_object(in)) {
    in.advance_raw();
    skip_bounds(in, nesting, allow_plus);
    return;
  }
  if (t->is_ident("for")) {
    in.advance_raw();
    skip_angle_list(in);
    if (in.peek_raw_ident("fn") || in.peek_raw_ident("unsafe") || in.peek_raw_ident("extern")) {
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
