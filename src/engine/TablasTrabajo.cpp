#include "engine/TablasTrabajo.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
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
#include "platform/family/CheckCode.h"
#include "platform/family/FamilyTables.h"
#include "platform/family/FormTopics.h"
#include "runtime/Dates.h"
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
// computes every stored row's code anew either way. The monthly schedules' working table keeps none.
enum class Codigo : std::uint8_t { DelGuardado, Ceros, Ninguno };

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

// The monthly schedules (ACTA), copied as a topic is: their working table TMPACTA keeps neither
// the declaration's key nor a check code.
constexpr Tema kActa{"ACTA", Codigo::Ninguno};
constexpr Columna kColumnasActa[] = {{"per_pag", Regla::Copia, false, true},
                                     {"tipo_asist", Regla::Copia, false, true},
                                     {"saluti"}, {"compen"}, {"otrcre"}, {"pago_r"}, {"factor"}};

bool EsActa(const Tema& t) { return std::string_view(t.nombre) == kActa.nombre; }
std::string DeTrabajo(const Tema& t) { return EsActa(t) ? "TMPACTA" : temas::DeTrabajo(t.nombre); }
std::string Guardada(const Tema& t) { return EsActa(t) ? std::string(kActa.nombre) : temas::Guardada(t.nombre); }

// The working table's columns of the declaration's key, and the condition on them.
std::vector<std::string_view> ClaveDeTrabajo(const Tema& t, const family::ClaveDeclaracion& trabajo) {
  return EsActa(t) ? std::vector<std::string_view>() : trabajo.Columnas();
}
std::string CondicionDeTrabajo(const Tema& t, const family::ClaveDeclaracion& trabajo) {
  return EsActa(t) ? "1=1" : trabajo.Condicion();
}
db::Params ValoresDeTrabajo(const Tema& t, const family::ClaveDeclaracion& trabajo) {
  return EsActa(t) ? db::Params() : trabajo.Valores();
}

const Tema* TemaDe(std::string_view nombre) {
  if (nombre == kActa.nombre) return &kActa;
  const auto t = std::ranges::find_if(kTemas, [&](const Tema& x) { return x.nombre == nombre; });
  return t == std::end(kTemas) ? nullptr : &*t;
}

constexpr std::string_view kNombre = "des_nom_razon";
using family::kColumnaCodigo;  // written by the topic's Codigo, last
constexpr long kLargoNombre = 60;
// The check code of a working row that has none yet.
constexpr std::string_view kCeros = "000000";


// A column's rule as the topic's table tells it: the working table alone has the composed
// name, and a column it types otherwise than the stored table (RTAFTEEXT keeps its box as a
// number) lands as text.
Regla ReglaDe(std::string_view tema, const family::TopicColumn& c) {
  // The one column whose rule its types do not tell.
  if (tema == temas::kDesmedros && c.name == temas::kJuezDePaz) return Regla::SoloJuezDePaz;
  if (c.workingOnly) {
    if (db::SameName(c.name, kNombre)) return Regla::NombreCompuesto;
    throw std::logic_error(temas::DeTrabajo(tema) + " has no stored row to fill " + std::string(c.name));
  }
  return family::CopyType(c) == c.type ? Regla::Copia : Regla::ComoTexto;
}

