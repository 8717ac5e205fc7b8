#pragma once
// The declaration form: one declaration of the program's form and period, opened new, as a
// registered declaration or as a sent copy, in one modal window. The class is one window
// whose handlers are kept in files by subject:
//   Frm917.cpp               members, the load and its locks, activation
//   Frm917Identificacion.cpp the identification section's set-up and the option answers
//   Frm917Contribuyente.cpp  the taxpayer choice and the identification fields
//   Frm917Amazonia.cpp       the Amazon-region answers
//   Frm917Calculos.cpp       the box-change handling and the box computations
//   Frm917Detalles.cpp       the working copies of the detail topics and their lists
//   Frm917Balance.cpp        the working trial balance
//   Frm917Carga.cpp          the stored declaration put on the form, the payment control
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/database/Database.h"
#include "platform/forms/Form.h"
#include "shell/Context.h"
#include "shell/ModObjetos.h"

namespace zev::rt {
class RuntimeError;
}

namespace zev::family {
class ZEVFormaDePago;
}

namespace zev::forms {
class Grid;
struct GridColumn;
}  // namespace zev::forms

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
  std::string RucCarga() const;
  void NumeroOrden();
  void CasillasITF();
  void BloqueaEnviada();
  void BloqueoFinal();
  void MuestraEnBarra(std::string_view ruc, std::string_view nombre);
  void MuestraError(const rt::RuntimeError& e, std::string_view antes = {});

  // ---- working copies (Frm917Detalles.cpp, the trial balance in Frm917Balance.cpp) ----
  // Empties every detail topic's working table and copies the rows of the declaration of
  // `ruc` into it (the sent copy's when bHistorico).
  void CopiaDetalles(const std::string& ruc);
  // The working trial balance: the chart's accounts with the declaration's stored amounts.
  void ReconstruyeBalance(const std::string& ruc);
  // Binds the lists of the working tables, with their value lists, and shows the annexes'
  // totals, the trial balance's footers and boxes 240 to 243.
  void RefrescaListas(const std::string& ruc);
  void MuestraBalance();
  // Points a list's data control at `sql` on the open database and reads its rows.
  void EnlazaLista(std::string_view datos, std::string sql, db::Params params = {});
  // The first column of `grilla` bound to the field `campo`.
  static forms::GridColumn& ColumnaDe(forms::Grid& grilla, std::string_view campo);

  // ---- stored declaration (Frm917Carga.cpp) ----
  // An option answer: its text, its control (a pair, or a member of a check-box array) and
  // the box the declaration stores it under.
  struct Respuesta {
    std::string Frm917::*texto;
    const char* control;
    int casilla;
    int check = -1;  // check boxes: the member of the array
  };
  // The answers in the order they are restored: several handlers clear answers that come
  // later in this order.
  static std::span<const Respuesta> Respuestas();
  // The answer stored under `casilla`; null when none is.
  static const Respuesta* RespuestaDe(int casilla);
  // Puts the stored declaration on the form; false when it has no box row.
  bool CargaDeclaracion();
  void pAsignaCasilla(std::string_view casilla, std::string_view valor);
  // What the restoration of the answers emptied comes back as stored.
  void RestauraVaciadas();
  // The payment control as the load starts it: the banks offered, no payment type chosen.
  void PreparaPago();
  family::ZEVFormaDePago& FormaDePago() const;

  // ---- identification (Frm917Identificacion.cpp) ----
  void pCargaIdent(std::int16_t& accion);
  void pCargaComboRuc();
  void pCargaComboZona();
  void pCargaTipoDocDistrib();
  void TxtRazon_Change();
  void RestauraRespuestas();
  // Turns one answer back into its chosen button or tick.
  void RestauraRespuesta(const Respuesta& r);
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
  // The stored box rows as the load read them: box number and value.
  std::vector<std::pair<std::string, std::string>> guardadas_;
  bool bBalanceConDatos = false;

  // The option answers: "0" button 0 chosen, "1" button 1 chosen, "" none (a check box: "1"
  // ticked). Loaded from their coded boxes, restored into the buttons by the identification.
  std::string sTipoCont, sIngAnual, sConvEstab, sDomiciliado, sActEco, sLeyAmazonia, sUbicAmazonia, sDomFiscal,
      sZona, sAlquileres, sInafectacion, sDonaciones, sContMonExt, sDecPagMonExt, sBeneficiosTrib, sMineria,
      sHidrocarburos, sReorganizacion, sItan, sItanAnexo, sItanGasto, sItanCredito, sMermas, sDesmedros, sRegalias,
      sPerdidaExtraord, sITF, sOperFinAdmin, sOperAdminFin, sArrastre2005, sRectifica;
};

}  // namespace zev::declaration
