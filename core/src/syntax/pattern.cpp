// The pattern recognizer. Its external interface is parse_pattern and
// parse_pattern_no_top_alt; everything else here is private.
//
// Patterns are read transparently: an invisible group in pattern position is
// read by its contents, as the compiler reads a `$p:pat` fragment, so
// `«b'a'..=b'z'»` is a range. The exception is a group that a range operator
// follows: it is one range end, like any `$e:expr` fragment there.
// Alternatives, `&` prefixes and the elements of a group are read in loops;
// only a pattern inside a group or after `@` or `box` recurses, under the
// nesting guard.
#include "syntax/pattern.hpp"

#include <utility>

#include "syntax/attribute.hpp"
#include "syntax/expr.hpp"
#include "syntax/group_analysis.hpp"
#include "syntax/keywords.hpp"
#include "syntax/path.hpp"

namespace tarnel::syntax {

namespace {

bool is_range_op(Str op) { return op == ".." || op == "..=" || op == "..."; }

class PatParser {
 public:
  PatParser(ParseStream& in, Nesting& nesting) : in_(in), nesting_(nesting) {}

  // pattern: '|'? pat_no_top_alt ('|' pat_no_top_alt)*
  // A `|` that begins `||` or `|=` does not continue the pattern.
  Pat top() {
    if (in_.peek_op() == "||") in_.fail_expected("a pattern");
    Eaten leading = in_.eat_op("|");
    Pat first = no_top_alt(/*allow_range=*/true);
    if (!leading && in_.peek_op() != "|") return first;
    Pat alternatives;
    alternatives.kind = PatKind::Or;
    alternatives.begin = leading ? leading.index : first.begin;
    alternatives.alternatives.push_back(std::move(first));
    while (in_.eat_op("|")) alternatives.alternatives.push_back(no_top_alt(/*allow_range=*/true));
    alternatives.end = alternatives.alternatives.back().end;
    return alternatives;
  }

  // pat_no_top_alt: '&'+ 'mut'? pat_no_range | 'box' pat_no_range | range | simple
  Pat no_top_alt(bool allow_range) {
    NestingGuard guard(nesting_, in_);
    const Token* t = in_.peek();
    if (t == nullptr) in_.fail_expected("a pattern");
    std::uint32_t begin = in_.peek_index();
    if (t->is_punct('&')) {
      while (in_.eat_punct('&')) in_.eat_word("mut");
      no_top_alt(/*allow_range=*/false);
      return pat_to_here(PatKind::Reference, begin);
    }
    if (in_.eat_word("box")) {
      no_top_alt(/*allow_range=*/false);
      return pat_to_here(PatKind::Box, begin);
    }
    return simple(begin, allow_range);
  }

 private:
  // A pattern of `kind` from `begin` to where the stream is, with no parts of
  // its own recorded.
  Pat pat_to_here(PatKind kind, std::uint32_t begin) const {
    Pat p;
    p.kind = kind;
    p.begin = begin;
    p.end = in_.position();
    return p;
  }

  // A range end can begin here: a literal, `-`, a path, `const`, or an
  // invisible group standing for an expression.
  bool range_end_follows() const {
    const Token* raw = in_.raw().peek();
    if (raw != nullptr && raw->is_open(Delimiter::None)) return true;
    const Token* t = in_.peek();
    if (t == nullptr) return false;
    if (t->is_literal() || t->is_punct('-')) return true;
    if (t->is_ident("const")) return true;
    if (t->kind == TokenKind::Ident) return is_path_segment(*t);
    return t->is_punct('<') || in_.peek_op() == "::";
  }

  // range_end: literal | '-' literal | 'const' block | path | invisible group
  Expr range_end() {
    if (Eaten open = in_.raw().eat_open(Delimiter::None)) return group_expr(in_, open.index, nesting_);
    const Token* t = in_.peek();
    if (t == nullptr) in_.fail_expected("a pattern");
    std::uint32_t begin = in_.peek_index();
    if (t->is_literal()) {
      in_.advance();
      Expr e{ExprKind::Plain, begin, in_.position()};
      e.literal = begin;
      return e;
    }
    if (t->is_punct('-')) {
      in_.expect_negative_literal();
      return Expr{ExprKind::Plain, begin, in_.position()};
    }
    if (in_.eat_word("const")) {
      in_.expect_open(Delimiter::Brace);
      return Expr{ExprKind::BlockLike, begin, in_.position()};
    }
    in_.step_into_invisible();
    if (!at_path_start(in_)) in_.fail_expected("a pattern");
    skip_path(in_, PathStyle::Expr, nesting_);
    return Expr{ExprKind::Plain, begin, in_.position()};
  }

