/*
 * One monthly-amount dialog serves boxes 126, 130 and 131, each described by a Cronograma.
 * Construye lays out one label and one cell per month from primera to ultima, plus a total and
 * buttons. Carga names the texts after sCasilla, loads the kind's rows while the total waits, and
 * hands that total back at once. Accept replaces the kind's rows with only the filled months.
 * Import appears only where the Cronograma names an importer.
 */
#include "assistants/FrmAnexoMensual.h"

#include <algorithm>
#include <cstdint>
#include <utility>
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

// Ninguno builds no button, Oculto builds it hidden and disabled, and Visible shows it. Only
// Ninguno stops MuestraEnviada from touching the button.
enum class BotonImportar : std::uint8_t { Ninguno, Oculto, Visible };

// What one of the three dialogs is: its schedule, its texts, its import and its layout
// (twips; every row from `yPrimera` to `yUltima`, evenly).
struct Cronograma {
  const char* nombre;
  const char* tipo;  // tipo_asist of its rows
  int primera, ultima;  // its cells; the index is the month (13 to 16: the next year's)
  const char* mes;  // the column headings
  const char* monto;
  const char* encabezado;
  const char* etiquetaFija;  // the total's label when it does not follow the box
  bool totalTexto;           // the router reads dTotal as a text
  BotonImportar boton;
  const char* importador;  // the import dialog; none: no import
  int ancho, alto;
  int yEncabezado, yTitulos, yPrimera, yUltima, yTotal, yBotones;
};

// Box 126 covers months 4 to 12 in nine rows under kind "7". Its import button is hidden and never
// bound, since importador is null.
const Cronograma kAnexo126{"FrmAnexo126",
                           "7",
                           4,
                           12,
                           declaration::RotuloDe(declaration::kRotulosActa126, "per_pag"),
                           declaration::RotuloDe(declaration::kRotulosActa126, "saluti"),
                           "Pagos a cuenta del Impuesto a la Renta acreditados contra el ITAN :",
                           nullptr,
                           false,
                           BotonImportar::Oculto,
                           nullptr,
                           4200,
                           4890,
                           165,
                           720,
                           1290,
                           3525,
                           3840,
                           4305};
// Box 130 covers months 1 to 12 under kind "8", with a fixed total label, no import, and the total
// also handed back as text.
const Cronograma kAnexo130{"FrmAnexo130",
                           "8",
                           1,
                           12,
                           declaration::RotuloDe(declaration::kRotulosActa130, "per_pag"),
                           declaration::RotuloDe(declaration::kRotulosActa130, "saluti"),
                           "Retenciones Renta 3ra Categoría (Art. 73-B de la Ley del Impto a la Rta, 54-A del Reg.) :",
                           "Total Casilla 130 :",
                           true,
                           BotonImportar::Ninguno,
                           nullptr,
                           4185,
                           5490,
                           105,
                           600,
                           1170,
                           4245,
                           4560,
                           4965};
// Box 131 covers months 4 to 16, running into the next year, under kind "9", with a visible
// import.
const Cronograma kAnexo131{"FrmAnexo131",
                           "9",
                           4,
                           16,
                           declaration::RotuloDe(declaration::kRotulosActa131, "per_pag"),
                           declaration::RotuloDe(declaration::kRotulosActa131, "saluti"),
                           "Pagos del ITAN :",
                           nullptr,
                           false,
                           BotonImportar::Visible,
                           "frmImportAnticipo",
                           4200,
                           6015,
                           165,
                           720,
                           1290,
                           4665,
                           5040,
                           5505};

