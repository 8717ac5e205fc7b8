// The Amazon-region answers: the two entry questions open or close the regime part of the
// tab, whose domicile and zone decide the rate of box 113 and the location code.
#include "declaration/Frm917.h"

#include "declaration/Calculos.h"
#include "declaration/Controles.h"

#include "runtime/Text.h"

namespace zev::declaration {

namespace {

// The labels of the regime part, after the domicile question's own.
constexpr int kEtiquetasRegimen[] = {14, 20, 18, 19, 22};
constexpr int kEtiquetasActivos[] = {24, 23};
constexpr const char* kRegistros[] = {"TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento"};
constexpr const char* kMarcosRegimen[] = {"Frame20", "Frame28", "Frame22", "Frame23"};

}  // namespace

// The registry fields, their labels and the fixed-asset amount opened or closed; closing
// with `vacia` empties them.
void Frm917::RegistroPublico(bool abierto, bool vacia) {
  for (int etiqueta : kEtiquetasRegimen) Habilita("Label1", etiqueta, abierto);
  for (const char* nombre : kRegistros) {
    Abre(Texto(nombre), abierto);
    if (vacia) Texto(nombre).SetText("");
  }
  for (int etiqueta : kEtiquetasActivos) Habilita("Label1", etiqueta, abierto);
  Abre(Texto("TxtActFijAmazonia"), abierto);
  if (vacia) Texto("TxtActFijAmazonia").SetText("");
}

void Frm917::AbreRegimenAmazonia() {
  for (const char* marco : kMarcosRegimen) Habilita(marco, -1, true);
  Habilita("Label1", 13, true);
  LimpiaPar("OptDomFiscal");
  HabilitaPar("OptDomFiscal", true);
  LimpiaPar("OptZona");
  Habilita("CmdZona1", -1, false);
  HabilitaPar("OptZona", false);
  // A stored code stays while the load restores the answers.
  if (!bCargando) Texto("TxtUbigeo").SetText("");
  RegistroPublico(true, false);
}

void Frm917::CierraRegimenAmazonia() {
  ctx_.sCodUbigeo.clear();
  Texto("TxtUbigeo").SetText("");
  for (const char* marco : kMarcosRegimen) Habilita(marco, -1, false);
  Habilita("Label1", 13, false);
  LimpiaPar("OptDomFiscal");
  HabilitaPar("OptDomFiscal", false);
  LimpiaPar("OptZona");
  Habilita("CmdZona1", -1, false);
  HabilitaPar("OptZona", false);
  RegistroPublico(false, true);
}

void Frm917::OptUbicAmazonia_Click(int index) {
  if (index == 1) {
    respuestas_.sUbicAmazonia = "1";
    LimpiaPar("OptLeyAmazonia");
    HabilitaPar("OptLeyAmazonia", false);
    Habilita("Label1", 12, false);
    Habilita("Frame19", -1, false);
    AbreRegimenAmazonia();
  } else {
    // The regime part stays as it is until the law question is answered.
    respuestas_.sUbicAmazonia = "0";
    HabilitaPar("OptLeyAmazonia", true);
    Habilita("Label1", 12, true);
    Habilita("Frame19", -1, true);
  }
  AlgunCambio = true;
  Calcular113(*this);
}

void Frm917::OptLeyAmazonia_Click(int index) {
  if (index == 1) {
    respuestas_.sLeyAmazonia = "1";
    Habilita("Frame21", -1, false);
    Habilita("Label1", 17, false);
    LimpiaPar("OptUbicAmazonia");
    HabilitaPar("OptUbicAmazonia", false);
    AbreRegimenAmazonia();
  } else {
    respuestas_.sLeyAmazonia = "0";
    Habilita("Frame21", -1, true);
    Habilita("Label1", 17, true);
    HabilitaPar("OptUbicAmazonia", true);
    CierraRegimenAmazonia();
  }
  AlgunCambio = true;
  Calcular113(*this);
}

void Frm917::OptDomFiscal_Click(int index) {
  const bool si = index == 1;
  respuestas_.sDomFiscal = si ? "1" : "0";
  if (!si) {
    ctx_.sCodUbigeo.clear();
    Texto("TxtUbigeo").SetText("");
  }
  Habilita("Frame22", -1, si);
  Habilita("Frame23", -1, si);
  // Only the question's label: its own buttons stay enabled.
  Habilita("Label1", 13, si);
  LimpiaPar("OptZona");
  Habilita("CmdZona1", -1, false);
  HabilitaPar("OptZona", si);
  RegistroPublico(si, !si);
  AlgunCambio = true;
  Calcular113(*this);
}

// A code survives only when the zone chosen is the one recorded, or none was.
void Frm917::OptZona_Click(int index) {
  const std::string otra = index == 0 ? "1" : "0";
  if (respuestas_.sZona == otra) ctx_.sCodUbigeo.clear();
  respuestas_.sZona = index == 0 ? "0" : "1";
  Texto("TxtUbigeo").SetText(ctx_.sCodUbigeo);
  Habilita("CmdZona1", -1, true);
  Calcular113(*this);
}

void Frm917::CmdZona1_Click() {
  ctx_.sZonaUbigeo = Opcion("OptZona", 0).Value() ? "1" : Opcion("OptZona", 1).Value() ? "2" : "";
  auto ubigeo = ctx_.windows.Make("frmUbigeo", ctx_);
  if (!ubigeo) return;
  ubigeo->Load();
  ubigeo->SetCaption("Ubigeo Zona " + ctx_.sZonaUbigeo);
  ubigeo->Show(true);
  // The window model raises no activation when a modal dialog closes: the form takes the
  // code the dialog left, as its activation does.
  Activate();
}

void Frm917::TxtUbigeo_Change() { ctx_.sCodUbigeo = rt::Trim(Texto("TxtUbigeo").Text()); }

}  // namespace zev::declaration
