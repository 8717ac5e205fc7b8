#include "installer/RefusedRows.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <span>

#include "platform/database/SqlList.h"
#include "platform/database/TablesMadeAgain.h"
#include "platform/family/FamilyTables.h"
#include "platform/family/FormTopics.h"
#include "platform/forms/Screenful.h"
#include "runtime/Dates.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"

namespace zev::installer {

namespace {

// The columns that tell which declaration a row belongs to, with the word that shows each.
constexpr std::pair<std::string_view, std::string_view> kDeclaracion[] = {
    {"doc_id_d", "RUC"}, {"periodo", "periodo"}, {"formulario", "formulario"}};
constexpr std::string_view kCasilla = "casilla";
// A Null, which the lines tell from an empty text ("").
constexpr std::string_view kNulo = "(nulo)";

// A stored value as the lines show it: a Null by its word, a NUL in a text as "<NUL>", and a date
// as stored, yyyy-mm-dd (with its time where it has one), as a day no calendar has can only be
// shown, and as SQLite's tools find it.
std::string Mostrado(const db::Value& v) {
  if (v.IsNull()) return std::string(kNulo);
  if (const auto* fecha = v.AsDate()) return fecha->SecondsOfDay() != 0 ? fecha->ToIsoDateTime() : fecha->ToIso();
  return db::Shown(v);
}

// The value after its column's name: a text between quotes, so an empty one shows as "".
std::string Comillas(const db::Value& v) { return v.IsNull() ? std::string(kNulo) : "\"" + Mostrado(v) + "\""; }

// The row's box and the first document it holds: what tells a declaration's rows apart, as the
// form's notice names them.
std::string FilaEnLaDeclaracion(const db::Row& fila) {
  std::string nombre;
  if (const auto at = fila.Find(kCasilla)) nombre = ", " + std::string(kCasilla) + " " + Mostrado(fila[*at]);
  for (const auto documento : family::kDocumentColumns)
    if (const auto at = fila.Find(documento); at && !fila[*at].IsNull())
      return nombre + ", " + std::string(documento) + " " + Mostrado(fila[*at]);
  return nombre;
}

bool EsDeLaDeclaracion(const db::Row& fila) {
  return std::ranges::all_of(kDeclaracion, [&](const auto& parte) { return fila.Find(parte.first).has_value(); });
}

// "F917REDUIT, RUC 20100066603, periodo 2005, formulario 0917, nro_doc 1001"; in a table of no
// declaration, what it holds of one and the row's number ("SPOOL, RUC 20100066603, fila 7").
std::string FilaDe(const std::string& tabla, const db::Row& fila, std::int64_t rowid) {
  std::string nombre = tabla;
  for (const auto& [columna, palabra] : kDeclaracion)
    if (const auto at = fila.Find(columna)) nombre += ", " + std::string(palabra) + " " + Mostrado(fila[*at]);
  return EsDeLaDeclaracion(fila) ? nombre + FilaEnLaDeclaracion(fila) : nombre + ", fila " + std::to_string(rowid);
}

bool Entre(const std::vector<std::string>& nombres, std::string_view nombre) {
  return std::ranges::any_of(nombres, [&](const std::string& n) { return db::SameName(n, nombre); });
}

// How the lines name rows of one table (FilaDe). A declaration's rows that share their box and
// document (a register's items) are told apart by the key columns whose values differ among them,
// and rows that still share a name (their key repeated, or no key) by their row number.
class Nombres {
 public:
  Nombres(db::Database& db, const std::string& tabla, const std::vector<std::int64_t>& rowids) {
    std::map<std::string, int> usos;
    for (const auto rowid : rowids) {
      if (nombres_.contains(rowid)) continue;
      const auto filas = db.Query("SELECT * FROM " + tabla + " WHERE rowid=?", {static_cast<long long>(rowid)});
      const auto& fila = filas.First();
      std::string nombre = FilaDe(tabla, fila, rowid);
      if (EsDeLaDeclaracion(fila)) nombre += Distingue(db, tabla, fila);
      ++usos[nombre];
      nombres_.emplace(rowid, std::move(nombre));
    }
    for (auto& [rowid, nombre] : nombres_)
      if (usos[nombre] > 1) nombre += ", fila " + std::to_string(rowid);
  }
  const std::string& operator[](std::int64_t rowid) const { return nombres_.at(rowid); }

