// The expression recognizer. Its external interface is parse_expr,
// parse_arm_body and parse_expr_undescribed; everything else here is
// private.
//
// Operators are read by precedence climbing without recursion: each binary
// operator waiting for its right operand is a pending operator on an
// explicit stack, and that right operand is a new "level" that ends at the
// first operator binding more loosely than the pending one allows.
// Constructs whose operand runs to the end of the expression (closures,
// `return`, `break`, `yield`, `become`, `let`, and a range with no left end)
// are pending operators too, so `a + |x| x + 1` or `return return return x`
// cost no stack. Non-associative operators (comparisons, ranges) end the
// level that holds them, as the compiler's parser does. Prefix operators are
// counted in a loop, and postfix operators applied in a loop.
//
// Every other form has a function of its own below, with its grammar rule
// above it. read_bottom looks an identifier up once as a keyword and
// dispatches on it, and each rule checks on entry that it starts at the
// token it was dispatched on. Recursion remains only where the grammar nests
// a full expression in a head (`if`, `while`, `match`, `for`) or a pattern
// or type in an operand, and runs under the nesting guard.
//
// Delimited groups are single operands and their contents are not read.
#include "syntax/expr.hpp"

#include "base/assert.hpp"
#include "base/vec.hpp"
#include "syntax/attribute.hpp"
#include "syntax/group_analysis.hpp"
#include "syntax/keywords.hpp"
#include "syntax/path.hpp"
#include "syntax/pattern.hpp"
#include "syntax/type.hpp"

namespace tarnel::syntax {

namespace {

// Binding strength, loosest first. A level with minimum `p` takes operators
// of precedence p and above.
namespace precedence {
enum : int {
  any = 0,  // the operand of a closure or a jump
  assign,
  range,
  logical_or,
  logical_and,
  compare,
  bit_or,
  bit_xor,
  bit_and,
  shift,
  add,
  mul,
  cast,
};
}  // namespace precedence

enum class Assoc { Left, Right, None };

struct BinaryOp {
  int precedence = 0;
  Assoc assoc = Assoc::Left;
  Str text;  // as written: a glued operator, or `as`
};

bool binary_op(const ParseStream& in, BinaryOp& op) {
  if (in.raw().peek_word("as")) {
    op = {precedence::cast, Assoc::Left, "as"};
    return true;
  }
  Str text = in.raw().peek_op();
  if (text.empty()) return false;
  auto set = [&](int strength, Assoc assoc) {
    op = {strength, assoc, text};
    return true;
  };
  if (text == "=") return set(precedence::assign, Assoc::Right);
  if (text == "+=" || text == "-=" || text == "*=" || text == "/=" || text == "%=" || text == "^=" || text == "&=" ||
      text == "|=" || text == "<<=" || text == ">>=") {
    return set(precedence::assign, Assoc::Right);
  }
  if (text == ".." || text == "..=") return set(precedence::range, Assoc::None);
  if (text == "||") return set(precedence::logical_or, Assoc::Left);
  if (text == "&&") return set(precedence::logical_and, Assoc::Left);
  if (text == "==" || text == "!=" || text == "<" || text == ">" || text == "<=" || text == ">=") {
    return set(precedence::compare, Assoc::Left);
  }
  if (text == "|") return set(precedence::bit_or, Assoc::Left);
  if (text == "^") return set(precedence::bit_xor, Assoc::Left);
  if (text == "&") return set(precedence::bit_and, Assoc::Left);
  if (text == "<<" || text == ">>") return set(precedence::shift, Assoc::Left);
  if (text == "+" || text == "-") return set(precedence::add, Assoc::Left);
  if (text == "*" || text == "/" || text == "%") return set(precedence::mul, Assoc::Left);
  return false;
}

// A construct waiting for its right part, which is the level being read.
// Prefix operators written before a closure, jump or range wrap it, so it
// begins where they do: `-return x` and `&|x| x` still run to the end of
// the expression.
struct PendingOp {
  std::uint32_t begin;
  int level_min;          // minimum precedence inside the level it opened
  bool ends_outer_level;  // a non-associative operator, or a range that began the level
  bool is_comparison = false;
};

// Where an operand begins (attributes included), and whether prefix
// operators were read before it.
struct Prefix {
  bool present = false;
  std::uint32_t begin = 0;
};

// What reading the start of an operand gives: a finished operand, or a
// pending construct whose level must be read next.
struct Operand {
  bool opens_level = false;
  Expr expr;
  PendingOp pending{};
  // A finished range with no left end, which ends the level it began.
  bool ends_level = false;
};

// Whether the raw token at `at` can begin an expression, as the compiler
// decides whether `return`, `break` or a range has an operand.
bool can_begin_expr(const ParseStream& in, std::uint32_t at) {
  if (at == npos || at >= in.end()) return false;
  const Token& t = in.token(at);
  switch (t.kind) {
    case TokenKind::Literal:
    case TokenKind::Open: return true;
    case TokenKind::Close: return false;
    case TokenKind::Ident: return keyword_of(t.text) != Keyword::Other;
    case TokenKind::Punct: {
      Str op = in.op_at(at);
      return op == "!" || op == "-" || op == "*" || op == "&" || op == "&&" || op == "|" || op == "||" || op == ".." ||
             op == "..=" || op == "<" || op == "<<" || op == "::" || op == "#" || op == "'";
    }
  }
  return false;
}

// A rule entered at a token other than its first is the core's own fault,
// reported as one instead of as an error in the input.
[[noreturn]] void misdispatched() { throw_refusal("tarnel_macros: internal error"); }

class ExprParser {
 public:
  ExprParser(ParseStream& in, bool allow_struct, bool arm_body, Nesting& nesting)
      : in_(in), allow_struct_(allow_struct), arm_body_(arm_body), nesting_(nesting) {}

