// Paths and generic arguments; see path.hpp.
#include "syntax/path.hpp"

#include "syntax/keywords.hpp"
#include "syntax/type.hpp"

namespace tarnel::syntax {

namespace {

bool at_path_segment(const ParseStream& in) {
  const Token* t = in.peek_raw();
  return t != nullptr && is_path_segment(*t);
}

// `::` followed by the punctuation `c`.
bool at_colons_then(const ParseStream& in, char c) { return in.peek_raw_op() == "::" && in.peek_raw_punct(c, 2); }

bool at_colons_then_segment(const ParseStream& in) {
  if (in.peek_raw_op() != "::") return false;
  const Token* t = in.peek_raw(2);
  return t != nullptr && is_path_segment(*t);
}

bool at_const_arg(const ParseStream& in) {
  const Token* t = in.peek_raw();
  if (t == nullptr) return false;
  return t->is_literal() || t->is_punct('-') || t->is_open(Delimiter::Brace);
}

// const_arg: literal | '-' literal | block | 'true' | 'false'
void skip_const_arg(ParseStream& in) {
  if (in.peek_raw_punct('-')) {
    in.expect_negative_literal();
  } else {
    in.advance_raw();
  }
}

// qualified_self: '<' type ('as' type_path)? '>' '::'
void skip_qualified_self(ParseStream& in, Nesting& nesting) {
  NestingGuard guard(nesting, in);
  in.advance_raw();
  skip_type(in, nesting);
  if (in.peek_raw_ident("as")) {
    in.advance_raw();
    skip_path(in, PathStyle::Type, nesting);
  }
  in.expect_raw_punct('>');
  in.expect_raw_op("::");
}

}  // namespace

bool at_path_start(const ParseStream& in) {
  const Token* t = in.peek_raw();
  if (t == nullptr) return false;
  if (t->kind == TokenKind::Ident) return is_path_segment(*t);
  return t->is_punct('<') || in.peek_raw_op() == "::";
}

PathShape skip_path(ParseStream& in, PathStyle style, Nesting& nesting) {
  PathShape shape;
  if (in.peek_raw_punct('<')) {
    skip_qualified_self(in, nesting);
    shape.qualified = true;
  } else if (in.eat_raw_op("::")) {
    shape.leading_colons = true;
  }
  for (;;) {
    if (!at_path_segment(in)) in.fail_expected("identifier");
    in.advance_raw();
    ++shape.segments;
    if (style == PathStyle::Type) {
      // `x as usize <= y` compares; `x as usize < y` opens generic arguments.
      if (in.peek_raw_punct('<') && in.peek_raw_op() != "<=" && in.peek_raw_op() != "<-") {
        skip_generic_args(in, nesting);
        shape.generic_args = true;
      } else if (at_colons_then(in, '<')) {
        in.expect_raw_op("::");
        skip_generic_args(in, nesting);
        shape.generic_args = true;
      } else if (in.peek_raw_open(Delimiter::Parenthesis)) {
        // `Fn(A, B) -> C`
        in.advance_raw();
        shape.generic_args = true;
        if (in.eat_raw_op("->")) skip_type(in, nesting, /*allow_plus=*/false);
      }
    } else if (at_colons_then(in, '<')) {
      in.expect_raw_op("::");
      skip_generic_args(in, nesting);
      shape.generic_args = true;
    }
    if (!at_colons_then_segment(in)) return shape;
    in.expect_raw_op("::");
  }
}

void skip_generic_args(ParseStream& in, Nesting& nesting) {
  NestingGuard guard(nesting, in);
  in.advance_raw();
  for (;;) {
    if (in.peek_raw_punct('>')) {
      in.advance_raw();
      return;
    }
    if (in.peek_raw_lifetime()) {
      in.skip_lifetime();
    } else if (at_const_arg(in)) {
      skip_const_arg(in);
    } else {
      skip_type(in, nesting);
      if (in.peek_raw_op() == "=") {
        in.advance_raw();
        if (at_const_arg(in)) {
          skip_const_arg(in);
        } else {
          skip_type(in, nesting);
        }
      } else if (in.peek_raw_op() == ":") {
        in.advance_raw();
        skip_bounds(in, nesting, /*allow_plus=*/true);
      }
    }
    if (in.peek_raw_punct(',')) {
      in.advance_raw();
    } else if (!in.peek_raw_punct('>')) {
      in.fail_expected("`>`");
    }
  }
}

bool skip_macro_args(ParseStream& in) {
  if (in.peek_raw_op() != "!") return false;
  const Token* group = in.peek_raw(1);
  if (group == nullptr || group->kind != TokenKind::Open || group->delimiter == Delimiter::None) return false;
  in.expect_raw_op("!");
  in.advance_raw();
  return true;
}

void skip_angle_list(ParseStream& in) {
  in.expect_raw_punct('<');
  for (std::uint32_t depth = 1; depth > 0;) {
    if (in.peek_raw() == nullptr) in.fail_expected("`>`");
    if (in.eat_raw_op("->")) continue;
    const Token& t = in.token(in.advance_raw());
    if (t.is_punct('<')) ++depth;
    if (t.is_punct('>')) --depth;
  }
}

}  // namespace tarnel::syntax
