/*
 * Builds the declaration window and runs its load, activation and status bar. The constructor sets
 * the look, builds the controls and takes the box array. It binds the form's own handler table,
 * then the list buttons' table. The load first takes the lock on the family's working tables, and
 * only then lets Frm917Carga fill the form. Activation refreshes the bar, puts the focus by the
 * form's action and shows the location code kept in the context.
 */
#include "declaration/Frm917.h"

#include "declaration/Frm917Layout.h"
#include "declaration/Frm917Reacciones.h"
#include "engine/NombresControles.h"
#include "platform/forms/Layout.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

// The handle base receives the form as a Form, whose base is already built, so its control lookups
// go through Form::Get.
Frm917::Frm917(shell::Context& ctx)
    : Form(ctx.desktop, "Frm917"), Frm917Acceso(static_cast<forms::Form&>(*this)), ctx_(ctx) {
  // The hourglass shows from the form's creation to the end of its load.
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  SetCaption(kCaption);
  // Its tabs keep one size: the border neither stretches nor maximises it.
  Border = forms::BorderStyle::FixedSingle;
  // With the fixed border and no maximise button, the tabs keep their size.
  MaxButton = false;
  BuildFrm917Controls(*this);
  // Must follow the building of the controls: the array refers to the TxtValor boxes just built,
  // and TxtValor(casilla) reads it.
  cajas_ = Array<forms::TextBox>(ctl::TxtValor);
  forms::Bind(*this, Manejadores());
  // A second table, for the detail lists' buttons and answers, whose handlers Frm917Listas owns.
  forms::Bind<Frm917>(*this, listas_.Manejadores());
  // Key filters go on fields that exist only after the build above.
  EnlazaIdentificacion();
}