// The working columns the copy writes after the declaration key, the check code aside.
std::vector<Columna> Columnas(const Tema& t) {
  if (EsActa(t)) return {std::begin(kColumnasActa), std::end(kColumnasActa)};
  std::vector<Columna> columnas;
  for (const auto& c : family::TopicNamed(t.nombre).columns)
    if (!db::SameName(c.name, kColumnaCodigo))
      columnas.push_back({c.name, ReglaDe(t.nombre, c), c.type == "Date", c.key > 0});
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
  std::vector<std::string_view> columnas = ClaveDeTrabajo(t, clave);
  for (const auto& c : columnasTema) columnas.push_back(c.nombre);
  if (t.codigo != Codigo::Ninguno) columnas.push_back(kColumnaCodigo);
  return "INSERT INTO " + DeTrabajo(t) + " (" + db::List(columnas) + ")";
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
  for (const auto c : ClaveDeTrabajo(t, trabajo)) selecciones.emplace_back(c);
  for (const auto& c : columnas) selecciones.push_back(Seleccion(c, valores));
  if (t.codigo == Codigo::DelGuardado) {
    selecciones.emplace_back(kColumnaCodigo);
  } else if (t.codigo == Codigo::Ceros) {
    selecciones.emplace_back("?");
    valores.emplace_back(kCeros);
  }
  valores.insert(valores.end(), origen.valores.begin(), origen.valores.end());
  db.Execute(Insercion(t, trabajo, columnas) + " SELECT " + db::List(selecciones) + " FROM " + origen.tabla +
                 " WHERE " + origen.donde,
             valores);
}

// False, with nothing copied, when the working table refuses a stored row: an earlier rule let in
// a date no calendar has or a text holding a NUL, a client wrote past the rules, or a restore left
// two rows of one key; the rows copied one by one leave out what it refuses.
bool IntentaDeUnaVez(db::Database& db, const Tema& t, const Origen& origen, const family::ClaveDeclaracion& trabajo,
                     const std::vector<Columna>& columnas) {
  db::Transaction intento(db);
  try {
    CopiaDeUnaVez(db, t, origen, trabajo, columnas);
  } catch (const rt::RuntimeError& e) {
    if (!db::IsRefusal(e.Number())) throw;
    return false;
  }
  intento.Commit();
  return true;
}

// ---- the copy row by row -----------------------------------------------------------------------

// The stored row as the working table takes it, each value it loses noted; false when a value
// of the key is lost, and the row cannot stand without it.
bool Depura(db::Row& fila, const Tema& t, std::size_t orden, const std::vector<Columna>& columnas,
            std::vector<ValorPerdido>& perdidos) {
  const db::Row guardada = fila;
  const std::size_t desde = perdidos.size();
  bool entera = true;
  for (const auto& c : columnas) {
    if (c.regla == Regla::NombreCompuesto || !fila.Find(c.nombre)) continue;
    auto& v = fila[c.nombre];
    auto queda = ValorAdmitido(v, c.fecha);
    if (!queda) continue;
    const bool fuera = c.clave && (queda->IsNull() || queda->Text().empty());
    perdidos.push_back({.tema = t.nombre, .orden = orden, .columna = std::string(c.nombre), .guardado = db::Shown(v),
                        .filaFuera = fuera, .guardada = guardada});
    entera = entera && !fuera;
    v = std::move(*queda);
  }
  // The check code is computed again on saving; it only has to be taken.
  if (t.codigo == Codigo::DelGuardado)
    if (auto& codigo = fila[kColumnaCodigo]; auto queda = ValorAdmitido(codigo, false)) codigo = std::move(*queda);
  if (!entera)
    for (auto p = perdidos.begin() + static_cast<std::ptrdiff_t>(desde); p != perdidos.end(); ++p) p->filaFuera = true;
  return entera;
}

// A working row the copy wrote, and the values its stored row lost (`perdidos` from `desde` to `hasta`).
struct Copiada {
  std::int64_t rowid;
  std::size_t desde, hasta;
  bool claveCortada;  // a value of its key was cut
  std::string lista;  // the list that shows it, among the topic's
};

// The columns whose values split a topic's rows among the lists that show them: a box's detail
// shows that box's rows, a beneficiary's expenses his, and each kind of financial operation has
// its list.
std::vector<std::string_view> ListasPor(const Tema& t) {
  if (EsActa(t)) return {"tipo_asist"};
  if (std::string_view(t.nombre) == "OPERFIN") return {"ind_tipo_oper"};
  if (std::string_view(t.nombre) == "GNDOMRRTA") return {"tipo_doc", "nro_doc"};
  const auto& columnas = family::TopicNamed(t.nombre).columns;
  if (std::ranges::any_of(columnas, [](const auto& c) { return db::SameName(c.name, "casilla"); })) return {"casilla"};
  return {};
}

