// The working trial balance's tab: it edits the balance one account at a time, rebuilds it
// empty, imports it from a file and lists it in a text file.
#include <string>

#include "declaration/Frm917.h"
#include "engine/BalanceDeTrabajo.h"
#include "platform/family/DataControl.h"
#include "platform/family/Utilidades.h"
#include "runtime/FileSystem.h"
#include "runtime/TextFile.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

// ---- the tab's buttons ---------------------------------------------------------------------

void Frm917::cmdDetalleBalance_Click() {
  // The account to edit is the code of the grid's current row; at the end of the data there is no
  // row, so the code stays empty.
  auto& datos = trabajo_.DatosBalance();
  const std::string codigo = datos.AtEnd() ? std::string() : datos.Current()["codigo"].Text();
  if (codigo.empty()) {
    ctx_.oUtil->MuestraMensaje("Tiene que seleccionar el registro a modificar.", "Error");
    return;
  }
  // The account is put in the shared context before the detail window opens, so it is already in
  // place when that window shows.
  ctx_.balance.sCuentaBalance = codigo;
  // The row is taken before the window and the refresh, because MuestraBalance reloads the grid;
  // VuelveAFila then returns to the same row.
  const int posicion = datos.AbsolutePosition();
  shell::ShowFresh(ctx_, kVentanaDetalleBalance);
  trabajo_.MuestraBalance();
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  trabajo_.VuelveAFila(posicion);
}

// A sent declaration's list opens nothing; its button still does.
void Frm917::grdBalanceAPP_DblClick() {
  if (!bHistorico) cmdDetalleBalance_Click();
}

void Frm917::CmdEliminar_Click() {
  // Each early exit goes through this lambda, so the pointer is always reset before the method
  // returns.
  const auto nada = [this] { ctx_.desktop.SetMousePointer(forms::MousePointer::Default); };
  if (trabajo_.DatosBalance().AtEnd()) return nada();
  const auto respuesta =
      ctx_.desktop.MsgBox("¿Confirma que va a eliminar la información ingresada en el balance?\r\n\r\n",
                          forms::mb::YesNo | forms::mb::Question | forms::mb::DefaultButton2, Caption());
  if (respuesta != forms::MsgResult::Yes) return nada();
  try {
    // SiembraBalance with false rebuilds the balance empty inside one transaction; Commit is
    // reached only if it did not throw.
    db::Transaction tx(ctx_.dbDatos);
    SiembraBalance(ctx_.dbDatos, false);
    tx.Commit();
  } catch (const rt::RuntimeError& e) {
    // Nothing was emptied: the table keeps its amounts and the user is told.
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
    return nada();
  }
  trabajo_.MuestraBalance();
  // Once emptied, the balance counts as having no data, so the next import asks nothing unless
  // ExisteBalance finds rows.
  bBalanceConDatos = false;
}

void Frm917::CmdImportar_Click() {
  // The question is asked only when the table or the flag says there is data; any answer other
  // than Yes leaves before the transfer window opens.
  if (ExisteBalance()) bBalanceConDatos = true;
  if (bBalanceConDatos &&
      ctx_.desktop.MsgBox("La información del balance de comprobación se modificará. ¿Desea procesar el archivo?",
                          forms::mb::YesNo | forms::mb::Question | forms::mb::DefaultButton2,
                          "Confirmar") != forms::MsgResult::Yes)
    return;
  shell::ShowFresh(ctx_, kVentanaTransferencia);
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  // Once the transfer window has been shown, the balance counts as having data, whether or not
  // anything was imported.
  bBalanceConDatos = true;
  trabajo_.MuestraBalance();
}

// ---- the listing -------------------------------------------------------------------------

void Frm917::cmdArchivo_Click() {
  auto& datos = trabajo_.DatosBalance();
  const int posicion = datos.AbsolutePosition();
  // With nothing to list, or when PuedeContinuar refuses, no file is written and the row is not
  // moved.
  if (!ctx_.oUtil->PuedeContinuar() || datos.AtEnd()) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    return;
  }
  auto& archivo = ctx_.balance.sArchivoBalance;
  // The name comes from the load RUC: for RUC 20123456789 it is ZEV0917_20123456789.txt, written
  // into the temporary directory.
  archivo = "ZEV0917_" + carga_.RucCarga() + ".txt";
  ctx_.impresion.sDestino = "ARCHIVO";
  const std::string ruta = ctx_.sDirTemporal + archivo;
  try {
    // The lines are built in full, for sRuc, before the file is opened, so a failure while
    // building them leaves any older file untouched.
    const auto lineas = ListadoBalance(ctx_.dbDatos, sRuc, family::AlineaIzquierda, family::AlineaDerecha);
    // The file replaces an older one only once it is written whole.
    rt::TextFile listado(ruta, rt::TextFile::Mode::Output);
    for (const auto& linea : lineas) listado.Print(linea);
    listado.Close();
  } catch (const rt::RuntimeError& e) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    // The message gives the full path and the runtime error's description; the grid row is not
    // restored on this path.
    ctx_.desktop.MsgBox("No se pudo escribir el archivo " + rt::FullPath(ruta) + "\n" + e.Description(),
                        forms::mb::OKOnly | forms::mb::Critical, Caption());
    return;
  }
  ctx_.desktop.MsgBox("La declaración se encuentra en el directorio " + rt::FullPath(ctx_.sDirTemporal) +
                          " con el nombre: " + archivo,
                      forms::mb::OKOnly | forms::mb::Information, Caption());
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  // This returns to the row that was current before the listing was built.
  trabajo_.VuelveAFila(posicion);
}

}  // namespace zev::declaration
