// The working trial balance: one row per account of the chart but the result of the year,
// with the declaration's stored amounts, its column totals in the list's footers and the
// result of the year (boxes 240 to 243) that balances each pair of columns. Its tab edits it
// one account at a time, rebuilds it empty, imports it from a file and lists it in a text file.
#include <cstddef>
#include <string>

#include "declaration/Frm917.h"
#include "engine/BalanceDeTrabajo.h"
#include "platform/family/DataControl.h"
#include "platform/forms/Grid.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

void Frm917::ReconstruyeBalance(const std::string& ruc) { declaration::ReconstruyeBalance(ctx_.dbDatos, Clave(ruc)); }

void Frm917::MuestraBalance() {
  EnlazaLista("dtaBalanceAPP", kFilasBalance);
  const auto totales = TotalesBalance(ctx_.dbDatos);

  auto& grilla = Get<forms::Grid>("grdBalanceAPP");
  for (std::size_t n = 0; n < totales.size(); ++n) ColumnaDe(grilla, kCamposBalance[n]).footerText = rt::CStr(totales[n]);
  grilla.ColumnsChanged();

  const auto cuadra = [&](std::size_t par, int izquierda, int derecha) {
    const auto [a, b] = Cuadra(totales[2 * par], totales[2 * par + 1]);
    TxtValor(izquierda).SetText(a);
    TxtValor(derecha).SetText(b);
  };
  cuadra(kParCuentasBalance, 240, 241);
  cuadra(kParResultados, 242, 243);
}

// ---- the tab's buttons ---------------------------------------------------------------------

family::DataControl& Frm917::DatosBalance() const { return Get<family::DataControl>("dtaBalanceAPP"); }

// The list read again at the row it stood on, when that row is still there.
void Frm917::VuelveAFila(int posicion) {
  auto& datos = DatosBalance();
  datos.Refresh();
  if (posicion >= 0 && posicion < datos.RecordCount()) datos.SetAbsolutePosition(posicion);
}

void Frm917::cmdDetalleBalance_Click() {
  auto& datos = DatosBalance();
  const std::string codigo = datos.AtEnd() ? std::string() : datos.Current()["codigo"].Text();
  if (codigo.empty()) {
    ctx_.oUtil->MuestraMensaje("Tiene que seleccionar el registro a modificar.", "Error");
    return;
  }
  ctx_.balance.sCuentaBalance = codigo;
  const int posicion = datos.AbsolutePosition();
  shell::ShowFresh(ctx_, kVentanaDetalleBalance);
  MuestraBalance();
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  VuelveAFila(posicion);
}

// A sent declaration's list opens nothing; its button still does.
void Frm917::grdBalanceAPP_DblClick() {
  if (!bHistorico) cmdDetalleBalance_Click();
}

void Frm917::CmdEliminar_Click() {
  const auto nada = [this] { ctx_.desktop.SetMousePointer(forms::MousePointer::Default); };
  if (DatosBalance().AtEnd()) return nada();
  const auto respuesta =
      ctx_.desktop.MsgBox("¿Confirma que va a eliminar la información ingresada en el balance?\r\n\r\n",
                          forms::mb::YesNo | forms::mb::Question | forms::mb::DefaultButton2, Caption());
  if (respuesta != forms::MsgResult::Yes) return nada();
  try {
    db::Transaction tx(ctx_.dbDatos);
    SiembraBalance(ctx_.dbDatos, false);
    tx.Commit();
  } catch (const rt::RuntimeError& e) {
    // Nothing was emptied: the table keeps its amounts and the user is told.
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
    return nada();
  }
  MuestraBalance();
  bBalanceConDatos = false;
}

void Frm917::CmdImportar_Click() {
  if (ExisteBalance()) bBalanceConDatos = true;
  if (bBalanceConDatos &&
      ctx_.desktop.MsgBox("La información del balance de comprobación se modificará. ¿Desea procesar el archivo?",
                          forms::mb::YesNo | forms::mb::Question | forms::mb::DefaultButton2,
                          "Confirmar") != forms::MsgResult::Yes)
    return;
  shell::ShowFresh(ctx_, kVentanaTransferencia);
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  bBalanceConDatos = true;
  MuestraBalance();
}

// ---- the listing -------------------------------------------------------------------------

void Frm917::cmdArchivo_Click() {
  auto& datos = DatosBalance();
  const int posicion = datos.AbsolutePosition();
  if (!ctx_.oUtil->PuedeContinuar() || datos.AtEnd()) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    return;
  }
  auto& archivo = ctx_.balance.sArchivoBalance;
  archivo = "ZEV0917_" + RucCarga() + ".txt";
  ctx_.impresion.sDestino = "ARCHIVO";
  const std::string ruta = ctx_.sDirTemporal + archivo;
  try {
    const auto lineas = ListadoBalance(ctx_.dbDatos, sRuc, *ctx_.oUtil);
    // The file replaces an older one only once it is written whole.
    rt::TextFile listado(ruta, rt::TextFile::Mode::Output);
    for (const auto& linea : lineas) listado.Print(linea);
    listado.Close();
  } catch (const rt::RuntimeError& e) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    ctx_.desktop.MsgBox("No se pudo escribir el archivo " + ruta + "\n" + e.Description(),
                        forms::mb::OKOnly | forms::mb::Critical, Caption());
    return;
  }
  ctx_.desktop.MsgBox("La declaración se encuentra en el directorio " + ctx_.sDirTemporal +
                          " con el nombre: " + archivo,
                      forms::mb::OKOnly | forms::mb::Information, Caption());
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  VuelveAFila(posicion);
}

}  // namespace zev::declaration
