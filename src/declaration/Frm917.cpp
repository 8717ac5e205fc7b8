#include "declaration/Frm917.h"

#include <algorithm>

#include "engine/Calculos.h"
#include "declaration/Frm917Bloqueos.h"
#include "declaration/Frm917Layout.h"
#include "declaration/Frm917Reacciones.h"
#include "platform/forms/Layout.h"
#include "platform/forms/Grid.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

// The lists filled from a code-table group: the description first, from character 1.
struct ListaParam {
  const char* lista;
  const char* grupo;
  std::int16_t largo;  // of the description
  std::int16_t ancho;  // of the drop-down, in characters
};
constexpr ListaParam kListasParam[] = {
    {"cboBaseLegalExonera", "831", 150, 90},
    {"cboBaseLegalInafecta", "832", 160, 90},
    {"cboBeneficiosTrib", "834", 130, 85},
    {"cboTipoReorganizacion", "835", 40, 40},
};

// The tabs that answers open later: the tab control and its page, in the order they hide.
constexpr std::pair<const char*, int> kPestanasOcultas[] = {{"SSTab3", 3}, {"SSTab2", 2}, {"SSTab3", 4}, {"SSTab3", 5}};

// The working tables of the detail topics, as the installer named them.
std::vector<std::string> TablasDetalle(db::Database& db) {
  std::vector<std::string> tablas;
  for (auto& tabla : db.Tables())
    if (rt::UCase(tabla).starts_with("TMPF917")) tablas.push_back(std::move(tabla));
  return tablas;
}

}  // namespace

Frm917::Frm917(shell::Context& ctx) : Form(ctx.desktop, "Frm917"), ctx_(ctx) {
  // The hourglass shows from the form's creation to the end of its load.
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  SetCaption(kCaption);
  BuildFrm917Controls(*this);
  cajas_ = Array<forms::TextBox>("TxtValor");
  forms::Bind(*this, Manejadores());
  EnlazaIdentificacion();
}

