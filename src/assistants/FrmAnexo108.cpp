/*
 * The loss-compensation dialog for box 108 has eight amount cells: members 0 to 3 are the yearly
 * balances and members 4 to 7 the matching compensations. Carga fills them from the declaration
 * rows of the loss range. Each change re-sums both columns and, when box 106 is zero, copies each
 * balance into its compensation and locks that cell. Accept runs Valida, writes all eight cells in
 * member order and hands back the compensation total. Cancel must pass the same checks unless the
 * view is historic.
 */
#include "assistants/FrmAnexo108.h"

#include <string>
#include <vector>

#include "assistants/CasillasDet.h"
#include "assistants/CeldaMonto.h"
#include "assistants/NombresControles.h"
#include "platform/family/Montos.h"
#include "platform/forms/Design.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"

namespace zev::assistants {

namespace {

using namespace forms::design;
using family::Monto;

constexpr int kAyuda = 1045;
constexpr const char* kTitulo = "Asistente de Cálculo de Casilla 108";
constexpr Rango kRango{declaration::Filas::Perdidas};
// Member kAnios + k is the compensation of year kPrimerAnio + k. For example, member 6 (4 + 2)
// pairs with balance member 2, year 2003.
constexpr int kAnios = 4;  // a balance and a compensation for each year from kPrimerAnio
constexpr int kPrimerAnio = 2001;
constexpr const char* kMostrado = "#,###,###,##0";

constexpr const char* kFaltaSaldo =
    "Deberá ingresar información en todas las casillas. En caso no tener información que registrar, consigne cero (0)";
constexpr const char* kExcedeRenta =
    "El total de compensación de pérdidas no puede ser mayor que la Renta Neta del ejercicio (Casilla 106)";

constexpr forms::FontSpec kNegrita{"MS Sans Serif", 8.25, true};
constexpr forms::FontSpec kAnio{"Arial", 9.75};
constexpr auto kGris = forms::colors::ScrollBars;

// A bordered, centred caption.
constexpr Node Rotulo(forms::In en, const char* nombre, int indice, const char* texto, int x, int y, int ancho,
                      int alto, forms::FontSpec letra) {
  return Text(en, nombre, indice, texto).At(x, y, ancho, alto).Bordered().Aligned(Align::Center).Face(letra);
}

// Rows inside the frame are 420 twips apart, so Y(4) would be 1680, the position that kFilaTotal
// names for the totals row.
constexpr int Y(int fila) { return 420 * fila; }
constexpr int kFilaTotal = 1680;

// Members 4 to 7 start read-only and grey, but TxtMonto_Change sets their lock and colour again on
// every change, so these settings hold only until the first change.
constexpr Node kArbol[] = {
    Text(kForm, ctl::Label2, -1, "DETERMINACION DE LA PERDIDA COMPENSABLE").At(870, 120, 3975, 255),
    Rotulo(kForm, ctl::lblTitulo, 0, "Ejercicio", 315, 480, 1200, 525, kNegrita),
    Rotulo(kForm, ctl::lblTitulo, 1, " Saldo de pérdidas  al 31/12/2005", 1545, 480, 2025, 525, kNegrita),
    Rotulo(kForm, ctl::lblTitulo, 2, "Compensación de Pérdidas", 3600, 480, 1905, 525, kNegrita),
    Frame(kForm, ctl::fraDeduccion, -1).At(300, 1020, 5235, 2115).Borderless().Colour(kGris),
    Rotulo(Inside(ctl::fraDeduccion), ctl::lblAnio, 0, "2001", 0, Y(0), 1215, 405, kAnio),
    Rotulo(Inside(ctl::fraDeduccion), ctl::lblAnio, 1, "2002", 0, Y(1), 1215, 405, kAnio),
    Rotulo(Inside(ctl::fraDeduccion), ctl::lblAnio, 2, "2003", 0, Y(2), 1215, 405, kAnio),
    Rotulo(Inside(ctl::fraDeduccion), ctl::lblAnio, 3, "2004", 0, Y(3), 1215, 405, kAnio),
    Field(Inside(ctl::fraDeduccion), ctl::TxtMonto, 13, Align::Right, 0).Member(0).At(1200, Y(0), 2100, 405).TabIndex(0),
    Field(Inside(ctl::fraDeduccion), ctl::TxtMonto, 13, Align::Right, 0).Member(1).At(1200, Y(1), 2100, 405).TabIndex(1),
    Field(Inside(ctl::fraDeduccion), ctl::TxtMonto, 13, Align::Right, 0).Member(2).At(1200, Y(2), 2100, 405).TabIndex(2),
    Field(Inside(ctl::fraDeduccion), ctl::TxtMonto, 13, Align::Right, 0).Member(3).At(1200, Y(3), 2100, 405).TabIndex(3),
    Field(Inside(ctl::fraDeduccion), ctl::TxtMonto, 13, Align::Right, 0).Member(4).At(3300, Y(0), 1925, 405).TabIndex(4)
        .ReadOnly().Colour(kGris),
    Field(Inside(ctl::fraDeduccion), ctl::TxtMonto, 13, Align::Right, 0).Member(5).At(3300, Y(1), 1925, 405).TabIndex(5)
        .ReadOnly().Colour(kGris),
    Field(Inside(ctl::fraDeduccion), ctl::TxtMonto, 13, Align::Right, 0).Member(6).At(3300, Y(2), 1925, 405).TabIndex(6)
        .ReadOnly().Colour(kGris),
    Field(Inside(ctl::fraDeduccion), ctl::TxtMonto, 13, Align::Right, 0).Member(7).At(3300, Y(3), 1925, 405).TabIndex(7)
        .ReadOnly().Colour(kGris),
    Rotulo(Inside(ctl::fraDeduccion), ctl::lblAnio, 4, "Total", 0, kFilaTotal, 1215, 405, kAnio),
    Field(Inside(ctl::fraDeduccion), ctl::TxtTotal, 0, Align::Right, 0).At(1200, kFilaTotal, 2100, 405).Disabled()
        .Colour(kGris).NoTabStop(),
    Field(Inside(ctl::fraDeduccion), ctl::TxtTotalCP, 0, Align::Right, 0).At(3300, kFilaTotal, 1925, 405).Disabled()
        .Colour(kGris).NoTabStop(),
    Button(kForm, ctl::CmdGrabar, "&Aceptar").At(2895, 3405, 1305, 375).TabIndex(8),
    Button(kForm, ctl::cmdCancelar, "&Cancelar").At(4215, 3405, 1305, 375).TabIndex(9),
};

}  // namespace

FrmAnexo108::FrmAnexo108(shell::Context& ctx) : Asistente(ctx, "FrmAnexo108", kAyuda) {
  // The build has to come first, because the lines that follow look up TxtMonto and the handlers'
  // controls by name.
  forms::Build(*this, forms::FixedDialog(kTitulo, 5910, 3990 + kPieVentana), kArbol);
  Expose("sValor106", sValor106);
  Expose("sValor107", sValor107);
  // One CeldaMonto setup is attached to all eight amount cells, balances and compensations alike.
  CeldaMonto(ctx).AdjuntaTodas(Array<forms::TextBox>(ctl::TxtMonto));
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<FrmAnexo108>> FrmAnexo108::Manejadores() {
  static const forms::On<FrmAnexo108> kManejadores[] = {
      {ctl::TxtMonto, forms::Event::Change, &FrmAnexo108::TxtMonto_Change},
      {ctl::CmdGrabar, forms::Event::Click, &FrmAnexo108::CmdGrabar_Click},
      {ctl::cmdCancelar, forms::Event::Click, &FrmAnexo108::cmdCancelar_Click},
  };
  return kManejadores;
}

void FrmAnexo108::Carga() {
  // A row's box number minus the range's first box gives the member. A box five past the first
  // lands in member 5, the 2002 compensation. Boxes without a row leave their cell as built.
  for (const auto& fila : CargaRango(ctx_, Clave(), kRango))
    TxtMonto(fila.casilla - kRango.Primera()).SetText(rt::Format(fila.valor, kMostrado));
}

void FrmAnexo108::MuestraEnviada() {
  // Every cell becomes read-only, the frame is disabled and Accept is hidden, so Cancel is the
  // only way out.
  for (const auto& [i, celda] : Array<forms::TextBox>(ctl::TxtMonto)) SoloLectura(*celda, true);
  Get<forms::Frame>(ctl::fraDeduccion).SetEnabled(false);
  Get<forms::CommandButton>(ctl::CmdGrabar).SetVisible(false);
}

// Without net income nothing can be compensated but what the balances hold: each compensation
// follows its balance, and setting it changes it again only while it differs.
void FrmAnexo108::TxtMonto_Change(int) {
  // Blank cells add nothing. Both totals are rebuilt from all eight cells on every change,
  // whichever cell fired it.
  rt::Currency saldos, compensaciones;
  for (int k = 0; k < kAnios; ++k) {
    saldos += Monto(TxtMonto(k).Text());
    compensaciones += Monto(TxtMonto(kAnios + k).Text());
  }
  Get<forms::TextBox>(ctl::TxtTotal).SetText(rt::Format(saldos, kMostrado));
  Get<forms::TextBox>(ctl::TxtTotalCP).SetText(rt::Format(compensaciones, kMostrado));
  // Any nonzero box 106 frees the compensations. Otherwise each one is locked, greyed and given
  // its balance's text.
  const bool libres = sValor106 != rt::Currency();
  for (int k = 0; k < kAnios; ++k) {
    auto& compensacion = TxtMonto(kAnios + k);
    compensacion.SetLocked(!libres);
    compensacion.SetBackColor(libres ? forms::colors::White : forms::colors::ButtonFace);
    // For example, a balance of "1,200" makes its compensation "1,200", so with box 106 at zero
    // both totals show the same sum.
    if (!libres) compensacion.SetText(TxtMonto(k).Text());
  }
}

void FrmAnexo108::Rechaza(std::string_view mensaje) {
  ctx_.desktop.MsgBox(mensaje, forms::mb::Critical | forms::mb::OKOnly, Caption());
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
}

bool FrmAnexo108::Valida() {
  // If all four balances are blank the form passes at once, even if compensations were typed.
  bool sinSaldos = true;
  for (int k = 0; k < kAnios; ++k) sinSaldos = sinSaldos && TxtMonto(k).Text().empty();
  if (sinSaldos) return true;
  bool falla = false;
  // The loop stops at the first failing year. A blank balance is reported before any excess. With
  // 2002's balance 500 and compensation 800, the message names 2002 (kPrimerAnio + 1).
  for (int k = 0; k < kAnios && !falla; ++k) {
    if (TxtMonto(k).Text().empty()) {
      Rechaza(kFaltaSaldo);
      falla = true;
    } else if (Monto(TxtMonto(kAnios + k).Text()) > Monto(TxtMonto(k).Text())) {
      Rechaza("La Compensación de pérdidas consignadas para el año " + rt::CStr(kPrimerAnio + k) +
              " no puede ser mayor que el saldo de pérdidas de dicho año ");
      falla = true;
    }
  }
  // Blank compensations are refused only while they are editable. The first compensation's lock
  // stands for all four, since TxtMonto_Change locks them together.
  if (!falla && !TxtMonto(kAnios).Locked()) {
    for (int k = 0; k < kAnios && !falla; ++k) {
      if (!TxtMonto(kAnios + k).Text().empty()) continue;
      Rechaza(kFaltaSaldo);
      falla = true;
    }
  }
  // Checked even after a failure above, so two messages can follow one another.
  if (sValor106 > rt::Currency() && Monto(Get<forms::TextBox>(ctl::TxtTotalCP).Text()) > sValor106 &&
      !(sValor107 > rt::Currency())) {
    // For example, box 106 = 1,000, compensation total 1,500 and box 107 = 0 gives this message. A
    // positive box 107 lets the same amounts pass.
    Rechaza(kExcedeRenta);
    return false;
  }
  return !falla;
}

void FrmAnexo108::CmdGrabar_Click() {
  // On a failed check, Rechaza puts the pointer back to default.
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  if (!Valida()) return;
  std::vector<std::string> valores;
  // All eight texts go in member order, blanks included, so the write matches the range box by
  // box.
  for (const auto& [i, celda] : Array<forms::TextBox>(ctl::TxtMonto)) valores.push_back(celda->Text());
  // The total handed back is the compensation total, not the balance total.
  Acepta([&] { GrabaRango(ctx_, sRuc, kRango, valores); },
         [&] { dTotal = Monto(Get<forms::TextBox>(ctl::TxtTotalCP).Text()); });
}

// A sent declaration's amounts cannot be changed, so they are not checked: the read-only view
// always closes.
void FrmAnexo108::cmdCancelar_Click() {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  if (bHistorico || Valida()) Sale();
}

}  // namespace zev::assistants
