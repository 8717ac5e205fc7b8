#include "platform/host/WorkLock.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "platform/host/HostTesting.h"

namespace zev::host {
namespace {

using WorkLockTest = rt::TempFolderTest;

TEST_F(WorkLockTest, OneHolderAtATimeAndItsTextTellsWho) {
  const auto file = root_ / "ZEVBASE.MDB.uso";
  auto first = WorkLock::Acquire(file, "CONTADOR|20100000009");
  ASSERT_TRUE(first);
  EXPECT_FALSE(WorkLock::Acquire(file, "OTRO|20500000008"));
  EXPECT_EQ(WorkLock::Holder(file), "CONTADOR|20100000009") << "the refused program leaves the text alone";

  first->SetHolder("CONTADOR|");
  EXPECT_EQ(WorkLock::Holder(file), "CONTADOR|") << "a shorter text leaves nothing of the longer one";

  first.reset();
  auto next = WorkLock::Acquire(file, "OTRO|20500000008");
  ASSERT_TRUE(next);
  EXPECT_EQ(WorkLock::Holder(file), "OTRO|20500000008");
  EXPECT_EQ(WorkLock::Holder(root_ / "ninguno"), "");
}

TEST_F(WorkLockTest, AnotherProcessKeepsItUntilItIsKilled) {
  const auto file = root_ / "ZEVBASE.MDB.uso";
  testing::ChildProcess child([&](const auto& hold) {
    if (const auto lock = WorkLock::Acquire(file, "CONTADOR|20100000009")) hold();
  });
  ASSERT_TRUE(child.Started());
  EXPECT_FALSE(WorkLock::Acquire(file, "OTRO|"));
  EXPECT_EQ(WorkLock::Holder(file), "CONTADOR|20100000009");

  ::kill(child.Pid(), SIGKILL);  // a program that dies does not keep the family
  child.Release();
  EXPECT_TRUE(WorkLock::Acquire(file, "OTRO|"));
}

TEST_F(WorkLockTest, AFileThatCannotBeOpenedIsError75) {
  EXPECT_EQ(rt::ErrorNumber([&] { (void)WorkLock::Acquire(root_ / "no" / "existe", "X|"); }), 75);
}

}  // namespace
}  // namespace zev::host
