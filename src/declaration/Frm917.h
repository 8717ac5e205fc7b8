#pragma once
// The declaration form: one declaration of the program's form and period, opened new, as a
// registered declaration or as a sent copy, in one modal window. The window keeps its
// controls and handlers; its work is kept by concern:
//   Frm917.cpp               members, the load's handler, activation
//   Frm917Identificacion.cpp the identification section's set-up
//   Frm917Contribuyente.cpp  the taxpayer choice and the identification fields
//   Frm917Amazonia.cpp       the Amazon-region answers
//   Frm917Calculos.cpp       the box-change handling and the boxes as the computations see them
//   Frm917Balance.cpp        the working trial balance's tab
//   Frm917Pestanas.cpp       moving through the tabs: the identification check, focus, help
//                            topics and the lists each tab reads again
//   Frm917Registros.cpp      the other answers that open and close registers and annexes
// and in classes of their own: the answers (Frm917Respuestas), the load and the stored
// declaration put on the form (Frm917Carga), the working tables with their lists and totals
// (Frm917Trabajo), the sent-copy locks (Frm917Bloqueos), the buttons under the detail lists
// and the answers that ask before emptying a list (Frm917Listas), the save's and the
// validation's dialogue with the user (Frm917Grabacion, Frm917Validacion), the help line
// (Frm917Ayuda), the boxes (Casillas), the computations (Calculos) and the validation
// (Validacion).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "declaration/Frm917Acceso.h"
#include "declaration/Frm917Ayuda.h"
#include "declaration/Frm917Carga.h"
#include "declaration/Frm917Declaracion.h"
#include "declaration/Frm917Grabacion.h"
#include "declaration/Frm917Listas.h"
#include "declaration/Frm917Respuestas.h"
#include "declaration/Frm917Trabajo.h"
#include "declaration/Frm917Validacion.h"
#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"
#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"
#include "shell/Context.h"
#include "shell/EnUso.h"
#include "shell/ModObjetos.h"

namespace zev::rt {
class RuntimeError;
}

namespace zev::declaration {

// Its helpers reach it through its handle (Frm917Acceso), which it hands to none but them.
class Frm917 : public forms::Form, public shell::DeclarationWindow, private Frm917Acceso {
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
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void Form_MouseMove(int button, int shift, int x, int y) override;

 private:
  // The handlers of the controls, by control and event.
  static std::span<const forms::On<Frm917>> Manejadores();

  // ---- load (the load's steps are Frm917Carga's) ----
  // The key of the declaration of `ruc` in the copy this form shows.
  family::ClaveDeclaracion Clave(const std::string& ruc) const { return trabajo_.Clave(ruc); }
  void MuestraEnBarra(std::string_view ruc, std::string_view nombre);
  void MuestraError(const rt::RuntimeError& e, std::string_view antes = {}) override;

  // ---- working copies and their lists (Frm917Trabajo) ----
  void CargaTablasTrabajo(const std::string& ruc) { trabajo_.CargaTablasTrabajo(ruc); }
  void EnlazaLista(std::string_view datos, std::string sql, db::Params params = {}) {
    trabajo_.EnlazaLista(datos, std::move(sql), std::move(params));
  }

  // ---- the trial balance's tab (Frm917Balance.cpp) ----
  void cmdArchivo_Click();
  void cmdDetalleBalance_Click();
  void grdBalanceAPP_DblClick();
  void CmdEliminar_Click();
  void CmdImportar_Click();

  // ---- the detail lists (Frm917Listas binds their buttons and the answers that open them) ----
  void grdDistribucion_DblClick();
  void grdVehiculos_DblClick();
  void grdGastos_DblClick();
  void grdDistribucion_RowColChange();
  void grdVehiculos_RowColChange();
  void grdGastos_RowColChange();
  // The key the working tables carry: the registered copy's, sent copy or not, since their
  // rows have no correlative.
  family::ClaveDeclaracion ClaveDeTrabajo() const { return trabajo_.ClaveDeTrabajo(sRuc); }

