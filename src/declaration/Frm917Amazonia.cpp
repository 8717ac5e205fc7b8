// The Amazon-region answers: the two entry questions open or close the regime part of the
// tab, whose domicile and zone decide the rate of box 113 and the location code.
#include "declaration/Frm917.h"

#include "engine/Calculos.h"
#include "declaration/Controles.h"
#include "declaration/Frm917Reacciones.h"

#include "engine/NombresControles.h"
#include "runtime/Text.h"

namespace zev::declaration {

// Each answer keeps its text, does what the table of reactions says, and the rate of box
// 113 follows.
void Frm917::OptUbicAmazonia_Click(int index) { Responde(&respuestas_.sUbicAmazonia, ctl::OptUbicAmazonia, index, true); }
void Frm917::OptLeyAmazonia_Click(int index) { Responde(&respuestas_.sLeyAmazonia, ctl::OptLeyAmazonia, index, true); }
void Frm917::OptDomFiscal_Click(int index) { Responde(&respuestas_.sDomFiscal, ctl::OptDomFiscal, index, true); }

// A code survives only when the zone chosen is the one recorded, or none was.
void Frm917::OptZona_Click(int index) {
  const std::string otra = index == 0 ? "1" : "0";
  if (respuestas_.sZona == otra) ctx_.sCodUbigeo.clear();
  respuestas_.sZona = index == 0 ? "0" : "1";
  Texto(ctl::TxtUbigeo).SetText(ctx_.sCodUbigeo);
  Habilita(ctl::CmdZona1, -1, true);
  Calcular113(casillas_);
}

void Frm917::CmdZona1_Click() {
  ctx_.sZonaUbigeo = Opcion(ctl::OptZona, 0).Value() ? "1" : Opcion(ctl::OptZona, 1).Value() ? "2" : "";
  auto ubigeo = ctx_.windows.Make("frmUbigeo", ctx_);
  if (!ubigeo) return;
  ubigeo->Load();
  ubigeo->SetCaption("Ubigeo Zona " + ctx_.sZonaUbigeo);
  ubigeo->Show(true);
  // The window model raises no activation when a modal dialog closes: the form takes the
  // code the dialog left, as its activation does.
  Activate();
}

void Frm917::TxtUbigeo_Change() { ctx_.sCodUbigeo = rt::Trim(Texto(ctl::TxtUbigeo).Text()); }

}  // namespace zev::declaration
