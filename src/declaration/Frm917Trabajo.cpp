// The working copies on the form: every load has the engine fill the working tables from the
// open declaration's stored rows (or the sent copy's), then binds the lists that show them,
// with the names their code columns show, the annexes' totals and the trial balance.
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
#include "engine/NombresControles.h"
#include "engine/Sumas.h"
#include "engine/TablasTrabajo.h"
#include "engine/TemasDetalle.h"
#include "platform/family/DataControl.h"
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

// A topic's lists and annex totals; its working table is TMPF917 and its name.
struct Tema {
  const char* nombre;
  std::vector<ListaDetalle> listas = {};
  std::vector<Total> totales = {};
};

constexpr int kColumnaInexistente = 381;

constexpr Valores TiposDoc(const char* columna) { return {.columna = columna}; }

// The topics the form shows, in the order the load copies them. REDUIT's list is bound when its
// tab takes the focus.
const std::vector<Tema>& Temas() {
  static const std::vector<Tema> temas = {
      {"ALQUILER",
       {{ctl::dtaAlquileres, ctl::grdAlquileres, "SELECT * FROM TMPF917ALQUILER ", {TiposDoc("tipo_doc")}}}},
      {"SOCIOS",
       {{ctl::dtaSocios, ctl::grdPricipalesSocios, "SELECT * FROM TMPF917SOCIOS",
         {TiposDoc("tipo_doc_socio"), {"cod_pais", "976", 1, 45, false}, {"tipo_socio", "841", 1, 30, false}}}}},
      {"MERMAS",
       {{ctl::dtaMermas, ctl::grdMermas, "SELECT * FROM TMPF917MERMAS",
         {TiposDoc("tip_documento"), {"ind_inf_tecnico", "838", 1, 45, true}}}}},
      {"DESMEDROS",
       {{ctl::dtaDesmedros, ctl::grdDesmedros, "SELECT * FROM TMPF917DESMEDROS",
         {TiposDoc("tip_documento"), {"ind_destruccion", "839", 1, 20, true}}}}},
      {"REGALIAS",
       {{ctl::dtaRegalias, ctl::grdRegalias, "SELECT * FROM TMPF917REGALIAS", {TiposDoc("tip_documento")}}}},
      {"PEREXTRA",
       {{ctl::dtaPerdidasExtraord, ctl::grdPerdidasExtraord, "SELECT * FROM TMPF917PEREXTRA",
         {{"ind_ident_juz", "836", 1, 20, true}}}}},
      {"MINERIA",
       {{ctl::dtaMineria, ctl::grdMineria, "SELECT * FROM TMPF917MINERIA "}},
       {{"mto_sld_fa_fis", ctl::txtSaldoFavorFisco}, {"mto_sld_fa_con", ctl::txtSaldoFavorContrib}}},
      {"HIDROCAR",
       {{ctl::dtaHidrocarburos, ctl::grdHidrocarburos, "SELECT * FROM TMPF917HIDROCAR "}},
       {{"mto_imp_renta", ctl::txtTotalHidrocar}}},
      {"OPERFIN",
       {{ctl::dtaOperAdministradas, ctl::grdOperAdministradas, "SELECT * FROM TMPF917OPERFIN where ind_tipo_oper = 1",
         {TiposDoc("tip_documento")}},
        {ctl::dtaAdministradorOper, ctl::grdAdmistOperaciones, "SELECT * FROM TMPF917OPERFIN where ind_tipo_oper = 2",
         {TiposDoc("tip_documento")}}}},
      {"VEHIC",
       {{ctl::dtaVehiculos, ctl::grdVehiculos, "SELECT * FROM TMPF917VEHIC ", {}, Momento::TrasBalance}}},
  };
  return temas;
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
  }) || datos == ctl::dtaBalanceAPP;
}

}  // namespace

