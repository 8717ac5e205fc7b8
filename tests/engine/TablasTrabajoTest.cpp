// The working tables filled without a window: the rows of the copy the key names, under the
// registered key the working rows carry, and emptied after a failed load even when a table is
// missing.
#include <gtest/gtest.h>

#include <algorithm>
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
using testing::Campos;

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

// Each stored row lands as the row by row copy wrote it, in the order the stored rows are read:
// a composed name cut at 60 characters, a witness kept only before a justice of the peace, and
// a midnight time read back as the day alone (that table is then copied row by row).
TEST_F(TablasTrabajoTest, EveryStoredRowLandsAsTheRowByRowCopyWroteIt) {
  struct Tabla {
    const char* tema;
    const char* clave;  // the column that tells the rows apart
    Campos resto;       // the rest of the stored key
  };
  const Tabla tablas[] = {
      {"CASEF", "semana", {{"Casilla", "101"}, {"tipo_doc", 6}, {"nro_doc", "20100000001"}}},
      {"DESMEDROS", "num_corr_desm", {{"tip_documento", 1}, {"num_documento", "F001"}}},
      {"REDUIT", "semana", {{"tipo_doc", 6}, {"nro_doc", "20100000001"}, {"fec_pago", "2005-07-01"}}},
  };
  for (const auto& t : tablas) Db().Execute("DELETE FROM F917" + std::string(t.tema));
  const std::string n19 = "ÑANDÚÑANDÚÑANDÚÑAND";  // 19 characters
  struct Caso {
    const char* tema;
    int fila;
    Campos campos;
    const char* columna;
    std::string esperado;  // the working column as text; "(null)" for Null
  };
  const Caso casos[] = {
      {"CASEF", 3, {{"tipo_des", "0"}, {"des_razon", "ALFA S.A."}}, "des_nom_razon", "ALFA S.A."},
      {"CASEF", 1, {{"tipo_des", "1"}, {"des_apellido_p", "PÉREZ"}, {"des_apellido_m", "O'HARA"}, {"des_nombres", "JOSÉ"}},
       "des_nom_razon", "PÉREZ O'HARA, JOSÉ"},
      {"CASEF", 2, {{"tipo_des", "1"}, {"des_apellido_p", "GARCÍA"}, {"des_nombres", "ANA"}}, "des_nom_razon",
       "GARCÍA , ANA"},
      {"CASEF", 5, {{"des_apellido_p", n19 + "X"}, {"des_apellido_m", n19 + "Y"}, {"des_nombres", n19 + "Z"}},
       "des_nom_razon", n19 + "X " + n19 + "Y, ÑANDÚÑANDÚÑANDÚÑA"},
      {"CASEF", 4, {{"tipo_des", "0"}}, "des_nom_razon", "(null)"},
      {"DESMEDROS", 2, {{"ind_destruccion", 2}, {"id_juzg_paz", "JUZGADO 7"}}, "id_juzg_paz", "JUZGADO 7"},
      {"DESMEDROS", 1, {{"ind_destruccion", 1}, {"id_juzg_paz", "1"}}, "id_juzg_paz", ""},
      {"REDUIT", 2, {{"tipo_des", "1"}, {"des_apellido_p", "ROJAS"}, {"des_nombres", "LUIS"},
                     {"fec_dist_div", "2005-06-01 00:00:00"}}, "fec_dist_div", "2005-06-01"},
      {"REDUIT", 1, {{"tipo_des", "1"}, {"des_apellido_p", "ROJAS"}, {"des_nombres", "LUIS"},
                     {"fec_dist_div", "2005-06-02"}}, "des_nom_razon", "ROJAS , LUIS"},
  };
  const auto tabla = [&](const char* tema) -> const Tabla& {
    return *std::ranges::find(tablas, std::string_view(tema), [](const Tabla& t) { return std::string_view(t.tema); });
  };
  const auto clave = [&](const char* tema) { return tabla(tema).clave; };
  for (const auto& c : casos) {
    Campos campos = c.campos;
    campos.insert(campos.end(), tabla(c.tema).resto.begin(), tabla(c.tema).resto.end());
    campos.emplace_back(clave(c.tema), c.fila);
    Inserta("F917" + std::string(c.tema), &kAlfa, campos);
  }

  CopiaDetalles(Db(), kAlfa, kAlfa);

  // The working rows follow the stored rows in the order a plain query of the key reads them.
  const auto claves = [&](const std::string& sql, const db::Params& valores, const char* columna) {
    std::vector<long long> filas;
    for (const auto& f : Db().Query(sql, valores)) filas.push_back(f[columna].Integer());
    return filas;
  };
  for (const auto& t : tablas) {
    SCOPED_TRACE(t.tema);
    EXPECT_EQ(claves("SELECT * FROM TMPF917" + std::string(t.tema) + " ORDER BY rowid", {}, t.clave),
              claves("SELECT * FROM F917" + std::string(t.tema) + " WHERE " + kAlfa.Condicion(), kAlfa.Valores(), t.clave));
  }
  for (const auto& c : casos) {
    const auto fila = Db().Query("SELECT coalesce(" + std::string(c.columna) + " || '', '(null)') FROM TMPF917" + c.tema +
                                     " WHERE " + clave(c.tema) + " = ?",
                                 {c.fila});
    EXPECT_EQ(fila.First()[0].Text(), c.esperado) << c.tema << " " << c.fila;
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
