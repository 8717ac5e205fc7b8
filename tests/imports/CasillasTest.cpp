// The counterpart records of one box: the checks in their order, the three-UIT rule, the
// consolidated record of type 99 and the row written.
#include <gtest/gtest.h>

#include "imports/ImportaTesting.h"

namespace zev::imports {
namespace {

constexpr int kMensaje = 5 + 12 + 20 + 1;
constexpr const char* kTresUit = "El Saldo debe ser Mayor a 3 UIT";
constexpr const char* kSaldoNumerico = "El Saldo debe ser Numérico de hasta 12 posiciones sin Decimales ni comas";

class CasillasTest : public testing::ImportaTest {};

TEST_F(CasillasTest, EachCheckWritesItsLinesAndRefusesTheRecord) {
  struct Caso {
    const char* linea;
    std::vector<std::string> mensajes;
  };
  const Caso casos[] = {
      {"6|20100070970|0||||EMPRESA|9900|", {kTresUit}},
      {"99||||||| 0 |", {"El Saldo no puede ser 0"}},
      {"6|20100070970|0||||EMPRESA|12x|", {kSaldoNumerico, kTresUit}},
      {"|||||||10000|", {"El tipo de documento está en blanco"}},
      {"| | | | | | | |",
       {"El tipo de documento está en blanco",
        "Debe registar el Saldo. Numérico de hasta 12 posiciones sin Decimales ni comas"}},
      {"6a|20100070970|0||||EMPRESA|10000|", {"El tipo de documento no es válido."}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    EXPECT_EQ(Mensajes(testing::Casilla(), c.linea, true, kMensaje), c.mensajes);
    EXPECT_EQ(Cuenta("TMPF917CASEF"), 0);
  }
}

// The limit is exact: three UIT is refused and one cent more is not, also for a UIT with cents
// whose binary triple falls a hair short of 9900.12. A balance with cents is refused as not
// numeric all the same; the three-UIT message is what tells the limit. A balance past the
// amounts' range is judged by its sign, with no error of its own.
TEST_F(CasillasTest, ThreeUitIsTheExactLimit) {
  struct Caso {
    const char* uit;  // a later row of the year's UIT, nullptr for the installed 3300
    const char* saldo;
    std::vector<std::string> mensajes;
  };
  const Caso casos[] = {
      {nullptr, "9899.99", {kSaldoNumerico, kTresUit}},
      {nullptr, "9900", {kTresUit}},
      {nullptr, "9900.00", {kSaldoNumerico, kTresUit}},
      {nullptr, "9900.01", {kSaldoNumerico}},
      {nullptr, "99999999999999999999", {kSaldoNumerico}},
      {nullptr, "-99999999999999999999", {kSaldoNumerico, kTresUit}},
      {"00003300.04", "9900.11", {kSaldoNumerico, kTresUit}},
      {"00003300.04", "9900.12", {kSaldoNumerico, kTresUit}},
      {"00003300.04", "9900.13", {kSaldoNumerico}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.uit ? c.uit : "3300") + " " + c.saldo);
    ctx.dbDatos.Execute("DELETE FROM PARAM WHERE Numero = '404' AND Argumento = '20051231'");
    if (c.uit) Param("404", "20051231", c.uit);
    EXPECT_EQ(Mensajes(testing::Casilla(), "6|20100070970|0||||EMPRESA|" + std::string(c.saldo) + "|", true, kMensaje),
              c.mensajes);
    EXPECT_EQ(Cuenta("TMPF917CASEF"), 0);
  }
}

TEST_F(CasillasTest, TheConsolidatedRecordIsOneRowAndOneSolOverThreeUitPasses) {
  Archivo(testing::Casilla().archivo, {
                                          "6|20100070970|0||||Empresa del Norte S.A.C. con un nombre largo|9901|",
                                          "99|||||||5000|",
                                          "99| x |||||| 7000 |",
                                          "1|12345678||perez|lopez|juan||10000|",
                                      });
  Importa(testing::Casilla(), {}, true, [&](forms::Form& f) {
    EXPECT_EQ(Rotulo(f, "lblTransferidos"), "3  Registros Adicionados.");
    EXPECT_EQ(Rotulo(f, "lblModificados"), "1  Registros Modificados.");
  });
  EXPECT_EQ(Filas("TMPF917CASEF", {"casilla", "tipo_doc", "nro_doc", "tipo_des", "des_nom_razon", "des_razon", "saldo"},
                  "tipo_doc"),
            (std::vector<std::string>{
                "301|1|12345678|1|PEREZ LOPEZ, JUAN|<null>|10000",
                "301|6|20100070970|0|EMPRESA DEL NORTE S.A.C. CON UN NOMBRE L|EMPRESA DEL NORTE S.A.C. CON UN NOMBRE "
                "L|9901",
                "301|99|000000000000|0|CONSOLIDADO SALDOS MENORES A 3 UIT|CONSOLIDADO SALDOS MENORES A 3 UIT|7000",
            }));
  const auto reporte = Reporte();
  ASSERT_GT(reporte.size(), 3u);
  EXPECT_EQ(reporte[1], "<!fontsize!>8<!/fontsize!>");  // no page count
  EXPECT_EQ(reporte[5], "pPos|100|1510|" + std::string(15, ' ') +
                            "ERRORES AL IMPORTAR DETALLE DE CASILLAS EN ESTADOS FINANCIEROS - CASILLA 301|False|8|0|");
}

TEST_F(CasillasTest, TheSameCounterpartInTwoBoxesIsTwoRows) {
  for (const char* casilla : {"301", "304"}) {
    Archivo(testing::Casilla(casilla).archivo, {"6|20100070970|0||||EMPRESA|10000|"});
    Importa(testing::Casilla(casilla), {}, false);
  }
  EXPECT_EQ(Filas("TMPF917CASEF", {"casilla", "nro_doc"}, "casilla"),
            (std::vector<std::string>{"301|20100070970", "304|20100070970"}));
}

}  // namespace
}  // namespace zev::imports
