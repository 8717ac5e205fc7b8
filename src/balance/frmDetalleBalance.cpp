/*
 * Edits the trial-balance amounts of one account at a time in the working table TMPF917BALANCE.
 * CargaCuentas fills the sorted account list with items that pack each row's code, description,
 * fourteen amounts and kind (from F917BALCUEN) into fixed widths. Choosing an item copies its
 * amounts into the boxes and enables them by what the kind gives. Typing in the opening or
 * movement pairs recomputes the ledger sums; a change in the sums or transfers recomputes the
 * balance and its split, both through SaldosCuenta. Aceptar rebuilds the item from the boxes,
 * updates the row by its code and selects the next account.
 */
#include "balance/frmDetalleBalance.h"

#include <array>
#include <vector>

#include "balance/NombresControles.h"
#include "balance/SaldosCuenta.h"
#include "engine/TablaBalance.h"
#include "platform/database/Database.h"
#include "platform/database/SqlList.h"
#include "platform/family/ZEVUtil.h"
#include "platform/forms/Design.h"
#include "runtime/Currency.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::balance {

namespace {

using declaration::kMontosBalance;
using declaration::kParesBalance;
using declaration::kParMovimiento;
using declaration::kParSaldos;
using declaration::kParSaldosIniciales;
using declaration::kParSumasDelMayor;
using declaration::kParTransferencias;
using namespace forms::design;

// Help topic 1036, set in the constructor and again in Form_Load.
constexpr int kAyuda = 1036;

constexpr forms::FormSpec kVentana{.caption = "Registro Datos Balance de Comprobación",
                                   .left = 345,
                                   .top = 330,
                                   .width = 9300,
                                   // Room under the buttons for the window's title bar.
                                   .height = 6360,
                                   .border = forms::BorderStyle::FixedSingle,
                                   .controlBox = false,
                                   .minButton = false,
                                   .maxButton = false};

// The list's item: the code, the description, the fourteen amounts and the kind, each in its
// fixed width, so the item alone carries the account between choosing and storing.
constexpr int kAnchoCodigo = 6, kAnchoDescripcion = 82, kAnchoMonto = 20, kAnchoTipo = 10;
// Position 89, one past the 88-character head, since Mid counts from 1.
constexpr long kInicioMontos = kAnchoCodigo + kAnchoDescripcion + 1;
// The 88 characters of code and description: the list shows only these, and CmdGrabar_Click keeps
// them from the old item.
constexpr long kLargoCabeza = kAnchoCodigo + kAnchoDescripcion;
// Form_Load compares an item's first four characters, trimmed, with sCuentaBalance.
constexpr long kLargoCodigoBuscado = 4;

// Amount n, from 0 to 13, starts at 89 + 20n: n = 1 starts at 109.
std::string MontoDelItem(std::string_view item, std::size_t n) {
  return rt::Trim(rt::Mid(item, kInicioMontos + kAnchoMonto * static_cast<long>(n), kAnchoMonto));
}
// The kind is the item's last ten characters, trimmed; blank when the chart has no row for the
// code.
std::string TipoDelItem(std::string_view item) { return rt::Trim(rt::Right(item, kAnchoTipo)); }

// The boxes' frame: pairs two to a row, 960 twips apart; each box under its caption, each pair
// under its group caption.
constexpr int kFilaPrimera = 780, kFilaPaso = 960;
// Pair p sits at row 780 + 960·(p/2) and at the left edge 180 or 4620 by p%2. Pair 3, for example,
// sits at 1740 and 4620.
constexpr int kIzquierdaPar[] = {180, 4620};
constexpr int kAnchoCaja = 1950, kAltoCaja = 315, kAltoRotulo = 255;

// Built at run time, as a vector, because the boxes come from a loop over the pairs.
std::vector<Node> Arbol() {
  std::vector<Node> arbol = {
      Fixed(Kind::Frame, kForm, ctl::fraCuenta, -1, "Cuenta").At(120, 120, 9075, 855),
      List(Inside(ctl::fraCuenta), ctl::cboCuentas).At(120, 300, 8835, 345).Sorted().Face({.name = "Courier New", .size = 9}),
      Fixed(Kind::Frame, kForm, ctl::fraBalance, -1, "Balance de Comprobación").At(120, 1080, 8895, 4155),
  };
  for (std::size_t p = 0; p < std::size(kParesBalance); ++p) {
    const auto& par = kParesBalance[p];
    const int fila = kFilaPrimera + kFilaPaso * static_cast<int>(p / 2);
    const int izquierda = kIzquierdaPar[p % 2];
    // The group caption is lblGrupo member p, 480 above the boxes, spanning both of them.
    arbol.push_back(Fixed(Kind::Label, Inside(ctl::fraBalance), ctl::lblGrupo, static_cast<int>(p), par.grupo)
                        .At(izquierda, fila - 480, 2 * kAnchoCaja, kAltoRotulo)
                        .Aligned(forms::Align::Center)
                        .Bordered());
    for (int i = 0; i < 2; ++i) {
      const int x = izquierda + i * kAnchoCaja;
      // The box captions are lblCaja member 2p + i, 240 above their boxes.
      arbol.push_back(Fixed(Kind::Label, Inside(ctl::fraBalance), ctl::lblCaja, static_cast<int>(2 * p) + i,
                            par.lados[i].rotulo)
                          .At(x, fila - 240, kAnchoCaja, kAltoRotulo)
                          .Aligned(forms::Align::Center)
                          .Bordered());
      // Box i of the pair is member i of the pair's text box array; par.largo is its character
      // limit.
      arbol.push_back(Field(Inside(ctl::fraBalance), par.caja, par.largo, forms::Align::Right, kAnchoCaja)
                          .Member(i)
                          .At(x, fila, kAnchoCaja, kAltoCaja));
    }
  }
  arbol.push_back(Button(kForm, ctl::CmdGrabar, "&Aceptar").At(5760, 5400, 1305, 375));
  arbol.push_back(Button(kForm, ctl::cmdCerrar, "&Salir").At(7155, 5400, 1305, 375));
  return arbol;
}

}  // namespace