  // expr: prefix* operand (binary_op prefix* operand)*, where an operand
  // may be a construct that takes the rest of the expression.
  //
  // Invariant at the top of each pass of the outer loop: `pending` holds,
  // innermost last, every operator and construct still waiting for its right
  // operand, and what was read since the innermost one began its operand.
  // The pass reads one more operand, then the inner loop extends it as
  // `lhs`: an operator binding at least as tightly as the innermost level's
  // minimum continues that level (a cast at once; any other operator is
  // pushed, and its right operand is read by the next pass); anything else
  // completes the innermost pending operator, whose result becomes `lhs`
  // one level out. The expression ends when nothing is pending and no
  // operator continues it.
  Expr parse() {
    Vec<PendingOp> pending;
    bool first = true;
    for (;;) {
      Prefix prefix = read_prefixes();
      Operand operand = read_operand(prefix, first && !prefix.present);
      if (operand.opens_level) {
        operand.pending.begin = prefix.begin;
        pending.push_back(operand.pending);
        first = false;
        continue;
      }
      Expr lhs = operand.expr;
      if (prefix.present) {
        lhs = Expr{ExprKind::Plain, prefix.begin, lhs.end};
      } else {
        lhs.begin = prefix.begin;
      }
      if (first && arm_body_ && !prefix.present && (lhs.kind == ExprKind::BlockLike || start_is_block_like_group_)) {
        return lhs;
      }
      first = false;
      bool level_ended = operand.ends_level;
      bool lhs_is_comparison = false;
      // Completes the innermost pending operator with `lhs` as its right operand.
      auto complete_innermost = [&] {
        PendingOp op = pending.back();
        pending.pop_back();
        lhs = Expr{ExprKind::Plain, op.begin, lhs.end};
        level_ended = op.ends_outer_level;
        lhs_is_comparison = op.is_comparison;
      };
      for (;;) {
        if (level_ended) {
          if (pending.empty()) return lhs;
          complete_innermost();
          continue;
        }
        int level_min = pending.empty() ? precedence::any : pending.back().level_min;
        BinaryOp op;
        if (binary_op(in_, op) && op.precedence >= level_min) {
          if (op.precedence == precedence::cast) {
            in_.raw().expect_word("as");
            skip_type(in_, nesting_, /*allow_plus=*/false);
            lhs = Expr{ExprKind::Plain, lhs.begin, in_.position()};
            lhs_is_comparison = false;
            continue;
          }
          if (op.precedence == precedence::compare && lhs_is_comparison) {
            in_.fail_here("comparison operators cannot be chained");
          }
          in_.raw().advance_op();
          PendingOp next{lhs.begin, op.assoc == Assoc::Right ? op.precedence : op.precedence + 1,
                         op.assoc == Assoc::None};
          next.is_comparison = op.precedence == precedence::compare;
          if (op.precedence == precedence::range && !operand_follows()) {
            if (op.text == "..=") expected_expression();  // it needs its end
            lhs = Expr{ExprKind::Plain, lhs.begin, in_.position()};
            level_ended = true;
            lhs_is_comparison = false;
            continue;
          }
          pending.push_back(next);
          break;
        }
        if (pending.empty()) return lhs;
        complete_innermost();
      }
    }
  }

