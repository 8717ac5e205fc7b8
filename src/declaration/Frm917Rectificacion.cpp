// The rectification and its two concepts, the ITF question, and the answers on annual income,
// books in foreign currency, the loss carry-forward system and the trial balance. What each
// opens and closes is in the table of reactions.
#include "declaration/Frm917.h"
#include "engine/NombresControles.h"

namespace zev::declaration {

void Frm917::pHabilitaDeudaRenta(bool bHabilitar) { Reacciona("pHabilitaDeudaRenta", bHabilitar ? 1 : 0); }

void Frm917::OptRectifica_Click(int index) {
  if (index != 0 && index != 1) return;
  respuestas_.sRectifica = index == 1 ? "1" : "0";
  if (index == 1 && !bCargando)
    ctx_.desktop.MsgBox("Recuerde que debe consignar información en todas las casillas inclusive aquellas que no está "
                        "rectificando.",
                        forms::mb::OKOnly | forms::mb::Exclamation, Caption());
  Reacciona(ctl::OptRectifica, index);
  AlgunCambio = true;
}

// A concept changes the form only while the declaration rectifies.
void Frm917::ChkRenta_Click() {
  if (Opcion(ctl::OptRectifica, 1).Value()) Reacciona(ctl::ChkRenta, Get<forms::CheckBox>(ctl::ChkRenta).Value());
}
void Frm917::ChkITF_Click() {
  if (Opcion(ctl::OptRectifica, 1).Value()) Reacciona(ctl::ChkITF, Get<forms::CheckBox>(ctl::ChkITF).Value());
}

// The ITF answer keeps no text and empties its boxes even while a stored declaration loads.
void Frm917::OptITF_Click(int index) { Reacciona(ctl::OptITF, index); }
void Frm917::OptContMonExt_Click(int index) { Reacciona(ctl::OptContMonExt, index); }

void Frm917::OptIngAnual_Click(int index) {
  if (index != 0 && index != 1) return;
  respuestas_.sIngAnual = index == 1 ? "1" : "0";
  Reacciona(ctl::OptIngAnual, index);
}

void Frm917::OptActEco_Click(int index) {
  if (index != 0 && index != 1) return;
  respuestas_.sActEco = index == 1 ? "1" : "0";
  Reacciona(ctl::OptActEco, index);
}

// The system chosen is told only while its choice is on show to the user.
void Frm917::OptArrastre2005_Click(int index) {
  if (index != 0 && index != 1) return;
  respuestas_.sArrastre2005 = index == 1 ? "1" : "0";
  const bool aLaVista = IsShown() && !bCargando && !bArrastrePorCodigo && Get<forms::Frame>(ctl::FrameArrastre2005).Visible() &&
                        Opcion(ctl::OptArrastre2005, 0).Visible();
  if (!aLaVista) return;
  ctx_.desktop.MsgBox(std::string("Usted está optando por el sistema de arrastre ") +
                          (Opcion(ctl::OptArrastre2005, 0).Value() ? "A" : "B"),
                      forms::mb::OKOnly | forms::mb::Information, Caption());
}

}  // namespace zev::declaration
