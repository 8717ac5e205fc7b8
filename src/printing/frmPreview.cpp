/*
 * Shows a spool file of positioned mark-up as pages on pictures, or sends it to the printer. The
 * constructor builds the window, sets the scroll ranges and binds the handlers. Form_Load then
 * draws sRut through pDesencripta, using Pictures, which loads one picPrevia element per page.
 * Drawing leaves the page count in iNumHojas, iNroHoja is the page shown, and the scroll handlers
 * move that page's picture. Closing the window ends the page range in ctx_.impresion.
 */
#include "printing/frmPreview.h"

#include <map>
#include <optional>
#include <vector>

#include "platform/forms/Design.h"
#include "platform/printer/Markup.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

namespace zev::printing {

namespace {

using namespace forms::design;
namespace markup = printer::markup;

constexpr std::uint32_t kColorPagina = 0x00FFFFC0;
constexpr int kAyuda = 1016;

constexpr forms::FormSpec kVentana{.caption = "Presentación Preliminar",
                                   .width = 9510,
                                   .height = 5760,
                                   .border = forms::BorderStyle::FixedSingle,
                                   .controlBox = false,
                                   .minButton = false,
                                   .maxButton = false};

// picPrevia(0) sits inside picFondo and is far larger than it, so the scroll bars page over it by
// moving its Top and Left. vsbPic(1) lies hidden under vsbPic(0), and the toolbar's captions,
// split at '|', are the buttons of Boton in order.
constexpr Node kArbol[] = {
    Fixed(Kind::Toolbar, kForm, "tlbPrevia", -1, "Pag Anterior|Pag Sgt|Imprimir|Salir").At(0, 0, 9510, 570),
    Fixed(Kind::PictureBox, kForm, "picFondo").At(0, 570, 12015, 5325).Colour(forms::colors::White),
    Fixed(Kind::PictureBox, Inside("picFondo"), "picPrevia", 0).At(-100, 0, 18000, 15000).Colour(kColorPagina),
    Fixed(Kind::ScrollBar, kForm, "vsbPic", 0).At(9135, 570, 255, 4485),
    Fixed(Kind::ScrollBar, kForm, "vsbPic", 1).At(9135, 570, 255, 4485).Hidden(),
    Fixed(Kind::ScrollBar, kForm, "HScroll1").At(0, 5055, 9135, 255),
};

// The toolbar's buttons, from 1.
enum Boton { kAnterior = 1, kSiguiente, kImprimir, kSalir };

// The preview's pages are the pictures picPrevia(0), (1) ...: a page made later is loaded from
// picture 0, so it takes its colour.
class Pictures final : public markup::PageSet {
 public:
  explicit Pictures(forms::Form& f) : form_(f) {
    for (const auto& [i, picture] : f.Array<forms::PictureBox>("picPrevia")) pictures_[i] = picture;
  }
  int PageCount() const override { return static_cast<int>(pictures_.size()); }
  void CreatePage(int index) override {
    pictures_[index] = &form_.LoadElement<forms::PictureBox>("picPrevia", index);
  }
  printer::Canvas& Page(int index) override { return Picture(index).Surface(); }
  std::uint32_t Color() const override { return pictures_.at(0)->BackColor(); }
  void SetColor(std::uint32_t color) override { pictures_.at(0)->SetBackColor(color); }

 private:
  forms::PictureBox& Picture(int index) const {
    const auto found = pictures_.find(index);
    if (found == pictures_.end()) throw forms::MissingElement(index);
    return *found->second;
  }