std::span<const forms::On<Frm917>> Frm917::Manejadores() {
  using forms::Event;
  // A static table built once, so the span returned below stays valid for the program's life.
  static const forms::On<Frm917> kManejadores[] = {
      {ctl::TxtValor, Event::Change, &Frm917::TxtValor_Change},
      {ctl::TxtValor, Event::GotFocus, &Frm917::TxtValor_GotFocus},
      {ctl::TxtValor, Event::LostFocus, &Frm917::TxtValor_LostFocus},
      {ctl::TxtValor, Event::KeyPress, &Frm917::TxtValor_KeyPress},
      {ctl::TxtValor, Event::KeyDown, &Frm917::TxtValor_KeyDown},
      {ctl::TxtValor, Event::MouseDown, &Frm917::TxtValor_MouseDown},
      {ctl::TxtRazon, Event::Change, &Frm917::TxtRazon_Change},
      {ctl::CmdGrabar, Event::Click, &Frm917::CmdGrabar_Click},
      {ctl::CmdCancelar, Event::Click, &Frm917::CmdCancelar_Click},
      {ctl::CmdValidar, Event::Click, &Frm917::CmdValidar_Click},
      {ctl::CmbRuc, Event::Click, &Frm917::CmbRuc_Click},
      {ctl::CmbZona, Event::Click, &Frm917::CmbZona_Click},
      {ctl::CmbZona, Event::KeyPress, &Frm917::CmbZona_KeyPress},
      {ctl::cboTipDocRepLegal, Event::Click, &Frm917::cboTipDocRepLegal_Click},
      {ctl::TxtNumOrdenE, Event::Change, &Frm917::TxtNumOrdenE_Change},
      {ctl::OptUbicAmazonia, Event::Click, &Frm917::OptUbicAmazonia_Click},
      {ctl::OptLeyAmazonia, Event::Click, &Frm917::OptLeyAmazonia_Click},
      {ctl::OptDomFiscal, Event::Click, &Frm917::OptDomFiscal_Click},
      {ctl::OptZona, Event::Click, &Frm917::OptZona_Click},
      {ctl::CmdZona1, Event::Click, &Frm917::CmdZona1_Click},
      {ctl::TxtUbigeo, Event::Change, &Frm917::TxtUbigeo_Change},
      {ctl::grdDistribucion, Event::DblClick, &Frm917::grdDistribucion_DblClick},
      {ctl::grdVehiculos, Event::DblClick, &Frm917::grdVehiculos_DblClick},
      {ctl::grdGastos, Event::DblClick, &Frm917::grdGastos_DblClick},
      {ctl::grdDistribucion, Event::RowColChange, &Frm917::grdDistribucion_RowColChange},
      {ctl::grdVehiculos, Event::RowColChange, &Frm917::grdVehiculos_RowColChange},
      {ctl::grdGastos, Event::RowColChange, &Frm917::grdGastos_RowColChange},
      {ctl::cmdArchivo, Event::Click, &Frm917::cmdArchivo_Click},
      {ctl::cmdDetalleBalance, Event::Click, &Frm917::cmdDetalleBalance_Click},
      {ctl::grdBalanceAPP, Event::DblClick, &Frm917::grdBalanceAPP_DblClick},
      {ctl::CmdEliminar, Event::Click, &Frm917::CmdEliminar_Click},
      {ctl::CmdImportar, Event::Click, &Frm917::CmdImportar_Click},
      {ctl::OptAlquileres, Event::Click, &Frm917::OptAlquileres_Click},
      {ctl::OptDonaciones, Event::Click, &Frm917::OptDonaciones_Click},
      {ctl::OptMineria, Event::Click, &Frm917::OptMineria_Click},
      {ctl::OptHidrocarburos, Event::Click, &Frm917::OptHidrocarburos_Click},
      {ctl::OptReorganizacion, Event::Click, &Frm917::OptReorganizacion_Click},
      {ctl::OptItan, Event::Click, &Frm917::OptItan_Click},
      {ctl::OptItanAnexo, Event::Click, &Frm917::OptItanAnexo_Click},
      {ctl::chkItanPagos, Event::Click, &Frm917::chkItanPagos_Click},
      {ctl::OptDomiciliado, Event::Click, &Frm917::OptDomiciliado_Click},
      {ctl::OptTipoCont, Event::Click, &Frm917::OptTipoCont_Click},
      {ctl::OptInafectacion, Event::Click, &Frm917::OptInafectacion_Click},
      {ctl::OptConvEstab, Event::Click, &Frm917::OptConvEstab_Click},
      {ctl::OptBeneficiosTrib, Event::Click, &Frm917::OptBeneficiosTrib_Click},
      {ctl::cboBaseLegalExonera, Event::Click, &Frm917::cboBaseLegalExonera_Click},
      {ctl::cboBaseLegalInafecta, Event::Click, &Frm917::cboBaseLegalInafecta_Click},
      {ctl::cboBeneficiosTrib, Event::Click, &Frm917::cboBeneficiosTrib_Click},
      {ctl::MkePeriodo, Event::Change, &Frm917::MkePeriodo_Change},
      {ctl::MkePeriodo, Event::KeyPress, &Frm917::MkePeriodo_KeyPress},
      {ctl::OptRectifica, Event::Click, &Frm917::OptRectifica_Click},
      {ctl::ChkRenta, Event::Click, &Frm917::ChkRenta_Click},
      {ctl::ChkITF, Event::Click, &Frm917::ChkITF_Click},
      {ctl::OptITF, Event::Click, &Frm917::OptITF_Click},
      {ctl::OptIngAnual, Event::Click, &Frm917::OptIngAnual_Click},
      {ctl::OptContMonExt, Event::Click, &Frm917::OptContMonExt_Click},
      {ctl::OptArrastre2005, Event::Click, &Frm917::OptArrastre2005_Click},
      {ctl::OptActEco, Event::Click, &Frm917::OptActEco_Click},
      {ctl::SSTab1, Event::Click, &Frm917::SSTab1_Click},
      {ctl::SSTab1, Event::GotFocus, &Frm917::SSTab1_GotFocus},
      {ctl::SSTab2, Event::GotFocus, &Frm917::SSTab2_GotFocus},
      {ctl::SSTab3, Event::Click, &Frm917::SSTab3_Click},
      {ctl::SSTab3, Event::GotFocus, &Frm917::SSTab3_GotFocus},
      {ctl::SSTab4, Event::Click, &Frm917::SSTab4_Click},
      {ctl::SSTab4, Event::GotFocus, &Frm917::SSTab4_GotFocus},
      {ctl::SSTab6, Event::Click, &Frm917::SSTab6_Click},
      {ctl::SSTab7, Event::Click, &Frm917::SSTab7_Click},
      {ctl::TxtValor, Event::MouseMove, &Frm917::TxtValor_MouseMove},
      {ctl::frame1, Event::MouseMove, &Frm917::Frame1_MouseMove},
      {ctl::Frame17, Event::MouseMove, &Frm917::Frame17_MouseMove},
  };
  return kManejadores;
}

