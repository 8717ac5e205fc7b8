#include "engine/TablasTrabajo.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/NoDomiciliados.h"
#include "engine/TemasDetalle.h"
#include "platform/database/Refused.h"
#include "platform/database/SqlList.h"
#include "platform/family/FormTopics.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

// How a working column is written from the stored row.
enum class Regla : std::uint8_t {
  Copia,            // the stored value as it is
  NombreCompuesto,  // the company's name, or the person's surnames and names joined
  SoloJuezDePaz,    // kept only for a destruction before a justice of the peace
  ComoTexto,        // a stored number lands as its digits
};

struct Columna {
  std::string_view nombre;
  Regla regla = Regla::Copia;
  bool fecha = false;
  bool clave = false;  // in the topic's key
};

// The check code a working row carries: the stored row's, or none yet ("000000"). The save
// computes every stored row's code anew either way.
enum class Codigo : std::uint8_t { DelGuardado, Ceros };

// A topic as the load copies it; its columns are the family's table of topics.
struct Tema {
  const char* nombre;  // the family's topic: F917 and TMPF917 before it name its tables
  Codigo codigo;
};

// The topics in the order the load copies them.
constexpr Tema kTemas[] = {
    {"CASEF", Codigo::Ceros},
    {"ALQUILER", Codigo::Ceros},
    {"SOCIOS", Codigo::DelGuardado},
    {"MERMAS", Codigo::DelGuardado},
    {"DESMEDROS", Codigo::DelGuardado},
    {"REGALIAS", Codigo::DelGuardado},
    {"PEREXTRA", Codigo::DelGuardado},
    {"MINERIA", Codigo::DelGuardado},
    {"HIDROCAR", Codigo::DelGuardado},
    {"DETVAR", Codigo::DelGuardado},
    {"RTAFTEEXT", Codigo::DelGuardado},
    {"OPERFIN", Codigo::DelGuardado},
    {"CREDITOS", Codigo::DelGuardado},
    {"REDUIT", Codigo::Ceros},
    {"GNDOMRRTA", Codigo::Ceros},
    {"VEHIC", Codigo::Ceros},
};

// The working tables of the detail topics, as the installer named them.
std::vector<std::string> TablasDetalle(db::Database& db) {
  std::vector<std::string> tablas;
  for (auto& tabla : db.Tables())
    if (rt::UCase(tabla).starts_with("TMPF917")) tablas.push_back(std::move(tabla));
  return tablas;
}

constexpr std::string_view kNombre = "des_nom_razon";
using temas::kCodigo;  // written by the topic's Codigo, last
constexpr long kLargoNombre = 60;
// The check code of a working row that has none yet.
constexpr std::string_view kCeros = "000000";

bool MismoNombre(std::string_view a, std::string_view b) { return rt::UCase(a) == rt::UCase(b); }

// A column's rule as the topic's table tells it: the working table alone has the composed
// name, and a column it types otherwise than the stored table (RTAFTEEXT keeps its box as a
// number) lands as text.
Regla ReglaDe(std::string_view tema, const family::TopicColumn& c) {
  // The one column whose rule its types do not tell.
  if (tema == temas::kDesmedros && c.name == temas::kJuezDePaz) return Regla::SoloJuezDePaz;
  if (c.workingOnly) {
    if (MismoNombre(c.name, kNombre)) return Regla::NombreCompuesto;
    throw std::logic_error(temas::DeTrabajo(tema) + " has no stored row to fill " + std::string(c.name));
  }
  return family::CopyType(c) == c.type ? Regla::Copia : Regla::ComoTexto;
}

// The working columns the copy writes after the declaration key, the check code aside.
std::vector<Columna> Columnas(const Tema& t) {
  std::vector<Columna> columnas;
  for (const auto& c : family::TopicNamed(t.nombre).columns)
    if (!MismoNombre(c.name, kCodigo)) columnas.push_back({c.name, ReglaDe(t.nombre, c), c.type == "Date", c.key > 0});
  return columnas;
}

// A person's name as the lists show it: surnames, a comma, then the given names.
db::Value NombreCompuesto(const db::Row& fila) {
  if (fila["tipo_des"].Text() == "0") return fila["des_razon"];
  return rt::Left(fila["des_apellido_p"].Text() + " " + fila["des_apellido_m"].Text() + ", " +
                      fila["des_nombres"].Text(),
                  kLargoNombre);
}

db::Value Valor(const db::Row& fila, const Columna& c) {
  switch (c.regla) {
    case Regla::Copia: break;
    case Regla::NombreCompuesto: return NombreCompuesto(fila);
    case Regla::SoloJuezDePaz:
      // Only a justice of the peace is named; any other witness leaves the field empty.
      return temas::AnteJuezDePaz(fila) ? fila[c.nombre] : db::Value(std::string());
    case Regla::ComoTexto: {
      const db::Value& v = fila[c.nombre];
      return v.IsNull() ? v : db::Value(v.Text());
    }
  }
  return fila[c.nombre];
}

