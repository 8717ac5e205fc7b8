// The working copies: every load empties each working table and copies into it the open
// declaration's stored rows (or the sent copy's), then binds the lists that show them, with the
// names their code columns show, and the annexes' totals.
#include "declaration/Frm917Trabajo.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BalanceDeTrabajo.h"
#include "engine/Sumas.h"
#include "engine/TemasDetalle.h"
#include "platform/database/SqlList.h"
#include "platform/family/DataControl.h"
#include "platform/family/FormTopics.h"
#include "platform/family/Montos.h"
#include "platform/forms/Grid.h"
#include "runtime/Errors.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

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
};

// The check code a working row carries: the stored row's, or none yet ("000000"). The save
// computes every stored row's code anew either way.
enum class Codigo : std::uint8_t { DelGuardado, Ceros };

// Where a list column takes the names it shows in place of its codes.
struct Valores {
  const char* columna;
  const char* grupo = nullptr;  // none: the document types
  std::int16_t inicio = 0, largo = 0;
  bool numerico = false;  // the code is matched by its numeric value
};

enum class Momento : std::uint8_t {
  TrasCopia,    // right after the copies
  TrasBalance,  // after the trial balance, filtered by the declaration
};

struct ListaDetalle {
  const char* datos;
  const char* grilla;
  const char* fuente;
  std::vector<Valores> valores = {};
  Momento momento = Momento::TrasCopia;
};

// A total of an annex list and the box that shows it.
struct Total {
  const char* columna;
  const char* caja;
};

// A topic as the load copies it; its columns are the family's table of topics.
struct Tema {
  const char* nombre;  // the family's topic: F917 and TMPF917 before it name its tables
  Codigo codigo;
  std::vector<ListaDetalle> listas = {};
  std::vector<Total> totales = {};
};

// The working tables of the detail topics, as the installer named them.
std::vector<std::string> TablasDetalle(db::Database& db) {
  std::vector<std::string> tablas;
  for (auto& tabla : db.Tables())
    if (rt::UCase(tabla).starts_with("TMPF917")) tablas.push_back(std::move(tabla));
  return tablas;
}

constexpr Valores TiposDoc(const char* columna) { return {.columna = columna}; }

// The topics in the order the load copies them.
const std::vector<Tema>& Temas() {
  static const std::vector<Tema> temas = {
      {"CASEF", Codigo::Ceros},
      {"ALQUILER", Codigo::Ceros,
       {{"dtaAlquileres", "grdAlquileres", "SELECT * FROM TMPF917ALQUILER ", {TiposDoc("tipo_doc")}}}},
      {"SOCIOS", Codigo::DelGuardado,
       {{"dtaSocios", "grdPricipalesSocios", "SELECT * FROM TMPF917SOCIOS",
         {TiposDoc("tipo_doc_socio"), {"cod_pais", "976", 1, 45, false}, {"tipo_socio", "841", 1, 30, false}}}}},
      {"MERMAS", Codigo::DelGuardado,
       {{"dtaMermas", "grdMermas", "SELECT * FROM TMPF917MERMAS",
         {TiposDoc("tip_documento"), {"ind_inf_tecnico", "838", 1, 45, true}}}}},
      {"DESMEDROS", Codigo::DelGuardado,
       {{"dtaDesmedros", "grdDesmedros", "SELECT * FROM TMPF917DESMEDROS",
         {TiposDoc("tip_documento"), {"ind_destruccion", "839", 1, 20, true}}}}},
      {"REGALIAS", Codigo::DelGuardado,
       {{"dtaRegalias", "grdRegalias", "SELECT * FROM TMPF917REGALIAS", {TiposDoc("tip_documento")}}}},
      {"PEREXTRA", Codigo::DelGuardado,
       {{"dtaPerdidasExtraord", "grdPerdidasExtraord", "SELECT * FROM TMPF917PEREXTRA",
         {{"ind_ident_juz", "836", 1, 20, true}}}}},
      {"MINERIA", Codigo::DelGuardado,
       {{"dtaMineria", "grdMineria", "SELECT * FROM TMPF917MINERIA "}},
       {{"mto_sld_fa_fis", "txtSaldoFavorFisco"}, {"mto_sld_fa_con", "txtSaldoFavorContrib"}}},
      {"HIDROCAR", Codigo::DelGuardado,
       {{"dtaHidrocarburos", "grdHidrocarburos", "SELECT * FROM TMPF917HIDROCAR "}},
       {{"mto_imp_renta", "txtTotalHidrocar"}}},
      {"DETVAR", Codigo::DelGuardado},
      {"RTAFTEEXT", Codigo::DelGuardado},
      {"OPERFIN", Codigo::DelGuardado,
       {{"dtaOperAdministradas", "grdOperAdministradas", "SELECT * FROM TMPF917OPERFIN where ind_tipo_oper = 1",
         {TiposDoc("tip_documento")}},
        {"dtaAdministradorOper", "grdAdmistOperaciones", "SELECT * FROM TMPF917OPERFIN where ind_tipo_oper = 2",
         {TiposDoc("tip_documento")}}}},
      {"CREDITOS", Codigo::DelGuardado},
      // Its list is bound when its tab takes the focus.
      {"REDUIT", Codigo::Ceros},
      {"GNDOMRRTA", Codigo::Ceros},
      {"VEHIC", Codigo::Ceros,
       {{"dtaVehiculos", "grdVehiculos", "SELECT * FROM TMPF917VEHIC ", {}, Momento::TrasBalance}}},
  };
  return temas;
}

