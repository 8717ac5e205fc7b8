/*
 * The payments-on-account dialog for box 128 builds its sixteen-month grid at run time through
 * Arbol. Carga reads kind-"4" rows from TMPACTA by each month's PerPag while two CambiosRetenidos
 * hold back the month totals and the grand total until every cell is filled. Each typed amount
 * recomputes its month total, whose change re-sums the grand total. Accept writes all sixteen
 * rows, blank cells as kBlanco, after deleting the kind. Import clears the grid through Limpia.
 */
#include "assistants/FrmAnexo128.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "assistants/ActaMensual.h"
#include "assistants/Arbol.h"
#include "assistants/CeldaMonto.h"
#include "assistants/NombresControles.h"
#include "engine/RotulosCampos.h"
#include "platform/family/Montos.h"
#include "platform/forms/Design.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace zev::assistants {

namespace {

using namespace forms::design;
using family::Monto;

constexpr int kAyuda = 1032;
constexpr const char* kTitulo = "Asistente de Cálculo de Casilla 128";
constexpr const char* kTipo = "4";
constexpr const char* kImportador = "FrmImportar";
constexpr int kMeses = 16;
// An amount TMPACTA takes for a blank cell: it refuses the empty text.
constexpr const char* kBlanco = " ";

// The four amounts of a month, left to right, in the order of the row's columns.
constexpr std::array<const char*, 4> kMontos{ctl::TxtUtilSaldo, ctl::TxtCompen, ctl::TxtOtrosCred, ctl::TxtPagos};

constexpr int kAlto = 285, kAncho = 1335;
// Index 0 is the month label, 1 to 4 the amounts in kMontos order, and 5 the month total. kTitulos
// uses the same indices.
constexpr std::array<int, 6> kColumnas{135, 1395, 2730, 4065, 5400, 6735};  // month, four amounts, total
constexpr std::array<int, kMeses> kFilas{795,  1080, 1350, 1635, 1905, 2190, 2460, 2745,
                                         3015, 3285, 3570, 3840, 4125, 4395, 4665, 4950};
using declaration::kRotulosActa128;
using declaration::RotuloDe;
constexpr const char* kTitulos[] = {RotuloDe(kRotulosActa128, "per_pag"), RotuloDe(kRotulosActa128, "saluti"),
                                    RotuloDe(kRotulosActa128, "compen"),  RotuloDe(kRotulosActa128, "otrcre"),
                                    RotuloDe(kRotulosActa128, "pago_r"),  "Total"};

void Construye(forms::Form& f, const shell::Context& ctx) {
  Arbol arbol;
  arbol.Agrega(Text(kForm, ctl::Label1, -1,
                    "Pagos a cuenta mensuales del ejercicio (sin incluir ITAN o monto acreditado contra el ITAN)  :")
                   .At(165, 30, 7110, 270));
  for (int k = 0; k < static_cast<int>(kColumnas.size()); ++k)
    arbol.Agrega(Text(kForm, ctl::lblTitulo, k, kTitulos[k])
                     .At(kColumnas[static_cast<std::size_t>(k)], 315, k == 0 ? 1260 : kAncho, 495)
                     .Bordered()
                     .Aligned(Align::Center));
  // Tab order runs month by month through the four amounts, so the 64 cells take 0 to 63. Importar
  // then takes 64, Aceptar 65 and Cancelar 66.
  int orden = 0;
  for (int i = 1; i <= kMeses; ++i) {
    const int y = kFilas[static_cast<std::size_t>(i - 1)];
    const int corre = i == kMeses ? -15 : 0;  // the last row stands a little further left
    arbol.Agrega(Text(kForm, ctl::lblMes, i, arbol.Guarda(RotuloMes(ctx, i)))
                     .At(kColumnas[0] + corre, y, 1260, kAlto)
                     .Bordered()
                     .Aligned(Align::Center));
    for (std::size_t k = 0; k < kMontos.size(); ++k)
      arbol.Agrega(Field(kForm, kMontos[k], 13, Align::Right, 0)
                       .Member(i)
                       .At(kColumnas[k + 1] + corre, y, kAncho, kAlto)
                       .TabIndex(orden++));
    // The month total is disabled and skipped by Tab; only CalcularTotal writes it.
    arbol.Agrega(Field(kForm, ctl::TxtTotal, 0, Align::Right, 0).Member(i).At(kColumnas[5] + corre, y, kAncho, kAlto)
                     .Disabled().Colour(forms::colors::ButtonFace).NoTabStop());
  }
  arbol.Agrega(Text(kForm, ctl::Label2, -1, "Total importe :").At(5385, 5295, 1335, kAlto));
  arbol.Agrega(Field(kForm, ctl::TxtTotalImp, 0, Align::Right, 0).At(6735, 5250, kAncho, kAlto).Disabled()
                   .Colour(forms::colors::ButtonFace).NoTabStop());
  arbol.Agrega(Button(kForm, ctl::CmdImportar, "&Importar").At(120, 5625, 1305, 375).TabIndex(orden++));
  arbol.Agrega(Button(kForm, ctl::CmdGrabar, "&Aceptar").At(5505, 5625, 1305, 375).TabIndex(orden++));
  arbol.Agrega(Button(kForm, ctl::cmdCerrar, "&Cancelar").At(6825, 5625, 1305, 375).TabIndex(orden));
  forms::Build(f, forms::FixedDialog(kTitulo, 8265, 6060 + kPieVentana), arbol.Nodos());
}

}  // namespace

