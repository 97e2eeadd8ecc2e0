// Invariants every reply of tarnel_expand holds, whatever the input. The
// adapter relies on them when it turns records into compiler tokens, so a
// violation is as much a fault as a crash. Header-only: the fuzz drivers,
// the limit tests and the allocation-failure test all include it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.hpp"
#include "tarnel/tarnel.h"

namespace tarnel::fuzz {

static_assert(noexcept(tarnel_expand(0, nullptr, nullptr)), "the entry point must not let exceptions out");

// The same check the boundary applies to the texts it is handed.
inline bool valid_utf8(std::string_view s) { return is_valid_utf8(Str(s.data(), s.size())); }

enum class ReplyKind { Expansion, CompileError, Panic };

inline std::string_view text_of(const tarnel_reply& reply, const tarnel_record& r) {
  return {reply.text + r.offset, r.length};
}

inline std::string_view panic_text(const tarnel_reply& reply) {
  return reply.text_length == 0 ? std::string_view{} : std::string_view{reply.text, reply.text_length};
}

// The messages of a reply that is nothing but compile-error invocations
// (`::core::compile_error!{"..."}` per message); empty for any other reply.
inline std::vector<std::string_view> compile_error_messages(const tarnel_reply& reply) {
  constexpr std::size_t per_message = 10;  // 7 leaves, OPEN, STRING, CLOSE
  std::vector<std::string_view> messages;
  if (reply.panicked || reply.count == 0 || reply.count % per_message != 0) return {};
  for (std::size_t at = 0; at < reply.count; at += per_message) {
    const tarnel_record* r = reply.records + at;
    auto is = [&](std::size_t k, std::uint8_t kind, std::string_view text) {
      return r[k].kind == kind && text_of(reply, r[k]) == text;
    };
    const bool shape = is(0, TARNEL_PUNCT, ":") && is(1, TARNEL_PUNCT, ":") && is(2, TARNEL_IDENT, "core") &&
                       is(3, TARNEL_PUNCT, ":") && is(4, TARNEL_PUNCT, ":") && is(5, TARNEL_IDENT, "compile_error") &&
                       is(6, TARNEL_PUNCT, "!") && r[7].kind == TARNEL_OPEN &&
                       (r[7].flags & ~TARNEL_CALL_SITE_HYGIENE) == TARNEL_BRACE && r[8].kind == TARNEL_STRING &&
                       r[9].kind == TARNEL_CLOSE;
    if (!shape) return {};
    messages.push_back(text_of(reply, r[8]));
  }
  return messages;
}

inline ReplyKind classify(const tarnel_reply& reply) {
  if (reply.panicked) return ReplyKind::Panic;
  return compile_error_messages(reply).empty() ? ReplyKind::Expansion : ReplyKind::CompileError;
}

// What is wrong with a reply to `input`, or an empty string when nothing is.
inline std::string problem_in(const tarnel_input& input, const tarnel_reply& reply) {
  if (reply.panicked != 0 && reply.panicked != 1) return "panicked is neither 0 nor 1";
  if (reply.count > 0 && reply.records == nullptr) return "records missing";
  if (reply.text_length > 0 && reply.text == nullptr) return "text missing";
  if (reply.panicked) {
    if (reply.count != 0) return "a panic reply carries records";
    if (reply.text_length == 0) return "a panic reply without a message";
    if (!valid_utf8(panic_text(reply))) return "panic message is not UTF-8";
    return {};
  }

  // Spans the core may hand out: the call site and those of the input's records.
  std::vector<std::uint32_t> known{0};
  for (std::size_t i = 0; i < input.count; ++i) known.push_back(input.records[i].span);
  std::sort(known.begin(), known.end());
  auto is_known = [&](std::uint32_t span) { return std::binary_search(known.begin(), known.end(), span); };

  std::vector<std::uint8_t> open;
  for (std::size_t i = 0; i < reply.count; ++i) {
    const tarnel_record& r = reply.records[i];
    const std::string where = "record " + std::to_string(i) + ": ";
    if (r.reserved != 0) return where + "reserved is not zero";
    const bool has_text = r.kind == TARNEL_IDENT || r.kind == TARNEL_PUNCT || r.kind == TARNEL_LITERAL ||
                          r.kind == TARNEL_STRING || r.kind == TARNEL_INT || r.kind == TARNEL_SOURCE;
    if (has_text) {
      if (std::uint64_t{r.offset} + r.length > reply.text_length) return where + "text out of range";
      if (!valid_utf8(text_of(reply, r))) return where + "text is not UTF-8";
    }
    const bool names_span = r.kind != TARNEL_COPY && r.kind != TARNEL_REGROUP && r.kind != TARNEL_CLOSE;
    if (names_span) {
      if (r.span >= input.span_count) return where + "span index out of range";
      if (!is_known(r.span)) return where + "span named by no input record";
    }
    const std::string_view text = has_text ? text_of(reply, r) : std::string_view{};
    // Only tokens the core makes may take the call site's hygiene.
    const bool new_token = names_span && r.kind != TARNEL_LITERAL && r.kind != TARNEL_SOURCE;
    const std::uint8_t flags = new_token ? r.flags & ~TARNEL_CALL_SITE_HYGIENE : r.flags;
    switch (r.kind) {
      case TARNEL_IDENT:
        if (text.empty() || flags != 0) return where + "bad identifier";
        break;
      case TARNEL_PUNCT:
        if (text.size() != 1 || std::string_view(TARNEL_PUNCT_CHARS).find(text[0]) == std::string_view::npos ||
            flags > TARNEL_JOINT)
          return where + "bad punctuation";
        break;
      case TARNEL_LITERAL:
        if (text.empty()) return where + "empty literal";
        break;
      case TARNEL_OPEN:
        if (flags > TARNEL_INVISIBLE) return where + "bad delimiter";
        open.push_back(flags);
        break;
      case TARNEL_CLOSE:
        if (open.empty()) return where + "CLOSE without OPEN";
        if (open.back() != r.flags) return where + "CLOSE does not match its OPEN";
        open.pop_back();
        break;
      case TARNEL_COPY: {
        if (r.offset >= input.count) return where + "COPY of a record past the input";
        // A leaf or a whole group; a CLOSE alone is half a group.
        if (input.records[r.offset].kind > TARNEL_OPEN) return where + "COPY of a CLOSE";
        break;
      }
      case TARNEL_REGROUP:
        if (r.offset >= input.count || input.records[r.offset].kind != TARNEL_OPEN) {
          return where + "REGROUP of a record that opens no group";
        }
        if (r.flags > TARNEL_INVISIBLE) return where + "bad delimiter";
        break;
      case TARNEL_STRING:
        if (flags != 0) return where + "bad string";
        break;
      case TARNEL_INT:
        if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos ||
            (text.size() > 1 && text[0] == '0') || flags > TARNEL_SUFFIX_USIZE)
          return where + "bad integer";
        break;
      case TARNEL_SOURCE:
        if (text.empty()) return where + "empty source run";
        break;
      default: return where + "unknown record kind " + std::to_string(r.kind);
    }
  }
  if (!open.empty()) return "a group is never closed";
  for (std::string_view message : compile_error_messages(reply))
    if (message.empty()) return "a compile error without a message";
  return {};
}