 private:
  // The key columns that differ among the rows sharing `fila`'s name, with its values.
  std::string Distingue(db::Database& db, const std::string& tabla, const db::Row& fila) {
    if (!grupos_) Agrupa(db, tabla, fila);
    const auto grupo = grupos_->find(Clave(fila, nombrada_));
    if (grupo == grupos_->end()) return {};
    std::string texto;
    for (std::size_t i = 0; i < grupo->second.size(); ++i)
      if (grupo->second[i]) texto += ", " + clave_[i] + " " + Mostrado(fila[clave_[i]]);
    return texto;
  }
  // One look at the table: each name that rows share, and which key columns differ among them.
  void Agrupa(db::Database& db, const std::string& tabla, const db::Row& fila) {
    grupos_.emplace();
    for (const auto& [columna, palabra] : kDeclaracion) nombrada_.emplace_back(columna);
    for (const std::string_view columna : family::kDocumentColumns)
      if (fila.Find(columna)) nombrada_.emplace_back(columna);
    if (fila.Find(kCasilla)) nombrada_.emplace_back(kCasilla);
    if (const auto key = db.Key(tabla))
      std::ranges::copy_if(key->columns, std::back_inserter(clave_),
                           [&](const std::string& c) { return !Entre(nombrada_, c); });
    if (clave_.empty()) return;
    const auto comillas = [](const std::string& c) { return "\"" + c + "\""; };
    const std::string por = db::List(nombrada_, comillas);
    const std::string distintas =
        db::List(clave_, [&](const std::string& c) { return "count(DISTINCT " + comillas(c) + ")>1"; });
    for (const auto& grupo : db.Query("SELECT " + por + ", " + distintas + " FROM " + tabla + " GROUP BY " + por +
                                      " HAVING count(*)>1")) {
      std::vector<bool> difieren;
      for (std::size_t i = 0; i < clave_.size(); ++i) difieren.push_back(grupo[nombrada_.size() + i].Integer() != 0);
      grupos_->emplace(Clave(grupo, nombrada_), std::move(difieren));
    }
  }
  // The values of `columnas` as the grouping compares them (the family's texts ignore case; a Null is
  // no empty text).
  static std::string Clave(const db::Row& fila, const std::vector<std::string>& columnas) {
    std::string clave;
    for (const auto& c : columnas) (clave += fila[c].IsNull() ? "\x1e" : db::NocaseForm(fila[c].Text())) += '\x1f';
    return clave;
  }

