/*
 * Runs the file functions on the temporary folder of TempFolderTest, known as root_ and filled
 * with Put. Paths are typed with backslashes and in any case. NativePath must turn each existing
 * part into the name stored on disk, prefer an exact match, and keep a missing tail as written.
 * Other tests check that FullPath shows that resolved absolute name, and that the existence tests,
 * Kill, MkDir, MakeFolders and FileCopy act on the matching entries. Failures must report runtime
 * error numbers through ErrorNumber, and ListFiles must match wildcards per character, whatever
 * the case.
 */
#include "runtime/FileSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace zev::rt {
namespace {

namespace fs = std::filesystem;

using FileSystem = TempFolderTest;

TEST_F(FileSystem, NativePathFindsNamesThatDifferOnlyInCase) {
  Put("TMP/ENV917.TXT");
  Put("AÑO/Índice.txt");
  // a.txt and A.TXT side by side need a file system that tells case apart.
  Put("Both/a.txt");
  Put("Both/A.TXT");
  struct Case {
    std::string asked;
    std::string found;  // relative to the folder, with "/"
  };
  const std::vector<Case> cases{
      {"tmp\\env917.txt", "TMP/ENV917.TXT"},
      {"TMP\\ENV917.TXT", "TMP/ENV917.TXT"},
      {"Tmp\\\\Env917.Txt", "TMP/ENV917.TXT"},  // doubled separator
      {"TMP\\\\ENV917.TXT", "TMP/ENV917.TXT"},  // as it stands, doubled separator and all
      {"Both\\", "Both"},
      {"año\\ÍNDICE.TXT", "AÑO/Índice.txt"},
      {"both\\a.txt", "Both/a.txt"},             // the exact name comes first
      {"both\\A.TXT", "Both/A.TXT"},
      {"tmp\\Nuevo\\Otro.txt", "TMP/Nuevo/Otro.txt"},  // a missing tail as written
      {"tmp\\", "TMP"},
  };
  // Each existing part must come back as stored, with doubled backslashes merged into one
  // separator.
  for (const auto& c : cases) EXPECT_EQ(NativePath(SystemPath(c.asked)), root_ / c.found) << c.asked;
}

TEST_F(FileSystem, RelativePathsStartAtTheCurrentFolder) {
  Put("TMP/ENV917.TXT");
  // current_path reports the resolved folder, so root_ is made canonical before the two are
  // compared.
  ChDir(SystemPath(""));
  EXPECT_EQ(fs::current_path(), fs::canonical(root_));
  // A relative path resolves against the current folder and stays relative.
  EXPECT_EQ(NativePath("tmp\\env917.txt"), fs::path("TMP/ENV917.TXT"));
  EXPECT_TRUE(FileExists("tmp\\env917.txt"));
  // Changing to a missing folder reports 76.
  EXPECT_EQ(ErrorNumber([&] { ChDir(SystemPath("nada")); }), 76);
}

TEST_F(FileSystem, FullPathNamesTheFileThatIsTouched) {
  Put("RPT/00000001.PDF");
  ChDir(SystemPath(""));
  // generic_string writes "/" as separator, matching what FullPath must return.
  const std::string root = root_.generic_string();
  const std::string here = fs::current_path().generic_string();
  struct Case {
    std::string asked;
    std::string shown;
  };
  const std::vector<Case> cases{
      {SystemPath("RPT\\00000001.PDF"), root + "/RPT/00000001.PDF"},
      {SystemPath("rpt\\00000001.pdf"), root + "/RPT/00000001.PDF"},  // the name as it is stored
      {SystemPath("RPT\\\\Nuevo.txt"), root + "/RPT/Nuevo.txt"},      // doubled separator
      {SystemPath("tmp\\"), root + "/tmp/"},                          // a folder keeps its end
      {"rpt\\00000001.pdf", here + "/RPT/00000001.PDF"},                // relative: from here
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FullPath(c.asked), c.shown) << c.asked;
    // No backslash may survive into the result.
    EXPECT_EQ(FullPath(c.asked).find('\\'), std::string::npos) << c.asked;
  }
  // The result must be usable directly with std::filesystem.
  EXPECT_TRUE(fs::exists(FullPath(SystemPath("rpt\\00000001.pdf"))));
}

TEST_F(FileSystem, ExistsTellsFilesFromFolders) {
  Put("Datos/FICHA.DAT");
  struct Case {
    std::string path;
    bool file, folder;
  };
  // Each test answers true only for its own kind, and a missing parent makes both false.
  const std::vector<Case> cases{
      {"datos\\ficha.dat", true, false},
      {"DATOS", false, true},
      {"datos\\otra.dat", false, false},
      {"otros\\ficha.dat", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileExists(SystemPath(c.path)), c.file) << c.path;
    EXPECT_EQ(FolderExists(SystemPath(c.path)), c.folder) << c.path;
  }
}

