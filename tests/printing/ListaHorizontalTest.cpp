// The landscape vehicle list and the short names the lists print.
#include <gtest/gtest.h>

#include "printing/ListaHorizontal.h"
#include "printing/ReporteTesting.h"

namespace zev::printing::testing {
namespace {

// The title every sheet of the list carries at its top, in bold at size 13.
constexpr const char* kTitulo = "DECLARACION DE IDENTIFICACION DE VEHICULOS";
// The number given to the first sheet of the list. Later sheets count on from it, so three sheets
// end at 7.
constexpr std::int16_t kPrimera = 5;

// A vehicle row in which only the plate has no default. The make, year and rate are db::Value so a
// test can store Null in them.
struct Vehiculo {
  std::string categoria = "A2";
  std::string placa;
  db::Value marca = "TOYOTA";
  db::Value anno = "2004";
  db::Value tasa = "20";
};

class ListaHorizontalTest : public ReporteTest {
 protected:
  // Stores a vehicle of the test taxpayer's 2005 form 0917 declaration. With a correl it goes to
  // the sent-copy table HF917VEHIC, which needs the extra correl column and placeholder.
  void Registra(const Vehiculo& v, const std::string& correl = "") {
    std::string tabla = "F917VEHIC", columnas, marcas;
    db::Params valores{kRucPrueba, v.categoria, v.placa, v.marca, v.anno, v.tasa};
    if (!correl.empty()) {
      tabla = "HF917VEHIC";
      columnas = ", correl";
      marcas = ", ?";
      valores.emplace_back(correl);
    }
    ctx.dbDatos.Execute("INSERT INTO " + tabla +
                            " (tip_doc_d, doc_id_d, periodo, formulario, semana, cod_categ, des_placa, des_marca,"
                            " anho_adquisic, por_deprec, cnumero" + columnas +
                            ") VALUES (6, ?, '2005', '0917', 0, ?, ?, ?, ?, ?, '000000'" + marcas + ")",
                        valores);
  }
  // `n` vehicles with plates that sort as they are numbered.
  void Registra(int n) {
    for (int i = 1; i <= n; ++i) {
      Vehiculo v;
      // Plates are zero-padded to two digits, so P01 to P99 sort in number order; from 100 on that
      // no longer holds.
      v.placa = "P" + std::string(i < 10 ? "0" : "") + std::to_string(i);
      Registra(v);
    }
  }
  // The sheet is set to -1 before listing, so a list that writes nothing leaves -1 for `hoja` to
  // report; otherwise `hoja` gets the last sheet written.
  Lineas Lista(std::int16_t* hoja = nullptr, std::string_view tabla = "F917VEHIC") {
    return Escribe([&](Reporte& r) {
      r.SetHoja(-1);
      ImprimeListaHorizontal(r, tabla, kTitulo, kPrimera);
      if (hoja) *hoja = r.iHoja();
    });
  }
};

// The lines that open a landscape sheet: its page break, orientation, title and captions.
Lineas Abre(int hoja, int finTitulo) {
  // The title box runs from y 2160 to `finTitulo`, and the caption band runs from there to 270
  // lower. The captions' x positions are the columns the rows use.
  return {"pNuevaHoja",
          "<!Orientacion!>H<!/Orientacion!>",
          Cuadro(290, 2160, 15200, finTitulo, hoja),
          Pos(4800, 2260, kTitulo, true, 13, hoja),
          Cuadro(290, finTitulo, 15200, finTitulo + 270, hoja),
          Pos(300, finTitulo, "Categoría", true, 7, hoja),
          Pos(4400, finTitulo, "Placa", true, 7, hoja),
          Pos(7300, finTitulo, "Marca", true, 7, hoja),
          Pos(10100, finTitulo, "Año Adquisición", true, 7, hoja),
          Pos(13200, finTitulo, "% de Depreciación", true, 7, hoja)};
}

TEST_F(ListaHorizontalTest, TwentyThreeVehiclesAPage) {
  struct Caso {
    int vehiculos;
    int hojas;
  };
  // 23 vehicles fill one sheet, so 24 and 46 need two sheets and 47 needs three.
  const Caso casos[] = {{1, 1}, {23, 1}, {24, 2}, {46, 2}, {47, 3}};
  for (const auto& c : casos) {
    ctx.dbDatos.Execute("DELETE FROM F917VEHIC");
    Registra(c.vehiculos);
    std::int16_t ultima = 0;
    const auto lineas = Lista(&ultima);
    EXPECT_EQ(ultima, kPrimera + c.hojas - 1) << c.vehiculos;
    // Each sheet places its title and five captions, and each vehicle five fields. For example, 47
    // vehicles on 3 sheets give 6*3 + 5*47 = 253 pPos lines.
    EXPECT_EQ(Cuenta(lineas, "pPos"), static_cast<std::size_t>(6 * c.hojas + 5 * c.vehiculos)) << c.vehiculos;
    for (int h = 0; h < c.hojas; ++h)
      EXPECT_TRUE(Busca(lineas, Abre(kPrimera + h, h == 0 ? 2530 : 2560))) << c.vehiculos << " sheet " << h;
    EXPECT_EQ(std::ranges::count(lineas, "pNuevaHoja"), c.hojas) << c.vehiculos;
    EXPECT_EQ(std::ranges::count(lineas, "<!Orientacion!>H<!/Orientacion!>"), c.hojas) << c.vehiculos;
  }
}

TEST_F(ListaHorizontalTest, RowsFollowTheCaptionsAndAContinuationSheetStartsHigher) {
  Registra(47);
  const auto lineas = Lista();
  struct Caso {
    const char* placa;
    int y;
    int hoja;
  };
  // Rows are 270 apart. The first sheet's rows start at 2870, and its 23rd stands at 2870 + 22*270
  // = 8810. Sheets 6 and 7 start their rows at 2830.
  const Caso casos[] = {{"P01", 2870, 5}, {"P23", 2870 + 22 * 270, 5}, {"P24", 2830, 6},
                        {"P46", 2830 + 22 * 270, 6}, {"P47", 2830, 7}};
  // The plate is left-aligned in a 20-character field, so P01 is followed by 17 blanks.
  for (const auto& c : casos)
    EXPECT_TRUE(Tiene(lineas, Pos(4400, c.y, c.placa + std::string(17, ' '), false, 7, c.hoja))) << c.placa;
}

TEST_F(ListaHorizontalTest, AVehicleRow) {
  struct Caso {
    const char* que;
    Vehiculo vehiculo;
    Lineas fila;
  };
  // The rate is right-aligned in 15 characters with two decimals and a thousands separator. 20
  // gives 10 blanks and 20.00, 1234.5 gives 7 blanks and 1,234.50, and Null gives 15 blanks.
  const std::string blancos15(15, ' ');
  // The make is left-aligned in 40 characters and the year in 4. A Null or empty year gives 4
  // blanks, and an unknown category gives 17 blanks.
  const Caso casos[] = {
      {"complete", {"A3", "ABC-123", "TOYOTA", "2004", "20"},
       {Pos(300, 2870, "A3 : 1501 a 2000 cc", false, 7, kPrimera),
        Pos(4400, 2870, "ABC-123             ", false, 7, kPrimera),
        Pos(7300, 2870, "TOYOTA" + std::string(34, ' '), false, 7, kPrimera),
        Pos(10100, 2870, "2004", false, 7, kPrimera),
        Pos(13200, 2870, std::string(10, ' ') + "20.00", false, 7, kPrimera)}},
      {"a Null make, year and rate read empty", {"A4", "XYZ-9", db::Value(), db::Value(), db::Value()},
       {Pos(300, 2870, "A4 : más de 2000 cc", false, 7, kPrimera),
        Pos(4400, 2870, "XYZ-9               ", false, 7, kPrimera),
        Pos(7300, 2870, std::string(40, ' '), false, 7, kPrimera), Pos(10100, 2870, "    ", false, 7, kPrimera),
        Pos(13200, 2870, blancos15, false, 7, kPrimera)}},
      {"an unknown category, a rate with decimals", {"B1", "Q", "KIA", "", "1234.5"},
       {Pos(300, 2870, std::string(17, ' '), false, 7, kPrimera),
        Pos(4400, 2870, "Q" + std::string(19, ' '), false, 7, kPrimera),
        Pos(7300, 2870, "KIA" + std::string(37, ' '), false, 7, kPrimera),
        Pos(10100, 2870, "    ", false, 7, kPrimera),
        Pos(13200, 2870, std::string(7, ' ') + "1,234.50", false, 7, kPrimera)}},
  };
  for (const auto& c : casos) {
    // Each case starts from an empty table, so its row is the only one and lands at 2870.
    ctx.dbDatos.Execute("DELETE FROM F917VEHIC");
    Registra(c.vehiculo);
    const auto lineas = Lista();
    EXPECT_TRUE(Busca(lineas, c.fila)) << c.que;
  }
}

TEST_F(ListaHorizontalTest, ASentCopyListsOnlyItsOwnRows) {
  Vehiculo registrado, enviado, otro;
  registrado.placa = "REGISTRADO";
  enviado.placa = "ENVIADO";
  otro.placa = "OTRA COPIA";
  Registra(registrado);
  Registra(enviado, kCorrel);
  Registra(otro, "002");
  // Lista still names F917VEHIC, yet with a sent copy selected the row printed is the one stored
  // in HF917VEHIC under that correl.
  Selecciona(kRucPrueba, true);
  const auto lineas = Lista();
  // One sheet with one vehicle gives 6 + 5 pPos lines, so neither the registered row nor the copy
  // with correl 002 is listed.
  EXPECT_EQ(Cuenta(lineas, "pPos"), 6u + 5u);
  EXPECT_TRUE(Tiene(lineas, Pos(4400, 2870, "ENVIADO" + std::string(13, ' '), false, 7, kPrimera)));
}

TEST_F(ListaHorizontalTest, AnUnknownTableWritesNothing) {
  Registra(3);
  std::int16_t hoja = 0;
  // A table the list does not know writes no line at all.
  EXPECT_TRUE(Lista(&hoja, "F917INVEXT").empty());
  // The sheet stays at the -1 set before listing.
  EXPECT_EQ(hoja, -1);
  // The header alone also writes nothing for F917FIDEICO.
  const auto lineas = Escribe([](Reporte& r) {
    CabeceraListaHorizontal(r, 1, 2530, "F917FIDEICO", 7);
  });
  EXPECT_TRUE(lineas.empty());
}

TEST(DescCategoriaTest, ACategoryIsNamedWithItsRange) {
  struct Caso {
    const char* codigo;
    const char* nombre;
  };
  // Only A2, A3 and A4 have a name. The match is case-sensitive, so a3 gets none, and an unknown
  // or empty code gives an empty text.
  const Caso casos[] = {{"A2", "A2 : 1051 a 1500 cc"}, {"A3", "A3 : 1501 a 2000 cc"}, {"A4", "A4 : más de 2000 cc"},
                        {"A5", ""},                   {"a3", ""},                    {"", ""}};
  for (const auto& [codigo, nombre] : casos) EXPECT_EQ(DescCategoria(codigo), nombre) << codigo;
}

// The document types of the fixture: enabled or not at use position 82.
class DescTipoDocTest : public ReporteTest {
 protected:
  void SetUp() override {
    ReporteTest::SetUp();
    // Removes the installed type rows, so only the four below exist.
    ctx.dbDatos.Execute("DELETE FROM PARAM WHERE Numero = '044'");
    Tipo("06", "RUC", true);
    Tipo("1", "DNI", true);
    Tipo("4", "CARNET EXT.", false);
    Tipo("0", "OTROS", false);
  }
  void Tipo(const std::string& codigo, const std::string& nombre, bool habilitado) {
    // 17 characters and 14 blanks put the short name at position 32.
    std::string funcion = "DESCRIPCION LARGA" + std::string(14, ' ') + nombre;  // the short name at 32
    // Padding to 81 characters puts the enabled flag at position 82.
    funcion += std::string(81 - rt::Len(funcion), ' ') + (habilitado ? "1" : "0");
    ctx.dbDatos.Execute("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('044', ?, ?)", {codigo, funcion});
  }
};

TEST_F(DescTipoDocTest, ADocumentTypeEnabledForTheListsByItsCode) {
  struct Caso {
    const char* codigo;
    const char* nombre;
  };
  // 6, a blank then 6, and 06 all find the stored 06, and 01 finds the stored 1. A disabled 4 and
  // an unstored 7 give none. 0 gives OTROS though stored disabled, while a blank before 0 gives
  // none. 99 reads CONSOLIDADO with no row, and an empty code or one with a quote gives none.
  const Caso casos[] = {{"6", "RUC"}, {" 6", "RUC"},  {"06", "RUC"},     {"1", "DNI"},          {"01", "DNI"},
                        {"4", ""},    {"7", ""},      {"0", "OTROS"},    {" 0", ""},            {"99", "CONSOLIDADO"},
                        {"", ""},     {"O'6", ""}};
  // Escribe only supplies a loaded Reporte here; its lines go unused.
  Escribe([&](Reporte& r) {
    for (const auto& [codigo, nombre] : casos) EXPECT_EQ(r.DescTipoDoc(codigo), nombre) << "[" << codigo << "]";
  });
}

}  // namespace
}  // namespace zev::printing::testing
