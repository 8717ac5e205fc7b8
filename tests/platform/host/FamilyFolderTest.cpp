#include "platform/host/FamilyFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/database/Database.h"
#include "platform/family/Ruc.h"
#include "platform/profile/Profile.h"
#include "support/TempFolder.h"

namespace zev::host {
namespace {

class FamilyFolderTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    const char* old = std::getenv("WINDIR");
    savedWindir_ = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("WINDIR", (root_ / "windows").c_str(), 1);
  }
  void TearDown() override {
    if (savedWindir_) setenv("WINDIR", savedWindir_->c_str(), 1);
    else unsetenv("WINDIR");
    rt::TempFolderTest::TearDown();
  }
  std::string Family() const { return (root_ / "familia").string(); }
  db::Database OpenFamily() const { return db::Database::Open((root_ / "familia" / kDatabaseName).string()); }

  std::optional<std::string> savedWindir_;
};

TEST_F(FamilyFolderTest, InitPreparesFoldersDatabaseAndConfiguration) {
  const Outcome first = InitFamily(Family());
  ASSERT_TRUE(first.ok) << first.message;
  for (const char* sub : {"RPT", "TMP", "0917", "ZEVBASE.MDW"})
    EXPECT_TRUE(std::filesystem::exists(root_ / "familia" / sub)) << sub;

  const profile::ProfileFile ini("ZEVBASE.INI");
  const std::string sysPath = ini.Read("Options", "SysPath");
  EXPECT_EQ(sysPath, Family() + "/");
  EXPECT_EQ(ini.Read("Options", "DBPath") + ini.Read("Options", "DBName"), sysPath + "ZEVBASE.MDB");
  EXPECT_EQ(ini.Read("Options", "SysUser"), "ADMIN");

  auto db = OpenFamily();
  for (const char* table : {"CAB", "HCAB", "DET", "HDET", "ACTA", "HACTA", "CONT", "CLAVES", "ERROR", "SPOOL",
                            "PARAM", "Reportes", "envio_t"})
    EXPECT_TRUE(db.TableExists(table)) << table;
  EXPECT_EQ(db.Query("SELECT Tipo FROM CLAVES WHERE Usuario=?", {"ADMIN"}).First()[0].Text(), "0");
  EXPECT_FALSE(db.Query("SELECT * FROM ERROR WHERE CodError='0151'").Empty());
  const auto cont = db.Query("SELECT * FROM CONT WHERE Tip_doc_d=6");
  ASSERT_EQ(cont.size(), 1u);
  EXPECT_TRUE(family::IsValidRuc(cont.First()[1].Text()));

  const Outcome again = InitFamily(Family());
  EXPECT_TRUE(again.ok);
  EXPECT_NE(again.message.find("no se cambió nada"), std::string::npos);
}

TEST_F(FamilyFolderTest, AddTaxpayerRefusesBadInputAndWritesNothing) {
  ASSERT_TRUE(InitFamily(Family()).ok);
  struct Case {
    const char* ruc;
    const char* name;
    bool ok;
  };
  const Case cases[] = {
      {"20500000008", "O'HARA & CÍA | ASOCIADOS", true},
      {"20500000008", "OTRA", false},   // already registered
      {"20500000009", "MALA", false},   // wrong check digit
      {"2050000000", "CORTA", false},   // ten digits
      {"2050000000A", "LETRA", false},
      {"20601234565", "   ", false},    // no name
  };
  for (const auto& c : cases) EXPECT_EQ(AddTaxpayer(c.ruc, c.name).ok, c.ok) << c.ruc << " " << c.name;
  auto db = OpenFamily();
  EXPECT_EQ(db.Query("SELECT count(*) FROM CONT").First()[0].Integer(), 2);
  EXPECT_EQ(db.Query("SELECT Nombre FROM CONT WHERE Doc_id_d=?", {"20500000008"}).First()[0].Text(),
            "O'HARA & CÍA | ASOCIADOS");
}

TEST_F(FamilyFolderTest, AddTaxpayerWithoutAFamily) {
  const Outcome outcome = AddTaxpayer("20500000008", "X");
  EXPECT_FALSE(outcome.ok);
  EXPECT_NE(outcome.message.find("zevhost init"), std::string::npos);
}

TEST(Ruc, CheckDigit) {
  for (const char* good : {"20100070970", "20500000008", "20601234565", "10123456781"})
    EXPECT_TRUE(family::IsValidRuc(good)) << good;
  for (const char* bad : {"20100070971", "", "2010007097", "201000709700", "2010007097O", " 20100070970"})
    EXPECT_FALSE(family::IsValidRuc(bad)) << bad;
}

}  // namespace
}  // namespace zev::host
