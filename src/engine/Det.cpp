#include "engine/Det.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TemasDetalle.h"
#include "platform/database/Refused.h"
#include "platform/database/SqlList.h"
#include "platform/family/CheckCode.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

constexpr std::int16_t kCuentaDet = 6;
constexpr std::int16_t kCuentaEnviada = 7;

// What a box row holds after the declaration's key, the check code last.
constexpr std::string_view kColumnasFila[] = {"Casilla", "i_valor", "idcasilla", family::kColumnaCodigo};

constexpr const char* kOrdenes[] = {"", " ORDER BY Casilla", " ORDER BY val(casilla), casilla"};

// The condition on the boxes of `rangos`, with their bounds added to `valores`.
std::string EnRangos(std::span<const Rango> rangos, db::Params& valores) {
  std::string condicion;
  for (const auto& [desde, hasta] : rangos) {
    condicion += condicion.empty() ? "(" : " OR ";
    condicion += "VAL(CASILLA) BETWEEN ? AND ?";
    valores.insert(valores.end(), {desde, hasta});
  }
  return condicion + ")";
}

std::vector<FilaGuardada> Lee(db::Database& db, const family::ClaveDeclaracion& clave, const std::string& donde,
                              const db::Params& valores, OrdenDet orden) {
  const auto filas = db.Query("SELECT Casilla, i_valor FROM " + clave.Tabla("DET") + " WHERE " + donde +
                                  kOrdenes[static_cast<std::size_t>(orden)],
                              valores);
  std::vector<FilaGuardada> leidas;
  leidas.reserve(filas.size());
  for (const auto& fila : filas) leidas.push_back({fila[0].Text(), fila[1].Text()});
  return leidas;
}

long Borra(db::Database& db, const family::ClaveDeclaracion& clave, const std::string& donde,
          const db::Params& valores) {
  return db.Execute("DELETE FROM " + clave.Tabla("DET") + " WHERE " + donde, valores);
}

void Agrega(db::Params& a, const db::Params& b) { a.insert(a.end(), b.begin(), b.end()); }

std::string CondicionCasilla(const family::ClaveDeclaracion& clave) { return clave.Condicion() + " AND CASILLA=?"; }

db::Params ValoresCasilla(const family::ClaveDeclaracion& clave, std::string_view casilla) {
  db::Params donde = clave.Valores();
  donde.emplace_back(std::string(casilla));
  return donde;
}

// The statement that adds a box row under `clave`: spelt once for all the rows a range adds.
std::string InsercionDet(const family::ClaveDeclaracion& clave) {
  std::vector<std::string_view> columnas = clave.Columnas();
  columnas.insert(columnas.end(), std::begin(kColumnasFila), std::end(kColumnasFila));
  return "INSERT INTO " + clave.Tabla("DET") + " (" + db::List(columnas) + ") VALUES (" + db::Marks(columnas.size()) +
         ")";
}

// `fila` with the key, the box, its value and kind, and last the check code, computed over
// the whole row, every column in the table's order.
void Completa(db::Row& fila, const family::ClaveDeclaracion& clave, std::string_view casilla, std::string_view valor,
              std::string_view idcasilla) {
  clave.LlenaClave(fila);
  fila["Casilla"] = std::string(casilla);
  fila["i_valor"] = std::string(valor);
  fila["idcasilla"] = std::string(idcasilla);
  fila[family::kColumnaCodigo] = family::GeneraCNumero(clave.Tabla("DET"), fila, kCuentaDet);
}

// Adds a completed row through `insercion`, the statement InsercionDet spelt for its key.
void Inserta(db::Database& db, const std::string& insercion, const family::ClaveDeclaracion& clave,
             const db::Row& fila) {
  db::Params valores = clave.ValoresColumnas();
  for (const auto columna : kColumnasFila) valores.push_back(fila[columna]);
  db.Execute(insercion, valores);
}