std::string ListaDe(const db::Row& fila, const std::vector<std::string_view>& por) {
  std::string lista;
  for (const auto columna : por) (lista += fila[columna].Text()) += '\x1f';
  return lista;
}

bool ClaveCortada(const std::vector<ValorPerdido>& perdidos, std::size_t desde, const std::vector<Columna>& columnas) {
  return std::any_of(perdidos.begin() + static_cast<std::ptrdiff_t>(desde), perdidos.end(), [&](const ValorPerdido& p) {
    return std::ranges::any_of(columnas,
                               [&](const Columna& c) { return c.clave && db::SameName(c.nombre, p.columna); });
  });
}

void DejaFuera(std::vector<ValorPerdido>& perdidos, std::size_t desde, std::size_t hasta) {
  for (std::size_t i = desde; i < hasta; ++i) {
    perdidos[i].filaFuera = true;
    perdidos[i].repetida = true;
  }
}

// The working row `valores` written; else, with nothing written, the refusal of its rules or key.
std::optional<rt::RuntimeError> Inserta(db::Database& db, const std::string& insercion, const db::Params& valores) {
  db::Transaction intento(db);
  try {
    db.Execute(insercion, valores);
  } catch (const rt::RuntimeError& e) {
    if (!db::IsRefusal(e.Number())) throw;
    return e;
  }
  intento.Commit();
  return std::nullopt;
}

// The working rows copied one by one, as the topic's stored rows come; a row whose cut key is
// another row's stays out, and a row whose key stands as stored is kept before it. Of two rows
// whose stored keys are one, the first is kept; a row any other rule refuses stays out.
class CopiaPorFilas {
 public:
  CopiaPorFilas(db::Database& db, const Tema& t, const family::ClaveDeclaracion& trabajo,
                const std::vector<Columna>& columnas)
      : db_(db), t_(t), columnas_(columnas), trabajo_(trabajo),
        insercion_(Insercion(t, trabajo, columnas) + " VALUES (" +
                   db::Marks(ClaveDeTrabajo(t, trabajo).size() + columnas.size() +
                             (t.codigo == Codigo::Ninguno ? 0 : 1)) +
                   ")"),
        listasPor_(ListasPor(t)) {}

  void Copia(db::Row fila, std::int64_t guardada) {
    const std::size_t desde = perdidos_.size();
    const db::Row comoEsta = fila;
    const bool entera = Depura(fila, t_, ++orden_, columnas_, perdidos_);
    for (auto p = perdidos_.begin() + static_cast<std::ptrdiff_t>(desde); p != perdidos_.end(); ++p) p->rowid = guardada;
    if (!entera) return;
    db::Params valores;
    for (const auto c : ClaveDeTrabajo(t_, trabajo_)) valores.push_back(fila[c]);
    for (const auto& c : columnas_) valores.push_back(Valor(fila, c));
    if (t_.codigo != Codigo::Ninguno)
      valores.emplace_back(t_.codigo == Codigo::DelGuardado ? fila[kColumnaCodigo] : db::Value(kCeros));
    const bool cortada = ClaveCortada(perdidos_, desde, columnas_);
    auto rehusada = Inserta(db_, insercion_, valores);
    // The check code is computed again on saving: one the working table refuses is taken as none yet.
    if (rehusada && t_.codigo == Codigo::DelGuardado && db::SameName(db::RefusedColumn(*rehusada), kColumnaCodigo)) {
      valores.back() = db::Value(kCeros);
      rehusada = Inserta(db_, insercion_, valores);
    }
    if (rehusada && rehusada->Number() == db::jet::DuplicateKey) {
      if (cortada) return DejaFuera(perdidos_, desde, perdidos_.size());
      if (CedeSuLugar(valores)) rehusada = Inserta(db_, insercion_, valores);
    }
    if (rehusada) return Rehusa(comoEsta, guardada, desde, *rehusada);
    copiadas_.push_back({db_.Query("SELECT last_insert_rowid()").First()[0].Integer(), desde, perdidos_.size(), cortada,
                         ListaDe(fila, listasPor_)});
  }