std::span<const forms::On<frmDetalleBalance>> frmDetalleBalance::Manejadores() {
  using forms::Event;
  // Only four pairs have Change handlers: the opening and movement pairs feed the sums, and the
  // sums and transfer pairs feed the balances.
  static const forms::On<frmDetalleBalance> kManejadores[] = {
      {ctl::cboCuentas, Event::Click, &frmDetalleBalance::cboCuentas_Click},
      {ctl::txtSaldoIni, Event::Change, &frmDetalleBalance::txtSaldoIni_Change},
      {ctl::txtMovEjer, Event::Change, &frmDetalleBalance::txtMovEjer_Change},
      {ctl::txtSumaMayor, Event::Change, &frmDetalleBalance::txtSumaMayor_Change},
      {ctl::txtTransferCancela, Event::Change, &frmDetalleBalance::txtTransferCancela_Change},
      {ctl::CmdGrabar, Event::Click, &frmDetalleBalance::CmdGrabar_Click},
      {ctl::cmdCerrar, Event::Click, &frmDetalleBalance::cmdCerrar_Click},
  };
  return kManejadores;
}

frmDetalleBalance::frmDetalleBalance(shell::Context& ctx) : Form(ctx.desktop, "frmDetalleBalance"), ctx_(ctx) {
  const std::vector<Node> arbol = Arbol();
  forms::Build(*this, kVentana, arbol);
  HelpContextID = kAyuda;
  using forms::Event;
  forms::Bind(*this, Manejadores());
  // Every box takes whole numbers only, and nothing pasted.
  for (const auto& par : kParesBalance) {
    // Attached to every member of every pair, including the derived ones.
    const auto cajas = Array<forms::TextBox>(par.caja);
    cajas.On(Event::KeyPress, [this](forms::EventArgs& a) { Caja_KeyPress(a); });
    cajas.On(Event::KeyDown, [this](forms::EventArgs& a) { Caja_KeyDown(a); });
    cajas.On(Event::MouseDown, [this](forms::EventArgs& a) { Caja_MouseDown(a); });
  }
}

forms::TextBox& frmDetalleBalance::Caja(std::size_t par, int index) const {
  return Get<forms::TextBox>(kParesBalance[par].caja, index);
}

std::string frmDetalleBalance::TipoElegido() const {
  return TipoDelItem(Get<forms::ComboBox>(ctl::cboCuentas).Text());
}

// ---- opening ---------------------------------------------------------------------------------

void frmDetalleBalance::Form_Load() {
  // Reset before CargaCuentas, which counts each item it adds.
  iNroCuentas = 0;
  CargaCuentas();
  const std::string& buscada = ctx_.balance.sCuentaBalance;
  // The first item whose trimmed four-character code equals sCuentaBalance is selected; with no
  // match nothing is selected.
  if (!buscada.empty()) {
    auto& cuentas = Get<forms::ComboBox>(ctl::cboCuentas);
    for (int i = 0; i < cuentas.ListCount(); ++i)
      if (rt::Trim(rt::Left(cuentas.List(i), kLargoCodigoBuscado)) == buscada) {
        cuentas.SetListIndex(i);
        break;
      }
  }
  HelpContextID = kAyuda;
}

