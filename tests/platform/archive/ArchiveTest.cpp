/*
 * Tests ExtractMember, which takes one named member out of a zip archive into a folder and reports
 * how it went. The fixture builds each archive with libzip from a list of Entrada, stored or
 * deflated and optionally marked as a Unix link or encrypted, then extracts kMiembro into
 * destino_. Every case checks the returned result (Ok, failure, reason, file) and, through
 * Escritos, exactly which files now exist under the test folder. A successful case must leave only
 * destino/kMiembro, and a refused or damaged one must leave nothing at all.
 */
#include "platform/archive/Archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace zev::archive {
namespace {

constexpr const char* kMiembro = "191773033355534_PC.001";
constexpr const char* kDatos = "200501|1000|200|0|3000|\r\n200503|0|0|0|500|\r\n";

// What an entry carries beyond its data: nothing, a Unix symlink mode, or encryption.
enum class Marca { Ninguna, Enlace, Cifrado };

struct Entrada {
  std::string nombre;
  // An Entrada given only a name holds kDatos, deflated and unmarked; {kMiembro} in the cases
  // relies on these defaults.
  std::string datos = kDatos;
  bool comprimido = true;
  Marca marca = Marca::Ninguna;
};

class ArchiveTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // The destination sits inside root_, so Escritos reports an extracted file as
    // "destino/<name>".
    destino_ = root_ / "destino";
    std::filesystem::create_directory(destino_);
  }

  std::filesystem::path Zip(const std::vector<Entrada>& entradas) const {
    const auto ruta = root_ / "archivo.zip";
    int error = 0;
    // ZIP_TRUNCATE starts every call from an empty archivo.zip, so entries of an earlier case
    // never linger.
    zip_t* z = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(z, nullptr);
    for (const auto& e : entradas) {
      // With freep 0 libzip does not free the buffer, which must outlive zip_close; the caller's
      // entradas hold it until then.
      zip_source_t* fuente = zip_source_buffer(z, e.datos.data(), e.datos.size(), 0);
      // ZIP_FL_ENC_RAW stores the name bytes as given, so names such as "../evil" or ones with
      // backslashes reach the archive unchanged.
      const zip_int64_t i = zip_file_add(z, e.nombre.c_str(), fuente, ZIP_FL_ENC_RAW);
      EXPECT_GE(i, 0) << zip_strerror(z);
      const auto indice = static_cast<zip_uint64_t>(i);
      zip_set_file_compression(z, indice, e.comprimido ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
      if (e.marca == Marca::Enlace)
        zip_file_set_external_attributes(z, indice, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
      if (e.marca == Marca::Cifrado) {
        EXPECT_EQ(zip_file_set_encryption(z, indice, MetodoCifrado(), "clave"), 0) << zip_strerror(z);
      }
    }
    // libzip writes the archive only at zip_close, so write failures show up here.
    EXPECT_EQ(zip_close(z), 0);
    return ruta;
  }

  static zip_uint16_t MetodoCifrado() {
    // The second argument 1 asks whether this libzip can encrypt with AES-256; if not, traditional
    // PKWARE still yields an encrypted member.
    return zip_encryption_method_supported(ZIP_EM_AES_256, 1) ? ZIP_EM_AES_256 : ZIP_EM_TRAD_PKWARE;
  }

  // Every file under the test's folder but the archive itself.
  std::set<std::string> Escritos() const {
    // Directories are skipped, destino_ included, so an empty set means nothing was written.
    std::set<std::string> archivos;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root_))
      if (!e.is_directory() && e.path().filename() != "archivo.zip")
        archivos.insert(std::filesystem::relative(e.path(), root_).string());
    return archivos;
  }

  std::filesystem::path destino_;
};

