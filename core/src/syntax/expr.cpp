// The expression recognizer. Its external interface is parse_expr,
// parse_arm_body and group_expr; everything else here is private.
//
// Operators are read by precedence climbing without recursion: each pending
// binary operator is a frame on an explicit stack, and the frame's right
// operand is a new "level" that ends at the first operator binding more
// loosely than the frame allows. Constructs whose operand runs to the end of
// the expression (closures, `return`, `break`, `yield`, `become`, `let`, and
// a range with no left end) are frames too, so `a + |x| x + 1` or
// `return return return x` cost no stack. Non-associative operators
// (comparisons, ranges) end the level that holds them, as the compiler's
// parser does. Prefix operators are counted in a loop, and postfix
// operators applied in a loop. Recursion remains only where the grammar
// nests a full expression in a head (`if`, `while`, `match`, `for`) or a
// pattern or type in an operand, and runs under the nesting guard.
//
// Delimited groups are single operands and their contents are not read.
#include "syntax/expr.hpp"

#include "base/vec.hpp"
#include "syntax/attribute.hpp"
#include "syntax/keywords.hpp"
#include "syntax/path.hpp"
#include "syntax/pattern.hpp"
#include "syntax/punct.hpp"
#include "syntax/type.hpp"

namespace tarnel::syntax {

namespace {

// Binding strength, loosest first. A level with minimum `p` takes operators
// of precedence p and above.
enum Precedence : int {
  kAny = 0,  // the operand of a closure or a jump
  kAssign,
  kRange,
  kOr,
  kAnd,
  kCompare,
  kBitOr,
  kBitXor,
  kBitAnd,
  kShift,
  kAdd,
  kMul,
  kCast,
};

enum class Assoc { Left, Right, None };

struct BinaryOp {
  int precedence = 0;
  ExprKind kind = ExprKind::Binary;
  Assoc assoc = Assoc::Left;
  std::size_t chars = 1;  // tokens the operator takes
};

bool binary_op(const ParseStream& in, BinaryOp& op) {
  if (next_is_ident(in, "as")) {
    op = {kCast, ExprKind::Cast, Assoc::Left, 1};
    return true;
  }
  Str text = next_op(in);
  if (text.empty()) return false;
  auto set = [&](int precedence, ExprKind kind, Assoc assoc) {
    op = {precedence, kind, assoc, text.size()};
    return true;
  };
  if (text == "=") return set(kAssign, ExprKind::Assign, Assoc::Right);
  if (text == "+=" || text == "-=" || text == "*=" || text == "/=" || text == "%=" || text == "^=" || text == "&=" ||
      text == "|=" || text == "<<=" || text == ">>=") {
    return set(kAssign, ExprKind::CompoundAssign, Assoc::Right);
  }
  if (text == ".." || text == "..=") return set(kRange, ExprKind::Range, Assoc::None);
  if (text == "||") return set(kOr, ExprKind::Binary, Assoc::Left);
  if (text == "&&") return set(kAnd, ExprKind::Binary, Assoc::Left);
  if (text == "==" || text == "!=" || text == "<" || text == ">" || text == "<=" || text == ">=") {
    return set(kCompare, ExprKind::Binary, Assoc::Left);
  }
  if (text == "|") return set(kBitOr, ExprKind::Binary, Assoc::Left);
  if (text == "^") return set(kBitXor, ExprKind::Binary, Assoc::Left);
  if (text == "&") return set(kBitAnd, ExprKind::Binary, Assoc::Left);
  if (text == "<<" || text == ">>") return set(kShift, ExprKind::Binary, Assoc::Left);
  if (text == "+" || text == "-") return set(kAdd, ExprKind::Binary, Assoc::Left);
  if (text == "*" || text == "/" || text == "%") return set(kMul, ExprKind::Binary, Assoc::Left);
  return false;
}

Expr make(ExprKind kind, std::uint32_t begin, std::uint32_t end) {
  Expr e;
  e.kind = kind;
  e.begin = begin;
  e.end = end;
  return e;
}

// A pending construct whose right part is the level being read.
struct Frame {
  ExprKind kind;
  std::uint32_t begin;
  int level_min;          // minimum precedence inside the level it opened
  bool ends_outer_level;  // a non-associative operator, or a range that began the level
  bool is_comparison = false;
  // Prefix operators written before a closure, jump or range: they wrap the
  // finished construct.
  bool wrapped = false;
  ExprKind wrap_kind = ExprKind::Unary;
  std::uint32_t wrap_begin = 0;
};

// Prefix operators read before an operand; only the outermost decides the kind.
struct Prefix {
  bool present = false;
  ExprKind kind = ExprKind::Unary;
  std::uint32_t begin = 0;
};

// The result of reading the start of an operand: either a finished operand,
// or a frame whose level must be read next.
struct Start {
  bool opens_level = false;
  Expr operand;
  Frame frame{};
};

class ExprParser {
 public:
  ExprParser(ParseStream& in, bool allow_struct, bool arm_body, Nesting& nesting)
      : in_(in), allow_struct_(allow_struct), arm_body_(arm_body), nesting_(nesting) {}

