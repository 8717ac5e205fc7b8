/*
 * Checks that a RuntimeError made from a code reports its number and its Spanish text, also
 * through what().
 */
#include "runtime/Errors.h"

#include <gtest/gtest.h>

namespace zev::rt {
TEST(RuntimeError, CarriesNumberAndSpanishDescription) {
  RuntimeError e(err::FileNotFound);
  EXPECT_EQ(e.Number(), 53);
  EXPECT_EQ(e.Description(), "No se ha encontrado el archivo");
  EXPECT_STREQ(e.what(), "No se ha encontrado el archivo");
}
}  // namespace zev::rt
