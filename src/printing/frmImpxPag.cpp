/*
 * Asks for a range of pages of the report just generated, before it is previewed. The constructor
 * builds the controls from kArbol and binds the handlers of Manejadores, and Form_Load proposes
 * page 1 as the start. Preliminar checks both boxes with RangoRechazado against
 * ctx.impresion.iTotalHojas. When the range passes, it stores the range in ctx.impresion, sets
 * bRangoPaginas and opens the preview. Cancelar clears bRangoPaginas and unloads the form.
 */
#include "printing/frmImpxPag.h"

#include <limits>

#include "platform/forms/Design.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"
#include "shell/ModObjetos.h"

namespace zev::printing {

namespace {

using namespace forms::design;

// The buttons' row ends at 2445: the height leaves room below it under this desktop's title bar.
constexpr forms::FormSpec kVentana = forms::FixedDialog(nullptr, 5625, 2985);

// The page total shows in the gap of the first line.
constexpr const char* kAviso =
    "El reporte generado contiene                  páginas. \r\n"
    "\r\n"
    "Si su consulta contiene más de 10 páginas puede\r\n"
    "ocasionar la caida del programa debido a la saturación de \r\n"
    "la memoria de la computadora.\r\n"
    "Se recomienda imprimir en rangos no mayores a 10 páginas.";

// Shared by the warning and the page-total box, so the total matches the warning's text.
constexpr forms::FontSpec kNegrita{.name = "MS Sans Serif", .size = 8.25, .bold = true};

// txtTotPaginas lies over the gap in the warning's first line. Both are at y 120, borderless and
// button-face coloured, so the total reads as part of the sentence.
constexpr Node kArbol[] = {
    Fixed(Kind::TextBox, kForm, "Text1", -1, kAviso)
        .At(120, 120, 5385, 1335)
        .MultiLine()
        .ReadOnly()
        .NoTabStop()
        .Borderless()
        .Colour(forms::colors::ButtonFace)
        .Face(kNegrita),
    Fixed(Kind::TextBox, kForm, "txtTotPaginas")
        .At(2580, 120, 555, 255)
        .Aligned(forms::Align::Center)
        .ReadOnly()
        .NoTabStop()
        .Borderless()
        .Colour(forms::colors::ButtonFace)
        .Face(kNegrita),
    forms::tree::Frame(kForm, "Frame1", -1, "Imprimir").At(120, 1560, 3615, 825),
    Fixed(Kind::Label, Inside("Frame1"), "Label1", -1, "&Desde :").At(180, 375, 660, 255),
    Fixed(Kind::TextBox, Inside("Frame1"), "txtPagDesde")
        .At(840, 330, 855, 315)
        .TabIndex(0)
        .Colour(forms::colors::White),
    Fixed(Kind::Label, Inside("Frame1"), "Label2", -1, "&Hasta :").At(1890, 375, 660, 255),
    Fixed(Kind::TextBox, Inside("Frame1"), "txtPagHasta")
        .At(2550, 330, 855, 315)
        .TabIndex(1)
        .Colour(forms::colors::White),
    Button(kForm, "cmdAccion", "&Preliminar").Member(0).At(3975, 1650, 1335, 375).TabIndex(2).Default(),
    Button(kForm, "cmdAccion", "&Cancelar").Member(1).At(3975, 2070, 1335, 375).TabIndex(3),
};

// The cmdAccion indexes set by Member(0) and Member(1).
enum Accion { kPreliminar = 0, kCancelar = 1 };

// Allows digits, '.', space and backspace; any other key is dropped.
bool TeclaDePagina(int k) {
  return (k >= '0' && k <= '9') || k == '.' || k == forms::keys::Space || k == forms::keys::Back;
}

}  // namespace

frmImpxPag::frmImpxPag(shell::Context& ctx) : Form(ctx.desktop, "frmImpxPag"), ctx_(ctx) {
  forms::Build(*this, kVentana, kArbol);
  forms::Bind(*this, Manejadores());
}

// Both page boxes share one KeyPress handler.
std::span<const forms::On<frmImpxPag>> frmImpxPag::Manejadores() {
  static const forms::On<frmImpxPag> kManejadores[] = {
      {"cmdAccion", forms::Event::Click, &frmImpxPag::cmdAccion_Click},
      {"txtPagDesde", forms::Event::KeyPress, &frmImpxPag::txtPagina_KeyPress},
      {"txtPagHasta", forms::Event::KeyPress, &frmImpxPag::txtPagina_KeyPress},
  };
  return kManejadores;
}

// The last page is left empty, so the user must type it.
void frmImpxPag::Form_Load() { Get<forms::TextBox>("txtPagDesde").SetText("1"); }

void frmImpxPag::txtPagina_KeyPress(int& keyAscii) {
  // Enter moves to the next control and is not typed.
  if (keyAscii == forms::keys::Return) {
    shell::ModFuncionesGenerales::EnviaTecla(*this, "TAB");
    keyAscii = 0;
  }
  if (!TeclaDePagina(keyAscii)) keyAscii = 0;
}

// An index other than these two does nothing.
void frmImpxPag::cmdAccion_Click(int index) {
  if (index == kPreliminar) {
    Preliminar();
  } else if (index == kCancelar) {
    ctx_.impresion.bRangoPaginas = false;
    Unload();
  }
}

// The checks run in order and the first failure is returned; only the two empty-box rejections
// name a box. With 12 pages, 0 to 5 fails on the start, 13 to 20 on the start's bound and 3 to 2
// on the order. 3 to 3 and 3 to 99 both pass, since the last page is not checked against the
// total.
std::optional<frmImpxPag::Rechazo> frmImpxPag::RangoRechazado(const std::string& desde,
                                                               const std::string& hasta) const {
  const double inicio = rt::Val(desde);
  if (rt::Trim(desde).empty()) return Rechazo{"Ingrese página de inicio.", "txtPagDesde"};
  if (inicio <= 0) return Rechazo{"Página inicial debe ser a partir de 1."};
  if (inicio > ctx_.impresion.iTotalHojas)
    return Rechazo{"Página inicial no debe ser mayor a total de páginas del reporte."};
  if (rt::Trim(hasta).empty()) return Rechazo{"Ingrese página de Fin.", "txtPagHasta"};
  if (rt::Val(hasta) < inicio) return Rechazo{"Página de Inicio debe ser mayor a página de Fin."};
  return std::nullopt;
}

void frmImpxPag::Preliminar() {
  const std::string desde = Get<forms::TextBox>("txtPagDesde").Text();
  const std::string hasta = Get<forms::TextBox>("txtPagHasta").Text();
  if (const auto rechazo = RangoRechazado(desde, hasta)) {
    ctx_.desktop.MsgBox(rechazo->mensaje, forms::mb::Critical, Caption());
    // The user goes on typing where the page is missing.
    if (rechazo->cajaVacia) Get<forms::TextBox>(rechazo->cajaVacia).SetFocus();
    return;
  }
  auto& impresion = ctx_.impresion;
  impresion.iPagDesde = rt::CInt(rt::Val(desde));
  // A last page past what a page number can hold means "to the end".
  const double fin = rt::Round(rt::Val(hasta));
  // 40000 exceeds 32767 and becomes the page total; 12.6 rounds to 13.
  impresion.iPagHasta = fin > std::numeric_limits<std::int16_t>::max() ? impresion.iTotalHojas : rt::CInt(fin);
  // Set only after a range passes, and before the preview opens.
  impresion.bRangoPaginas = true;
  shell::ModObjetos::AbreVistaPrevia(ctx_, Tag, "Vprevia");
}

}  // namespace zev::printing
