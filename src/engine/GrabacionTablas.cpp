// The working monthly schedules and detail tables copied back to the stored ones: each
// declaration's stored rows are deleted and written again from the working rows, every one
// with a check code computed from its own stored values. Database errors go to the caller,
// whose transaction spans the whole save.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Calculos.h"
#include "engine/ColumnasDelCliente.h"
#include "engine/Grabacion.h"
#include "engine/NoDomiciliados.h"
#include "engine/NombresControles.h"
#include "engine/TablaBalance.h"
#include "engine/TemasDetalle.h"
#include "platform/database/Schema.h"
#include "platform/database/SqlList.h"
#include "platform/family/CheckCode.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

// The months whose working rows take a fixed factor on every save: the year declared and the
// first three months of the next, whatever the declaration's period.
struct FactorDelMes {
  std::string_view mes;
  double factor;
};
constexpr FactorDelMes kFactores[] = {
    {"200501", 1}, {"200502", 1}, {"200503", 1}, {"200504", 1}, {"200505", 1},
    {"200506", 1}, {"200507", 1}, {"200508", 1}, {"200509", 1}, {"200510", 1},
    {"200511", 1}, {"200512", 1}, {"200601", 1}, {"200602", 1}, {"200603", 1},
};

// Where a stored column takes its value when not from the working column of its name.
enum class ValorDe : std::uint8_t {
  Trabajo,      // the working column of its name
  Clave,        // the declaration key the save took, not the working row's
  Ruc,          // the form's taxpayer
  Correlativo,  // the sheets numbered 1, 2, 3... in the order they are read
  JuezDePaz,    // the justice's id, or "1" for any other witness
  Vacia,        // left empty
};

struct Excepcion {
  std::string_view columna;
  ValorDe valorDe;
};

// Every column of the declaration's key, whichever the key names.
constexpr std::string_view kLaClave = {};
constexpr Excepcion kClaveDeLaGrabacion[] = {{kLaClave, ValorDe::Clave}};
constexpr Excepcion kBalance[] = {{kLaClave, ValorDe::Clave}, {"indica", ValorDe::Vacia}};
constexpr Excepcion kRucDelFormulario[] = {{"doc_id_d", ValorDe::Ruc}};
constexpr Excepcion kHojasNumeradas[] = {{temas::kHoja, ValorDe::Correlativo}};
constexpr Excepcion kTestigo[] = {{temas::kJuezDePaz, ValorDe::JuezDePaz}};

// A working table copied into a stored one: the leading count of the stored rows' check
// code and the columns that do not come from the working column of their name; `donde`, when
// given, the working rows copied (with its values).
struct Traspaso {
  std::string origen, destino;
  std::int16_t n;
  std::span<const Excepcion> excepciones;
  std::string donde = {};
  db::Params valores = {};
};

// A detail topic as the save copies it; `respuesta` names the answer whose "Si" the copy
// needs besides the income tax, and `resultado` adds the result of the year to its rows.
struct Tema {
  std::string_view nombre;
  std::int16_t n;
  std::string_view respuesta = {};
  std::span<const Excepcion> excepciones = {};
  bool resultado = false;
};

// The topics in the order the save copies them.
constexpr Tema kTemas[] = {
    {"CASEF", 8},
    {"REDUIT", 9},
    {"GNDOMRRTA", 8},
    {"BALANCE", 5, ctl::OptActEco, kBalance, true},
    {"VEHIC", 7},
    {"ALQUILER", 6},
    {"DETVAR", 7, {}, kRucDelFormulario},
    {"MINERIA", 6, ctl::OptMineria, kHojasNumeradas},
    {"HIDROCAR", 6, ctl::OptHidrocarburos, kHojasNumeradas},
    {"RTAFTEEXT", 6},
    {"CREDITOS", 9},
    {"SOCIOS", 7},
    {"MERMAS", 8},
    {temas::kDesmedros, 8, {}, kTestigo},
    {"REGALIAS", 7},
    {"PEREXTRA", 5},
    {"OPERFIN", 6},
};

// The schedule's code sums its declaration key and month as numbers.
constexpr std::int16_t kNumericasActa = 5;
constexpr std::string_view kOtroTestigo = "1";


bool EsNumero(db::ColumnType t) {
  using db::ColumnType;
  return t == ColumnType::Byte || t == ColumnType::Integer || t == ColumnType::Long || t == ColumnType::Double ||
         t == ColumnType::Single || t == ColumnType::Currency;
}

// What the stored row takes from outside the working row.
struct Externos {
  const family::ClaveDeclaracion& clave;
  const std::string& ruc;
};

db::Value DeLaClave(const Externos& g, std::string_view columna) {
  const auto columnas = g.clave.Columnas();
  const auto valores = g.clave.ValoresColumnas();
  for (std::size_t i = 0; i < columnas.size(); ++i)
    if (db::SameName(columnas[i], columna)) return valores[i];
  return {};
}

