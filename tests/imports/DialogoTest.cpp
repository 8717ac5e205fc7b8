// The import dialog: its window, the file it looks for, the shape pass that stops a bad file
// before anything is written, and the run that writes rows, counts them and reports.
#include <gtest/gtest.h>

#include "imports/ImportaTesting.h"
#include "runtime/Errors.h"
#include "support/Contribuyente.h"

namespace zev::imports {
namespace {

using ::zev::testing::kRucEjemplo;
using testing::kYaExiste;

// A retention record with ten separators, the count the shape pass wants for this dialog; its
// document type 1 and number 12345678 are what later runs match an existing row on.
constexpr const char* kBueno = "1|12345678||perez|lopez|juan||20050301|100000|20050415|";

class DialogoTest : public testing::ImportaTest {};

TEST_F(DialogoTest, EachDialogShowsItsCaptionHelpAndExpectedFile) {
  struct Caso {
    testing::Dialogo d;
    const char* titulo;
    int ayuda;
    int topFrame3;
  };
  const Caso casos[] = {
      {testing::Retenciones(), "Importar Detalle de Retención 4.1% - Distribución de Utilidades", 1055, 4185},
      {testing::Casilla("304"), "Importar Detalle de Casilla 304", 1038, 4125},
      {testing::Socios(), "Importar Detalle de Socios", 1048, 4185},
  };
  for (const auto& c : casos) {
    // The handler must be registered before AbreFormulario below opens the window modally, and
    // pressing cmCancelar inside it is what lets AbreFormulario return for the next case.
    desktop.OnModal(c.d.ventana, [&](forms::Form& f) {
      EXPECT_EQ(f.Caption(), c.titulo);
      EXPECT_EQ(f.HelpContextID, c.ayuda);
      EXPECT_EQ(f.Get<forms::Frame>("Frame3").Top(), c.topFrame3);
      // Before any run the counters use this padded wording; after a run they switch to the
      // shorter "n  Registros Adicionados." style the other tests check.
      EXPECT_EQ(Rotulo(f, "lblTransferidos"), "0          Registros Transferidos");
      EXPECT_EQ(Rotulo(f, "lblModificados"), "0          Registros Modificados");
      EXPECT_EQ(Rotulo(f, "lblRechazados"), "0          Registros Rechazados");
      auto& archivos = f.Get<forms::FileList>("flFiles");
      EXPECT_FALSE(archivos.Enabled());
      EXPECT_EQ(archivos.Pattern(), c.d.archivo);
      // The folder list always opens at "/", which is why CaminaA asserts that root before walking
      // down to the data folder.
      EXPECT_EQ(f.Get<forms::DirList>("DirDirectorio").Path(), "/");
      forms::user::Click(f.Get<forms::CommandButton>("cmCancelar"));
    });
    shell::ModObjetos::AbreFormulario(ctx, kRucEjemplo, 0, c.d.clave, "", "", false, "", c.d.datos);
  }
}

TEST_F(DialogoTest, AnotherTaxpayersFileIsNoFileToImport) {
  // The name keeps the 0917 prefix and suffix but carries another taxpayer's number, so the dialog
  // finds nothing to import and registers no report.
  Archivo("091720100070970RETENC41.TXT", {kBueno});
  Importa(testing::Retenciones(), {"En el directorio no existen archivos a importar."}, false);
  EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical);
  EXPECT_EQ(desktop.Messages().back().title, "Importar Detalle de Retención 4.1% - Distribución de Utilidades");
  EXPECT_TRUE(Spool().empty());
}

TEST_F(DialogoTest, TheNameIsFoundWhateverItsCase) {
  // A lower-case suffix is still matched, and the single good line is added.
  Archivo("0917" + std::string(kRucEjemplo) + "retenc41.txt", {kBueno});
  Importa(testing::Retenciones(), {}, false,
          [&](forms::Form& f) { EXPECT_EQ(Rotulo(f, "lblTransferidos"), "1  Registros Adicionados."); });
  EXPECT_EQ(Cuenta("TMPF917REDUIT"), 1);
}

TEST_F(DialogoTest, ABadlyShapedFileStopsBeforeAnythingIsWritten) {
  const std::string n = "0917" + std::string(kRucEjemplo) + "RETENC41.TXT";
  const std::string sinFin = "Cada línea del archivo debe terminar con el separardor |";
  const std::string campos = "El archivo de Importación no tiene el número de campos correctos";
  struct Caso {
    const char* que;
    std::string bytes;
    std::string mensaje;
  };
  // The shape pass trims each line and wants it to end in "|", to have the dialog's separator
  // count and to have its last separator before index 255; an empty line fails the first rule.
  const Caso casos[] = {
      {"no final separator", std::string(kBueno) + "x\r\n", sinFin},
      {"blanks after the last one are fine, a field too many is not", std::string(kBueno) + "|  \r\n", campos},
      {"a field too few", "1|12345678||perez|lopez|juan||20050301|100000|\r\n", campos},
      {"an empty line after the last", std::string(kBueno) + "\r\n\r\n", sinFin},
      {"an empty line between", std::string(kBueno) + "\r\n\r\n" + kBueno + "\r\n", sinFin},
      {"a line ended by CR alone, then an empty one", std::string(kBueno) + "\r\r\n", sinFin},
      {"an empty file", "", "Error Número 62 - La entrada se ha pasado del final del archivo"},
      {"a separator past character 255", std::string(250, ' ') + kBueno + "\r\n", "Error Número 6 - Desbordamiento"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    // Bytes writes exactly what is given, so the CR and LF patterns reach the dialog unchanged;
    // Archivo would end each line with CR LF.
    Bytes(n, c.bytes);
    Importa(testing::Retenciones(), {c.mensaje}, false);
    // No row and no spool entry: the shape pass ends the run before anything is written or any
    // report is registered.
    EXPECT_EQ(Cuenta("TMPF917REDUIT"), 0);
    EXPECT_TRUE(Spool().empty());
  }
}

TEST_F(DialogoTest, AGoodRecordIsAddedThenRewrittenAndReported) {
  Archivo(testing::Retenciones().archivo, {kBueno});
  Importa(testing::Retenciones(), {}, false, [&](forms::Form& f) {
    EXPECT_EQ(Rotulo(f, "lblTransferidos"), "1  Registros Adicionados.");
    EXPECT_EQ(Rotulo(f, "lblModificados"), "0  Registros Modificados.");
    EXPECT_EQ(Rotulo(f, "lblRechazados"), "0  Registros Rechazados.");
  });
  // Retention is 4.1% of the base, 100000 × 0.041 = 4100; the PARAM rate from SetUp starts within
  // the declaration's year and is not used. The empty third field comes back as 1 and the names
  // are joined and upper-cased.
  EXPECT_EQ(Filas("TMPF917REDUIT",
                  {"tipo_doc", "nro_doc", "tipo_des", "des_nom_razon", "des_apellido_p", "des_apellido_m",
                   "des_nombres", "fec_dist_div", "fec_pago", "mto_imp_base", "mto_retenc", "cNumero", "Semana"},
                  "nro_doc"),
            (std::vector<std::string>{
                "1|12345678|1|PEREZ LOPEZ, JUAN|PEREZ|LOPEZ|JUAN|2005-03-01|2005-04-15|100000|4100|000000|0"}));
  // One spool row per run: report code, sequence file, the user set in SetUp, then document type 6
  // and the declaring RUC.
  EXPECT_EQ(Spool(), (std::vector<std::string>{"RPJ021|00000001.PRN|CONTADOR|6|" + std::string(kRucEjemplo)}));
  const auto cabecera = Reporte();
  // Twelve heading lines and no body, since nothing was rewritten or refused.
  ASSERT_EQ(cabecera.size(), 12u);
  EXPECT_EQ(cabecera[0], "<!font!>Courier New<!/font!>");
  EXPECT_EQ(cabecera[1], "<!nHojas!>1<!/nHojas!>");
  EXPECT_EQ(cabecera[4], "pPos|100|970|     15/03/2006" + std::string(90, ' ') + "Pag . 1|False|8|0|");
  EXPECT_EQ(cabecera[11], "<!/bold!>");
  EXPECT_TRUE(previas_.empty());

  // The same file again: the record now exists, so it is rewritten rather than added, and the
  // preview opened this time is closed and recorded.
  Importa(testing::Retenciones(), {}, true, [&](forms::Form& f) {
    EXPECT_EQ(Rotulo(f, "lblTransferidos"), "0  Registros Adicionados.");
    EXPECT_EQ(Rotulo(f, "lblModificados"), "1  Registros Modificados.");
  });
  EXPECT_EQ(Cuenta("TMPF917REDUIT"), 1);
  EXPECT_EQ(previas_.size(), 1u);
  const auto reporte = Reporte();
  // One body line more than the heading, at row 2860, giving type, number and the already-exists
  // text.
  ASSERT_EQ(reporte.size(), 13u);
  EXPECT_EQ(reporte[12], "pPos|100|2860|" + std::string(10, ' ') + "1" + std::string(11, ' ') + "12345678" +
                             std::string(12, ' ') + kYaExiste + "|False|8|0|");
}

TEST_F(DialogoTest, AReportThatCannotBeOpenedStopsTheRunWithNothingImported) {
  Archivo(testing::Retenciones().archivo, {kBueno});
  // The report folder does not exist, so opening the report file fails with error 76.
  ctx.sRutaRPT = (raiz_ / "sin-carpeta").string();
  Importa(testing::Retenciones(),
          {"Error Número 76 - " + rt::RuntimeError(rt::err::PathNotFound).Description()}, false,
          [&](forms::Form& f) { EXPECT_EQ(Rotulo(f, "lblTransferidos"), "0          Registros Transferidos"); });
  EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical);
  EXPECT_EQ(Cuenta("TMPF917REDUIT"), 0);
  // The report was registered before its file failed; the row stays, as the spool keeps it.
  EXPECT_EQ(Spool().size(), 1u);
  EXPECT_TRUE(previas_.empty());
}

TEST_F(DialogoTest, TheCountsOfARunAddUpAndASecondRunStartsThemAfresh) {
  // Two identical records and one with an empty first field: the first is added, its twin rewrites
  // it, the third is refused.
  Archivo(testing::Retenciones().archivo,
          {kBueno, kBueno, "|12345678||perez|lopez|juan||20050301|100000|20050415|"});
  Importa(testing::Retenciones(), {}, true, [&](forms::Form& f) {
    EXPECT_EQ(Rotulo(f, "lblTransferidos"), "1  Registros Adicionados.");
    EXPECT_EQ(Rotulo(f, "lblModificados"), "1  Registros Modificados.");
    EXPECT_EQ(Rotulo(f, "lblRechazados"), "1  Registros Rechazados.");
    // Importa's handler served the first preview, so the second click needs its own.
    desktop.OnModal(shell::ModObjetos::kVistaPrevia, [this](forms::Form& p) {
      previas_.push_back(p.Caption());
      p.Unload();
    });
    forms::user::Click(f.Get<forms::CommandButton>("cmdTransferir"));
    // The counts restart at zero for the second run: both good lines now match the existing row
    // and count as rewritten.
    EXPECT_EQ(Rotulo(f, "lblTransferidos"), "0  Registros Adicionados.");
    EXPECT_EQ(Rotulo(f, "lblModificados"), "2  Registros Modificados.");
  });
  EXPECT_EQ(previas_.size(), 2u);
  EXPECT_EQ(Spool().size(), 2u);
  EXPECT_EQ(Cuenta("TMPF917REDUIT"), 1);
}

// A run over a declaration with no rows yet knows its own rows: a number spelt with a blank is
// another document, and the first one met again is rewritten, as the table says.
TEST_F(DialogoTest, ARunWithoutEarlierRowsTellsItsRepeatsAsTheTableDoes) {
  Archivo(testing::Retenciones().archivo,
          {kBueno, "1| 12345678||perez|lopez|juan||20050301|100000|20050415|",
           "1|12345678||perez|lopez|ana||20050301|100000|20050415|"});
  Importa(testing::Retenciones(), {}, true, [&](forms::Form& f) {
    EXPECT_EQ(Rotulo(f, "lblTransferidos"), "2  Registros Adicionados.");
    EXPECT_EQ(Rotulo(f, "lblModificados"), "1  Registros Modificados.");
  });
  // Ordered by nro_doc, so the number with a leading blank sorts first; ANA replaced JUAN on the
  // unspaced number.
  EXPECT_EQ(Filas("TMPF917REDUIT", {"nro_doc", "des_nombres"}, "nro_doc"),
            (std::vector<std::string>{" 12345678|JUAN", "12345678|ANA"}));
}

}  // namespace
}  // namespace zev::imports
