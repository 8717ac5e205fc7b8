#include "declaration/Frm917.h"

#include "declaration/Frm917Layout.h"
#include "declaration/Frm917Reacciones.h"
#include "platform/forms/Layout.h"
#include "runtime/Errors.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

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
  declaration::Reacciona({*this, casillas_, ctx_, bCargando}, par, index);
}

void Frm917::Habilita(std::string_view nombre, int index, bool habilitado) {
  forms::Control* c = Find(nombre, index);
  if (!c) throw rt::RuntimeError(rt::err::TypeMismatch, "No existe el control " + std::string(nombre));
  c->SetEnabled(habilitado);
}

// ---- load ----------------------------------------------------------------------------------

void Frm917::Form_Load() {
  try {
    carga_.Carga();
  } catch (const rt::RuntimeError& e) {
    carga_.FallaCarga(e);
  }
}

void Frm917::MuestraError(const rt::RuntimeError& e, std::string_view antes) {
  shell::ModFuncionesGenerales::MuestraError(ctx_, e, Caption(), antes);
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