 private:
  [[noreturn]] void expected_expression() const { in_.fail_expected("an expression"); }

  // The check each rule makes of the token it starts at: the dispatcher
  // chose the rule by that token, so a mismatch is the core's own fault,
  // not a parse error. Where assertions are on, it stops there and names the
  // rule; in the build users get, it is still checked, and refused.
  static void assert_dispatched(bool entered_at_its_first_token, [[maybe_unused]] const char* rule) {
    TARNEL_ASSERT(entered_at_its_first_token, rule);
    if (!entered_at_its_first_token) misdispatched();
  }
  void assert_at_word(Str word, const char* rule) const { assert_dispatched(in_.raw().peek_word(word), rule); }

  // Whether an operand follows a range operator, `return`, `break`, `yield`
  // or `become`: the compiler asks whether the next token can begin an
  // expression, except that `{` cannot where struct literals are not allowed
  // (`for i in 0.. {}`).
  bool operand_follows() const {
    std::uint32_t at = in_.raw().peek_index();
    if (!can_begin_expr(in_, at)) return false;
    return allow_struct_ || !in_.token(at).is_open(Delimiter::Brace);
  }

  // A finished operand: `e` with the postfix operators that follow it.
  Operand finished(Expr e, bool body_start) {
    Operand operand;
    operand.expr = postfix(e, body_start);
    return operand;
  }

  // A construct whose operand is a new level with minimum `level_min`. The
  // loop sets where it begins, which is where its prefix begins.
  static Operand opens_level(int level_min) {
    Operand operand;
    operand.opens_level = true;
    operand.pending = PendingOp{0, level_min, false};
    return operand;
  }

  // prefix: outer_attrs ('-' | '!' | '*' | '&' 'mut'? | '&' 'raw' ('const' | 'mut'))*
  // `begin` is where the operand starts, attributes included.
  Prefix read_prefixes() {
    Prefix prefix;
    prefix.begin = in_.raw().peek_index();
    skip_outer_attributes(in_);
    for (;;) {
      // Not `-=`, `!=`, `*=`, `->` or `&=`; `&&` is `&` twice.
      Str op = in_.raw().peek_op();
      if (op == "-" || op == "!" || op == "*") {
        in_.raw().advance_op();
      } else if (op == "&" || op == "&&") {
        in_.raw().expect_punct('&');
        if (!in_.raw().eat_word("mut") && in_.raw().peek_word("raw") &&
            (in_.raw().peek_word("const", 1) || in_.raw().peek_word("mut", 1))) {
          in_.raw().expect_word("raw");
          if (!in_.raw().eat_word("const")) in_.raw().expect_word("mut");
        }
      } else {
        return prefix;
      }
      prefix.present = true;
    }
  }

  // operand: range_to | bottom
  // range_to: ('..' | '..=') expr?   A range without a left end. At the start
  // of a level it ends that level; after a prefix operator it is an
  // ordinary operand.
  Operand read_operand(const Prefix& prefix, bool body_start) {
    std::uint32_t begin = in_.raw().peek_index();
    if (begin == npos) expected_expression();
    Str op = in_.raw().peek_op();
    if (op != ".." && op != "..=") return read_bottom(begin, body_start);
    in_.raw().advance_op();
    if (operand_follows()) {
      Operand operand = opens_level(precedence::range + 1);
      operand.pending.ends_outer_level = !prefix.present;
      return operand;
    }
    if (op == "..=") expected_expression();
    // A range with no end takes no postfix operator.
    Operand operand;
    operand.expr = Expr{ExprKind::Plain, begin, in_.position()};
    operand.ends_level = !prefix.present;
    return operand;
  }