std::string Insercion(const Tema& t, const family::ClaveDeclaracion& clave, const std::vector<Columna>& columnasTema) {
  std::vector<std::string_view> columnas = clave.Columnas();
  for (const auto& c : columnasTema) columnas.push_back(c.nombre);
  columnas.push_back(kCodigo);
  return "INSERT INTO " + temas::DeTrabajo(t.nombre) + " (" + db::List(columnas) + ")";
}

// ---- the copy in one statement ---------------------------------------------------------------

// The column as the copy's SELECT reads it, giving what Valor gives for the row; the empty text
// a witness gives way to is bound into `valores`.
std::string Seleccion(const Columna& c, db::Params& valores) {
  const std::string nombre(c.nombre);
  switch (c.regla) {
    case Regla::Copia: break;
    case Regla::NombreCompuesto:
      return "CASE WHEN tipo_des = '0' THEN des_razon ELSE substr(coalesce(des_apellido_p, '') || ' ' || "
             "coalesce(des_apellido_m, '') || ', ' || coalesce(des_nombres, ''), 1, " +
             std::to_string(kLargoNombre) + ") END";
    case Regla::SoloJuezDePaz:
      valores.emplace_back(std::string());
      return "CASE WHEN " + std::string(temas::kAnteJuezDePazSql) + " THEN " + nombre + " ELSE ? END";
    case Regla::ComoTexto: return "CAST(" + nombre + " AS TEXT)";
  }
  return nombre;
}

// What only the row by row copy writes as the runtime does: a number with a fraction landing as
// text, and a date stored with a midnight time, which the layer reads back as the day alone.
std::string FilasParticulares(const std::vector<Columna>& columnas) {
  std::vector<std::string> casos;
  for (const auto& c : columnas) {
    const std::string nombre(c.nombre);
    if (c.regla == Regla::ComoTexto) casos.push_back("typeof(" + nombre + ") = 'real'");
    else if (c.fecha && c.regla == Regla::Copia)
      casos.push_back("(length(" + nombre + ") = 19 AND substr(" + nombre + ", 11) = ' 00:00:00')");
  }
  return db::List(casos, " OR ");
}

// The stored rows a copy reads: their table and the condition on them, with its values.
struct Origen {
  std::string tabla;
  std::string donde;
  db::Params valores;
};

// Whether every row of `origen` copies the same in one statement.
bool DeUnaVez(db::Database& db, const Origen& origen, const std::vector<Columna>& columnas) {
  const std::string particulares = FilasParticulares(columnas);
  if (particulares.empty()) return true;
  return db.Query("SELECT 1 FROM " + origen.tabla + " WHERE " + origen.donde + " AND (" + particulares + ") LIMIT 1",
                  origen.valores)
      .Empty();
}

// The topic's stored rows in one INSERT ... SELECT, in the order the query reads them.
void CopiaDeUnaVez(db::Database& db, const Tema& t, const Origen& origen, const family::ClaveDeclaracion& trabajo,
                   const std::vector<Columna>& columnas) {
  db::Params valores;
  std::vector<std::string> selecciones;
  for (const auto c : trabajo.Columnas()) selecciones.emplace_back(c);
  for (const auto& c : columnas) selecciones.push_back(Seleccion(c, valores));
  if (t.codigo == Codigo::DelGuardado) {
    selecciones.emplace_back(kCodigo);
  } else {
    selecciones.emplace_back("?");
    valores.emplace_back(kCeros);
  }
  valores.insert(valores.end(), origen.valores.begin(), origen.valores.end());
  db.Execute(Insercion(t, trabajo, columnas) + " SELECT " + db::List(selecciones) + " FROM " + origen.tabla +
                 " WHERE " + origen.donde,
             valores);
}

// False, with nothing copied, when the working table refuses a stored value: an earlier rule
// let in a date no calendar has or a text holding a NUL, which the rows copied one by one leave out.
bool IntentaDeUnaVez(db::Database& db, const Tema& t, const Origen& origen, const family::ClaveDeclaracion& trabajo,
                     const std::vector<Columna>& columnas) {
  db::Transaction intento(db);
  try {
    CopiaDeUnaVez(db, t, origen, trabajo, columnas);
  } catch (const rt::RuntimeError& e) {
    if (e.Number() != db::jet::TypeMismatch) throw;
    return false;
  }
  intento.Commit();
  return true;
}

// ---- the copy row by row -----------------------------------------------------------------------

// What of a stored value the working table takes: a text up to its NUL, nothing of a date the
// layer could not read as one; nullopt when the value stands as it is.
std::optional<db::Value> LoQueQueda(const db::Value& v, bool fecha) {
  if (const auto* texto = v.AsText()) {
    if (fecha) return db::Value();
    if (const auto nul = texto->find('\0'); nul != std::string::npos) return db::Value(texto->substr(0, nul));
  }
  return std::nullopt;
}