// ---- controls ------------------------------------------------------------------------------

void Frm917::Reacciona(std::string_view par, int index) {
  // The table of reactions gets the form, the boxes, the context and the load flag. While loading,
  // the handlers hold back their questions and clearing.
  declaration::Reacciona({*this, casillas_, ctx_, bCargando}, par, index);
}

void Frm917::Habilita(std::string_view nombre, int index, bool habilitado) {
  forms::Control* c = Find(nombre, index);
  // A name with no control fails loudly with a runtime error naming it, instead of being ignored.
  if (!c) throw rt::RuntimeError(rt::err::TypeMismatch, "No existe el control " + std::string(nombre));
  c->SetEnabled(habilitado);
}

// ---- load ----------------------------------------------------------------------------------

void Frm917::Form_Load() {
  // When the lock is refused, TomaFamilia has already unloaded the form, so nothing is loaded.
  if (!TomaFamilia()) return;
  try {
    carga_.Carga();
  } catch (const rt::RuntimeError& e) {
    // Only runtime errors go to FallaCarga; any other exception leaves this handler.
    carga_.FallaCarga(e);
  }
}

bool Frm917::TomaFamilia() {
  try {
    // True only when the lock was taken; a plain refusal shows no message here.
    if (enUso_.Toma(ctx_, sRuc, Caption())) return true;
  } catch (const rt::RuntimeError& e) {
    // The constructor's hourglass would otherwise stay over the error message.
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    MuestraError(e, "No se pudo abrir la declaración.");
  }
  // Cleared so the form is unloaded as holding no unsaved changes.
  AlgunCambio = false;
  Unload();
  return false;
}

// Records this user and the current taxpayer in the lock.
void Frm917::AnotaOcupante() { enUso_.Anota(ctx_, sRuc); }

void Frm917::MuestraError(const rt::RuntimeError& e, std::string_view antes) {
  // The caption titles the message, and `antes` comes before the error's text.
  shell::ModFuncionesGenerales::MuestraError(ctx_, e, Caption(), antes);
}

// ---- activation ----------------------------------------------------------------------------

void Frm917::Form_Activate() {
  // Only with no unsaved changes: a registered declaration puts the focus on its order number, if
  // enabled, and the bar is refreshed.
  if (!AlgunCambio) {
    auto& orden = Texto(ctl::TxtNumOrdenE, 0);
    if (bHistorico && orden.Enabled()) orden.SetFocus();
    MuestraEnBarra(sRuc, sRazon);
  }
  ctx_.desktop.DoEvents();
  // Action 0 focuses the taxpayer list and action 1 the telephone, each only if enabled; other
  // actions move no focus.
  if (iAccion == 0) {
    if (auto& ruc = Lista(ctl::CmbRuc); ruc.Enabled()) ruc.SetFocus();
  } else if (iAccion == 1) {
    if (auto& telefono = Texto(ctl::TxtTelefono); telefono.Enabled()) telefono.SetFocus();
  }
  // Brings back the code the location dialog left in the context; CmdZona1_Click calls Activate
  // for this.
  Texto(ctl::TxtUbigeo).SetText(ctx_.sCodUbigeo);
  for (int i = 0; i < 3; ++i) ctx_.desktop.DoEvents();
}

void Frm917::Form_Click() {
  // With action 0 the bar is emptied; otherwise it names the taxpayer shown.
  if (iAccion == 0) MuestraEnBarra("", "");
  else MuestraEnBarra(sRuc, sRazon);
}

void Frm917::Form_GotFocus() { Form_Click(); }

void Frm917::MuestraEnBarra(std::string_view ruc, std::string_view nombre) {
  // The bar also shows the declaration's period and form from the context.
  shell::ModFuncion::ActualizaBarra(ctx_, ruc, nombre, ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
}

}  // namespace zev::declaration
