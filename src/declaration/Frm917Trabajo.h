#pragma once
// The open declaration's working tables: its monthly rows, detail topics and trial balance
// copied from the stored declaration (the sent copy's when it is one), the lists that show
// them with the names their code columns show, the annexes' totals and the trial balance's
// footers and result boxes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Declaracion.h"
#include "engine/TablasTrabajo.h"
#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"
#include "platform/forms/Form.h"
#include "shell/Context.h"
#include "shell/ModObjetos.h"

namespace zev::family {
class DataControl;
}

namespace zev::forms {
class Grid;
struct GridColumn;
}  // namespace zev::forms

namespace zev::declaration {

class Frm917Trabajo {
 public:
  Frm917Trabajo(forms::Form& form, const shell::DeclarationWindow& ventana, shell::Context& ctx)
      : f_(form), ventana_(ventana), ctx_(ctx) {}

  // The key of the declaration of `ruc` in the copy the form shows.
  family::ClaveDeclaracion Clave(const std::string& ruc) const;

  // Empties the monthly working table and copies the declaration's monthly rows of `ruc`
  // into it (the sent copy's when the form shows one); what it could not take.
  std::vector<ValorPerdido> LlenaActa(const std::string& ruc);
  // The working tables for the declaration of `ruc`: the monthly rows, every detail topic and
  // the trial balance, then the lists that show them. The stored values they could not take.
  std::vector<ValorPerdido> CargaTablasTrabajo(const std::string& ruc);
  // After a failed load: every working table that can be emptied is.
  void VaciaLoQueSePueda();
  // The stored rows the last load left out that the working rows do not hold again, each with its
  // lost values; a save would remove them.
  std::vector<ValorPerdido> FilasQueSeBorran(const std::string& ruc) const;
  // Once a save removed them.
  void OlvidaFilasFuera();
  // The declaration's own stored rows (boxes, header) the load could not take as they stand, and
  // the lost values of those it left out, kept for the save until it mends them.
  void ApartaDeLaDeclaracion(FilasAEnmendar enmiendas, std::vector<ValorPerdido> fuera);
  const FilasAEnmendar& Enmiendas() const { return enmiendas_; }

  // Points a list's data control at `sql` on the open database and reads its rows.
  void EnlazaLista(std::string_view datos, std::string sql, db::Params params = {});
  // The totals of the annex `tema` in their boxes; a failure is shown and they stay.
  void MuestraTotalesDe(std::string_view tema);

  // The trial balance's list, its footers and boxes 240 to 243.
  void MuestraBalance();
  family::DataControl& DatosBalance() const;
  // The trial balance's list read again at the row it stood on, when that row is still there.
  void VuelveAFila(int posicion);

  // The key the working tables carry: the registered copy's, sent copy or not, since their
  // rows have no correlative.
  family::ClaveDeclaracion ClaveDeTrabajo(const std::string& ruc) const;

 private:
  // Binds the lists of the working tables, with their value lists, and shows the annexes'
  // totals, the trial balance's footers and boxes 240 to 243.
  void RefrescaListas(const std::string& ruc);
  // The first column of `grilla` bound to the field `campo`.
  static forms::GridColumn& ColumnaDe(forms::Grid& grilla, std::string_view campo);

  forms::Form& f_;
  const shell::DeclarationWindow& ventana_;
  shell::Context& ctx_;
  // The lost values of the register rows the last load left out.
  std::vector<ValorPerdido> fuera_;
  FilasAEnmendar enmiendas_;
  std::vector<ValorPerdido> fueraDeLaDeclaracion_;
};

}  // namespace zev::declaration