  // Where a macro call in braces that begins an arm body ends, or npos.
  std::uint32_t braced_macro_end() const { return braced_macro_end_; }

  // expr: the whole expression at the current position.
  Expr parse() {
    Vec<Frame> frames;
    bool first = true;
    for (;;) {
      // Read one operand, pushing frames for constructs whose operand follows.
      Prefix prefix = read_prefixes();
      Start start = read_start(prefix, first && !prefix.present);
      if (start.opens_level) {
        if (!prefix.present) start.frame.begin = prefix.begin;
        frames.push_back(start.frame);
        first = false;
        continue;
      }
      Expr lhs = start.operand;
      if (prefix.present) {
        lhs = wrap(prefix.kind, prefix.begin, lhs);
      } else {
        lhs.begin = prefix.begin;
      }
      if (first && arm_body_ && !prefix.present && (is_block_like(lhs.kind) || start_is_block_like_group_)) {
        return lhs;
      }
      first = false;
      bool level_ended = start.frame.ends_outer_level;
      bool lhs_is_comparison = false;
      // Completes the innermost pending operator with `lhs` as its right operand.
      auto close_frame = [&] {
        Frame frame = frames.back();
        frames.pop_back();
        lhs = reduce(frame, lhs);
        level_ended = frame.ends_outer_level;
        lhs_is_comparison = frame.is_comparison;
      };
      // Apply operators until one opens a new level or the expression ends.
      for (;;) {
        if (level_ended) {
          if (frames.empty()) return lhs;
          close_frame();
          continue;
        }
        int level_min = frames.empty() ? kAny : frames.back().level_min;
        BinaryOp op;
        if (binary_op(in_, op) && op.precedence >= level_min) {
          if (op.kind == ExprKind::Cast) {
            in_.advance_raw();
            skip_type(in_, nesting_, /*allow_plus=*/false);
            lhs = make(ExprKind::Cast, lhs.begin, in_.position());
            lhs_is_comparison = false;
            continue;
          }
          if (op.precedence == kCompare && lhs_is_comparison) {
            in_.fail_here("comparison operators cannot be chained");
          }
          advance_chars(in_, op.chars);
          Frame frame{op.kind, lhs.begin, op.assoc == Assoc::Right ? op.precedence : op.precedence + 1,
                      op.assoc == Assoc::None};
          frame.is_comparison = op.precedence == kCompare;
          if (op.kind == ExprKind::Range && !range_end_follows()) {
            if (op.chars == 3) expected_expression();  // `..=` needs its end
            lhs = make(ExprKind::Range, lhs.begin, in_.position());
            level_ended = true;
            lhs_is_comparison = false;
            continue;
          }
          frames.push_back(frame);
          break;
        }
        if (frames.empty()) return lhs;
        close_frame();
      }
    }
  }

 private:
  [[noreturn]] void expected_expression() const { in_.fail_expected("an expression"); }

