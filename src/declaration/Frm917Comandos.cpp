// "&Salir" and "&Validar": leaving marks a declaration whose tax changed on screen, offers to
// save, and removes a declaration never saved; validating lists the inconsistencies and
// repeats the checks the save needs, writing nothing.
#include <optional>
#include <string>

#include "declaration/Frm917.h"
#include "declaration/Frm917Grabacion.h"
#include "engine/Calculos.h"
#include "engine/NombresControles.h"
#include "engine/Salida.h"
#include "platform/family/DataControl.h"
#include "platform/family/ZEVFormaDePago.h"
#include "runtime/Errors.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"
#include "shell/ModObjetos.h"

namespace zev::declaration {

namespace {

// Released in this order as the form is left.
constexpr const char* kDatos[] = {ctl::dtaPerdidaTributaria, ctl::dtaNoDomiciliados, ctl::dtaSocios, ctl::dtaDesmedros,
                                  ctl::dtaAlquileres, ctl::dtaAdministradorOper, ctl::dtaBalanceAPP,
                                  ctl::dtaDistribucionUtilidades, ctl::dtaHidrocarburos, ctl::dtaMermas, ctl::dtaMineria,
                                  ctl::dtaOperAdministradas, ctl::dtaPerdidasExtraord, ctl::dtaRegalias, ctl::dtaVehiculos};

constexpr int kPaginaDeuda = 4;
constexpr int kPaginaComplementaria = 5;

}  // namespace

void Frm917::CmdCancelar_Click() {
  if (grabacion_.Sale()) Unload();
}
void Frm917::CmdValidar_Click() { grabacion_.Valida(); }

// The close box leaves as "&Salir" does, so typed work is never dropped without the question.
void Frm917::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode == forms::unload::FormControlMenu && !grabacion_.Sale(true)) cancel = 1;
}

// ---- leaving -------------------------------------------------------------------------------

bool Frm917Grabacion::Sale(bool conCancelar) {
  constexpr const char* kPregunta = "¿La declaración ha sido modificada, desea guardar los cambios?";
  const auto pregunta = [&](int botones) {
    return ctx_.desktop.MsgBox(kPregunta, botones | forms::mb::Question, f_.Caption());
  };
  // Offered Cancel, the user is asked before anything is marked, so staying changes nothing.
  std::optional<bool> guarda;
  if (conCancelar && f_.AlgunCambio) {
    const forms::MsgResult respuesta = pregunta(forms::mb::YesNoCancel);
    if (respuesta == forms::MsgResult::Cancel) return false;
    guarda = respuesta == forms::MsgResult::Yes;
  }
  try {
    MarcaSiCambio113();
  } catch (const rt::RuntimeError& e) {
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
  }
  if (!guarda) guarda = f_.AlgunCambio && pregunta(forms::mb::YesNo) == forms::MsgResult::Yes;
  if (*guarda) {
    // Only a save that completed closes the form: a refused or failed one keeps the edits.
    if (!Graba()) return false;
    ctx_.sCodUbigeo.clear();
    return true;
  }
  try {
    BorraSiNuncaGrabada();
  } catch (const rt::RuntimeError& e) {
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
  }
  shell::ModFuncion::ActualizaBarra(ctx_, "", "", ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
  ctx_.sCodUbigeo.clear();
  for (const char* datos : kDatos) f_.Get<family::DataControl>(datos).Release();
  return true;
}

// A declaration opened to be changed whose tax on screen is no longer the stored one is marked
// as stored with inconsistencies.
void Frm917Grabacion::MarcaSiCambio113() {
  const bool soloItf = a_.Opcion(ctl::OptRectifica, 1).Value() && f_.Get<forms::CheckBox>(ctl::ChkITF).Value() == 1 &&
                       f_.Get<forms::CheckBox>(ctl::ChkRenta).Value() != 1;
  if (f_.bHistorico || ctx_.iOpcionMenu != 1 || !a_.Opcion(ctl::OptTipoCont, 0).Value() || soloItf) return;
  const auto clave = family::ClaveDeclaracion::Registrada(rt::Trim(a_.Texto(ctl::TxtNumRuc).Text()), ctx_.sPeriodoDecl,
                                                          ctx_.sFormularioDecl);
  declaration::MarcaSiCambio113(ctx_.dbDatos, clave, a_.TxtValor(113).Text());
}

// The new declarations this form started and never saved, and nothing else: a taxpayer whose
// declaration was refused as existing is not the form's. One unit, so a failure keeps them all.
void Frm917Grabacion::BorraSiNuncaGrabada() {
  db::Transaction unidad(ctx_.dbDatos);
  for (const auto& ruc : a_.rucsNuevos)
    declaration::BorraSiNuncaGrabada(
        ctx_.dbDatos, family::ClaveDeclaracion::Registrada(ruc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl));
  unidad.Commit();
}

// ---- validating ----------------------------------------------------------------------------

void Frm917Grabacion::Valida() {
  ctx_.sAceptaMens.clear();
  if (!f_.ValidaDeclaracion()) return;
  if (CondicionRenta(casillas_))
    Recuerda(180, 146, "El importe a pagar es mayor que el saldo definitivo a pagar.",
             "El importe a pagar es menor que el saldo definitivo a pagar.");
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  if (f_.iAccion == 0 && !NuevaAdmitida()) return;
  if (!ChequeValido()) return;
  if (ctx_.iInconsistente == 1) {
    auto& pestanas = a_.Pestanas(ctl::SSTab1);
    const bool vuelve = pestanas.Tab() == kPaginaComplementaria;
    if (vuelve) pestanas.SetTab(0);
    shell::ShowFresh(ctx_, "FrmConsist");
    if (vuelve) pestanas.SetTab(kPaginaComplementaria);
  }
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  if (ctx_.sAceptaMens != "A")
    ctx_.desktop.MsgBox("La información de la declaración no presenta inconsistencias.",
                        forms::mb::OKOnly | forms::mb::Exclamation, f_.Caption());
}

// A cheque names its bank and a number other than zero; a number that is not numeric passes.
bool Frm917Grabacion::ChequeValido() {
  const auto& pago = f_.Get<family::ZEVFormaDePago>(ctl::FormaDePagoZEV1);
  if (pago.TipoPago() != "C") return true;
  const std::string banco = rt::Trim(pago.CodBanco()), cheque = pago.NumCheque();
  const char* mensaje = nullptr;
  if (banco.empty() || banco == "XX") {
    f_.Get<forms::Frame>(ctl::frame1, 4).SetVisible(true);
    mensaje = "Ingrese el banco.";
  } else if (cheque == "0" || cheque.empty()) {
    mensaje = "Debe ingresar el número de cheque.";
  } else if (rt::IsNumeric(cheque) && rt::Val(cheque) == 0) {
    mensaje = "Número de cheque no es válido.";
  }
  if (!mensaje) return true;
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  a_.Pestanas(ctl::SSTab1).SetTab(kPaginaDeuda);
  ctx_.desktop.MsgBox(mensaje, forms::mb::OKOnly | forms::mb::Critical, f_.Caption());
  return false;
}

}  // namespace zev::declaration
