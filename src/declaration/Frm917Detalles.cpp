// The working copies of the detail topics: every load empties each topic's working table and
// copies into it the open declaration's stored rows (or the sent copy's), then binds the lists
// that show them, with the names their code columns show, and the annexes' totals.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "declaration/Frm917.h"
#include "declaration/Frm917Montos.h"
#include "platform/forms/Grid.h"
#include "runtime/Errors.h"
#include "runtime/Format.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"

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
  const char* nombre;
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

struct Tema {
  const char* nombre;              // after F917, TMPF917 and HF917
  std::vector<Columna> columnas;   // after the declaration key, cNumero aside
  Codigo codigo;
  std::vector<ListaDetalle> listas = {};
  std::vector<Total> totales = {};
};

constexpr Columna kNombre{"des_nom_razon", Regla::NombreCompuesto};
constexpr Valores TiposDoc(const char* columna) { return {.columna = columna}; }

// The topics in the order the load copies them.
const std::vector<Tema>& Temas() {
  static const std::vector<Tema> temas = {
      {"CASEF",
       {{"semana"}, {"Casilla"}, {"Tipo_doc"}, {"nro_doc"}, {"tipo_des"}, kNombre, {"des_apellido_p"},
        {"des_apellido_m"}, {"des_nombres"}, {"des_razon"}, {"saldo"}},
       Codigo::Ceros},
      {"ALQUILER",
       {{"Tipo_doc"}, {"nro_doc"}, {"des_nom_razon"}, {"mto_alquiler"}},
       Codigo::Ceros,
       {{"dtaAlquileres", "grdAlquileres", "SELECT * FROM TMPF917ALQUILER ", {TiposDoc("tipo_doc")}}}},
      {"SOCIOS",
       {{"tipo_socio"}, {"tipo_doc_socio"}, {"nro_doc_socio"}, {"des_nom_razon"}, {"fec_nac_socio"}, {"cod_pais"},
        {"porcentaje"}, {"fec_cosnt_socio"}},
       Codigo::DelGuardado,
       {{"dtaSocios", "grdPricipalesSocios", "SELECT * FROM TMPF917SOCIOS",
         {TiposDoc("tipo_doc_socio"), {"cod_pais", "976", 1, 45, false}, {"tipo_socio", "841", 1, 30, false}}}}},
      {"MERMAS",
       {{"ind_inf_tecnico"}, {"num_inf_tecnico"}, {"tip_documento"}, {"num_documento"}, {"fec_inf_tecnico"},
        {"des_nom_razon"}, {"num_colegiatura"}, {"mto_merma"}},
       Codigo::DelGuardado,
       {{"dtaMermas", "grdMermas", "SELECT * FROM TMPF917MERMAS",
         {TiposDoc("tip_documento"), {"ind_inf_tecnico", "838", 1, 45, true}}}}},
      {"DESMEDROS",
       {{"num_corr_desm"}, {"ind_destruccion"}, {"tip_documento"}, {"num_documento"}, {"des_ape_nom"},
        {"id_juzg_paz", Regla::SoloJuezDePaz}, {"fec_com_kovar"}, {"fec_destruccion"}, {"mto_desmedro"}},
       Codigo::DelGuardado,
       {{"dtaDesmedros", "grdDesmedros", "SELECT * FROM TMPF917DESMEDROS",
         {TiposDoc("tip_documento"), {"ind_destruccion", "839", 1, 20, true}}}}},
      {"REGALIAS",
       {{"tip_documento"}, {"num_documento"}, {"fec_contrato"}, {"des_ape_nom"}, {"mto_regalia"}},
       Codigo::DelGuardado,
       {{"dtaRegalias", "grdRegalias", "SELECT * FROM TMPF917REGALIAS", {TiposDoc("tip_documento")}}}},
      {"PEREXTRA",
       {{"num_corr_perd"}, {"fec_perd_extra"}, {"ind_perd_cub"}, {"ind_hech_delic"}, {"fec_res_judic"},
        {"ind_ident_juz"}, {"ind_hech_inut"}, {"mto_caso_fort"}, {"mto_del_comet"}},
       Codigo::DelGuardado,
       {{"dtaPerdidasExtraord", "grdPerdidasExtraord", "SELECT * FROM TMPF917PEREXTRA",
         {{"ind_ident_juz", "836", 1, 20, true}}}}},
      {"MINERIA",
       {{"nro_anexo"},      {"nro_concesion"},  {"des_activ_rel"},  {"fec_firma_conv"},  {"fec_vigen_conv"},
        {"num_plazo_dura"}, {"mto_tot_activo"}, {"mto_tot_pasivo"}, {"mto_tot_patrim"},  {"mto_vtas_netas"},
        {"mto_cost_vntas"}, {"mto_otros_ingr"}, {"mto_rei_positi"}, {"mto_rei_negati"},  {"mto_otros_gast"},
        {"mto_dis_le_rta"}, {"mto_res_utilid"}, {"mto_res_perdid"}, {"mto_adiciones"},   {"mto_deduccione"},
        {"mto_tot_renta"},  {"mto_tot_perdida"}, {"mto_per_ejer_a"}, {"mto_inv_amazon"}, {"mto_rta_neta_im"},
        {"tasa_imp_renta"}, {"mto_imp_renta"},  {"mto_crd_sd_dev"}, {"mto_sld_ej_ant"},  {"mto_pag_cuenta"},
        {"mto_pagos_itan"}, {"mto_crd_cd_dev"}, {"mto_sld_fa_fis"}, {"mto_sld_fa_con"}},
       Codigo::DelGuardado,
       {{"dtaMineria", "grdMineria", "SELECT * FROM TMPF917MINERIA "}},
       {{"mto_sld_fa_fis", "txtSaldoFavorFisco"}, {"mto_sld_fa_con", "txtSaldoFavorContrib"}}},
      {"HIDROCAR",
       {{"nro_anexo"},      {"nro_lote"},       {"des_activ_rel"},  {"fec_firma_conv"},  {"fec_vigen_conv"},
        {"num_plazo_dura"}, {"mto_tot_activo"}, {"mto_tot_pasivo"}, {"mto_tot_patrim"},  {"mto_vtas_netas"},
        {"mto_cost_vntas"}, {"mto_otros_ingr"}, {"mto_rei_positi"}, {"mto_rei_negati"},  {"mto_otros_gast"},
        {"mto_dis_le_rta"}, {"mto_res_utilid"}, {"mto_res_perdid"}, {"mto_per_ot_cnt"},  {"mto_adiciones"},
        {"mto_deduccione"}, {"mto_tot_renta"},  {"mto_tot_perdida"}, {"mto_per_ejer_a"}, {"mto_inv_amazon"},
        {"mto_rta_neta_im"}, {"tasa_imp_renta"}, {"mto_imp_renta"}},
       Codigo::DelGuardado,
       {{"dtaHidrocarburos", "grdHidrocarburos", "SELECT * FROM TMPF917HIDROCAR "}},
       {{"mto_imp_renta", "txtTotalHidrocar"}}},
      {"DETVAR", {{"Casilla"}, {"nro_ruc"}, {"des_razon"}, {"monto"}}, Codigo::DelGuardado},
      // The stored table keeps the box as a number; the working and sent tables as text.
      {"RTAFTEEXT", {{"Casilla", Regla::ComoTexto}, {"cod_pais"}, {"mto_impuesto"}}, Codigo::DelGuardado},
      {"OPERFIN",
       {{"ind_tipo_oper"}, {"correl_cont"}, {"tip_documento"}, {"num_documento"}, {"des_nom_razon"},
        {"fec_contrato"}, {"plazo_durac"}},
       Codigo::DelGuardado,
       {{"dtaOperAdministradas", "grdOperAdministradas", "SELECT * FROM TMPF917OPERFIN where ind_tipo_oper = 1",
         {TiposDoc("tip_documento")}},
        {"dtaAdministradorOper", "grdAdmistOperaciones", "SELECT * FROM TMPF917OPERFIN where ind_tipo_oper = 2",
         {TiposDoc("tip_documento")}}}},
      {"CREDITOS",
       {{"Casilla"}, {"tip_norma"}, {"num_norma"}, {"anho_norma"}, {"art_norma"}, {"mto_credito"}},
       Codigo::DelGuardado},
      // Its list is bound when its tab takes the focus.
      {"REDUIT",
       {{"Semana"}, {"Tipo_doc"}, {"nro_doc"}, {"tipo_des"}, kNombre, {"des_apellido_p"}, {"des_apellido_m"},
        {"des_nombres"}, {"des_razon"}, {"fec_dist_div"}, {"mto_imp_base"}, {"mto_retenc"}, {"fec_pago"}},
       Codigo::Ceros},
      {"GNDOMRRTA",
       {{"Semana"}, {"Tipo_doc"}, {"nro_doc"}, {"Cod_denom"}, {"mto_tasa"}, {"mto_gasto_costo"}, {"mto_base"},
        {"mto_retenc"}},
       Codigo::Ceros},
      {"VEHIC",
       {{"Semana"}, {"cod_categ"}, {"des_placa"}, {"des_marca"}, {"anho_adquisic"}, {"por_deprec"}},
       Codigo::Ceros,
       {{"dtaVehiculos", "grdVehiculos", "SELECT * FROM TMPF917VEHIC ", {}, Momento::TrasBalance}}},
  };
  return temas;
}

