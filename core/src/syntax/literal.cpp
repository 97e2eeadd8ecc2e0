// Escapes are resolved as the compiler resolves them; anything it would
// reject yields nullopt, never a guess.
#include "syntax/literal.hpp"

namespace tarnel::syntax {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool is_escape_whitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Decodes one escape starting just after a backslash at body[i]; advances i.
// `byte_mode` allows \x up to FF and forbids \u.
std::optional<std::uint32_t> decode_escape(std::string_view body, std::size_t& i, bool byte_mode) {
  if (i >= body.size()) return std::nullopt;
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
      if (i + 2 > body.size()) return std::nullopt;
      int hi = hex_digit(body[i]);
      int lo = hex_digit(body[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      i += 2;
      std::uint32_t v = static_cast<std::uint32_t>(hi * 16 + lo);
      if (!byte_mode && v > 0x7F) return std::nullopt;
      return v;
    }
    case 'u': {
      if (byte_mode || i >= body.size() || body[i] != '{') return std::nullopt;
      ++i;
      std::uint32_t v = 0;
      int digits = 0;
      for (; i < body.size() && body[i] != '}'; ++i) {
        if (body[i] == '_' && digits > 0) continue;
        int d = hex_digit(body[i]);
        if (d < 0 || ++digits > 6) return std::nullopt;
        v = v * 16 + static_cast<std::uint32_t>(d);
      }
      if (i >= body.size() || digits == 0) return std::nullopt;
      ++i;  // the closing brace
      if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return std::nullopt;
      return v;
    }
    default: return std::nullopt;
  }
}

// Resolves the escapes of a quoted string's body.
std::optional<std::string> unescape_string(std::string_view body) {
  std::string out;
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
    auto cp = decode_escape(body, i, false);
    if (!cp) return std::nullopt;
    append_utf8(out, *cp);
  }
  return out;
}

// The body between the quotes of a quoted literal "..." (suffix ignored).
std::optional<std::string_view> quoted_body(std::string_view text, char quote) {
  if (text.empty() || text[0] != quote) return std::nullopt;
  // The closing quote is the last one: a suffix is an identifier and holds none.
  std::size_t close = text.rfind(quote);
  if (close == 0) return std::nullopt;
  return text.substr(1, close - 1);
}

// The body of a raw literal starting at r: r#*"..."#* (suffix ignored).
std::optional<std::string_view> raw_body(std::string_view text) {
  if (text.empty() || text[0] != 'r') return std::nullopt;
  std::size_t hashes = 0;
  while (1 + hashes < text.size() && text[1 + hashes] == '#') ++hashes;
  std::size_t open = 1 + hashes;
  if (open >= text.size() || text[open] != '"') return std::nullopt;
  std::string terminator = "\"" + std::string(hashes, '#');
  std::size_t close = text.find(terminator, open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return text.substr(open + 1, close - open - 1);
}

}  // namespace

LiteralKind literal_kind(std::string_view text) {
  if (text.empty()) return LiteralKind::Unknown;
  auto starts = [&](std::string_view p) { return text.substr(0, p.size()) == p; };
  if (text[0] == '"') return LiteralKind::String;
  if (starts("r\"") || starts("r#")) return LiteralKind::RawString;
  if (starts("b\"") || starts("br\"") || starts("br#")) return LiteralKind::ByteString;
  if (starts("c\"") || starts("cr\"") || starts("cr#")) return LiteralKind::CString;
  if (starts("b'")) return LiteralKind::Byte;
  if (text[0] == '\'') return LiteralKind::Char;
  if (!is_digit(text[0])) return LiteralKind::Unknown;
  if (starts("0x") || starts("0o") || starts("0b")) return LiteralKind::Integer;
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

std::optional<std::string> string_value(std::string_view text) {
  switch (literal_kind(text)) {
    case LiteralKind::String: {
      auto body = quoted_body(text, '"');
      if (!body) return std::nullopt;
      return unescape_string(*body);
    }
    case LiteralKind::RawString: {
      auto body = raw_body(text);
      if (!body) return std::nullopt;
      return std::string(*body);
    }
    default: return std::nullopt;
  }
}

std::string_view quoted_suffix(std::string_view text) {
  switch (literal_kind(text)) {
    case LiteralKind::Integer:
    case LiteralKind::Float:
    case LiteralKind::Unknown: return {};
    default: break;
  }
  // A suffix is an identifier, so it holds no quote and no `#`.
  std::size_t close = text.find_last_of("'\"");
  if (close == std::string_view::npos) return {};
  std::size_t end = text.find_first_not_of('#', close + 1);
  return end == std::string_view::npos ? std::string_view{} : text.substr(end);
}

std::optional<std::uint8_t> byte_value(std::string_view text) {
  if (literal_kind(text) != LiteralKind::Byte) return std::nullopt;
  auto body = quoted_body(text.substr(1), '\'');
  if (!body || body->empty()) return std::nullopt;
  std::size_t i = 0;
  std::uint32_t value;
  if ((*body)[0] == '\\') {
    i = 1;
    auto cp = decode_escape(*body, i, true);
    if (!cp) return std::nullopt;
    value = *cp;
  } else {
    value = static_cast<unsigned char>((*body)[0]);
    i = 1;
    if (value >= 0x80 || value == '\'' || value == '\n' || value == '\r' || value == '\t') return std::nullopt;
  }
  if (i != body->size()) return std::nullopt;  // more than one character
  return static_cast<std::uint8_t>(value);
}

}  // namespace tarnel::syntax