inline bool same_reply(const tarnel_reply& a, const tarnel_reply& b) {
  return a.panicked == b.panicked && a.count == b.count && a.text_length == b.text_length &&
         (a.count == 0 || std::memcmp(a.records, b.records, a.count * sizeof(tarnel_record)) == 0) &&
         (a.text_length == 0 || std::memcmp(a.text, b.text, a.text_length) == 0);
}

[[noreturn]] inline void violation(const char* who, std::string_view what, const tarnel_reply* reply = nullptr) {
  std::fprintf(stderr, "%s: invariant violated: %.*s\n", who, static_cast<int>(what.size()), what.data());
  if (reply != nullptr && reply->panicked) {
    const std::string_view text = panic_text(*reply);
    std::fprintf(stderr, "  panic text: %.*s\n", static_cast<int>(text.size()), text.data());
  }
  std::abort();
}

// Owns one reply and frees it, so no path leaks it.
class Reply {
 public:
  Reply(std::uint32_t macro, const tarnel_input& input) { tarnel_expand(macro, &input, &reply_); }
  ~Reply() { tarnel_reply_free(&reply_); }
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;
  const tarnel_reply& operator*() const { return reply_; }
  const tarnel_reply* operator->() const { return &reply_; }

 private:
  tarnel_reply reply_{};
};

// Expands `input` twice, checks the first reply and that the second equals
// it, and hands the first reply's kind back for target-specific checks.
template <class Check>
void expand_checked(const char* who, std::uint32_t macro, const tarnel_input& input, Check&& extra) {
  Reply first(macro, input);
  if (std::string problem = problem_in(input, *first); !problem.empty()) violation(who, problem, &*first);
  Reply second(macro, input);
  if (!same_reply(*first, *second)) violation(who, "two calls on the same input gave different replies");
  extra(*first);
}

}  // namespace tarnel::fuzz