std::span<const forms::On<Frm917>> Frm917::Manejadores() {
  using forms::Event;
  static const forms::On<Frm917> kManejadores[] = {
      {"TxtValor", Event::Change, &Frm917::TxtValor_Change},
      {"TxtValor", Event::GotFocus, &Frm917::TxtValor_GotFocus},
      {"TxtValor", Event::LostFocus, &Frm917::TxtValor_LostFocus},
      {"TxtValor", Event::KeyPress, &Frm917::TxtValor_KeyPress},
      {"TxtValor", Event::KeyDown, &Frm917::TxtValor_KeyDown},
      {"TxtValor", Event::MouseDown, &Frm917::TxtValor_MouseDown},
      {"TxtRazon", Event::Change, &Frm917::TxtRazon_Change},
      {"CmdGrabar", Event::Click, &Frm917::CmdGrabar_Click},
      {"CmdCancelar", Event::Click, &Frm917::CmdCancelar_Click},
      {"CmdValidar", Event::Click, &Frm917::CmdValidar_Click},
      {"CmbRuc", Event::Click, &Frm917::CmbRuc_Click},
      {"CmbZona", Event::Click, &Frm917::CmbZona_Click},
      {"CmbZona", Event::KeyPress, &Frm917::CmbZona_KeyPress},
      {"cboTipDocRepLegal", Event::Click, &Frm917::cboTipDocRepLegal_Click},
      {"TxtNumOrdenE", Event::Change, &Frm917::TxtNumOrdenE_Change},
      {"OptUbicAmazonia", Event::Click, &Frm917::OptUbicAmazonia_Click},
      {"OptLeyAmazonia", Event::Click, &Frm917::OptLeyAmazonia_Click},
      {"OptDomFiscal", Event::Click, &Frm917::OptDomFiscal_Click},
      {"OptZona", Event::Click, &Frm917::OptZona_Click},
      {"CmdZona1", Event::Click, &Frm917::CmdZona1_Click},
      {"TxtUbigeo", Event::Change, &Frm917::TxtUbigeo_Change},
      {"cmdAlquileres", Event::Click, &Frm917::cmdAlquileres_Click},
      {"cmdMermas", Event::Click, &Frm917::cmdMermas_Click},
      {"cmdDesmedros", Event::Click, &Frm917::cmdDesmedros_Click},
      {"cmdRegalias", Event::Click, &Frm917::cmdRegalias_Click},
      {"cmdPerdidasExtraord", Event::Click, &Frm917::cmdPerdidasExtraord_Click},
      {"cmdOperAdminis", Event::Click, &Frm917::cmdOperAdminis_Click},
      {"cmdAdministradorOper", Event::Click, &Frm917::cmdAdministradorOper_Click},
      {"cmdDistribucion", Event::Click, &Frm917::cmdDistribucion_Click},
      {"cmdVehiculos", Event::Click, &Frm917::cmdVehiculos_Click},
      {"cmdHidrocarburos", Event::Click, &Frm917::cmdHidrocarburos_Click},
      {"cmdMineria", Event::Click, &Frm917::cmdMineria_Click},
      {"cmdNoDomic", Event::Click, &Frm917::cmdNoDomic_Click},
      {"cmdSocios", Event::Click, &Frm917::cmdSocios_Click},
      {"grdDistribucion", Event::DblClick, &Frm917::grdDistribucion_DblClick},
      {"grdVehiculos", Event::DblClick, &Frm917::grdVehiculos_DblClick},
      {"grdGastos", Event::DblClick, &Frm917::grdGastos_DblClick},
      {"grdDistribucion", Event::RowColChange, &Frm917::grdDistribucion_RowColChange},
      {"grdVehiculos", Event::RowColChange, &Frm917::grdVehiculos_RowColChange},
      {"grdGastos", Event::RowColChange, &Frm917::grdGastos_RowColChange},
      {"cmdArchivo", Event::Click, &Frm917::cmdArchivo_Click},
      {"cmdDetalleBalance", Event::Click, &Frm917::cmdDetalleBalance_Click},
      {"grdBalanceAPP", Event::DblClick, &Frm917::grdBalanceAPP_DblClick},
      {"CmdEliminar", Event::Click, &Frm917::CmdEliminar_Click},
      {"CmdImportar", Event::Click, &Frm917::CmdImportar_Click},
      {"OptMermas", Event::Click, &Frm917::OptMermas_Click},
      {"OptDesmedros", Event::Click, &Frm917::OptDesmedros_Click},
      {"OptRegalias", Event::Click, &Frm917::OptRegalias_Click},
      {"OptPerdidaExtraord", Event::Click, &Frm917::OptPerdidaExtraord_Click},
      {"OptOperFinAdmin", Event::Click, &Frm917::OptOperFinAdmin_Click},
      {"OptOperAdminFin", Event::Click, &Frm917::OptOperAdminFin_Click},
      {"OptAlquileres", Event::Click, &Frm917::OptAlquileres_Click},
      {"OptDonaciones", Event::Click, &Frm917::OptDonaciones_Click},
      {"OptMineria", Event::Click, &Frm917::OptMineria_Click},
      {"OptHidrocarburos", Event::Click, &Frm917::OptHidrocarburos_Click},
      {"OptReorganizacion", Event::Click, &Frm917::OptReorganizacion_Click},
      {"OptItan", Event::Click, &Frm917::OptItan_Click},
      {"OptItanAnexo", Event::Click, &Frm917::OptItanAnexo_Click},
      {"chkItanPagos", Event::Click, &Frm917::chkItanPagos_Click},
      {"OptDomiciliado", Event::Click, &Frm917::OptDomiciliado_Click},
      {"OptTipoCont", Event::Click, &Frm917::OptTipoCont_Click},
      {"OptInafectacion", Event::Click, &Frm917::OptInafectacion_Click},
      {"OptConvEstab", Event::Click, &Frm917::OptConvEstab_Click},
      {"OptBeneficiosTrib", Event::Click, &Frm917::OptBeneficiosTrib_Click},
      {"cboBaseLegalExonera", Event::Click, &Frm917::cboBaseLegalExonera_Click},
      {"cboBaseLegalInafecta", Event::Click, &Frm917::cboBaseLegalInafecta_Click},
      {"cboBeneficiosTrib", Event::Click, &Frm917::cboBeneficiosTrib_Click},
      {"MkePeriodo", Event::Change, &Frm917::MkePeriodo_Change},
      {"MkePeriodo", Event::KeyPress, &Frm917::MkePeriodo_KeyPress},
      {"OptRectifica", Event::Click, &Frm917::OptRectifica_Click},
      {"ChkRenta", Event::Click, &Frm917::ChkRenta_Click},
      {"ChkITF", Event::Click, &Frm917::ChkITF_Click},
      {"OptITF", Event::Click, &Frm917::OptITF_Click},
      {"OptIngAnual", Event::Click, &Frm917::OptIngAnual_Click},
      {"OptContMonExt", Event::Click, &Frm917::OptContMonExt_Click},
      {"OptArrastre2005", Event::Click, &Frm917::OptArrastre2005_Click},
      {"OptActEco", Event::Click, &Frm917::OptActEco_Click},
      {"SSTab1", Event::Click, &Frm917::SSTab1_Click},
      {"SSTab1", Event::GotFocus, &Frm917::SSTab1_GotFocus},
      {"SSTab2", Event::GotFocus, &Frm917::SSTab2_GotFocus},
      {"SSTab3", Event::Click, &Frm917::SSTab3_Click},
      {"SSTab3", Event::GotFocus, &Frm917::SSTab3_GotFocus},
      {"SSTab4", Event::Click, &Frm917::SSTab4_Click},
      {"SSTab4", Event::GotFocus, &Frm917::SSTab4_GotFocus},
      {"SSTab6", Event::Click, &Frm917::SSTab6_Click},
      {"SSTab7", Event::Click, &Frm917::SSTab7_Click},
      {"TxtValor", Event::MouseMove, &Frm917::TxtValor_MouseMove},
      {"frame1", Event::MouseMove, &Frm917::Frame1_MouseMove},
      {"Frame17", Event::MouseMove, &Frm917::Frame17_MouseMove},
  };
  return kManejadores;
}