  // bottom: literal_expr | group | labeled | closure | path_expr | keyword_expr
  Operand read_bottom(std::uint32_t begin, bool body_start) {
    const Token& t = in_.token(begin);
    switch (t.kind) {
      case TokenKind::Literal: return finished(literal_expr(begin), body_start);
      case TokenKind::Open:
        if (in_.raw().peek_lifetime()) return finished(labeled(begin), body_start);
        return finished(group(begin, body_start), body_start);
      case TokenKind::Close: break;
      case TokenKind::Punct:
        if (t.is_punct('|')) return closure(begin);
        if (in_.raw().peek_lifetime()) return finished(labeled(begin), body_start);
        if (at_path_start(in_)) return finished(path_expr(begin), body_start);
        break;
      case TokenKind::Ident: return keyword_expr(keyword_of(t.text), begin, body_start);
    }
    expected_expression();
  }

  // keyword_expr: the forms an identifier begins, by what it is as a keyword.
  // `for`, `const` and `async` without their block, `move` and `static`
  // begin a closure. `async` and `try` that begin neither, `await` and
  // `dyn` are identifiers, as in edition 2015, and so are all four where the
  // options say that the input reads as edition 2015.
  Operand keyword_expr(Keyword word, std::uint32_t begin, bool body_start) {
    if (in_.options().edition_2015_words && is_edition_2015_word(word)) word = Keyword::None;
    switch (word) {
      case Keyword::None:
      case Keyword::Await:
      case Keyword::Dyn:
      case Keyword::PathKeyword: return finished(path_expr(begin), body_start);
      case Keyword::Underscore:
        in_.raw().advance();
        return finished(Expr{ExprKind::Plain, begin, in_.position()}, body_start);
      case Keyword::True:
      case Keyword::False: return finished(literal_expr(begin), body_start);
      case Keyword::If: return finished(if_expr(begin), body_start);
      case Keyword::Match: return finished(match_expr(begin), body_start);
      case Keyword::Loop: return finished(loop_expr(begin), body_start);
      case Keyword::While: return finished(while_expr(begin), body_start);
      case Keyword::For:
        if (in_.raw().peek_punct('<', 1)) return closure(begin);
        return finished(for_expr(begin), body_start);
      case Keyword::Unsafe: return finished(unsafe_block(begin), body_start);
      case Keyword::Const:
        if (!in_.raw().peek_open(Delimiter::Brace, 1)) return closure(begin);
        return finished(const_block(begin), body_start);
      case Keyword::Async:
        if (in_.raw().peek_open(Delimiter::Brace, in_.raw().peek_word("move", 1) ? 2 : 1)) {
          return finished(async_block(begin), body_start);
        }
        if (in_.raw().peek_word("move", 1) || in_.raw().peek_punct('|', 1)) return closure(begin);
        return finished(path_expr(begin), body_start);
      case Keyword::Try:
        if (!in_.raw().peek_open(Delimiter::Brace, 1)) return finished(path_expr(begin), body_start);
        return finished(try_block(begin), body_start);
      case Keyword::Move:
      case Keyword::Static: return closure(begin);
      case Keyword::Return: return jump("return", begin, body_start);
      case Keyword::Yield: return jump("yield", begin, body_start);
      case Keyword::Become: return jump("become", begin, body_start);
      case Keyword::Break: return break_expr(begin, body_start);
      case Keyword::Continue: return finished(continue_expr(begin), body_start);
      case Keyword::Let: return let_expr();
      case Keyword::Do:
      case Keyword::Other: break;
    }
    expected_expression();
  }

  // literal_expr: literal | 'true' | 'false'
  Expr literal_expr(std::uint32_t begin) {
    const Token& t = in_.token(begin);
    assert_dispatched(t.is_literal(), "literal_expr");
    in_.raw().advance();
    Expr e{ExprKind::Plain, begin, in_.position()};
    e.literal = begin;
    return e;
  }

