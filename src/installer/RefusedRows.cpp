#include "installer/RefusedRows.h"

#include <algorithm>

#include "platform/database/Refused.h"
#include "runtime/Dates.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"

namespace zev::installer {

namespace {

// The columns that tell which declaration a row belongs to, with the word that shows each.
constexpr std::pair<std::string_view, std::string_view> kDeclaracion[] = {
    {"doc_id_d", "RUC"}, {"periodo", "periodo"}, {"formulario", "formulario"}};

// "F917REDUIT, RUC 20100066603, periodo 2005, formulario 0917", or the row's number in a
// table that belongs to no declaration.
std::string FilaDe(db::Database& db, const std::string& tabla, std::int64_t rowid) {
  const auto fila = db.Query("SELECT * FROM " + tabla + " WHERE rowid=?", {static_cast<long long>(rowid)});
  std::string nombre = tabla;
  bool declaracion = false;
  for (const auto& [columna, palabra] : kDeclaracion)
    if (const auto at = fila.First().Find(columna)) {
      nombre += ", " + std::string(palabra) + " " + db::Shown(fila.First()[*at]);
      declaracion = true;
    }
  return declaracion ? nombre : nombre + ", fila " + std::to_string(rowid);
}

// The value written in its strict form, when it has one and the rules then take it.
std::optional<std::string> Escribe(db::Database& db, const std::string& tabla, const db::RefusedValue& v) {
  if (v.type != db::ColumnType::Date || !v.value.IsText()) return std::nullopt;
  const auto estricta = FechaEstricta(*v.value.AsText());
  if (!estricta) return std::nullopt;
  db::Transaction intento(db);
  try {
    db.Execute("UPDATE " + tabla + " SET " + v.column + "=? WHERE rowid=?",
               {*estricta, static_cast<long long>(v.rowid)});
  } catch (const rt::RuntimeError&) {
    return std::nullopt;  // refused still (a year before 100): left for a person
  }
  intento.Commit();
  return estricta;
}

std::string Lista(const std::vector<std::string>& lineas) {
  std::string texto;
  for (const auto& l : lineas) texto += "\n" + l;
  return texto;
}

}  // namespace

std::optional<std::string> FechaEstricta(std::string_view guardada) {
  constexpr std::size_t kSinSegundos = 16, kConSegundos = 19, kAntesDeLaHora = 10;
  if (guardada.size() != kSinSegundos && guardada.size() != kConSegundos) return std::nullopt;
  std::string fecha(guardada);
  fecha[kAntesDeLaHora] = ' ';
  if (fecha.size() == kSinSegundos) fecha += ":00";
  // Only a blank or a "T" stood before the time, and the day and time are real ones.
  if ((guardada[kAntesDeLaHora] != ' ' && guardada[kAntesDeLaHora] != 'T') || !rt::ParseIso(fecha)) return std::nullopt;
  if (fecha == guardada) return std::nullopt;
  return fecha;
}

std::vector<std::string> NuncaMiradas(db::Database& db) {
  return db::ReviewKept(db) ? std::vector<std::string>() : db::RuledTables(db);
}

FilasRechazadas RevisaFilas(db::Database& db, const std::vector<std::string>& tambien) {
  FilasRechazadas filas;
  auto tablas = db::TablesToReview(db);
  for (const auto& t : tambien)
    if (std::ranges::none_of(tablas, [&](const std::string& x) { return rt::SameText(x, t); })) tablas.push_back(t);
  for (const auto& tabla : tablas) {
    const auto antes = filas.pendientes.size();
    if (db.TableExists(tabla))
      for (const auto& v : db::RefusedValues(db, tabla)) {
        const std::string guardado = "\"" + db::Shown(v.value) + "\"";
        const std::string donde = FilaDe(db, tabla, v.rowid) + ", " + v.column + ": ";
        if (const auto escrita = Escribe(db, tabla, v))
          filas.escritas.push_back(donde + guardado + " se escribió \"" + *escrita + "\"");
        else filas.pendientes.push_back(donde + guardado);
      }
    if (filas.pendientes.size() == antes) db::Reviewed(db, tabla);
    else db::ToReview(db, tabla);
  }
  return filas;
}

std::string FilasRechazadas::Mensaje() const {
  std::string texto;
  if (!pendientes.empty())
    texto = "Estos valores guardados no cumplen las reglas de la base de datos y se dejaron como están. "
            "Corríjalos en el programa de la declaración (\"Modificar\", luego \"Grabar\"):" +
            Lista(pendientes);
  if (!escritas.empty())
    texto += std::string(texto.empty() ? "" : "\n\n") +
             "Estas fechas guardadas se escribieron en la forma que las reglas admiten, con el mismo día y hora:" +
             Lista(escritas);
  return texto;
}

}  // namespace zev::installer
