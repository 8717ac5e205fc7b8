/*
 * Checks SingleCopy::Acquire, which returns an optional per-program lock. A second Acquire of the
 * same name fails while the lock is held, whether by this process or by a child. Other names are
 * independent, a moved-from lock does not release, and names with path parts raise error 52.
 */
#include "platform/host/SingleCopy.h"

#include <gtest/gtest.h>

#include "platform/host/HostTesting.h"

namespace zev::host {
namespace {

using SingleCopyTest = testing::RuntimeFolderTest;

TEST_F(SingleCopyTest, ASecondCopyFindsTheFirstUntilItEnds) {
  auto first = SingleCopy::Acquire("zevdecl");
  ASSERT_TRUE(first);
  EXPECT_FALSE(SingleCopy::Acquire("zevdecl"));
  EXPECT_TRUE(SingleCopy::Acquire("zevresum")) << "each program has its own lock";

  // Resetting the moved-from optional must not free the lock that `moved` now holds.
  auto moved = std::move(*first);  // the moved-from lock must not let go
  first.reset();
  EXPECT_FALSE(SingleCopy::Acquire("zevdecl"));

  { auto ended = std::move(moved); }
  EXPECT_TRUE(SingleCopy::Acquire("zevdecl"));
}

TEST_F(SingleCopyTest, ALockHeldByAnotherProcessKeepsThisOneOut) {
  // The child holds the lock only while `hold` blocks, so the parent checks during that window.
  testing::ChildProcess child([](const auto& hold) {
    if (const auto lock = SingleCopy::Acquire("zevdecl")) hold();
  });
  ASSERT_TRUE(child.Started());
  EXPECT_FALSE(SingleCopy::Acquire("zevdecl"));
  child.Release();
  EXPECT_TRUE(SingleCopy::Acquire("zevdecl"));
}

TEST_F(SingleCopyTest, OnlyPlainProgramNamesAreAccepted) {
  // Empty names, dot entries and anything with a slash are refused with error 52.
  for (const char* name : {"", ".", "..", "../zevdecl", "a/b"})
    EXPECT_EQ(rt::ErrorNumber([&] { (void)SingleCopy::Acquire(name); }), 52) << name;
}

}  // namespace
}  // namespace zev::host