void frmDetalleBalance::CargaCuentas() {
  auto& cuentas = Get<forms::ComboBox>(ctl::cboCuentas);
  const auto& util = *ctx_.oUtil;
  cuentas.Clear();
  // One F917BALCUEN query per account, through IndicaCuenta. An item is 6 + 82 + 14·20 + 10 = 378
  // characters long.
  for (const auto& fila : ctx_.dbDatos.Query("Select * From TMPF917BALANCE ")) {
    const std::string codigo = fila["codigo"].Text();
    std::string item = util.AlineaIzquierda(codigo, kAnchoCodigo) +
                       util.AlineaIzquierda(fila["descrip"].Text(), kAnchoDescripcion);
    // Amount n of kCamposBalance lands at slot n, so the columns' order must be the boxes' order n
    // = 2·pair + side.
    for (const char* campo : declaration::kCamposBalance) item += util.AlineaDerecha(fila[campo].Text(), kAnchoMonto);
    item += util.AlineaDerecha(IndicaCuenta(codigo), kAnchoTipo);
    cuentas.AddItem(item);
    ++iNroCuentas;
  }
  shell::mod_Combo::AnchoLista(ctx_, cuentas, 90);
  // The amounts and the kind after the description are the program's: the list shows the
  // account's code and name.
  cuentas.SetShownLength(kLargoCabeza);
}

// The first matching row's indica, or "" when there is none. UsoDe then gives Ninguno for every
// pair, so all boxes are emptied and disabled.
std::string frmDetalleBalance::IndicaCuenta(const std::string& codigo) {
  const auto filas = ctx_.dbDatos.Query("Select indica from F917BALCUEN  where codigo = ?", {codigo});
  return filas.Empty() ? std::string() : filas.First()["indica"].Text();
}

// ---- choosing an account -------------------------------------------------------------------

// The stored amounts first, each with the recalculation its typing would run (so a stored row
// shows as stored), then what the kind allows.
void frmDetalleBalance::cboCuentas_Click() {
  // Slot n goes to pair n/2, side n%2: slot 5 is the credit of pair 2.
  const std::string item = Get<forms::ComboBox>(ctl::cboCuentas).Text();
  for (std::size_t n = 0; n < kMontosBalance; ++n)
    Caja(n / 2, static_cast<int>(n % 2)).SetText(MontoDelItem(item, n));
  const std::string tipo = TipoDelItem(item);
  for (std::size_t p = 0; p < std::size(kParesBalance); ++p) {
    // The user types what the kind gives; what it derives shows disabled; the rest is emptied.
    const Uso uso = UsoDe(p, tipo);
    // A given box is white and enabled; a derived one is grey and disabled but keeps its text; a
    // box the kind has no use for is also emptied. A result account's opening pair is therefore
    // emptied.
    for (int i = 0; i < 2; ++i) {
      auto& caja = Caja(p, i);
      caja.SetEnabled(uso == Uso::Dado);
      caja.SetBackColor(uso == Uso::Dado ? forms::colors::White : forms::colors::ButtonFace);
      if (uso == Uso::Ninguno) caja.SetText("");
    }
  }
}

// ---- recalculations ------------------------------------------------------------------------

void frmDetalleBalance::txtSaldoIni_Change(int) { RecalculaSumas(); }
void frmDetalleBalance::txtMovEjer_Change(int) { RecalculaSumas(); }
void frmDetalleBalance::txtSumaMayor_Change(int) { RecalculaSaldos(); }
void frmDetalleBalance::txtTransferCancela_Change(int) { RecalculaSaldos(); }

namespace {
// A box's value: the number its text begins with, 0 when empty.
rt::Currency Valor(const forms::TextBox& caja) { return rt::Currency::FromVal(caja.Text()); }
}  // namespace

// For a balance-sheet account, opening 100/0 plus movement 50/30 gives sums of 150/30. For any
// other kind the sums are written as zeros.
void frmDetalleBalance::RecalculaSumas() {
  const auto lados = [this](std::size_t par) { return Lados{Valor(Caja(par, 0)), Valor(Caja(par, 1))}; };
  const auto sumas = SumasDelMayor(TipoElegido(), lados(kParSaldosIniciales), lados(kParMovimiento)).value_or(Lados{});
  Caja(kParSumasDelMayor, 0).SetText(sumas.debe.ToString());
  Caja(kParSumasDelMayor, 1).SetText(sumas.haber.ToString());
}

