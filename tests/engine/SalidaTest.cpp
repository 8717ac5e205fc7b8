// Leaving a declaration without a window: a changed tax marks the stored one, and a header an
// assistant added for a declaration never saved goes with its rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  // A non-domiciled beneficiary with one expense row.
  void Beneficiario() {
    ctx.dbDatos.Execute("INSERT INTO F917NODOMIC (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc,"
                        " Beneficiario, cod_pais, direccion, No_retencion, retencion, mto_retenido, cnumero)"
                        " VALUES (6, ?, '2005', '0917', 0, 'PAS', 'X999', 'GLOBAL SOFT LTD', '9149', '5 KING ST', '0',"
                        " '200000', '3000', '0')",
                        {kRucAlfa});
    ctx.dbDatos.Execute("INSERT INTO F917GNDOMRRTA (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc,"
                        " cod_denom, mto_gasto_costo, mto_tasa, mto_base, mto_retenc, cnumero)"
                        " VALUES (6, ?, '2005', '0917', 0, 'PAS', 'X999', '04', '200000', '5', '10000.00', '3000.00', '0')",
                        {kRucAlfa});
  }
  // The rows of the header, the box rows, the beneficiaries and their expenses.
  static constexpr const char* kTablas[] = {"CAB", "DET", "F917NODOMIC", "F917GNDOMRRTA"};
  std::vector<int> Filas() {
    std::vector<int> out;
    for (const char* tabla : kTablas)
      out.push_back(static_cast<int>(ctx.dbDatos.Query("SELECT count(*) FROM " + std::string(tabla)).First()[0].Integer()));
    return out;
  }
  void Vacia() {
    for (const char* tabla : kTablas) ctx.dbDatos.Execute("DELETE FROM " + std::string(tabla));
  }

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
    EXPECT_EQ(cab["cNumero"].Text(), c.marca ? shell::ModFuncionesGenerales::GeneraCNumero("CAB", cab, 5) : "0");
  }
}

TEST_F(SalidaTest, AChangedTaxWithoutAHeaderWritesNothing) {
  Det("113", "370");
  MarcaSiCambio113(ctx.dbDatos, clave, "371");
  EXPECT_TRUE(Cab().Empty());
}

// A header added by an assistant ("0"), or none at all (a beneficiary is stored without one):
// never saved.
TEST_F(SalidaTest, OnlyADeclarationNeverSavedIsRemoved) {
  struct Caso {
    const char* cNumero;  // null: no header
    bool borrada;
  };
  for (const Caso c : {Caso{"0", true}, Caso{"123456", false}, Caso{nullptr, true}}) {
    SCOPED_TRACE(c.cNumero ? c.cNumero : "sin cabecera");
    Vacia();
    if (c.cNumero) Cabecera(c.cNumero);
    Det("520", "5");
    Beneficiario();
    BorraSiNuncaGrabada(ctx.dbDatos, clave);
    const int quedan = c.borrada ? 0 : 1;
    EXPECT_EQ(Filas(), (std::vector<int>{quedan, quedan, quedan, quedan}));
  }
}

// A key with a header is refused as a new declaration and keeps all; rows under one without a
// header are no declaration and go.
TEST_F(SalidaTest, ANewDeclarationStartsOnlyWhereThereIsNoHeaderAndStartsClean) {
  for (const bool conCabecera : {true, false}) {
    SCOPED_TRACE(conCabecera);
    if (conCabecera) Cabecera("0");
    Det("520", "5");
    Beneficiario();
    EXPECT_EQ(EmpiezaNueva(ctx.dbDatos, clave), !conCabecera);
    const int quedan = conCabecera ? 1 : 0;
    EXPECT_EQ(Filas(), (std::vector<int>{quedan, quedan, quedan, quedan}));
    Vacia();
  }
}

}  // namespace
}  // namespace zev::declaration