constexpr std::string_view kNombre = "des_nom_razon";
using temas::kCodigo;  // written by the topic's Codigo, last
constexpr long kLargoNombre = 60;
constexpr int kColumnaInexistente = 381;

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
    if (!MismoNombre(c.name, kCodigo)) columnas.push_back({c.name, ReglaDe(t.nombre, c)});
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
  return "INSERT INTO " + temas::DeTrabajo(t.nombre) + " (" + db::List(columnas) + ") VALUES (" +
         db::Marks(columnas.size()) + ")";
}

// The annex's totals in their boxes: "0" when it has no rows.
void MuestraTotales(forms::Form& f, db::Database& db, const Tema& t, const family::ClaveDeclaracion& clave) {
  std::vector<std::string_view> columnas;
  for (const auto& total : t.totales) columnas.emplace_back(total.columna);
  const std::string sumas = Sumas(columnas);
  const auto fila =
      db.Query("SELECT " + sumas + " FROM " + temas::DeTrabajo(t.nombre) + " WHERE " + clave.Condicion(), clave.Valores())
          .First();
  for (std::size_t i = 0; i < t.totales.size(); ++i) {
    const db::Value& suma = fila[i];
    f.Get<forms::TextBox>(t.totales[i].caja).SetText(suma.IsNull() ? "0" : rt::Format(suma.Number(), family::kPlano));
  }
}

// Whether the working copies bind the list of this data control themselves.
bool EsDeUnTema(std::string_view datos) {
  return std::ranges::any_of(Temas(), [&](const Tema& t) {
    return std::ranges::any_of(t.listas, [&](const ListaDetalle& l) { return datos == l.datos; });
  }) || datos == "dtaBalanceAPP";
}

}  // namespace

family::ClaveDeclaracion Frm917Trabajo::Clave(const std::string& ruc) const {
  return family::ClaveDeclaracion::De(ruc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl, ventana_.bHistorico,
                                      ventana_.sCorrel);
}

