// zevresum run as the host runs it, without a display: one quoted argument in, the spool row,
// the spool report, the plain summary, its text rendering and the copy in the work folder out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/host/SingleCopy.h"
#include "support/Programs.h"
#include "support/ResumenTesting.h"

namespace zev::testing {
namespace {

namespace fs = std::filesystem;

class SummaryProgramTest : public ResumenFamilyTest {
 protected:
  static ProgramRun Resume(const std::string& linea) {
    ProgramOptions o;
    o.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    return RunProgram({Program("zevresum").string(), linea}, o);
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

}  // namespace
}  // namespace zev::testing
