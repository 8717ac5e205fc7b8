// The stored box rows under one key: a range read or deleted touches the boxes of its runs
// and no row of another declaration or of the other copy.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/BaseInstalada.h"
#include "engine/Det.h"
#include "engine/Grabacion.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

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

// A row stored under a number no box of the form has, or under a text of no number, is left out
// and named by its box's column; a box's number with leading zeros or a blank is its box.
TEST_F(DetTest, ARowOfABoxTheFormHasNotIsLeftOutAndNamed) {
  struct Caso {
    const char* casilla;
    bool cargada;
  };
  const Caso casos[] = {
      {"999", false}, {"AB", false}, {"0", false}, {"000", false}, {"-28", false}, {"2 8", false},
      {"162", false},  // between the ITF's boxes, which the rectification's range spans
      {"028", true},  {"28", true},  {" 28", true}, {"520", true}, {"806", true}, {"888", true},
  };
  for (const auto& c : casos) {
    BorraFilasDetSalvo(Db(), kAlfa, {});
    EscribeFilaDet(Db(), kAlfa, c.casilla, "5", kIdCasilla);
    const auto cargadas = CargaFilasDet(Db(), kAlfa);
    EXPECT_EQ(cargadas.filas.size(), c.cargada ? 1U : 0U) << c.casilla;
    EXPECT_EQ(cargadas.fuera.size(), c.cargada ? 0U : 1U) << c.casilla;
    if (c.cargada) {
      EXPECT_TRUE(cargadas.perdidos.empty()) << c.casilla;
      continue;
    }
    ASSERT_EQ(cargadas.perdidos.size(), 1U) << c.casilla;
    const auto& p = cargadas.perdidos.front();
    EXPECT_EQ(p.columna, "casilla") << c.casilla;
    EXPECT_EQ(p.guardado, c.casilla);
    EXPECT_EQ(p.regla, kCasillaAjena) << c.casilla;
    EXPECT_TRUE(p.filaFuera) << c.casilla;
  }
}

// Every box a program writes a row of is one the load takes: the save's boxes and coded answers,
// the box the form's parameter names, the assistants' and breakdowns' runs, a sent copy's order
// number.
TEST_F(DetTest, TheLoadTakesARowOfEveryBoxTheSystemWrites) {
  std::set<int> escritas(CasillasPlanas().begin(), CasillasPlanas().end());
  escritas.insert(CasillasCodificadas().begin(), CasillasCodificadas().end());
  std::vector<Rango> rangos(RangosDeAnexos().begin(), RangosDeAnexos().end());
  for (const Filas f : {Filas::SaldoAFavor, Filas::Donaciones, Filas::Donatarios, Filas::Adiciones,
                        Filas::Deducciones, Filas::Movimiento, Filas::Depreciacion, Filas::Perdidas})
    rangos.insert(rangos.end(), RangosDe(f).begin(), RangosDe(f).end());
  for (const auto& [desde, hasta] : rangos)
    for (int n = desde; n <= hasta; ++n) escritas.insert(n);
  const auto parametros = Db().Query("SELECT Funcion FROM PARAM WHERE NUMERO = '856'");
  ASSERT_FALSE(parametros.Empty());
  for (const auto& fila : parametros) escritas.insert(static_cast<int>(rt::Val(rt::Mid(fila[0].Text(), 20, 3))));

  BorraFilasDetSalvo(Db(), kAlfa, {});
  for (const int n : escritas) EscribeFilaDet(Db(), kAlfa, rt::Format(static_cast<double>(n), "000"), "1", kIdCasilla);
  const auto cargadas = CargaFilasDet(Db(), kAlfa);
  EXPECT_EQ(cargadas.filas.size(), escritas.size());
  for (const auto& p : cargadas.perdidos) ADD_FAILURE() << p.guardado;

  BorraFilasDetSalvo(Db(), kAlfaEnviada, {});
  RegistraNumeroOrden(Db(), kAlfaEnviada, "123456", "78");
  EXPECT_EQ(CargaFilasDet(Db(), kAlfaEnviada).filas.size(), 1U);
  EXPECT_TRUE(CargaFilasDet(Db(), kAlfaEnviada).perdidos.empty());
}

}  // namespace
}  // namespace zev::declaration
