/*
 * Checks RegistraSpool, which numbers a report's output in the SPOOL table. It gives a six-digit
 * sequence counted per report code, an eight-digit .PRN file name counted over all rows, and the
 * file's path under the given folder. It also writes a row with the report, user, document and the
 * clock's time. The fixture creates the family tables in a temporary database and injects a fixed
 * clock, and Existing plants rows as another user. The tests cover numbering after existing rows,
 * names that are skipped, a failed insert and two connections registering at once.
 */
#include "platform/family/Spool.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/family/FamilyDatabase.h"
#include "runtime/Errors.h"
#include "support/TempFolder.h"

namespace zev::family {
namespace {

class SpoolTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    db_ = db::Database::Create(Path());
    CreateBaseTables(db_);
  }
  std::string Path() const { return (root_ / "ZEVBASE.MDB").string(); }
  void Existing(std::string_view codRep, std::string_view secuencia, std::string_view archivo) {
    db_.Execute("INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Usuario, TIP_DOC_D, Doc_id_d) VALUES (?,?,?,?,?,?)",
                {codRep, secuencia, archivo, "OTRO", 6, "20100070970"});
  }
  SpoolEntry Register(std::string_view codRep) {
    return RegistraSpool(db_, codRep, "O'HARA", 6, "20500000008", "C:\\FAM\\RPT", clock_);
  }

  db::Database db_;
  // A fixed clock lets the stored Fecha be compared exactly with clock_.Now().
  rt::FixedClock clock_{rt::DateTime::FromSerialDays(rt::DateTime::Serial(2006, 3, 31).SerialDays(), 36307)};
};

TEST_F(SpoolTest, AnEmptySpoolStartsAtOneAndTheRowRecordsWhoAndWhen) {
  const SpoolEntry entry = Register("RPJ018");
  EXPECT_EQ(entry.secuencia, "000001");
  // The file number is padded to eight digits, followed by .PRN, and joined to the folder with a
  // backslash.
  EXPECT_EQ(entry.archivo, "00000001.PRN");
  EXPECT_EQ(entry.ruta, "C:\\FAM\\RPT\\00000001.PRN");

  const auto rows = db_.Query("SELECT * FROM SPOOL");
  ASSERT_EQ(rows.size(), 1u);
  const db::Row& row = rows.First();
  EXPECT_EQ(row["CodRep"].Text(), "RPJ018");
  EXPECT_EQ(row["Secuencia"].Text(), "000001");
  EXPECT_EQ(row["Archivo"].Text(), "00000001.PRN");
  EXPECT_EQ(row["Fecha"].Date(), clock_.Now());
  EXPECT_EQ(row["Usuario"].Text(), "O'HARA");
  EXPECT_EQ(row["TIP_DOC_D"].Integer(), 6);
  EXPECT_EQ(row["Doc_id_d"].Text(), "20500000008");
}

// Sequences count per report code; file numbers over the whole spool.
TEST_F(SpoolTest, NumbersFollowTheExistingRows) {
  // The planted rows give RPJ018 sequence 3, RPJ021 sequence 1 and highest file 12. So RPJ018 gets
  // 4, RPJ021 gets 2, a new code gets 1, and every case gets file 13.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"RPJ018", "000004", "00000013.PRN"},
      {"RPJ021", "000002", "00000013.PRN"},
      {"RPJ019", "000001", "00000013.PRN"},
  };
  for (const auto& [code, secuencia, archivo] : cases) {
    // The expected file 13 in every case shows that each pass's rows are gone once tx leaves
    // scope.
    db::Transaction tx(db_);
    Existing("RPJ018", "000003", "00000007.PRN");
    Existing("RPJ021", "000001", "00000012.PRN");
    const SpoolEntry entry = Register(code);
    EXPECT_EQ(entry.secuencia, secuencia) << code;
    EXPECT_EQ(entry.archivo, archivo) << code;
    EXPECT_EQ(db_.Query("SELECT * FROM SPOOL WHERE CodRep=? AND Secuencia=? AND Archivo=?",
                        {code, secuencia, archivo}).size(), 1u) << code;
  }
}

TEST_F(SpoolTest, NamesNotBeginningWithEightDigitsAreIgnored) {
  // Only names beginning with eight digits count. 9999999X and 9999999 have seven, RESUMEN and ""
  // none, so the highest is 5 and the next names are 6 and then 7.
  Existing("RPJ018", "000001", "00000005.PRN");
  Existing("RPJ019", "000001", "RESUMEN.PRN");
  Existing("RPJ019", "000002", "9999999X.PRN");
  Existing("RPJ019", "000003", "9999999.PRN");
  Existing("RPJ019", "000004", "");
  EXPECT_EQ(Register("RPJ018").archivo, "00000006.PRN");
  EXPECT_EQ(Register("RPJ018").archivo, "00000007.PRN");
}

TEST_F(SpoolTest, AFailureRegistersNothing) {
  // A taxpayer number longer than its column is refused by the database.
  EXPECT_THROW(RegistraSpool(db_, "RPJ018", "USUARIO", 6, "2050000000812345", "", clock_), rt::RuntimeError);
  EXPECT_TRUE(db_.Query("SELECT * FROM SPOOL").Empty());
  EXPECT_EQ(Register("RPJ018").archivo, "00000001.PRN");
}

// Two programs registering at the same moment never get the same name.
TEST_F(SpoolTest, TwoConnectionsRegisteringTogetherGetDistinctNames) {
  constexpr int kEach = 15;
  std::vector<std::string> names[2];
  std::string failures[2];
  std::vector<std::thread> programs;
  for (int p = 0; p < 2; ++p) {
    // Each thread opens its own connection and registers under its own code, so only the shared
    // file numbers can collide.
    programs.emplace_back([&, p] {
      try {
        db::Database db = db::Database::Open(Path());
        for (int i = 0; i < kEach; ++i)
          names[p].push_back(
              RegistraSpool(db, p == 0 ? "RPJ018" : "RPJ019", "U", 6, "20500000008", "", clock_).archivo);
      } catch (const std::exception& e) {
        // The failure is kept as text so that the main thread can assert on it after join.
        failures[p] = e.what();
      }
    });
  }
  for (auto& t : programs) t.join();
  EXPECT_EQ(failures[0], "");
  EXPECT_EQ(failures[1], "");
  std::set<std::string> distinct(names[0].begin(), names[0].end());
  distinct.insert(names[1].begin(), names[1].end());
  // Thirty distinct names with 00000030 as the highest mean each number from 1 to 30 was given out
  // exactly once.
  EXPECT_EQ(distinct.size(), 2u * kEach);
  EXPECT_EQ(*distinct.rbegin(), "00000030.PRN");
}

}  // namespace
}  // namespace zev::family
