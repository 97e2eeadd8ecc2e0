// Types; see type.hpp. Reference and pointer prefixes are read in a loop;
// only generic arguments and qualified paths recurse, under the nesting guard.
#include "syntax/type.hpp"

#include "syntax/keywords.hpp"
#include "syntax/path.hpp"
#include "syntax/punct.hpp"

namespace tarnel::syntax {

namespace {

bool next_begins_bound(const ParseStream& in) {
  const Token* t = in.peek_raw();
  if (t == nullptr) return false;
  if (is_lifetime_at(in, in.peek_raw_index()) || t->is_open(Delimiter::Parenthesis)) return true;
  if (t->is_punct('?') || t->is_punct('~')) return true;
  if (t->is_ident("for") || t->is_ident("const") || t->is_ident("async") || t->is_ident("use")) return true;
  return at_path_start(in);
}

// fn_pointer: 'unsafe'? ('extern' abi?)? 'fn' '(' ... ')' ('->' type_no_plus)?
void skip_fn_pointer(ParseStream& in, Nesting& nesting) {
  if (next_is_ident(in, "unsafe")) in.advance_raw();
  if (next_is_ident(in, "extern")) {
    in.advance_raw();
    const Token* abi = in.peek_raw();
    if (abi != nullptr && abi->kind == TokenKind::Literal) in.advance_raw();
  }
  if (!next_is_ident(in, "fn")) in.fail_expected("`fn`");
  in.advance_raw();
  if (!next_is_open(in, Delimiter::Parenthesis)) in.fail_expected("`(`");
  in.advance_raw();
  if (next_op(in) == "->") {
    advance_chars(in, 2);
    skip_type(in, nesting, /*allow_plus=*/false);
  }
}

// The rest of a bare trait object after its first bound: ('+' bounds)?
void skip_more_bounds(ParseStream& in, Nesting& nesting, bool allow_plus) {
  if (allow_plus && next_op(in) == "+") {
    in.advance_raw();
    if (next_begins_bound(in)) skip_bounds(in, nesting, allow_plus);
  }
}

}  // namespace

void skip_bounds(ParseStream& in, Nesting& nesting, bool allow_plus) {
  for (;;) {
    if (is_lifetime_at(in, in.peek_raw_index())) {
      skip_lifetime(in);
    } else if (next_is_open(in, Delimiter::Parenthesis)) {
      in.advance_raw();
    } else if (next_is_ident(in, "use")) {
      in.advance_raw();
      skip_angle_list(in);
    } else {
      for (;;) {
        if (next_is_punct(in, '?') || next_is_punct(in, '~') || next_is_ident(in, "const") ||
            next_is_ident(in, "async")) {
          in.advance_raw();
        } else {
          break;
        }
      }
      if (next_is_ident(in, "for")) {
        in.advance_raw();
        skip_angle_list(in);
      }
      if (!at_path_start(in)) in.fail_expected("a trait bound");
      skip_path(in, PathStyle::Type, nesting);
    }
    if (!allow_plus || next_op(in) != "+") return;
    in.advance_raw();
    if (!next_begins_bound(in)) return;  // a trailing `+` is allowed
  }
}

void skip_type(ParseStream& in, Nesting& nesting, bool allow_plus) {
  NestingGuard guard(nesting, in);
  bool prefixed = false;
  for (;;) {
    if (next_is_punct(in, '&')) {
      in.advance_raw();
      if (is_lifetime_at(in, in.peek_raw_index())) skip_lifetime(in);
      if (next_is_ident(in, "mut")) in.advance_raw();
    } else if (next_is_punct(in, '*')) {
      in.advance_raw();
      if (!next_is_ident(in, "const") && !next_is_ident(in, "mut")) in.fail_expected("`mut` or `const`");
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
  if (t->is_ident("impl") || t->is_ident("dyn")) {
    in.advance_raw();
    skip_bounds(in, nesting, allow_plus);
    return;
  }
  if (t->is_ident("for")) {
    in.advance_raw();
    skip_angle_list(in);
    if (next_is_ident(in, "fn") || next_is_ident(in, "unsafe") || next_is_ident(in, "extern")) {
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
  if (next_is_punct(in, '!') && next_op(in) == "!") {
    std::uint32_t group = in.peek_raw_index() + 1;
    if (group < in.end() && in.token(group).kind == TokenKind::Open && in.token(group).delimiter != Delimiter::None) {
      advance_chars(in, 2);
      return;
    }
  }
  skip_more_bounds(in, nesting, allow_plus);
}

}  // namespace tarnel::syntax
