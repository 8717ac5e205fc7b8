// Typing in the entry boxes: a box shows its bare number while it has the focus and its
// display format once it loses it, keeps only its own keys, and in an annex box a digit,
// Backspace or Enter opens the box's dialog and takes its total back.
#include <cmath>
#include <string>
#include <vector>

#include "engine/Casillas.h"
#include "declaration/Frm917.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

constexpr const char* kNumero = "###########0";
constexpr const char* kRuc = "########";
constexpr const char* kSeparadores = "#####,###,###,##0";
constexpr int kPegado = 45;  // Insert, which with Shift pastes
constexpr int kLimiteSinDocumento = 8;

bool EsDigito(int k) { return k >= '0' && k <= '9'; }

// The absolute amount in bare digits; a blank text stays blank.
std::string Absoluto(const std::string& texto) {
  return texto.empty() ? texto : rt::Format(std::abs(Monto(texto)), kNumero);
}

}  // namespace

void Frm917::TxtValor_GotFocus(int casilla) {
  auto& caja = TxtValor(casilla);
  if (caja.Locked()) return;
  // Reached from code while disabled (the validation shows box 180 that way).
  if (!caja.Enabled()) {
    caja.SetMaxLength(13);
    caja.SetText(rt::Format(caja.Text(), "#############"));
    return;
  }
  const Entrada& e = CasillaDe(casilla).entrada;
  caja.SetMaxLength(e.limite == kLimiteDelDocumento ? LimiteDelDocumento() : e.limite);
  const std::string texto = caja.Text();
  switch (e.alEntrar) {
    case AlEntrar::Numero: caja.SetText(rt::Format(texto, kNumero)); break;
    case AlEntrar::Absoluto: caja.SetText(Absoluto(texto)); break;
    case AlEntrar::Ruc: caja.SetText(rt::Format(texto, kRuc)); break;
    case AlEntrar::Corto: caja.SetText(rt::Format(texto, "#0")); break;
    case AlEntrar::Tal: break;
  }
}

void Frm917::TxtValor_LostFocus(int casilla) {
  auto& caja = TxtValor(casilla);
  if (caja.Locked()) return;
  const std::string texto = caja.Text();
  // Disabled while the user was in it.
  if (!caja.Enabled()) return caja.SetText(rt::Format(texto, kConSigno));
  switch (CasillaDe(casilla).entrada.alSalir) {
    case AlSalir::Separadores: caja.SetText(rt::Format(texto, kSeparadores)); break;
    // The leading number: a text already in parentheses reads 0.
    case AlSalir::Parentesis:
      if (!texto.empty()) caja.SetText(rt::Format(rt::Val(texto), kParentesis));
      break;
    case AlSalir::Ruc: caja.SetText(rt::Format(texto, kRuc)); break;
    case AlSalir::Tal: break;
  }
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
          filtro == Filtro::Documento && rt::Val(rt::Mid(Lista("cboTipDocRepLegal").Text(), 71, 1)) == 0};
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
    for (int n : {106, 107}) items.push_back(rt::CStr(std::abs(Monto(TxtValor(n).Text()))));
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
  const int largo = static_cast<int>(rt::Val(rt::Mid(Lista("cboTipDocRepLegal").Text(), 68, 2)));
  return largo == 0 ? kLimiteSinDocumento : largo;
}

}  // namespace zev::declaration
