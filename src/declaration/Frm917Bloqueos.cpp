#include "declaration/Frm917Bloqueos.h"

#include <span>
#include <string>

#include "engine/Casillas.h"
#include "declaration/Controles.h"
#include "platform/forms/Design.h"
#include "runtime/Errors.h"

namespace zev::declaration {

namespace {

using namespace forms::design;

// A control, or members `desde` to `hasta` of a control array.
struct Objetivo {
  const char* nombre;
  int desde = -1, hasta = -1;
};

// What a sent copy disables once its boxes are locked.
constexpr Objetivo kEnviadaDeshabilita[] = {
    {"TxtTelefono"},      {"Frame17"},       {"OptRectifica", 0, 1}, {"frame1", 4, 4},    {"Frame4"},
    {"Frame6"},           {"Frame7"},        {"Frame8"},             {"fraAlquileres"},   {"Frame12"},
    {"Frame14"},          {"Frame15"},       {"Frame19"},            {"Frame21"},         {"Frame22"},
    {"Frame27"},          {"Frame28"},       {"Frame33"},            {"OptDonaciones", 0, 1},
    {"Frame38"},          {"Frame39"},       {"OptReorganizacion", 0, 1},                 {"cboTipoReorganizacion"},
    {"mkeFechaReorganiza"},                  {"Frame41"},            {"Frame5"},          {"TxtNombreA"},
    {"TxtNombreN"},       {"CmbZona"},       {"cboTipDocRepLegal"},  {"txtApellidoRL"},   {"txtNombreRL"},
    {"cmdNoDomic", 0, 2}, {"cmdVehiculos", 0, 2},                    {"cmdDistribucion", 0, 3},
    {"cmdHidrocarburos", 0, 2},              {"cmdMineria", 0, 2},
};

// What a sent copy disables at the end of its load, after the income tax is computed.
constexpr Objetivo kEnviadaDeshabilitaAlFinal[] = {
    {"OptMermas", 0, 1},       {"OptDesmedros", 0, 1},          {"OptRegalias", 0, 1},
    {"OptPerdidaExtraord", 0, 1}, {"OptOperFinAdmin", 0, 1},    {"OptOperAdminFin", 0, 1},
    {"cmdMermas", 0, 2},       {"cmdDesmedros", 0, 2},          {"cmdAlquileres", 0, 2},
    {"cmdSocios", 0, 3},       {"cmdRegalias", 0, 2},           {"cmdPerdidasExtraord", 0, 2},
    {"cmdOperAdminis", 0, 2},  {"cmdAdministradorOper", 0, 2},
};

forms::TextBox& Caja(const forms::Form& f, int casilla) { return f.Get<forms::TextBox>("TxtValor", casilla); }

void Deshabilita(const forms::Form& f, const Objetivo& o) {
  for (int i = o.desde; i <= o.hasta; ++i) f.Get<forms::Control>(o.nombre, i).SetEnabled(false);
}

}  // namespace

void BloqueaEnviada(forms::Form& f) {
  for (int n : CasillasPlanas()) {
    if (CasillaDe(n).abiertaEnEnviada) continue;
    Caja(f, n).SetLocked(true);
    Caja(f, n).SetBackColor(ButtonFace);
  }
  for (const auto& o : kEnviadaDeshabilita) Deshabilita(f, o);
  if (!Caja(f, 278).Text().empty()) Caja(f, 278).SetBackColor(forms::colors::Cyan);
  f.Get<forms::Control>("CmdValidar").SetEnabled(false);
}

void BloqueoFinal(forms::Form& f) {
  Caja(f, 113).SetEnabled(false);
  Caja(f, 113).SetBackColor(ButtonFace);
  for (const auto& o : kEnviadaDeshabilitaAlFinal) Deshabilita(f, o);
}

std::vector<forms::NamedControl> NombresDeBloqueos() {
  std::vector<forms::NamedControl> out;
  const auto nombra = [&out](const char* tabla, std::span<const Objetivo> objetivos) {
    for (const auto& o : objetivos)
      for (int i = o.desde; i <= o.hasta; ++i) out.push_back({tabla, {o.nombre, i}});
  };
  nombra("los bloqueos de la enviada", kEnviadaDeshabilita);
  nombra("los bloqueos del final de la carga", kEnviadaDeshabilitaAlFinal);
  for (const char* fijo : {"CmdValidar", "OptITF"}) out.push_back({"los bloqueos", {fijo}});
  return out;
}

void CasillasITF(forms::Form& f) {
  const auto elegida = [&f](int i) { return f.Get<forms::OptionButton>("OptITF", i).Value(); };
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