  // The lost values, each kept row numbered as its list shows it: by its place among the rows written
  // to that list.
  std::vector<ValorPerdido> Perdidos() && {
    std::map<std::string, std::size_t> filas;
    for (const auto& c : copiadas_) {
      const std::size_t fila = ++filas[c.lista];
      for (std::size_t p = c.desde; p < c.hasta; ++p) perdidos_[p].fila = fila;
    }
    return std::move(perdidos_);
  }

 private:
  // The stored row stays out, named last by the value the rule refused, so that the reason said
  // after a row's values is that value's.
  void Rehusa(const db::Row& guardada, std::int64_t rowid, std::size_t desde, const rt::RuntimeError& e) {
    std::string columna = db::RefusedColumn(e);
    // The composed name is not stored: a company's name too long for it is its stored name.
    if (std::ranges::any_of(columnas_, [&](const Columna& c) {
          return c.regla == Regla::NombreCompuesto && db::SameName(c.nombre, columna);
        }))
      columna = "des_razon";
    const auto suya = std::find_if(perdidos_.begin() + static_cast<std::ptrdiff_t>(desde), perdidos_.end(),
                                   [&](const ValorPerdido& p) {
                                     return !columna.empty() && db::SameName(p.columna, columna);
                                   });
    if (suya != perdidos_.end()) {
      std::rotate(suya, suya + 1, perdidos_.end());
    } else {
      const auto at = columna.empty() ? std::nullopt : guardada.Find(columna);
      perdidos_.push_back({.tema = t_.nombre, .orden = orden_, .columna = columna,
                           .guardado = at ? db::Shown(guardada[*at]) : std::string(), .rowid = rowid,
                           .guardada = guardada});
    }
    for (auto p = perdidos_.begin() + static_cast<std::ptrdiff_t>(desde); p != perdidos_.end(); ++p) {
      p->filaFuera = true;
      p->regla = e.Number();
    }
  }

  // The row written before whose cut key a stored one repeats leaves its place to it; false when
  // that row's key stands as stored (two stored rows of one key: the first stays).
  bool CedeSuLugar(const db::Params& valores) {
    std::vector<std::string> donde;
    db::Params clave;
    std::size_t i = 0;
    for (const auto c : ClaveDeTrabajo(t_, trabajo_)) {
      donde.push_back(std::string(c) + "=?");
      clave.push_back(valores[i++]);
    }
    for (const auto& c : columnas_) {
      if (c.clave) {
        donde.push_back(std::string(c.nombre) + "=?");
        clave.push_back(valores[i]);
      }
      ++i;
    }
    const auto otra = db_.Query("SELECT rowid FROM " + DeTrabajo(t_) + " WHERE " +
                                    db::List(donde, " AND "), clave);
    const auto copiada = otra.Empty() ? copiadas_.end() : std::ranges::find(copiadas_, otra.First()[0].Integer(),
                                                                            &Copiada::rowid);
    if (copiada == copiadas_.end() || !copiada->claveCortada) return false;
    db_.Execute("DELETE FROM " + DeTrabajo(t_) + " WHERE rowid=?", {copiada->rowid});
    DejaFuera(perdidos_, copiada->desde, copiada->hasta);
    copiadas_.erase(copiada);
    return true;
  }

