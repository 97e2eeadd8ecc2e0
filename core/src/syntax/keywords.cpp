// Keyword table; see keywords.hpp.
#include "syntax/keywords.hpp"

namespace tarnel::syntax {

namespace {

// A word as the source spells it, paired with the class keyword_of returns for it.
struct KeywordEntry {
  Str word;
  Keyword keyword;
};

// keyword_of scans this from the front, so the order of rows carries no meaning while no word
// appears twice. Its early exits rely on two properties of the rows: no word is longer than 8
// bytes, and only `Self` and `_` start with something other than a lowercase ASCII letter. A row
// that breaks either is never found unless the exits change with it.
constexpr KeywordEntry keyword_table[] = {
    {"Self", Keyword::PathKeyword},  {"abstract", Keyword::Other},    {"as", Keyword::Other},
    {"async", Keyword::Async},       {"await", Keyword::Await},       {"become", Keyword::Become},
    {"box", Keyword::Other},         {"break", Keyword::Break},       {"const", Keyword::Const},
    {"continue", Keyword::Continue}, {"crate", Keyword::PathKeyword}, {"do", Keyword::Do},
    {"dyn", Keyword::Dyn},           {"else", Keyword::Other},        {"enum", Keyword::Other},
    {"extern", Keyword::Other},      {"false", Keyword::False},       {"final", Keyword::Other},
    {"fn", Keyword::Other},          {"for", Keyword::For},           {"if", Keyword::If},
    {"impl", Keyword::Other},        {"in", Keyword::Other},          {"let", Keyword::Let},
    {"loop", Keyword::Loop},         {"macro", Keyword::Other},       {"match", Keyword::Match},
    {"mod", Keyword::Other},         {"move", Keyword::Move},         {"mut", Keyword::Other},
    {"override", Keyword::Other},    {"priv", Keyword::Other},        {"pub", Keyword::Other},
    {"ref", Keyword::Other},         {"return", Keyword::Return},     {"self", Keyword::PathKeyword},
    {"static", Keyword::Static},     {"struct", Keyword::Other},      {"super", Keyword::PathKeyword},
    {"trait", Keyword::Other},       {"true", Keyword::True},         {"try", Keyword::Try},
    {"type", Keyword::Other},        {"typeof", Keyword::Other},      {"unsafe", Keyword::Unsafe},
    {"unsized", Keyword::Other},     {"use", Keyword::Other},         {"virtual", Keyword::Other},
    {"where", Keyword::Other},       {"while", Keyword::While},       {"yield", Keyword::Yield},
    {"_", Keyword::Underscore},
};

}  // namespace

Keyword keyword_of(Str word) {
  // The longest rows, such as `continue` and `override`, have 8 letters.
  if (word.empty() || word.size() > 8) return Keyword::None;
  // `Vec` leaves here without a scan, while `Self` and `_` go on to the table.
  if ((word[0] < 'a' || word[0] > 'z') && word != "Self" && word != "_") return Keyword::None;
  for (const KeywordEntry& entry : keyword_table) {
    if (entry.word.size() == word.size() && entry.word == word) return entry.keyword;
  }
  // The text `r#match` ends here too: the comparison covers its prefix, and no row has one.
  return Keyword::None;
}

bool is_edition_2015_word(Keyword word) {
  return word == Keyword::Async || word == Keyword::Await || word == Keyword::Dyn || word == Keyword::Try;
}

bool is_name(Keyword word) { return word == Keyword::None || is_edition_2015_word(word); }

// `try` passes, as a name of edition 2015; `self` and `_` do not.
bool is_plain_ident(const Token& token) { return token.kind == TokenKind::Ident && is_name(keyword_of(token.text)); }

bool is_path_segment(const Token& token) {
  if (token.kind != TokenKind::Ident) return false;
  // Looked up once for both tests: `self` passes by the second, `match` by neither.
  Keyword keyword = keyword_of(token.text);
  return is_name(keyword) || keyword == Keyword::PathKeyword;
}

bool is_underscore(const Token& token) {
  return (token.kind == TokenKind::Ident || token.kind == TokenKind::Punct) && token.text == "_";
}

}  // namespace tarnel::syntax