std::string Lee(const std::filesystem::path& p) {
  // Binary mode keeps the \r\n of kDatos byte for byte.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ArchiveTest, TakesOutOnlyTheMemberAskedFor) {
  struct Caso {
    const char* nombre;
    std::vector<Entrada> entradas;
  };
  const Caso casos[] = {
      {"stored", {{kMiembro, kDatos, false}}},
      {"deflated", {{kMiembro}}},
      {"another case", {{"191773033355534_pc.001"}}},
      {"under folders", {{"a/b/191773033355534_PC.001"}, {"191773033355534_PC.002"}}},
      {"beside program files", {{"zevdecl", "#!"}, {"ZEVBASE.INI", "[x]"}, {kMiembro}, {"../evil", "x"}}},
      {"empty", {{kMiembro, ""}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // "another case" stores a lower-case name yet is found under kMiembro, and "under folders" is
    // written without its a/b/ part, so the file is always destino_/kMiembro.
    const auto hecho = ExtractMember(Zip(c.entradas), kMiembro, destino_);
    ASSERT_TRUE(hecho.Ok()) << hecho.reason;
    EXPECT_EQ(hecho.file, destino_ / kMiembro);
    EXPECT_EQ(Lee(hecho.file), std::string(c.nombre) == std::string("empty") ? "" : kDatos);
    EXPECT_EQ(Escritos(), std::set<std::string>{std::string("destino/") + kMiembro});
    // Removed so the next case starts with an empty destination; a leftover file would make
    // extraction fail as CannotWrite.
    std::filesystem::remove(hecho.file);
  }
}

TEST_F(ArchiveTest, RefusesWhatItCannotTakeOutSafelyAndWritesNothing) {
  struct Caso {
    const char* nombre;
    std::vector<Entrada> entradas;
    Failure falla;
  };
  // One byte over the limit; deflated by default, its compressed size is tiny, so the refusal
  // rests on the size it unpacks to.
  const std::string grande(kMaxMemberSize + 1, '0');
  const Caso casos[] = {
      {"no member", {{"otro.001"}, {"191773033355534_PC.0011"}}, Failure::NoMember},
      {"climbs out", {{std::string("../") + kMiembro}}, Failure::UnsafeName},
      {"climbs out under a folder", {{std::string("a/../../") + kMiembro}}, Failure::UnsafeName},
      {"absolute", {{std::string("/tmp/") + kMiembro}}, Failure::UnsafeName},
      {"backslashes climbing", {{std::string("..\\") + kMiembro}}, Failure::UnsafeName},
      {"a link", {{kMiembro, "/etc/passwd", false, Marca::Enlace}}, Failure::Link},
      {"encrypted", {{kMiembro, kDatos, true, Marca::Cifrado}}, Failure::Encrypted},
      {"oversized", {{kMiembro, grande}}, Failure::TooLarge},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto hecho = ExtractMember(Zip(c.entradas), kMiembro, destino_);
    EXPECT_EQ(hecho.failure, c.falla);
    EXPECT_FALSE(hecho.reason.empty());
    EXPECT_TRUE(hecho.file.empty());
    EXPECT_EQ(Escritos(), std::set<std::string>{});
  }
}

TEST_F(ArchiveTest, RefusesDamagedArchives) {
  struct Caso {
    const char* nombre;
    std::function<void(std::string&)> dana;
    Failure falla;
  };
  const Caso casos[] = {
      {"bad CRC",
       [](std::string& b) { b[b.find("200503")] = '9'; },
       Failure::Damaged},
      {"truncated", [](std::string& b) { b.resize(b.size() / 2); }, Failure::NotAnArchive},
      {"not a zip", [](std::string& b) { b = kDatos; }, Failure::NotAnArchive},
      {"empty file", [](std::string& b) { b.clear(); }, Failure::NotAnArchive},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Stored, not deflated, so the text "200503" appears literally in the archive's bytes for the
    // bad-CRC case to alter.
    const auto ruta = Zip({{kMiembro, kDatos, false}});
    std::string bytes = Lee(ruta);
    c.dana(bytes);
    // The damaged bytes replace the archive before it is extracted.
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
    const auto hecho = ExtractMember(ruta, kMiembro, destino_);
    EXPECT_EQ(hecho.failure, c.falla);
    EXPECT_EQ(Escritos(), std::set<std::string>{});
  }
  const auto hecho = ExtractMember(root_ / "no-existe.zip", kMiembro, destino_);
  EXPECT_EQ(hecho.failure, Failure::NotAnArchive);
}

TEST_F(ArchiveTest, NeverReplacesAFileOrTakesANameWithAFolder) {
  const auto ruta = Zip({{kMiembro}});
  std::ofstream(destino_ / kMiembro) << "previo";
  // An existing file is never overwritten: the result is CannotWrite and the file keeps "previo".
  EXPECT_EQ(ExtractMember(ruta, kMiembro, destino_).failure, Failure::CannotWrite);
  EXPECT_EQ(Lee(destino_ / kMiembro), "previo");
  // The asked name itself must be a plain file name: a folder part, "..", or an empty name is
  // UnsafeName.
  for (const char* nombre : {"../x", "a/b", "", ".."})
    EXPECT_EQ(ExtractMember(ruta, nombre, destino_).failure, Failure::UnsafeName) << nombre;
}

}  // namespace
}  // namespace zev::archive
