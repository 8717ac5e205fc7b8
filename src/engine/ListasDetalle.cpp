/*
 * Builds what detail lists need: each member's text, whether a list is full, which warning stops
 * modify or delete, and DELETE statements limited to the declaration's key. Member text comes from
 * a row's column, a fixed text or the account's counts. Deletions are narrowed by fixed, date or
 * value matches on a row, and BorraEnTodas runs all of a list's deletions together.
 */
#include "engine/ListasDetalle.h"

#include <string>
#include <vector>

namespace zev::declaration::listas {

// One string per datum, in the data's order; without a row, every column datum gives an empty
// string.
std::vector<std::string> Miembros(const std::vector<Dato>& datos, const db::Row* fila, const Cuenta& c) {
  std::vector<std::string> miembros;
  for (const auto& d : datos) {
    switch (d.de) {
      case De::Columna: miembros.push_back(fila ? (*fila)[d.texto].Text() : std::string()); break;
      case De::Fijo: miembros.emplace_back(d.texto); break;
      case De::Filas: miembros.push_back(std::to_string(c.filas)); break;
      case De::Rei: miembros.emplace_back(c.rei ? "1" : "0"); break;
      case De::OtrosContratos: miembros.emplace_back(c.otrosContratos ? "1" : "0"); break;
    }
  }
  return miembros;
}

std::vector<std::string> MiembrosNuevos(const Lista& l, const Cuenta& c) {
  // Uses the modify data when the list has no data of its own for a new entry; with no row, column
  // members stay empty.
  return Miembros(l.nuevo.empty() ? l.modifica : l.nuevo, nullptr, c);
}

// A limit of zero or less means no limit; with a limit of 10, the list is full at 10 rows or more.
bool Llena(const Lista& l, int filas) { return l.limite.filas > 0 && filas >= l.limite.filas; }

const Aviso* Impide(const Lista& l, Boton boton, int filas, bool conFila) {
  const auto primera = [&](const Aviso& sinFilas, const Aviso& sinFila) -> const Aviso* {
    // The no-rows warning is tested first, so with zero rows and no row chosen, only that warning
    // is returned.
    if (sinFilas.dice != Dice::NoSePrueba && filas == 0) return &sinFilas;
    if (sinFila.dice != Dice::NoSePrueba && !conFila) return &sinFila;
    return nullptr;
  };
  switch (boton) {
    case kModificar: return primera(l.modificaSinFilas, l.modificaSinFila);
    case kEliminar: return primera(l.borraSinFilas, l.borraSinFila);
    default: return nullptr;
  }
}

db::Sql Borra(const Borrado& b, const family::ClaveDeclaracion& clave, const db::Row* fila) {
  db::Sql sql{"DELETE FROM " + std::string(b.tabla) + " WHERE " + clave.Condicion(), clave.Valores()};
  for (const auto& c : b.columnas) {
    const std::string columna = c.columna;
    // Without a row, only fixed matches apply, so the delete takes every row of the declaration
    // holding those fixed values.
    if (!fila && c.coincide != CoincideCon::Fijo) continue;
    switch (c.coincide) {
      case CoincideCon::Fijo:
        sql.text += " AND " + columna + "=?";
        sql.params.emplace_back(c.fijo);
        break;
      case CoincideCon::Fecha:
        // Applying date() to both sides compares the day alone, so a time part on either side does
        // not matter.
        sql.text += " AND date(" + columna + ") IS date(?)";
        sql.params.push_back((*fila)[c.columna]);
        break;
      case CoincideCon::Valor:
        // IS matches equal values and a Null with a Null.
        sql.text += " AND " + columna + " IS ?";
        sql.params.push_back((*fila)[c.columna]);
        break;
    }
  }
  return sql;
}

void BorraEnTodas(db::Database& db, const Lista& l, const family::ClaveDeclaracion& clave, const db::Row& fila) {
  // Every deletion of the list shares this transaction, which is committed only after the last one
  // has run.
  db::Transaction tx(db);
  for (const auto& b : l.borrados) {
    const auto sql = Borra(b, clave, &fila);
    db.Execute(sql.text, sql.params);
  }
  tx.Commit();
}

db::Sql FilasDeLaDeclaracion(std::string_view tabla, const family::ClaveDeclaracion& clave) {
  return {"SELECT * FROM " + std::string(tabla) + " WHERE " + clave.Condicion(), clave.Valores()};
}

}  // namespace zev::declaration::listas
