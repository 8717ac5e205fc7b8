#pragma once
// "Presentación Preliminar": a spool file of the positioned mark-up drawn page by page on
// pictures the user leafs through, or sent to the printer. With a page range in force (the
// page-range dialog's) only its pages are drawn or printed; the range ends when the window
// closes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/forms/Layout.h"
#include "platform/printer/Markup.h"

#include "shell/Context.h"
#include "shell/ModObjetos.h"

namespace zev::printing {

class frmPreview : public forms::Form, public shell::PreviewWindow {
 public:
  explicit frmPreview(shell::Context& ctx);
  // The handlers, by control and event.
  static std::span<const forms::On<frmPreview>> Manejadores();

  // Reads `sNombreArchivo` of the spool folder: "PresPrevia" draws it on the pictures, any
  // other word prints it. A missing file is told to the user; an error while printing
  // abandons the document and is told; an error while drawing reaches the caller, with what
  // was drawn before it kept.
  void pDesencripta(const std::string& sNombreArchivo, const std::string& sTipo) override;
  // 0 the first page, -2 the previous one, -1 the next one.
  void pMostrar(int nrohoja);

  std::string sObject;
  std::int16_t iNroHoja = 0;
  std::int16_t iNumHojas = 0;

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  void Imprime(const std::string& ruta, std::optional<printer::markup::PageRange> rango);
  void Dibuja(const std::string& ruta, std::optional<printer::markup::PageRange> rango);
  void Muestra(int hoja);
  void vsbPic_Change(int index);
  void HScroll1_Change();
  void tlbPrevia_ButtonClick(int index);
  void InformaError(const rt::RuntimeError& error);

  shell::Context& ctx_;
};

}  // namespace zev::printing
