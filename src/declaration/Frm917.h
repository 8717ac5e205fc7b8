#pragma once
// The declaration form: one declaration of the program's form and period, opened new, as a
// registered declaration or as a sent copy, in one modal window. The class is one window
// whose handlers are kept in files by subject:
//   Frm917.cpp               members, the load and its locks, activation
//   Frm917Identificacion.cpp the identification section's set-up and the option answers
//   Frm917Contribuyente.cpp  the taxpayer choice and the identification fields
//   Frm917Amazonia.cpp       the Amazon-region answers
//   Frm917Calculos.cpp       the box-change handling and the box computations
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Form.h"
#include "shell/Context.h"
#include "shell/ModObjetos.h"

namespace zev::rt {
class RuntimeError;
}

namespace zev::declaration {

class Frm917 : public forms::Form, public shell::DeclarationWindow {
 public:
  static constexpr const char* kCaption = "917 Declaración Pago Anual Impuesto a la Renta 2005 3ra. Categoría e ITF";

  explicit Frm917(shell::Context& ctx);

  // The declaration holds changes not yet saved.
  bool AlgunCambio = false;

  // A click on the form and the form taking the focus show the declaration on the status bar.
  void Form_Click();
  void Form_GotFocus();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  enum class Paso : std::uint8_t;  // a step of the box-change handling (Frm917Calculos.cpp)

  // ---- load (Frm917.cpp) ----
  void Carga();
  void FallaCarga(const rt::RuntimeError& e);
  void LlenaListas();
  void OcultaPestanas();
  // Empties the monthly working table and copies the declaration's monthly rows of `ruc`
  // into it (the sent copy's when bHistorico).
  void LlenaActa(const std::string& ruc);
  // The working tables for the declaration of `ruc`: the monthly rows and every detail topic.
  void CargaTablasTrabajo(const std::string& ruc);
  // After a failed load: every working table that can be emptied is.
  void VaciaLoQueSePueda();
  void RefrescaListas();
  std::string RucCarga() const;
  void NumeroOrden();
  void CasillasITF();
  void BloqueaEnviada();
  void BloqueoFinal();
  void MuestraEnBarra(std::string_view ruc, std::string_view nombre);
  void MuestraError(const rt::RuntimeError& e, std::string_view antes = {});

  // ---- identification (Frm917Identificacion.cpp) ----
  void pCargaIdent(std::int16_t& accion);
  void pCargaComboRuc();
  void pCargaComboZona();
  void pCargaTipoDocDistrib();
  void TxtRazon_Change();
  void RestauraRespuestas();
  void VaciaCasillas();

  // ---- taxpayer choice and identification fields (Frm917Contribuyente.cpp) ----
  void BindIdentificacion();
  void CmbRuc_Click();
  // A new declaration starts afresh for every taxpayer picked; false when it could not.
  bool EmpiezaDeNuevo();
  void CmbZona_Click();
  void CmbZona_KeyPress(int& keyAscii);
  void cboTipDocRepLegal_Click();

  // ---- Amazon-region answers (Frm917Amazonia.cpp) ----
  void BindAmazonia();
  void OptUbicAmazonia_Click(int index);
  void OptLeyAmazonia_Click(int index);
  void OptDomFiscal_Click(int index);
  void OptZona_Click(int index);
  void CmdZona1_Click();
  void TxtUbigeo_Change();
  void AbreRegimenAmazonia();
  void CierraRegimenAmazonia();
  void RegistroPublico(bool abierto, bool vacia);

  // ---- box-change handling and computations (Frm917Calculos.cpp) ----
  void TxtValor_Change(int casilla);
  void Ejecuta(Paso paso);
  void Calcular106y107();
  void Calcular110y111();
  void Calcular113();
  void Calcular126(std::int16_t casilla);
  void Calcular128(std::int16_t casilla);
  void Calcular130(std::int16_t casilla);
  void Calcular131(std::int16_t casilla);

  // ---- controls ----
  forms::TextBox& TxtValor(int casilla) const { return cajas_(casilla); }
  double v(int casilla) const;
  bool EnBlanco(int casilla) const;
  forms::OptionButton& Opcion(std::string_view nombre, int index) const;
  forms::TextBox& Texto(std::string_view nombre, int index = -1) const;
  forms::ComboBox& Lista(std::string_view nombre) const;
  forms::TabControl& Pestanas(std::string_view nombre) const;
  // Sets a text box as the platform assigns by code: cut to the box's length limit.
  static void AsignaTexto(forms::TextBox& caja, std::string_view texto);
  // Opens (enabled, white) or closes (disabled, button face) a field.
  static void Abre(forms::Control& c, bool abierto);
  // Clears both buttons of an option pair; no click runs.
  void LimpiaPar(std::string_view nombre);
  void HabilitaPar(std::string_view nombre, bool habilitado);
  void Habilita(std::string_view nombre, int index, bool habilitado);

  shell::Context& ctx_;
  forms::ControlArray<forms::TextBox> cajas_;

  // The boxes stored as plain box rows, in ascending order.
  std::vector<int> aCasillas;
  // True while the load fills the controls: the handlers hold back their questions and
  // their clearing of dependent answers and boxes.
  bool bCargando = false;
  // "S" or "N": whether the taxpayer picked for a new declaration may be registered.
  std::string sPuedeRegistrar;
  std::string sCasilla113;  // box 113 as stored
  bool bBalanceConDatos = false;

  // The option answers: "0" button 0 chosen, "1" button 1 chosen, "" none (a check box: "1"
  // ticked). Loaded from their coded boxes, restored into the buttons by the identification.
  std::string sTipoCont, sIngAnual, sConvEstab, sDomiciliado, sActEco, sLeyAmazonia, sUbicAmazonia, sDomFiscal,
      sZona, sAlquileres, sInafectacion, sDonaciones, sContMonExt, sDecPagMonExt, sBeneficiosTrib, sMineria,
      sHidrocarburos, sReorganizacion, sItan, sItanAnexo, sItanGasto, sItanCredito, sMermas, sDesmedros, sRegalias,
      sPerdidaExtraord, sITF, sOperFinAdmin, sOperAdminFin, sArrastre2005, sRectifica;
};

}  // namespace zev::declaration
