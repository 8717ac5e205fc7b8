// Leaving a declaration without a window: a changed tax marks the stored one, and a header an
// assistant added for a declaration never saved goes with its rows.
#include <gtest/gtest.h>

#include <string>

#include "engine/Salida.h"
#include "shell/CheckCode.h"
#include "shell/InstalledContext.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using ::zev::testing::kRucAlfa;

class SalidaTest : public shell::testing::InstalledContextTest {
 protected:
  void Cabecera(const char* cNumero) {
    ctx.dbDatos.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero)"
                        " VALUES (6, ?, '2005', '0917', 1, ?)",
                        {kRucAlfa, cNumero});
  }
  void Det(const std::string& casilla, const std::string& valor) {
    ctx.dbDatos.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla,"
                        " cnumero) VALUES (6, ?, '2005', '0917', ?, ?, '01', '0')",
                        {kRucAlfa, casilla, valor});
  }
  db::Snapshot Cab() { return ctx.dbDatos.Query("SELECT * FROM CAB"); }

  const family::ClaveDeclaracion clave = family::ClaveDeclaracion::Registrada(kRucAlfa, "2005", "0917");
};

TEST_F(SalidaTest, AChangedTaxMarksTheStoredDeclaration) {
  struct Caso {
    const char* nombre;
    const char* guardado;  // box 113's stored value; null: no row
    const char* mostrado;
    bool marca;
  };
  const Caso casos[] = {
      {"the same tax", "370", "370", false},
      {"the same tax, with separators", "1370", "1,370", false},
      {"a tax changed", "370", "371", true},
      {"blank against 0", "0", "", true},
      {"blank and no row", nullptr, "", false},
      {"a tax and no row", nullptr, "5", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ctx.dbDatos.Execute("DELETE FROM CAB");
    ctx.dbDatos.Execute("DELETE FROM DET");
    Cabecera("0");
    if (c.guardado) Det("113", c.guardado);
    MarcaSiCambio113(ctx.dbDatos, clave, c.mostrado);
    const auto cab = Cab().First();
    EXPECT_EQ(cab["estado"].Integer(), c.marca ? 9 : 1);
    EXPECT_EQ(cab["cNumero"].Text(), c.marca ? shell::ModFuncionesGenerales::GeneraCNumero(cab, 5) : "0");
  }
}

TEST_F(SalidaTest, AChangedTaxWithoutAHeaderWritesNothing) {
  Det("113", "370");
  MarcaSiCambio113(ctx.dbDatos, clave, "371");
  EXPECT_TRUE(Cab().Empty());
}

TEST_F(SalidaTest, OnlyADeclarationNeverSavedIsRemoved) {
  for (const char* cNumero : {"0", "123456"}) {
    SCOPED_TRACE(cNumero);
    ctx.dbDatos.Execute("DELETE FROM CAB");
    ctx.dbDatos.Execute("DELETE FROM DET");
    Cabecera(cNumero);
    Det("520", "5");
    BorraSiNuncaGrabada(ctx.dbDatos, clave);
    const bool nunca = std::string(cNumero) == "0";
    EXPECT_EQ(Cab().Empty(), nunca);
    EXPECT_EQ(ctx.dbDatos.Query("SELECT * FROM DET").Empty(), nunca);
  }
}

}  // namespace
}  // namespace zev::declaration