  db::Database& db_;
  const Tema& t_;
  const std::vector<Columna>& columnas_;
  const family::ClaveDeclaracion& trabajo_;
  const std::string insercion_;
  const std::vector<std::string_view> listasPor_;
  std::vector<ValorPerdido> perdidos_;
  std::vector<Copiada> copiadas_;
  std::size_t orden_ = 0;
};

using EnPerdidos = std::vector<ValorPerdido>::const_iterator;

// The lost values of one stored row: from `p` to the first of another row.
EnPerdidos FinDeFila(EnPerdidos p, EnPerdidos fin) {
  return std::find_if(p, fin, [&](const ValorPerdido& x) { return x.tema != p->tema || x.orden != p->orden; });
}

// Whether the row of `desde`..`hasta` lost the value of `columna`.
bool Perdido(EnPerdidos desde, EnPerdidos hasta, const db::Row& guardada, const Columna& c) {
  return ValorAdmitido(guardada[c.nombre], c.fecha) ||
         std::any_of(desde, hasta, [&](const ValorPerdido& p) { return db::SameName(p.columna, c.nombre); });
}

// The working rows that stand for the stored row left out: those that hold its key, as a person
// tells its rows apart, but for the values it lost; where it lost its whole key, those equal to it
// in every value it kept, the composed name aside (its parts are compared). What a dialog
// computes or fills by itself (a retention, an empty company name) does not count.
std::size_t Iguales(db::Database& db, const Tema& t, EnPerdidos desde, EnPerdidos hasta,
                    const family::ClaveDeclaracion& trabajo) {
  const db::Row& guardada = desde->guardada;
  const auto columnas = Columnas(t);
  const bool conClave = std::ranges::any_of(columnas, [&](const Columna& c) {
    return c.clave && guardada.Find(c.nombre) && !Perdido(desde, hasta, guardada, c);
  });
  std::string donde = CondicionDeTrabajo(t, trabajo);
  db::Params valores = ValoresDeTrabajo(t, trabajo);
  for (const auto& c : columnas) {
    if (c.regla == Regla::NombreCompuesto || !guardada.Find(c.nombre) || (conClave && !c.clave)) continue;
    if (Perdido(desde, hasta, guardada, c)) continue;
    // A day compares as a day, however the row that holds it was written.
    const std::string columna(c.nombre);
    donde += c.fecha ? " AND julianday(" + columna + ") IS julianday(?)" : " AND " + columna + " IS ?";
    valores.push_back(Valor(guardada, c));
  }
  return static_cast<std::size_t>(
      db.Query("SELECT count(*) FROM " + DeTrabajo(t) + " WHERE " + donde, valores).First()[0].Integer());
}

