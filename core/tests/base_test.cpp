// The core's containers against the standard ones, in the cases where the
// core may lean on them without noticing: an argument that lives in the
// container while it grows, an element moved into the container that owns
// it, empty views, over-aligned elements. Each row prints what the
// operation left; the sanitizer presets catch what printing cannot.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "base/str.hpp"
#include "base/text.hpp"
#include "base/vec.hpp"
#include "stand_in_host.hpp"

namespace {

using tarnel::Str;
using tarnel::Text;
using tarnel::Vec;

// The shape of a pattern tree: a value that owns a Vec of its own type, last.
struct Node {
  int value = 0;
  Vec<Node> kids;
};

Node leaf(int value) { return Node{value, {}}; }

std::string dump(const Node& node) {
  std::string out = std::to_string(node.value);
  if (node.kids.empty()) return out;
  out += "(";
  for (const Node& kid : node.kids) out += (&kid == node.kids.begin() ? "" : ",") + dump(kid);
  return out + ")";
}

template <class T>
std::string dump(const Vec<T>& v) {
  std::string out;
  for (const T& element : v) {
    if (&element != v.begin()) out += ",";
    if constexpr (std::is_same_v<T, Text>) {
      out += tarnel::std_string(element);
    } else {
      out += std::to_string(element);
    }
  }
  return out;
}

// Takes a view, as the core's interfaces do.
std::string copy_of(Str text) { return tarnel::std_string(text); }

Vec<int> counting(int n) {
  Vec<int> v;
  for (int i = 0; i < n; ++i) v.push_back(i);
  return v;
}

struct alignas(64) Wide {
  unsigned char byte;
};

struct Case {
  const char* name;
  std::string (*run)();
  const char* expected;
};

const Case cases[] = {
    {"moving a tree's only child into the tree",
     [] {
       Node node = leaf(1);
       node.kids.push_back(leaf(2));
       node.kids[0].kids.push_back(leaf(3));
       node.kids[0].kids.push_back(leaf(4));
       node = std::move(node.kids[0]);
       return dump(node);
     },
     "2(3,4)"},
    {"a text appended to itself while it grows",
     [] {
       Text t("abcdefgh");
       t += t;
       return tarnel::std_string(t);
     },
     "abcdefghabcdefgh"},
    {"a run of a vector's own elements appended while it grows",
     [] {
       Vec<int> v = counting(8);
       v.append(v.data() + 2, 5);
       return dump(v);
     },
     "0,1,2,3,4,5,6,7,2,3,4,5,6"},
    {"an element copied to the end while the vector grows",
     [] {
       Vec<int> v = counting(8);
       v.push_back(v[3]);
       return dump(v);
     },
     "0,1,2,3,4,5,6,7,3"},
    {"texts copied and moved to the end while the vector grows",
     [] {
       Vec<Text> v;
       for (const char* s : {"a", "b", "c", "d", "e", "f", "g", "h"}) v.push_back(Text(Str::of_c_string(s)));
       v.push_back(v[0]);
       for (int i = 0; i < 8; ++i) v.push_back(std::move(v[i + 1]));
       return dump(v);
     },
     "a,,,,,,,,,b,c,d,e,f,g,h,a"},
    {"assigned copies of one of its own elements while it grows",
     [] {
       Vec<int> v = counting(10);
       v.assign(100, v[5]);
       std::string out = std::to_string(v.size());
       for (int element : v) {
         if (element != 5) out += " wrong";
       }
       return out;
     },
     "100"},
    {"empty texts viewed and compared",
     [] {
       Text empty;
       Text moved_from("abc");
       const Text moved(std::move(moved_from));
       const Text copied(empty);
       const Str views[] = {empty.view(), moved_from.view(), copied.view(),
                            Str(),        Str(nullptr, 0),   Str("ab").substr(3)};
       std::string out = std::to_string(moved_from.size()) + ":";
       for (Str a : views) {
         for (Str b : views) out += a == b ? "" : " unequal";
         out += a == moved ? " equal" : "";
       }
       return out;
     },
     "0:"},
    {"over-aligned elements, through every growth",
     [] {
       std::string out;
       for (int round = 0; round < 4; ++round) {
         Vec<Wide> v;
         for (int i = 0; i < 100; ++i) {
           v.push_back(Wide{static_cast<unsigned char>(i)});
           if (reinterpret_cast<std::uintptr_t>(v.data()) % 64 != 0)
             return std::string("misaligned at ") + std::to_string(i);
         }
         out += std::to_string(v[99].byte) + " ";
       }
       return out;
     },
     "99 99 99 99 "},
    {"a temporary text viewed as an argument, for the length of the call",
     [] { return copy_of(Text("abc") + Str("def")) + copy_of(std::string("gh")); }, "abcdefgh"},
    {"a size past what memory can hold, refused and harmless",
     [] {
       Vec<std::uint64_t> numbers;
       numbers.push_back(7);
       Text text("abc");
       std::string out;
       try {
         numbers.reserve(SIZE_MAX / 4);
       } catch (const std::bad_alloc&) {
         out += "refused ";
       }
       try {
         text.append(Str(text.data(), SIZE_MAX));
       } catch (const std::bad_alloc&) {
         out += "refused ";
       }
       return out + dump(numbers) + " " + tarnel::std_string(text);
     },
     "refused refused 7 abc"},
};

TEST(Base, ContainersKeepTheStandardOnesPromises) {
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.name;
}

// A broken precondition stops the test build where it is broken, saying what
// must hold and where, before it can corrupt anything.
TEST(BaseDeathTest, ABrokenPreconditionStopsTheTestBuild) {
#ifndef TARNEL_ASSERTIONS
  GTEST_SKIP() << "built without TARNEL_ASSERTIONS";
#endif
  Vec<int> three = counting(3);
  Vec<int> none;
  const Str abc("abc");
  EXPECT_DEATH(static_cast<void>(three[3]), "vec.hpp:[0-9]+: assertion `i < size_` failed: an index below size\\(\\)");
  EXPECT_DEATH(static_cast<void>(abc[3]), "str.hpp:[0-9]+: assertion `i < size_` failed: an index below size\\(\\)");
  EXPECT_DEATH(static_cast<void>(none.back()), "`size_ != 0` failed: back\\(\\) of a non-empty array");
  EXPECT_DEATH(none.pop_back(), "`size_ != 0` failed: pop_back\\(\\) of a non-empty array");
}

// What the containers promise at compile time.
// Growth moves elements one by one and cannot undo a move that throws.
static_assert(std::is_nothrow_move_constructible_v<Vec<Text>> && std::is_nothrow_move_assignable_v<Vec<Text>>);
static_assert(std::is_nothrow_move_constructible_v<Text> && std::is_nothrow_move_constructible_v<Node>);
static_assert(!std::is_copy_constructible_v<Vec<int>>);
// Nothing that allocates happens unasked.
static_assert(!std::is_convertible_v<Str, Text> && std::is_constructible_v<Text, Str>);
static_assert(!std::is_convertible_v<const char (&)[4], Text> && std::is_constructible_v<Text, const char (&)[4]>);
// A view of an owner, a temporary one too: it lives to the end of the full
// expression, as long as the argument it is made for.
static_assert(std::is_convertible_v<const std::string&, Str> && std::is_convertible_v<std::string&&, Str>);
static_assert(std::is_convertible_v<const Text&, Str> && std::is_convertible_v<Text&&, Str>);
// But no member that returns the text itself hands out a temporary one, which
// a view could hold past the statement: `Str s = Text("abc").append("def");`
// does not compile, while each of them does on a named text.
template <class Owner>
concept changes_a_named_one = requires(Owner& named) {
  Str(named.append("def"));
  Str(named.push_back('d'));
  Str(named += "def");
  Str(named += 'd');
  Str(named.append_decimal(7));
  Str(named.append_utf8(0x41));
};
template <class Owner>
concept changes_a_temporary = (requires { Str(Owner("abc").append("def")); }) ||
                              (requires { Str(Owner("abc").push_back('d')); }) ||
                              (requires { Str(Owner("abc") += "def"); }) || (requires { Str(Owner("abc") += 'd'); }) ||
                              (requires { Str(Owner("abc").append_decimal(7)); }) ||
                              (requires { Str(Owner("abc").append_utf8(0x41)); });
static_assert(changes_a_named_one<Text> && !changes_a_temporary<Text>);

}  // namespace