// The stored row as the working table takes it, each value it loses noted; false when a value
// of the key is lost, and the row cannot stand without it.
bool Depura(db::Row& fila, const Tema& t, std::size_t numero, const std::vector<Columna>& columnas,
            std::vector<ValorPerdido>& perdidos) {
  const db::Row guardada = fila;
  const std::size_t desde = perdidos.size();
  bool entera = true;
  for (const auto& c : columnas) {
    if (c.regla == Regla::NombreCompuesto || !fila.Find(c.nombre)) continue;
    auto& v = fila[c.nombre];
    auto queda = LoQueQueda(v, c.fecha);
    if (!queda) continue;
    const bool fuera = c.clave && (queda->IsNull() || queda->Text().empty());
    perdidos.push_back({t.nombre, numero, std::string(c.nombre), db::Shown(v), fuera, guardada});
    entera = entera && !fuera;
    v = std::move(*queda);
  }
  // The check code is computed again on saving; it only has to be taken.
  if (auto& codigo = fila[kCodigo]; auto queda = LoQueQueda(codigo, false)) codigo = std::move(*queda);
  if (!entera)
    for (auto p = perdidos.begin() + static_cast<std::ptrdiff_t>(desde); p != perdidos.end(); ++p) p->filaFuera = true;
  return entera;
}

std::vector<ValorPerdido> CopiaFilaPorFila(db::Database& db, const Tema& t, const Origen& origen,
                                           const family::ClaveDeclaracion& trabajo, const std::vector<Columna>& columnas) {
  const std::string insercion = Insercion(t, trabajo, columnas) + " VALUES (" +
                                db::Marks(trabajo.Columnas().size() + columnas.size() + 1) + ")";
  std::vector<ValorPerdido> perdidos;
  std::size_t numero = 0;
  for (auto fila : db.Query("SELECT * FROM " + origen.tabla + " WHERE " + origen.donde, origen.valores)) {
    if (!Depura(fila, t, ++numero, columnas, perdidos)) continue;
    db::Params valores;
    for (const auto c : trabajo.Columnas()) valores.push_back(fila[c]);
    for (const auto& c : columnas) valores.push_back(Valor(fila, c));
    valores.emplace_back(t.codigo == Codigo::DelGuardado ? fila[kCodigo] : db::Value(kCeros));
    db.Execute(insercion, valores);
  }
  return perdidos;
}

// The rows of `origen` into the topic's working table, keyed by `trabajo`; the stored values
// the working table refused.
std::vector<ValorPerdido> Copia(db::Database& db, const Tema& t, const Origen& origen,
                                const family::ClaveDeclaracion& trabajo) {
  const auto columnas = Columnas(t);
  if (DeUnaVez(db, origen, columnas) && IntentaDeUnaVez(db, t, origen, trabajo, columnas)) return {};
  return CopiaFilaPorFila(db, t, origen, trabajo, columnas);
}

}  // namespace

void LlenaActa(db::Database& db, const family::ClaveDeclaracion& clave) {
  db::Transaction tx(db);
  db.Execute("DELETE FROM TMPACTA");
  const std::string columnas = "per_pag, saluti, compen, otrcre, pago_r, tipo_asist, factor";
  db.Execute("INSERT INTO TMPACTA (" + columnas + ") SELECT " + columnas + " FROM " + clave.Tabla("ACTA") +
                 " WHERE " + clave.Condicion(),
             clave.Valores());
  tx.Commit();
}

std::vector<ValorPerdido> CopiaDetalles(db::Database& db, const family::ClaveDeclaracion& clave,
                                        const family::ClaveDeclaracion& trabajo) {
  std::vector<ValorPerdido> perdidos;
  for (const auto& t : kTemas) {
    db.Execute("DELETE FROM " + temas::DeTrabajo(t.nombre));
    std::ranges::move(Copia(db, t, {clave.Tabla(temas::Guardada(t.nombre)), clave.Condicion(), clave.Valores()}, trabajo),
                      std::back_inserter(perdidos));
  }
  return perdidos;
}

void ReponeGastosNoDomiciliado(db::Database& db, const family::ClaveDeclaracion& clave, const std::string& tipoDoc,
                               const std::string& nroDoc) {
  const Tema& t =
      *std::ranges::find_if(kTemas, [](const Tema& x) { return std::string_view(x.nombre) == "GNDOMRRTA"; });
  auto [donde, valores] = CondicionGastos(clave, tipoDoc, nroDoc);
  db::Transaction unidad(db);
  db.Execute("DELETE FROM " + temas::DeTrabajo(t.nombre) + " WHERE " + donde, valores);
  // What the stored rows lose was said when the declaration was opened.
  Copia(db, t, {clave.Tabla(temas::Guardada(t.nombre)), std::move(donde), std::move(valores)}, clave);
  unidad.Commit();
}

void VaciaLoQueSePueda(db::Database& db) {
  std::vector<std::string> tablas{"TMPACTA"};
  try {
    const auto detalle = TablasDetalle(db);
    tablas.insert(tablas.end(), detalle.begin(), detalle.end());
  } catch (const rt::RuntimeError&) {
    // The catalogue itself fails: only the monthly table is tried.
  }
  for (const auto& tabla : tablas) {
    try {
      db.Execute("DELETE FROM " + tabla);
    } catch (const rt::RuntimeError&) {
      // A table that is missing or locked stays as it is; the others are still emptied.
    }
  }
}

}  // namespace zev::declaration