 public:
  // ---- register answers (Frm917Registros.cpp); the tax-regime answers call some directly ----
  void OptAlquileres_Click(int index);
  void OptDonaciones_Click(int index);
  void OptMineria_Click(int index);
  void OptHidrocarburos_Click(int index);
  void OptReorganizacion_Click(int index);
  void OptItan_Click(int index);
  void OptItanAnexo_Click(int index);
  void chkItanPagos_Click(int index);

  // ---- the consistency validation (Frm917Validacion; the rules are the engine's) ----
  // The identification checks that guard leaving the first tab; false when one failed (it has
  // told the user and brought the first tab back).
  virtual bool ValidaContForm1();
  // The full run: every failing rule a line of "Mens.txt", then the modal checks; false when
  // no taxpayer is chosen, a modal check failed or the file could not be written.
  bool ValidaDeclaracion();
  // The silent run: whether every rule it applies passes.
  virtual bool DeclaracionConsistente();
  // Whether the working trial balance holds an amount the user gives.
  bool ExisteBalance();
  // The stored box row `casilla` of the registered declaration of `ruc` (trimmed) and `periodo`.
  bool ExisteCasilla(std::string_view casilla, std::string_view ruc, std::string_view periodo);
  std::string LeeCasilla(std::string_view casilla, std::string_view ruc, std::string_view periodo);
  // The benefit date, or `MkePer`, typed whole within 2005, or within `psAnno`.
  bool ValidaPeriodo();
  bool ValidaPer_Ann(const forms::MaskedEdit& MkePer, std::string_view psAnno);

  // ---- saving (Frm917Grabacion; the save itself is the engine's class Grabacion) ----
  void CmdGrabar_Click();
  // The whole save; false when a check refused it or a write failed, and then nothing
  // stored has changed.
  bool Graba();
  // "&Salir" and "&Validar" (Frm917Comandos.cpp).
  void CmdCancelar_Click();
  void CmdValidar_Click();
  // Steps of the save on their own, under the declaration of `ruc`: the answers kept in other
  // controls than the boxes, and the copy-back of the monthly schedules and detail tables.
  void GrabaRespuestas(const std::string& ruc, const std::string& periodo);
  void CopiaActa(const std::string& ruc);
  void CopiaTablas(const std::string& ruc);

  // ---- tax-regime answers (Frm917Regimen.cpp); the rectification calls the non-subjection ----
  void OptDomiciliado_Click(int index);
  void OptTipoCont_Click(int index);
  void OptInafectacion_Click(int index);
  void OptConvEstab_Click(int index);
  void OptBeneficiosTrib_Click(int index);

  // ---- rectification, ITF and other answers (Frm917Rectificacion.cpp) ----
  void OptITF_Click(int index);

 private:
  void cboBaseLegalExonera_Click();
  void cboBaseLegalInafecta_Click();
  void cboBeneficiosTrib_Click();
  void MkePeriodo_Change();
  void MkePeriodo_KeyPress(int& keyAscii);
  // Keeps the answer's text (none for a null `respuesta`), applies its reactions, marks the
  // change when `marca` and computes the tax.
  void Responde(std::string* respuesta, std::string_view par, int index, bool marca);

  void pHabilitaDeudaRenta(bool bHabilitar);
  void OptRectifica_Click(int index);
  void ChkRenta_Click();
  void ChkITF_Click();
  void OptIngAnual_Click(int index);
  void OptContMonExt_Click(int index);
  void OptArrastre2005_Click(int index);
  void OptActEco_Click(int index);

  // ---- identification (Frm917Identificacion.cpp) ----
  void pCargaIdent(std::int16_t& accion) override;
  void pCargaComboRuc();
  void pCargaComboZona() override;
  void pCargaTipoDocDistrib() override;
  void TxtRazon_Change();
  void VaciaCasillas();

  // ---- taxpayer choice and identification fields (Frm917Contribuyente.cpp) ----
  // The identification fields' key filters.
  void EnlazaIdentificacion();
  void TxtNumOrdenE_Change(int index);
  void CmbRuc_Click();
  // A new declaration starts afresh for every taxpayer picked; false when it could not.
  bool EmpiezaDeNuevo();
  void CmbZona_Click();
  void CmbZona_KeyPress(int& keyAscii);
  void cboTipDocRepLegal_Click();

