/*
 * Tests for ProfileFile and WindowsFolder: how an INI name resolves to a path, how sections and
 * keys are read whatever their case, line ends or encoding, and how Write changes only its own
 * line, keeps the file's form and permissions, and refuses places or text it cannot store. The
 * fixture points WINDIR at an empty temporary folder and saves WINDIR, XDG_CONFIG_HOME and HOME
 * first, so that each test may change them freely. Files are laid down with Put and compared byte
 * for byte with Bytes.
 */
#include "platform/profile/Profile.h"

#include <gtest/gtest.h>

#include "runtime/Text.h"
#include "support/TempFolder.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace zev::profile {
namespace {

namespace fs = std::filesystem;

// Each test gets an empty folder as WINDIR; the variables it touches come back afterwards.
class ProfileTest : public rt::TempFolderTest {
 protected:
  // Every variable is recorded before WINDIR is changed; an unset one is kept as nullopt, so
  // TearDown can unset it again rather than leave it set to an empty string.
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    dir_ = root_;
    for (const char* name : kVariables) {
      const char* v = std::getenv(name);
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
    // The overwrite flag 1 replaces any WINDIR the test runner brought with it.
    setenv("WINDIR", dir_.c_str(), 1);
  }

  // saved_[i] belongs to kVariables[i], because SetUp pushed the values in the same order.
  void TearDown() override {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      if (saved_[i]) setenv(kVariables[i], saved_[i]->c_str(), 1);
      else unsetenv(kVariables[i]);
    }
    std::error_code ec;
    // A test may leave the folder read-only, and the base TearDown must still be able to delete
    // it; the error_code overload keeps a failure here from throwing.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    rt::TempFolderTest::TearDown();
  }

  fs::path Ini() const { return dir_ / "ZEVBASE.INI"; }

  // The variables WindowsFolder is seen to consult, in the order the tests exercise them: WINDIR,
  // then XDG_CONFIG_HOME, then HOME.
  static constexpr const char* kVariables[] = {"WINDIR", "XDG_CONFIG_HOME", "HOME"};
  std::vector<std::optional<std::string>> saved_;
  fs::path dir_;
};

TEST_F(ProfileTest, NameWithoutFolderLivesInWindir) {
  EXPECT_EQ(WindowsFolder(), dir_);
  EXPECT_EQ(ProfileFile("ZEVBASE.INI").Path(), Ini());
}

// Backslashes in the name act as folder separators, so a Windows-style path maps onto the native
// path.
TEST_F(ProfileTest, NameWithFolderIsAPath) {
  fs::create_directory(dir_ / "otra");
  EXPECT_EQ(ProfileFile(dir_.string() + "\\otra\\X.INI").Path(), dir_ / "otra" / "X.INI");
}

// The name on disk is lower case and the name asked for is upper case, so the lookup must ignore
// case even on a case-sensitive file system.
TEST_F(ProfileTest, FileIsFoundWhateverTheCaseOfItsName) {
  Put("zevbase.ini", "[General]\r\nRuta=x\r\n");
  EXPECT_EQ(ProfileFile("ZEVBASE.INI").Read("General", "Ruta"), "x");
}