FrmAnexo128::FrmAnexo128(shell::Context& ctx) : Asistente(ctx, "FrmAnexo128", kAyuda) {
  Construye(*this, ctx);
  const CeldaMonto celda(ctx);
  // One CeldaMonto setup serves all four amount arrays, members 1 to 16 each.
  for (const char* nombre : kMontos) celda.AdjuntaTodas(Array<forms::TextBox>(nombre));
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<FrmAnexo128>> FrmAnexo128::Manejadores() {
  static const forms::On<FrmAnexo128> kManejadores[] = {
      {ctl::TxtUtilSaldo, forms::Event::Change, &FrmAnexo128::Monto_Change},
      {ctl::TxtCompen, forms::Event::Change, &FrmAnexo128::Monto_Change},
      {ctl::TxtOtrosCred, forms::Event::Change, &FrmAnexo128::Monto_Change},
      {ctl::TxtPagos, forms::Event::Change, &FrmAnexo128::Monto_Change},
      {ctl::TxtTotal, forms::Event::Change, &FrmAnexo128::TxtTotal_Change},
      {ctl::CmdGrabar, forms::Event::Click, &FrmAnexo128::CmdGrabar_Click},
      {ctl::cmdCerrar, forms::Event::Click, &FrmAnexo128::cmdCerrar_Click},
      {ctl::CmdImportar, forms::Event::Click, &FrmAnexo128::CmdImportar_Click},
  };
  return kManejadores;
}

std::span<const char* const> FrmAnexo128::Montos() { return kMontos; }

void FrmAnexo128::Carga() {
  SetCaption(kTitulo);
  const auto llena = [this] {
    const auto filas = LeeActa(ctx_, kTipo);
    for (int i = 1; i <= kMeses; ++i) {
      // A month without a row is skipped and keeps whatever its cells already hold.
      const auto fila = filas.find(PerPag(ctx_, i));
      if (fila == filas.end()) continue;
      const auto& f = fila->second;
      // These fields follow kMontos order, so montos[k] lands in column k + 1.
      const std::array<const std::string*, 4> montos{&f.saluti, &f.compen, &f.otrcre, &f.pago_r};
      for (std::size_t k = 0; k < kMontos.size(); ++k)
        Get<forms::TextBox>(kMontos[k], i).SetText(MontoMostrado(*montos[k]));
    }
  };
  // The outer holder wraps the inner one. Month totals noted during llena are recomputed by
  // CalcularTotal, and only then is TxtTotal_Change run for the noted grand total.
  totalImporte_.Durante([&] { meses_.Durante(llena, [this](int i) { CalcularTotal(i); }); },
                        [this](int i) { TxtTotal_Change(i); });
}

void FrmAnexo128::MuestraEnviada() {
  for (const char* nombre : kMontos)
    for (const auto& [i, celda] : Array<forms::TextBox>(nombre)) SoloLectura(*celda, false);
  Get<forms::CommandButton>(ctl::CmdGrabar).SetVisible(false);
  Get<forms::CommandButton>(ctl::CmdImportar).SetVisible(false);
}

void FrmAnexo128::Form_Activate() { Get<forms::TextBox>(ctl::TxtUtilSaldo, 1).SetFocus(); }

void FrmAnexo128::Monto_Change(int index) {
  // Outside a held load the month total is recomputed at once.
  if (!meses_.Anota(index)) CalcularTotal(index);
}

// A month's total may be negative (an imported correction); only the grand total stops at 0.
void FrmAnexo128::CalcularTotal(int i) {
  rt::Currency total;
  // For example, 100, -30, 0 and a blank give 70. The result is not floored at 0.
  for (const char* nombre : kMontos) total += Monto(Get<forms::TextBox>(nombre, i).Text());
  Get<forms::TextBox>(ctl::TxtTotal, i).SetText(rt::Format(total, kMontoMostrado));
}

void FrmAnexo128::TxtTotal_Change(int) {
  // Every month's change sums them all: one noted change stands for every one.
  if (totalImporte_.Anota(0)) return;
  rt::Currency suma;
  for (const auto& [i, total] : Array<forms::TextBox>(ctl::TxtTotal)) suma += Monto(total->Text());
  // For example, months of 500 and -700 sum to -200, which is shown as 0.
  Get<forms::TextBox>(ctl::TxtTotalImp).SetText(rt::Format(std::max(suma, rt::Currency()), kMontoMostrado));
}

void FrmAnexo128::CmdGrabar_Click() {
  std::vector<std::vector<std::string>> filas;
  for (int i = 1; i <= kMeses; ++i) {
    auto& montos = filas.emplace_back();
    for (const char* nombre : kMontos) {
      const std::string& celda = Get<forms::TextBox>(nombre, i).Text();
      // A blank or all-space cell is stored as kBlanco. Any other text is reformatted with
      // kMontoEditado.
      montos.push_back(rt::Trim(celda).empty() ? kBlanco : rt::Format(celda, kMontoEditado));
    }
  }
  Acepta(
      [&] {
        // The kind's old rows go first, then one row per month, from filas[0] for month 1 up to
        // filas[15] for month 16.
        BorraActa(ctx_, kTipo);
        for (int i = 1; i <= kMeses; ++i)
          GrabaFilaActa(ctx_, kTipo, PerPag(ctx_, i), filas[static_cast<std::size_t>(i - 1)]);
      },
      [&] { dTotal = Monto(Get<forms::TextBox>(ctl::TxtTotalImp).Text()); });
}

void FrmAnexo128::cmdCerrar_Click() { Sale(); }

void FrmAnexo128::CmdImportar_Click() {
  // The taxpayer is placed in the shared context before the importer opens.
  ctx_.sRucDecl = sRuc;
  Importa(kImportador, [this] { Limpia(); });
}

// The cells first: their changes fill the totals, which are blanked after them.
void FrmAnexo128::Limpia() {
  for (const char* nombre : kMontos)
    for (const auto& [i, celda] : Array<forms::TextBox>(nombre)) celda->SetText("");
  // Blanking the cells first lets their Change events refill the totals. The totals are then
  // cleared last, so they stay blank.
  for (const auto& [i, total] : Array<forms::TextBox>(ctl::TxtTotal)) total->SetText("");
  Get<forms::TextBox>(ctl::TxtTotalImp).SetText("");
}

}  // namespace zev::assistants