family::ClaveDeclaracion Frm917Trabajo::ClaveDeTrabajo(const std::string& ruc) const {
  return family::ClaveDeclaracion::Registrada(ruc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
}

void Frm917Trabajo::LlenaActa(const std::string& ruc) {
  auto& db = ctx_.dbDatos;
  const auto clave = Clave(ruc);
  db::Transaction tx(db);
  db.Execute("DELETE FROM TMPACTA");
  const std::string columnas = "per_pag, saluti, compen, otrcre, pago_r, tipo_asist, factor";
  db.Execute("INSERT INTO TMPACTA (" + columnas + ") SELECT " + columnas + " FROM " + clave.Tabla("ACTA") +
                 " WHERE " + clave.Condicion(),
             clave.Valores());
  tx.Commit();
}

void Frm917Trabajo::CargaTablasTrabajo(const std::string& ruc) {
  auto& db = ctx_.dbDatos;
  db::Transaction tx(db);
  LlenaActa(ruc);
  CopiaDetalles(ruc);
  ReconstruyeBalance(db, Clave(ruc));
  tx.Commit();
  RefrescaListas(ruc);
}

void Frm917Trabajo::VaciaLoQueSePueda() {
  auto& db = ctx_.dbDatos;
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

void Frm917Trabajo::CopiaDetalles(const std::string& ruc) {
  auto& db = ctx_.dbDatos;
  const family::ClaveDeclaracion clave = Clave(ruc);
  const family::ClaveDeclaracion trabajo = ClaveDeTrabajo(ruc);
  for (const auto& t : Temas()) {
    const std::string nombre = t.nombre;
    db.Execute("DELETE FROM " + temas::DeTrabajo(nombre));
    const std::string origen = "SELECT * FROM " + clave.Tabla(temas::Guardada(nombre)) + " WHERE " + clave.Condicion();
    const auto columnas = Columnas(t);
    const std::string insercion = Insercion(t, trabajo, columnas);
    for (const auto& fila : db.Query(origen, clave.Valores())) {
      db::Params valores;
      for (const auto c : trabajo.Columnas()) valores.push_back(fila[c]);
      for (const auto& c : columnas) valores.push_back(Valor(fila, c));
      valores.emplace_back(t.codigo == Codigo::DelGuardado ? fila[kCodigo] : db::Value("000000"));
      db.Execute(insercion, valores);
    }
  }
}

forms::GridColumn& Frm917Trabajo::ColumnaDe(forms::Grid& grilla, std::string_view campo) {
  for (int i = 0; i < grilla.ColumnCount(); ++i)
    if (rt::UCase(grilla.Column(i).dataField) == rt::UCase(campo)) return grilla.EditColumn(i);
  throw rt::RuntimeError(kColumnaInexistente, "No existe la columna " + std::string(campo) + " en " + grilla.Name());
}

void Frm917Trabajo::EnlazaLista(std::string_view datos, std::string sql, db::Params params) {
  auto& control = f_.Get<family::DataControl>(datos);
  control.SetRecordSource(std::move(sql), std::move(params));
  control.SetDatabase(&ctx_.dbDatos);
  control.Refresh();
}

void Frm917Trabajo::MuestraTotalesDe(std::string_view tema) {
  const auto t = std::ranges::find(Temas(), tema, &Tema::nombre);
  if (t == Temas().end()) throw std::logic_error("no annex " + std::string(tema));
  try {
    MuestraTotales(f_, ctx_.dbDatos, *t, ClaveDeTrabajo(ventana_.sRuc));
  } catch (const rt::RuntimeError& e) {
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
  }
}

// The lists show the working rows just copied; the annexes' totals and the trial balance
// follow them, and the vehicles come last, filtered by the declaration.
void Frm917Trabajo::RefrescaListas(const std::string& ruc) {
  const auto clave = ClaveDeTrabajo(ruc);
  const auto enlaza = [&](const ListaDetalle& l) {
    if (l.momento == Momento::TrasBalance)
      EnlazaLista(l.datos, std::string(l.fuente) + "WHERE " + clave.Condicion(), clave.Valores());
    else
      EnlazaLista(l.datos, l.fuente);
    auto& grilla = f_.Get<forms::Grid>(l.grilla);
    for (const auto& v : l.valores) {
      // These columns carry no names of their own: a second binding replaces, never doubles.
      ColumnaDe(grilla, v.columna).valueItems =
          v.grupo ? shell::ModFuncionesGenerales::CargaValoresParam(ctx_, v.grupo, v.inicio, v.largo, v.numerico)
                  : shell::ModFuncionesGenerales::CargaValoresTipoDoc(ctx_);
    }
    grilla.ColumnsChanged();
  };
  for (const auto& t : Temas()) {
    for (const auto& l : t.listas)
      if (l.momento == Momento::TrasCopia) enlaza(l);
    if (!t.totales.empty()) MuestraTotales(f_, ctx_.dbDatos, t, clave);
  }
  MuestraBalance();
  for (const auto& t : Temas())
    for (const auto& l : t.listas)
      if (l.momento == Momento::TrasBalance) enlaza(l);
  // A list bound elsewhere (when its tab took the focus) shows what its table holds now.
  for (const auto& c : f_.Controls()) {
    auto* datos = dynamic_cast<family::DataControl*>(c.get());
    if (datos && !datos->RecordSource().empty() && !EsDeUnTema(datos->Name())) datos->Refresh();
  }
}

// ---- the trial balance ----------------------------------------------------------------------

void Frm917Trabajo::MuestraBalance() {
  EnlazaLista("dtaBalanceAPP", kFilasBalance);
  const auto totales = TotalesBalance(ctx_.dbDatos);

  auto& grilla = f_.Get<forms::Grid>("grdBalanceAPP");
  for (std::size_t n = 0; n < totales.size(); ++n) ColumnaDe(grilla, kCamposBalance[n]).footerText = rt::CStr(totales[n]);
  grilla.ColumnsChanged();

  const auto cuadra = [&](std::size_t par, int izquierda, int derecha) {
    const auto [a, b] = Cuadra(totales[2 * par], totales[2 * par + 1]);
    f_.Get<forms::TextBox>("TxtValor", izquierda).SetText(a);
    f_.Get<forms::TextBox>("TxtValor", derecha).SetText(b);
  };
  cuadra(kParCuentasBalance, 240, 241);
  cuadra(kParResultados, 242, 243);
}

family::DataControl& Frm917Trabajo::DatosBalance() const { return f_.Get<family::DataControl>("dtaBalanceAPP"); }

void Frm917Trabajo::VuelveAFila(int posicion) {
  auto& datos = DatosBalance();
  datos.Refresh();
  if (posicion >= 0 && posicion < datos.RecordCount()) datos.SetAbsolutePosition(posicion);
}

}  // namespace zev::declaration