constexpr const char* kClave[] = {"TIP_DOC_D", "Doc_id_d", "periodo", "Formulario"};
constexpr const char* kFiltro = "WHERE TIP_DOC_D=6 and DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?";
constexpr long kLargoNombre = 60;
constexpr int kColumnaInexistente = 381;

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
      return fila["ind_destruccion"].Number() == 2 ? fila[c.nombre] : db::Value(std::string());
    case Regla::ComoTexto: {
      const db::Value& v = fila[c.nombre];
      return v.IsNull() ? v : db::Value(v.Text());
    }
  }
  return fila[c.nombre];
}

std::string Insercion(const Tema& t) {
  std::string columnas, marcas;
  const auto agrega = [&](const char* nombre) {
    columnas += (columnas.empty() ? "" : ", ") + std::string(nombre);
    marcas += marcas.empty() ? "?" : ", ?";
  };
  for (const char* c : kClave) agrega(c);
  for (const auto& c : t.columnas) agrega(c.nombre);
  agrega("cNumero");
  return "INSERT INTO TMPF917" + std::string(t.nombre) + " (" + columnas + ") VALUES (" + marcas + ")";
}

// The annex's totals in their boxes: "0" when it has no rows.
void MuestraTotales(forms::Form& f, db::Database& db, const Tema& t, const db::Params& clave) {
  std::string sumas;
  for (const auto& total : t.totales)
    sumas += (sumas.empty() ? "" : " , ") + ("sum(val(" + std::string(total.columna) + " & ''))");
  const auto fila = db.Query("SELECT " + sumas + " FROM TMPF917" + t.nombre + " " + kFiltro, clave).First();
  for (std::size_t i = 0; i < t.totales.size(); ++i) {
    const db::Value& suma = fila[i];
    f.Get<forms::TextBox>(t.totales[i].caja).SetText(suma.IsNull() ? "0" : rt::Format(suma.Number(), kPlano));
  }
}

