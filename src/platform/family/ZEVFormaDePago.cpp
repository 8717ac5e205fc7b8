/*
 * Keeps the payment frame's controls in step with four text properties, which are what the form
 * reads back. Coloca places the frame and, the first time, creates the labels, the two options,
 * the bank list and the two text boxes; Enlaza fills the bank list from the code table and chooses
 * CodBanco again. Each setter stores its text, then calls Muestra or MuestraBanco, which set the
 * controls while mostrando_ is true. Meanwhile the controls' own Click and Change handlers, which
 * write the properties, skip those echoes. HabilitaCheque ends each refresh so the bank and cheque
 * fields follow TipoPago.
 */
#include "platform/family/ZEVFormaDePago.h"

#include <algorithm>

#include "platform/forms/Form.h"
#include "runtime/Text.h"

namespace zev::family {
namespace {

constexpr const char* kCaption = "Forma de Pago";
// Index 0 is cash and 1 is cheque, the same order as the click handler's a.index test and
// Muestra's tipos_[0] and tipos_[1].
constexpr const char* kTipos[] = {"Efectivo", "Cheque"};
// The order is the row order Acomoda uses, and HabilitaCheque enables entries 1 and 2 as the bank
// and cheque labels.
constexpr const char* kEtiquetas[] = {"Forma de pago :", "Banco :", "Número de cheque :", "Importe a pagar :"};

// Rows of a label and what it names, from the frame's top.
constexpr int kMargen = 240;
// Row i's top is kPrimeraFila + i * kEntreFilas: the cheque row (i = 2) sits at 300 + 840 = 1140.
constexpr int kPrimeraFila = 300;
constexpr int kEntreFilas = 420;
constexpr int kAnchoEtiqueta = 1900;
constexpr int kAltoEtiqueta = 225;
constexpr int kAnchoTipo = 1300;
constexpr int kAltoTipo = 255;
constexpr int kAnchoBanco = 4200;
constexpr int kAltoLista = 315;
constexpr int kAnchoCampo = 2400;
constexpr int kAltoCampo = 285;
constexpr int kLargoCheque = 20;  // as the header keeps it

// The banks: a two-character code and the name, without the "no bank" row.
constexpr std::string_view kBancos =
    "SELECT Argumento, Funcion FROM PARAM WHERE Numero=? AND TRIM(Argumento) <> ? ORDER BY Argumento";
// A bank's name is cut to this many characters before it is trimmed, after its code and " - ".
constexpr long kAnchoNombreBanco = 36;

}  // namespace

ZEVFormaDePago::ZEVFormaDePago(forms::Form& f, std::string name, int index) : Frame(f, std::move(name), index) {
  // The controls are not made here; they are added to the parent form by Coloca or Enlaza,
  // whichever comes first.
  SetCaption(kCaption);
}

void ZEVFormaDePago::Coloca(int left, int top, int width, int height) {
  Move(left, top, width, height);
  // bancos_ stays null until CreaControles has run, so it marks whether the controls exist; Enlaza
  // tests it the same way.
  if (!bancos_) CreaControles();
  Acomoda();
}

void ZEVFormaDePago::CreaControles() {
  forms::Form& form = Parent();
  for (int i = 0; i < 4; ++i) {
    // The four labels share one name as a control array indexed 0 to 3.
    etiquetas_[i] = &form.Add<forms::Label>(Name() + "_lblEtiqueta", i, this);
    etiquetas_[i]->SetCaption(kEtiquetas[i]);
  }
  for (int i = 0; i < 2; ++i) {
    auto& tipo = form.Add<forms::OptionButton>(Name() + "_optTipoPago", i, this);
    tipo.SetCaption(kTipos[i]);
    tipo.On(forms::Event::Click, [this](forms::EventArgs& a) {
      if (mostrando_) return;
      // The option's index picks the code: 0 writes "E", 1 writes "C".
      tipoPago_ = std::string(a.index == 0 ? kEfectivo : kCheque);
      HabilitaCheque();
    });
    tipos_[i] = &tipo;
  }
  bancos_ = &form.Add<forms::ComboBox>(Name() + "_cboBanco", -1, this);
  bancos_->SetStyle(forms::ComboStyle::DropDownList);
  bancos_->On(forms::Event::Click, [this](forms::EventArgs&) {
    if (mostrando_) return;
    const int i = bancos_->ListIndex();
    // A negative index means nothing is chosen. codigos_ holds the entries' codes in list order,
    // so the index reads the code directly.
    codBanco_ = i < 0 ? std::string(kSinBanco) : codigos_[static_cast<std::size_t>(i)];
  });
  cheque_ = &form.Add<forms::TextBox>(Name() + "_txtNumCheque", -1, this);
  cheque_->SetMaxLength(kLargoCheque);
  cheque_->On(forms::Event::Change, [this](forms::EventArgs&) {
    // Muestra's SetText raises Change too; the guard keeps that from counting as typing.
    if (!mostrando_) numCheque_ = cheque_->Text();
  });
  monto_ = &form.Add<forms::TextBox>(Name() + "_txtMontoPagar", -1, this);
  monto_->SetAlignment(forms::Align::Right);
  // The amount is shown only: locked, skipped by TAB and drawn in the button colour.
  monto_->SetLocked(true);
  monto_->SetTabStop(false);
  monto_->SetBackColor(forms::colors::ButtonFace);
  // Shows whatever properties were set before the controls existed.
  Muestra();
}

void ZEVFormaDePago::Acomoda() {
  // With a 6000-wide frame, columna = 240 + 1900 + 60 = 2200 and ancho = 6000 - 2200 - 240 = 3560,
  // so the bank list gets min(4200, 3560) = 3560.
  const int columna = kMargen + kAnchoEtiqueta + 60;
  const int ancho = std::max(0, Width() - columna - kMargen);
  for (int i = 0; i < 4; ++i) etiquetas_[i]->Move(kMargen, kPrimeraFila + i * kEntreFilas + 30, kAnchoEtiqueta, kAltoEtiqueta);
  for (int i = 0; i < 2; ++i)
    tipos_[i]->Move(columna + i * (kAnchoTipo + 100), kPrimeraFila, std::min(kAnchoTipo, ancho / 2), kAltoTipo);
  bancos_->Move(columna, kPrimeraFila + kEntreFilas, std::min(kAnchoBanco, ancho), kAltoLista);
  cheque_->Move(columna, kPrimeraFila + 2 * kEntreFilas, std::min(kAnchoCampo, ancho), kAltoCampo);
  monto_->Move(columna, kPrimeraFila + 3 * kEntreFilas, std::min(kAnchoCampo, ancho), kAltoCampo);
}

void ZEVFormaDePago::Enlaza(db::Database& database) {
  if (!bancos_) CreaControles();
  // The two parameters bind PARAM's Numero and the one Argumento left out of the list.
  const auto filas = database.Query(kBancos, {"004", "00"});
  // Clearing and refilling the list may raise its Click; the guard keeps that from resetting
  // codBanco_.
  mostrando_ = true;
  bancos_->Clear();
  codigos_.clear();
  for (const auto& fila : filas) {
    // The code is the argument's first two characters, trimmed, the form MuestraBanco compares
    // against.
    const std::string codigo = rt::Trim(rt::Left(fila["Argumento"].Text(), 2));
    bancos_->AddItem(codigo + " - " + rt::Trim(rt::Left(fila["Funcion"].Text(), kAnchoNombreBanco)));
    codigos_.push_back(codigo);
  }
  mostrando_ = false;
  // Chooses the stored bank again in the new list, or nothing if it is not offered.
  MuestraBanco();
}

void ZEVFormaDePago::set_TipoPago(std::string_view v) {
  tipoPago_ = std::string(v);
  Muestra();
}

void ZEVFormaDePago::set_CodBanco(std::string_view v) {
  codBanco_ = std::string(v);
  MuestraBanco();
}

void ZEVFormaDePago::set_NumCheque(std::string_view v) {
  numCheque_ = std::string(v);
  Muestra();
}

void ZEVFormaDePago::set_MontoPagar(std::string_view v) {
  montoPagar_ = std::string(v);
  Muestra();
}

void ZEVFormaDePago::Muestra() {
  if (!bancos_) return;
  mostrando_ = true;
  // Any text other than "E" or "C", "X" among them, leaves both options unchosen.
  if (tipoPago_ == kEfectivo) tipos_[0]->SetValue(true);
  else if (tipoPago_ == kCheque) tipos_[1]->SetValue(true);
  else
    for (auto* tipo : tipos_) tipo->SetValue(false);
  cheque_->SetText(numCheque_);
  monto_->SetText(montoPagar_);
  mostrando_ = false;
  HabilitaCheque();
}

void ZEVFormaDePago::MuestraBanco() {
  if (!bancos_) return;
  // codBanco_ is trimmed before the search; "XX" or any code not in the list gives index -1, no
  // entry chosen.
  const auto found = std::find(codigos_.begin(), codigos_.end(), rt::Trim(codBanco_));
  mostrando_ = true;
  bancos_->SetListIndex(found == codigos_.end() ? -1 : static_cast<int>(found - codigos_.begin()));
  mostrando_ = false;
}

void ZEVFormaDePago::HabilitaCheque() {
  // Any type other than "C", "X" and "E" among them, disables the bank and cheque fields.
  const bool cheque = tipoPago_ == kCheque;
  for (int i : {1, 2}) etiquetas_[i]->SetEnabled(cheque);
  for (forms::Control* c : {static_cast<forms::Control*>(bancos_), static_cast<forms::Control*>(cheque_)}) {
    c->SetEnabled(cheque);
    // An enabled field is white and a disabled one takes the button colour, the amount box's
    // colour.
    c->SetBackColor(cheque ? forms::colors::White : forms::colors::ButtonFace);
  }
}

}  // namespace zev::family