// ---- controls ------------------------------------------------------------------------------

forms::OptionButton& Frm917::Opcion(std::string_view nombre, int index) const {
  return Get<forms::OptionButton>(nombre, index);
}
forms::TextBox& Frm917::Texto(std::string_view nombre, int index) const { return Get<forms::TextBox>(nombre, index); }
forms::ComboBox& Frm917::Lista(std::string_view nombre) const { return Get<forms::ComboBox>(nombre); }
forms::TabControl& Frm917::Pestanas(std::string_view nombre) const { return Get<forms::TabControl>(nombre); }

void Frm917::Reacciona(std::string_view par, int index) {
  declaration::Reacciona({*this, casillas_, ctx_, respuestas_, bCargando}, par, index);
}

void Frm917::Habilita(std::string_view nombre, int index, bool habilitado) {
  forms::Control* c = Find(nombre, index);
  if (!c) throw rt::RuntimeError(rt::err::TypeMismatch, "No existe el control " + std::string(nombre));
  c->SetEnabled(habilitado);
}

// ---- load ----------------------------------------------------------------------------------

void Frm917::Form_Load() {
  try {
    Carga();
  } catch (const rt::RuntimeError& e) {
    FallaCarga(e);
  }
}

void Frm917::Carga() {
  shell::ModFuncion::PosicionaForm(*this, 80, 80, kFrm917Height, kFrm917Width);
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  ctx_.sTasaRenta.clear();
  ctx_.sAceptaMens.clear();
  ctx_.iEstadoGrabacion = 0;
  Pestanas("SSTab1").SetTab(0);
  ctx_.desktop.DoEvents();

  bCargando = true;
  LlenaListas();
  carga_.PreparaPago();
  OcultaPestanas();
  if (!bHistorico) Get<forms::Frame>("fraNOrden").SetVisible(false);
  // The stored monthly rows are there while the stored boxes recompute their sums.
  LlenaActa(sRuc);
  ctx_.dbDatos.Execute("DELETE FROM TMPF917CASEF");
  pCargaIdent(iAccion);
  if (bHistorico) NumeroOrden();
  bCargando = false;

  if (bHistorico) BloqueaEnviada(*this);
  CasillasITF(*this);
  // The answers' handlers may have deleted monthly rows: the load RUC's rows come back whole.
  CargaTablasTrabajo(RucCarga());
  pCargaTipoDocDistrib();
  Ejecuta(casillas_, {Calculo::Calcular128, 128});
  Ejecuta(casillas_, {Calculo::Calcular131, 131});
  bBalanceConDatos = false;
  AlgunCambio = false;
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  for (int i = 0; i < 3; ++i) ctx_.desktop.DoEvents();
  // The stored tax computed again is no change of the user's (it may show "0" where the
  // stored zero showed nothing).
  const bool cambio = AlgunCambio;
  Calcular113(casillas_);
  AlgunCambio = cambio;
  if (bHistorico) BloqueoFinal(*this);
}

