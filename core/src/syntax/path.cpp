// Paths and generic arguments; see path.hpp.
#include "syntax/path.hpp"

#include "syntax/keywords.hpp"
#include "syntax/type.hpp"

namespace tarnel::syntax {

namespace {

// `::` followed by the punctuation `c`.
bool at_colons_then(const ParseStream& in, char c) { return in.raw().peek_op() == "::" && in.raw().peek_punct(c, 2); }

// `::` is two raw records, so the token behind it is at raw lookahead 2. A `::` with no segment
// after it stays unread for the caller.
bool at_colons_then_segment(const ParseStream& in) {
  if (in.raw().peek_op() != "::") return false;
  const Token* t = in.raw().peek(2);
  return t != nullptr && is_path_segment(*t);
}

// `true`, `false` and a bare name such as `N` are words, so they are not matched here and callers
// read them as types.
bool at_const_arg(const ParseStream& in) {
  const Token* t = in.raw().peek();
  if (t == nullptr) return false;
  return t->is_literal() || t->is_punct('-') || t->is_open(Delimiter::Brace);
}

// const_arg: literal | '-' literal | block | 'true' | 'false'
void skip_const_arg(ParseStream& in) {
  if (in.raw().peek_punct('-')) {
    in.expect_negative_literal();
  } else {
    // A block is a single tree, so one advance passes all of `{ N + 1 }`.
    in.raw().advance();
  }
}

// qualified_self: '<' type ('as' type_path)? '>' '::'
void skip_qualified_self(ParseStream& in, Nesting& nesting) {
  NestingGuard guard(nesting, in);
  in.raw().expect_punct('<');
  skip_type(in, nesting);
  if (in.raw().eat_word("as")) skip_path(in, PathStyle::Type, nesting);
  in.raw().expect_punct('>');
  in.raw().expect_op("::");
}

}  // namespace

bool at_path_start(const ParseStream& in) {
  const Token* t = in.raw().peek();
  if (t == nullptr) return false;
  if (t->kind == TokenKind::Ident) return is_path_segment(*t);
  return t->is_punct('<') || in.raw().peek_op() == "::";
}

PathShape skip_path(ParseStream& in, PathStyle style, Nesting& nesting) {
  PathShape shape;
  if (in.raw().peek_punct('<')) {
    // This also consumes the `::` after `>`, so the loop starts on a segment: `<T as A>::B` ends
    // with one segment and no leading colons.
    skip_qualified_self(in, nesting);
    shape.qualified = true;
  } else if (in.raw().eat_op("::")) {
    shape.leading_colons = true;
  }
  for (;;) {
    in.raw().expect_token(is_path_segment, "identifier");
    ++shape.segments;
    if (style == PathStyle::Type) {
      // `x as usize <= y` compares; `x as usize < y` opens generic arguments.
      if (in.raw().peek_punct('<') && in.raw().peek_op() != "<=" && in.raw().peek_op() != "<-") {
        // Takes one `<` record, so in `Vec<<T as A>::B>` the second `<` of `<<` is left to begin
        // the qualified argument.
        skip_generic_args(in, nesting);
        shape.generic_args = true;
      } else if (at_colons_then(in, '<')) {
        in.raw().expect_op("::");
        skip_generic_args(in, nesting);
        shape.generic_args = true;
      } else if (in.raw().eat_open(Delimiter::Parenthesis)) {
        // `Fn(A, B) -> C`
        shape.generic_args = true;
        // The inputs were passed as one tree, unparsed. A `+` after the return type is left to the
        // caller.
        if (in.raw().eat_op("->")) skip_type(in, nesting, /*allow_plus=*/false);
      }
    } else if (at_colons_then(in, '<')) {
      in.raw().expect_op("::");
      skip_generic_args(in, nesting);
      shape.generic_args = true;
    }
    if (!at_colons_then_segment(in)) return shape;
    in.raw().expect_op("::");
  }
}

void skip_generic_args(ParseStream& in, Nesting& nesting) {
  NestingGuard guard(nesting, in);
  in.raw().expect_punct('<');
  // `>` is matched as one record, so in `Vec<Vec<u8>>` the inner list takes the first `>` of `>>`
  // and the outer list the second.
  while (!in.raw().eat_punct('>')) {
    if (at_const_arg(in)) {
      skip_const_arg(in);
    } else if (!in.raw().eat_lifetime()) {
      // The name in `Item = u8` or `Item: Copy` is first read as a type; the operator after it
      // tells which form it is.
      skip_type(in, nesting);
      if (in.raw().eat_op("=")) {
        if (at_const_arg(in)) {
          skip_const_arg(in);
        } else {
          skip_type(in, nesting);
        }
      } else if (in.raw().eat_op(":")) {
        skip_bounds(in, nesting, /*allow_plus=*/true);
      }
    }
    if (!in.raw().eat_punct(',') && !in.raw().peek_punct('>')) in.fail_expected("`>`");
  }
}

bool skip_macro_args(ParseStream& in) {
  if (in.raw().peek_op() != "!") return false;
  const Token* group = in.raw().peek(1);
  // Nothing is consumed before this check, so a false result leaves the stream where it was.
  if (group == nullptr || group->kind != TokenKind::Open || group->delimiter == Delimiter::None) return false;
  in.raw().expect_op("!");
  in.raw().expect_open(group->delimiter);
  return true;
}

void skip_angle_list(ParseStream& in) {
  in.raw().expect_punct('<');
  for (std::uint32_t depth = 1; depth > 0;) {
    if (in.raw().peek() == nullptr) in.fail_expected("`>`");
    // Taken whole, so that the `>` of `->` does not lower the depth. For `<T: Into<U>>` the depth
    // goes 1, 2, 1, 0.
    if (in.raw().eat_op("->")) continue;
    const Token& t = in.token(in.raw().advance());
    if (t.is_punct('<')) ++depth;
    if (t.is_punct('>')) --depth;
  }
}

}  // namespace tarnel::syntax