TEST_F(ProfileTest, ReadFindsSectionAndKeyWithoutRegardToCase) {
  // Keys above the first section are ignored; a ';' line is a comment even after leading blanks;
  // the first of two equal keys wins; the value starts after the first '=' only; blanks inside the
  // brackets are dropped; only the first section of a given name is searched; and the Windows-1252
  // section written here must match "año" given as UTF-8.
  const std::string lines[] = {
      "Ruta=fuera de toda seccion",
      "; [General]",
      "[General]",
      "; Ruta=comentada",
      "Ruta=C:\\ZEV\\",
      " Empresa \t= 01 ",
      "Ruta=segunda",
      "Formula=a=b",
      "Vacia=",
      "  ;Oculta=x",
      "[  Otra\t]",
      "ruta=otra",
      "[general]",
      "Extra=en la segunda seccion del mismo nombre",
      "[A\xD1O]",  // Windows-1252
      "Mes=12",
  };
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  constexpr Case kCases[] = {
      {"General", "Ruta", "C:\\ZEV\\"},
      {"GENERAL", "rUTA", "C:\\ZEV\\"},
      {"general", "EMPRESA", "01"},
      {"General", "Formula", "a=b"},
      {"General", "Vacia", ""},
      {"OTRA", "RUTA", "otra"},
      {"año", "MES", "12"},
      {"General", "Extra", "(def)"},
      {"General", "Oculta", "(def)"},
      {"General", "; Ruta", "(def)"},
      {"General", "Falta", "(def)"},
      {"Falta", "Ruta", "(def)"},
      {"", "Ruta", "(def)"},
  };
  // The same lines in every form a file may come in.
  struct Form {
    const char* what;
    const char* end;
    bool utf8;
  };
  // The UTF-8 form first converts the Windows-1252 lines and puts the mark in front, so every form
  // carries the same text.
  constexpr Form kForms[] = {
      {"CR LF", "\r\n", false},
      {"LF", "\n", false},
      {"CR", "\r", false},
      {"UTF-8 with its mark", "\r\n", true},
  };
  for (const auto& form : kForms) {
    std::string file;
    for (const auto& line : lines) file += line + form.end;
    Put("ZEVBASE.INI", form.utf8 ? "\xEF\xBB\xBF" + rt::Cp1252ToUtf8(file) : file);
    for (const auto& c : kCases) {
      SCOPED_TRACE(testing::Message() << c.section << "/" << c.key << " " << form.what);
      EXPECT_EQ(ProfileFile("ZEVBASE.INI").Read(c.section, c.key, "(def)"), c.expected);
    }
  }
}

// Blanks and tabs are trimmed only at the two ends. The 254-character cut comes after trimming: 3
// blanks, 254 x and "yy" make 259, then 256 once trimmed, then the first 254, all of them x.
TEST_F(ProfileTest, ValueLosesTheBlanksAndTabsAtItsEnds) {
  struct Case {
    std::string stored;
    std::string expected;
  };
  const Case kCases[] = {
      {" \t C:\\ZEV\\ \t ", "C:\\ZEV\\"},
      {"a \t b", "a \t b"},
      {" \t ", ""},
      // Cut to 254 characters after the blanks are gone.
      {"   " + std::string(254, 'x') + "yy", std::string(254, 'x')},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    Put("ZEVBASE.INI", "[General]\r\nRuta=" + c.stored + "\r\n");
    EXPECT_EQ(ProfileFile("ZEVBASE.INI").Read("General", "Ruta"), c.expected);
  }
}

TEST_F(ProfileTest, LastLineWithoutItsEndIsRead) {
  Put("ZEVBASE.INI", "[General]\r\nRuta=C:\\ZEV");
  EXPECT_EQ(ProfileFile("ZEVBASE.INI").Read("General", "Ruta"), "C:\\ZEV");
}

// With no default given, a missing file reads as the empty string.
TEST_F(ProfileTest, MissingFileReadsAsTheDefault) {
  EXPECT_EQ(ProfileFile("ZEVBASE.INI").Read("General", "Ruta", "C:\\"), "C:\\");
  EXPECT_EQ(ProfileFile("ZEVBASE.INI").Read("General", "Ruta"), "");
}

// 300 bytes 0xD1 in Windows-1252 become 254 two-byte UTF-8 characters, 508 bytes in all, so the
// limit counts characters.
TEST_F(ProfileTest, LongValueGivesItsFirst254Characters) {
  const std::string ascii(300, 'x');
  Put("ZEVBASE.INI", "[General]\r\nLarga=" + ascii + "\r\n");
  EXPECT_EQ(ProfileFile("ZEVBASE.INI").Read("General", "Larga"), std::string(254, 'x'));

  // Counted in characters, not in the bytes of their UTF-8 form.
  Put("ZEVBASE.INI", "[General]\r\nLarga=" + std::string(300, '\xD1') + "\r\n");
  std::string enes;
  for (int i = 0; i < 254; ++i) enes += "Ñ";
  EXPECT_EQ(ProfileFile("ZEVBASE.INI").Read("General", "Larga"), enes);
}