// The user is told, the working tables are emptied as far as they can be, and the form goes
// away without asking to save anything.
void Frm917::FallaCarga(const rt::RuntimeError& e) {
  bCargando = false;
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  MuestraError(e, "No se pudo cargar la declaración.");
  VaciaLoQueSePueda();
  AlgunCambio = false;
  Unload();
}

void Frm917::MuestraError(const rt::RuntimeError& e, std::string_view antes) {
  shell::ModFuncionesGenerales::MuestraError(ctx_, e, Caption(), antes);
}

void Frm917::LlenaListas() {
  auto& tipoDoc = Lista("cboTipDocRepLegal");
  auto& zona = Lista("CmbZona");
  shell::mod_Combo::AnchoLista(ctx_, tipoDoc, 15);
  pCargaComboZona();
  shell::mod_Combo::AnchoLista(ctx_, zona, 40);
  shell::ModGen00::CargaComboTipoDocAbrev(ctx_, tipoDoc, 82, true);
  for (const auto& l : kListasParam)
    shell::ModFuncionesGenerales::CargaComboParam(ctx_, Lista(l.lista), l.grupo, "", l.largo, 1, true, true, 1);
  for (const auto& l : kListasParam) shell::mod_Combo::AnchoLista(ctx_, Lista(l.lista), l.ancho);
}

void Frm917::OcultaPestanas() {
  for (const auto& [pestanas, pagina] : kPestanasOcultas) Pestanas(pestanas).SetTabVisible(pagina, false);
}

void Frm917::LlenaActa(const std::string& ruc) {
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

void Frm917::CargaTablasTrabajo(const std::string& ruc) {
  auto& db = ctx_.dbDatos;
  db::Transaction tx(db);
  LlenaActa(ruc);
  CopiaDetalles(ruc);
  ReconstruyeBalance(ruc);
  tx.Commit();
  RefrescaListas(ruc);
}

void Frm917::VaciaLoQueSePueda() {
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

std::string Frm917::RucCarga() const {
  if (iAccion == 0) return rt::Trim(rt::Left(Get<forms::ComboBox>("CmbRuc").Text(), 11));
  return Get<forms::TextBox>("TxtNumRuc").Text();
}

family::ClaveDeclaracion Frm917::Clave(const std::string& ruc) const {
  return family::ClaveDeclaracion::De(ruc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl, bHistorico, sCorrel);
}

// The order number the list of sent copies shows for this copy; "0" is none.
void Frm917::NumeroOrden() {
  const auto clave = Clave(sRuc);
  const auto filas =
      ctx_.dbDatos.Query("SELECT NORDEN FROM " + clave.Tabla("CAB") + " WHERE " + clave.Condicion(), clave.Valores());
  const std::string norden = filas.Empty() ? std::string() : filas.First()[0].Text();
  Texto("TxtNumOrdenE", 0).SetText(norden == "0" ? std::string() : rt::Trim(norden));
}

// ---- activation ----------------------------------------------------------------------------

void Frm917::Form_Activate() {
  if (!AlgunCambio) {
    auto& orden = Texto("TxtNumOrdenE", 0);
    if (bHistorico && orden.Enabled()) orden.SetFocus();
    MuestraEnBarra(sRuc, sRazon);
  }
  ctx_.desktop.DoEvents();
  if (iAccion == 0) {
    if (auto& ruc = Lista("CmbRuc"); ruc.Enabled()) ruc.SetFocus();
  } else if (iAccion == 1) {
    if (auto& telefono = Texto("TxtTelefono"); telefono.Enabled()) telefono.SetFocus();
  }
  Texto("TxtUbigeo").SetText(ctx_.sCodUbigeo);
  for (int i = 0; i < 3; ++i) ctx_.desktop.DoEvents();
}

void Frm917::Form_Click() {
  if (iAccion == 0) MuestraEnBarra("", "");
  else MuestraEnBarra(sRuc, sRazon);
}

void Frm917::Form_GotFocus() { Form_Click(); }

void Frm917::MuestraEnBarra(std::string_view ruc, std::string_view nombre) {
  shell::ModFuncion::ActualizaBarra(ctx_, ruc, nombre, ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
}

}  // namespace zev::declaration
