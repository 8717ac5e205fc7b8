// 100,000 box rows of the DET shape inserted in one transaction through the layer and, in
// the same repetitions, through the raw SQLite API with one prepared statement; prints the ratio.
#include <sqlite3.h>

#include "Ratio.h"
#include "Scratch.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/database/Database.h"

namespace {

namespace fs = std::filesystem;
using zev::db::ColumnDef;
using zev::db::ColumnType;

// The count of rows each run inserts, on both sides; Ruc and Box spread it over distinct keys.
constexpr int kRows = 100'000;

// The eight columns, in the order the eight placeholders of both inserts fill them.
const std::vector<ColumnDef> kDetShape{
    {"tip_doc_d", ColumnType::Byte, 0, false},  {"doc_id_d", ColumnType::Text, 15, false},
    {"periodo", ColumnType::Text, 6, false},    {"formulario", ColumnType::Text, 4, false},
    {"casilla", ColumnType::Text, 3, false},    {"i_valor", ColumnType::Text, 15, true},
    {"idcasilla", ColumnType::Text, 2, false},  {"cNumero", ColumnType::Text, 6, false},
};

// A fresh database with the DET shape, its key and its rules, made before each run; the RUC
// varies by row so the key holds.
class Fresh {
 public:
  explicit Fresh(const zev::bench::Scratch& scratch, const char* name) : file_(scratch.File(name)) {}
  // The old connection is closed before its file and its WAL and shared-memory sidecars are
  // removed, so each run starts on an empty table and the inserts meet no row left from a run
  // before.
  void Make() {
    db_.Close();
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file_ + suffix);
    db_ = zev::db::Database::Create(file_);
    db_.CreateTable("DET", kDetShape);
    db_.AddPrimaryKey("DET", {"PK_DET", {"tip_doc_d", "doc_id_d", "periodo", "formulario", "casilla"}});
  }
  zev::db::Database& Db() { return db_; }

 private:
  std::string file_;
  zev::db::Database db_;
};

// Each RUC takes 900 consecutive rows and Box cycles 100 to 999 within it: i=899 gives 20000000000
// and box 999, i=900 gives 20000000001 and box 100, so no two rows share the five key columns.
std::string Ruc(int i) { return std::to_string(20000000000LL + i / 900); }
std::string Box(int i) { return std::to_string(i % 900 + 100); }

// The RAII transaction wraps all the inserts, so the layer is measured under one commit, as the
// raw side is.
void Layer(zev::db::Database& db) {
  zev::db::Transaction unit(db);
  for (int i = 0; i < kRows; ++i)
    db.Execute("INSERT INTO DET VALUES (?,?,?,?,?,?,?,?)",
               {6, Ruc(i), "2005", "0917", Box(i), std::to_string(i * 37), "01", "123456"});
  unit.Commit();
}

// One statement is prepared once and reset after each step; per-row strings are bound
// SQLITE_TRANSIENT because they die at the loop's end, and literals SQLITE_STATIC.
void RawApi(sqlite3* h) {
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(h, "INSERT INTO DET VALUES (?,?,?,?,?,?,?,?)", -1, &stmt, nullptr);
  for (int i = 0; i < kRows; ++i) {
    const std::string ruc = Ruc(i), box = Box(i), value = std::to_string(i * 37);
    sqlite3_bind_int(stmt, 1, 6);
    sqlite3_bind_text(stmt, 2, ruc.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 3, "2005", -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 4, "0917", -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 5, box.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 6, value.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 7, "01", -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 8, "123456", -1, SQLITE_STATIC);
    sqlite3_step(stmt);
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  zev::bench::Harness harness(argc, argv);
  const zev::bench::Scratch scratch("database");
  Fresh layer(scratch, "layer.db"), raw(scratch, "raw.db");
  // Each entry's last lambda remakes its database before a run, so both sides always insert into
  // the same empty shape.
  harness.Add({"layer inserts", [&] { Layer(layer.Db()); }, [&] { layer.Make(); }})
      .Add({"raw API inserts", [&] { RawApi(raw.Db().Handle()); }, [&] { raw.Make(); }})
      .Ratio("ratio layer/raw API (aim: at most 1.3)", "layer inserts", "raw API inserts");
  return harness.Run();
}
