// The stored box rows under one key: a range read or deleted touches the boxes of its runs
// and no row of another declaration or of the other copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BaseInstalada.h"
#include "engine/Det.h"

namespace zev::declaration {
namespace {

using testing::kAlfa;
using testing::kAlfaEnviada;
using testing::kBeta;

class DetTest : public testing::BaseInstalada {
 protected:
  void SetUp() override {
    BaseInstalada::SetUp();
    for (const auto* clave : {&kAlfa, &kBeta, &kAlfaEnviada}) {
      std::vector<FilaDet> filas;
      for (const char* casilla : {"155", "181", "201", "202", "204", "205", "565", "881"})
        filas.push_back({casilla, std::string("1") + casilla, kIdCasilla});
      AgregaFilasDet(Db(), *clave, filas);
    }
  }

  static std::string Casillas(const family::ClaveDeclaracion& clave) {
    std::string out;
    for (const auto& fila : LeeFilasDet(Db(), clave, OrdenDet::Numero)) out += fila.casilla + " ";
    return out;
  }
};

TEST_F(DetTest, ARangeReadAndDeletedUnderItsKeyOnly) {
  std::string leidas;
  for (const auto& fila : LeeFilasDet(Db(), kAlfa, RangosDe(Filas::SaldoAFavor))) leidas += fila.valor + " ";
  EXPECT_EQ(leidas, "1202 1204 ");

  BorraFilasDet(Db(), kAlfa, RangosDe(Filas::SaldoAFavor));
  EXPECT_EQ(Casillas(kAlfa), "155 181 201 205 565 881 ");
  EXPECT_EQ(Casillas(kBeta), "155 181 201 202 204 205 565 881 ");
  EXPECT_EQ(Casillas(kAlfaEnviada), "155 181 201 202 204 205 565 881 ");

  BorraFilasDetSalvo(Db(), kAlfaEnviada, RangosItf());
  EXPECT_EQ(Casillas(kAlfaEnviada), "155 181 565 ");
  EXPECT_EQ(Casillas(kAlfa), "155 181 201 205 565 881 ");
}

TEST_F(DetTest, OneBoxReadAsStored) {
  EXPECT_EQ(LeeCasillaDet(Db(), kAlfaEnviada, "881"), "1881");
  EXPECT_EQ(LeeCasillaDet(Db(), kAlfa, "203"), std::nullopt);
  GrabaFilaEnviada(Db(), kAlfaEnviada, "881", kIdCasilla, "");
  EXPECT_EQ(LeeCasillaDet(Db(), kAlfaEnviada, "881"), std::nullopt);
  EXPECT_EQ(LeeCasillaDet(Db(), kAlfa, "881"), "1881");
}

// Each row of a range added at once carries the check code it gets when written alone.
TEST_F(DetTest, RowsAddedTogetherCarryTheCodesOfRowsWrittenAlone) {
  const auto codigos = [] {
    std::string out;
    for (const auto& fila : Db().Query("SELECT Casilla, cNumero FROM " + kAlfa.Tabla("DET") + " WHERE " +
                                           kAlfa.Condicion() + " ORDER BY Casilla",
                                       kAlfa.Valores()))
      out += fila[0].Text() + "=" + fila[1].Text() + " ";
    return out;
  };
  const std::string juntas = codigos();
  BorraFilasDetSalvo(Db(), kAlfa, {});
  for (const char* casilla : {"155", "181", "201", "202", "204", "205", "565", "881"})
    EscribeFilaDet(Db(), kAlfa, casilla, std::string("1") + casilla, kIdCasilla);
  EXPECT_EQ(codigos(), juntas);
  EXPECT_NE(juntas.find("155="), std::string::npos);
}

}  // namespace
}  // namespace zev::declaration
