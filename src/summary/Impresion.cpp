// The text-form renderer and the one line writer of the program.
#include <algorithm>

#include "platform/printer/Canvas.h"
#include "platform/printer/Markup.h"
#include "runtime/Errors.h"
#include "runtime/FileSystem.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "summary/Main000.h"

namespace zev::summary {
namespace {

namespace markup = printer::markup;

// How a tag acts: Fuente and Tamano take the value up to the tag's closing form, and Interruptor
// writes a fixed flag into salida_.
enum class Accion { Fuente, Tamano, Interruptor, Nada };

// For Interruptor entries, `interruptor` names the Salida flag and `valor` is what gets written to
// it. Other entries leave both at their defaults.
struct Tag {
  std::string_view tag;
  Accion accion;
  bool Salida::*interruptor = nullptr;
  bool valor = false;
};

// The tags the renderer honours, exactly as written; any other tag changes nothing.
constexpr Tag kTags[] = {
    {"<!font!>", Accion::Fuente},
    {"<!fontsize!>", Accion::Tamano},
    {"<!bold!>", Accion::Interruptor, &Salida::bNegrita, true},
    {"<!/bold!>", Accion::Interruptor, &Salida::bNegrita, false},
    {"<!underline!>", Accion::Interruptor, &Salida::bSubrayado, true},
    {"<!/underline!>", Accion::Interruptor, &Salida::bSubrayado, false},
    {"<!italic!>", Accion::Interruptor, &Salida::bCursiva, true},
    {"<!/italic!>", Accion::Interruptor, &Salida::bCursiva, false},
    {"<!np!>", Accion::Interruptor, &Salida::bNuevaPagina, true},
};

// How a rendering answers an error: its message, or none (the rendering just ends).
struct Respuesta {
  int numero;
  const char* mensaje;
};
// Looked up by error number. An entry with a null message ends the rendering with no message, one
// with text shows that text, and a number not listed shows "Error Técnico" with its number and
// description.
constexpr Respuesta kRespuestas[] = {
    {rt::err::FileNotFound, nullptr},
    {2055, nullptr},
    {20545, "La Impresión ha sido Cancelada."},
    {482, "No existe una impresora seleccionada.Verifique."},
    {55, nullptr},
    {380, "No Existe Información a Imprimir.Verifique."},
};

// Written into the text output wherever the printer would start a new page.
constexpr char kSaltoDePagina[] = "\x0F";

}  // namespace

// rt::InStr is 1-based. For "RPT1.PRN" the dot is at 5, so the output is rutaRpt_ + "RPT1.txt". A
// name without a dot raises InvalidCall from inside Imprime's try, so it counts as an interrupted
// rendering.
bool Main000::ImprimeArchivo(std::string_view archivo, std::string_view modo) {
  const auto salida = [&]() -> std::optional<std::string> {
    if (modo == "PRINTER") return std::nullopt;
    const long punto = rt::InStr(archivo, ".");
    if (punto == 0) throw rt::RuntimeError(rt::err::InvalidCall);
    return rutaRpt_ + rt::Left(archivo, punto - 1) + ".txt";
  };
  // An interrupted rendering still returns true here.
  return Imprime(rutaRpt_ + std::string(archivo), salida) != Impresion::SinEntrada;
}

Main000::Impresion Main000::Imprime(const std::string& entrada,
                                    const std::function<std::optional<std::string>()>& salida) {
  salida_.sFuente = "Courier New";
  salida_.iTamFuente = 8;
  salida_.bNegrita = salida_.bSubrayado = salida_.bCursiva = false;
  try {
    // Called inside the try, so a failure in `salida` is answered like any rendering error. The
    // output file is opened before the input is checked, and CierraSalida closes it again if the
    // input is missing.
    const auto archivo = salida();
    salida_.sDestino = archivo ? "ARCHIVO" : "PRINTER";
    if (archivo) salida_.iArchivoSalida.emplace(*archivo, rt::TextFile::Mode::Output);
    if (!ExisteArchivo(entrada)) {
      desktop_.MsgBox("Archivo Físico del Reporte no Existe", forms::mb::Critical, "Error al Imprimir");
      CierraSalida();
      return Impresion::SinEntrada;
    }
    for (const auto& linea : rt::ReadLines(entrada)) {
      // A line with "<!" anywhere in it goes to ImprimeTag and is never printed as text.
      if (rt::InStr(linea, "<!") == 0) ImprimeLinea(linea);
      else ImprimeTag(linea);
    }
    CierraSalida();
    if (salida_.sDestino == "PRINTER") desktop_.Printer().EndDoc();
    desktop_.DoEvents();
    return Impresion::Completa;
  } catch (const rt::RuntimeError& e) {
    const auto r = std::ranges::find(kRespuestas, e.Number(), &Respuesta::numero);
    if (r == std::end(kRespuestas))
      desktop_.MsgBox("Error Técnico : (" + std::to_string(e.Number()) + ") " + e.Description(), forms::mb::Critical,
                      "Impresión");
    else if (r->mensaje)
      desktop_.MsgBox(r->mensaje, forms::mb::Critical, "Impresión");
    // On error EndDoc is not reached; the output is closed and the pointer restored.
    CierraSalida();
    desktop_.SetMousePointer(forms::MousePointer::Default);
  }
  return Impresion::Interrumpida;
}

// Only the line's first tag counts, and nothing of the line is output. A line whose "<!"
// is never closed holds no tag.
void Main000::ImprimeTag(std::string_view linea) {
  const auto leida = markup::ReadTextFormLine(linea);
  // The tag must end in "!>", otherwise the line is dropped.
  if (!leida.tag.ends_with("!>")) return;
  const auto tag = std::ranges::find(kTags, std::string_view(leida.tag), &Tag::tag);
  if (tag == std::end(kTags)) return;
  if (tag->accion == Accion::Interruptor) {
    salida_.*tag->interruptor = tag->valor;
    return;
  }
  // For "<!font!>Arial<!/font!>", the search is for "<!/font!>" starting at index 8, just after
  // the opening tag. Without that closing tag the line raises InvalidCall.
  const std::size_t inicio = linea.find(leida.tag) + leida.tag.size();
  if (linea.find("<!/" + leida.tag.substr(2), inicio) == std::string_view::npos)
    throw rt::RuntimeError(rt::err::InvalidCall);  // a setting without its end
  if (tag->accion == Accion::Fuente) salida_.sFuente = leida.value;
  else salida_.iTamFuente = rt::CInt(rt::Val(leida.value));
}

void Main000::ImprimeLinea(std::string_view texto) {
  const bool impresora = salida_.sDestino == "PRINTER";
  // A file destination with no open file raises BadFileName.
  if (!impresora && !salida_.iArchivoSalida) throw rt::RuntimeError(rt::err::BadFileName);
  // A pending page break goes out before the line and is cleared, so it applies to one line only.
  if (salida_.bNuevaPagina) {
    if (impresora) desktop_.Printer().NewPage();
    else salida_.iArchivoSalida->Print(kSaltoDePagina);
    salida_.bNuevaPagina = false;
  }
  const bool blanco = rt::Trim(texto).empty();
  // Blank lines reach the file as a single space. On the printer they print an empty line without
  // setting the font.
  if (!impresora) return salida_.iArchivoSalida->Print(blanco ? " " : texto);
  auto& p = desktop_.Printer();
  if (!blanco) {
    p.SetFontName(salida_.sFuente);
    p.SetFontSize(salida_.iTamFuente);
    p.SetFontBold(salida_.bNegrita);
    p.SetFontItalic(salida_.bCursiva);
    p.SetFontUnderline(salida_.bSubrayado);
  }
  p.Print(blanco ? "" : texto);
}

// False when the path's folder or file is missing, and when either cannot be looked at.
bool Main000::ExisteArchivo(std::string_view ruta) {
  const std::string t = rt::Trim(ruta);
  const auto mira = [&](auto&& prueba) {
    try {
      return prueba();
    } catch (const rt::RuntimeError& e) {
      // Any other error is shown before answering false; PathNotFound just gives false.
      if (e.Number() != rt::err::PathNotFound) ReportaError(e, "Error de Ejecución");
      return false;
    }
  };
  // InStrRev is 1-based and the folder keeps its trailing backslash: "C:\RPT\a.PRN" gives 7, so
  // the folder is "C:\RPT\". A path with no backslash skips the folder check.
  const long barra = rt::InStrRev(t, "\\");
  if (barra > 0 && !mira([&] { return rt::FolderExists(rt::Left(t, barra)); })) return false;
  return mira([&] { return rt::FileExists(t); });
}

}  // namespace zev::summary
