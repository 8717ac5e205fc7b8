// The summary builder over a family's declaration: the command line's fields, the lines of both
// files, the payment and rectification rules, and reads that fail and end the run.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "platform/profile/Profile.h"
#include "summary/SummaryTesting.h"

namespace zev::summary {
namespace {

using testing::Cabecera;
using Resumen = SummaryTest;
using ::zev::testing::kRucEjemplo;

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

TEST(CortaLinea, CutsTheSixFieldsByPosition) {
  struct Case {
    const char* linea;
    Envio envio;
  };
  const Case cases[] = {
      {"0620100066603    0917200500000001234", {"06", "20100066603    ", "0917", "200500", "0", "00001234"}},
      {"0620100066603    0917200500000001234XYZ", {"06", "20100066603    ", "0917", "200500", "0", "00001234"}},
      {"0620100066603    09172005", {"06", "20100066603    ", "0917", "2005", "", ""}},
      {"0", {"0", "", "", "", "", ""}},
      {"", {}},
  };
  for (const auto& c : cases) {
    const Envio e = CortaLinea(c.linea);
    EXPECT_EQ((std::vector{e.sTipDocD, e.sDocIdD, e.sFormEnvio, e.sPerEnvio, e.sMarcaEnvio, e.sNumEnvio}),
              (std::vector{c.envio.sTipDocD, c.envio.sDocIdD, c.envio.sFormEnvio, c.envio.sPerEnvio, c.envio.sMarcaEnvio,
                           c.envio.sNumEnvio}))
        << c.linea;
  }
}

TEST_F(Resumen, WritesTheSpoolPageAndThePlainSummaryOfACashDeclaration) {
  Declara();
  EXPECT_EQ(Genera(), "0917200500000001234");
  const std::string renta = "Renta " + Blanks(8) + "1,234,567" + Blanks(7) + "1,234,567";
  EXPECT_EQ(Lines("RPT/0917200500000001234.PRN"),
            (std::vector<std::string>{"DOCUMENTO      : RUC  20100066603", "RAZON SOCIAL   : EMPRESA DEMO SAC",
                                      "FORMULARIO     : 0917-ZEV Renta Anual", "PERIODO        : 2005",
                                      "FORMA DE PAGO  : EFECTIVO", "RECTIFICATORIA : NO", " ",
                                      "TRIBUTO    IMP.RESULT.     MONTO PAGO", renta,
                                      "ITF   " + Blanks(16) + "0" + Blanks(15) + "0", "TOTAL" + renta.substr(5), " ",
                                      "NC 00001234  Fec.Generación: 09/03/2006"}));
  const auto spool = Lines("RPT/00000042.PRN");
  ASSERT_EQ(spool.size(), 19u);
  EXPECT_EQ(std::vector<std::string>(spool.begin(), spool.begin() + 8),
            (std::vector<std::string>{"<!font!>Courier New<!/font!>", "<!nHojas!>1<!/nHojas!>",
                                      "<!Orientacion!>V<!/Orientacion!>", "<!Color!>&H80000005&<!/Color!>",
                                      "pPos|300|350|09/03/2006|False|10|0|", "pPos|5500|350|Pag. 01/01|False|10|0|",
                                      "pPos|300|600|00:00:00|false|10|0|",
                                      "pPos|1300|1100|Resumen de envío - Formulario 0917|false|10|0|"}));
  EXPECT_EQ(spool[16], "pPos|300|4250|ITF   " + Blanks(20) + "0" + Blanks(17) + "0|False|10|0|");
  EXPECT_EQ(spool[18], "pPos|300|5000|NC 00001234  Fec.Generación: 09/03/2006|False|10|0|");
}

// Each read of the header leaves its statement in the trace, its values written in.
TEST_F(Resumen, TheTraceReadsTheHeadersStatement) {
  Declara();
  Genera();
  const std::string sentencia =
      "SELECT * FROM CAB WHERE Tip_doc_d=6 AND Doc_id_d='20100066603'  AND PERIODO='2005' AND Formulario='0917'";
  EXPECT_EQ(Lines("Trace.txt"), (std::vector<std::string>{sentencia, sentencia}));
}

// The payment lines and the rectification of the plain summary, between its period and its
// empty line.
TEST_F(Resumen, ChoosesThePaymentLinesAndTheRectification) {
  struct Case {
    Cabecera cab;
    std::vector<std::string> lines;
  };
  const db::Value null;
  const Case cases[] = {
      {{.rectifica = ""}, {"FORMA DE PAGO  : EFECTIVO", "RECTIFICATORIA : SI"}},
      {{.rectifica = null}, {"FORMA DE PAGO  : EFECTIVO", "RECTIFICATORIA : NO"}},
      {{.rectifica = "1"}, {"FORMA DE PAGO  : EFECTIVO", "RECTIFICATORIA : SI"}},
      {{.cheque = "2500", .banco = "02", .nroCheque = "77", .rectifica = "0"},
       {"FORMA DE PAGO  : EFECTIVO", "FORMA DE PAGO  : CHEQUE", "BANCO          : 02 - CREDITO", "NUMERO CHEQUE  : 77",
        "RECTIFICATORIA : NO"}},
      {{.efectivo = " ", .cheque = ""}, {"FORMA DE PAGO  : EFECTIVO", "RECTIFICATORIA : NO"}},
      {{.efectivo = null, .cheque = " "}, {"RECTIFICATORIA : NO"}},
      {{.efectivo = " ", .cheque = "10", .banco = "99"},
       {"FORMA DE PAGO  : CHEQUE", "BANCO          : 99 - ", "NUMERO CHEQUE  : ", "RECTIFICATORIA : NO"}},
  };
  for (const auto& c : cases) {
    Db().Execute("DELETE FROM CAB");
    Db().Execute("DELETE FROM DET");
    Declara(c.cab);
    Genera();
    const auto plain = Lines("RPT/0917200500000001234.PRN");
    ASSERT_GE(plain.size(), 4u + c.lines.size());
    EXPECT_EQ(std::vector<std::string>(plain.begin() + 4, plain.begin() + 4 + static_cast<long>(c.lines.size())), c.lines)
        << c.lines.back();
    EXPECT_EQ(plain[4 + c.lines.size()], " ");
  }
}

// A box whose text is no amount counts as 0, and its line keeps its own label.
TEST_F(Resumen, ABoxWhoseTextIsNoAmountCountsAsZero) {
  Declara({.efectivo = " ", .cheque = "2500", .banco = "02"});
  Db().Execute("UPDATE DET SET i_valor='abc' WHERE casilla='146'");
  Genera();
  const auto plain = Lines("RPT/0917200500000001234.PRN");
  ASSERT_EQ(plain.size(), 15u);
  EXPECT_EQ(plain[0], "DOCUMENTO      : RUC  20100066603");
  EXPECT_EQ(plain[1], "RAZON SOCIAL   : EMPRESA DEMO SAC");
  EXPECT_EQ(plain[10], "Renta " + Blanks(16) + "0" + Blanks(7) + "1,234,567");
  EXPECT_EQ(Lines("RPT/00000042.PRN").size(), 21u);
}

// A table of the declaration, its boxes, its taxpayer or the code lists that cannot be read,
// or a spool that cannot register the report, ends the run with the engine's error: no summary
// of blanks and zeros, no spool report.
TEST_F(Resumen, AReadThatFailsEndsTheRunWithItsErrorAndRegistersNothing) {
  Declara({.efectivo = " ", .cheque = "2500", .banco = "02"});
  for (const char* table : {"CAB", "DET", "CONT", "PARAM", "SPOOL"}) {
    SCOPED_TRACE(table);
    const auto rename = [&](const std::string& from, const std::string& to) {
      auto db = Db();
      ASSERT_EQ(sqlite3_exec(db.Handle(), ("ALTER TABLE " + from + " RENAME TO " + to).c_str(), nullptr, nullptr, nullptr),
                SQLITE_OK);
    };
    rename(table, "APARTE");
    desktop.Answer(forms::MsgResult::OK);
    EXPECT_EQ(Main000(desktop, clock).Main({kLinea}), 1);
    rename("APARTE", table);
    ASSERT_FALSE(desktop.Messages().empty());
    EXPECT_EQ(Shown().back(), "zevresum: Error 3078\nNo se encuentra la tabla o consulta de entrada '" + std::string(table) + "'.");
    EXPECT_TRUE(Db().Query("SELECT * FROM SPOOL WHERE CodRep='RPJ019'").Empty());
    for (const char* file : {"RPT/00000042.PRN", "RPT/0917200500000001234.PRN", "TMP/0917200500000001234.TXT"})
      EXPECT_FALSE(std::filesystem::exists(Path(file))) << file;
  }
}

TEST_F(Resumen, AFamilyFolderOrAWorkFolderThatIsMissingEndsTheRunWithItsError) {
  Declara();
  std::filesystem::remove_all(Path("TMP"));
  desktop.Answer(forms::MsgResult::OK);
  EXPECT_EQ(resum.Main({kLinea}), 1);
  EXPECT_FALSE(std::filesystem::exists(Path("RPT/0917200500000001234.txt")));  // nothing without its copy

  ASSERT_TRUE(profile::ProfileFile("ZEVBASE.INI").Write("Options", "SysPath", Family() + "NADA/"));
  Main000 otro(desktop, clock);
  desktop.Answer(forms::MsgResult::OK);
  EXPECT_EQ(otro.Main({kLinea}), 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"zevresum: Error 76\nNo se ha encontrado la ruta de acceso",
                                               "zevresum: Error 76\nNo se ha encontrado la ruta de acceso"}));
  EXPECT_EQ(Db().Query("SELECT * FROM SPOOL WHERE CodRep='RPJ019'").size(), 0u);
}

