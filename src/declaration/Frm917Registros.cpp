// The answers that decide whether a register belongs to the declaration: rentals, donations,
// mining, hydrocarbons, reorganisation and the ITAN. What each opens, closes and deletes is in
// the table of reactions; the form adds what needs its own key and its change mark.
#include "declaration/Frm917.h"

#include "declaration/Frm917Reacciones.h"
#include "engine/Det.h"
#include "engine/NombresControles.h"
#include "runtime/Errors.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

void Frm917::OptAlquileres_Click(int index) { Reacciona(ctl::OptAlquileres, index); }
void Frm917::OptMineria_Click(int index) { Reacciona(ctl::OptMineria, index); }
void Frm917::OptHidrocarburos_Click(int index) { Reacciona(ctl::OptHidrocarburos, index); }
void Frm917::OptItan_Click(int index) { Reacciona(ctl::OptItan, index); }
void Frm917::OptItanAnexo_Click(int index) { Reacciona(ctl::OptItanAnexo, index); }

// Box 126 follows the "Crédito" tick, whichever tick changed.
void Frm917::chkItanPagos_Click(int /*index*/) {
  Reacciona(ctl::chkItanPagos, Get<forms::CheckBox>(ctl::chkItanPagos, 1).Value() == 1 ? 1 : 0);
}

void Frm917::OptReorganizacion_Click(int index) {
  if (index != 0 && index != 1) return;
  Reacciona(ctl::OptReorganizacion, index);
  AlgunCambio = true;
}

// No deletes the donation rows of the registered declaration; a sent copy being shown leaves
// them alone, as its answer says nothing about the registered one.
void Frm917::OptDonaciones_Click(int index) {
  Reacciona(ctl::OptDonaciones, index);
  if (index != 0 || bHistorico) return;
  const auto clave = family::ClaveDeclaracion::Registrada(sRuc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
  constexpr Filas kDonaciones[] = {Filas::Donaciones, Filas::Donatarios};
  try {
    BorraFilasDet(ctx_.dbDatos, clave, RangosDe(kDonaciones));
  } catch (const rt::RuntimeError& e) {
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
  }
}

}  // namespace zev::declaration
