// The declaration report job: the page total counted from the detail topics, the order of
// the report's parts in its spool file, a sent declaration's history rows, and what is left
// and told when the layout or the job fails.
#include <gtest/gtest.h>

#include "printing/Hoja5.h"
#include "printing/Hojas.h"
#include "printing/HojasTrabajo.h"
#include "printing/ReporteTesting.h"
#include "printing/Trabajo.h"
#include "shell/RespuestasError.h"

namespace zev::printing::testing {
namespace {

// Spool file name that SetUp gives the job. Genera overwrites it on each run, so a test that runs
// the job twice can name a second file and read only that run's lines.
constexpr const char* kArchivo = "00000001.PRN";
// Line that every spool file in these tests opens with, before any page. When the counts fail it
// is the only line left, as the test of errors outside the layout shows.
const std::string kFuente = "<!font!>Courier New<!/font!>";
// Line that comes after the page total as the last line of the file. It is written whether the
// report ends normally or stops on a page.
const std::string kColor = "<!Color!>&H00FFFFC0&<!/Color!>";

// Builds the total line exactly as the job writes it, so whole lines can be compared. A report
// with no detail rows and no annexes ends with Total(7); with annexes it ends with Total(12).
std::string Total(int n) { return "<!nHojas!>" + std::to_string(n) + "<!/nHojas!>"; }

class TrabajoTest : public ReporteTest {
 protected:
  // Points the job's report folder at this fixture's scratch folder, so Genera can read the spool
  // back from carpeta_.
  void SetUp() override {
    ReporteTest::SetUp();
    ctx.sRutaRPT = carpeta_.string();
    ctx.sNombreArchivo = kArchivo;
  }

  // The spool file the job wrote.
  Lineas Genera(bool anexos, const std::string& archivo = kArchivo) {
    // Set before the run because it decides whether the worksheets are laid out after the pages
    // and how many sheets the job counts.
    ctx.impresion.bConAnexos = anexos;
    ctx.sNombreArchivo = archivo;
    // Runs the whole job: counts, layout and messages. It then reads back the file under carpeta_,
    // which is where SetUp sends the output.
    ImprimeReporte(ctx, "");
    return rt::ReadLines((carpeta_ / archivo).string());
  }

  // The counts of a report, without its file.
  struct Conteo {
    // Taken from the counts' iHojasReporte.
    long hojas;
    // Taken from the counts' existe flags.
    Temas temas;
  };
  // Builds a Reporte over a throwaway spool and runs only CuentaAnexos. This measures the page
  // total and topic flags without laying out any page. bConAnexos is set first because the annexes
  // change the total, for example 7 against 12 for an empty declaration.
  Conteo Cuenta(bool anexos) {
    ctx.impresion.bConAnexos = anexos;
    rt::TextFile spool((carpeta_ / "cuenta.PRN").string(), rt::TextFile::Mode::Output);
    Reporte reporte(ctx, spool);
    const Cuentas cuentas = CuentaAnexos(reporte);
    return {cuentas.iHojasReporte, cuentas.existe};
  }

