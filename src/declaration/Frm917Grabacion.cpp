// "&Grabar" and the save's steps that tests run on their own, and the save's dialogue with the
// user: its checks, its closing and a sent copy's order number.
#include "declaration/Frm917Grabacion.h"

#include <string>

#include "declaration/Frm917.h"
#include "declaration/Frm917Perdidos.h"
#include "declaration/Frm917Validacion.h"
#include "engine/Calculos.h"
#include "engine/Chequeos.h"
#include "engine/Grabacion.h"
#include "engine/NombresControles.h"
#include "engine/Validacion.h"
#include "platform/family/ZEVUtil.h"
#include "runtime/Dates.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"
#include "shell/EntornoMotor.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

// The save is one unit: whatever failed, the stored declaration is the one before it.
constexpr std::string_view kNadaGrabado =
    "Nada de esta grabación se guardó: la declaración está como antes de grabar.";

// The Amazon tab's answers, forgotten while the tab is hidden.
constexpr const char* kParesAmazonia[] = {ctl::OptLeyAmazonia, ctl::OptUbicAmazonia, ctl::OptDomFiscal, ctl::OptZona};
// The six text boxes of that tab are emptied along with its four option pairs, so none of the
// tab's answers outlives the hide.
constexpr const char* kCamposAmazonia[] = {ctl::TxtUbigeo, ctl::TxtOfReg, ctl::TxtFicha, ctl::TxtFolio, ctl::TxtAsiento,
                                           ctl::TxtActFijAmazonia};

// The accountant's and representative's documents, as the save names them.
struct Documento {
  // This is the engine check run on the identification before anything is written.
  ChequeoModal chequeo;
  // This text is shown through the validation's modal warning, not through Rechaza.
  const char* mensaje;
  // This is the box the warning points at: 208 for the accountant's RUC and 226 for the
  // representative's document.
  int casilla;
};
// These are checked in this order, and only when the income-tax part is saved; the first that
// fails is the only one reported.
constexpr Documento kDocumentos[] = {
    {ChequeoModal::RucContador, "El RUC no es Válido.", 208},
    {ChequeoModal::ContadorIgual, "El RUC no puede ser igual al RUC del Contribuyente.", 208},
    {ChequeoModal::RucRepresentante, "El RUC no es Válido.", 226},
    {ChequeoModal::RepresentanteIgual, "El RUC no puede ser igual al RUC del Contribuyente.", 226},
    {ChequeoModal::Dni, "El DNI o LE debe ser de 8 dígitos.", 226},
};

}  // namespace

// ---- the command ----------------------------------------------------------------------------

void Frm917::CmdGrabar_Click() { grabacion_.Graba(); }
// This is the same save as the button, with its outcome returned for callers that need it.
bool Frm917::Graba() { return grabacion_.Graba(); }

// Each of these three builds a fresh engine save for its key; the last two always take the
// declaration's own period.
void Frm917::GrabaRespuestas(const std::string& ruc, const std::string& periodo) {
  grabacion_.Grabador(ruc, periodo).GrabaRespuestas();
}
void Frm917::CopiaActa(const std::string& ruc) { grabacion_.Grabador(ruc, ctx_.sPeriodoDecl).CopiaActa(); }
void Frm917::CopiaTablas(const std::string& ruc) { grabacion_.Grabador(ruc, ctx_.sPeriodoDecl).CopiaTablas(); }

// ---- what the save leaves to the form ---------------------------------------------------------

void Frm917::OlvidaAmazonia() {
  // Index 3 is the Amazon tab; while it shows, its answers stay as the user left them.
  if (Pestanas(ctl::SSTab2).TabVisible(3)) return;
  for (const char* par : kParesAmazonia)
    for (int i : {0, 1}) Opcion(par, i).SetValue(false);
  for (const char* campo : kCamposAmazonia) Texto(campo).SetText("");
}

// ---- the save --------------------------------------------------------------------------------

Grabacion Frm917Grabacion::Grabador(const std::string& ruc, const std::string& periodo) {
  // The RUC and the period are trimmed before they make the key, so padded list or box text gives
  // the same key. The lambda defers to the form's consistency check whenever the engine calls it.
  return {shell::EntornoMotor(ctx_), casillas_,
          family::ClaveDeclaracion::Registrada(rt::Trim(ruc), rt::Trim(periodo), ctx_.sFormularioDecl),
          [this] { return f_.DeclaracionConsistente(); }};
}

