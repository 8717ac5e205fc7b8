// The non-domiciled beneficiaries without a window: the list of the copy the key names, with
// their countries' names, and the year's totals as the form shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BaseInstalada.h"
#include "engine/NoDomiciliados.h"

namespace zev::declaration {
namespace {

using testing::kAlfa;
using testing::kAlfaEnviada;
using testing::kBeta;

class NoDomiciliadosTest : public testing::BaseInstalada {
 protected:
  void SetUp() override {
    BaseInstalada::SetUp();
    for (const char* tabla : {"F917NODOMIC", "HF917NODOMIC"}) Db().Execute("DELETE FROM " + std::string(tabla));
  }
  // A beneficiary of `clave` in its copy's table.
  static void Beneficiario(const family::ClaveDeclaracion& clave, int semana, const char* doc, const char* nombre,
                           const char* pais, const char* noSujeto, const char* sujeto) {
    Inserta(clave.Tabla("F917NODOMIC"), &clave,
            {{"semana", semana}, {"tipo_doc", "7"}, {"nro_doc", doc}, {"Beneficiario", nombre}, {"cod_pais", pais},
             {"No_retencion", noSujeto}, {"retencion", sujeto}});
  }
};

TEST_F(NoDomiciliadosTest, TheTotalsCountTheYearsRowsOfTheKeysCopy) {
  EXPECT_EQ(SumaNoDomiciliados(Db(), kAlfa).noSujeto, "");
  EXPECT_EQ(SumaNoDomiciliados(Db(), kAlfa).sujeto, "");

  Beneficiario(kAlfa, 0, "A1", "UNO", "9589", "1000", "250");
  Beneficiario(kAlfa, 0, "A2", "DOS", "9589", "234.4", "0");
  Beneficiario(kAlfa, 1, "A3", "TRES", "9589", "5000", "5000");
  Beneficiario(kBeta, 0, "B1", "OTRO", "9589", "9000", "9000");
  Beneficiario(kAlfaEnviada, 0, "A1", "UNO", "9589", "700", "12345");
  struct Caso {
    const family::ClaveDeclaracion* clave;
    const char* noSujeto;
    const char* sujeto;
  };
  for (const Caso& c : {Caso{&kAlfa, "1,234", "250"}, Caso{&kAlfaEnviada, "700", "12,345"}}) {
    const auto totales = SumaNoDomiciliados(Db(), *c.clave);
    EXPECT_EQ(totales.noSujeto, c.noSujeto);
    EXPECT_EQ(totales.sujeto, c.sujeto);
  }
}

// By name, each with its country's name; one whose country has no row is left out.
TEST_F(NoDomiciliadosTest, TheListShowsTheKeysCopyByName) {
  Beneficiario(kAlfa, 0, "A1", "ZETA", "9589", "1", "1");
  Beneficiario(kAlfa, 0, "A2", "ALFA", "9249", "1", "1");
  Beneficiario(kAlfa, 0, "A3", "NADIE", "0000", "1", "1");
  Beneficiario(kAlfa, 1, "A4", "SEMANAL", "9589", "1", "1");
  Beneficiario(kAlfaEnviada, 0, "A1", "ENVIADO", "9589", "1", "1");
  const auto lee = [](const family::ClaveDeclaracion& clave) {
    std::vector<std::string> filas;
    const auto sql = FilasNoDomiciliados(clave);
    for (const auto& fila : Db().Query(sql.text, sql.params))
      filas.push_back(fila["Beneficiario"].Text() + "|" + fila["PAIS"].Text());
    return filas;
  };
  // The country's name as its 30 first characters of the parameter row.
  const auto pais = [](std::string nombre) {
    nombre.resize(30, ' ');
    return nombre;
  };
  EXPECT_EQ(lee(kAlfa), (std::vector<std::string>{"ALFA|" + pais("ESTADOS UNIDOS"), "ZETA|" + pais("PERU")}));
  EXPECT_EQ(lee(kAlfaEnviada), (std::vector<std::string>{"ENVIADO|" + pais("PERU")}));
}

// A name or address an earlier rule let in with a NUL reaches the dialog as SQLite reads it, so
// that its save is taken; the document keeps its bytes, to find the stored row again.
TEST_F(NoDomiciliadosTest, TheDialogTakesTextsUpToANul) {
  Beneficiario(kAlfa, 0, "A1", "UNO", "9589", "1", "1");
  Db().Execute("PRAGMA ignore_check_constraints=ON");
  Db().Execute("UPDATE F917NODOMIC SET Beneficiario='ANA'||char(0)||'X', direccion='ROMA'||char(0)||'1', "
               "nro_doc='A1'||char(0)||'2'");
  Db().Execute("PRAGMA ignore_check_constraints=OFF");
  NoDomiciliado n;
  CopiaNoDomiciliado(Db().Query("SELECT * FROM F917NODOMIC").First(), n);
  EXPECT_EQ(n.sBeneficiarioNoDomic, "ANA");
  EXPECT_EQ(n.sDireccionNoDomic, "ROMA");
  EXPECT_EQ(n.sNumDocNoDomic, std::string("A1\0" "2", 4));
}

}  // namespace
}  // namespace zev::declaration
