// The detail annexes and annex sheets in a whole report with annexes: written in their order
// after the worksheets' place, as many sheets as the page total counts for them.
#include <gtest/gtest.h>

#include <string>

#include "printing/ReporteTesting.h"
#include "printing/Trabajo.h"

namespace zev::printing::testing {
namespace {

class AnexosTrabajoTest : public ReporteTest {
 protected:
  void SetUp() override {
    ReporteTest::SetUp();
    ctx.sRutaRPT = carpeta_.string();
    Registrada({});
  }
  Lineas Genera(const std::string& archivo) {
    ctx.impresion.bConAnexos = true;
    ctx.sNombreArchivo = archivo;
    ImprimeReporte(ctx, "");
    return rt::ReadLines((carpeta_ / archivo).string());
  }
};

long Total(const Lineas& l) {
  for (const auto& linea : l)
    if (linea.starts_with("<!nHojas!>")) return std::stol(linea.substr(10));
  return -1;
}

// The highest sheet a text or a box of `l` stands on.
int UltimaHoja(const Lineas& l) {
  int ultima = -1;
  for (const auto& linea : l) {
    const auto c = Campos(linea);
    if (c[0] == "pPos") ultima = std::max(ultima, std::stoi(c[6]));
    if (c[0] == "pCuadro") ultima = std::max(ultima, std::stoi(c[5]));
  }
  return ultima;
}

// The titles of the annexes' first sheets, in the order they are written.
Lineas Titulos(const Lineas& l) {
  Lineas titulos;
  for (const auto& linea : l) {
    const auto c = Campos(linea);
    if (c[0] == "pPos" && (c[3].starts_with("Anexo ")) && !Tiene(titulos, c[3])) titulos.push_back(c[3]);
  }
  return titulos;
}

TEST_F(AnexosTrabajoTest, TheAnnexesWriteTheSheetsThePageTotalCountsForThem) {
  const Lineas sin = Genera("00000001.PRN");

  Detalle("F917CASEF", 51, {{"CASILLA", "301"}, {"TIPO_DOC", 6}});
  Detalle("F917CREDITOS", 3, {{"CASILLA", "136"}, {"TIP_NORMA", 4}});
  Detalle("F917HIDROCAR", 2);
  Detalle("F917MINERIA", 1);
  const Lineas con = Genera("00000002.PRN");

  constexpr int kHojasAnexos = 2 + 1 + 2 + 1;
  EXPECT_EQ(Total(con) - Total(sin), kHojasAnexos);
  EXPECT_EQ(std::ranges::count(con, "pNuevaHoja") - std::ranges::count(sin, "pNuevaHoja"), kHojasAnexos);
  // The page-range dialog offers every sheet written.
  EXPECT_EQ(ctx.impresion.iTotalHojas, UltimaHoja(con) + 1);
  EXPECT_EQ(Titulos(con),
            (Lineas{"Anexo Casilla  301", "Anexo Casilla  136", "Anexo de Hidrocarburos", "Anexo de Minería"}));
  EXPECT_TRUE(desktop.Messages().empty());
}

// Every box whose detail the page total counts prints its annex, in the boxes' order.
TEST_F(AnexosTrabajoTest, EveryBoxWithADetailCountedPrintsItsAnnexInOrder) {
  const Lineas sin = Genera("00000001.PRN");
  struct Fila {
    const char* tabla;
    db::Value casilla;
  };
  const Fila filas[] = {{"F917CASEF", "337"},     {"F917CASEF", "335"},     {"F917CASEF", "303"},
                        {"F917CASEF", "304"},     {"F917CASEF", "301"},     {"F917CREDITOS", "125"},
                        {"F917CREDITOS", "136"},  {"F917RTAFTEEXT", 123},   {"F917DETVAR", "150"}};
  for (const auto& f : filas) Detalle(f.tabla, 1, {{"CASILLA", f.casilla}});
  const Lineas con = Genera("00000002.PRN");
  EXPECT_EQ(Total(con) - Total(sin), 9);
  EXPECT_EQ(std::ranges::count(con, "pNuevaHoja") - std::ranges::count(sin, "pNuevaHoja"), 9);
  Lineas titulos;
  for (const char* c : {"301", "304", "303", "335", "337", "150", "123", "136", "125"})
    titulos.push_back(std::string("Anexo Casilla  ") + c);
  EXPECT_EQ(Titulos(con), titulos);
}

TEST_F(AnexosTrabajoTest, AnIncompleteBlockDoesNotLoseTheAnnexesAfterIt) {
  Detalle("F917HIDROCAR", 1, {{"NRO_LOTE", "Z-2"}, {"MTO_TOT_ACTIVO", db::Value()}, {"DES_ACTIV_REL", db::Value()}});
  Detalle("F917MINERIA", 1, {{"NRO_CONCESION", "C-01"}});
  const Lineas l = Genera("00000001.PRN");
  EXPECT_EQ(Titulos(l), (Lineas{"Anexo de Hidrocarburos", "Anexo de Minería"}));
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
}  // namespace zev::printing::testing
