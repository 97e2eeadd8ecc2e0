// Escapes are resolved as the compiler resolves them; anything it would
// reject is reported as invalid, never guessed.
#include "syntax/literal.hpp"

#include "base/text.hpp"

namespace tarnel::syntax {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool is_escape_whitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr std::uint32_t bad_escape = UINT32_MAX;

// Decodes one escape starting just after a backslash at body[i]; advances i.
// `byte_mode` allows \x up to FF and forbids \u. bad_escape if invalid.
std::uint32_t decode_escape(Str body, std::size_t& i, bool byte_mode) {
  if (i >= body.size()) return bad_escape;
  char c = body[i++];
  switch (c) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case '\\': return '\\';
    case '0': return 0;
    case '\'': return '\'';
    case '"': return '"';
    case 'x': {
      if (i + 2 > body.size()) return bad_escape;
      int hi = hex_digit(body[i]);
      int lo = hex_digit(body[i + 1]);
      if (hi < 0 || lo < 0) return bad_escape;
      i += 2;
      std::uint32_t v = static_cast<std::uint32_t>(hi * 16 + lo);
      if (!byte_mode && v > 0x7F) return bad_escape;
      return v;
    }
    case 'u': {
      if (byte_mode || i >= body.size() || body[i] != '{') return bad_escape;
      ++i;
      std::uint32_t v = 0;
      int digits = 0;
      for (; i < body.size() && body[i] != '}'; ++i) {
        if (body[i] == '_' && digits > 0) continue;
        int d = hex_digit(body[i]);
        if (d < 0 || ++digits > 6) return bad_escape;
        v = v * 16 + static_cast<std::uint32_t>(d);
      }
      if (i >= body.size() || digits == 0) return bad_escape;
      ++i;  // the closing brace
      if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return bad_escape;
      return v;
    }
    default: return bad_escape;
  }
}

// Resolves the escapes of a quoted string's body into `out`; false if one is invalid.
bool unescape_string(Str body, Text& out) {
  out.reserve(body.size());
  for (std::size_t i = 0; i < body.size();) {
    char c = body[i];
    if (c != '\\') {
      out += c;
      ++i;
      continue;
    }
    ++i;
    if (i < body.size() && body[i] == '\n') {
      // A line continuation drops the newline and the whitespace after it.
      while (i < body.size() && is_escape_whitespace(body[i])) ++i;
      continue;
    }
    if (i + 1 < body.size() && body[i] == '\r' && body[i + 1] == '\n') {
      while (i < body.size() && is_escape_whitespace(body[i])) ++i;
      continue;
    }
    std::uint32_t cp = decode_escape(body, i, false);
    if (cp == bad_escape) return false;
    out.append_utf8(cp);
  }
  return true;
}

// The body between the quotes of a quoted literal "..." (suffix ignored).
bool quoted_body(Str text, char quote, Str& body) {
  if (text.empty() || text[0] != quote) return false;
  // The closing quote is the last one: a suffix is an identifier and holds none.
  std::size_t close = text.rfind(quote);
  if (close == 0) return false;
  body = text.substr(1, close - 1);
  return true;
}

// The body of a raw literal starting at r: r#*"..."#* (suffix ignored).
bool raw_body(Str text, Str& body) {
  if (text.empty() || text[0] != 'r') return false;
  std::size_t hashes = 0;
  while (1 + hashes < text.size() && text[1 + hashes] == '#') ++hashes;
  std::size_t open = 1 + hashes;
  if (open >= text.size() || text[open] != '"') return false;
  // The first quote followed by as many hashes as the opening has.
  for (std::size_t close = text.find('"', open + 1); close != Str::npos; close = text.find('"', close + 1)) {
    std::size_t run = 0;
    while (run < hashes && close + 1 + run < text.size() && text[close + 1 + run] == '#') ++run;
    if (run == hashes) {
      body = text.substr(open + 1, close - open - 1);
      return true;
    }
  }
  return false;
}

}  // namespace

LiteralKind literal_kind(Str text) {
  if (text.empty()) return LiteralKind::Unknown;
  // Every literal is told apart by its first two or three characters.
  char first = text[0];
  char second = text.size() > 1 ? text[1] : '\0';
  char third = text.size() > 2 ? text[2] : '\0';
  bool raw = second == 'r' && (third == '"' || third == '#');
  switch (first) {
    case '"': return LiteralKind::String;
    case '\'': return LiteralKind::Char;
    case 'r': return second == '"' || second == '#' ? LiteralKind::RawString : LiteralKind::Unknown;
    case 'b':
      if (second == '\'') return LiteralKind::Byte;
      return second == '"' || raw ? LiteralKind::ByteString : LiteralKind::Unknown;
    case 'c': return second == '"' || raw ? LiteralKind::CString : LiteralKind::Unknown;
    default: break;
  }
  if (!is_digit(first)) return LiteralKind::Unknown;
  if (first == '0' && (second == 'x' || second == 'o' || second == 'b')) return LiteralKind::Integer;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.' || c == 'e' || c == 'E') return LiteralKind::Float;
    if (c == 'f' &&
        (text.substr(i) == "f32" || text.substr(i) == "f64" || text.substr(i) == "f16" || text.substr(i) == "f128")) {
      return LiteralKind::Float;
    }
    if (!is_digit(c) && c != '_') break;  // the suffix starts
  }
  return LiteralKind::Integer;
}

bool string_value(Str text, Text& value) {
  Str body;
  switch (literal_kind(text)) {
    case LiteralKind::String: return quoted_body(text, '"', body) && unescape_string(body, value);
    case LiteralKind::RawString:
      if (!raw_body(text, body)) return false;
      value.append(body);
      return true;
    default: return false;
  }
}

Str quoted_suffix(Str text) {
  switch (literal_kind(text)) {
    case LiteralKind::Integer:
    case LiteralKind::Float:
    case LiteralKind::Unknown: return {};
    default: break;
  }
  // A suffix is an identifier, so it holds no quote and no `#`.
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] != '\'' && text[end - 1] != '"') --end;
  if (end == 0) return {};
  while (end < text.size() && text[end] == '#') ++end;
  return text.substr(end);
}

Str short_escape(char c) {
  switch (c) {
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '\n': return "\\n";
    case '\\': return "\\\\";
    case '\'': return "\\'";
    case '"': return "\\\"";
    default: return {};
  }
}

int byte_value(Str text) {
  Str body;
  if (literal_kind(text) != LiteralKind::Byte || !quoted_body(text.substr(1), '\'', body) || body.empty()) return -1;
  std::size_t i = 1;
  std::uint32_t value;
  if (body[0] == '\\') {
    value = decode_escape(body, i, true);
    if (value == bad_escape) return -1;
  } else {
    value = static_cast<unsigned char>(body[0]);
    if (value >= 0x80 || value == '\'' || value == '\n' || value == '\r' || value == '\t') return -1;
  }
  if (i != body.size()) return -1;  // more than one character
  return static_cast<int>(value);
}

}  // namespace tarnel::syntax
