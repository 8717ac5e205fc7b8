/*
 * Checks that a PrivateFolder makes a directory only its owner may read, write or enter, and
 * removes it with everything inside when destroyed. When the object is moved, the directory goes
 * to the new object, so only the last owner removes it. Move assignment first removes the
 * directory the target held.
 */
#include "runtime/PrivateFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <utility>

namespace zev::rt {
namespace {

TEST(PrivateFolderTest, OnlyTheOwnerEntersAndNothingStaysBehind) {
  std::filesystem::path visto;
  {
    PrivateFolder carpeta;
    visto = carpeta.Path();
    struct stat st {};
    ASSERT_EQ(::stat(visto.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // Only the permission bits are compared; the file-type bits of st_mode are masked off.
    EXPECT_EQ(st.st_mode & 0777u, 0700u);
    std::filesystem::create_directory(visto / "sub");
    std::ofstream(visto / "sub" / "a.txt") << "x";
    std::ofstream(visto / "b.txt") << "y";
  }
  EXPECT_FALSE(std::filesystem::exists(visto));
}

TEST(PrivateFolderTest, AMovedFolderIsRemovedOnceByItsLastOwner) {
  PrivateFolder primera;
  const auto ruta = primera.Path();
  {
    PrivateFolder segunda(std::move(primera));
    EXPECT_TRUE(primera.Path().empty());
    EXPECT_EQ(segunda.Path(), ruta);
    EXPECT_TRUE(std::filesystem::exists(ruta));
  }
  EXPECT_FALSE(std::filesystem::exists(ruta));
  PrivateFolder a, b;
  const auto rutaA = a.Path();
  const auto rutaB = b.Path();
  EXPECT_NE(rutaA, rutaB);
  // Assigning over a removes a's own folder at once, not at the end of the test.
  a = std::move(b);
  EXPECT_FALSE(std::filesystem::exists(rutaA));
  EXPECT_EQ(a.Path(), rutaB);
}

}  // namespace
}  // namespace zev::rt
