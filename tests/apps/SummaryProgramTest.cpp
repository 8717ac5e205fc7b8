// zevresum run as the host runs it, without a display: one quoted argument in, the spool row,
// the spool report, the plain summary, its text rendering and the copy in the work folder out;
// and what it refuses, with status 1 and nothing registered or changed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "platform/host/SingleCopy.h"
#include "support/Programs.h"
#include "support/ResumenTesting.h"

namespace zev::testing {
namespace {

namespace fs = std::filesystem;

class SummaryProgramTest : public ResumenFamilyTest {
 protected:
  static ProgramOptions Console() {
    ProgramOptions o;
    o.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    return o;
  }
  static ProgramRun Resume(const std::vector<std::string>& argumentos, const ProgramOptions& o = Console()) {
    std::vector<std::string> argv{Program("zevresum").string()};
    argv.insert(argv.end(), argumentos.begin(), argumentos.end());
    return RunProgram(argv, o);
  }
  static ProgramRun Resume(const std::string& linea) { return Resume(std::vector{linea}); }
  // Every file of the family folder but the database's, with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Path(""))) {
      const std::string name = fs::relative(entry.path(), Path("")).string();
      if (entry.is_regular_file() && !name.starts_with("ZEVBASE.MDB")) files[name] = detail::Slurp(entry.path());
    }
    return files;
  }
  bool Holds(const std::vector<std::string>& lines, const std::string& line) const {
    return std::ranges::find(lines, line) != lines.end();
  }
  std::size_t SpoolRows() { return Db().Query("SELECT * FROM SPOOL WHERE CodRep='RPJ019'").size(); }
};

TEST_F(SummaryProgramTest, ACashDeclarationGivesItsSpoolRowReportAndPlainSummary) {
  Declara();
  const auto run = Resume(kLinea);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");

  const auto row = Db().Query("SELECT * FROM SPOOL WHERE CodRep='RPJ019'");
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row.First()["Secuencia"].Text(), "000001");
  EXPECT_EQ(row.First()["Archivo"].Text(), "00000042.PRN");
  EXPECT_EQ(row.First()["Usuario"].Text(), "ADMIN");
  EXPECT_EQ(row.First()["TIP_DOC_D"].Integer(), 6);
  EXPECT_EQ(row.First()["Doc_id_d"].Text(), "20100066603    ");

  const auto spool = Lines("RPT/00000042.PRN");
  EXPECT_EQ(spool.size(), 19u);
  EXPECT_TRUE(Holds(spool, "pPos|300|1500|DOCUMENTO       : RUC  20100066603|False|10|0|"));
  EXPECT_TRUE(Holds(spool, "pPos|300|4000|Renta " + std::string(12, ' ') + "1,234,567" + std::string(9, ' ') +
                               "1,234,567|False|10|0|"));
  EXPECT_TRUE(Holds(spool, "pPos|300|2000|FORMULARIO      : 0917-ZEV Renta Anual 2005|False|10|0|"));
  EXPECT_TRUE(Holds(spool, "pPos|300|2500|FORMA DE PAGO   : EFECTIVO|False|10|0|"));
  EXPECT_TRUE(Holds(spool, "pPos|300|3250|RECTIFICATORIA  : NO|False|10|0|"));

  const auto plain = Lines("RPT/0917200500000001234.PRN");
  EXPECT_EQ(plain.size(), 13u);
  EXPECT_EQ(plain[2], "FORMULARIO     : 0917-ZEV Renta Anual");
  EXPECT_EQ(Lines("RPT/0917200500000001234.txt"), plain);
  EXPECT_EQ(Lines("TMP/0917200500000001234.TXT"), plain);
  const auto trace = Lines("Trace.txt");
  EXPECT_EQ(trace, std::vector<std::string>(2, "SELECT * FROM CAB WHERE Tip_doc_d=6 AND Doc_id_d='20100066603'  AND "
                                               "PERIODO='2005' AND Formulario='0917'"));
}

TEST_F(SummaryProgramTest, AMonthlyDeclarationPaidByChequeShowsItsPeriodBankAndRectification) {
  Declara({.periodo = "200512", .efectivo = " ", .cheque = "2500", .banco = "02", .nroCheque = "00012345", .rectifica = "1"});
  const auto run = Resume("0620100066603    0917200512100001234");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto spool = Lines("RPT/00000042.PRN");
  for (const char* text : {"PERIODO         : 12/2005", "FORMA DE PAGO   : CHEQUE", "BANCO           : 02 - CREDITO",
                           "NUMERO CHEQUE   : 00012345", "RECTIFICATORIA  : SI"})
    EXPECT_NE(std::ranges::find_if(spool, [&](const std::string& l) { return l.find(text) != std::string::npos; }), spool.end())
        << text;
  EXPECT_EQ(spool.size(), 21u);
  const auto plain = Lines("RPT/0917200512100001234.PRN");
  EXPECT_EQ(plain.size(), 15u);
  EXPECT_EQ(Lines("TMP/0917200512100001234.TXT"), plain);
}