  // ---- Amazon-region answers (Frm917Amazonia.cpp) ----
  void OptUbicAmazonia_Click(int index);
  void OptLeyAmazonia_Click(int index);
  void OptDomFiscal_Click(int index);
  void OptZona_Click(int index);
  void CmdZona1_Click();
  void TxtUbigeo_Change();

  // ---- box-change handling (Frm917Calculos.cpp) ----
  void TxtValor_Change(int casilla);
  // The key of the declaration shown, as the engine sees it.
  family::ClaveDeclaracion Clave() const;
  // The Amazon tab's answers, forgotten while the tab is hidden, before the save stores them.
  void OlvidaAmazonia() override;

  // ---- typing in the boxes (Frm917Entrada.cpp) ----
  void TxtValor_GotFocus(int casilla);
  void TxtValor_LostFocus(int casilla);
  void TxtValor_KeyPress(forms::EventArgs& a);
  void TxtValor_KeyDown(forms::EventArgs& a);
  void TxtValor_MouseDown(forms::EventArgs& a);
  // Keeps or discards the key as the box takes keys; false ends the key's handling at once.
  bool FiltraTecla(int casilla, int& tecla);
  // Opens the box's dialog through the router and writes its result into the box.
  void AbreAnexo(int casilla);
  // The representative's number is as long as the chosen document type says; 8 without one.
  int LimiteDelDocumento() const;

  // ---- the rules of single boxes (Frm917Reglas.cpp) ----
  void Regla(const Paso& paso, int casilla) override;
  // Asks which of two exclusive boxes keeps its value.
  void ValidaExcluyentes(int casilla, int otra);
  void RucContador();
  void RucRepresentante();
  void ReglaArrastre();
  // The loss system A, chosen by the form.
  void EligeArrastreA();

  // Applies what choosing button `index` of `par` does, as the table of reactions says.
  void Reacciona(std::string_view par, int index) override;

  // ---- tabs (Frm917Pestanas.cpp) ----
  void SSTab1_Click();
  void SSTab1_GotFocus();
  // What entering page `pagina` of the main tabs does, once the identification is checked.
  void EntraEnPestana(int pagina);
  bool IdentificacionValida();
  void SSTab2_GotFocus();
  void SSTab3_Click();
  void SSTab3_GotFocus();
  void SSTab4_Click();
  void SSTab4_GotFocus();
  void pCargaNoDomic();
  void SSTab6_Click();
  void SSTab7_Click();
  // Points a list at its rows again; a failure is shown as a statement's and the form stays.
  void RefrescaLista(std::string_view datos, std::string sql, db::Params params = {});
  // Points a list at the declaration's working rows of `tabla`.
  void RefrescaDeLaDeclaracion(const char* datos, const char* tabla);
  void RefrescaNoDomiciliados();

  // ---- the help line (Frm917Ayuda) ----
  void TxtValor_MouseMove(int casilla);
  void Frame1_MouseMove(int index);
  void Frame17_MouseMove();

  // ---- controls ----
  void Habilita(std::string_view nombre, int index, bool habilitado);

  shell::Context& ctx_;

  // The carry-forward system is being chosen by the form, not by the user: nothing to tell.
  bool bArrastrePorCodigo = false;

  Respuestas respuestas_;
  Frm917Trabajo trabajo_{*this, *this, ctx_};
  // The form as the computations, the validation and the save see it; what the load read
  // comes from the load, made below and asked only once the form runs.
  Frm917Declaracion casillas_{*this, *this, ctx_, respuestas_, trabajo_, carga_};
  Frm917Listas listas_{*this, *this, ctx_, casillas_, trabajo_};
  Frm917Validacion validacion_{*this, ctx_, casillas_};
  Frm917Grabacion grabacion_{*this, *this, ctx_, casillas_, trabajo_, validacion_};
  Frm917Carga carga_{*this, *this, ctx_, respuestas_, casillas_, trabajo_, grabacion_};
  Frm917Ayuda ayuda_{*this, ctx_, respuestas_};

  // The family's working tables are one set: while this form is loaded no other program of
  // the family opens a declaration on them.
  bool TomaFamilia();
  // The lock's text names this user and the taxpayer at hand, for the program refused.
  void AnotaOcupante();
  shell::EnUso enUso_;
};

}  // namespace zev::declaration