  // group: '(' ... ')' | '[' ... ']' | block | invisible_group   (one operand, contents unread)
  Expr group(std::uint32_t begin, bool body_start) {
    const Token& t = in_.token(begin);
    assert_dispatched(t.kind == TokenKind::Open, "group");
    if (t.delimiter == Delimiter::None && !group_is_atomic(in_, begin, nesting_)) keep_grouped(in_, begin);
    in_.raw().advance();
    // A `$b:block` or `$e:expr` fragment holding a block-like expression is
    // block-like too.
    start_is_block_like_group_ =
        body_start && arm_body_ && t.delimiter == Delimiter::None && group_is_block_like(in_, begin, nesting_);
    ExprKind kind = t.delimiter == Delimiter::Brace  ? ExprKind::BlockLike
                    : t.delimiter == Delimiter::None ? ExprKind::Group
                                                     : ExprKind::Plain;
    return Expr{kind, begin, in_.position()};
  }

  // expr_no_struct: expr without struct literals, as in the heads of `if`,
  // `while`, `match` and `for`, where `{` ends the expression.
  void head_expr() {
    NestingGuard guard(nesting_, in_);
    ExprParser(in_, /*allow_struct=*/false, /*arm_body=*/false, nesting_).parse();
  }

  // path_expr: path (macro_args | '{' ... '}')?   (a struct literal only where allowed)
  Expr path_expr(std::uint32_t begin) {
    const Token& first = in_.token(begin);
    assert_dispatched(first.kind == TokenKind::Ident || first.is_punct('<') || first.is_punct(':'), "path_expr");
    skip_path(in_, PathStyle::Expr, nesting_);
    if (!skip_macro_args(in_) && allow_struct_) in_.raw().eat_open(Delimiter::Brace);
    return Expr{ExprKind::Plain, begin, in_.position()};
  }

  // labeled: lifetime ':' (loop_expr | while_expr | for_expr | block)
  Expr labeled(std::uint32_t begin) {
    assert_dispatched(in_.raw().peek_lifetime(), "labeled");
    in_.raw().expect_lifetime();
    in_.raw().expect_op(":");
    std::uint32_t at = in_.raw().peek_index();
    Expr e;
    if (in_.raw().eat_open(Delimiter::Brace)) {
      e = Expr{ExprKind::BlockLike, at, in_.position()};
    } else if (in_.raw().peek_word("loop")) {
      e = loop_expr(at);
    } else if (in_.raw().peek_word("while")) {
      e = while_expr(at);
    } else if (in_.raw().peek_word("for")) {
      e = for_expr(at);
    } else {
      in_.fail_expected("`loop`, `while`, `for` or a block");
    }
    e.begin = begin;
    return e;
  }

  // if_expr: 'if' expr_no_struct block ('else' (if_expr | block))?
  // Read as a loop over `else if`.
  Expr if_expr(std::uint32_t begin) {
    assert_at_word("if", "if_expr");
    for (;;) {
      in_.raw().advance();
      head_expr();
      in_.raw().expect_open(Delimiter::Brace);
      if (!in_.raw().eat_word("else")) break;
      if (in_.raw().peek_word("if")) continue;
      in_.raw().expect_open(Delimiter::Brace);
      break;
    }
    return Expr{ExprKind::BlockLike, begin, in_.position()};
  }

  // match_expr: 'match' expr_no_struct '{' ... '}'   (the arms are one tree)
  Expr match_expr(std::uint32_t begin) {
    assert_at_word("match", "match_expr");
    in_.raw().advance();
    head_expr();
    in_.raw().expect_open(Delimiter::Brace);
    return Expr{ExprKind::BlockLike, begin, in_.position()};
  }

  // loop_expr: 'loop' block
  Expr loop_expr(std::uint32_t begin) {
    assert_at_word("loop", "loop_expr");
    in_.raw().advance();
    in_.raw().expect_open(Delimiter::Brace);
    return Expr{ExprKind::BlockLike, begin, in_.position()};
  }

