// Paths and generic arguments; see path.hpp.
#include "syntax/path.hpp"

#include "syntax/keywords.hpp"
#include "syntax/punct.hpp"
#include "syntax/type.hpp"

namespace tarnel::syntax {

namespace {

bool next_is_path_segment(const ParseStream& in) {
  const Token* t = in.peek_raw();
  return t != nullptr && t->kind == TokenKind::Ident && (!is_keyword(t->text) || is_path_keyword(t->text));
}

// `::` followed by the raw token satisfying `pred`.
bool next_is_colons_then(const ParseStream& in, char c) {
  if (next_op(in) != "::") return false;
  std::uint32_t after = in.peek_raw_index() + 2;
  return after < in.end() && in.token(after).is_punct(c);
}

bool next_is_colons_then_segment(const ParseStream& in) {
  if (next_op(in) != "::") return false;
  std::uint32_t after = in.peek_raw_index() + 2;
  if (after >= in.end()) return false;
  const Token& t = in.token(after);
  return t.kind == TokenKind::Ident && (!is_keyword(t.text) || is_path_keyword(t.text));
}

bool next_begins_const_arg(const ParseStream& in) {
  const Token* t = in.peek_raw();
  if (t == nullptr) return false;
  return t->kind == TokenKind::Literal || t->is_punct('-') || t->is_open(Delimiter::Brace) || t->is_ident("true") ||
         t->is_ident("false");
}

// const_arg: literal | '-' literal | block | 'true' | 'false'
void skip_const_arg(ParseStream& in) {
  if (next_is_punct(in, '-')) {
    in.advance_raw();
    const Token* t = in.peek_raw();
    if (t == nullptr || t->kind != TokenKind::Literal) in.fail_expected("a literal");
  }
  in.advance_raw();
}

// qualified_self: '<' type ('as' type_path)? '>' '::'
void skip_qualified_self(ParseStream& in, Nesting& nesting) {
  NestingGuard guard(nesting, in);
  in.advance_raw();
  skip_type(in, nesting);
  if (next_is_ident(in, "as")) {
    in.advance_raw();
    skip_path(in, PathStyle::Type, nesting);
  }
  if (!next_is_punct(in, '>')) in.fail_expected("`>`");
  in.advance_raw();
  if (next_op(in) != "::") in.fail_expected("`::`");
  advance_chars(in, 2);
}

}  // namespace

bool at_path_start(const ParseStream& in) {
  const Token* t = in.peek_raw();
  if (t == nullptr) return false;
  if (t->kind == TokenKind::Ident) return !is_keyword(t->text) || is_path_keyword(t->text);
  return t->is_punct('<') || next_op(in) == "::";
}

PathShape skip_path(ParseStream& in, PathStyle style, Nesting& nesting) {
  PathShape shape;
  if (next_is_punct(in, '<')) {
    skip_qualified_self(in, nesting);
    shape.qualified = true;
  } else if (next_op(in) == "::") {
    advance_chars(in, 2);
    shape.leading_colons = true;
  }
  for (;;) {
    if (!next_is_path_segment(in)) in.fail_expected("identifier");
    in.advance_raw();
    ++shape.segments;
    if (style == PathStyle::Type) {
      // `x as usize <= y` compares; `x as usize < y` opens generic arguments.
      if (next_is_punct(in, '<') && next_op(in) != "<=" && next_op(in) != "<-") {
        skip_generic_args(in, nesting);
        shape.generic_args = true;
      } else if (next_is_colons_then(in, '<')) {
        advance_chars(in, 2);
        skip_generic_args(in, nesting);
        shape.generic_args = true;
      } else if (next_is_open(in, Delimiter::Parenthesis)) {
        // `Fn(A, B) -> C`
        in.advance_raw();
        shape.generic_args = true;
        if (next_op(in) == "->") {
          advance_chars(in, 2);
          skip_type(in, nesting, /*allow_plus=*/false);
        }
      }
    } else if (next_is_colons_then(in, '<')) {
      advance_chars(in, 2);
      skip_generic_args(in, nesting);
      shape.generic_args = true;
    }
    if (!next_is_colons_then_segment(in)) return shape;
    advance_chars(in, 2);
  }
}

void skip_generic_args(ParseStream& in, Nesting& nesting) {
  NestingGuard guard(nesting, in);
  in.advance_raw();
  for (;;) {
    if (next_is_punct(in, '>')) {
      in.advance_raw();
      return;
    }
    if (is_lifetime_at(in, in.peek_raw_index())) {
      skip_lifetime(in);
    } else if (next_begins_const_arg(in)) {
      skip_const_arg(in);
    } else {
      skip_type(in, nesting);
      if (next_op(in) == "=") {
        in.advance_raw();
        if (next_begins_const_arg(in)) {
          skip_const_arg(in);
        } else {
          skip_type(in, nesting);
        }
      } else if (next_op(in) == ":") {
        in.advance_raw();
        skip_bounds(in, nesting, /*allow_plus=*/true);
      }
    }
    if (next_is_punct(in, ',')) {
      in.advance_raw();
    } else if (!next_is_punct(in, '>')) {
      in.fail_expected("`>`");
    }
  }
}

void skip_angle_list(ParseStream& in) {
  if (!next_is_punct(in, '<')) in.fail_expected("`<`");
  in.advance_raw();
  for (std::uint32_t depth = 1; depth > 0;) {
    if (in.peek_raw() == nullptr) in.fail_expected("`>`");
    if (next_op(in) == "->") {
      advance_chars(in, 2);
      continue;
    }
    const Token& t = in.token(in.advance_raw());
    if (t.is_punct('<')) ++depth;
    if (t.is_punct('>')) --depth;
  }
}

}  // namespace tarnel::syntax
