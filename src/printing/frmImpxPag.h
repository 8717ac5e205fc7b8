#pragma once
// The page-range dialog: which pages of a generated declaration report to preview. The print
// dialog gives it its caption, the page total (txtTotPaginas and ctx.impresion.iTotalHojas) and
// the spool file (Tag). "&Preliminar" checks the range, puts it in force and shows the preview
// on it; the dialog stays for another range until "&Cancelar".
#include <optional>
#include <span>
#include <string>

#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"
#include "shell/Context.h"

namespace zev::printing {

class frmImpxPag : public forms::Form {
 public:
  explicit frmImpxPag(shell::Context& ctx);
  // The handlers, by control and event.
  static std::span<const forms::On<frmImpxPag>> Manejadores();

  // The spool file to preview.
  std::string Tag;

 protected:
  void Form_Load() override;

 private:
  void cmdAccion_Click(int index);
  void txtPagina_KeyPress(int& keyAscii);
  void Preliminar();
  // A refused range: the first failing check's message, and the page box left empty.
  struct Rechazo {
    const char* mensaje;
    const char* cajaVacia = nullptr;
  };
  // None when the range can be previewed.
  std::optional<Rechazo> RangoRechazado(const std::string& desde, const std::string& hasta) const;

  shell::Context& ctx_;
};

}  // namespace zev::printing