  static Expr wrap(ExprKind kind, std::uint32_t begin, const Expr& inner) { return make(kind, begin, inner.end); }

  Expr reduce(const Frame& frame, const Expr& right) const {
    Expr e = make(frame.kind, frame.begin, right.end);
    // `-return x` and `&|x| x` still run to the end of the expression.
    if (frame.wrapped) e = wrap(frame.wrap_kind, frame.wrap_begin, e);
    return e;
  }

  // prefix: outer_attrs ('-' | '!' | '*' | '&' 'mut'? | '&' 'raw' ('const' | 'mut'))*
  // `begin` is where the operand starts, attributes included.
  Prefix read_prefixes() {
    Prefix prefix;
    prefix.begin = in_.peek_raw_index();
    skip_outer_attributes(in_);
    for (;;) {
      const Token* t = in_.peek_raw();
      if (t == nullptr) return prefix;
      ExprKind kind;
      if (t->is_punct('-') || t->is_punct('!') || t->is_punct('*')) {
        if (next_op(in_) != t->text) return prefix;  // `-=`, `!=`, `*=`, `->`
        kind = ExprKind::Unary;
        in_.advance_raw();
      } else if (t->is_punct('&')) {
        if (next_op(in_) == "&=") return prefix;
        kind = ExprKind::Reference;
        in_.advance_raw();
        std::uint32_t at = in_.peek_raw_index();
        if (next_is_ident(in_, "mut")) {
          in_.advance_raw();
        } else if (next_is_ident(in_, "raw") && at + 1 < in_.end() &&
                   (in_.token(at + 1).is_ident("const") || in_.token(at + 1).is_ident("mut"))) {
          advance_chars(in_, 2);
        }
      } else {
        return prefix;
      }
      if (!prefix.present) {
        prefix.present = true;
        prefix.kind = kind;
      }
    }
  }

  // Whether a range operator just read has a right end: the compiler asks
  // whether the next token can begin an expression, except that `{` cannot
  // where struct literals are not allowed (`for i in 0.. {}`).
  bool range_end_follows() const {
    std::uint32_t at = in_.peek_raw_index();
    if (!can_begin_expr(in_, at)) return false;
    return allow_struct_ || !in_.token(at).is_open(Delimiter::Brace);
  }

  bool value_follows() const { return range_end_follows(); }

  Frame level_frame(ExprKind kind, std::uint32_t begin, int level_min, const Prefix& prefix) const {
    Frame frame{kind, begin, level_min, false};
    if (prefix.present) {
      frame.wrapped = true;
      frame.wrap_kind = prefix.kind;
      frame.wrap_begin = prefix.begin;
    }
    return frame;
  }

  static Start finished(Expr e) {
    Start s;
    s.operand = e;
    return s;
  }

  static Start opens(Frame frame) {
    Start s;
    s.opens_level = true;
    s.frame = frame;
    return s;
  }

  // The start of an operand after its prefixes: a prefix range, a construct
  // that opens a level, or a bottom expression with its postfix operators.
  Start read_start(const Prefix& prefix, bool body_start) {
    std::uint32_t begin = in_.peek_raw_index();
    if (begin == npos) expected_expression();
    Str op = next_op(in_);
    if (op == ".." || op == "..=") {
      // A range without a left end. At the start of a level it ends that
      // level; after a prefix operator it is an ordinary operand.
      advance_chars(in_, op.size());
      if (range_end_follows()) {
        Frame frame = level_frame(ExprKind::Range, begin, kRange + 1, prefix);
        frame.ends_outer_level = !prefix.present;
        return opens(frame);
      }
      if (op == "..=") expected_expression();
      Start s = finished(make(ExprKind::Range, begin, in_.position()));
      s.frame.ends_outer_level = !prefix.present;
      return s;
    }
    return read_bottom(prefix, begin, body_start);
  }

