#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Captions.h"

namespace zev::forms {
namespace {

// A design points to its captions while more are made: none may move or change.
TEST(CaptionsTest, AKeptCaptionStaysWhereItIsWhileMoreAreKept) {
  Captions captions;
  std::vector<const char*> kept;
  for (int i = 0; i < 1000; ++i) kept.push_back(captions.Keep("Casilla " + std::to_string(i)));
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(std::string(kept[i]), "Casilla " + std::to_string(i)) << i;
}

}  // namespace
}  // namespace zev::forms