// Whether the working copies bind the list of this data control themselves.
bool EsDeUnTema(std::string_view datos) {
  return std::ranges::any_of(Temas(), [&](const Tema& t) {
    return std::ranges::any_of(t.listas, [&](const ListaDetalle& l) { return datos == l.datos; });
  }) || datos == "dtaBalanceAPP";
}

}  // namespace

void Frm917::CopiaDetalles(const std::string& ruc) {
  auto& db = ctx_.dbDatos;
  for (const auto& t : Temas()) {
    const std::string nombre = t.nombre;
    db.Execute("DELETE FROM TMPF917" + nombre);
    std::string origen = "SELECT * FROM " + std::string(bHistorico ? "HF917" : "F917") + nombre + " " + kFiltro;
    db::Params clave{ruc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl};
    if (bHistorico) {
      origen += " AND CORREL=?";
      clave.emplace_back(sCorrel);
    }
    const std::string insercion = Insercion(t);
    for (const auto& fila : db.Query(origen, clave)) {
      db::Params valores;
      for (const char* c : kClave) valores.push_back(fila[c]);
      for (const auto& c : t.columnas) valores.push_back(Valor(fila, c));
      valores.emplace_back(t.codigo == Codigo::DelGuardado ? fila["cNumero"] : db::Value("000000"));
      db.Execute(insercion, valores);
    }
  }
}

forms::GridColumn& Frm917::ColumnaDe(forms::Grid& grilla, std::string_view campo) {
  for (int i = 0; i < grilla.ColumnCount(); ++i)
    if (rt::UCase(grilla.Column(i).dataField) == rt::UCase(campo)) return grilla.EditColumn(i);
  throw rt::RuntimeError(kColumnaInexistente, "No existe la columna " + std::string(campo) + " en " + grilla.Name());
}

void Frm917::EnlazaLista(std::string_view datos, std::string sql, db::Params params) {
  auto& control = Get<forms::DataControl>(datos);
  control.SetRecordSource(std::move(sql), std::move(params));
  control.SetDatabase(&ctx_.dbDatos);
  control.Refresh();
}

// The lists show the working rows just copied; the annexes' totals and the trial balance
// follow them, and the vehicles come last, filtered by the declaration.
void Frm917::RefrescaListas(const std::string& ruc) {
  const db::Params clave{ruc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl};
  const auto enlaza = [&](const ListaDetalle& l) {
    if (l.momento == Momento::TrasBalance) EnlazaLista(l.datos, l.fuente + std::string(kFiltro), clave);
    else EnlazaLista(l.datos, l.fuente);
    auto& grilla = Get<forms::Grid>(l.grilla);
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
    if (!t.totales.empty()) MuestraTotales(*this, ctx_.dbDatos, t, clave);
  }
  MuestraBalance();
  for (const auto& t : Temas())
    for (const auto& l : t.listas)
      if (l.momento == Momento::TrasBalance) enlaza(l);
  // A list bound elsewhere (when its tab took the focus) shows what its table holds now.
  for (const auto& c : Controls()) {
    auto* datos = dynamic_cast<forms::DataControl*>(c.get());
    if (datos && !datos->RecordSource().empty() && !EsDeUnTema(datos->Name())) datos->Refresh();
  }
}

}  // namespace zev::declaration
