// The working tables filled without a window: the rows of the copy the key names, under the
// registered key the working rows carry, and emptied after a failed load even when a table is
// missing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/BaseInstalada.h"
#include "engine/TablasTrabajo.h"

namespace zev::declaration {
namespace {

using testing::kAlfa;
using testing::kAlfaEnviada;
using testing::kBeta;

class TablasTrabajoTest : public testing::BaseInstalada {
 protected:
  // `columnas` of every row of `tabla`, joined by "|", in the order of the first column.
  static std::vector<std::string> Filas(std::string_view tabla, const std::string& columnas) {
    std::vector<std::string> filas;
    for (const auto& fila : Db().Query("SELECT " + columnas + " FROM " + std::string(tabla) + " ORDER BY 1")) {
      std::string texto;
      for (std::size_t i = 0; i < fila.size(); ++i) texto += (i ? "|" : "") + fila[i].Text();
      filas.push_back(texto);
    }
    return filas;
  }
};

TEST_F(TablasTrabajoTest, TheCopyTakesTheRowsOfTheKeysCopyUnderTheRegisteredKey) {
  for (const char* tabla : {"ACTA", "HACTA", "F917RTAFTEEXT", "HF917RTAFTEEXT"})
    Db().Execute("DELETE FROM " + std::string(tabla));
  Inserta("ACTA", &kAlfa, {{"per_pag", "200501"}, {"tipo_asist", "1"}, {"saluti", "10"}});
  Inserta("ACTA", &kBeta, {{"per_pag", "200502"}, {"tipo_asist", "1"}, {"saluti", "20"}});
  Inserta("HACTA", &kAlfaEnviada, {{"per_pag", "200503"}, {"tipo_asist", "1"}, {"saluti", "30"}});
  Inserta("F917RTAFTEEXT", &kAlfa, {{"casilla", 101}, {"cod_pais", "PE"}, {"cnumero", "111111"}});
  Inserta("F917RTAFTEEXT", &kBeta, {{"casilla", 102}, {"cod_pais", "CL"}, {"cnumero", "222222"}});
  Inserta("HF917RTAFTEEXT", &kAlfaEnviada, {{"casilla", 103}, {"cod_pais", "AR"}, {"cnumero", "333333"}});
  // What an earlier declaration left behind.
  Db().Execute("INSERT INTO TMPACTA (per_pag, tipo_asist, saluti) VALUES ('200412', '1', '99')");

  struct Caso {
    const char* nombre;
    const family::ClaveDeclaracion* clave;
    std::vector<std::string> acta, retenciones;
  };
  const Caso casos[] = {
      {"registered", &kAlfa, {"200501|10"}, {"101|PE|111111|20500000008"}},
      {"sent copy", &kAlfaEnviada, {"200503|30"}, {"103|AR|333333|20500000008"}},
      {"another taxpayer", &kBeta, {"200502|20"}, {"102|CL|222222|20100000001"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    LlenaActa(Db(), *c.clave);
    const auto trabajo = family::ClaveDeclaracion::Registrada(c.clave->Ruc(), "2005", "0917");
    CopiaDetalles(Db(), *c.clave, trabajo);
    EXPECT_EQ(Filas("TMPACTA", "per_pag, saluti"), c.acta);
    // A stored number lands as the working column's text; the check code is kept.
    EXPECT_EQ(Filas("TMPF917RTAFTEEXT", "casilla, cod_pais, cnumero, doc_id_d"), c.retenciones);
    EXPECT_EQ(Db().Query("SELECT typeof(casilla) FROM TMPF917RTAFTEEXT").First()[0].Text(), "text");
  }
}

TEST_F(TablasTrabajoTest, AMissingTableLeavesTheOthersEmptied) {
  Db().Execute("INSERT INTO TMPACTA (per_pag, tipo_asist, saluti) VALUES ('200501', '1', '10')");
  Inserta("TMPF917RTAFTEEXT", &kAlfa, {{"casilla", "101"}, {"cod_pais", "PE"}, {"cnumero", "000000"}});
  Db().DropTable("TMPF917CASEF");
  VaciaLoQueSePueda(Db());
  EXPECT_TRUE(Filas("TMPACTA", "per_pag").empty());
  EXPECT_TRUE(Filas("TMPF917RTAFTEEXT", "casilla").empty());
}

}  // namespace
}  // namespace zev::declaration