// The same number under two document types is two taxpayers: the line's type chooses the header
// and the boxes read.
TEST_F(Resumen, ReadsTheDeclarationOfTheDocumentTypeItsLineNames) {
  Declara();
  auto db = Db();
  db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, fec_pro, Efectivo, cheque, bcolibrad, "
             "nrocheque, estado, rectifica, cNumero) VALUES (1, ?, '2005', '0917', '01/03/2006', '1500', ' ', ' ', ' ', "
             "0, '1', '1')",
             {kRucEjemplo});
  db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla, cNumero) "
             "VALUES (1, ?, '2005', '0917', '146', '77', '00', '1')",
             {kRucEjemplo});
  struct Case {
    const char* tipo;
    std::string rectifica, renta;
  };
  const Case cases[] = {
      {"06", "RECTIFICATORIA : NO", "Renta " + Blanks(8) + "1,234,567" + Blanks(7) + "1,234,567"},
      {"01", "RECTIFICATORIA : SI", "Renta " + Blanks(15) + "77" + Blanks(15) + "0"},
  };
  for (const auto& c : cases) {
    Genera(c.tipo + std::string(kLinea).substr(2));
    const auto plain = Lines("RPT/0917200500000001234.PRN");
    ASSERT_EQ(plain.size(), 13u) << c.tipo;
    EXPECT_EQ(plain[5], c.rectifica) << c.tipo;
    EXPECT_EQ(plain[8], c.renta) << c.tipo;
  }
}

