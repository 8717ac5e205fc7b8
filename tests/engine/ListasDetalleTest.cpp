// The detail lists without a window: what stops each button, the members handed to the
// dialogs, and the statements that delete a list's rows of one declaration and no other's.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/BaseInstalada.h"
#include "engine/ListasDetalle.h"
#include "runtime/Dates.h"
#include "runtime/Errors.h"

namespace zev::declaration::listas {
namespace {

using testing::Campos;
using testing::kAlfa;
using testing::kBeta;

// A row as a list's data control holds it.
db::Row FilaDe(const Campos& campos) {
  // The names go into one shared vector that the Row is built from. Names and values are pushed in
  // step, so each value sits at the same position as its column name.
  auto nombres = std::make_shared<std::vector<db::Field>>();
  std::vector<db::Value> valores;
  // The order of `campos` is kept, so the columns appear as the test lists them; a repeated name
  // is pushed twice.
  for (const auto& [nombre, valor] : campos) {
    nombres->push_back({nombre});
    valores.push_back(valor);
  }
  return db::Row(nombres, valores);
}

// Each case gives Impide a list's button group, a button, a row count and whether a row is
// current. A null result means the action goes ahead. Otherwise the warning's kind and text must
// match, and Dice::Nada with an empty text is a stop that shows nothing, which is not the same as
// no stop at all.
TEST(ListasDetalleTest, WhatStopsAButton) {
  struct Caso {
    const char* botones;
    Boton boton;
    int filas;
    bool conFila;
    std::optional<std::pair<Dice, std::string>> aviso;  // none: it goes on
  };
  const Caso casos[] = {
      {"cmdAlquileres", kEliminar, 0, false, {{Dice::Error, "No existen registros para eliminar."}}},
      {"cmdAlquileres", kEliminar, 2, false, {{Dice::Error, "Tiene que seleccionar registro a eliminar."}}},
      {"cmdAlquileres", kEliminar, 2, true, std::nullopt},
      // Without a current row Modificar does nothing, and says nothing.
      {"cmdAlquileres", kModificar, 0, false, {{Dice::Nada, ""}}},
      {"cmdAlquileres", kModificar, 2, true, std::nullopt},
      {"cmdDistribucion", kModificar, 0, false, {{Dice::Error, "No existen datos para modificar."}}},
      {"cmdDistribucion", kModificar, 1, false, {{Dice::Error, "Tiene que seleccionar el registro a modificar."}}},
      {"cmdVehiculos", kEliminar, 0, false, {{Dice::Error, "No existen datos para eliminar."}}},
      {"cmdSocios", kModificar, 0, false, {{Dice::Critico, " No existen registros para modificar"}}},
      // The partner's dialog opens empty when no row is current.
      {"cmdSocios", kModificar, 3, false, std::nullopt},
      {"cmdNoDomic", kEliminar, 0, false, {{Dice::Nada, ""}}},
      // A beneficiary list with rows asks before deleting even without a current row.
      {"cmdNoDomic", kEliminar, 2, false, std::nullopt},
      {"cmdHidrocarburos", kEliminar, 0, false, std::nullopt},
      {"cmdMineria", kEliminar, 1, false, {{Dice::Error, "Tiene que seleccionar registro a eliminar."}}},
      {"cmdAlquileres", kNuevo, 0, false, std::nullopt},
      {"cmdSocios", kImportar, 0, false, std::nullopt},
  };
  for (const auto& c : casos) {
    // The trace names the list, the button (as its number) and the row count, so a failing case
    // can be found in the table.
    SCOPED_TRACE(std::string(c.botones) + " " + std::to_string(c.boton) + " " + std::to_string(c.filas));
    const Aviso* aviso = Impide(ListaDe(c.botones), c.boton, c.filas, c.conFila);
    // ASSERT ends the test on a mismatch, so the dereferences below never run on a null warning or
    // on an empty optional.
    ASSERT_EQ(aviso != nullptr, c.aviso.has_value());
    if (aviso) {
      // Wrapping the text in std::string makes the comparison go by content.
      EXPECT_EQ(std::make_pair(aviso->dice, std::string(aviso->texto)), *c.aviso);
    }
  }
}

// For cmdSocios, 49 rows still accept another row and 50 fill the list. The loop then checks at
// 1000 rows that every other list stays open. The warning text is compared byte for byte,
// including its leading and trailing spaces.
TEST(ListasDetalleTest, OnlyThePartnersListFillsUpAtFiftyRows) {
  EXPECT_FALSE(Llena(ListaDe("cmdSocios"), 49));
  EXPECT_TRUE(Llena(ListaDe("cmdSocios"), 50));
  EXPECT_TRUE(Llena(ListaDe("cmdSocios"), 51));
  EXPECT_EQ(std::string(ListaDe("cmdSocios").limite.aviso), " Solo deben registrarse los 50 principales socios. Estan registrados ");
  for (const auto& l : Listas())
    EXPECT_EQ(Llena(l, 1000), std::string(l.botones) == "cmdSocios") << l.botones;
}

TEST(ListasDetalleTest, TheMembersHandedToTheDialog) {
  // `lote` supplies nro_anexo and nro_lote, and `operacion` supplies correl_cont and the document.
  // Miembros reads them only in the Modificar cases that pass them.
  const db::Row lote = FilaDe({{"nro_anexo", "2"}, {"nro_lote", "Z-1"}});
  const db::Row operacion = FilaDe({{"correl_cont", 4}, {"tip_documento", "6"}, {"num_documento", "20100000001"}});
  struct Caso {
    const char* botones;
    Boton boton;
    const db::Row* fila;
    Cuenta cuenta;
    std::vector<std::string> miembros;
  };
  // Trace of the first case: hydrocarbon Nuevo with {3, true, false} yields "3", "", then the two
  // flags as "1" and "0". The mining sheet keeps only the first flag. The operation lists start
  // with a fixed member, 1 for cmdOperAdminis and 2 for cmdAdministradorOper; neither value comes
  // from the row or the count.
  const Caso casos[] = {
      // A new sheet is numbered after the rows listed and carries the flags.
      {"cmdHidrocarburos", kNuevo, nullptr, {3, true, false}, {"3", "", "1", "0"}},
      {"cmdMineria", kNuevo, nullptr, {0, false, true}, {"0", "", "0"}},
      {"cmdHidrocarburos", kModificar, &lote, {3, false, true}, {"2", "Z-1", "0", "1"}},
      // A new row takes Modificar's members with its columns empty.
      {"cmdAlquileres", kNuevo, nullptr, {5, false, false}, {"", ""}},
      {"cmdOperAdminis", kNuevo, nullptr, {0, false, false}, {"1", "", "", ""}},
      {"cmdAdministradorOper", kModificar, &operacion, {1, false, false}, {"2", "4", "6", "20100000001"}},
      {"cmdSocios", kImportar, nullptr, {7, false, false}, {"7"}},
      {"cmdDistribucion", kImportar, nullptr, {7, false, false}, {""}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.botones) + " " + std::to_string(c.boton));
    const Lista& l = ListaDe(c.botones);
    // Nuevo has its own builder. Modificar reads `l.modifica` with the case's row, and any other
    // button (here only Importar) reads `l.importa`.
    switch (c.boton) {
      case kNuevo: EXPECT_EQ(MiembrosNuevos(l, c.cuenta), c.miembros); break;
      case kModificar: EXPECT_EQ(Miembros(l.modifica, c.fila, c.cuenta), c.miembros); break;
      default: EXPECT_EQ(Miembros(l.importa, c.fila, c.cuenta), c.miembros); break;
    }
  }
}

class ListasDetalleBaseTest : public testing::BaseInstalada {
 protected:
  // The values of `marca` in the rows of `clave` in `tabla`, in order.
  static std::vector<std::string> Marcas(const char* tabla, const family::ClaveDeclaracion& clave, const char* marca) {
    // The key's Condicion and Valores restrict the query to one declaration. ORDER BY on the
    // column itself makes expectations such as {"TRES", "UNO"} sorted rather than in insertion
    // order.
    std::vector<std::string> marcas;
    for (const auto& fila : Db().Query("SELECT " + std::string(marca) + " FROM " + tabla + " WHERE " +
                                           clave.Condicion() + " ORDER BY " + marca,
                                       clave.Valores()))
      marcas.push_back(fila[0].Text());
    return marcas;
  }
  static db::Snapshot Filas(const char* tabla, const family::ClaveDeclaracion& clave) {
    // The rows come from the library's own FilasDeLaDeclaracion statement, the same selection the
    // list uses. ORDER BY rowid returns them in insertion order, which is what lets `borrada` pick
    // the n-th inserted row.
    const auto sql = FilasDeLaDeclaracion(tabla, clave);
    return Db().Query(sql.text + " ORDER BY rowid", sql.params);
  }
};

// Eliminar deletes exactly the current row of the open declaration, and the answer No empties
// the list; the same rows of another declaration stay.
TEST_F(ListasDetalleBaseTest, DeletingMatchesTheRowsColumnsAsTheListSays) {
  // Dates go in as serial date values, not text, so deleting the first regalías row depends on
  // matching fec_contrato as stored.
  const auto fecha = [](int mes) { return db::Value(rt::DateTime::Serial(2005, mes, 1)); };
  struct Caso {
    const char* nombre;
    const char* botones;
    const char* tabla;
    std::vector<Campos> filas;
    std::optional<int> borrada;  // none: the whole list, as the answer No empties it
    const char* marca;
    std::vector<std::string> quedan;
  };
  // Trace of the first case: the rows in order are UNO (6,1), DOS (6,2) and TRES (1,2), and
  // deleting index 1 removes DOS. Matching on nro_doc alone would also take TRES, and matching on
  // tipo_doc alone would also take UNO. The Desmedros rows differ only in id_juzg_paz and the
  // name, so one must go and the other stay.
  const Caso casos[] = {
      {"the document type and number",
       "cmdAlquileres",
       "TMPF917ALQUILER",
       {{{"tipo_doc", "6"}, {"nro_doc", "1"}, {"des_nom_razon", "UNO"}},
        {{"tipo_doc", "6"}, {"nro_doc", "2"}, {"des_nom_razon", "DOS"}},
        {{"tipo_doc", "1"}, {"nro_doc", "2"}, {"des_nom_razon", "TRES"}}},
       1,
       "des_nom_razon",
       {"TRES", "UNO"}},
      {"a date as a date",
       "cmdRegalias",
       "TMPF917REGALIAS",
       {{{"tip_documento", "6"}, {"num_documento", "9"}, {"fec_contrato", fecha(3)}, {"des_ape_nom", "UNO"}},
        {{"tip_documento", "6"}, {"num_documento", "9"}, {"fec_contrato", fecha(4)}, {"des_ape_nom", "DOS"}}},
       0,
       "des_ape_nom",
       {"DOS"}},
      {"every key column of the row",
       "cmdDesmedros",
       "TMPF917DESMEDROS",
       {{{"ind_destruccion", "1"}, {"tip_documento", "6"}, {"num_documento", "9"}, {"num_corr_desm", 1},
         {"id_juzg_paz", ""}, {"des_ape_nom", "UNO"}},
        {{"ind_destruccion", "1"}, {"tip_documento", "6"}, {"num_documento", "9"}, {"num_corr_desm", 1},
         {"id_juzg_paz", "J1"}, {"des_ape_nom", "DOS"}}},
       0,
       "des_ape_nom",
       {"DOS"}},
      {"each operation list keeps to its kind",
       "cmdOperAdminis",
       "TMPF917OPERFIN",
       {{{"ind_tipo_oper", 1}, {"correl_cont", 1}, {"tip_documento", "6"}, {"num_documento", "9"}, {"des_nom_razon", "UNO"}},
        {{"ind_tipo_oper", 2}, {"correl_cont", 1}, {"tip_documento", "6"}, {"num_documento", "9"}, {"des_nom_razon", "DOS"}}},
       0,
       "des_nom_razon",
       {"DOS"}},
      {"the answer No empties its kind only",
       "cmdOperAdminis",
       "TMPF917OPERFIN",
       {{{"ind_tipo_oper", 1}, {"correl_cont", 1}, {"tip_documento", "6"}, {"num_documento", "9"}, {"des_nom_razon", "UNO"}},
        {{"ind_tipo_oper", 1}, {"correl_cont", 2}, {"tip_documento", "6"}, {"num_documento", "8"}, {"des_nom_razon", "TRES"}},
        {{"ind_tipo_oper", 2}, {"correl_cont", 1}, {"tip_documento", "6"}, {"num_documento", "9"}, {"des_nom_razon", "DOS"}}},
       std::nullopt,
       "des_nom_razon",
       {"DOS"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Emptying the table first keeps earlier cases' rows out. Each row then goes in twice, once
    // under kAlfa and once under kBeta.
    Db().Execute("DELETE FROM " + std::string(c.tabla));
    for (const auto& f : c.filas) {
      Inserta(c.tabla, &kAlfa, f);
      Inserta(c.tabla, &kBeta, f);
    }
    const Lista& l = ListaDe(c.botones);
    // With `borrada`, the row to delete is read back from the table, so it carries the stored
    // types. Without it, the list's first delete statement is built with no row. In the last case
    // that empties kAlfa's kind-1 operations and leaves the kind-2 row DOS.
    if (c.borrada) {
      const auto filas = Filas(c.tabla, kAlfa);
      BorraEnTodas(Db(), l, kAlfa, filas[static_cast<std::size_t>(*c.borrada)]);
    } else {
      const auto sql = Borra(l.borrados.front(), kAlfa, nullptr);
      Db().Execute(sql.text, sql.params);
    }
    // kAlfa must keep exactly `quedan`. kBeta got identical rows and must still hold every one,
    // which shows the deletion kept to one declaration.
    EXPECT_EQ(Marcas(c.tabla, kAlfa, c.marca), c.quedan);
    EXPECT_EQ(Marcas(c.tabla, kBeta, c.marca).size(), c.filas.size());
  }
}

// A beneficiary goes with its expense rows, from the stored and the working tables at once.
TEST_F(ListasDetalleBaseTest, ABeneficiaryGoesFromEveryTableOfItsList) {
  // Both beneficiaries go under kAlfa into all three tables, with semana 0.
  const Campos uno{{"tipo_doc", "7"}, {"nro_doc", "A1"}};
  const Campos dos{{"tipo_doc", "7"}, {"nro_doc", "B2"}};
  const char* tablas[] = {"F917NODOMIC", "TMPF917GNDOMRRTA", "F917GNDOMRRTA"};
  for (const char* tabla : tablas) {
    Db().Execute("DELETE FROM " + std::string(tabla));
    for (const auto* f : {&uno, &dos}) {
      Campos fila = *f;
      fila.emplace_back("semana", 0);
      // The expense rows are keyed by their kind too.
      if (std::string(tabla) != "F917NODOMIC") fila.emplace_back("cod_denom", "01");
      Inserta(tabla, &kAlfa, fila);
    }
  }
  // The row passed carries only tipo_doc and nro_doc. Even so, A1 must leave tables whose rows
  // also carry semana and cod_denom, and B2 must remain in each.
  BorraEnTodas(Db(), ListaDe("cmdNoDomic"), kAlfa, FilaDe({{"tipo_doc", "7"}, {"nro_doc", "A1"}}));
  for (const char* tabla : tablas) EXPECT_EQ(Marcas(tabla, kAlfa, "nro_doc"), std::vector<std::string>{"B2"}) << tabla;
}

// When one table cannot lose the row, none does.
TEST_F(ListasDetalleBaseTest, ARowIsDeletedFromEveryTableOrFromNone) {
  // The test list names TMPF917ALQUILER first and then a table that must make the call throw. The
  // stored row has to survive, so a deletion made in the first table does not stand when another
  // one fails.
  Db().Execute("DELETE FROM TMPF917ALQUILER");
  Inserta("TMPF917ALQUILER", &kAlfa, {{"tipo_doc", "6"}, {"nro_doc", "1"}});
  const Lista l{.botones = "cmdPrueba",
                .grilla = "grdPrueba",
                .datos = "dtaPrueba",
                .clave = "frmPrueba",
                .borrados = {{"TMPF917ALQUILER", {{"tipo_doc"}, {"nro_doc"}}}, {"TMPF917NOEXISTE", {{"nro_doc"}}}}};
  EXPECT_THROW(BorraEnTodas(Db(), l, kAlfa, Filas("TMPF917ALQUILER", kAlfa).First()), rt::RuntimeError);
  EXPECT_EQ(Filas("TMPF917ALQUILER", kAlfa).size(), 1u);
}

TEST_F(ListasDetalleBaseTest, AListReadsTheRowsOfItsDeclarationOnly) {
  // Both rows share semana 0, so only the declaration key can keep kBeta's plate out of kAlfa's
  // rows.
  Db().Execute("DELETE FROM TMPF917VEHIC");
  Inserta("TMPF917VEHIC", &kAlfa, {{"semana", 0}, {"cod_categ", "A2"}, {"des_placa", "AB-123"}});
  Inserta("TMPF917VEHIC", &kBeta, {{"semana", 0}, {"cod_categ", "A3"}, {"des_placa", "CD-456"}});
  const auto filas = Filas("TMPF917VEHIC", kAlfa);
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas.First()["des_placa"].Text(), "AB-123");
}

}  // namespace
}  // namespace zev::declaration::listas