TEST_F(SummaryProgramTest, ARucWithoutHeaderGivesEmptyFilesAndNoMessage) {
  const auto run = Resume(kLinea);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(SpoolRows(), 1u);
  for (const char* file : {"RPT/00000042.PRN", "RPT/0917200500000001234.PRN", "RPT/0917200500000001234.txt",
                           "TMP/0917200500000001234.TXT"})
    EXPECT_EQ(Lines(file), std::vector<std::string>{}) << file;
}

TEST_F(SummaryProgramTest, ASecondCopyAndALockedDatabaseAreToldAndWriteNothing) {
  Declara();
  {
    const auto first = host::SingleCopy::Acquire("zevresum");
    ASSERT_TRUE(first);
    const auto run = Resume(kLinea);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.err, "Presentación Telemática: La aplicación ya se encuentra en Ejecución\n");
  }
  {
    auto holder = db::Database::Open(Family() + "ZEVBASE.MDB", db::OpenOptions{.exclusive = true});
    const auto run = Resume(kLinea);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.err, "Error de Conección: 3051- Base esta bloqueda\n");
  }
  EXPECT_EQ(SpoolRows(), 0u);
  EXPECT_FALSE(fs::exists(Path("RPT/00000042.PRN")));
  EXPECT_FALSE(fs::exists(Path("RPT/0917200500000001234.PRN")));
  EXPECT_FALSE(fs::exists(Path("Trace.txt")));
}

// A runtime folder another account made: after `su`, which keeps the first account's session
// folder, or, without one, the temporary folder made first by someone else. The refusal ends
// the run with its message and status 1, and nothing is registered.
TEST_F(SummaryProgramTest, ARuntimeFolderOfAnotherAccountIsToldAndEndsTheRun) {
  if (::geteuid() != 0) GTEST_SKIP() << "a folder of another account needs root to make";
  Declara();
  // An account of this test's own, so that no other run meets its temporary folder.
  const auto cuenta = static_cast<uid_t>(200000 + ::getpid() % 100000);
  auto sinSesion = Console();
  sinSesion.unset.push_back("XDG_RUNTIME_DIR");
  sinSesion.account = cuenta;
  struct Case {
    const char* what;
    fs::path folder;
    ProgramOptions options;
  };
  const Case cases[] = {
      {"the session's folder", root_ / "run" / "zev", Console()},
      {"the temporary folder, without a session folder", "/tmp/zev-" + std::to_string(cuenta), sinSesion},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(c.folder);
    fs::create_directories(c.folder);
    ASSERT_EQ(::chown(c.folder.c_str(), 65534, 65534), 0);
    const auto run = Resume({kLinea}, c.options);
    fs::remove_all(c.folder);
    EXPECT_EQ(run.signal, 0) << run.err;
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zevresum: No se puede usar la carpeta " + c.folder.string() + ": pertenece a otro usuario\n");
  }
  EXPECT_EQ(SpoolRows(), 0u);
}

TEST_F(SummaryProgramTest, ALockFileThatCannotBeMadeIsToldAndEndsTheRun) {
  Declara();
  const fs::path lock = root_ / "run" / "zev" / "zevresum.lock";
  fs::create_directories(lock);  // a folder where the file should be: it cannot be opened
  const auto run = Resume({kLinea}, Console());
  fs::remove_all(lock);
  EXPECT_EQ(run.signal, 0) << run.err;
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, ::testing::StartsWith("zevresum: No se pudo abrir " + lock.string()));
  EXPECT_EQ(SpoolRows(), 0u);
}