// A run that fails once its files are written keeps none of them, nor its spool row: the
// earlier summary of the sending stays as it was.
TEST_F(Resumen, ARunThatFailsLateLeavesTheEarlierSummaryAsItWas) {
  Declara();
  ASSERT_EQ(resum.Main({kLinea}), 0);
  const char* files[] = {"RPT/0917200500000001234.PRN", "RPT/0917200500000001234.txt", "TMP/0917200500000001234.TXT"};
  std::vector<std::string> before;
  for (const char* f : files) before.push_back(Bytes("familia/" + std::string(f)));
  Db().Execute("UPDATE DET SET i_valor='999' WHERE casilla='146'");

  // The work folder goes while the summary is rendered, and comes back after the run.
  desktop.Post([&] { std::filesystem::rename(Path("TMP"), Path("TMP.aparte")); });
  desktop.Answer(forms::MsgResult::OK);
  EXPECT_EQ(Main000(desktop, clock).Main({kLinea}), 1);
  std::filesystem::rename(Path("TMP.aparte"), Path("TMP"));

  EXPECT_EQ(Shown(), std::vector<std::string>{"zevresum: Error 76\nNo se ha encontrado la ruta de acceso"});
  for (std::size_t i = 0; i < std::size(files); ++i) EXPECT_EQ(Bytes("familia/" + std::string(files[i])), before[i]) << files[i];
  EXPECT_EQ(Db().Query("SELECT * FROM SPOOL WHERE CodRep='RPJ019'").size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(Path("RPT/00000043.PRN")));
  for (const char* folder : {"RPT", "TMP"})
    for (const auto& entry : std::filesystem::directory_iterator(Path(folder)))
      EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();  // nothing left written apart
}

}  // namespace
}  // namespace zev::summary