  // range: range_end? ('..' | '..=' | '...') range_end?
  // Called with the operator next; `lo` is the start already read, or null.
  Pat range(std::uint32_t begin, const Expr* lo) {
    std::uint32_t op_index = in_.peek_index();
    Str op = in_.advance_op();
    Pat p;
    p.kind = PatKind::Range;
    p.begin = begin;
    p.range_op = op_index;
    if (lo != nullptr) {
      p.lo = *lo;
      p.has_lo = true;
    }
    if (range_end_follows()) {
      p.hi = range_end();
      p.has_hi = true;
    } else if (op != "..") {
      in_.fail_at(op_index, "inclusive range with no end");
    }
    p.end = in_.position();
    return p;
  }

  // simple: range | '..' | literal_pattern | '_' | '[' elements ']' | '(' elements ')'
  //       | 'const' block | binding | path_pattern
  // Behind `&` or `box` (!allow_range), nothing before a range operator is its start.
  Pat simple(std::uint32_t begin, bool allow_range) {
    // A `$e:expr` fragment before a range operator is the range's start.
    const Token* raw = in_.raw().peek();
    if (allow_range && raw != nullptr && raw->is_open(Delimiter::None) && is_range_op(in_.op_at(raw->partner + 1))) {
      std::uint32_t open = in_.raw().advance();
      Expr lo = group_expr(in_, open, nesting_);
      return range(open, &lo);
    }
    const Token& t = *in_.peek();
    Str op = in_.peek_op();
    if (is_range_op(op)) {
      // `..` alone is the rest pattern; before a range end it is `..hi`.
      if (op == ".." && !followed_by_range_end()) {
        in_.advance_op();
        return pat_to_here(PatKind::Rest, begin);
      }
      return range(begin, nullptr);
    }
    if (t.is_literal() || t.is_punct('-')) {
      return literal(begin, allow_range);
    }
    if (is_underscore(t)) {
      in_.advance();
      return pat_to_here(PatKind::Wild, begin);
    }
    if (t.kind == TokenKind::Open) {
      std::uint32_t open = in_.advance();
      if (t.delimiter == Delimiter::Bracket) {
        elements(open);
        return pat_to_here(PatKind::Slice, begin);
      }
      if (t.delimiter == Delimiter::Parenthesis) {
        Elements list = elements(open);
        bool paren = list.count == 1 && !list.trailing_comma && !list.only_rest;
        return pat_to_here(paren ? PatKind::Paren : PatKind::Tuple, begin);
      }
      in_.fail_at(open, "expected a pattern");
    }
    if (in_.eat_word("const")) {
      in_.expect_open(Delimiter::Brace);
      if (allow_range && is_range_op(in_.peek_op())) {
        Expr lo{ExprKind::BlockLike, begin, in_.position()};
        return range(begin, &lo);
      }
      return pat_to_here(PatKind::ConstBlock, begin);
    }
    if (t.is_ident("ref") || t.is_ident("mut")) return binding(begin);
    in_.step_into_invisible();
    if (!at_path_start(in_)) in_.fail_expected("a pattern");
    return path_pattern(begin, allow_range);
  }

  // Whether a range end follows the operator next.
  bool followed_by_range_end() {
    std::uint32_t saved = in_.position();
    in_.advance_op();
    bool follows = range_end_follows();
    in_.seek(saved);
    return follows;
  }

  // literal_pattern: '-'? literal, or the start of a range
  Pat literal(std::uint32_t begin, bool allow_range) {
    const bool negative = in_.peek_punct('-');
    const std::uint32_t literal = negative ? in_.expect_negative_literal() : in_.advance();
    if (allow_range && is_range_op(in_.peek_op())) {
      Expr lo{ExprKind::Plain, begin, in_.position()};
      if (!negative) lo.literal = literal;
      return range(begin, &lo);
    }
    Pat p = pat_to_here(PatKind::Literal, begin);
    p.literal = literal;
    p.negative = negative;
    return p;
  }

  // binding: 'ref'? 'mut'? ident ('@' pat_no_top_alt)?
  Pat binding(std::uint32_t begin) {
    Pat p;
    p.kind = PatKind::Ident;
    p.begin = begin;
    p.ref_marker = in_.eat_word("ref").index;
    p.mut_marker = in_.eat_word("mut").index;
    p.ident = in_.expect_token(is_plain_ident, "identifier");
    subpattern(p);
    return p;
  }