// The sent-copy branch runs before any check, and the checks and the rows question run before any
// write. Forgetting the left-out rows and closing are reached only when the write did not throw.
bool Frm917Grabacion::Graba() {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  const std::string ruc = RucDeLaCorrida(casillas_);
  // A sent copy only takes the order number it was received under.
  if (f_.bHistorico) return RegistraNumeroOrden(ruc);
  if (!PuedeGrabar(ruc) || !SinLasFilasFuera(ruc)) return false;
  // This is kept so that a failed write puts the save state back to what it was before this
  // attempt.
  const std::int16_t estadoAntes = ctx_.iEstadoGrabacion;
  try {
    Grabador(ruc, ctx_.sPeriodoDecl).Graba();
  } catch (const rt::RuntimeError& e) {
    // Nothing stored changed; the form keeps what the user typed and still asks to save.
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    ctx_.iEstadoGrabacion = estadoAntes;
    f_.AlgunCambio = true;
    shell::ModFuncionesGenerales::MuestraError(ctx_, e, "Error al Ejecutar Sentencia SQL", {}, kNadaGrabado);
    return false;
  }
  trabajo_.OlvidaFilasFuera();
  Cierra();
  return true;
}

bool Frm917Grabacion::SinLasFilasFuera(const std::string& ruc) {
  const auto filas = trabajo_.FilasQueSeBorran(ruc);
  // When no stored row would be lost, there is nothing to ask and the save goes on.
  if (filas.empty()) return true;
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  const auto pregunta = PreguntaFilasFuera(f_, filas);
  // The default button is No, so pressing Enter stops the save and nothing is written.
  const auto respuesta = ctx_.desktop.MsgBox(pregunta.texto,
                                             forms::mb::Question | forms::mb::YesNo | forms::mb::DefaultButton2,
                                             f_.Caption(), pregunta.detalles);
  // The hourglass comes back only when the save goes on; on No, Graba returns at once with the
  // default pointer.
  if (respuesta == forms::MsgResult::Yes) ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  return respuesta == forms::MsgResult::Yes;
}

// ---- the checks before anything is written ---------------------------------------------------

bool Frm917Grabacion::Rechaza(const char* mensaje, forms::Control* foco) {
  // This switches to the first tab, shows the message and focuses `foco` when one is given. It
  // always returns false, so callers return its result directly.
  a_.Pestanas(ctl::SSTab1).SetTab(0);
  ctx_.desktop.MsgBox(mensaje, forms::mb::OKOnly | forms::mb::Critical, f_.Caption());
  if (foco) foco->SetFocus();
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  return false;
}

// This is true only when neither button of the pair is chosen.
bool Frm917Grabacion::SinRespuesta(const char* par) const {
  return !a_.Opcion(par, 0).Value() && !a_.Opcion(par, 1).Value();
}

// A new declaration answers the ITF question and is not one already registered.
bool Frm917Grabacion::NuevaAdmitida() {
  if (SinRespuesta(ctl::OptITF))
    return Rechaza(
        "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en "
        "efectivo o Medios de Pago.",
        nullptr);
  // A value of "N" means the chosen taxpayer's declaration is already stored, and the list gets
  // the focus so another can be picked.
  if (a_.sPuedeRegistrar == "N")
    return Rechaza(
        "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro "
        "contribuyente.",
        &a_.Lista(ctl::CmbRuc));
  return true;
}

bool Frm917Grabacion::PuedeGrabar(const std::string& ruc) {
  // Only a new declaration (action 0) needs a picked taxpayer and passes the ITF and duplicate
  // checks; an opened one starts at the date.
  if (f_.iAccion == 0) {
    if (ruc.empty()) return Rechaza("Debe seleccionar un Contribuyente.", &a_.Lista(ctl::CmbRuc));
    if (!NuevaAdmitida()) return false;
  }
  if (!FechaDeBeneficioValida()) return Rechaza("La Fecha no es Válida.", &f_.Get<forms::MaskedEdit>(ctl::MkePeriodo));
  if (CondicionRenta(casillas_))
    for (const auto& d : kDocumentos)
      if (FallaModal(casillas_, shell::EntornoMotor(ctx_), d.chequeo, ruc)) {
        validacion_.AvisaModal(d.mensaje, d.casilla);
        ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
        return false;
      }
  // This check runs for every action. For a new declaration the earlier ITF check already caught a
  // missing answer, so this message reaches an opened one.
  if (SinRespuesta(ctl::OptITF)) return Rechaza("Debe indicar si tiene saldo por regularizar del ITF", nullptr);
  // A rectification must tick income tax, ITF or both; with both unticked the save is refused.
  if (a_.Opcion(ctl::OptRectifica, 1).Value() && f_.Get<forms::CheckBox>(ctl::ChkRenta).Value() != 1 &&
      f_.Get<forms::CheckBox>(ctl::ChkITF).Value() != 1)
    return Rechaza("Ingrese el concepto que está rectificando", nullptr);
  return true;
}

