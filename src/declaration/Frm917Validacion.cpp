// The validation's entry points on the form, and the class that reports its runs to the user.
#include "declaration/Frm917Validacion.h"

#include <string>
#include <vector>

#include "declaration/Frm917.h"
#include "engine/ConsultasValidacion.h"
#include "engine/NombresControles.h"
#include "engine/ReglasValidacion.h"
#include "engine/Validacion.h"
#include "platform/forms/Controls.h"
#include "runtime/Errors.h"
#include "runtime/FileSystem.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "shell/EntornoMotor.h"

namespace zev::declaration {

namespace {

// Joined to ctx_.sSysPath on every validation run, which rewrites the whole file.
constexpr const char* kArchivoInconsistencias = "Mens.txt";

}  // namespace

// ---- the form's entry points ------------------------------------------------------------------

bool Frm917::ExisteBalance() { return ConsultasValidacion(ctx_.dbDatos, Clave()).ExisteBalance(); }

// Only whether the box row exists matters; a row holding an empty value still counts.
bool Frm917::ExisteCasilla(std::string_view casilla, std::string_view ruc, std::string_view periodo) {
  return validacion_.FilaDet(casilla, ruc, periodo).has_value();
}

// A missing row and an empty value both read as "".
std::string Frm917::LeeCasilla(std::string_view casilla, std::string_view ruc, std::string_view periodo) {
  return validacion_.FilaDet(casilla, ruc, periodo).value_or("");
}

bool Frm917::ValidaPeriodo() { return ValidaPer_Ann(Get<forms::MaskedEdit>(ctl::MkePeriodo), "2005"); }

bool Frm917::ValidaPer_Ann(const forms::MaskedEdit& MkePer, std::string_view psAnno) {
  return FechaEnAnno(MkePer.Text(), psAnno);
}

bool Frm917::ValidaDeclaracion() { return validacion_.ValidaDeclaracion(); }
bool Frm917::ValidaContForm1() { return validacion_.ValidaContForm1(); }
bool Frm917::DeclaracionConsistente() { return Validacion(casillas_, shell::EntornoMotor(ctx_)).Consistente(); }

// ---- the report ------------------------------------------------------------------------------

std::optional<std::string> Frm917Validacion::FilaDet(std::string_view casilla, std::string_view ruc,
                                                     std::string_view periodo) {
  // The RUC is trimmed and the key is always the registered copy's, whatever copy the form shows.
  const auto clave = family::ClaveDeclaracion::Registrada(rt::Trim(ruc), std::string(periodo), ctx_.sFormularioDecl);
  auto valor = ConsultasValidacion(ctx_.dbDatos, clave).Casilla(casilla);
  // The pointer goes back to default after the query, whether a row was found or not.
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  return valor;
}

bool Frm917Validacion::ValidaDeclaracion() {
  // Reset first, so an early return never leaves a previous run's flag standing.
  ctx_.iInconsistente = 0;
  ctx_.sNombreArchivo = ctx_.sSysPath + kArchivoInconsistencias;
  // With no taxpayer chosen, an empty file is written first, so no earlier findings remain in it
  // before the user is sent to the RUC list.
  if (f_.iAccion == 0 && RucDeLaCorrida(d_).empty()) {
    if (!EscribeMens({})) return false;
    f_.Get<forms::TabControl>(ctl::SSTab1).SetTab(0);
    ctx_.desktop.MsgBox("Debe seleccionar un Contribuyente.", forms::mb::OKOnly | forms::mb::Critical, f_.Caption());
    f_.Get<forms::ComboBox>(ctl::CmbRuc).SetFocus();
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    return false;
  }
  const Inconsistencias hallado = Validacion(d_, shell::EntornoMotor(ctx_)).Completa();
  // The last finding becomes the error message and sets the inconsistency flag to 1.
  if (!hallado.lineas.empty()) {
    ctx_.sMensajeError = hallado.lineas.back();
    ctx_.iInconsistente = 1;
  }
  // Written even with no findings, so a clean run empties the file. A write failure returns before
  // any modal warning.
  if (!EscribeMens(hallado.lineas)) return false;
  if (hallado.modal) return AvisaModal(hallado.modal->mensaje, hallado.modal->casilla);
  return true;
}

// A file that cannot be written is said so, with nothing shown as found.
bool Frm917Validacion::EscribeMens(const std::vector<std::string>& lineas) {
  try {
    rt::WriteLines(ctx_.sNombreArchivo, lineas);
    return true;
  } catch (const rt::RuntimeError& e) {
    // Cleared so a failed write reports nothing as found.
    ctx_.iInconsistente = 0;
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    ctx_.desktop.MsgBox("No se pudo escribir el archivo de inconsistencias " + rt::FullPath(ctx_.sNombreArchivo) + "\n" +
                            e.Description(),
                        forms::mb::OKOnly | forms::mb::Critical, f_.Caption());
    return false;
  }
}

bool Frm917Validacion::AvisaModal(const char* mensaje, int casilla) {
  // Box 0 stands for the period field on the first tab; any other box opens the complementary page
  // at SSTab4's first tab.
  f_.Get<forms::TabControl>(ctl::SSTab1).SetTab(casilla ? validacion::kPaginaComplementaria : 0);
  if (casilla) f_.Get<forms::TabControl>(ctl::SSTab4).SetTab(0);
  ctx_.desktop.MsgBox(mensaje, forms::mb::OKOnly | forms::mb::Critical, f_.Caption());
  auto& foco = casilla ? static_cast<forms::Control&>(f_.Get<forms::TextBox>(ctl::TxtValor, casilla))
                       : f_.Get<forms::MaskedEdit>(ctl::MkePeriodo);
  // A disabled field is left without focus. The method always returns false, so the caller stops.
  if (foco.Enabled()) foco.SetFocus();
  return false;
}

// The identification tab's answers, checked as the user leaves it; the first failure brings
// the tab back with its message and puts the user on the field.
bool Frm917Validacion::ValidaContForm1() {
  // No failure means the tab passes.
  const auto falla = Validacion(d_, shell::EntornoMotor(ctx_)).Identificacion();
  if (!falla) return true;
  f_.Get<forms::TabControl>(ctl::SSTab1).SetTab(0);
  // A negative subtab leaves SSTab2 where it is.
  if (falla->subtab >= 0) f_.Get<forms::TabControl>(ctl::SSTab2).SetTab(falla->subtab);
  ctx_.desktop.MsgBox(falla->mensaje, forms::mb::OKOnly | forms::mb::Critical, f_.Caption());
  // Focus may be null when the failure names no control or Find returns none. siHabilitado focuses
  // the field only while it is enabled.
  forms::Control* foco = falla->foco ? f_.Find(falla->foco, falla->indice) : nullptr;
  if (foco && (!falla->siHabilitado || foco->Enabled())) foco->SetFocus();
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  return false;
}

}  // namespace zev::declaration