// The working value as the stored column takes it: a number kept as text there (a box of
// RTAFTEEXT) lands as its number.
db::Value ComoGuardado(const db::Value& v, const db::Field& campo) {
  if (!v.IsText() || !EsNumero(campo.type)) return v;
  return campo.type == db::ColumnType::Double ? db::Value(v.Number()) : db::Value(static_cast<long long>(v.Integer()));
}

bool EsDeLaClave(const Externos& g, std::string_view columna) {
  return std::ranges::any_of(g.clave.Columnas(), [&](std::string_view c) { return db::SameName(c, columna); });
}

// Where one stored column takes its value, worked out once a table: a position in the working
// row, or a value the whole save shares.
struct Fuente {
  ValorDe valorDe = ValorDe::Trabajo;
  std::optional<std::size_t> columna;  // in the working row; none when it has no such column
  db::Value fijo;                      // the key's or the taxpayer's value, or Null
};

// A stored table as one save writes it: its columns, each one's source, and one INSERT.
struct Escritura {
  std::shared_ptr<const std::vector<db::Field>> campos;
  std::vector<Fuente> fuentes;
  std::optional<std::size_t> codigo;
  std::string insercion;
};

Fuente FuenteDe(const Externos& g, const Traspaso& t, const std::vector<db::Field>& trabajo, const db::Field& campo) {
  const auto e = std::ranges::find_if(t.excepciones, [&](const Excepcion& x) {
    return x.columna == kLaClave ? EsDeLaClave(g, campo.name) : db::SameName(x.columna, campo.name);
  });
  const ValorDe valorDe = e == t.excepciones.end() ? ValorDe::Trabajo : e->valorDe;
  Fuente f{valorDe};
  const auto en = std::ranges::find_if(trabajo, [&](const db::Field& w) { return db::SameName(w.name, campo.name); });
  if (en != trabajo.end()) f.columna = static_cast<std::size_t>(en - trabajo.begin());
  if (valorDe == ValorDe::Clave) f.fijo = DeLaClave(g, campo.name);
  if (valorDe == ValorDe::Ruc) f.fijo = g.ruc;
  return f;
}

Escritura EscrituraDe(const Externos& g, const Traspaso& t, const db::DeclaredTable& familia,
                      const std::vector<db::Field>& campos, const std::vector<db::Field>& trabajo) {
  // Only the columns the family declares for the table, wherever they stand: a client's own are
  // not the save's to write.
  std::vector<db::Field> escritos;
  std::ranges::copy_if(campos, std::back_inserter(escritos),
                       [&](const db::Field& campo) { return db::Declares(familia, campo.name); });
  Escritura e{std::make_shared<const std::vector<db::Field>>(std::move(escritos))};
  std::vector<std::string_view> nombres;
  for (std::size_t i = 0; i < e.campos->size(); ++i) {
    const db::Field& campo = (*e.campos)[i];
    nombres.push_back(campo.name);
    if (db::SameName(campo.name, family::kColumnaCodigo)) e.codigo = i;
    e.fuentes.push_back(FuenteDe(g, t, trabajo, campo));
  }
  e.insercion = "INSERT INTO " + t.destino + " (" + db::List(nombres) + ") VALUES (" + db::Marks(nombres.size()) + ")";
  return e;
}

// A working value read by the position worked out; a column the working row lacks fails as
// reading it by name does.
const db::Value& DelTrabajo(const db::Row& trabajo, const Fuente& f, const db::Field& campo) {
  return f.columna ? trabajo[*f.columna] : trabajo[campo.name];
}

db::Value Valor(const Fuente& f, const db::Row& trabajo, const db::Field& campo, int numero) {
  switch (f.valorDe) {
    case ValorDe::Trabajo: return ComoGuardado(DelTrabajo(trabajo, f, campo), campo);
    case ValorDe::Clave:
    case ValorDe::Ruc: return f.fijo;
    case ValorDe::Correlativo: return numero;
    case ValorDe::JuezDePaz:
      return temas::AnteJuezDePaz(trabajo) ? DelTrabajo(trabajo, f, campo) : db::Value(kOtroTestigo);
    case ValorDe::Vacia: break;
  }
  return {};
}

// The check code goes last, once every other column of the row holds its value.
void PoneCodigo(std::string_view tabla, db::Row& fila, std::int16_t n) {
  fila[family::kColumnaCodigo] = family::GeneraCNumero(tabla, fila, n);
}

void BorraDeLaDeclaracion(db::Database& db, const family::ClaveDeclaracion& clave, std::string_view tabla) {
  db.Execute("DELETE FROM " + std::string(tabla) + " WHERE " + clave.Condicion(), clave.Valores());
}

