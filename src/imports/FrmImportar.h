#pragma once
// The zip imports of a monthly payment schedule: the archive named after the declaration's RUC
// is found in a folder the user walks to, its one text member is taken out into a private
// folder, every line before the first blank one must carry exactly the kind's number of "|",
// and then the kind's rows of TMPACTA are replaced by one row a line, as one unit. The opener
// learns through bImportado whether it must reload (see Context).
#include <span>
#include <string>
#include <string_view>

#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"
#include "shell/Context.h"

namespace zev::family {
class ZEVUtil;
}

namespace zev::imports {

// What one of the two dialogs is; everything else is the same in both.
struct PagosMensuales {
  const char* ventana;  // the window's name
  const char* titulo;   // its caption, and the title of its messages
  const char* sufijo;   // of the archive's name
  int separadores;      // "|" a line
  std::span<const char* const> columnas;  // of TMPACTA, field by field
  const char* tipo;     // tipo_asist
};

extern const PagosMensuales kPagosACuenta;
extern const PagosMensuales kPagosItan;

// The archive's name for `ruc`: the check character, "917", the RUC coded digit by digit, and
// `sufijo`; empty unless the RUC has 11 characters.
std::string NombreArchivo(const family::ZEVUtil& util, std::string_view ruc, std::string_view sufijo);

// The critical message of a drive that cannot be read, by its error number; `unidad` is the
// drive chosen, `descripcion` the error's own text.
std::string MensajeUnidad(int numero, std::string_view unidad, std::string_view descripcion);

class FrmImportar : public forms::Form {
 public:
  FrmImportar(shell::Context& ctx, const PagosMensuales& pagos);
  static std::span<const forms::On<FrmImportar>> Manejadores();

 protected:
  void Form_Load() override;

 private:
  void CmdGrabar_Click();
  void CmdCancelar_Click();
  void DirList_Change();
  void DirList_KeyPress(int& keyAscii);
  void DrvLst_KeyPress(int& keyAscii);
  void DrvLst_Change();

  std::string KeyNombreArchivo(std::string_view ruc) const;
  bool CuentaPye(const std::string& ruta, int separadores) const;
  bool Transferencia(const std::string& base);
  bool TraDatos(const std::string& ruta);
  void GrabaLinea(const std::string& linea);
  // The run once the file list shows the archive `archivo`.
  void Importa(const std::string& archivo);
  void Paso(int valor, const char* texto);

  shell::Context& ctx_;
  const PagosMensuales& pagos_;
  std::string nombre_;
  // An import of this showing ended well: the opener must reload whatever comes later.
  bool huboImportacion_ = false;
  bool enCorrida_ = false;
  bool salirPedido_ = false;
  bool volviendoUnidad_ = false;
};

}  // namespace zev::imports