// Benefits 1 and 2 start within 2005, benefit 3 from 1999 on; an untouched date and the other
// benefits are not checked.
bool Frm917Grabacion::FechaDeBeneficioValida() {
  // This is the mask's untouched text. Anything else, even a partly typed date, is checked.
  const std::string fecha = f_.Get<forms::MaskedEdit>(ctl::MkePeriodo).Text();
  if (fecha == "__/__/____") return true;
  // The benefit's code is the list item's last ten characters, trimmed; an item ending in "   3"
  // gives "3".
  const std::string codigo = rt::Trim(rt::Right(a_.Lista(ctl::cboBeneficiosTrib).Text(), 10));
  const char* desde = codigo == "1" || codigo == "2" ? "01/01/2005" : codigo == "3" ? "01/01/1999" : nullptr;
  // A code other than 1, 2 or 3 leaves `desde` null and passes. Otherwise the date must pass the
  // family's range check up to 31/12/2005 and be a real date.
  return !desde || (ctx_.oUtil->ValidaFecha(fecha, desde, "31/12/2005") && rt::IsDate(fecha));
}

// ---- the closing ---------------------------------------------------------------------------

void Frm917Grabacion::Recuerda(int pagar, int saldo, const char* mayor, const char* menor) {
  // Each box's text read back whole, blank 0.
  const rt::Currency p = Monto(a_.TxtValor(pagar).Text()), s = Monto(a_.TxtValor(saldo).Text());
  // An excess is announced except when the balance is negative and nothing is paid: p=0 with s=-50
  // says nothing, while p=100 with s=80 warns.
  if (p > s && !(s < kCero && p == kCero)) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    ctx_.desktop.MsgBox(std::string(mayor) + " Se generará un pago en exceso.",
                        forms::mb::OKOnly | forms::mb::Information, f_.Caption());
  }
  // A shortfall, such as p=80 against s=100, warns of an order of payment; equal amounts say
  // nothing.
  if (p < s) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    ctx_.desktop.MsgBox(std::string(menor) + "La KOVAR emitirá una Orden de Pago.",
                        forms::mb::OKOnly | forms::mb::Information, f_.Caption());
  }
}

void Frm917Grabacion::Cierra() {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  const bool rectifica = a_.Opcion(ctl::OptRectifica, 1).Value();
  // Without a rectification both taxes are compared; a rectification compares only the concepts it
  // ticked.
  if (!rectifica || f_.Get<forms::CheckBox>(ctl::ChkRenta).Value() == 1)
    Recuerda(180, 146, "El importe a pagar de Renta 3ra es mayor que el saldo definitivo a pagar.",
             "El importe a pagar de Renta 3ra es menor que el saldo definitivo a pagar.");
  if (!rectifica || f_.Get<forms::CheckBox>(ctl::ChkITF).Value() == 1)
    Recuerda(181, 165, "El importe a pagar de ITF es mayor que el saldo definitivo a pagar.",
             "El importe a pagar de ITF es menor que el saldo definitivo a pagar.");
  // The form now counts as saved, so leaving it no longer offers a save.
  f_.AlgunCambio = false;
  // State 3 gets the inconsistency warning, and any other state gets message 151.
  if (ctx_.iEstadoGrabacion == 3)
    ctx_.desktop.MsgBox(
        "La infomación de la declaración fue grabada con inconsistencias. En estas condiciones no podrá ser "
        "enviada a KOVAR.",
        forms::mb::OKOnly | forms::mb::Exclamation, f_.Caption());
  else
    ctx_.desktop.MsgBox(shell::ModFuncionesGenerales::MensajeError(ctx_, 151),
                        forms::mb::OKOnly | forms::mb::Information, f_.Caption());
  // The state is reset after the message, whatever state the save left.
  ctx_.iEstadoGrabacion = 1;
}

// ---- a sent copy's order number ----------------------------------------------------------------

bool Frm917Grabacion::RegistraNumeroOrden(const std::string& ruc) {
  // The order number comes in two boxes, each trimmed before both are checked against the sent
  // copy's control number.
  const std::string parte1 = rt::Trim(a_.Texto(ctl::TxtNumOrdenE, 0).Text());
  const std::string parte2 = rt::Trim(a_.Texto(ctl::TxtNumOrdenE, 1).Text());
  if (!ctx_.oUtil->ValidaNumeroOrden(f_.sNumControl, parte1, parte2)) {
    ctx_.desktop.MsgBox("Número de Orden Ingresado No corresponde a la declaración enviada.",
                        forms::mb::OKOnly | forms::mb::Information, f_.Caption());
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    return false;
  }
  try {
    // This is the only write on the sent-copy path; a failure shows the SQL error and keeps the
    // form open.
    declaration::RegistraNumeroOrden(ctx_.dbDatos, trabajo_.Clave(ruc), parte1, parte2);
  } catch (const rt::RuntimeError& e) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
    return false;
  }
  ctx_.desktop.MsgBox("El número de orden fue registrado satisfactoriamente.",
                      forms::mb::OKOnly | forms::mb::Exclamation, "Mensaje");
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  // After the number is registered, the context's ubigeo code is cleared and the form unloads, so
  // a sent copy closes at once.
  ctx_.sCodUbigeo.clear();
  f_.Unload();
  return true;
}

}  // namespace zev::declaration
