#pragma once
// The inconsistency viewer: the lines of the inconsistency file (sNombreArchivo), read-only,
// with "&Imprimir" (the numbered list on the printer) and "&Aceptar" (sAceptaMens "A").
#include <span>
#include <string_view>

#include "platform/forms/Layout.h"
#include "platform/printer/Canvas.h"
#include "shell/Context.h"

namespace zev::shell {

class FrmConsist : public forms::Form {
 public:
  explicit FrmConsist(Context& ctx);
  // The handlers, by control and event.
  static std::span<const forms::On<FrmConsist>> Manejadores();

 protected:
  void Form_Load() override;

 private:
  void CmdImprimir_Click();
  void CmdGrabar_Click();

  Context& ctx_;
};

namespace ModFuncion {
// Prints the inconsistency file as a numbered list, 40 lines a page, with a heading on the
// first page and the count in a frame on the last. A failure stops it with its message.
void ImprimeInconsistencias(Context& ctx);
// Text at x, y in twips, in Courier New of the given weight and size.
void ImprimeTexto(printer::Canvas& printer, int x, int y, std::string_view texto, bool negrita, int tamano);
// The rectangle with the corners x1, y1 and x2, y2, one pixel wide.
void DibujaCuadro(printer::Canvas& printer, int x1, int y1, int x2, int y2);
}  // namespace ModFuncion

}  // namespace zev::shell