  Start read_bottom(const Prefix& prefix, std::uint32_t begin, bool body_start) {
    const Token& t = in_.token(begin);
    switch (t.kind) {
      case TokenKind::Literal: {
        in_.advance_raw();
        Expr e = make(ExprKind::Literal, begin, in_.position());
        e.literal = begin;
        return finished(postfix(e, body_start));
      }
      case TokenKind::Open:
        if (is_lifetime_at(in_, begin)) return finished(postfix(labeled(begin), body_start));
        if (t.delimiter == Delimiter::None && !group_is_atomic(begin)) in_.keep_grouped(begin);
        in_.advance_raw();
        // A `$b:block` or `$e:expr` fragment holding a block-like expression
        // is block-like too.
        start_is_block_like_group_ =
            body_start && arm_body_ && t.delimiter == Delimiter::None && group_is_block_like(in_, begin, nesting_);
        return finished(postfix(make(group_kind(begin), begin, in_.position()), body_start));
      case TokenKind::Close: expected_expression();
      case TokenKind::Punct:
        if (t.is_punct('|')) return closure(prefix, begin);
        if (is_lifetime_at(in_, begin)) return finished(postfix(labeled(begin), body_start));
        if (at_path_start(in_)) return finished(postfix(path_operand(begin, body_start), body_start));
        expected_expression();
      case TokenKind::Ident: break;
    }
    Str word = t.text;
    if (word == "true" || word == "false") {
      in_.advance_raw();
      Expr e = make(ExprKind::Literal, begin, in_.position());
      e.literal = begin;
      return finished(postfix(e, body_start));
    }
    if (is_underscore(t)) {
      in_.advance_raw();
      return finished(postfix(make(ExprKind::Path, begin, in_.position()), body_start));
    }
    if (!is_keyword(word) || is_path_keyword(word))
      return finished(postfix(path_operand(begin, body_start), body_start));
    if (word == "if") return finished(postfix(if_expr(begin), body_start));
    if (word == "match") {
      in_.advance_raw();
      head_expr();
      expect_group(Delimiter::Brace, "`{`");
      return finished(postfix(make(ExprKind::Match, begin, in_.position()), body_start));
    }
    if (word == "loop") {
      in_.advance_raw();
      expect_group(Delimiter::Brace, "`{`");
      return finished(postfix(make(ExprKind::Loop, begin, in_.position()), body_start));
    }
    if (word == "while") return finished(postfix(while_expr(begin), body_start));
    if (word == "for") {
      if (next_is_punct_at(1, '<')) return closure(prefix, begin);
      return finished(postfix(for_expr(begin), body_start));
    }
    if (word == "unsafe") {
      in_.advance_raw();
      expect_group(Delimiter::Brace, "`{`");
      return finished(postfix(make(ExprKind::Unsafe, begin, in_.position()), body_start));
    }
    if (word == "const") {
      if (!next_is_open_at(1, Delimiter::Brace)) return closure(prefix, begin);
      advance_chars(in_, 2);
      return finished(postfix(make(ExprKind::Const, begin, in_.position()), body_start));
    }
    if (word == "async") {
      std::size_t brace = next_is_ident_at(1, "move") ? 2 : 1;
      if (!next_is_open_at(brace, Delimiter::Brace)) return closure(prefix, begin);
      advance_chars(in_, brace + 1);
      return finished(postfix(make(ExprKind::Async, begin, in_.position()), body_start));
    }
    if (word == "try" && next_is_open_at(1, Delimiter::Brace)) {
      advance_chars(in_, 2);
      return finished(postfix(make(ExprKind::TryBlock, begin, in_.position()), body_start));
    }
    if (word == "move" || word == "static") return closure(prefix, begin);
    if (word == "return" || word == "yield" || word == "become") {
      ExprKind kind = word == "return" ? ExprKind::Return : word == "yield" ? ExprKind::Yield : ExprKind::Become;
      in_.advance_raw();
      if (value_follows()) return opens(level_frame(kind, begin, kAny, prefix));
      if (kind == ExprKind::Become) expected_expression();
      return finished(postfix(make(kind, begin, in_.position()), body_start));
    }
    if (word == "break") {
      in_.advance_raw();
      if (is_lifetime_at(in_, in_.peek_raw_index())) skip_lifetime(in_);
      if (value_follows()) return opens(level_frame(ExprKind::Break, begin, kAny, prefix));
      return finished(postfix(make(ExprKind::Break, begin, in_.position()), body_start));
    }
    if (word == "continue") {
      in_.advance_raw();
      if (is_lifetime_at(in_, in_.peek_raw_index())) skip_lifetime(in_);
      return finished(postfix(make(ExprKind::Continue, begin, in_.position()), body_start));
    }
    if (word == "let") {
      // let: 'let' pattern '=' expr, whose scrutinee stops before `&&` and `||`.
      in_.advance_raw();
      parse_pattern(in_, nesting_);
      if (next_op(in_) != "=") in_.fail_expected("`=`");
      in_.advance_raw();
      return opens(level_frame(ExprKind::Let, begin, kCompare, prefix));
    }
    expected_expression();
  }

