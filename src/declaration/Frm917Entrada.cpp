// Typing in the entry boxes: a box shows its bare number while it has the focus and its
// display format once it loses it, keeps only its own keys, and in an annex box a digit,
// Backspace or Enter opens the box's dialog and takes its total back.
#include <string>
#include <vector>

#include "engine/Casillas.h"
#include "declaration/Frm917.h"
#include "engine/NombresControles.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

constexpr family::Forma kEntraDeshabilitada{"#############"};
constexpr family::Forma kSaleDeshabilitada{kConSigno};
constexpr int kPegado = 45;  // Insert, which with Shift pastes
constexpr int kLimiteSinDocumento = 8;

bool EsDigito(int k) { return k >= '0' && k <= '9'; }

}  // namespace

void Frm917::TxtValor_GotFocus(int casilla) {
  auto& caja = TxtValor(casilla);
  if (caja.Locked()) return;
  // Reached from code while disabled (the validation shows box 180 that way).
  if (!caja.Enabled()) {
    caja.SetMaxLength(13);
    caja.SetText(family::Aplica(kEntraDeshabilitada, caja.Text()));
    return;
  }
  const Casilla& c = CasillaDe(casilla);
  caja.SetMaxLength(c.entrada.limite == kLimiteDelDocumento ? LimiteDelDocumento() : c.entrada.limite);
  caja.SetText(family::Aplica(family::AparienciaDe(c.aspecto).alEntrar, caja.Text()));
}

void Frm917::TxtValor_LostFocus(int casilla) {
  auto& caja = TxtValor(casilla);
  if (caja.Locked()) return;
  // Disabled while the user was in it.
  const family::Forma& forma =
      caja.Enabled() ? family::AparienciaDe(CasillaDe(casilla).aspecto).alSalir : kSaleDeshabilitada;
  caja.SetText(family::Aplica(forma, caja.Text()));
}

// Every key marks the declaration changed, kept or not, but a second decimal point in the
// percentage.
void Frm917::TxtValor_KeyPress(forms::EventArgs& a) {
  const int casilla = a.index;
  const Casilla& c = CasillaDe(casilla);
  const int tecla = a.keyAscii;
  const bool anexo = c.anexo.clave != nullptr;
  if (anexo && (EsDigito(tecla) || tecla == forms::keys::Back || tecla == forms::keys::Return)) {
    AbreAnexo(casilla);
  } else if (tecla == forms::keys::Return && !anexo && casilla != 113) {
    shell::ModFuncionesGenerales::EnviaTecla(*this, "TAB");
  }
  if (!FiltraTecla(casilla, a.keyAscii)) return;
  AlgunCambio = true;
}

bool Frm917::FiltraTecla(int casilla, int& tecla) {
  const Filtro filtro = CasillaDe(casilla).entrada.teclas;
  const family::Tecleo campo{
      .conPunto = TxtValor(casilla).Text().find('.') != std::string::npos,
      .documentoConLetras =
          filtro == Filtro::Documento && rt::Val(rt::Mid(Lista(ctl::cboTipDocRepLegal).Text(), 71, 1)) == 0};
  const bool repite = family::RepitePunto(filtro, tecla, campo);
  // Enter already moved on as in every box: a refused Enter moves no further.
  tecla = family::Filtra(*ctx_.oUtil, filtro, tecla, campo);
  return !repite;
}

// The box takes the dialog's result, "" included; with no dialog for its key it keeps its text.
void Frm917::AbreAnexo(int casilla) {
  const Anexo& x = CasillaDe(casilla).anexo;
  if (!ctx_.dialogs.Has(x.clave)) return;
  const std::string valor = x.valorDe ? TxtValor(x.valorDe).Text() : x.valor;
  const std::string casillaDada = x.casillaDe ? TxtValor(x.casillaDe).Text() : x.casilla;
  std::vector<std::string> items;
  if (x.resultados) {
    for (int n : {106, 107}) items.push_back(rt::Abs(Monto(TxtValor(n).Text())).ToString());
  } else {
    for (const char* item : x.items)
      if (item) items.emplace_back(item);
  }
  const auto resultado = shell::ModObjetos::AbreFormulario(ctx_, sRuc, iAccion, x.clave, valor, casillaDada,
                                                           bHistorico, sCorrel, items);
  auto& caja = TxtValor(casilla);
  caja.SetText(resultado.BoxText());
  ctx_.desktop.DoEvents();
  caja.SetFocus();
  ctx_.desktop.DoEvents();
  shell::ModFuncionesGenerales::EnviaTecla(*this, "TAB");
}

// Shift+Insert would paste: the clipboard is emptied first.
void Frm917::TxtValor_KeyDown(forms::EventArgs& a) {
  if (a.keyCode == kPegado && a.shift == forms::shift::Shift) ctx_.desktop.ClearClipboard();
}

// The context menu's paste finds nothing.
void Frm917::TxtValor_MouseDown(forms::EventArgs& a) {
  if (a.button == forms::mouse::Right) ctx_.desktop.ClearClipboard();
}

int Frm917::LimiteDelDocumento() const {
  const int largo = static_cast<int>(rt::Val(rt::Mid(Lista(ctl::cboTipDocRepLegal).Text(), 68, 2)));
  return largo == 0 ? kLimiteSinDocumento : largo;
}

}  // namespace zev::declaration
