/*
 * Carries out the steps every box assistant shares: the load with the hourglass shown, accepting
 * inside one database transaction, leaving, reloading after an import, and making a cell
 * read-only.
 */
#include "assistants/Asistente.h"

#include "assistants/CasillasDet.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::assistants {

Asistente::Asistente(shell::Context& ctx, std::string nombre, int ayuda)
    : DetailDialog(ctx, std::move(nombre)), ayuda_(ayuda) {}

family::ClaveDeclaracion Asistente::Clave() const { return ClaveDe(ctx_, sRuc, bHistorico, sCorrel); }

void Asistente::Form_Load() {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  HelpContextID = ayuda_;
  // Carga runs before MuestraEnviada, so a sent copy's amounts are already in the cells when they
  // are made read-only.
  Carga();
  if (bHistorico) MuestraEnviada();
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
}

void Asistente::Acepta(const std::function<void()>& escribe, const std::function<void()>& entrega) {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  try {
    db::Transaction unidad(ctx_.dbDatos);
    if (AseguraLaCabecera()) AseguraCabecera(ctx_, sRuc);
    // Commit is reached only when both the header and escribe finish; a RuntimeError from either
    // skips it.
    escribe();
    unidad.Commit();
  } catch (const rt::RuntimeError& e) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
    return;
  }
  // entrega runs only after the commit, so the total handed back matches what was written.
  entrega();
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  Unload();
}

void Asistente::Sale() {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  Unload();
}

void Asistente::Importa(const char* ventana, const std::function<void()>& limpia) {
  auto dialogo = ctx_.windows.Make(ventana, ctx_);
  if (!dialogo) return;
  // Cleared before the showing, so a true value afterwards can only come from this import dialog.
  ctx_.bImportado = false;
  dialogo->Show(true);
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  if (ctx_.bImportado) {
    limpia();
    // Form_Load is reused for the reload, so the hourglass, the help id and the read-only view of
    // a sent copy all apply again.
    Form_Load();
  }
  // The window model raises no activation when a modal dialog closes.
  Activate();
}

void Asistente::SoloLectura(forms::TextBox& celda, bool deshabilita) {
  if (deshabilita) celda.SetEnabled(false);
  else celda.SetLocked(true);
  celda.SetBackColor(forms::colors::ButtonFace);
}

}  // namespace zev::assistants