  // Whether the invisible group at raw `open` holds what reads the same
  // without the group around it: nothing, a literal, or a path, looking
  // through groups that hold only another group.
  //
  // Every group of such a chain has the same answer, and reading the chain
  // (group_contents) asks at every level, so the notes keep the answer for
  // the whole chain: walking down to the innermost group at every level would
  // cost time quadratic in the depth. The nesting depth is part of the key
  // because a path's generic arguments may reach the limit only when read
  // deeper.
  bool group_is_atomic(std::uint32_t open) const {
    AtomicChain& known = in_.notes().atomic_chain;
    if (known.first <= open && open <= known.last && known.depth == nesting_.depth) return known.atomic;
    std::uint32_t last = open;
    while (holds_only_group(last)) ++last;
    known = {open, last, nesting_.depth, holds_atom(last)};
    return known.atomic;
  }

  // Whether the group opened at raw `open` holds one invisible group and
  // nothing else, which then opens at `open + 1`.
  bool holds_only_group(std::uint32_t open) const {
    const Token& next = in_.token(open + 1);
    return next.is_open(Delimiter::None) && next.partner + 1 == in_.token(open).partner;
  }

  // atom: (literal | 'true' | 'false' | '_' | path)?   the whole of the group at raw `open`
  bool holds_atom(std::uint32_t open) const {
    ParseStream inner = in_.enter(open);
    const Token* t = inner.peek_raw();
    if (t == nullptr) return true;
    if (t->kind == TokenKind::Literal || t->is_ident("true") || t->is_ident("false") || is_underscore(*t)) {
      return inner.peek_raw_index() + 1 == inner.end();
    }
    if (!at_path_start(inner)) return false;
    try {
      skip_path(inner, PathStyle::Expr, nesting_);
    } catch (const ParseError&) {
      return false;
    }
    return inner.peek_raw() == nullptr;
  }

  bool next_is_punct_at(std::size_t ahead, char c) const {
    std::uint32_t at = in_.peek_raw_index() + static_cast<std::uint32_t>(ahead);
    return at < in_.end() && in_.token(at).is_punct(c);
  }
  bool next_is_ident_at(std::size_t ahead, Str word) const {
    std::uint32_t at = in_.peek_raw_index() + static_cast<std::uint32_t>(ahead);
    return at < in_.end() && in_.token(at).is_ident(word);
  }
  bool next_is_open_at(std::size_t ahead, Delimiter d) const {
    std::uint32_t at = in_.peek_raw_index() + static_cast<std::uint32_t>(ahead);
    return at < in_.end() && in_.token(at).is_open(d);
  }

  void expect_group(Delimiter d, Str what) {
    if (!next_is_open(in_, d)) in_.fail_expected(what);
    in_.advance_raw();
  }

  // The head of `if`, `while`, `match` or `for`: no struct literals.
  void head_expr() {
    NestingGuard guard(nesting_, in_);
    ExprParser(in_, /*allow_struct=*/false, /*arm_body=*/false, nesting_).parse();
  }