// A row of no value yet over the columns `campos`.
db::Row Vacia(const std::shared_ptr<const std::vector<db::Field>>& campos) {
  return db::Row(campos, std::vector<db::Value>(campos->size()));
}

// Writes the row over what its look-up found: a new row when that is empty.
void Escribe(db::Database& db, const family::ClaveDeclaracion& clave, const db::Snapshot& halladas,
             std::string_view casilla, std::string_view valor, std::string_view idcasilla) {
  if (halladas.Empty()) {
    db::Row fila = Vacia(std::make_shared<const std::vector<db::Field>>(halladas.Fields()));
    Completa(fila, clave, casilla, valor, idcasilla);
    return Inserta(db, InsercionDet(clave), clave, fila);
  }
  db::Row fila = halladas.First();
  Completa(fila, clave, casilla, valor, idcasilla);
  const auto escritas = std::span(kColumnasFila).subspan(1);
  db::Params valores;
  for (const auto columna : escritas) valores.push_back(fila[columna]);
  Agrega(valores, ValoresCasilla(clave, casilla));
  db.Execute("UPDATE " + clave.Tabla("DET") + " SET " +
                 db::List(escritas, [](std::string_view c) { return std::string(c) + "=?"; }) + " WHERE " +
                 CondicionCasilla(clave),
             valores);
}

// The box a row is the form's: by its number ("028" and "28" are one box), else by its text
// whatever blanks or case it was stored with.
std::string CajaDe(const db::Value& casilla) {
  const std::string texto = rt::Trim(casilla.Text());
  if (const auto numero = NumeroDeCasilla(texto)) return std::to_string(*numero);
  return db::NocaseForm(texto);
}

// Whether the form has the box a row is stored under: a number the catalogue knows.
bool DelFormulario(const db::Value& casilla) {
  const auto numero = NumeroDeCasilla(casilla.Text());
  return numero && *numero <= kUltimaCasilla && CasillaConocida(static_cast<int>(*numero));
}

// A box row's value the load could not take, said of the row `fila` it belongs to.
ValorPerdido Perdido(const db::Row& fila, std::size_t orden, std::string_view columna, const db::Value& guardado,
                     bool fuera, int regla) {
  return {.tema = std::string(kTemaCasilla), .orden = orden, .columna = std::string(columna),
          .guardado = db::Shown(guardado), .filaFuera = fuera, .regla = regla,
          .rowid = fila[kFilaGuardada].Integer(), .guardada = fila};
}

}  // namespace