// A new file gets CR LF line ends and Windows-1252 bytes; Read turns them back into the UTF-8 the
// caller passed.
TEST_F(ProfileTest, AccentedValueRoundTrip) {
  const ProfileFile ini("ZEVBASE.INI");
  ASSERT_TRUE(ini.Write("General", "Ruta", "C:\\AÑO\\"));
  EXPECT_EQ(Bytes("ZEVBASE.INI"), "[General]\r\nRuta=C:\\A\xD1O\\\r\n");
  EXPECT_EQ(ini.Read("general", "ruta"), "C:\\AÑO\\");
}

TEST_F(ProfileTest, WriteChangesOnlyItsOwnLine) {
  struct Case {
    const char* what;
    std::optional<std::string> before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  };
  // A header comment, blank lines, a trailing blank in a value and a comment after the keys, all
  // of which must come through a write unchanged. A new key goes after the last key line of its
  // section, so before "; fin".
  const std::string others = "; cabecera\r\n\r\n[General]\r\nRuta=C:\\ZEV\\\r\nNombre=caf\xE9 \r\n; fin\r\n\r\n";
  const Case kCases[] = {
      {"file missing", std::nullopt, "General", "Ruta", "C:\\", "[General]\r\nRuta=C:\\\r\n"},
      {"section missing", others, "Otra", "Clave", "1", others + "[Otra]\r\nClave=1\r\n"},
      {"key missing, inserted after the last key of its section",
       others + "[Otra]\r\nX=1\r\n",
       "GENERAL",
       "Empresa",
       "01",
       "; cabecera\r\n\r\n[General]\r\nRuta=C:\\ZEV\\\r\nNombre=caf\xE9 \r\nEmpresa=01\r\n; fin\r\n\r\n[Otra]\r\nX=1\r\n"},
      {"key missing in a section without keys", "[General]\r\n; nada\r\n[Otra]\r\n", "General", "Ruta", "C:\\",
       "[General]\r\nRuta=C:\\\r\n; nada\r\n[Otra]\r\n"},
      {"key replaced", others + "[Otra]\r\nRuta=otra\r\n", "general", "ruta", " D:\\ ",
       "; cabecera\r\n\r\n[General]\r\nruta= D:\\ \r\nNombre=caf\xE9 \r\n; fin\r\n\r\n[Otra]\r\nRuta=otra\r\n"},
      {"only the first of two equal keys replaced", "[General]\r\n Ruta = 1\r\nRuta=2\r\n", "General", "Ruta", "3",
       "[General]\r\nRuta=3\r\nRuta=2\r\n"},
      {"bytes outside the code page kept", "[General]\r\nRaro=\x81\x8D\r\n", "General", "Ruta", "x",
       "[General]\r\nRaro=\x81\x8D\r\nRuta=x\r\n"},
      {"LF-only file without a last line end", "[General]\nRuta=1", "General", "Otra", "2",
       "[General]\r\nRuta=1\r\nOtra=2\r\n"},
      {"CR-only file", "[General]\rRuta=1\r", "General", "Otra", "2", "[General]\r\nRuta=1\r\nOtra=2\r\n"},
      {"UTF-8 file keeps its mark and its encoding", "\xEF\xBB\xBF[Año]\r\nRuta=Ñandú\r\n", "AÑO", "Otra", "Señal",
       "\xEF\xBB\xBF[Año]\r\nRuta=Ñandú\r\nOtra=Señal\r\n"},
      {"UTF-8 mark alone", "\xEF\xBB\xBF", "General", "Ruta", "x", "\xEF\xBB\xBF[General]\r\nRuta=x\r\n"},
  };
  // The file is deleted each round so that the "file missing" case really has no file and no case
  // sees the one before it.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    fs::remove(Ini());
    if (c.before) Put("ZEVBASE.INI", *c.before);
    EXPECT_TRUE(ProfileFile("ZEVBASE.INI").Write(c.section, c.key, c.value));
    EXPECT_EQ(Bytes("ZEVBASE.INI"), c.after);
  }
}