  ExprKind group_kind(std::uint32_t open) const {
    const Token& t = in_.token(open);
    switch (t.delimiter) {
      case Delimiter::Brace: return ExprKind::Block;
      case Delimiter::Bracket: return ExprKind::Array;
      case Delimiter::None: return ExprKind::Group;
      case Delimiter::Parenthesis: break;
    }
    // `()` and `(a, b)` are tuples. A comma inside closure parameters or
    // generic arguments within parentheses also reads as a tuple here; the
    // kind only tells tight operands apart, and both are tight.
    if (t.partner == open + 1) return ExprKind::Tuple;
    for (std::uint32_t at = open + 1; at < t.partner;) {
      const Token& inner = in_.token(at);
      if (inner.is_punct(',')) return ExprKind::Tuple;
      at = inner.kind == TokenKind::Open ? inner.partner + 1 : at + 1;
    }
    return ExprKind::Paren;
  }

  // A path expression as an operand; at the start of an arm body, notes
  // where a macro call in braces ends.
  Expr path_operand(std::uint32_t begin, bool body_start) {
    Expr e = path_expr(begin);
    const Token& last = in_.token(e.end - 1);
    if (body_start && arm_body_ && e.kind == ExprKind::Macro && last.kind == TokenKind::Close &&
        last.delimiter == Delimiter::Brace) {
      braced_macro_end_ = e.end;
    }
    return e;
  }

  // path_expr: path ('!' group | '{' ... '}')?   (a struct literal only where allowed)
  Expr path_expr(std::uint32_t begin) {
    skip_path(in_, PathStyle::Expr, nesting_);
    if (next_op(in_) == "!") {
      std::uint32_t group = in_.peek_raw_index() + 1;
      if (group < in_.end() && in_.token(group).kind == TokenKind::Open &&
          in_.token(group).delimiter != Delimiter::None) {
        advance_chars(in_, 2);
        return make(ExprKind::Macro, begin, in_.position());
      }
    }
    if (allow_struct_ && next_is_open(in_, Delimiter::Brace)) {
      in_.advance_raw();
      return make(ExprKind::Struct, begin, in_.position());
    }
    return make(ExprKind::Path, begin, in_.position());
  }

  // labeled: lifetime ':' ('loop' | 'while' | 'for' | block)
  Expr labeled(std::uint32_t begin) {
    skip_lifetime(in_);
    if (next_op(in_) != ":") in_.fail_expected("`:`");
    in_.advance_raw();
    std::uint32_t at = in_.peek_raw_index();
    if (next_is_open(in_, Delimiter::Brace)) {
      in_.advance_raw();
      return make(ExprKind::Block, begin, in_.position());
    }
    if (next_is_ident(in_, "loop")) {
      in_.advance_raw();
      expect_group(Delimiter::Brace, "`{`");
      return make(ExprKind::Loop, begin, in_.position());
    }
    if (next_is_ident(in_, "while")) {
      Expr e = while_expr(at);
      e.begin = begin;
      return e;
    }
    if (next_is_ident(in_, "for")) {
      Expr e = for_expr(at);
      e.begin = begin;
      return e;
    }
    in_.fail_expected("`loop`, `while`, `for` or a block");
  }

  // if: 'if' expr block ('else' (if | block))?   read as a loop over `else if`
  Expr if_expr(std::uint32_t begin) {
    for (;;) {
      in_.advance_raw();
      head_expr();
      expect_group(Delimiter::Brace, "`{`");
      if (!next_is_ident(in_, "else")) break;
      in_.advance_raw();
      if (next_is_ident(in_, "if")) continue;
      expect_group(Delimiter::Brace, "`{`");
      break;
    }
    return make(ExprKind::If, begin, in_.position());
  }

  // while: 'while' expr block
  Expr while_expr(std::uint32_t begin) {
    in_.advance_raw();
    head_expr();
    expect_group(Delimiter::Brace, "`{`");
    return make(ExprKind::While, begin, in_.position());
  }