  // The lines pages 1 to 5 write for the declaration.
  Lineas Paginas() {
    // Captures the lines of pages 1 to 5, in the order the job writes them. The first test expects
    // exactly these lines between the font line and the total.
    return Escribe([](Reporte& r) {
      pHoja1(r);
      pHoja2(r);
      pHoja3(r);
      pHoja4(r);
      pHoja5(r, {});
    });
  }
};

TEST_F(TrabajoTest, ADeclarationWithoutDetailRowsIsItsPagesBetweenTheFontAndTheTotal) {
  Registrada({{"100", "15000"}, {"113", "4500"}});
  // Preset to a value the job cannot produce, so the check below proves the job assigns the total
  // rather than keeping it.
  ctx.impresion.iTotalHojas = 99;
  const Lineas paginas = Paginas();

  Lineas sin = {kFuente};
  Agrega(sin, paginas);
  Agrega(sin, {Total(7), kColor});
  EXPECT_EQ(Genera(false), sin);
  // The page total kept in the context is 6, while the written total is 7.
  EXPECT_EQ(ctx.impresion.iTotalHojas, 6) << "pages 1 to 5 and the non-domiciled list";

  // The worksheets follow on the sheet after the non-domiciled list.
  const Lineas anexos = Escribe([](Reporte& r) {
    // The worksheets begin on sheet 6.
    r.SetHoja(6);
    ReporteAnexos1(r);
    // Boxes 317, 328 and 128, in this order, which is the order expected in the spool.
    for (const char* casilla : {"317", "328", "128"}) ReporteAnexos(r, casilla);
  });
  Lineas con = {kFuente};
  Agrega(con, paginas);
  // Between the last page and the worksheets the job writes a new-page marker and an orientation
  // line.
  Agrega(con, {"pNuevaHoja", "<!Orientacion!>V<!/Orientacion!>"});
  Agrega(con, anexos);
  Agrega(con, {Total(12), kColor});
  // Uses a second file name, so the lines read back cannot be those of the run without annexes.
  EXPECT_EQ(Genera(true, "00000002.PRN"), con);
  EXPECT_EQ(ctx.impresion.iTotalHojas, 12);
  // A successful run tells the user nothing and leaves the default pointer.
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
}

TEST_F(TrabajoTest, EachTopicCountsItsPagesAndRaisesItsFlag) {
  // A declaration with no boxes. Only the detail rows of each case change the counts.
  Registrada({});
  using Filas = std::map<std::string, db::Value>;
  struct Tabla {
    const char* tabla;
    int filas;
    // Column values that every inserted row gets, such as the box number or the operation kind.
    Filas fijas = {};
  };
  struct Caso {
    const char* que;
    std::vector<Tabla> detalles;
    bool anexos;
    long hojas;
    // Flags the case expects raised. Every other flag in the list checked below must stay false.
    std::vector<bool Temas::*> banderas;
  };
  using T = Temas;
  // Worked thresholds: 23 non-domiciled rows keep the empty total of 7, and 24 make it 8. 50
  // partners give 8 and 51 give 9. 23 vehicles give 8 and 24 give 9. 51 rows of box 150 count only
  // when annexes are printed.
  const Caso casos[] = {
      {"nothing", {}, false, 7, {}},
      {"nothing, with annexes", {}, true, 12, {}},
      {"3 non-domiciled, 60 partners, 2 vehicles",
       {{"F917NODOMIC", 3}, {"F917SOCIOS", 60}, {"F917VEHIC", 2}}, false, 10,
       {&T::bExisteSocios, &T::bExisteVehic}},
      {"23 non-domiciled", {{"F917NODOMIC", 23}}, false, 7, {}},
      {"24 non-domiciled", {{"F917NODOMIC", 24}}, false, 8, {}},
      {"50 partners", {{"F917SOCIOS", 50}}, false, 8, {&T::bExisteSocios}},
      {"51 partners", {{"F917SOCIOS", 51}}, false, 9, {&T::bExisteSocios}},
      {"23 vehicles", {{"F917VEHIC", 23}}, false, 8, {&T::bExisteVehic}},
      {"24 vehicles", {{"F917VEHIC", 24}}, false, 9, {&T::bExisteVehic}},
      {"dividends, losses, shrinkage, impairments, royalties",
       {{"F917REDUIT", 1}, {"F917PEREXTRA", 1}, {"F917MERMAS", 1}, {"F917DESMEDROS", 1}, {"F917REGALIAS", 1}},
       false, 12,
       {&T::bExisteReduit, &T::bExistePerExtra, &T::bExisteMermas, &T::bExisteDesmedros, &T::bExisteRegalias}},
      {"rentals without reorganisation rows", {{"F917ALQUILER", 51}}, false, 9, {&T::bExisteAlquiler}},
      {"financial operations of each kind",
       {{"F917OPERFIN", 1, {{"IND_TIPO_OPER", 1}}}, {"F917OPERFIN", 51, {{"IND_TIPO_OPER", 2}}}}, false, 10,
       {&T::bExisteOperFin1, &T::bExisteOperFin2}},
      {"reorganised companies", {{"F917DETVAR", 1, {{"CASILLA", "278"}}}}, false, 8, {&T::bExisteReorg}},
      {"reorganised companies, with annexes: their list and their count", {{"F917DETVAR", 1, {{"CASILLA", "278"}}}},
       true, 14, {&T::bExisteReorg}},
      {"box details count only with annexes", {{"F917DETVAR", 51, {{"CASILLA", "150"}}}}, false, 7, {}},
      {"box details", {{"F917DETVAR", 51, {{"CASILLA", "150"}}}, {"F917RTAFTEEXT", 1, {{"CASILLA", 123}}},
                       {"F917CREDITOS", 1, {{"CASILLA", "136"}}}, {"F917CREDITOS", 50, {{"CASILLA", "125"}}}},
       true, 17, {}},
      {"financial-statement counterparts",
       {{"F917CASEF", 1, {{"CASILLA", "301"}}}, {"F917CASEF", 1, {{"CASILLA", "304"}}},
        {"F917CASEF", 1, {{"CASILLA", "303"}}}, {"F917CASEF", 1, {{"CASILLA", "335"}}},
        {"F917CASEF", 51, {{"CASILLA", "337"}}}, {"F917CASEF", 1, {{"CASILLA", "302"}}}},
       true, 18, {}},
      {"mining and hydrocarbon annexes, a page a row", {{"F917MINERIA", 2}, {"F917HIDROCAR", 3}}, true, 17, {}},
  };
  for (const auto& c : casos) {
    // Clears the case's tables first, so fixture rows or an earlier case's rows cannot add to this
    // count.
    for (const auto& d : c.detalles) ctx.dbDatos.Execute(std::string("DELETE FROM ") + d.tabla);
    for (const auto& d : c.detalles) Detalle(d.tabla, d.filas, d.fijas);
    const auto cuenta = Cuenta(c.anexos);
    EXPECT_EQ(cuenta.hojas, c.hojas) << c.que;
    // All eleven flags are checked in every case. A flag raised by the wrong table fails here.
    for (auto bandera : {&T::bExisteReduit, &T::bExistePerExtra, &T::bExisteSocios, &T::bExisteMermas,
                         &T::bExisteDesmedros, &T::bExisteRegalias, &T::bExisteOperFin1, &T::bExisteOperFin2,
                         &T::bExisteAlquiler, &T::bExisteReorg, &T::bExisteVehic})
      EXPECT_EQ(cuenta.temas.*bandera, std::ranges::find(c.banderas, bandera) != c.banderas.end()) << c.que;
    // Empties the tables again, so the next case starts from empty tables.
    for (const auto& d : c.detalles) ctx.dbDatos.Execute(std::string("DELETE FROM ") + d.tabla);
  }
}

TEST_F(TrabajoTest, ASentDeclarationCountsOnlyTheRowsOfItsOwnSending) {
  Registrada({{"100", "1"}});
  // 60 partner rows in the working table. A sent declaration must not count them.
  Detalle("F917SOCIOS", 60);
  Enviada({{"100", "2"}}, 7);
  // History rows are tagged with their sending. Sending 001 has one partner; sending 002 has 51
  // partners and 24 vehicles.
  Detalle("HF917SOCIOS", 1, {}, "001");
  Detalle("HF917SOCIOS", 51, {}, "002");
  Detalle("HF917VEHIC", 24, {}, "002");
  // Selects sending 001 of the sent declaration.
  Selecciona(kRucPrueba, true, "001");
  const auto cuenta = Cuenta(false);
  // 8 is the empty total of 7 plus one page for the single partner row of sending 001.
  EXPECT_EQ(cuenta.hojas, 8);
  EXPECT_TRUE(cuenta.temas.bExisteSocios);
  // Vehicles exist only in sending 002, so their flag stays down.
  EXPECT_FALSE(cuenta.temas.bExisteVehic);
  const Lineas lineas = Genera(false);
  // The written total, just before the closing line, agrees with the count.
  EXPECT_EQ(lineas.at(lineas.size() - 2), Total(8));
}

TEST_F(TrabajoTest, AnErrorOnPageThreeLeavesWhatWasWrittenAndIsToldOnce) {
  Registrada({{"100", "15000"}, {"113", "4500"}});
  // The complete report, written to another file, which the failed run's lines must be a prefix
  // of.
  const Lineas entero = Genera(false, "00000009.PRN");
  // Page 3 reads the declaration's header for its payment: without the table it fails there.
  ctx.dbDatos.Execute("DROP TABLE CAB");
  // Exactly one answer is queued, because the error must be told once.
  desktop.Answer(forms::MsgResult::OK);
  const Lineas lineas = Genera(false);

  ASSERT_GE(lineas.size(), 3u);
  // Even when the layout fails, the file still ends with the total and the closing line.
  EXPECT_EQ(Lineas(lineas.end() - 2, lineas.end()), (Lineas{Total(7), kColor}));
  const Lineas escritas(lineas.begin(), lineas.end() - 2);
  ASSERT_LT(escritas.size(), entero.size());
  EXPECT_TRUE(std::equal(escritas.begin(), escritas.end(), entero.begin())) << "a prefix of the whole report";
  // Counts the written lines whose next-to-last field equals the given sheet number.
  const auto enHoja = [&](int hoja) {
    return std::ranges::count_if(escritas, [&](const std::string& l) {
      const auto campos = Campos(l);
      return campos.size() > 2 && campos[campos.size() - 2] == std::to_string(hoja);
    });
  };
  EXPECT_GT(enHoja(1), 0);
  EXPECT_GT(enHoja(2), 0) << "page 3's lines before the error";
  EXPECT_EQ(enHoja(3), 0);
  // The context's page total after the failure is 3.
  EXPECT_EQ(ctx.impresion.iTotalHojas, 3);

  ASSERT_EQ(desktop.Messages().size(), 1u);
  const auto& m = desktop.Messages()[0];
  EXPECT_NE(m.prompt.find("CAB"), std::string::npos) << m.prompt;
  // rfind with position 0 tests whether the prompt begins with the text. Here the prompt must not
  // begin with "Error - ".
  EXPECT_EQ(m.prompt.rfind("Error - ", 0), std::string::npos);
  EXPECT_EQ(m.title, "");  // the program's
  EXPECT_EQ(m.Icon(), forms::mb::Critical);
  EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
}

TEST_F(TrabajoTest, AnErrorOutsideTheLayoutIsAnsweredByItsNumber) {
  Registrada({});
  // The counts fail before anything of the pages is written.
  ctx.dbDatos.Execute("DROP TABLE F917SOCIOS");
  desktop.Answer(forms::MsgResult::OK);
  const Lineas lineas = Genera(false);
  // Unlike an error on a page, no total or closing line is added. The file holds only the font
  // line.
  EXPECT_EQ(lineas, Lineas{kFuente}) << "what was written stays";
  EXPECT_EQ(ctx.impresion.iTotalHojas, 1);
  const auto& m = desktop.Messages().at(0);
  // The number is padded to the width of a sign, so it appears as "( 3078)".
  EXPECT_EQ(m.prompt.rfind("Error Técnico : ( 3078) ", 0), 0u) << m.prompt;
  EXPECT_EQ(m.title, "Impresión");
  EXPECT_EQ(m.Icon(), forms::mb::Critical);

  // A spool folder that is not there.
  ctx.sRutaRPT = (carpeta_ / "no").string();
  desktop.Answer(forms::MsgResult::OK);
  Genera(false);
  EXPECT_EQ(desktop.Messages().at(1).prompt.rfind("Error Técnico : ( 76) ", 0), 0u);
  EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
}

TEST_F(TrabajoTest, PrintingErrorsAreAnsweredByTableWithTheNumberInEitherForm) {
  // Error 53 maps to no text, so nothing is told for it. Error 482 is told with its own text. Any
  // other number gets the generic technical message.
  constexpr shell::RespuestaError kTabla[] = {{53, nullptr}, {482, "No existe una impresora seleccionada.Verifique."}};
  struct Caso {
    int numero;
    bool conSigno;
    const char* respuesta;  // none: nothing is told
  };
  // conSigno leaves a space before a positive number and puts the minus in that place for a
  // negative one: "( 7)" and "(-7)". Without it the number is written bare: "(7)".
  const Caso casos[] = {
      {53, true, nullptr},
      {482, true, "No existe una impresora seleccionada.Verifique."},
      {7, true, "Error Técnico : ( 7) Falla"},
      {-7, true, "Error Técnico : (-7) Falla"},
      {7, false, "Error Técnico : (7) Falla"},
  };
  for (const auto& c : casos) {
    // An answer is queued only when a message is expected. The count of 4 for five cases and
    // AllUsed then show that 53 tells nothing.
    if (c.respuesta) desktop.Answer(forms::MsgResult::OK, c.respuesta);
    shell::RespondeError(ctx, rt::RuntimeError(c.numero, "Falla"), {kTabla, c.conSigno});
  }
  EXPECT_EQ(desktop.Messages().size(), 4u);
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::printing::testing
