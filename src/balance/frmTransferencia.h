#pragma once
// "Importar": the working trial balance replaced by the balance file of the declaration shown on
// the status bar, read from a folder the user walks to. The whole file is checked for its shape
// first; then, in one transaction, the table is laid out again from the chart and each line whose
// seven fields pass their rules is written into its account with the columns it derives, while
// each refused line goes to the reject file under the report folder. A run that does not reach
// the end of the file (a missing folder or file, a file of the wrong shape, an error, "&Salir")
// leaves the table as it was before "&Aceptar".
#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"
#include "shell/Context.h"

namespace zev::rt {
class RuntimeError;
}

namespace zev::balance {

class frmTransferencia : public forms::Form {
 public:
  explicit frmTransferencia(shell::Context& ctx);
  // The handlers, by control and event.
  static std::span<const forms::On<frmTransferencia>> Manejadores();

  // The reject file of the current or last run.
  std::string sArcErr;

 protected:
  void Form_Load() override;

 private:
  void DirDirectorio_Change();
  void Drive1_Change();
  void cmdTransferir_Click();
  void cmCancelar_Click();

  // One run; true when it went through to the end of the file and stored what it read.
  bool Transferencia();
  // The third pass over the lines checked, inside the run's transaction; false when "&Salir"
  // stopped it.
  bool TransfiereLineas(const std::vector<std::string>& lineas);
  void TransfiereLinea(const std::string& linea);
  void Rechaza(const std::string& cuenta);
  void EscribeCuenta();
  bool Seek_Bal(const std::string& cuenta);
  // Tells why a run stopped; a duplicate key is no stop and is counted instead (true).
  bool Errores_Transferencia(const rt::RuntimeError& e);
  void BorroErr(const std::string& ruta);
  bool Val_Transf_CVS(std::string& campo, int posicion);
  bool ValidaCuenta(const std::string& cuenta);
  std::string TipoCuenta(const std::string& cuenta);
  void MuestraContadores();
  void ContadoresIniciales();
  // The run has ended: "&Aceptar" can start another.
  void TerminaCorrida();

  shell::Context& ctx_;
  std::string sDirectorio;
  bool bEnProceso = false;
  bool bCancelar = false;
  std::string sCodError;
  std::string sDesError;
  std::string sTipoCuenta;
  bool bConDatos = true;

  // The run's state: its counters, the accepted fields of the line at hand (1 to 7) and the
  // reject file's lines.
  long nTransferidos = 0, nRechazados = 0;
  std::array<std::string, 8> aCampos;
  std::vector<std::string> rechazos_;
};

}  // namespace zev::balance