  // for: 'for' pattern 'in' expr block
  Expr for_expr(std::uint32_t begin) {
    in_.advance_raw();
    parse_pattern(in_, nesting_);
    if (!next_is_ident(in_, "in")) in_.fail_expected("`in`");
    in_.advance_raw();
    head_expr();
    expect_group(Delimiter::Brace, "`{`");
    return make(ExprKind::For, begin, in_.position());
  }

  // closure: ('for' '<' ... '>')? ('const' | 'static' | 'async' | 'move')*
  //          ('||' | '|' (param (',' param)* ','?)? '|') ('->' type block | expr)
  // param: outer_attrs pat_no_top_alt (':' type)?
  Start closure(const Prefix& prefix, std::uint32_t begin) {
    if (next_is_ident(in_, "for")) {
      in_.advance_raw();
      skip_angle_list(in_);
    }
    while (next_is_ident(in_, "const") || next_is_ident(in_, "static") || next_is_ident(in_, "async") ||
           next_is_ident(in_, "move")) {
      in_.advance_raw();
    }
    if (next_op(in_) == "||") {
      advance_chars(in_, 2);
    } else if (next_is_punct(in_, '|')) {
      in_.advance_raw();
      NestingGuard guard(nesting_, in_);
      while (!next_is_punct(in_, '|')) {
        skip_outer_attributes(in_);
        parse_pattern_no_top_alt(in_, nesting_);
        if (next_op(in_) == ":") {
          in_.advance_raw();
          skip_type(in_, nesting_);
        }
        if (next_is_punct(in_, ',')) {
          in_.advance_raw();
        } else if (!next_is_punct(in_, '|')) {
          in_.fail_expected("`|`");
        }
      }
      in_.advance_raw();
    } else {
      in_.fail_expected("`|`");
    }
    if (next_op(in_) == "->") {
      advance_chars(in_, 2);
      skip_type(in_, nesting_);
      expect_group(Delimiter::Brace, "`{`");
      return finished(postfix(make(ExprKind::Closure, begin, in_.position()), false));
    }
    return opens(level_frame(ExprKind::Closure, begin, kAny, prefix));
  }

  // postfix: ('?' | '.' (field | method_call | 'await' | index_literal) | call | index)*
  // At the start of an arm body a block-like expression takes `?` and `.`
  // but not a call or an index: `{} (x)` is two things.
  Expr postfix(Expr e, bool body_start) {
    bool complete = body_start && arm_body_ && (is_block_like(e.kind) || start_is_block_like_group_);
    for (;;) {
      const Token* t = in_.peek_raw();
      if (t == nullptr) return e;
      if (t->is_punct('?')) {
        in_.advance_raw();
        e = make(ExprKind::Try, e.begin, in_.position());
      } else if (t->is_punct('.') && next_op(in_) == ".") {
        in_.advance_raw();
        ExprKind kind = dot_suffix();
        e = make(kind, e.begin, in_.position());
      } else if (!complete && t->is_open(Delimiter::Parenthesis)) {
        in_.advance_raw();
        e = make(ExprKind::Call, e.begin, in_.position());
      } else if (!complete && t->is_open(Delimiter::Bracket)) {
        in_.advance_raw();
        e = make(ExprKind::Index, e.begin, in_.position());
      } else {
        return e;
      }
      complete = false;
      start_is_block_like_group_ = false;
    }
  }

  // dot_suffix: 'await' | ident ('::' generic_args)? call? | integer | float
  ExprKind dot_suffix() {
    const Token* t = in_.peek_raw();
    if (t != nullptr && t->is_ident("await")) {
      in_.advance_raw();
      return ExprKind::Await;
    }
    if (t != nullptr && t->kind == TokenKind::Literal) {
      // `.0`, and `.0.1`, which arrives as one float literal
      in_.advance_raw();
      return ExprKind::Field;
    }
    if (t == nullptr || !is_plain_ident(*t)) in_.fail_expected("identifier");
    in_.advance_raw();
    if (next_op(in_) == "::") {
      std::uint32_t after = in_.peek_raw_index() + 2;
      if (after < in_.end() && in_.token(after).is_punct('<')) {
        advance_chars(in_, 2);
        skip_generic_args(in_, nesting_);
        expect_group(Delimiter::Parenthesis, "`(`");
        return ExprKind::MethodCall;
      }
    }
    if (next_is_open(in_, Delimiter::Parenthesis)) {
      in_.advance_raw();
      return ExprKind::MethodCall;
    }
    return ExprKind::Field;
  }

