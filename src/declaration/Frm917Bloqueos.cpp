/*
 * Locks the form for a sent copy of a declaration, which is shown and not edited. BloqueaEnviada
 * locks and greys every flat box that its entry does not mark open in a sent copy, then disables
 * each control in the first table. BloqueoFinal disables box 113 and the second table; it goes
 * after the income tax is computed. NombresDeBloqueos lists every control those tables name, one
 * entry per array member, so each name can be checked. CasillasITF opens or closes the ITF boxes
 * according to which ITF option is chosen.
 */
#include "declaration/Frm917Bloqueos.h"

#include <span>
#include <string>

#include "engine/Casillas.h"
#include "declaration/Controles.h"
#include "engine/NombresControles.h"
#include "platform/forms/Design.h"
#include "runtime/Errors.h"

namespace zev::declaration {

namespace {

using namespace forms::design;

// A control, or members `desde` to `hasta` of a control array.
struct Objetivo {
  // Left at -1, both bounds make the loops below run once, with index -1.
  const char* nombre;
  int desde = -1, hasta = -1;
};

// What a sent copy disables once its boxes are locked.
constexpr Objetivo kEnviadaDeshabilita[] = {
    {ctl::TxtTelefono},      {ctl::Frame17},       {ctl::OptRectifica, 0, 1}, {ctl::frame1, 4, 4},    {ctl::Frame4},
    {ctl::Frame6},           {ctl::Frame7},        {ctl::Frame8},             {ctl::fraAlquileres},   {ctl::Frame12},
    {ctl::Frame14},          {ctl::Frame15},       {ctl::Frame19},            {ctl::Frame21},         {ctl::Frame22},
    {ctl::Frame27},          {ctl::Frame28},       {ctl::Frame33},            {ctl::OptDonaciones, 0, 1},
    {ctl::Frame38},          {ctl::Frame39},       {ctl::OptReorganizacion, 0, 1},                 {ctl::cboTipoReorganizacion},
    {ctl::mkeFechaReorganiza},                  {ctl::Frame41},            {ctl::Frame5},          {ctl::TxtNombreA},
    {ctl::TxtNombreN},       {ctl::CmbZona},       {ctl::cboTipDocRepLegal},  {ctl::txtApellidoRL},   {ctl::txtNombreRL},
    {ctl::cmdNoDomic, 0, 2}, {ctl::cmdVehiculos, 0, 2},                    {ctl::cmdDistribucion, 0, 3},
    {ctl::cmdHidrocarburos, 0, 2},              {ctl::cmdMineria, 0, 2},
};

// What a sent copy disables at the end of its load, after the income tax is computed.
constexpr Objetivo kEnviadaDeshabilitaAlFinal[] = {
    {ctl::OptMermas, 0, 1},       {ctl::OptDesmedros, 0, 1},          {ctl::OptRegalias, 0, 1},
    {ctl::OptPerdidaExtraord, 0, 1}, {ctl::OptOperFinAdmin, 0, 1},    {ctl::OptOperAdminFin, 0, 1},
    {ctl::cmdMermas, 0, 2},       {ctl::cmdDesmedros, 0, 2},          {ctl::cmdAlquileres, 0, 2},
    {ctl::cmdSocios, 0, 3},       {ctl::cmdRegalias, 0, 2},           {ctl::cmdPerdidasExtraord, 0, 2},
    {ctl::cmdOperAdminis, 0, 2},  {ctl::cmdAdministradorOper, 0, 2},
};

// The entry box of a box number is the member of the TxtValor array at that number.
forms::TextBox& Caja(const forms::Form& f, int casilla) { return f.Get<forms::TextBox>(ctl::TxtValor, casilla); }

void Deshabilita(const forms::Form& f, const Objetivo& o) {
  // The range is inclusive at both ends: {cmdDistribucion, 0, 3} disables the four members 0 to 3.
  for (int i = o.desde; i <= o.hasta; ++i) f.Get<forms::Control>(o.nombre, i).SetEnabled(false);
}

}  // namespace

void BloqueaEnviada(forms::Form& f) {
  for (int n : CasillasPlanas()) {
    // A box marked open in a sent copy keeps its entry and its colour.
    if (CasillaDe(n).abiertaEnEnviada) continue;
    Caja(f, n).SetLocked(true);
    Caja(f, n).SetBackColor(ButtonFace);
  }
  for (const auto& o : kEnviadaDeshabilita) Deshabilita(f, o);
  // This runs after the greying, so box 278 ends up cyan only when it shows text; an empty one
  // stays grey.
  if (!Caja(f, 278).Text().empty()) Caja(f, 278).SetBackColor(forms::colors::Cyan);
  f.Get<forms::Control>(ctl::CmdValidar).SetEnabled(false);
}

void BloqueoFinal(forms::Form& f) {
  // Box 113 is disabled here rather than locked, unlike the boxes locked in BloqueaEnviada.
  Caja(f, 113).SetEnabled(false);
  Caja(f, 113).SetBackColor(ButtonFace);
  for (const auto& o : kEnviadaDeshabilitaAlFinal) Deshabilita(f, o);
}

std::vector<forms::NamedControl> NombresDeBloqueos() {
  std::vector<forms::NamedControl> out;
  // The ranges are expanded exactly as Deshabilita expands them, so each disabled member gets its
  // own entry with the label of its table.
  const auto nombra = [&out](const char* tabla, std::span<const Objetivo> objetivos) {
    for (const auto& o : objetivos)
      for (int i = o.desde; i <= o.hasta; ++i) out.push_back({tabla, {o.nombre, i}});
  };
  nombra("los bloqueos de la enviada", kEnviadaDeshabilita);
  nombra("los bloqueos del final de la carga", kEnviadaDeshabilitaAlFinal);
  // These two are named once each, without an index; OptITF is not disabled here, only read by
  // CasillasITF.
  for (const char* fijo : {ctl::CmdValidar, ctl::OptITF}) out.push_back({"los bloqueos", {fijo}});
  return out;
}

void CasillasITF(forms::Form& f) {
  const auto elegida = [&f](int i) { return f.Get<forms::OptionButton>(ctl::OptITF, i).Value(); };
  // With option 0, every ITF box is emptied, and each one whose state is not Vaciada is also
  // closed; with option 1, only the Alterna boxes are opened; with neither chosen, nothing
  // changes.
  if (elegida(0)) {
    for (int n : CasillasItf()) {
      Caja(f, n).SetText("");
      if (CasillaDe(n).itfEstado != Itf::Vaciada) Abre(Caja(f, n), false);
    }
  } else if (elegida(1)) {
    for (int n : CasillasItf())
      if (CasillaDe(n).itfEstado == Itf::Alterna) Abre(Caja(f, n), true);
  }
}

}  // namespace zev::declaration