// One stored row per working row, in the order they are read, through one statement built
// before the first.
void Copia(db::Database& db, const Externos& g, const Traspaso& t) {
  // The stored table's columns come from a query that matches nothing: a missing table fails
  // there, before the working rows are read.
  const auto guardadas = db.Query("SELECT * FROM " + t.destino + " WHERE 0").Fields();
  const auto filas = db.Query("SELECT * FROM " + t.origen + (t.donde.empty() ? "" : " WHERE " + t.donde), t.valores);
  const db::DeclaredTable& familia = db.Declared().Get(t.destino);
  const Escritura e = EscrituraDe(g, t, familia, guardadas, filas.Fields());
  const std::vector<db::Field>& campos = *e.campos;
  db::Params valores(campos.size());
  int numero = 0;
  for (const auto& trabajo : filas) {
    ++numero;
    std::vector<db::Value> columnas(campos.size());
    for (std::size_t i = 0; i < campos.size(); ++i)
      if (i != e.codigo) columnas[i] = Valor(e.fuentes[i], trabajo, campos[i], numero);
    db::Row fila(e.campos, std::move(columnas));
    if (e.codigo) fila.At(*e.codigo) = family::GeneraCNumero(familia.columns, fila, t.n);
    else PoneCodigo(t.destino, fila, t.n);
    for (std::size_t i = 0; i < campos.size(); ++i) valores[i] = std::move(fila.At(i));
    db.Execute(e.insercion, valores);
  }
}

// The result of the year, on the row a working account "891" may have written; a new row
// leaves the other amounts empty. A box left as it was opened keeps the result row's amount
// as read; without a result row read, the row takes the boxes as they show.
void GrabaResultado(db::Database& db, const family::ClaveDeclaracion& clave, const Declaracion& cajas, const Tema& t) {
  db::Params valores = clave.Valores();
  valores.emplace_back(kCuentaResultado);
  const std::string tabla = clave.Tabla(temas::Guardada(t.nombre));
  auto filas = db.OpenTable(tabla, clave.Condicion() + " AND codigo = ?", valores);
  const bool nueva = filas.Empty();
  db::Row& fila = nueva ? filas.AddNew() : filas[0];
  if (nueva) {
    clave.LlenaClave(fila);
    fila["codigo"] = kCuentaResultado;
  }
  // The amount columns take no empty text: a blank box is no amount.
  for (const auto& [columna, caja] : kCajasDelResultado) {
    const std::string mostrado = cajas.Lee(caja);
    const std::string texto = cajas.ResultadoLeido(caja, rt::Trim(mostrado)).value_or(mostrado);
    fila[columna] = rt::Trim(texto).empty() ? db::Value() : db::Value(texto);
  }
  PoneCodigo(tabla, fila, t.n);
  filas.Update();
}

}  // namespace

void Grabacion::CopiaActa() {
  auto& db = entorno_.db;
  for (const auto& [mes, factor] : kFactores)
    db.Execute("UPDATE TMPACTA SET factor = ? WHERE per_pag = ?", {factor, mes});
  const std::string guardada = clave_.Tabla("ACTA");
  BorraDeLaDeclaracion(db, clave_, guardada);
  if (!CondicionRenta(d_)) return;
  Copia(db, {clave_, clave_.Ruc()}, {"TMPACTA", guardada, kNumericasActa, kClaveDeLaGrabacion});
}

void GuardaGastosNoDomiciliado(db::Database& db, const family::ClaveDeclaracion& clave, const std::string& tipoDoc,
                               const std::string& nroDoc, std::span<const std::int64_t> fuera) {
  const Tema& t = *std::ranges::find(kTemas, std::string_view("GNDOMRRTA"), &Tema::nombre);
  auto [donde, valores] = CondicionGastos(clave, tipoDoc, nroDoc);
  const std::string guardada = clave.Tabla(temas::Guardada(t.nombre));
  const ColumnasDelCliente delCliente(db, clave);
  db::Params borra = valores;
  for (const auto rowid : fuera) borra.emplace_back(static_cast<long long>(rowid));
  db.Execute("DELETE FROM " + guardada + " WHERE " + donde + " AND rowid NOT IN (" + db::Marks(fuera.size()) + ")",
             borra);
  Copia(db, {clave, clave.Ruc()}, {temas::DeTrabajo(t.nombre), guardada, t.n, t.excepciones, donde, valores});
  delCliente.Devuelve(db);
}

std::vector<forms::NamedControl> NombresDeTemas() {
  std::vector<forms::NamedControl> out;
  for (const auto& t : kTemas)
    if (!t.respuesta.empty()) out.push_back({"la copia del tema " + std::string(t.nombre), {t.respuesta}});
  return out;
}

void Grabacion::CopiaTablas() {
  auto& db = entorno_.db;
  const bool renta = CondicionRenta(d_);
  for (const auto& t : kTemas) {
    const std::string guardada = clave_.Tabla(temas::Guardada(t.nombre));
    BorraDeLaDeclaracion(db, clave_, guardada);
    if (!renta || (!t.respuesta.empty() && !d_.Elegida(t.respuesta, 1))) continue;
    Copia(db, {clave_, clave_.Ruc()}, {temas::DeTrabajo(t.nombre), guardada, t.n, t.excepciones});
    if (t.resultado) GrabaResultado(db, clave_, d_, t);
  }
}

}  // namespace zev::declaration