TEST_F(SummaryProgramTest, ACommandLineThatIsNotOneArgumentOf36CharactersIsRefusedBeforeAnything) {
  Declara();
  const std::string mensaje =
      "zevresum: Se necesita un solo argumento de 36 caracteres, entre comillas: tipo de documento (2), número de documento "
      "(15, completado con blancos, sin comillas, tabuladores, saltos de línea ni otros caracteres de control), "
      "formulario (4), periodo (6, aaaamm), marca (1) y número de envío (8), estos cuatro sin \"\\\" ni \"/\". "
      "Por ejemplo: \"0620100066603    0917200500000001234\".\n";
  struct Case {
    const char* what;
    std::vector<std::string> argumentos;
  };
  const std::string linea = kLinea;
  const Case cases[] = {
      {"none", {}},
      {"empty", {""}},
      {"35 characters", {linea.substr(0, 35)}},
      {"37 characters", {linea + "5"}},
      {"35 characters in 36 bytes", {"0620100066603Ñ  0917200500000001234"}},
      {"two arguments that join into the line", {"0620100066603", "   0917200500000001234"}},
      {"two arguments", {linea, linea}},
      {"a separator in the sending's fields", {linea.substr(0, 28) + "..\\..\\xy"}},
      {"a tab in the document number", {linea.substr(0, 8) + "\t" + linea.substr(9)}},
      {"a line break in the document number", {linea.substr(0, 13) + "\n" + linea.substr(14)}},
      {"a quote in the document number", {linea.substr(0, 8) + "'" + linea.substr(9)}},
      {"a double quote in the document number", {linea.substr(0, 8) + "\"" + linea.substr(9)}},
  };
  const auto before = Files();
  for (const auto& c : cases) {
    const auto run = Resume(c.argumentos);
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.err, mensaje) << c.what;
  }
  EXPECT_EQ(SpoolRows(), 0u);
  EXPECT_EQ(Files(), before);
}

TEST_F(SummaryProgramTest, TheArgumentsCharactersAreCountedNotItsBytes) {
  const auto run = Resume("06ÑANDU SAC      0917200500000001234");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto row = Db().Query("SELECT * FROM SPOOL WHERE CodRep='RPJ019'");
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row.First()["Doc_id_d"].Text(), "ÑANDU SAC      ");
  EXPECT_TRUE(fs::exists(Path("TMP/0917200500000001234.TXT")));
}

// A run that fails after an earlier good one of the same sending leaves that one's files
// byte for byte, though the declaration changed in between, and registers nothing.
TEST_F(SummaryProgramTest, AFailedRunLeavesTheEarlierSummaryAsItWas) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string message;
  };
  const Case cases[] = {
      {"a read-only rendering",
       [&] { fs::permissions(Path("RPT/0917200500000001234.txt"), fs::perms::owner_read | fs::perms::group_read); },
       "zevresum: Error 75\nError de acceso a la ruta o el archivo\n"},
      {"a read-only copy",
       [&] { fs::permissions(Path("TMP/0917200500000001234.TXT"), fs::perms::owner_read | fs::perms::group_read); },
       "zevresum: Error 75\nError de acceso a la ruta o el archivo\n"},
  };
  Declara();
  int importe = 0;
  for (const auto& c : cases) {
    Db().Execute("DELETE FROM SPOOL WHERE CodRep='RPJ019'");
    ASSERT_EQ(Resume(kLinea).status, 0) << c.what;
    Db().Execute("UPDATE DET SET i_valor=? WHERE casilla='146'", {std::to_string(importe += 1000)});
    c.arrange();
    const auto before = Files();
    auto o = Console();
    o.withoutOverride = true;
    const auto run = Resume({kLinea}, o);
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.err, c.message) << c.what;
    EXPECT_EQ(Files(), before) << c.what;
    EXPECT_EQ(SpoolRows(), 1u) << c.what;
    for (const char* f : {"RPT/0917200500000001234.txt", "TMP/0917200500000001234.TXT"})
      fs::permissions(Path(f), fs::perms::owner_read | fs::perms::owner_write);
  }
}

