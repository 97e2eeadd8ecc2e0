// The C entry point: one whole macro call. Nothing thrown inside the core
// gets past it; every failure becomes a panic reply.
#include <exception>
#include <new>

#include "base/error.hpp"
#include "base/str.hpp"
#include "base/text.hpp"
#include "base/vec.hpp"
#include "host/buffer.hpp"
#include "host/macros.hpp"
#include "host/token_sink.hpp"
#include "tarnel/tarnel.h"

namespace tarnel {

namespace {

// Owns the arrays a reply points into. It lives on the heap so that they outlast the call, until
// tarnel_reply_free deletes it.
struct ReplyStorage {
  Vec<tarnel_record> records;
  Text text;
};

// Used when not even the panic reply can be allocated.
constexpr Str out_of_memory = "tarnel_macros: out of memory";

// The reply only borrows pointers into the storage, so the storage must not change afterwards;
// `owner` is what lets the free function find it again.
void reply_with_storage(tarnel_reply* reply, int panicked, ReplyStorage* storage) {
  reply->panicked = panicked;
  reply->records = storage->records.data();
  reply->count = storage->records.size();
  reply->text = storage->text.data();
  reply->text_length = storage->text.size();
  reply->owner = storage;
}

// Catches its own allocation failure, since an exception leaving a noexcept function would end the
// process. The fallback reply points at constant text and has a null owner, so freeing it deletes
// nothing.
void reply_panic(tarnel_reply* reply, Str message) noexcept {
  try {
    auto* storage = new ReplyStorage{{}, Text(message)};
    reply_with_storage(reply, 1, storage);
  } catch (...) {
    *reply = tarnel_reply{1, nullptr, 0, out_of_memory.data(), out_of_memory.size(), nullptr};
  }
}

void expand(std::uint32_t macro, const tarnel_input& input, tarnel_reply* reply) {
  TokenList tokens = decode_input(input);
  TokenSink out;
  switch (macro) {
    case TARNEL_MACRO_MAX_LEN: max_len_macro(tokens, out); break;
    case TARNEL_MACRO_MATCH_BYTE: match_byte_macro(tokens, out); break;
    default: {
      Text message("tarnel_macros: unknown macro ");
      throw_refusal(message.append_decimal(macro));
    }
  }
  // The reply is filled in only once everything that can throw is done, so a failure never leaves
  // it half written.
  auto* storage = new ReplyStorage{out.take_records(), out.take_text()};
  reply_with_storage(reply, 0, storage);
}

}  // namespace

}  // namespace tarnel

extern "C" int tarnel_expand(uint32_t macro, const tarnel_input* input, tarnel_reply* reply) noexcept {
  using namespace tarnel;
  // With no reply to write to, the return value alone reports the failure.
  if (reply == nullptr) return 1;
  *reply = tarnel_reply{};
  try {
    if (input == nullptr) throw_refusal("tarnel_macros: no input");
    expand(macro, *input, reply);
  } catch (const Refusal& refusal) {
    reply_panic(reply, refusal.message);
  } catch (const std::bad_alloc&) {
    reply_panic(reply, out_of_memory);
  } catch (const ParseError& error) {
    reply_panic(reply, error.message);  // frames catch these; a stray one still has a readable text
  } catch (const std::exception& e) {
    // Building this message can itself run out of memory; it then stays empty and the constant
    // text is sent instead.
    Text message;
    try {
      message = Text("tarnel_macros: internal error: ") + Str::of_c_string(e.what());
    } catch (...) {
    }
    reply_panic(reply, message.empty() ? out_of_memory : Str(message));
  } catch (...) {
    reply_panic(reply, "tarnel_macros: internal error");
  }
  return reply->panicked;
}

extern "C" void tarnel_reply_free(tarnel_reply* reply) noexcept {
  if (reply == nullptr) return;
  // Deleting a null owner does nothing, and the reset below makes a second call on the same reply
  // harmless.
  delete static_cast<tarnel::ReplyStorage*>(reply->owner);
  *reply = tarnel_reply{};
}