  // subpattern: ('@' pat_no_top_alt)?   the rest of a binding
  void subpattern(Pat& p) {
    if (in_.eat_op("@")) {
      no_top_alt(/*allow_range=*/true);
      p.has_subpattern = true;
    }
    p.end = in_.position();
  }

  // path_pattern: path ( '(' elements ')' | '{' fields '}' | '!' group | range )?
  // A lone identifier is a binding.
  Pat path_pattern(std::uint32_t begin, bool allow_range) {
    std::uint32_t first = in_.raw().peek_index();
    PathShape shape = skip_path(in_, PathStyle::Expr, nesting_);
    if (Eaten open = in_.raw().eat_open(Delimiter::Parenthesis)) {
      elements(open.index);
      return pat_to_here(PatKind::TupleStruct, begin);
    }
    if (Eaten open = in_.raw().eat_open(Delimiter::Brace)) {
      fields(open.index);
      return pat_to_here(PatKind::Struct, begin);
    }
    if (skip_macro_args(in_)) return pat_to_here(PatKind::Macro, begin);
    if (allow_range && is_range_op(in_.peek_op())) {
      Expr lo{ExprKind::Plain, begin, in_.position()};
      return range(begin, &lo);
    }
    if (shape.is_single_ident() && is_plain_ident(in_.token(first))) {
      Pat p;
      p.kind = PatKind::Ident;
      p.begin = begin;
      p.ident = first;
      subpattern(p);
      return p;
    }
    return pat_to_here(PatKind::Path, begin);
  }

  struct Elements {
    std::size_t count = 0;
    bool trailing_comma = false;
    bool only_rest = false;
  };

  // elements: (pattern (',' pattern)* ','?)?   inside the group opened at `open`
  Elements elements(std::uint32_t open) {
    ParseStream inner = in_.enter(open);
    Elements list;
    while (!inner.at_end()) {
      Pat element = PatParser(inner, nesting_).top();
      ++list.count;
      list.only_rest = list.count == 1 && element.kind == PatKind::Rest;
      if (inner.at_end()) {
        list.trailing_comma = false;
        break;
      }
      inner.expect_punct(',');
      list.trailing_comma = true;
    }
    return list;
  }

  // fields: (field (',' field)* (',' '..')? ','?)?
  // field: outer_attrs ('box'? 'ref'? 'mut'? ident | (ident | integer) ':' pattern) | '..'
  void fields(std::uint32_t open) {
    ParseStream inner = in_.enter(open);
    while (!inner.at_end()) {
      skip_outer_attributes(inner);
      if (inner.eat_op("..")) {
        if (!inner.at_end()) inner.fail_expected("`}`");
        break;
      }
      const Token* t = inner.peek();
      if (t == nullptr) inner.fail_expected("identifier");
      bool named = (is_plain_ident(*t) || t->kind == TokenKind::Literal) && inner.op_at(inner.peek_index(1)) == ":";
      if (named) {
        inner.advance();
        inner.expect_op(":");
        PatParser(inner, nesting_).top();
      } else {
        inner.eat_word("box");
        PatParser field(inner, nesting_);
        if (inner.peek_word("ref") || inner.peek_word("mut")) {
          field.binding(inner.peek_index());
        } else {
          inner.expect_token(is_plain_ident, "identifier");
        }
      }
      if (inner.at_end()) break;
      inner.expect_punct(',');
    }
  }

  ParseStream& in_;
  Nesting& nesting_;
};

}  // namespace

Pat parse_pattern(ParseStream& in, Nesting& nesting) { return PatParser(in, nesting).top(); }

Pat parse_pattern(ParseStream& in) {
  Nesting nesting;
  return parse_pattern(in, nesting);
}

Pat parse_pattern_no_top_alt(ParseStream& in, Nesting& nesting) {
  return PatParser(in, nesting).no_top_alt(/*allow_range=*/true);
}

Str pat_kind_name(PatKind kind) {
  switch (kind) {
    case PatKind::Ident: return "Ident";
    case PatKind::Literal: return "Literal";
    case PatKind::Range: return "Range";
    case PatKind::Or: return "Or";
    case PatKind::Wild: return "Wild";
    case PatKind::Rest: return "Rest";
    case PatKind::Path: return "Path";
    case PatKind::Struct: return "Struct";
    case PatKind::TupleStruct: return "TupleStruct";
    case PatKind::Tuple: return "Tuple";
    case PatKind::Paren: return "Paren";
    case PatKind::Slice: return "Slice";
    case PatKind::Reference: return "Reference";
    case PatKind::Box: return "Box";
    case PatKind::Macro: return "Macro";
    case PatKind::ConstBlock: return "ConstBlock";
  }
  return "?";
}

}  // namespace tarnel::syntax