  // while_expr: 'while' expr_no_struct block   (the head may be a `let`)
  Expr while_expr(std::uint32_t begin) {
    assert_at_word("while", "while_expr");
    in_.raw().advance();
    head_expr();
    in_.raw().expect_open(Delimiter::Brace);
    return Expr{ExprKind::BlockLike, begin, in_.position()};
  }

  // for_expr: 'for' pattern 'in' expr_no_struct block
  Expr for_expr(std::uint32_t begin) {
    assert_at_word("for", "for_expr");
    in_.raw().advance();
    parse_pattern(in_, nesting_);
    in_.raw().expect_word("in");
    head_expr();
    in_.raw().expect_open(Delimiter::Brace);
    return Expr{ExprKind::BlockLike, begin, in_.position()};
  }

  // unsafe_block: 'unsafe' block
  Expr unsafe_block(std::uint32_t begin) {
    assert_at_word("unsafe", "unsafe_block");
    in_.raw().advance();
    in_.raw().expect_open(Delimiter::Brace);
    return Expr{ExprKind::BlockLike, begin, in_.position()};
  }

  // const_block: 'const' block   (the caller has seen the block)
  Expr const_block(std::uint32_t begin) {
    assert_at_word("const", "const_block");
    in_.raw().advance();
    in_.raw().expect_open(Delimiter::Brace);
    return Expr{ExprKind::BlockLike, begin, in_.position()};
  }

  // async_block: 'async' 'move'? block   (the caller has seen the block)
  Expr async_block(std::uint32_t begin) {
    assert_at_word("async", "async_block");
    in_.raw().advance();
    in_.raw().eat_word("move");
    in_.raw().expect_open(Delimiter::Brace);
    return Expr{ExprKind::Plain, begin, in_.position()};
  }

  // try_block: 'try' block   (the caller has seen the block)
  Expr try_block(std::uint32_t begin) {
    assert_at_word("try", "try_block");
    in_.raw().advance();
    in_.raw().expect_open(Delimiter::Brace);
    return Expr{ExprKind::BlockLike, begin, in_.position()};
  }

  // jump: ('return' | 'yield') expr? | 'become' expr
  // The operand takes the rest of the expression.
  Operand jump(Str word, std::uint32_t begin, bool body_start) {
    assert_at_word(word, "jump");
    in_.raw().advance();
    if (operand_follows()) return opens_level(precedence::any);
    if (in_.token(begin).is_ident("become")) expected_expression();
    return finished(Expr{ExprKind::Plain, begin, in_.position()}, body_start);
  }

  // break_expr: 'break' lifetime? expr?   The operand takes the rest of the expression.
  Operand break_expr(std::uint32_t begin, bool body_start) {
    assert_at_word("break", "break_expr");
    in_.raw().advance();
    in_.raw().eat_lifetime();
    if (operand_follows()) return opens_level(precedence::any);
    return finished(Expr{ExprKind::Plain, begin, in_.position()}, body_start);
  }

  // continue_expr: 'continue' lifetime?
  Expr continue_expr(std::uint32_t begin) {
    assert_at_word("continue", "continue_expr");
    in_.raw().advance();
    in_.raw().eat_lifetime();
    return Expr{ExprKind::Plain, begin, in_.position()};
  }

  // let_expr: 'let' pattern '=' expr   The scrutinee stops before `&&` and `||`.
  Operand let_expr() {
    assert_at_word("let", "let_expr");
    in_.raw().advance();
    parse_pattern(in_, nesting_);
    in_.raw().expect_op("=");
    return opens_level(precedence::compare);
  }