std::optional<long long> NumeroDeCasilla(std::string_view casilla) {
  const std::string texto = rt::Trim(casilla);
  if (texto.empty() || texto.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return static_cast<long long>(rt::Val(texto));
}

CasillasGuardadas CargaFilasDet(db::Database& db, const family::ClaveDeclaracion& clave) {
  const std::string tabla = clave.Tabla("DET");
  std::map<std::int64_t, std::vector<ValorRehusado>> rehusados;
  for (auto& v : Rehusados(db, tabla, clave.Condicion(), clave.Valores())) rehusados[v.rowid].push_back(std::move(v));
  CasillasGuardadas cargadas;
  std::map<std::string, std::string> vistas;  // each box loaded, with its value
  std::size_t orden = 0;
  // By box number, a box's rows as stored: its first row is the one loaded.
  for (const auto& fila : db.Query("SELECT rowid AS " + std::string(kFilaGuardada) + ", * FROM " + tabla + " WHERE " +
                                       clave.Condicion() + kOrdenes[static_cast<std::size_t>(OrdenDet::Numero)] +
                                       ", rowid",
                                   clave.Valores())) {
    ++orden;
    const std::int64_t rowid = fila[kFilaGuardada].Integer();
    const auto& malos = rehusados[rowid];
    const auto de = [&malos](std::string_view columna) {
      return std::ranges::find_if(malos, [&](const ValorRehusado& v) { return db::SameName(v.columna, columna); });
    };
    const auto rehusado = de("casilla");
    const std::string caja = CajaDe(fila["casilla"]);
    const bool ajena = !caja.empty() && !DelFormulario(fila["casilla"]);
    const auto primera = vistas.find(caja);
    const bool fuera = rehusado != malos.end() || caja.empty() || ajena || primera != vistas.end();
    // The value that leaves the row out is said last: the notice gives its reason.
    for (auto v = malos.begin(); v != malos.end(); ++v)
      if (v != rehusado && !db::SameName(v->columna, family::kColumnaCodigo))
        cargadas.perdidos.push_back(Perdido(fila, orden, v->columna, v->guardado, fuera, v->regla));
    if (rehusado != malos.end()) {
      cargadas.perdidos.push_back(Perdido(fila, orden, "casilla", rehusado->guardado, true, rehusado->regla));
    } else if (caja.empty()) {
      cargadas.perdidos.push_back(Perdido(fila, orden, "casilla", fila["casilla"], true, db::jet::ZeroLength));
    } else if (ajena) {
      cargadas.perdidos.push_back(Perdido(fila, orden, "casilla", fila["casilla"], true, kCasillaAjena));
    } else if (primera != vistas.end()) {
      auto p = Perdido(fila, orden, "i_valor", fila["i_valor"], true, db::jet::DuplicateKey);
      p.cargado = primera->second;
      cargadas.perdidos.push_back(std::move(p));
    }
    if (fuera) {
      cargadas.fuera.push_back(fila);
      continue;
    }
    FilaGuardada leida{fila["casilla"].Text(), fila["i_valor"].Text()};
    if (const auto valor = de("i_valor"); valor != malos.end()) leida.valor = valor->admitido.Text();
    if (!malos.empty()) cargadas.rehusadas.push_back({fila, leida});
    vistas.emplace(caja, leida.valor);
    cargadas.filas.push_back(std::move(leida));
  }
  return cargadas;
}

void EnmiendaFilasDet(db::Database& db, const family::ClaveDeclaracion& clave, const CasillasGuardadas& cargadas) {
  // Only the very row the load read: an assistant may have written its box's rows since, and the
  // rowid of a row it removed may have gone to one it added.
  const auto borra = [&](const db::Row& guardada) {
    db::Params valores = clave.Valores();
    valores.push_back(guardada[kFilaGuardada]);
    std::string donde = clave.Condicion() + " AND rowid=?";
    for (const auto columna : kColumnasFila) {
      donde += " AND " + std::string(columna) + " IS ?";
      valores.push_back(guardada[columna]);
    }
    return Borra(db, clave, donde, valores) == 1;
  };
  for (const auto& guardada : cargadas.fuera) borra(guardada);
  for (const auto& [guardada, f] : cargadas.rehusadas)
    // A box without a value has no row.
    if (borra(guardada) && !rt::Trim(f.valor).empty())
      EscribeFilaDet(db, clave, f.casilla, f.valor, CasillaDe(static_cast<int>(rt::Val(rt::Trim(f.casilla)))).idcasilla);
}

std::vector<FilaGuardada> LeeFilasDet(db::Database& db, const family::ClaveDeclaracion& clave,
                                      std::span<const Rango> rangos, OrdenDet orden) {
  if (rangos.empty()) return {};
  db::Params valores = clave.Valores();
  const std::string en = EnRangos(rangos, valores);
  return Lee(db, clave, clave.Condicion() + " AND " + en, valores, orden);
}

std::vector<FilaGuardada> LeeFilasDet(db::Database& db, const family::ClaveDeclaracion& clave, OrdenDet orden) {
  return Lee(db, clave, clave.Condicion(), clave.Valores(), orden);
}

std::optional<std::string> LeeCasillaDet(db::Database& db, const family::ClaveDeclaracion& clave,
                                         std::string_view casilla) {
  auto filas = Lee(db, clave, CondicionCasilla(clave), ValoresCasilla(clave, casilla), OrdenDet::Tabla);
  if (filas.empty()) return std::nullopt;
  return std::move(filas.front().valor);
}

void BorraFilasDet(db::Database& db, const family::ClaveDeclaracion& clave, std::span<const Rango> rangos) {
  if (rangos.empty()) return;
  db::Params valores = clave.Valores();
  const std::string en = EnRangos(rangos, valores);
  Borra(db, clave, clave.Condicion() + " AND " + en, valores);
}

void BorraFilasDetSalvo(db::Database& db, const family::ClaveDeclaracion& clave, std::span<const Rango> rangos) {
  if (rangos.empty()) {
    Borra(db, clave, clave.Condicion(), clave.Valores());
    return;
  }
  db::Params valores = clave.Valores();
  const std::string en = EnRangos(rangos, valores);
  Borra(db, clave, clave.Condicion() + " AND NOT " + en, valores);
}

// The row is read and written with plain statements: an updatable set would look the table up
// again for every box, which made writing a range of boxes several times slower.
void EscribeFilaDet(db::Database& db, const family::ClaveDeclaracion& clave, std::string_view casilla,
                    std::string_view valor, std::string_view idcasilla) {
  const auto halladas = db.Query("SELECT * FROM " + clave.Tabla("DET") + " WHERE " + CondicionCasilla(clave),
                                 ValoresCasilla(clave, casilla));
  Escribe(db, clave, halladas, casilla, valor, idcasilla);
}

void AgregaFilasDet(db::Database& db, const family::ClaveDeclaracion& clave, std::span<const FilaDet> filas) {
  if (filas.empty()) return;
  // No row matches: only the table's columns are read, once; the statement is spelt once, and
  // the key, the same in every row, is placed once.
  const std::string tabla = clave.Tabla("DET");
  const auto ninguna = db.Query("SELECT * FROM " + tabla + " WHERE 0");
  const auto campos = std::make_shared<const std::vector<db::Field>>(ninguna.Fields());
  const std::string insercion = InsercionDet(clave);
  db::Row fila = Vacia(campos);
  clave.LlenaClave(fila);
  const auto posicion = [&](std::string_view columna) {
    const auto hallada = fila.Find(columna);
    if (!hallada) throw db::JetError(db::jet::ItemNotFound, columna);
    return *hallada;
  };
  const std::size_t casilla = posicion("Casilla"), valor = posicion("i_valor"), id = posicion("idcasilla"),
                    numero = posicion(family::kColumnaCodigo);
  const db::Params valoresClave = clave.ValoresColumnas();
  for (const auto& f : filas) {
    fila.At(casilla) = f.casilla;
    fila.At(valor) = f.valor;
    fila.At(id) = std::string(f.idcasilla);
    fila.At(numero) = family::GeneraCNumero(tabla, fila, kCuentaDet);
    db::Params valores = valoresClave;
    for (const std::size_t i : {casilla, valor, id, numero}) valores.push_back(fila[i]);
    db.Execute(insercion, valores);
  }
}

void GrabaFilaEnviada(db::Database& db, const family::ClaveDeclaracion& clave, std::string_view casilla,
                      std::string_view idcasilla, std::string_view valor) {
  auto filas = db.OpenTable(clave.Tabla("DET"), CondicionCasilla(clave), ValoresCasilla(clave, casilla));
  if (valor.empty()) {
    if (!filas.Empty()) filas.Delete(0);
    return;
  }
  const bool nueva = filas.Empty();
  db::Row& fila = nueva ? filas.AddNew() : filas[0];
  if (nueva) {
    clave.LlenaClave(fila);
    fila["Casilla"] = std::string(casilla);
    fila["idcasilla"] = std::string(idcasilla);
    fila["estado"] = 0;
  }
  fila["i_valor"] = std::string(valor);
  // A replaced value gets its own code too.
  fila[family::kColumnaCodigo] = family::GeneraCNumero(clave.Tabla("DET"), fila, kCuentaEnviada);
  filas.Update();
}

}  // namespace zev::declaration