// A changed value gives the file a new inode, as a later test shows, so the new file must still
// carry mode 0640 and leave no other entry in the folder.
TEST_F(ProfileTest, WriteLeavesNoTemporaryFileAndKeepsThePermissions) {
  Put("ZEVBASE.INI", "[General]\r\n");
  fs::permissions(Ini(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(ProfileFile("ZEVBASE.INI").Write("General", "Ruta", "x"));
  std::vector<fs::path> entries(fs::directory_iterator(dir_), fs::directory_iterator{});
  EXPECT_EQ(entries, std::vector<fs::path>{Ini()});
  EXPECT_EQ(fs::status(Ini()).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// zevdecl stores the same workgroup path at every start: the file stays the very same file,
// so no start waits for a disk sync; another value replaces it as before.
TEST_F(ProfileTest, WriteOfTheStoredValueLeavesTheFileItself) {
  // A failed stat yields inode 0.
  const auto inode = [this] {
    struct stat st {};
    return ::stat(Ini().c_str(), &st) == 0 ? st.st_ino : 0;
  };
  Put("ZEVBASE.INI", "[Options]\r\nSystemDB=/zev/familia/ZEVBASE.MDW\r\n");
  const auto before = inode();
  // The identical value leaves the very same inode; a different value gives a new one.
  EXPECT_TRUE(ProfileFile("ZEVBASE.INI").Write("Options", "SystemDB", "/zev/familia/ZEVBASE.MDW"));
  EXPECT_EQ(inode(), before);
  EXPECT_TRUE(ProfileFile("ZEVBASE.INI").Write("Options", "SystemDB", "/zev/otra/ZEVBASE.MDW"));
  EXPECT_NE(inode(), before);
  EXPECT_EQ(Bytes("ZEVBASE.INI"), "[Options]\r\nSystemDB=/zev/otra/ZEVBASE.MDW\r\n");
}

// Write creates both missing levels of the folder WINDIR names.
TEST_F(ProfileTest, WriteCreatesTheWindowsFolder) {
  const fs::path folder = dir_ / "config" / "zev";
  setenv("WINDIR", folder.c_str(), 1);
  ASSERT_TRUE(ProfileFile("ZEVBASE.INI").Write("General", "Ruta", "x"));
  EXPECT_EQ(Bytes("config/zev/ZEVBASE.INI"), "[General]\r\nRuta=x\r\n");
}

// An unset WINDIR and an empty one both fall back to XDG_CONFIG_HOME/zev, and an empty
// XDG_CONFIG_HOME falls back to HOME/.config/zev.
TEST_F(ProfileTest, WithoutWindirTheUserConfigurationFolder) {
  // The cast gives the braced list the single type const char*, with nullptr standing for unset.
  for (const char* windir : {static_cast<const char*>(nullptr), ""}) {
    SCOPED_TRACE(windir ? "WINDIR empty" : "WINDIR unset");
    if (windir) setenv("WINDIR", windir, 1);
    else unsetenv("WINDIR");

    setenv("XDG_CONFIG_HOME", (dir_ / "xdg").c_str(), 1);
    EXPECT_EQ(WindowsFolder(), dir_ / "xdg" / "zev");
    const ProfileFile ini("ZEVBASE.INI");
    EXPECT_EQ(ini.Path(), dir_ / "xdg" / "zev" / "ZEVBASE.INI");
    ASSERT_TRUE(ini.Write("General", "Ruta", "x"));
    EXPECT_EQ(ini.Read("General", "Ruta"), "x");

    setenv("XDG_CONFIG_HOME", "", 1);
    setenv("HOME", (dir_ / "casa").c_str(), 1);
    EXPECT_EQ(WindowsFolder(), dir_ / "casa" / ".config" / "zev");
  }
}

TEST_F(ProfileTest, WriteWhereNoFileCanBeMadeReturnsFalse) {
  Put("archivo", "no es una carpeta");
  fs::create_directory(dir_ / "carpeta");
  // Three kinds of failure: the parent is a regular file, the parent folder is missing, and the
  // path itself is a folder.
  for (const fs::path& path : {dir_ / "archivo" / "X.INI", dir_ / "falta" / "X.INI", dir_ / "carpeta"}) {
    SCOPED_TRACE(path.string());
    EXPECT_FALSE(ProfileFile(path.string()).Write("General", "Ruta", "x"));
  }
  // A failed write neither replaces the folder nor creates the missing parent.
  EXPECT_TRUE(fs::is_directory(dir_ / "carpeta"));
  EXPECT_FALSE(fs::exists(dir_ / "falta"));
}

// Root passes over file permissions. Without these powers the calling thread meets them as
// any user does; capabilities belong to a thread, so this one gets them back afterwards.
class WithoutPermissionOverride {
 public:
  // If capget fails, active_ stays false and the destructor restores nothing.
  WithoutPermissionOverride() {
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    // Only the effective bits of the three capabilities that pass over file permission checks are
    // cleared. The permitted set is untouched, so the destructor can raise them again;
    // CAP_TO_INDEX picks which of the two 32-bit words holds each one.
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
      reduced[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
    active_ = ::syscall(SYS_capset, &header_, reduced) == 0;
  }
  WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
  WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;
  ~WithoutPermissionOverride() {
    if (active_) ::syscall(SYS_capset, &header_, saved_);
  }
  bool Active() const { return active_; }

 private:
  // Version 3 of the interface reads and writes two data structs; pid 0 means the calling thread.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool active_ = false;
};

TEST_F(ProfileTest, WriteIntoAReadOnlyFolderReturnsFalse) {
  Put("ZEVBASE.INI", "[General]\r\nRuta=1\r\n");
  // The folder can be read and entered but not written, so no file can be created or renamed in
  // it.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  {
    const WithoutPermissionOverride asAnyUser;
    // Without this check a test run as root would write anyway and the expectation below would
    // fail for the wrong reason.
    ASSERT_TRUE(asAnyUser.Active());
    EXPECT_FALSE(ProfileFile("ZEVBASE.INI").Write("General", "Ruta", "2"));
  }
  EXPECT_EQ(Bytes("ZEVBASE.INI"), "[General]\r\nRuta=1\r\n");
  // Write permission is given back before the folder is listed, so the listing and the cleanup see
  // an ordinary folder.
  fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
  std::vector<fs::path> entries(fs::directory_iterator(dir_), fs::directory_iterator{});
  EXPECT_EQ(entries, std::vector<fs::path>{Ini()});
}

// Text that would read back as other lines or other characters is refused, and the file kept.
TEST_F(ProfileTest, WriteRefusesWhatTheFileCannotHold) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  // CR or LF would split a line; '=' in a key would move the split; an empty or blank key, a key
  // that starts with ';' or looks like "[Ruta]", an empty section and a ']' inside a section would
  // each read back as something else. The last two cases carry characters the file cannot hold.
  constexpr Case kCases[] = {
      {"General", "Ruta", "x\r\n[Otra]\r\nClave=1"},
      {"General", "Ruta", "x\ny"},
      {"General", "Ru\rta", "x"},
      {"Gene\nral", "Ruta", "x"},
      {"General", "Ruta=1", "x"},
      {"General", "", "x"},
      {"General", " \t", "x"},
      {"General", ";Ruta", "x"},
      {"General", "[Ruta]", "x"},
      {"", "Ruta", "x"},
      {"Gen]eral", "Ruta", "x"},
      {"General", "Ruta", "flecha \xE2\x86\x92"},
      {"Secci\xC3\xB3n \xE2\x86\x92", "Ruta", "x"},
  };
  const std::string before = "[General]\r\nRuta=1\r\n";
  Put("ZEVBASE.INI", before);
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.section << "/" << c.key << "/" << c.value);
    EXPECT_FALSE(ProfileFile("ZEVBASE.INI").Write(c.section, c.key, c.value));
    EXPECT_EQ(Bytes("ZEVBASE.INI"), before);
  }
}

}  // namespace
}  // namespace zev::profile
