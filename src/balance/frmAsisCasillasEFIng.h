#pragma once
// The entry of one counterpart of a balance-sheet box: its document, its name (a business or
// a person) and its balance at 31/12/2005, above three UIT unless it is the consolidated line
// of the balances below them (type 99).
#include <span>
#include <string>
#include <vector>

#include "shell/BloqueParte.h"
#include "shell/Campos.h"
#include "shell/IngresoDetalle.h"

namespace zev::balance {

class frmAsisCasillasEFIng : public shell::IngresoDetalle {
 public:
  explicit frmAsisCasillasEFIng(shell::Context& ctx);
  // The handlers, by control and event, and the entry fields.
  static std::span<const forms::On<frmAsisCasillasEFIng>> Manejadores();
  static std::span<const shell::Campo> Campos();

  std::string sCasilla;  // the box
  std::string sTipoDoc;  // the row to modify: its type code
  std::string sNumDoc;   // and its document number
  std::string sUitEjercicio;  // the UIT of the declaration's year, as text

  void cboDocumento_Click();
  void txtSaldo_KeyPress(int& keyAscii);
  void txtSaldo_LostFocus();

 protected:
  Columnas Llave() const override;
  Columnas LlaveAbierta() const override;
  Columnas AlAgregar() const override;
  Columnas Valores() const override;
  std::vector<Chequeo> Chequeos() override;
  void Prepara() override;
  void Completa() override;
  void LlenaListas() override;
  void MuestraFila(const db::Row& fila) override;
  void BloqueaLlave() override;
  void VaciaCampos() override;
  forms::Control& PrimerCampo() override;
  int Ayuda() const override;

 private:
  forms::ComboBox& Documento() const { return parte_.Documento().Lista(); }
  forms::TextBox& Caja(const char* nombre) const { return Get<forms::TextBox>(nombre); }
  forms::OptionButton& Opcion(int index) const { return parte_.Opcion(index); }
  // The type code: the first two characters of the chosen item.
  std::string TipoElegido() const;
  void Pinta(std::initializer_list<const char*> cajas, std::uint32_t color);

  shell::BloqueParte parte_;
};

}  // namespace zev::balance