  // closure: ('for' '<' ... '>')? ('const' | 'static' | 'async' | 'move')*
  //          ('||' | '|' (param (',' param)* ','?)? '|') ('->' type block | expr)
  // param: outer_attrs pat_no_top_alt (':' type)?
  // Without a return type the body takes the rest of the expression.
  Operand closure(std::uint32_t begin) {
    assert_dispatched(in_.raw().peek_punct('|') || in_.raw().peek_word("for") || in_.raw().peek_word("const") ||
                          in_.raw().peek_word("static") || in_.raw().peek_word("async") || in_.raw().peek_word("move"),
                      "closure");
    if (in_.raw().eat_word("for")) skip_angle_list(in_);
    while (in_.raw().eat_word("const") || in_.raw().eat_word("static") || in_.raw().eat_word("async") ||
           in_.raw().eat_word("move")) {
      // the closure's qualifiers, one word each
    }
    if (!in_.raw().eat_op("||")) {
      in_.raw().expect_punct('|');
      NestingGuard guard(nesting_, in_);
      while (!in_.raw().peek_punct('|')) {
        skip_outer_attributes(in_);
        parse_pattern_no_top_alt(in_, nesting_);
        if (in_.raw().eat_op(":")) skip_type(in_, nesting_);
        if (!in_.raw().eat_punct(',') && !in_.raw().peek_punct('|')) in_.fail_expected("`|`");
      }
      in_.raw().expect_punct('|');
    }
    if (in_.raw().eat_op("->")) {
      skip_type(in_, nesting_);
      in_.raw().expect_open(Delimiter::Brace);
      return finished(Expr{ExprKind::Plain, begin, in_.position()}, /*body_start=*/false);
    }
    return opens_level(precedence::any);
  }

  // postfix: postfix_op*
  // At the start of an arm body a block-like expression takes `?` and `.`
  // but not a call or an index: `{} (x)` is two things.
  Expr postfix(Expr e, bool body_start) {
    bool complete = body_start && arm_body_ && (e.kind == ExprKind::BlockLike || start_is_block_like_group_);
    while (postfix_op(complete)) {
      e = Expr{ExprKind::Plain, e.begin, in_.position()};
      complete = false;
      start_is_block_like_group_ = false;
    }
    return e;
  }

  // postfix_op: '?' | dot_suffix | call | index   Read where one is next; a
  // call or an index only when the operand is not `complete`.
  bool postfix_op(bool complete) {
    if (in_.raw().eat_punct('?')) return true;
    if (in_.raw().peek_op() == ".") {
      dot_suffix();
      return true;
    }
    return !complete && (in_.raw().eat_open(Delimiter::Parenthesis) || in_.raw().eat_open(Delimiter::Bracket));
  }

  // dot_suffix: '.' (ident ('::' generic_args)? call? | integer | float)
  // `.await` reads as a field: the postfix of later editions ends where the
  // field or method of edition 2015 does.
  void dot_suffix() {
    assert_dispatched(in_.raw().peek_punct('.'), "dot_suffix");
    in_.raw().advance();
    // `.0`, and `.0.1`, which arrives as one float literal
    if (in_.raw().eat_literal()) return;
    in_.raw().expect_token(is_plain_ident, "identifier");
    if (in_.raw().peek_op() == "::" && in_.raw().peek_punct('<', 2)) {
      in_.raw().expect_op("::");
      skip_generic_args(in_, nesting_);
      in_.raw().expect_open(Delimiter::Parenthesis);
      return;
    }
    in_.raw().eat_open(Delimiter::Parenthesis);
  }

  ParseStream& in_;
  bool allow_struct_;
  bool arm_body_;
  Nesting& nesting_;
  bool start_is_block_like_group_ = false;
};

// An invisible group that is the whole expression stands for what it holds:
// a literal inside is the expression's.
Expr finish_top(const ParseStream& in, Expr e, Nesting& nesting) {
  std::uint32_t open = group_of(in, e);
  if (open == npos) return e;
  Expr described = group_expr(in, open, nesting);
  described.end = e.end;
  return described;
}

}  // namespace

Expr parse_expr(ParseStream& in, bool allow_struct, Nesting& nesting) {
  return finish_top(in, ExprParser(in, allow_struct, /*arm_body=*/false, nesting).parse(), nesting);
}

Expr parse_expr(ParseStream& in, bool allow_struct) {
  Nesting nesting;
  return parse_expr(in, allow_struct, nesting);
}

Expr parse_arm_body(ParseStream& in, Nesting& nesting) {
  return finish_top(in, ExprParser(in, /*allow_struct=*/true, /*arm_body=*/true, nesting).parse(), nesting);
}

Expr parse_expr_undescribed(ParseStream& in, Nesting& nesting) {
  return ExprParser(in, /*allow_struct=*/true, /*arm_body=*/false, nesting).parse();
}

}  // namespace tarnel::syntax