// Sums of 150/30 give a difference of 120, so a balance of 120/0. Transfers of 0/200 adjust it to
// -80, which goes into the kind's pair as 0/80. For other kinds nothing is written.
void frmDetalleBalance::RecalculaSaldos() {
  const auto lados = [this](std::size_t par) { return Lados{Valor(Caja(par, 0)), Valor(Caja(par, 1))}; };
  const auto saldos = SaldosDeCuenta(TipoElegido(), lados(kParSumasDelMayor), lados(kParTransferencias));
  if (!saldos) return;
  Caja(kParSaldos, 0).SetText(saldos->saldo.debe.ToString());
  Caja(kParSaldos, 1).SetText(saldos->saldo.haber.ToString());
  Caja(saldos->par, 0).SetText(saldos->distribucion.debe.ToString());
  Caja(saldos->par, 1).SetText(saldos->distribucion.haber.ToString());
}

// ---- accept and close ----------------------------------------------------------------------

// With no account chosen there is nothing to store.
void frmDetalleBalance::CmdGrabar_Click() {
  auto& cuentas = Get<forms::ComboBox>(ctl::cboCuentas);
  if (cuentas.ListIndex() < 0) return;
  const std::string anterior = cuentas.Text();
  // The rebuilt item keeps the old head and kind and takes the amounts now in the boxes.
  std::string item = rt::Left(anterior, kLargoCabeza);
  // The fourteen amounts in slot order, then the code for the WHERE.
  std::array<db::Value, kMontosBalance + 1> valores;
  for (std::size_t n = 0; n < kMontosBalance; ++n) {
    const std::string monto = rt::Trim(Caja(n / 2, static_cast<int>(n % 2)).Text());
    item += ctx_.oUtil->AlineaDerecha(monto, kAnchoMonto);
    // A box left blank is stored as nothing: the column takes no empty text.
    valores[n] = monto.empty() ? db::Value() : db::Value(monto);
  }
  item += rt::Right(anterior, kAnchoTipo);
  const std::string codigo = rt::Trim(rt::Left(item, kAnchoCodigo));
  valores[kMontosBalance] = codigo;

  // The list is sorted, so the rebuilt item lands where its code sorts, and NewIndex reports
  // where.
  cuentas.RemoveItem(cuentas.ListIndex());
  cuentas.AddItem(item);
  const int posicion = cuentas.NewIndex();
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  // An account the working table lacks is not stored.
  const std::string asigna = db::List(declaration::kCamposBalance, [](std::string_view c) { return std::string(c) + "=?"; });
  ctx_.dbDatos.Execute("UPDATE TMPF917BALANCE SET " + asigna + " WHERE codigo=?",
                       db::Params(valores.begin(), valores.end()));
  // The next account is selected, unless the saved one is the last: with 50 accounts, position 49
  // stays at 49.
  cuentas.SetListIndex(posicion + 1 < iNroCuentas ? posicion + 1 : posicion);
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);

  const std::string tipo = TipoDelItem(item);
  // Focus goes to the first box the saved item's kind lets the user type, and only if that box is
  // enabled.
  if (tipo == kCuentaDeBalance && Caja(kParSaldosIniciales, 0).Enabled()) Caja(kParSaldosIniciales, 0).SetFocus();
  else if (tipo == kCuentaDeResultado && Caja(kParMovimiento, 0).Enabled()) Caja(kParMovimiento, 0).SetFocus();
}

void frmDetalleBalance::cmdCerrar_Click() {
  // The hourglass covers the unload.
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  Unload();
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
}

// ---- keys ------------------------------------------------------------------------------------

void frmDetalleBalance::Caja_KeyPress(forms::EventArgs& a) {
  // Enter sends a Tab. The key, Enter included, is then replaced by what TeclaNumerica returns.
  if (a.keyAscii == forms::keys::Return) shell::ModFuncionesGenerales::EnviaTecla(*this, "TAB");
  a.keyAscii = ctx_.oUtil->TeclaNumerica(a.keyAscii, false);
}

void frmDetalleBalance::Caja_KeyDown(forms::EventArgs& a) {
  // Shift+Insert clears the clipboard, so a paste finds nothing.
  if (a.keyCode == forms::keys::Insert && a.shift == forms::shift::Shift) ctx_.desktop.ClearClipboard();
}

void frmDetalleBalance::Caja_MouseDown(forms::EventArgs& a) {
  // A right click clears the clipboard too, so a paste from the context menu finds nothing.
  if (a.button == forms::mouse::Right) ctx_.desktop.ClearClipboard();
}

}  // namespace zev::balance
