/*
 * The inconsistency viewer shows the file named by sNombreArchivo in a read-only box. Aceptar
 * leaves "A" in sAceptaMens and unloads; Imprimir calls ImprimeInconsistencias. That names the
 * print job after the file and runs Imprime. A runtime error there abandons the job, restores the
 * pointer and is reported through kFallos. Imprime reads the file again, prints the heading, then
 * each line numbered and wrapped, paging by rows. It ends with the count and a frame around the
 * list.
 */
#include "shell/FrmConsist.h"

#include "platform/forms/Design.h"
#include "platform/printer/Wrap.h"

#include <string>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/TextFile.h"
#include "shell/RespuestasError.h"

namespace zev::shell {

namespace {

using namespace forms::design;

constexpr forms::FormSpec kVentana{
    .caption = "Inconsistencias detectadas", .left = 390, .top = 1950, .width = 8250, .height = 4125, .controlBox = false};

constexpr Node kArbol[] = {
    Fixed(Kind::Label, kForm, "Label1", -1, "En su declaración se han detectado las siguientes inconsistencias :")
        .At(120, 120, 7800, 255),
    Fixed(Kind::TextBox, kForm, "TxtPreliminar")
        .At(120, 480, 7800, 2580)
        .TabIndex(0)
        .ReadOnly()
        .MultiLine()
        .Face({.name = "Courier New", .size = 8.25}),
    Button(kForm, "CmdImprimir", "&Imprimir").At(5160, 3180, 1335, 375).TabIndex(1),
    Button(kForm, "CmdGrabar", "&Aceptar").At(6585, 3180, 1335, 375).TabIndex(2),
};

// The printed list, in twips from the page's top-left corner.
struct Hoja {
  int xFecha, yFecha;
  int xTitulo, yTitulo;
  int xHora, yHora;
  int xDeclaracion, yDeclaracion;
  int xLinea, yPrimeraLinea, paso;
  // Counts printed rows, continuation rows of a wrapped message included, not messages.
  int lineasPorPagina;
  int xTotal;
  int xMarco1, yMarco1, xMarco2;
  int xFinLinea;  // where a message's text must end: inside the frame, clear of its side
  int tamano;
};
// With these values the rows of a page sit at 1000, 1270 and on, down to 1000 + 270 × 39 = 11530
// for the 40th.
constexpr Hoja kHoja{.xFecha = 400, .yFecha = 300, .xTitulo = 4500, .yTitulo = 300, .xHora = 400, .yHora = 570,
                     .xDeclaracion = 3500, .yDeclaracion = 570, .xLinea = 400, .yPrimeraLinea = 1000, .paso = 270,
                     .lineasPorPagina = 40, .xTotal = 500, .xMarco1 = 300, .yMarco1 = 720, .xMarco2 = 10000,
                     .xFinLinea = 9900, .tamano = 8};

// What the user is told when the printout fails.
constexpr RespuestaError kFallos[] = {
    {55, nullptr},  // the file is already open
    {380, "No Existe Información a Imprimir.Verifique."},
    {482, "No existe una impresora seleccionada.Verifique."},
    {20545, "La Impresión ha sido Cancelada."},
};

// A printout that fails is abandoned, not printed half, and a later one starts on a clean page.
void AbandonaDocumento(printer::Canvas& printer) {
  try {
    printer.KillDoc();
  } catch (const rt::RuntimeError&) {
    // The first failure is the one the user hears about.
  }
}

void Imprime(Context& ctx, printer::Canvas& printer) {
  // One reading of the clock, so the printed date and time belong to the same moment.
  const rt::DateTime ahora = ctx.clock.Now();
  ModFuncion::ImprimeTexto(printer, kHoja.xFecha, kHoja.yFecha, ahora.ToDmy(), true, kHoja.tamano);
  ModFuncion::ImprimeTexto(printer, kHoja.xTitulo, kHoja.yTitulo, "INCONSISTENCIAS DETECTADAS ", true, kHoja.tamano);
  ModFuncion::ImprimeTexto(printer, kHoja.xHora, kHoja.yHora, ahora.ToHms(), true, kHoja.tamano);
  ModFuncion::ImprimeTexto(printer, kHoja.xDeclaracion, kHoja.yDeclaracion,
                           "DECLARACION PAGO ANUAL IMPUESTO A LA RENTA 3RA. CAT. 2005", true, kHoja.tamano);

  // Read at print time, not taken from the text box; an empty file prints only the heading, a
  // total of 0 and its frame.
  const std::vector<std::string> lineas = rt::ReadLines(ctx.sNombreArchivo);
  int enPagina = 0;  // printed lines on the current page
  const auto imprimeRenglon = [&](int x, std::string_view texto) {
    ModFuncion::ImprimeTexto(printer, x, kHoja.yPrimeraLinea + kHoja.paso * enPagina, texto, false, kHoja.tamano);
    // The 40th row turns the page at once, so whatever follows, the total included, starts again
    // at yPrimeraLinea on the new page.
    if (++enPagina == kHoja.lineasPorPagina) {
      printer.NewPage();
      enPagina = 0;
    }
  };
  // Matches the face and size ImprimeTexto sets, so the widths measured here are the widths
  // printed.
  const printer::Font letra{.name = "Courier new", .size = kHoja.tamano};
  for (std::size_t n = 1; n <= lineas.size(); ++n) {
    // A long message goes on in the lines below its first, under its text, not its number.
    const std::string numero = std::to_string(n) + ". ";
    // Continuation rows start where the text does: for message 12 the prefix "12. " is four
    // characters wide. The wrap width is what lies between that point and xFinLinea.
    const int xTexto = kHoja.xLinea + static_cast<int>(printer::TextWidth(letra, numero));
    const auto renglones = printer::WrapText(letra, lineas[n - 1], kHoja.xFinLinea - xTexto);
    imprimeRenglon(kHoja.xLinea, numero + renglones.front());
    for (std::size_t r = 1; r < renglones.size(); ++r) imprimeRenglon(xTexto, renglones[r]);
  }
  // The row just below the last one printed on the current page.
  const int yTotal = kHoja.yPrimeraLinea + kHoja.paso * enPagina;
  ModFuncion::ImprimeTexto(printer, kHoja.xTotal, yTotal,
                           " Inconsistencias Detectadas : " + std::to_string(lineas.size()), false, kHoja.tamano);
  // The frame runs from under the heading to one step below the total, on the last page only.
  ModFuncion::DibujaCuadro(printer, kHoja.xMarco1, kHoja.yMarco1, kHoja.xMarco2, yTotal + kHoja.paso);
  // Reached only when every row printed; any failure before it goes to the catch, which abandons
  // the job instead.
  printer.EndDoc();
}

}  // namespace

FrmConsist::FrmConsist(Context& ctx) : Form(ctx.desktop, "FrmConsist"), ctx_(ctx) {
  forms::Build(*this, kVentana, kArbol);
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<FrmConsist>> FrmConsist::Manejadores() {
  static const forms::On<FrmConsist> kManejadores[] = {
      {"CmdImprimir", forms::Event::Click, &FrmConsist::CmdImprimir_Click},
      {"CmdGrabar", forms::Event::Click, &FrmConsist::CmdGrabar_Click},
  };
  return kManejadores;
}

void FrmConsist::CmdImprimir_Click() { ModFuncion::ImprimeInconsistencias(ctx_); }

void FrmConsist::CmdGrabar_Click() {
  // The acceptance is the one mark this window leaves in the context for its caller.
  ctx_.sAceptaMens = "A";
  Unload();
}

void FrmConsist::Form_Load() {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  std::string texto;
  // Each line ends in CR LF so the multiline box shows one message per line.
  for (const auto& linea : rt::ReadLines(ctx_.sNombreArchivo)) texto += linea + "\r\n";
  Get<forms::TextBox>("TxtPreliminar").SetText(texto);
}

namespace ModFuncion {

void ImprimeInconsistencias(Context& ctx) {
  auto& printer = ctx.desktop.Printer();
  ctx.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  // The printout is known by the file it lists (a PDF saved instead is named after it).
  printer.SetDocumentName(ctx.sNombreArchivo);
  try {
    Imprime(ctx, printer);
  } catch (const rt::RuntimeError& error) {
    AbandonaDocumento(printer);
    ctx.desktop.SetMousePointer(forms::MousePointer::Default);
    // The codes listed in kFallos get their own messages; the pointer was reset above so the
    // message is not shown under an hourglass.
    RespondeError(ctx, error, {kFallos});
    return;
  }
  ctx.desktop.SetMousePointer(forms::MousePointer::Default);
  // Lets the desktop handle the events queued while the printout ran.
  ctx.desktop.DoEvents();
}

void ImprimeTexto(printer::Canvas& printer, int x, int y, std::string_view texto, bool negrita, int tamano) {
  // Each call sets face, weight and size itself, so no text depends on what an earlier call left
  // on the canvas.
  printer.SetFontName("Courier new");
  printer.SetFontBold(negrita);
  printer.SetFontSize(tamano);
  printer.SetCurrentX(x);
  printer.SetCurrentY(y);
  printer.Print(texto);
}

void DibujaCuadro(printer::Canvas& printer, int x1, int y1, int x2, int y2) {
  printer.SetFontName("Courier new");
  printer.SetDrawWidth(1);
  printer.Box(x1, y1, x2, y2);
}

}  // namespace ModFuncion

}  // namespace zev::shell