namespace {

using namespace forms::design;
using family::Monto;

constexpr int kAyuda = 1032;
constexpr int kAlto = 285;
constexpr int kXMes = 360, kAnchoMes = 1620;
constexpr int kXCelda = 1980, kAnchoCelda = 1515;
constexpr int kAnchoBoton = 1305, kAltoBoton = 375;
constexpr int kAltoTitulos = 555;
// This mask is used only for the text total handed back on Accept.
constexpr const char* kCasillaTexto = "(###,###,###,##0)";

void Construye(forms::Form& f, const shell::Context& ctx, const Cronograma& c) {
  Arbol arbol;
  arbol.Agrega(Text(kForm, ctl::Label1, 5, "").At(165, c.yEncabezado, 3750, 390));
  arbol.Agrega(Text(kForm, ctl::lblA131, 15, "").At(kXMes, c.yTitulos, kAnchoMes, kAltoTitulos).Bordered()
                   .Aligned(Align::Center));
  arbol.Agrega(Text(kForm, ctl::lblA131, 16, "").At(kXCelda, c.yTitulos, kAnchoCelda, kAltoTitulos).Bordered()
                   .Aligned(Align::Center));
  const int filas = c.ultima - c.primera;
  int orden = 0;
  for (int i = c.primera; i <= c.ultima; ++i) {
    // Rows are spread evenly. For box 126, month 8 gives 1290 + 2235 × 4 / 8 = 2407 after integer
    // division. A single-month schedule would divide by 1 instead of 0.
    const int y = c.yPrimera + (c.yUltima - c.yPrimera) * (i - c.primera) / (filas == 0 ? 1 : filas);
    arbol.Agrega(Text(kForm, ctl::lblMes, i, arbol.Guarda(RotuloMes(ctx, i))).At(kXMes, y, kAnchoMes, kAlto).Bordered()
                     .Aligned(Align::Center));
    arbol.Agrega(Field(kForm, ctl::TxtUtilSaldo, 13, Align::Right, 0).Member(i).At(kXCelda, y, kAnchoCelda, kAlto)
                     .TabIndex(orden++));
  }
  // With a fixed label the text goes in Label2. Otherwise Label1 member 0 stays blank until Carga
  // writes the box number into it.
  if (c.etiquetaFija)
    arbol.Agrega(Text(kForm, ctl::Label2, -1, c.etiquetaFija).At(kXMes, c.yTotal, kAnchoMes - 60, kAlto)
                     .Aligned(Align::Right));
  else
    arbol.Agrega(Text(kForm, ctl::Label1, 0, "").At(kXMes, c.yTotal, kAnchoMes - 60, kAlto).Aligned(Align::Right));
  arbol.Agrega(Field(kForm, ctl::TxtTotal, 0, Align::Right, 0).At(kXCelda, c.yTotal, kAnchoCelda, kAlto).Disabled()
                   .Colour(forms::colors::ButtonFace).NoTabStop());
  if (c.boton != BotonImportar::Ninguno) {
    auto importar = Button(kForm, ctl::CmdImportar, "&Importar").At(120, c.yBotones, kAnchoBoton, kAltoBoton)
                        .TabIndex(orden++);
    arbol.Agrega(c.boton == BotonImportar::Oculto ? importar.Hidden().Disabled() : importar);
  }
  arbol.Agrega(Button(kForm, ctl::CmdGrabar, "&Aceptar").At(1425, c.yBotones, kAnchoBoton, kAltoBoton).TabIndex(orden++));
  arbol.Agrega(Button(kForm, ctl::cmdCerrar, "&Cancelar").At(2745, c.yBotones, kAnchoBoton, kAltoBoton).TabIndex(orden));
  // No caption is given here; Carga sets it from sCasilla.
  forms::Build(f, forms::FixedDialog(nullptr, c.ancho, c.alto + kPieVentana), arbol.Nodos());
}

}  // namespace

FrmAnexoMensual::FrmAnexoMensual(shell::Context& ctx, const Cronograma& cronograma)
    : Asistente(ctx, cronograma.nombre, kAyuda), c_(cronograma) {
  Construye(*this, ctx, c_);
  Expose("sCasilla", sCasilla);
  // The text total is exposed only for schedules that set totalTexto.
  if (c_.totalTexto) Expose("dTotal", dTotalTexto_);
  CeldaMonto(ctx).AdjuntaTodas(Array<forms::TextBox>(ctl::TxtUtilSaldo));
  forms::Bind(*this, Manejadores());
  forms::Bind(*this, ManejadoresImportar());
}

std::span<const forms::On<FrmAnexoMensual>> FrmAnexoMensual::Manejadores() {
  static const forms::On<FrmAnexoMensual> kManejadores[] = {
      {ctl::TxtUtilSaldo, forms::Event::Change, &FrmAnexoMensual::TxtUtilSaldo_Change},
      {ctl::CmdGrabar, forms::Event::Click, &FrmAnexoMensual::CmdGrabar_Click},
      {ctl::cmdCerrar, forms::Event::Click, &FrmAnexoMensual::cmdCerrar_Click},
  };
  return kManejadores;
}

std::span<const forms::On<FrmAnexoMensual>> FrmAnexoMensual::ManejadoresImportar() const {
  static const forms::On<FrmAnexoMensual> kImportar[] = {
      {ctl::CmdImportar, forms::Event::Click, &FrmAnexoMensual::CmdImportar_Click},
  };
  // With no importer the span is empty, so the hidden button of box 126 gets no handler.
  if (!c_.importador) return {};
  return kImportar;
}