family::ClaveDeclaracion Frm917Trabajo::Clave(const std::string& ruc) const {
  return family::ClaveDeclaracion::De(ruc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl, ventana_.bHistorico,
                                      ventana_.sCorrel);
}

std::vector<ValorPerdido> Frm917Trabajo::LlenaActa(const std::string& ruc) {
  return declaration::LlenaActa(ctx_.dbDatos, Clave(ruc));
}

family::ClaveDeclaracion Frm917Trabajo::ClaveDeTrabajo(const std::string& ruc) const {
  return family::ClaveDeclaracion::Registrada(ruc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
}

std::vector<ValorPerdido> Frm917Trabajo::CargaTablasTrabajo(const std::string& ruc) {
  auto& db = ctx_.dbDatos;
  db::Transaction tx(db);
  auto perdidos = LlenaActa(ruc);
  std::ranges::move(declaration::CopiaDetalles(db, Clave(ruc), ClaveDeTrabajo(ruc)), std::back_inserter(perdidos));
  ReconstruyeBalance(db, Clave(ruc));
  tx.Commit();
  RefrescaListas(ruc);
  fuera_.clear();
  ctx_.gastosFuera.clear();
  std::ranges::copy_if(perdidos, std::back_inserter(fuera_), &ValorPerdido::filaFuera);
  for (const auto& p : fuera_)
    if (p.tema == "GNDOMRRTA") ctx_.gastosFuera.push_back(p.rowid);
  return perdidos;
}

void Frm917Trabajo::OlvidaFilasFuera() {
  fuera_.clear();
  ctx_.gastosFuera.clear();
  enmiendas_ = {};
  fueraDeLaDeclaracion_.clear();
}

void Frm917Trabajo::ApartaDeLaDeclaracion(FilasAEnmendar enmiendas, std::vector<ValorPerdido> fuera) {
  enmiendas_ = std::move(enmiendas);
  fueraDeLaDeclaracion_ = std::move(fuera);
}

void Frm917Trabajo::VaciaLoQueSePueda() { declaration::VaciaLoQueSePueda(ctx_.dbDatos); }

std::vector<ValorPerdido> Frm917Trabajo::FilasQueSeBorran(const std::string& ruc) const {
  // A box or header row left out cannot be entered again as a row: the save always removes it.
  std::vector<ValorPerdido> filas = fueraDeLaDeclaracion_;
  if (fuera_.empty()) return filas;
  std::ranges::move(declaration::FilasQueSeBorran(ctx_.dbDatos, fuera_, ClaveDeTrabajo(ruc)), std::back_inserter(filas));
  return filas;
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
  EnlazaLista(ctl::dtaBalanceAPP, kFilasBalance);
  const auto totales = TotalesBalance(ctx_.dbDatos);

  auto& grilla = f_.Get<forms::Grid>(ctl::grdBalanceAPP);
  for (std::size_t n = 0; n < totales.size(); ++n) ColumnaDe(grilla, kCamposBalance[n]).footerText = totales[n].ToString();
  grilla.ColumnsChanged();

  const auto cuadra = [&](std::size_t par, int izquierda, int derecha) {
    const auto [a, b] = Cuadra(totales[2 * par], totales[2 * par + 1]);
    f_.Get<forms::TextBox>(ctl::TxtValor, izquierda).SetText(a);
    f_.Get<forms::TextBox>(ctl::TxtValor, derecha).SetText(b);
  };
  cuadra(kParCuentasBalance, 240, 241);
  cuadra(kParResultados, 242, 243);
}

family::DataControl& Frm917Trabajo::DatosBalance() const { return f_.Get<family::DataControl>(ctl::dtaBalanceAPP); }

void Frm917Trabajo::VuelveAFila(int posicion) {
  auto& datos = DatosBalance();
  datos.Refresh();
  if (posicion >= 0 && posicion < datos.RecordCount()) datos.SetAbsolutePosition(posicion);
}

}  // namespace zev::declaration