  forms::Form& form_;
  std::map<int, forms::PictureBox*> pictures_;
};

}  // namespace

frmPreview::frmPreview(shell::Context& ctx) : Form(ctx.desktop, "frmPreview"), ctx_(ctx) {
  forms::Build(*this, kVentana, kArbol);
  HelpContextID = kAyuda;
  // Both vertical bars get the same range, and vsbPic_Change writes one value back into both, so
  // their positions stay alike; only their small steps differ.
  for (int i : {0, 1}) {
    auto& barra = Get<forms::ScrollBar>("vsbPic", i);
    barra.SetRange(0, 11000);
    barra.SmallChange = i == 0 ? 400 : 350;
  }
  auto& horizontal = Get<forms::ScrollBar>("HScroll1");
  horizontal.SetRange(0, 8000);
  horizontal.SmallChange = 45;
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<frmPreview>> frmPreview::Manejadores() {
  static const forms::On<frmPreview> kManejadores[] = {
      {"tlbPrevia", forms::Event::ButtonClick, &frmPreview::tlbPrevia_ButtonClick},
      {"vsbPic", forms::Event::Change, &frmPreview::vsbPic_Change},
      {"HScroll1", forms::Event::Change, &frmPreview::HScroll1_Change},
  };
  return kManejadores;
}

void frmPreview::Form_Load() {
  // Set before the call so pDesencripta draws. A drawing error is reported here, and pMostrar(0)
  // still shows picture 0 with whatever pages were drawn before the error.
  sObject = "PresPrevia";
  try {
    pDesencripta(sRut, "PresPrevia");
  } catch (const rt::RuntimeError& error) {
    InformaError(error);
  }
  pMostrar(0);
}

// A later preview or print made without the page-range dialog covers the whole file again.
void frmPreview::Form_Unload(int&) { ctx_.impresion.bRangoPaginas = false; }

void frmPreview::InformaError(const rt::RuntimeError& error) {
  // The pointer is reset here because a drawing error leaves pDesencripta before its own reset.
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  ctx_.desktop.MsgBox("Error tecnico: " + rt::Str(error.Number()) + "\n" + error.Description() + "\n" +
                          "Intente nuevamente por favor.",
                      forms::mb::Critical, "Error");
}

void frmPreview::pDesencripta(const std::string& sNombreArchivo, const std::string& sTipo) {
  // Only a word other than PresPrevia changes sObject, and only to IMPRIMIR; a PresPrevia call
  // keeps whatever sObject holds, which Form_Load sets first.
  if (sTipo != "PresPrevia") sObject = "IMPRIMIR";
  const std::string ruta = ctx_.sRutaRPT + "\\" + sNombreArchivo;
  if (!ctx_.oUtil->ExisteArchivo(ruta)) {
    ctx_.desktop.MsgBox("Archivo Físico del Reporte no Existe", forms::mb::Critical, "Error al Imprimir");
    return;
  }
  std::optional<markup::PageRange> rango;
  if (ctx_.impresion.bRangoPaginas) rango = markup::PageRange{ctx_.impresion.iPagDesde, ctx_.impresion.iPagHasta};
  if (sObject == "IMPRIMIR") Imprime(ruta, rango);
  else Dibuja(ruta, rango);
  // Reached after printing, whose errors Imprime handles itself, or after drawing without error.
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
}

void frmPreview::Imprime(const std::string& ruta, std::optional<printer::markup::PageRange> rango) {
  auto& printer = ctx_.desktop.Printer();
  printer.SetDocumentName(ruta);
  try {
    markup::Print(rt::ReadLines(ruta), printer, rango);
  } catch (const rt::RuntimeError& error) {
    printer.KillDoc();
    printer.SetOrientation(printer::Orientation::Portrait);
    InformaError(error);
  }
}

void frmPreview::Dibuja(const std::string& ruta, std::optional<printer::markup::PageRange> rango) {
  Pictures paginas(*this);
  // The pages drawn before an error can still be leafed through.
  try {
    markup::Preview(rt::ReadLines(ruta), paginas, rango);
  } catch (const rt::RuntimeError&) {
    // The count is kept on both paths so pMostrar never steps past the pages actually made.
    iNumHojas = static_cast<std::int16_t>(paginas.PageCount());
    throw;
  }
  iNumHojas = static_cast<std::int16_t>(paginas.PageCount());
}

void frmPreview::Muestra(int hoja) {
  // Shows only the chosen page, at the top, and hides every other picture; its Left stays where
  // the horizontal bar put it.
  for (const auto& [i, picture] : Array<forms::PictureBox>("picPrevia")) {
    if (i == hoja) {
      picture->SetTop(0);
      picture->SetVisible(true);
    } else {
      picture->SetVisible(false);
    }
  }
}

void frmPreview::pMostrar(int nrohoja) {
  if (nrohoja == 0) {
    auto& primera = Get<forms::PictureBox>("picPrevia", 0);
    primera.SetTop(0);
    primera.SetVisible(true);
    iNroHoja = 0;
  } else if (nrohoja == -2 && iNroHoja > 0) {
    Muestra(--iNroHoja);
  } else if (nrohoja == -1 && iNroHoja + 1 < iNumHojas) {
    Muestra(++iNroHoja);
  }
  // Every call, a refused step or an unknown value included, sets both vertical bars back to 0.
  for (int i : {0, 1}) Get<forms::ScrollBar>("vsbPic", i).SetValue(0);
}

void frmPreview::vsbPic_Change(int index) {
  // The page rises by the bar's value, so 400 puts it at Top -400; both bars are then set to that
  // value.
  const int valor = Get<forms::ScrollBar>("vsbPic", index).Value();
  Get<forms::PictureBox>("picPrevia", iNroHoja).SetTop(-valor);
  for (int i : {0, 1}) Get<forms::ScrollBar>("vsbPic", i).SetValue(valor);
}

void frmPreview::HScroll1_Change() {
  // The first change replaces the design's Left of -100 with minus the bar's value.
  Get<forms::PictureBox>("picPrevia", iNroHoja).SetLeft(-Get<forms::ScrollBar>("HScroll1").Value());
}

void frmPreview::tlbPrevia_ButtonClick(int index) {
  switch (index) {
    case kAnterior: pMostrar(-2); break;
    case kSiguiente: pMostrar(-1); break;
    // Printing reuses sRut and any page range still in force.
    case kImprimir: pDesencripta(sRut, "IMPRIMIR"); break;
    case kSalir: Unload(); break;
    default: break;
  }
}

}  // namespace zev::printing