void FrmAnexoMensual::Carga() {
  // sCasilla must already be set by the router, since every caption is built from it here.
  SetCaption("Asistente de Cálculo de Casilla " + sCasilla);
  if (!c_.etiquetaFija) Get<forms::Label>(ctl::Label1, 0).SetCaption("Total Casilla " + sCasilla + " :");
  Get<forms::Label>(ctl::lblA131, 15).SetCaption(c_.mes);
  Get<forms::Label>(ctl::lblA131, 16).SetCaption(c_.monto);
  Get<forms::Label>(ctl::Label1, 5).SetCaption(c_.encabezado);
  ctx_.sRucDecl = sRuc;
  // Every cell filled by the load is noted instead of summed, and TxtUtilSaldo_Change runs once
  // afterwards.
  total_.Durante(
      [this] {
        const auto filas = LeeActa(ctx_, c_.tipo);
        for (int i = c_.primera; i <= c_.ultima; ++i) {
          const auto fila = filas.find(PerPag(ctx_, i));
          if (fila != filas.end()) TxtUtilSaldo(i).SetText(MontoMostrado(fila->second.saluti));
        }
      },
      [this](int i) { TxtUtilSaldo_Change(i); });
  // The loaded total is handed back right away, so closing without Accept still leaves dTotal
  // equal to the stored months.
  EntregaTotal(false);
}

void FrmAnexoMensual::MuestraEnviada() {
  for (const auto& [i, celda] : Array<forms::TextBox>(ctl::TxtUtilSaldo)) SoloLectura(*celda, false);
  Get<forms::CommandButton>(ctl::CmdGrabar).SetVisible(false);
  if (c_.boton != BotonImportar::Ninguno) Get<forms::CommandButton>(ctl::CmdImportar).SetVisible(false);
}

void FrmAnexoMensual::Form_Activate() { TxtUtilSaldo(c_.primera).SetFocus(); }

// A withdrawal cannot make the box negative: the total stops at 0.
void FrmAnexoMensual::TxtUtilSaldo_Change(int) {
  // Every cell's change sums them all: one noted change stands for every one.
  if (total_.Anota(0)) return;
  rt::Currency suma;
  for (const auto& [i, celda] : Array<forms::TextBox>(ctl::TxtUtilSaldo)) suma += Monto(celda->Text());
  // For example, 300 and -500 sum to -200, which is shown as 0.
  Get<forms::TextBox>(ctl::TxtTotal).SetText(rt::Format(std::max(suma, rt::Currency()), kMontoMostrado));
}

void FrmAnexoMensual::EntregaTotal(bool alAceptar) {
  const std::string total = Get<forms::TextBox>(ctl::TxtTotal).Text();
  dTotal = Monto(total);
  // On Accept the text form uses the parenthesis mask. After a load it is dTotal's own ToString.
  if (c_.totalTexto) dTotalTexto_ = alAceptar ? rt::Format(total, kCasillaTexto) : dTotal.ToString();
}

// Only the months with an amount leave a row; a cell holding 0 leaves one of "0".
void FrmAnexoMensual::CmdGrabar_Click() {
  std::vector<std::pair<std::string, std::string>> filas;
  for (int i = c_.primera; i <= c_.ultima; ++i) {
    const std::string& celda = TxtUtilSaldo(i).Text();
    // Blank or all-space cells are skipped. For example, "1,500" in month 5 leaves one row holding
    // 1,500 in kMontoEditado form under that month's PerPag.
    if (!rt::Trim(celda).empty()) filas.emplace_back(PerPag(ctx_, i), rt::Format(celda, kMontoEditado));
  }
  Acepta(
      [&] {
        // The kind is cleared first, so months left blank lose any row they had before.
        BorraActa(ctx_, c_.tipo);
        for (const auto& [mes, monto] : filas) GrabaFilaActa(ctx_, c_.tipo, mes, {&monto, 1});
      },
      [&] { EntregaTotal(true); });
}

void FrmAnexoMensual::cmdCerrar_Click() { Sale(); }

void FrmAnexoMensual::CmdImportar_Click() {
  Importa(c_.importador, [this] { Limpia(); });
}

void FrmAnexoMensual::Limpia() {
  // The total is cleared after the cells, whose Change events would otherwise have refilled it.
  for (const auto& [i, celda] : Array<forms::TextBox>(ctl::TxtUtilSaldo)) celda->SetText("");
  Get<forms::TextBox>(ctl::TxtTotal).SetText("");
}

}  // namespace zev::assistants