// After a good run of a sending, a run that cannot register its spool report (the table gone,
// a damaged page of it or of its key), cannot read the declaration (a damaged page of its header
// or of its box rows) or does not find it any more ends with status 1 and its message,
// registers nothing and leaves the earlier summary byte for byte.
TEST_F(SummaryProgramTest, AReadThatFailsOrAMissingDeclarationLeavesTheEarlierSummary) {
  Declara();
  ASSERT_EQ(Resume(kLinea).status, 0);
  const fs::path base = Path("ZEVBASE.MDB");
  const auto quiet = [&] {  // every change in the main file, none left in the journal
    Db().Query("PRAGMA wal_checkpoint(TRUNCATE)");
    for (const char* journal : {"-wal", "-shm"}) fs::remove(base.string() + journal);
  };
  quiet();
  const std::string good = detail::Slurp(base);
  // The first page of the table, or of its key's index.
  const auto damage = [&](const char* table, const char* type = "table") {
    return [&, table, type] {
      auto db = Db();
      const auto size = db.Query("PRAGMA page_size").First()[0].Integer();
      const auto root = db.Query("SELECT rootpage FROM sqlite_master WHERE tbl_name=? AND type=?",
                                 {std::string(table), std::string(type)})
                            .First()[0]
                            .Integer();
      db.Close();
      quiet();
      std::fstream file(base, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp((root - 1) * size);
      file.write(std::string(8, '\xff').data(), 8);
    };
  };
  const std::string damaged = "zevresum: Error 3343\nFormato de base de datos no reconocido: '" + fs::absolute(base).string() + "'.\n";
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string message;
    bool spoolLegible = true;
  };
  const Case cases[] = {
      {"a damaged page of the box rows", damage("DET"), damaged},
      {"a damaged page of the header", damage("CAB"), damaged},
      {"the declaration deleted",
       [&] {
         Db().Execute("DELETE FROM DET");
         Db().Execute("DELETE FROM CAB");
       },
       "zevresum: No se encontró la declaración de este envío: su resumen anterior se conserva sin cambios.\n"},
      {"the spool table dropped", [&] { Db().Execute("DROP TABLE SPOOL"); },
       "zevresum: Error 3078\nNo se encuentra la tabla o consulta de entrada 'SPOOL'.\n", false},
      {"a damaged page of the spool", damage("SPOOL"), damaged, false},
      {"a damaged page of the spool's key", damage("SPOOL", "index"), damaged, false},
  };
  const auto summary = [&] {  // the trace grows with every run
    auto files = Files();
    files.erase("Trace.txt");
    return files;
  };
  const auto before = summary();
  for (const auto& c : cases) {
    c.arrange();
    const auto run = Resume(kLinea);
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.err, c.message) << c.what;
    EXPECT_TRUE(summary() == before) << c.what;
    if (c.spoolLegible) {
      EXPECT_EQ(SpoolRows(), 1u) << c.what;
    }
    for (const char* journal : {"-wal", "-shm"}) fs::remove(base.string() + journal);
    std::ofstream(base, std::ios::binary | std::ios::trunc) << good;
  }
}

// The report folder on a file system that is full: the run says the write failed and why, in
// the words of a declaration's save, registers nothing and leaves the earlier summary.
TEST_F(SummaryProgramTest, AReportFolderWithoutRoomSaysTheDiskIsFull) {
  const fs::path rpt = Path("RPT");
  if (::mount("tmpfs", rpt.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "no se puede montar";
  struct Unmount {
    std::string at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{rpt.string()};
  Declara();
  ASSERT_EQ(Resume(kLinea).status, 0);
  Db().Execute("UPDATE DET SET i_valor='7' WHERE casilla='146'");
  {
    std::ofstream relleno(rpt / "relleno", std::ios::binary);
    const std::string bloque(4096, 'x');
    while (relleno.write(bloque.data(), bloque.size())) {
    }
  }
  const auto summary = [&] {  // the trace grows with every run
    auto files = Files();
    files.erase("Trace.txt");
    return files;
  };
  const auto before = summary();
  const auto run = Resume(kLinea);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "zevresum: Error 61\nNo se pudo escribir en " + rpt.string() +
                         "/: No hay espacio suficiente en el disco.\n");
  EXPECT_TRUE(summary() == before);
  EXPECT_EQ(SpoolRows(), 1u);
}

// Another program holds the write lock past the wait: the locked-database message, and the
// earlier summary stays.
TEST_F(SummaryProgramTest, ADatabaseHeldByAnotherWriterIsToldAndTheEarlierSummaryStays) {
  Declara();
  ASSERT_EQ(Resume(kLinea).status, 0);
  Db().Execute("UPDATE DET SET i_valor='7' WHERE casilla='146'");
  const auto before = Files();
  auto holder = Db();
  db::Transaction writing(holder, db::Transaction::Kind::Immediate);
  const auto run = Resume(kLinea);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Error de Conección: 3051- Base esta bloqueda\n");
  writing.Rollback();
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(SpoolRows(), 1u);
}

TEST_F(SummaryProgramTest, AnotherProgramsDatabaseIsRefusedUnchanged) {
  const fs::path database = Path("ZEVBASE.MDB");
  fs::remove(database);
  {
    auto other = db::Database::Create(database.string());
    other.Execute("CREATE TABLE notas (texto Text(10))");
    other.Query("PRAGMA journal_mode=DELETE");  // as another program may leave it
  }
  const std::string bytes = detail::Slurp(database);
  const auto before = Files();
  const auto run = Resume(kLinea);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("Error de Conección: Formato de base de datos no reconocido")) << run.err;
  EXPECT_TRUE(run.err.ends_with("\n3343\n")) << run.err;
  EXPECT_EQ(detail::Slurp(database), bytes);
  EXPECT_FALSE(fs::exists(database.string() + "-wal"));
  EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace zev::testing