TEST_F(FileSystem, KillDeletesOnlyFiles) {
  Put("Datos/FICHA.DAT");
  Kill(SystemPath("datos\\ficha.dat"));
  EXPECT_FALSE(fs::exists(root_ / "Datos/FICHA.DAT"));
  EXPECT_EQ(ErrorNumber([&] { Kill(SystemPath("datos\\ficha.dat")); }), 53);
  // Killing a folder reports 53, the same as a missing file, and leaves the folder in place.
  EXPECT_EQ(ErrorNumber([&] { Kill(SystemPath("datos")); }), 53);
  EXPECT_TRUE(fs::is_directory(root_ / "Datos"));
}

TEST_F(FileSystem, MkDirMakesOneNewFolder) {
  Put("Datos/FICHA.DAT");
  MkDir(SystemPath("datos\\Nueva"));
  EXPECT_TRUE(fs::is_directory(root_ / "Datos/Nueva"));
  // MkDir makes one level only: an existing folder in any case, a file of that name or a missing
  // parent all report 75.
  EXPECT_EQ(ErrorNumber([&] { MkDir(SystemPath("DATOS\\NUEVA")); }), 75);
  EXPECT_EQ(ErrorNumber([&] { MkDir(SystemPath("datos\\ficha.dat")); }), 75);
  EXPECT_EQ(ErrorNumber([&] { MkDir(SystemPath("falta\\nueva")); }), 75);
}

TEST_F(FileSystem, MakeFoldersReusesExistingFoldersWhateverTheirCase) {
  Put("Datos/FICHA.DAT");
  MakeFolders(SystemPath("datos\\uno\\dos"));
  EXPECT_TRUE(fs::is_directory(root_ / "Datos/uno/dos"));
  // The existing Datos was reused, so no second folder spelled datos appears.
  EXPECT_FALSE(fs::exists(root_ / "datos"));
  MakeFolders(SystemPath("DATOS\\UNO"));  // already there: no error
  // A file in the middle of the path reports 75.
  EXPECT_EQ(ErrorNumber([&] { MakeFolders(SystemPath("datos\\ficha.dat\\x")); }), 75);
}

TEST_F(FileSystem, ListFilesMatchesPatternsWithoutRegardToCase) {
  // Sub/d.txt also makes the folder Sub, which must not be listed.
  for (const char* name : {"B.TXT", "a.txt", "c.dat", "LEEME", "Ñu.txt", "Sub/d.txt"}) Put(name);
  fs::create_directory(root_ / "carpeta.txt");
  struct Case {
    std::string pattern;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases{
      {"*", {"B.TXT", "LEEME", "a.txt", "c.dat", "Ñu.txt"}},
      {"*.*", {"B.TXT", "LEEME", "a.txt", "c.dat", "Ñu.txt"}},
      {"*.txt", {"B.TXT", "a.txt", "Ñu.txt"}},
      {"?.TXT", {"B.TXT", "a.txt"}},
      {"??.txt", {"Ñu.txt"}},  // "?" is one character, not one byte
      {"ñ*", {"Ñu.txt"}},
      {"leeme.*", {"LEEME"}},
      {"*e*e", {"LEEME"}},
      {"x*", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ListFiles(SystemPath(""), c.pattern), c.names) << c.pattern;
  EXPECT_EQ(ListFiles(SystemPath("SUB")), std::vector<std::string>{"d.txt"});
  // A missing folder gives an empty list, not an error.
  EXPECT_TRUE(ListFiles(SystemPath("falta")).empty());
}

TEST_F(FileSystem, FileCopyReplacesTheTarget) {
  Put("Origen/DATOS.TXT", "nuevo");
  Put("Destino/Datos.txt", "viejo");
  // The copy writes into the stored name Datos.txt instead of making datos.txt beside it.
  FileCopy(SystemPath("origen\\datos.txt"), SystemPath("destino\\datos.txt"));
  EXPECT_EQ(Bytes("Destino/Datos.txt"), "nuevo");
  EXPECT_FALSE(fs::exists(root_ / "Destino/datos.txt"));
  FileCopy(SystemPath("origen\\datos.txt"), SystemPath("destino\\Copia.txt"));
  EXPECT_EQ(Bytes("Destino/Copia.txt"), "nuevo");
  // A missing source reports 53, a missing target folder 76.
  EXPECT_EQ(ErrorNumber([&] { FileCopy(SystemPath("origen\\falta.txt"), SystemPath("x.txt")); }), 53);
  EXPECT_EQ(ErrorNumber([&] { FileCopy(SystemPath("origen\\datos.txt"), SystemPath("falta\\x.txt")); }),
            76);
}

}  // namespace
}  // namespace zev::rt
