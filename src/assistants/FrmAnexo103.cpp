/*
 * Builds and runs two item assistants: box 103 (additions, on two pages under a scroll bar) and
 * box 105 (deductions, on one page). A Ficha holds each window's size, box range, items and
 * surrounding layout. ArbolPartidas turns a Ficha into control nodes, forms::Build makes the
 * window, and Enlaza wires the amount cells and the shared handlers. AsistentePartidas loads the
 * range into the cells, totals them on every change, and on Aceptar writes every cell back over
 * the whole range. 103 adds page turning; 105 stretches its rows and window for captions longer
 * than two lines.
 */
#include "assistants/FrmAnexo103.h"

#include <algorithm>
#include <span>
#include <string>

#include "assistants/Arbol.h"
#include "assistants/NombresControles.h"
#include "platform/family/Montos.h"
#include "platform/forms/Design.h"
#include "runtime/Format.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::assistants {

namespace {

using namespace forms::design;
using family::Monto;

// The help context id that both dialogs pass to Asistente.
constexpr int kAyuda = 1045;
// The thousands-grouped mask used both for loaded amounts and for the total.
constexpr const char* kMostrado = "#,###,###,##0";

// One kind of addition or deduction: the page it is on, its text and its legal basis (none
// when the text holds it or it has none). Its box is the range's first plus its index.
struct Partida {
  // 1 or 2; only 103 uses it, to choose the frame an item goes in.
  int pagina;
  const char* texto;
  const char* base;
  int lineas = 2;  // in the deductions' face, where the text or its basis is wider than the label
};

// The order fixes each item's box and cell: item i is box Primera()+i and TxtMonto(i). The 27
// entries put indexes 0 to 12 on page 1 and 13 to 26 on page 2.
constexpr Partida kAdiciones[] = {
    {1, "Mayor depreciación como consecuencia de revaluaciones voluntarias.",
     "Base legal: inciso l) del Articulo 44 del TUO de la Ley del impuesto a la Renta"},
    {1, "Depreciaciones de activo fijo en exceso.",
     "Base Legal : Inc f) del Artículo 37, 39 y 40 del TUO de la Ley del Impuesto a la Renta  y Artículo 22 del "
     "Reglamento"},
    {1, "Mermas y desmedros de existencias no sustentados.",
     "Base Legal : Inc f) del Artículo 37 del TUO de la Ley del Impuesto a la Renta "},
    {1, "Adiciones por arrendamiento financiero.", "Base Legal : D.Leg 299 y modificatorias"},
    {1,
     "La amortización de llaves, marcas,patentes,procedimientos de fabricación,juanillos y otros activos intangibles "
     "similares.",
     "Base Legal :  Inc. g) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
    {1, "Agregados para lo señalado en el Artídulo 63 en empresas de construcción o similares.",
     "Base Legal : Artículo 63 del TUO de la Ley del Impuesto a la Renta "},
    {1, "Gastos Personales y de sustento del contribuyente y sus familiares.",
     "Base Legal : Inc. a) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
    {1, "El Impuesto a la Renta.", "Base Legal :  Inc. b) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
    {1, "Multas, recargos, intereses moratorios y sanciones.",
     "Base Legal :  Inc. c) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
    {1, "Donaciones y cualquier acto de liberalidad.",
     "Base Legal :  Inc. d) del Artículo 44 de la Ley del Imp. a la Renta"},
    {1, "Sumas Invertidas en adquisición de bienes o mejoras de carácter permanente cargado a gastos.",
     "Base Legal :  Inc. e) del Artículo 44 y Artículo 41 del TUO de la Ley del Impuesto a la Renta "},
    {1,
     "Las asignaciones destinadas a la constitución de reservas o provisiones cuya deducción no admite la Ley del Imp. "
     "a la Renta.",
     "Base Legal :  Inc. f) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
    {1, "Parte que exceda el porcentaje usual de comisiones mercantiles originadas en el exterior.",
     "Base Legal : Inc. h) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
    {2,
     "Gastos cuya documentación sustentatoria no cumpla con los requisitos y caract. establecidas en el Regl. de Comp. "
     "de Pago.",
     "Base Legal : Inc j) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
    {2, "El Impuesto General a las Ventas que grava el retiro de bienes.",
     "Base Legal : Inc k) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
    {2, "Impuesto a la Renta de Terceros asumido por el contribuyente.",
     "Base Legal : Artículo 47 del TUO de la Ley del Impuesto a la Renta "},
    {2, "La parte de los intereses que no excede el monto de los ingresos por intereses exonerados.",
     "Base Legal :  Inc. a) del Artículo 37 del TUO de la Ley del Impuesto a la Renta "},
    {2, "Castigos por deudas incobrables que incumplen con los requisitos legales.",
     "Base Legal : Inc. i) del Artículo 37 del TUO de la Ley del Impuesto a la Renta   e Inc. g) del Artículo 21 del "
     "Reglamento"},
    {2, "Provisiones por  deudas de cobranza dudosa que incumplen con los requisitos legales.",
     "Base Legal : Inc. i) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. f) del Artículo 21 del "
     "Reglamento"},
    {2, "Exceso de remuneraciones al Directorio (6% de la utilidad comercial).",
     "Base Legal : Inc. m) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. l) del Artículo 21 del "
     "Reglamento"},
    {2, "Exceso de gastos de Representación (0.5  %  ingresos  brutos,  límite 40 UIT) .",
     "Base Legal : Inc. q) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. m)  del Artículo 21 del "
     "Reglamento"},
    {2, "Exceso de viaticos cargados a gastos.",
     "Base Legal : Inc. r) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  y  Artículo 21 del Reglamento"},
    {2, "Exceso de Gastos sustentados con boleta de venta.",
     "Base Legal : Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. ñ) del Artículo 21 del Reglamento"},
    {2, "Gastos no devengados cargados a resultados.",
     "Base Legal :  Inc. a) del Artículo 57 del TUO de la Ley del Impuesto a la Renta "},
    {2, "Gastos de ejercicios anteriores.",
     "Base Legal :  Inc. a) del Artículo 57 del TUO de la Ley del Impuesto a la Renta "},
    {2, "Costos y/o Gastos pagados sin utilizar Medios de Pago. Base Legal: artículo 8° de la Ley 28194", nullptr},
    {2, "Otros", nullptr},
};

// Eight items. The first and third set lineas to 3 and 4, because in the larger face their basis
// wraps onto more lines.
constexpr Partida kDeducciones[] = {
    {1, "Depreciaciones de activo fijo.",
     "Base Legal : Inc. f) del Artículo 37, 39 y 40 del TUO de la Ley del Impuesto a la Renta y Artículo 22 del "
     "Reglamento",
     3},
    {1, "Deducciones por arrendamiento financiero.", "Base Legal : Artículo 19 del D.Leg 299 y D.S. 559-84-EFC"},
    {1,
     "La amortización de llaves, marcas,patentes,procedimientos de fabricación,juanillos y otros activos intangibles "
     "similares.",
     "Base Legal :  Inc. g) del Artículo 44 del TUO de la Ley del Impuesto a la Renta  e Inc. a) del Artículo 25 del "
     "Reglamento",
     4},
    {1, "Deducciones  para lo señalado en el Artídulo 63 en empresas de construcción o similares.",
     "Base Legal : Artículo 63 del TUO de la Ley del Impuesto a la Renta  y Artículo 36 del Reglamento"},
    {1, "Dividendos Percibidos.", "Artículo 24-B del TUO de la Ley del Impuesto a la Renta"},
    {1, "Ingresos financieros exonerados.",
     "Base Legal : Inc. a) del Artículo 37 del TUO de la Ley del Impuesto a la Renta "},
    {1, "Deducciones por personal con discapacidad empleado.",
     "Base Legal: Inc. z) del Artículo 37 del TUO de la Ley del Impuesto a la Renta."},
    {1, "Otros", nullptr},
};

// The captions' faces: the additions' small enough for an item text and its legal basis a line
// each; the deductions' larger, a row taller where its caption takes more lines.
constexpr double kLetraAdicion = 6.75;
constexpr double kLetraDeduccion = 8.25;
constexpr int kLineaDeduccion = 195;  // a line of the deductions' face

// The last cell of each page of 103 turns the page with Enter.
constexpr int kUltimaPagina1 = 12;
// 26 is the last index of kAdiciones, so Enter there goes back to page 1.
constexpr int kUltimaPagina2 = 26;

struct Rect {
  int x, y, ancho, alto;
};
// What stands around the items: the two headings, the total with its label, the buttons.
struct Pie {
  const char* tipo;
  Rect tipoEn, montoEn;
  const char* etiqueta;
  Rect etiquetaEn, totalEn;
  int xBotones, yBotones;

  // The total and the buttons `dy` lower, under items that took more room.
  Pie Bajado(int dy) const {
    // A copy in which only the label, the total and the buttons move; the two headings keep their
    // place.
    Pie p = *this;
    p.etiquetaEn.y += dy;
    p.totalEn.y += dy;
    p.yBotones += dy;
    return p;
  }
};

// One of the two dialogs: its window, its boxes and their clauses, its items.
struct Ficha {
  const char* nombre;
  const char* titulo;
  int ancho, alto;
  Rango rango;
  std::span<const Partida> partidas;
  Pie pie;

  forms::FormSpec Ventana(int extra = 0) const {
    // extra grows the window by what taller rows added, and kPieVentana is added to every height.
    return forms::FixedDialog(titulo, ancho, alto + extra + kPieVentana);
  }
};

// The footer coordinates sit under the pages' frames, which the constructor places at y 360.
constexpr Ficha k103{"FrmAnexo103",
                     "Asistente de Cálculo de Casilla 103",
                     9465,
                     6825,
                     {declaration::Filas::Adiciones},
                     kAdiciones,
                     {"Tipo de Adición", {60, 60, 7830, 255}, {7875, 60, 1275, 255}, "Total Adiciones :",
                      {6420, 6240, 1215, 270}, {7860, 6180, 1305, 345}, 3555, 6405}};
// These footer coordinates suit rows of two lines only; the constructor moves them down with
// Bajado(extra).
constexpr Ficha k105{"FrmAnexo105",
                     "Asistente de Cálculo de Casilla 105",
                     9330,
                     5475,
                     {declaration::Filas::Deducciones},
                     kDeducciones,
                     {"Tipo de Deducción", {45, 120, 7815, 495}, {7860, 120, 1305, 495}, "Total Deducciones :",
                      {4980, 4500, 1515, 270}, {7860, 4440, 1305, 345}, 3375, 4905}};

// An amount cell ends at its page's right edge (9085), whole on screen.
constexpr int kAnchoCelda = 1285;

// The controls of one of the two windows.
class ArbolPartidas : public Arbol {
 public:
  using Arbol::Agrega;
  // A row of items: the caption on the left, the text and its legal basis a line each, and
  // the amount cell on the right, the index its place in the tab order; a caption taller than
  // the row (`altoTexto`) leaves its cell the row's height.
  void Fila(In pagina, int i, const Partida& p, int top, int alto, double letra, int altoTexto = 0) {
    // Guarda keeps the joined text alive in the tree until Build, because the node holds only its
    // pointer; an item without a basis points straight at its static text.
    const char* titulo = Guarda(p.base ? std::string(p.texto) + "\n" + p.base : p.texto);
    // The label takes the taller of the row and the caption: a three-line deduction is 465 + 195 =
    // 660 high while its cell stays 465.
    Agrega(Text(pagina, ctl::lblPartida, i, titulo)
               .At(0, top, 7815, std::max(alto, altoTexto))
               .Bordered()
               .Face({"MS Serif", letra}));
    // The cell joins the TxtMonto array at index i, the same index Carga works out from the box
    // number; TabIndex(i) makes Tab follow the item order.
    Agrega(Field(pagina, ctl::TxtMonto, 13, Align::Right, 0).Member(i).At(7800, top, kAnchoCelda, alto).TabIndex(i));
  }
  // Headings, total and buttons.
  void Agrega(const Pie& pie) {
    const forms::FontSpec negrita{"MS Sans Serif", 8.25, true};
    // Places a node at one of the Pie rectangles.
    const auto en = [](const Node& n, const Rect& r) { return n.At(r.x, r.y, r.ancho, r.alto); };
    Agrega(en(Text(kForm, ctl::lblTipo, -1, pie.tipo), pie.tipoEn).Face(negrita).Aligned(Align::Center));
    Agrega(en(Text(kForm, ctl::lblMonto, -1, "      Monto"), pie.montoEn).Face(negrita));
    Agrega(en(Text(kForm, ctl::lblTotal, -1, pie.etiqueta), pie.etiquetaEn));
    // The total takes no input and no tab stop; only TxtMonto_Change writes it.
    Agrega(en(Field(kForm, ctl::TxtTotal, 0, Align::Right, 0), pie.totalEn)
               .Disabled()
               .Colour(forms::colors::ButtonFace)
               .NoTabStop());
    // TabIndex 40 and 41 put the buttons after every cell (26 at most) and after the scroll bar
    // (30).
    Agrega(Button(kForm, ctl::CmdGrabar, "&Aceptar").At(pie.xBotones, pie.yBotones, 1305, 375).TabIndex(40));
    Agrega(Button(kForm, ctl::cmdCancelar, "&Cancelar").At(pie.xBotones + 1320, pie.yBotones, 1305, 375).TabIndex(41));
  }
};

}  // namespace

// ---- what 103 and 105 share -------------------------------------------------------------------

AsistentePartidas::AsistentePartidas(shell::Context& ctx, std::string nombre, const Rango& rango)
    : Asistente(ctx, std::move(nombre), kAyuda), rango_(rango) {}

void AsistentePartidas::Enlaza(const CeldaMonto& celda) {
  // Every cell gets the CeldaMonto behaviour before the shared Change and Click handlers are
  // bound.
  celda.AdjuntaTodas(Array<forms::TextBox>(ctl::TxtMonto));
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<AsistentePartidas>> AsistentePartidas::Manejadores() {
  // One static table serves every dialog of this class; Bind ties its member pointers to the
  // instance.
  static const forms::On<AsistentePartidas> kManejadores[] = {
      {ctl::TxtMonto, forms::Event::Change, &AsistentePartidas::TxtMonto_Change},
      {ctl::CmdGrabar, forms::Event::Click, &AsistentePartidas::CmdGrabar_Click},
      {ctl::cmdCancelar, forms::Event::Click, &AsistentePartidas::cmdCancelar_Click},
  };
  return kManejadores;
}

void AsistentePartidas::Carga() {
  // Only stored rows reach a cell, and a row for box Primera()+4 fills TxtMonto(4); cells of boxes
  // without a row are left as they are.
  for (const auto& fila : CargaRango(ctx_, Clave(), rango_))
    TxtMonto(fila.casilla - rango_.Primera()).SetText(rt::Format(fila.valor, kMostrado));
}

void AsistentePartidas::MuestraEnviada() {
  // Locked rather than disabled, so the amounts can still take the focus while no input is
  // accepted.
  for (const auto& [i, celda] : Array<forms::TextBox>(ctl::TxtMonto)) SoloLectura(*celda, false);
  // Hidden, so a sent copy can only be left through Cancelar.
  Get<forms::CommandButton>(ctl::CmdGrabar).SetVisible(false);
}

// Any change, typed or loaded, totals every cell; the total has no lower bound.
void AsistentePartidas::TxtMonto_Change(int) {
  // Recomputed from all the cells on each change, not adjusted by the one that changed, so loaded
  // and typed values are counted the same way.
  rt::Currency suma;
  for (const auto& [i, celda] : Array<forms::TextBox>(ctl::TxtMonto)) suma += Monto(celda->Text());
  Get<forms::TextBox>(ctl::TxtTotal).SetText(rt::Format(suma, kMostrado));
}

void AsistentePartidas::CmdGrabar_Click() {
  std::vector<std::string> valores;
  // Values are taken in array order, so index i is written as box Primera()+i; blank cells leave
  // no row.
  for (const auto& [i, celda] : Array<forms::TextBox>(ctl::TxtMonto)) valores.push_back(celda->Text());
  // dTotal is read from the total cell only once the write has committed.
  Acepta([&] { GrabaRango(ctx_, sRuc, rango_, valores); },
         [&] { dTotal = Monto(Get<forms::TextBox>(ctl::TxtTotal).Text()); });
}

void AsistentePartidas::cmdCancelar_Click() {
  // Sale sets the pointer back to Default before unloading.
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  Sale();
}

// ---- 103: two pages --------------------------------------------------------------------------

FrmAnexo103::FrmAnexo103(shell::Context& ctx) : AsistentePartidas(ctx, k103.nombre, k103.rango) {
  ArbolPartidas arbol;
  // Both pages take the same place in the window; only the one the scroll bar names is visible.
  arbol.Agrega(Frame(kForm, ctl::fraAdicion01, -1).At(60, 360, 9085, 5835).Borderless());
  arbol.Agrega(Frame(kForm, ctl::fraAdicion02, -1).At(60, 360, 9085, 5775).Borderless().Hidden());
  // Page 2 starts at index 13.
  const int primeraDe2 = kUltimaPagina1 + 1;
  // On page 2, indexes 13 to 24 take rows 0 to 11 at a 420 pitch, so the row of index 24 ends at
  // 4620 + 405 = 5025. Indexes 25 and 26 then go at 5025 and 5295, each 285 high.
  for (int i = 0; i < static_cast<int>(k103.partidas.size()); ++i) {
    const Partida& p = k103.partidas[static_cast<std::size_t>(i)];
    // The row within its page: index 13 is row 0 of page 2.
    const int k = p.pagina == 1 ? i : i - primeraDe2;
    // The two one-line captions close page 2 in narrower rows.
    if (i >= kUltimaPagina2 - 1)
      arbol.Fila(Inside(ctl::fraAdicion02), i, p, 5025 + 270 * (i - (kUltimaPagina2 - 1)), 285, kLetraAdicion);
    else
      arbol.Fila(Inside(p.pagina == 1 ? ctl::fraAdicion01 : ctl::fraAdicion02), i, p, 420 * k, 405, kLetraAdicion);
  }
  // TabIndex 30 puts the scroll bar after every cell and before the buttons.
  arbol.Agrega(Fixed(Kind::ScrollBar, kForm, ctl::VScroll1).At(9180, 480, 255, 5715).TabIndex(30));
  arbol.Agrega(k103.pie);
  forms::Build(*this, k103.Ventana(), arbol.Nodos());
  auto& paginas = Get<forms::ScrollBar>(ctl::VScroll1);
  // Value 1 is page 1 and value 2 is page 2; with LargeChange 1, a click in the track turns
  // exactly one page.
  paginas.SetRange(1, 2);
  paginas.SetValue(1);
  paginas.LargeChange = 1;
  Expose("sCasilla481", sCasilla481);
  Expose("sCasilla483", sCasilla483);
  // 103's Enter goes to TxtMonto_Enter for page turns; its own handlers are bound after the shared
  // ones.
  Enlaza(CeldaMonto(ctx).ConEnter([this](forms::TextBox& celda) { TxtMonto_Enter(celda); }));
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<FrmAnexo103>> FrmAnexo103::Manejadores() {
  static const forms::On<FrmAnexo103> kManejadores[] = {
      {ctl::VScroll1, forms::Event::Change, &FrmAnexo103::VScroll1_Change},
      {ctl::VScroll1, forms::Event::Scroll, &FrmAnexo103::VScroll1_Change},
  };
  return kManejadores;
}

// The scroll bar's value is the page shown, its first cell taking the focus.
void FrmAnexo103::VScroll1_Change() {
  // Any value other than 1 shows page 2.
  const bool primera = Get<forms::ScrollBar>(ctl::VScroll1).Value() == 1;
  Get<forms::Frame>(ctl::fraAdicion01).SetVisible(primera);
  Get<forms::Frame>(ctl::fraAdicion02).SetVisible(!primera);
  // The focus goes to the first cell of the page shown, 0 or 13.
  TxtMonto(primera ? 0 : kUltimaPagina1 + 1).SetFocus();
}

void FrmAnexo103::TxtMonto_Enter(forms::TextBox& celda) {
  auto& paginas = Get<forms::ScrollBar>(ctl::VScroll1);
  // Enter on cell 12 turns to page 2 and on cell 26 back to page 1; on any other cell it acts as
  // TAB.
  if (celda.Index() == kUltimaPagina1) paginas.SetValue(2);
  else if (celda.Index() == kUltimaPagina2) paginas.SetValue(1);
  else shell::ModFuncionesGenerales::EnviaTecla(*this, "TAB");
}

// ---- 105: one page ---------------------------------------------------------------------------

FrmAnexo105::FrmAnexo105(shell::Context& ctx) : AsistentePartidas(ctx, k105.nombre, k105.rango) {
  ArbolPartidas arbol;
  // extra is the sum over the deductions: (3-2)*195 + (4-2)*195 = 585.
  int extra = 0;  // what captions of more than two lines add to the rows under them
  for (const Partida& p : k105.partidas) extra += (p.lineas - 2) * kLineaDeduccion;
  // The frame grows by extra so the taller rows fit inside it.
  arbol.Agrega(Frame(kForm, ctl::fraDeduccion, -1).At(60, 660, 9135, 3795 + extra).Borderless());
  const int ultima = static_cast<int>(k105.partidas.size()) - 1;
  int bajada = 0;
  for (int i = 0; i <= ultima; ++i) {
    const Partida& p = k105.partidas[static_cast<std::size_t>(i)];
    const int mas = (p.lineas - 2) * kLineaDeduccion;
    // The last row is 405 high and every other row 465, all at a 480 pitch.
    const int alto = i == ultima ? 405 : 465;
    // Row i sits at 480*i plus what taller captions above it added: index 1 at 480 + 195 = 675,
    // and index 3 at 1440 + 585 = 2025.
    arbol.Fila(Inside(ctl::fraDeduccion), i, p, 480 * i + bajada, alto, kLetraDeduccion, alto + mas);
    bajada += mas;
  }
  // The total and the buttons move down by the same 585.
  arbol.Agrega(k105.pie.Bajado(extra));
  // The window height gains extra as well, on top of kPieVentana.
  forms::Build(*this, k105.Ventana(extra), arbol.Nodos());
  // 105 keeps the default Enter, a TAB, and binds no handlers beyond the shared ones.
  Enlaza(CeldaMonto(ctx));
}

}  // namespace zev::assistants
