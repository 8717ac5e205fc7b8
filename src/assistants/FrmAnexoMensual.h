#pragma once
// The monthly-schedule assistants of boxes 126 (payments credited against the ITAN), 130
// (third-category withholdings) and 131 (ITAN payments): one amount a month, kept as rows of
// TMPACTA under the dialog's own kind. One class serves the three; what differs is data.
#include <span>
#include <string>

#include "assistants/Asistente.h"
#include "assistants/CambiosRetenidos.h"
#include "assistants/NombresControles.h"
#include "platform/forms/Layout.h"

namespace zev::assistants {

struct Cronograma;
extern const Cronograma kAnexo126;
extern const Cronograma kAnexo130;
extern const Cronograma kAnexo131;

class FrmAnexoMensual final : public Asistente {
 public:
  FrmAnexoMensual(shell::Context& ctx, const Cronograma& cronograma);

  std::string sCasilla;  // the box, as the declaration form passes it

  // The handlers, by control and event; the import's only where the dialog imports.
  static std::span<const forms::On<FrmAnexoMensual>> Manejadores();
  std::span<const forms::On<FrmAnexoMensual>> ManejadoresImportar() const;

 protected:
  void Carga() override;
  void MuestraEnviada() override;
  void Form_Activate() override;

 private:
  void TxtUtilSaldo_Change(int index);
  void CmdGrabar_Click();
  void cmdCerrar_Click();
  void CmdImportar_Click();
  // Before a reload every cell and the total are blank again: a month the import left without
  // a row must not keep what was typed.
  void Limpia();
  // The total handed back, as a number or (130) as a text.
  void EntregaTotal(bool alAceptar);
  forms::TextBox& TxtUtilSaldo(int i) const { return Get<forms::TextBox>(ctl::TxtUtilSaldo, i); }

  const Cronograma& c_;
  std::string dTotalTexto_;
  // The load fills up to thirteen cells: the total waits for the last of them.
  CambiosRetenidos total_;
};

}  // namespace zev::assistants
