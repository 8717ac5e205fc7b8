/*
 * Assistant behind box 127. Three cells for boxes 202, 203 and 204 are loaded from and stored to
 * the SaldoAFavor rows, and each change recomputes the read-only total cell. Accept refuses when
 * 203 + 204 exceeds 202; otherwise it stores the three texts and hands back the total through
 * dTotal. Exit hands back the opening amount in the same display form. Once the declaration has
 * been sent, MuestraEnviada passes the three cells to SoloLectura and disables accept.
 */
#include "assistants/frmSaldoFavorEjercAnt.h"

#include <vector>

#include "assistants/CasillasDet.h"
#include "assistants/CeldaMonto.h"
#include "assistants/NombresControles.h"
#include "platform/family/Montos.h"
#include "platform/forms/Design.h"
#include "runtime/Format.h"

namespace zev::assistants {

namespace {

using namespace forms::design;

constexpr int kAyuda = 1032;
constexpr Rango kRango{declaration::Filas::SaldoAFavor};
// Box numbers that double as TxtValor member indices: 202 to 204 are the entry cells, and 127 is
// the total.
constexpr int kSaldo = 202, kAplicado2005 = 203, kAplicado2006 = 204, kTotal = 127;
// The display pattern dTotal is handed back in, on both accept and exit.
constexpr const char* kCaja = "(###,###,###,##0)";

constexpr forms::FormSpec kVentana{.caption = "Detalle Casilla 127 - Saldo a favor no  aplicado del ejercicio anterior",
                                   .left = 1560,
                                   .top = 1830,
                                   .width = 7035,
                                   .height = 2520 + kPieVentana,
                                   .border = forms::BorderStyle::FixedDialog,
                                   .controlBox = false,
                                   .minButton = false,
                                   .maxButton = false,
                                   .showInTaskbar = false};

// A row: the caption, the box's number and its cell.
// The captions in the small face: in the form's own they would wrap and lose their end.
constexpr Node Leyenda(int indice, const char* texto, int y) {
  return Text(kForm, ctl::lblTab3B, indice, texto).At(60, y, 4695, 315).Bordered().Face({"MS Sans Serif", 6.75});
}
constexpr Node Numero(int indice, const char* casilla, int y) {
  return Text(kForm, ctl::lblTab3B, indice, casilla)
      .At(4755, y, 495, 315)
      .Bordered()
      .Aligned(Align::Center)
      .Face({"MS Sans Serif", 8.25, true});
}
constexpr Node Celda(int casilla, int y, int orden) {
  // Member(casilla) makes the cell's index its box number, for example TxtValor(203). Each cell
  // takes at most 11 characters.
  return Field(kForm, ctl::TxtValor, 11, Align::Right, 0).Member(casilla).At(5235, y, 1695, 315).TabIndex(orden);
}

// The tab order runs through the three entry cells (0 to 2), then the total, Aceptar and Salir (3
// to 5). The total is also marked as no tab stop.
constexpr Node kArbol[] = {
    Text(kForm, ctl::lblCompras, 32, "Saldo a favor no aplicado del ejercicio anterior")
        .At(60, 180, 6885, 360)
        .Bordered()
        .Aligned(Align::Center),
    Leyenda(2, "Saldo a favor del ejercicio 2004 ", 600),
    Numero(1, "202", 600),
    Celda(kSaldo, 600, 0),
    Leyenda(40, "( - ) Saldo a favor del ejercicio 2004 aplicado en el ejercicio 2005", 915),
    Numero(7, "203", 915),
    Celda(kAplicado2005, 915, 1),
    Leyenda(17, "( - )  Saldo a favor del ejercicio 2004 aplicado en el ejercicio 2006", 1230),
    Numero(5, "204", 1230),
    Celda(kAplicado2006, 1230, 2),
    Text(kForm, ctl::Label1, -1, "Total :").At(4200, 1620, 495, 255),
    Numero(0, "127", 1560),
    Celda(kTotal, 1560, 3).ReadOnly().Colour(forms::colors::ButtonFace).NoTabStop(),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 0, "Aceptar").At(4020, 2100, 1220, 375).TabIndex(4),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 1, "&Salir").At(5325, 2100, 1220, 375).TabIndex(5),
};

}  // namespace

