/*
 * Checks that GetBanco reads a bank's short name only from the bank rows of PARAM, in a database
 * built with the family's tables and rows. Unknown codes, codes of another group and a code
 * holding a quote all give an empty name.
 */
#include "platform/family/Bancos.h"

#include <gtest/gtest.h>

#include "platform/family/FamilyDatabase.h"
#include "support/TempFolder.h"

namespace zev::family {
namespace {

class BancosTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    db_ = db::Database::Create((root_ / "ZEVBASE.MDB").string());
    CreateBaseTables(db_);
    InsertFamilyRows(db_, "ADMIN");
  }
  db::Database db_;
};

TEST_F(BancosTest, ABankIsNamedByItsShortNameAndOnlyFromItsOwnGroup) {
  // A code of another group with a record as long as a bank's.
  db_.Execute("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('005', '77', ?)",
              {std::string(37, 'x') + "NO ES BANCO "});
  struct Caso {
    const char* codigo;
    const char* nombre;
  };
  const Caso casos[] = {
      {"02", "CREDITO"}, {"38", "BIF"}, {"00", "NINGUNO"}, {"77", ""}, {"99", ""}, {"", ""}, {"0'2", ""},
  };
  // The code is streamed after each failure so the failing case can be told apart.
  for (const auto& [codigo, nombre] : casos) EXPECT_EQ(GetBanco(db_, codigo), nombre) << codigo;
}

}  // namespace
}  // namespace zev::family