  ParseStream& in_;
  bool allow_struct_;
  bool arm_body_;
  Nesting& nesting_;
  bool start_is_block_like_group_ = false;
  std::uint32_t braced_macro_end_ = npos;
};

Expr finish_top(const ParseStream& in, Expr e, Nesting& nesting) {
  if (e.kind == ExprKind::Group) {
    Expr described = group_expr(in, e.begin, nesting);
    described.end = e.end;
    return described;
  }
  return e;
}

}  // namespace

bool is_block_like(ExprKind kind) {
  switch (kind) {
    case ExprKind::Block:
    case ExprKind::Unsafe:
    case ExprKind::Const:
    case ExprKind::If:
    case ExprKind::Match:
    case ExprKind::Loop:
    case ExprKind::While:
    case ExprKind::For:
    case ExprKind::TryBlock: return true;
    default: return false;
  }
}

Expr parse_expr(ParseStream& in, bool allow_struct, Nesting& nesting) {
  return finish_top(in, ExprParser(in, allow_struct, /*arm_body=*/false, nesting).parse(), nesting);
}

Expr parse_expr(ParseStream& in, bool allow_struct) {
  Nesting nesting;
  return parse_expr(in, allow_struct, nesting);
}

Expr parse_arm_body(ParseStream& in, Nesting& nesting) {
  ExprParser parser(in, /*allow_struct=*/true, /*arm_body=*/true, nesting);
  Expr body = finish_top(in, parser.parse(), nesting);
  // The compiler's statement reader takes the call for an expression only
  // when `.` or `?` follows it.
  std::uint32_t after = parser.braced_macro_end();
  if (after == npos) return body;
  // Past the ends of invisible groups the call closes.
  while (after < body.end && in.token(after).kind == TokenKind::Close) ++after;
  if (after == body.end) {
    body.reads_as_statement = true;
  } else {
    const Token& next = in.token(after);
    bool continues = next.is_punct('?') || (next.is_punct('.') && glued_punct(in, after) == ".");
    body.reads_as_statement = !continues;
  }
  return body;
}

// Nested invisible groups that wrap nothing else are unwrapped in a loop, so
// no depth of them costs stack. The contents of a group that do not read as
// one expression leave the group opaque (kind Group): the compiler checks
// them after expansion.
namespace {

Expr group_contents(const ParseStream& in, std::uint32_t open, Nesting& nesting) {
  NestingGuard guard(nesting, in);
  for (;;) {
    ParseStream inner = in.enter(open);
    Expr e;
    try {
      e = ExprParser(inner, /*allow_struct=*/true, /*arm_body=*/false, nesting).parse();
    } catch (const ParseError&) {
      return make(ExprKind::Group, open, in.token(open).partner + 1);
    }
    if (inner.peek_raw() != nullptr) return make(ExprKind::Group, open, in.token(open).partner + 1);
    if (e.kind != ExprKind::Group) return e;
    open = e.begin;
  }
}

}  // namespace

Expr group_expr(const ParseStream& in, std::uint32_t open) {
  Nesting nesting;
  return group_expr(in, open, nesting);
}

Expr group_expr(const ParseStream& in, std::uint32_t open, Nesting& nesting) {
  Expr result = make(ExprKind::Group, open, in.token(open).partner + 1);
  Expr contents = group_contents(in, open, nesting);
  if (contents.kind == ExprKind::Literal) result.literal = contents.literal;
  return result;
}

bool group_is_block_like(const ParseStream& in, std::uint32_t open, Nesting& nesting) {
  return is_block_like(group_contents(in, open, nesting).kind);
}

}  // namespace tarnel::syntax