  std::map<std::int64_t, std::string> nombres_;
  std::vector<std::string> nombrada_, clave_;
  std::optional<std::map<std::string, std::vector<bool>>> grupos_;
};

// The declaration's program edits the stored declaration (header, boxes, schedule, registers) and
// fills its working tables anew at each opening; no program edits any other table (the sent
// copies, the spool, the taxpayers, the reference rows).
bool EnLaDeclaracion(std::string_view tabla) {
  const auto es = [&](std::string_view nombre) { return db::SameName(nombre, tabla); };
  if (std::ranges::any_of(family::WorkingTables(), es) || es("CAB") || es("DET") || es("ACTA")) return true;
  return std::ranges::any_of(family::FormTopics(), [&](const family::Topic& t) {
    return t.declarationKey && t.tables.find('F') != std::string_view::npos && es("F917" + std::string(t.name));
  });
}

// The value's one reading, when it has one: a date with its time, a text up to its NUL.
std::optional<std::string> Lectura(const db::RefusedValue& v) {
  const auto* texto = v.value.AsText();
  if (!texto) return std::nullopt;
  if (v.type == db::ColumnType::Date) return FechaEstricta(*texto);
  if (v.type == db::ColumnType::Text || v.type == db::ColumnType::Memo) return TextoLeido(*texto);
  return std::nullopt;
}

// The value written as read, what was stored kept beside it, when the rules and keys take it: 0, or
// the engine's error that refused it.
int Escribe(db::Database& db, const std::string& tabla, const db::RefusedValue& v, const std::string& fila,
            const std::string& lectura) {
  db::Transaction intento(db);
  try {
    db::KeepRewritten(db, tabla, v.rowid, fila, v.column, lectura);
    db.Execute("UPDATE " + tabla + " SET \"" + v.column + "\"=? WHERE rowid=?",
               {lectura, static_cast<long long>(v.rowid)});
  } catch (const rt::RuntimeError& e) {
    // A value the rules or keys refuse is left for a person; any other failure (a full disk, a
    // lock) ends the look.
    if (!db::IsRefusal(e.Number())) throw;
    return e.Number();  // refused still (a year before 100, a key taken, a required text left empty)
  }
  intento.Commit();
  return 0;
}

// The values written again, each with what was stored and what was written.
std::vector<std::string> Dichas(const std::vector<db::Rewritten>& escritas) {
  std::vector<std::string> dichas;
  for (const auto& e : escritas)
    dichas.push_back(e.row + ", " + e.column + ": " + Comillas(e.stored) + " se escribió \"" + e.written + "\"");
  return dichas;
}

struct Grupo {
  std::string_view encabezado;
  const std::vector<std::string>& lineas;
};

// How many values of each group a box shows, `valores` at most: one of each group first and then a
// few, so that every kind is seen, and the rest to the groups in order. A value takes a line or two;
// values in rows of long names stop at the lines that many values would take.
std::vector<std::size_t> Reparte(std::span<const Grupo> grupos, std::size_t valores) {
  constexpr std::size_t kPrimeras = 3;
  std::size_t lineas = 2 * valores;
  std::vector<std::size_t> mostradas(grupos.size());
  for (const std::size_t hasta : {std::size_t{1}, kPrimeras, std::numeric_limits<std::size_t>::max()})
    for (std::size_t g = 0; g < grupos.size(); ++g) {
      const auto& lista = grupos[g].lineas;
      for (auto& n = mostradas[g]; n < std::min(hasta, lista.size()) && valores > 0; ++n, --valores) {
        const std::size_t ocupa = forms::LinesOnScreen(lista[n]);
        if (ocupa > lineas) break;
        lineas -= ocupa;
      }
    }
  return mostradas;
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

std::optional<std::string> TextoLeido(std::string_view guardado) {
  const auto leido = rt::UpToNul(guardado);
  if (leido.size() == guardado.size()) return std::nullopt;
  return std::string(leido);
}

std::vector<std::string> NuncaMiradas(db::Database& db) {
  return db::ReviewKept(db) ? std::vector<std::string>() : db::RuledTables(db);
}

std::vector<std::string> TablasSinColumnas(const std::vector<db::LackingTable>& tablas) {
  std::vector<std::string> lineas;
  for (const auto& t : tablas)
    lineas.push_back(t.table + (t.columns.size() == 1 ? ": le falta la columna " : ": le faltan las columnas ") +
                     db::List(t.columns));
  return lineas;
}

FilasRechazadas RehaceClaves(db::Database& db) {
  FilasRechazadas filas;
  for (const auto& clave : db::MissingKeyIndexes(db)) {
    const auto repetidas = db::RemakeKeyIndex(db, clave);
    if (repetidas.empty()) continue;
    filas.sinIndice.push_back(clave.table);
    const Nombres nombres(db, clave.table, repetidas);
    auto& pendientes = EnLaDeclaracion(clave.table) ? filas.enLaDeclaracion : filas.sinPrograma;
    for (const auto rowid : repetidas) pendientes.push_back(nombres[rowid] + ": su clave es la de otra fila");
  }
  return filas;
}

void RevisaFilas(db::Database& db, FilasRechazadas& filas, const std::vector<std::string>& tambien) {
  auto tablas = db::TablesToReview(db);
  for (const auto& t : tambien)
    if (!Entre(tablas, t)) tablas.push_back(t);
  for (const auto& tabla : tablas) {
    auto& pendientes = EnLaDeclaracion(tabla) ? filas.enLaDeclaracion : filas.sinPrograma;
    const auto antes = pendientes.size();
    if (db.TableExists(tabla)) {
      const auto valores = db::RefusedValues(db, tabla);
      std::vector<std::int64_t> rowids;
      for (const auto& v : valores) rowids.push_back(v.rowid);
      const Nombres nombres(db, tabla, rowids);
      // Without its index a key is not checked: a key's value written again could repeat another's unseen.
      const auto clave = Entre(filas.sinIndice, tabla) ? db.Key(tabla) : std::nullopt;
      for (const auto& v : valores) {
        const std::string& fila = nombres[v.rowid];
        const bool sinComprobar = clave && Entre(clave->columns, v.column);
        int rehusada = 0;
        if (const auto lectura = Lectura(v); lectura && !sinComprobar) {
          rehusada = Escribe(db, tabla, v, fila, *lectura);
          if (rehusada == 0) continue;
        }
        const bool cortada = v.type != db::ColumnType::Date && rehusada == db::jet::DuplicateKey;
        pendientes.push_back(fila + ", " + v.column + ": " + Comillas(v.value) +
                             (cortada ? " (sin ese dato su clave es la de otra fila)" : ""));
      }
    }
    if (pendientes.size() == antes) db::Reviewed(db, tabla);
    else db::ToReview(db, tabla);
  }
  filas.escritas = db::Untold(db);
}

std::string FilasRechazadas::Mensaje() const { return Texto(std::nullopt, {}); }

std::string FilasRechazadas::Mensaje(std::size_t valores, std::string_view resto) const {
  return Texto(valores, resto);
}

std::string FilasRechazadas::Texto(std::optional<std::size_t> valores, std::string_view resto) const {
  const auto dichas = Dichas(escritas);
  const Grupo grupos[] = {
      {"A estas tablas de la familia les faltan columnas que la familia define y se dejaron como están: ningún "
       "programa de la familia puede usarlas así. Agrégueles esas columnas con las herramientas de SQLite, como dice "
       "doc/database.md, y ejecute de nuevo la instalación:",
       sinColumnas},
      {"Estos valores guardados no cumplen las reglas de la base de datos y se dejaron como están. Corríjalos en el "
       "programa de la declaración (\"Modificar\", luego \"Grabar\"):",
       enLaDeclaracion},
      {"Estos valores guardados no cumplen las reglas de la base de datos y se dejaron como están. Ningún programa "
       "modifica sus tablas: corríjalos con las herramientas de SQLite, como dice doc/database.md:",
       sinPrograma},
      {"Estos valores guardados se escribieron en la forma que las reglas admiten, como SQLite los lee (una fecha con "
       "el mismo día y hora, un texto hasta su NUL); lo guardado se conserva en la tabla zev_reescritos:",
       dichas},
  };
  const auto mostradas = valores ? Reparte(grupos, *valores) : std::vector<std::size_t>();
  std::string texto;
  bool recortado = false;
  for (std::size_t g = 0; g < std::size(grupos); ++g) {
    const auto& [encabezado, lista] = grupos[g];
    if (lista.empty()) continue;
    texto += std::string(texto.empty() ? "" : "\n\n") + std::string(encabezado);
    if (!valores) {
      for (const auto& linea : lista) texto += "\n" + linea;
      continue;
    }
    texto += forms::FirstItems(lista, mostradas[g]);
    recortado = recortado || forms::ShowsLess(lista, mostradas[g]);
  }
  if (recortado && !resto.empty()) texto += "\n\n" + std::string(resto);
  return texto;
}

}  // namespace zev::installer