std::vector<ValorPerdido> CopiaFilaPorFila(db::Database& db, const Tema& t, const Origen& origen,
                                           const family::ClaveDeclaracion& trabajo, const std::vector<Columna>& columnas) {
  CopiaPorFilas copia(db, t, trabajo, columnas);
  // A row left out is known by its stored rowid.
  for (auto fila : db.Query("SELECT rowid AS " + std::string(kFilaGuardada) + ", * FROM " + origen.tabla + " WHERE " +
                                origen.donde,
                            origen.valores)) {
    const std::int64_t guardada = fila[kFilaGuardada].Integer();
    copia.Copia(std::move(fila), guardada);
  }
  auto perdidos = std::move(copia).Perdidos();
  // A row the working rows already hold as the one left out (two equal rows but for a lost value,
  // two stored rows of one key) is not that row entered again.
  for (auto p = perdidos.cbegin(); p != perdidos.cend();) {
    const auto fin = FinDeFila(p, perdidos.cend());
    const std::size_t iguales = p->filaFuera ? Iguales(db, t, p, fin, trabajo) : 0;
    for (auto i = perdidos.begin() + (p - perdidos.cbegin()); i != perdidos.begin() + (fin - perdidos.cbegin()); ++i)
      i->iguales = iguales;
    p = fin;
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

std::optional<db::Value> ValorAdmitido(const db::Value& v, bool fecha) {
  if (const auto* texto = v.AsText()) {
    // A real day read as text, from a date column the file declares with another type (a table
    // made again by SQLite's shell declares it NUM), is the day it spells.
    if (fecha) return rt::ParseIso(*texto) ? std::nullopt : std::optional<db::Value>(db::Value());
    if (const auto leido = rt::UpToNul(*texto); leido.size() != texto->size()) return db::Value(leido);
  }
  return std::nullopt;
}

std::vector<ValorRehusado> Rehusados(db::Database& db, const std::string& tabla, const std::string& donde,
                                     const db::Params& valores) {
  std::vector<ValorRehusado> rehusados;
  for (const auto& v : db::RefusedValues(db, tabla, donde, valores))
    rehusados.push_back({v.rowid, v.column, v.value,
                         ValorAdmitido(v.value, v.type == db::ColumnType::Date).value_or(db::Value()), v.number});
  // What a row's refused values become is tried on the row itself, never kept: a value read up to
  // its NUL that a rule still refuses (an empty required text) is taken as nothing.
  for (auto fila = rehusados.begin(); fila != rehusados.end();) {
    const auto fin = std::find_if(fila, rehusados.end(), [&](const ValorRehusado& v) { return v.rowid != fila->rowid; });
    for (std::ptrdiff_t intentos = fin - fila; intentos >= 0; --intentos) {
      db::Transaction prueba(db);
      db::Params fijados;
      std::vector<std::string> sets;
      for (auto v = fila; v != fin; ++v) {
        sets.push_back("\"" + v->columna + "\"=?");
        fijados.push_back(v->admitido);
      }
      fijados.emplace_back(fila->rowid);
      try {
        db.Execute("UPDATE " + tabla + " SET " + db::List(sets) + " WHERE rowid=?", fijados);
        break;
      } catch (const rt::RuntimeError& e) {
        if (!db::IsRefusal(e.Number())) throw;
        const std::string columna = db::RefusedColumn(e);
        const auto v =
            std::find_if(fila, fin, [&](const ValorRehusado& x) { return db::SameName(x.columna, columna); });
        if (v == fin || v->admitido.IsNull()) break;
        v->admitido = db::Value();
      }
    }
    fila = fin;
  }
  return rehusados;
}

std::vector<ValorPerdido> LlenaActa(db::Database& db, const family::ClaveDeclaracion& clave) {
  db::Transaction tx(db);
  db.Execute("DELETE FROM " + DeTrabajo(kActa));
  auto perdidos = Copia(db, kActa, {clave.Tabla(Guardada(kActa)), clave.Condicion(), clave.Valores()}, clave);
  tx.Commit();
  return perdidos;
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

std::vector<ValorPerdido> FilasQueSeBorran(db::Database& db, const std::vector<ValorPerdido>& perdidos,
                                           const family::ClaveDeclaracion& trabajo) {
  std::vector<ValorPerdido> borradas;
  for (auto p = perdidos.cbegin(); p != perdidos.cend();) {
    const auto fin = FinDeFila(p, perdidos.cend());
    const auto* t = TemaDe(p->tema);
    // Entered again: the working rows hold one more row that stands for it than the load left.
    if (p->filaFuera && t && Iguales(db, *t, p, fin, trabajo) <= p->iguales)
      borradas.insert(borradas.end(), p, fin);
    p = fin;
  }
  return borradas;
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
  // By the names the family gives them: another program's table stays as it is, whatever its name.
  for (const auto& tabla : family::WorkingTables()) {
    try {
      db.Execute("DELETE FROM " + db::Quote(tabla));
    } catch (const rt::RuntimeError&) {
      // A table that is missing or locked stays as it is; the others are still emptied.
    }
  }
}

}  // namespace zev::declaration
