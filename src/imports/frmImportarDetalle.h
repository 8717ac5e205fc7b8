#pragma once
// The pipe-file import dialog. One window serves the retention, counterpart and partner
// imports, each told by its descriptor: the file's name and shape, the checks of a record,
// the row it writes and the report it keeps. "&Aceptar" reads the file twice: first its shape
// (a bad line stops the run before anything is written), then each record, which is checked,
// written into the working table of the open declaration or refused, and counted on the
// window. The rows of one run are one transaction; the refused and rewritten records are
// listed in an error report registered in the spool and shown in the preview.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "imports/ClavesEscritas.h"
#include "imports/Registro.h"
#include "imports/ReporteErrores.h"
#include "platform/forms/Layout.h"
#include "shell/ModObjetos.h"

namespace zev::imports {

// What one of the three dialogs is, as data.
struct Descriptor {
  const char* nombre;          // the window's name, the router's dialog
  const char* titulo;          // caption; the box import adds its box
  const char* sufijo;          // the file name after the RUC (and the box)
  // The box import: caption, file name and report name the box, and its window's frames sit
  // a little higher.
  bool conCasilla = false;
  int campos = 0;              // separators, and fields, of each line
  bool recorta = true;         // fields trimmed when split
  const char* codigoReporte;
  const char* tituloReporte;   // heading title; the box import adds its box
  int ayuda = 0;
  enum class Carga { Ninguna, Tasa, Uit } carga = Carga::Ninguna;
  bool limiteSocios = false;   // at most 50 partners
  std::span<const ChequeoRegistro> chequeos;
  // The record's report columns before the message.
  std::string (*columnas)(const Registro&);
  // The working table and where the record's row lies in it.
  const char* tabla;
  Filtro (*clave)(const Registro&);
  // The key columns of a new row, and the rest of the row, new or rewritten.
  void (*nueva)(const Registro&, db::Row&);
  void (*escribe)(const Registro&, db::Row&);
};

class frmImportarDetalle : public shell::DetailDialog {
 public:
  frmImportarDetalle(shell::Context& ctx, const Descriptor& d);
  static std::span<const forms::On<frmImportarDetalle>> Manejadores();

  std::string sCasilla;
  std::string sRegActuales;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  enum class Paso { Sigue, Para };

  void Drive1_Change();
  void DirDirectorio_Change();
  void cmdTransferir_Click();
  void cmCancelar_Click();

  void ImportaArchivo();
  // The report's spool row, its file and the record pass, whose rows are one transaction.
  void PasaRegistros(const std::vector<std::string>& lineas);
  void RecorreLineas(const std::vector<std::string>& lineas, ReporteErrores& reporte);
  Paso Procesa(const Registro& r, ReporteErrores& reporte);
  // Whether the record is valid and, when it is, whether its row is new.
  std::optional<bool> ValidaRegistro(const Registro& r, ReporteErrores& reporte);
  // Reads the record's row, if there is one, into filas_; GrabaRegistro writes it there.
  bool ExisteRegistro(const Registro& r);
  void GrabaRegistro(const Registro& r);
  bool LimiteAlcanzado(bool nuevo) const;
  // Whether the declaration has no row in the table yet, and if so the run's SinFilasPrevias.
  void MiraFilasPrevias();

  Registro Parte(const std::string& linea) const;
  std::string NombreArchivo() const;
  std::string RutaArchivo() const;
  void FallaGeneral(const rt::RuntimeError& e);
  void MuestraContadores();

  const Descriptor& d_;
  Declaracion decl_;
  std::string sUnidadAnterior;
  std::string sArchivoRep;
  long lModificados = 0;
  long agregados_ = 0;
  long rechazados_ = 0;
  // The record's row as its look-up found it, so it is read once.
  std::optional<db::Dynaset> filas_;
  // In a run over a declaration without rows in the table when it began: the table's empty set,
  // copied for each new record, and the keys written so far (ClavesEscritas).
  struct SinFilasPrevias {
    db::Dynaset vacia;
    ClavesEscritas escritas;
  };
  std::optional<SinFilasPrevias> sinPrevias_;
  std::uint64_t claveSuelta_ = 0;  // of the record being passed, while sinPrevias_ stands
};

// The three dialogs.
extern const Descriptor kImportarU41;
extern const Descriptor kImportarCasEF;
extern const Descriptor kImportarSocios;

}  // namespace zev::imports
