// The declaration form keeps its measure: its helpers reach it through its handle, not as its
// friends, and its header declares no more functions than a window needs.
#include <gtest/gtest.h>

#include <filesystem>

#include "layers/ClassShape.h"

namespace zev::layers {
namespace {

TEST(ClassShapeTest, CountsFriendsAndTheFunctionsAHeaderDeclares) {
  struct Case {
    const char* header;
    int friends;
    int functions;
  };
  const Case cases[] = {
      {"class A { friend class B; void f(); };", 1, 1},
      {"class A {\n public:\n  explicit A(int x);\n  ~A();\n  void f() const { if (x) { g(); } }\n};", 0, 3},
      {"class A {\n private:\n  void f(int) override;\n  static std::span<const On<A>> H();\n};", 0, 2},
      {"class A { int x = g(1); std::function<void(int)> h; B b_{*this, c_}; };", 0, 0},
      {"// void f();\n/* void g(); friend */ class A { const char* s = \"h(); friend\"; };", 0, 0},
      {"#define F(x) x\nnamespace n { class R; struct S { int a; }; }", 0, 0},
      {"class A { using T = int (*)(); static_assert(sizeof(int) == 4); bool b = false, c = true; };", 0, 0},
      {"class A { void f(std::string s = {}) { h(); } int v() const { return v_; } };", 0, 2},
      {"class A { A& operator=(const A&) = delete; bool operator<(const A& o) const; operator bool() const; };", 0, 3},
  };
  for (const auto& c : cases) {
    const auto shape = ShapeOf(c.header);
    EXPECT_EQ(shape.friends, c.friends) << c.header;
    EXPECT_EQ(shape.functions, c.functions) << c.header;
  }
}

TEST(ClassShapeTest, TheDeclarationFormHasNoFriendAndAtMost130Functions) {
  const auto shape = ShapeOfFile(std::filesystem::path(ZEV_SOURCE_DIR) / "src/declaration/Frm917.h");
  EXPECT_EQ(shape.friends, 0);
  EXPECT_LE(shape.functions, 130);
  // A count this low would mean the header was not read as a window's.
  EXPECT_GT(shape.functions, 60);
}

}  // namespace
}  // namespace zev::layers