// Help number 1032 is handed to the base. Only the three entry cells get the unformatted amount
// cell behaviour; the total cell is computed.
frmSaldoFavorEjercAnt::frmSaldoFavorEjercAnt(shell::Context& ctx)
    : Asistente(ctx, "frmSaldoFavorEjercAnt", kAyuda) {
  forms::Build(*this, kVentana, kArbol);
  Expose("dTotal", dTotal);
  const CeldaMonto celda = CeldaMonto(ctx).SinFormato();
  for (int casilla : {kSaldo, kAplicado2005, kAplicado2006}) celda.Adjunta(TxtValor(casilla));
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<frmSaldoFavorEjercAnt>> frmSaldoFavorEjercAnt::Manejadores() {
  static const forms::On<frmSaldoFavorEjercAnt> kManejadores[] = {
      {ctl::TxtValor, forms::Event::Change, &frmSaldoFavorEjercAnt::TxtValor_Change},
      {ctl::cmdAccion, forms::Event::Click, &frmSaldoFavorEjercAnt::cmdAccion_Click},
  };
  return kManejadores;
}

// The box's own number is the cell of its row, and takes the amount in plain digits.
void frmSaldoFavorEjercAnt::Carga() {
  for (const auto& fila : CargaRango(ctx_, Clave(), kRango))
    TxtValor(fila.casilla).SetText(rt::Format(fila.valor, "#########0"));
}

void frmSaldoFavorEjercAnt::MuestraEnviada() {
  // Only the three entry cells are passed to SoloLectura here; the total cell was already
  // read-only in the tree.
  for (int casilla : {kSaldo, kAplicado2005, kAplicado2006}) SoloLectura(TxtValor(casilla), false);
  Get<forms::CommandButton>(ctl::cmdAccion, 0).SetEnabled(false);
}

// Parses a cell's text as an amount with family::Monto, whether it holds plain digits or the
// grouped form.
rt::Currency frmSaldoFavorEjercAnt::Valor(int casilla) const { return family::Monto(TxtValor(casilla).Text()); }

void frmSaldoFavorEjercAnt::TxtValor_Change(int) {
  // Works the total out again on every change. For example, 202 = 1000, 203 = 300 and 204 = 200
  // show "500". With 203 = 800 instead, the result is -100, which shows "0".
  const rt::Currency d = Valor(kSaldo) - (Valor(kAplicado2005) + Valor(kAplicado2006));
  TxtValor(kTotal).SetText(d >= rt::Currency() ? rt::Format(d, "###,###,###,##0") : "0");
}

void frmSaldoFavorEjercAnt::cmdAccion_Click(int index) {
  // Index 0 is Aceptar; any other index, in practice 1, is Salir.
  if (index == 0) Aceptar();
  else Salir();
}

void frmSaldoFavorEjercAnt::Aceptar() {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  // The hourglass is reset before the message so the refusal is not shown with a busy pointer. For
  // example, 500 against 300 + 300 is refused, while 500 against 300 + 200 passes.
  if (Valor(kAplicado2005) + Valor(kAplicado2006) > Valor(kSaldo)) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    ctx_.desktop.MsgBox(" La casilla 202 no puede ser menor a la suma de la casilla 203 + 204.", forms::mb::Critical,
                        Caption());
    return;
  }
  // The texts are stored in box order: 202, 203, 204.
  const std::vector<std::string> valores{TxtValor(kSaldo).Text(), TxtValor(kAplicado2005).Text(),
                                         TxtValor(kAplicado2006).Text()};
  // The first step stores the three cells for sRuc; the second sets dTotal from the total cell in
  // the display pattern.
  Acepta([&] { GrabaRango(ctx_, sRuc, kRango, valores); },
         [&] { dTotal = rt::Format(TxtValor(kTotal).Text(), kCaja); });
}

// The box keeps the amount it showed when the dialog opened, in its display form.
void frmSaldoFavorEjercAnt::Salir() {
  // Abs turns a negative preset into its positive amount; for example, "-20" is handed back as 20
  // in the display pattern.
  dTotal = rt::Format(rt::Abs(rt::Currency::FromVal(dTotal)), kCaja);
  Sale();
}

}  // namespace zev::assistants
