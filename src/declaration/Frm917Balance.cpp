// The working trial balance: one row per account of the chart but the result of the year,
// with the declaration's stored amounts, its column totals in the list's footers and the
// result of the year (boxes 240 to 243) that balances each pair of columns. Its tab edits it
// one account at a time, rebuilds it empty, imports it from a file and lists it in a text file.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "declaration/Frm917.h"
#include "engine/Sumas.h"
#include "engine/TablaBalance.h"
#include "platform/database/SqlList.h"
#include "platform/family/DataControl.h"
#include "platform/forms/Grid.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

// The smaller side of a pair gets the difference that balances it, the larger one "0".
void Cuadra(forms::TextBox& izquierda, forms::TextBox& derecha, double a, double b) {
  const std::string diferencia = rt::CStr(std::abs(a - b));
  if (a > b) {
    izquierda.SetText("0");
    derecha.SetText(diferencia);
  } else {
    izquierda.SetText(diferencia);
    derecha.SetText("0");
  }
}

// The listing's fields: the code, then each amount right-aligned.
constexpr int kAnchoCodigo = 7;
constexpr int kAnchoMonto = 15;

}  // namespace

void Frm917::ReconstruyeBalance(const std::string& ruc) {
  auto& db = ctx_.dbDatos;
  SiembraBalance(db, false);

  const auto clave = Clave(ruc);
  db::Params valores = clave.Valores();
  valores.emplace_back(kCuentaResultado);
  const std::string origen =
      "SELECT * FROM " + clave.Tabla("F917BALANCE") + " WHERE " + clave.Condicion() + " and Codigo<>?";

  const std::string asignaciones = db::List(kCamposBalance, [](std::string_view c) { return std::string(c) + "=?"; });
  const std::string actualiza = "UPDATE TMPF917BALANCE SET " + asignaciones + " WHERE CODIGO = ?";
  // A stored account that the chart no longer has finds no row and is left out.
  for (const auto& guardada : db.Query(origen, valores)) {
    db::Params montos;
    for (const char* c : kCamposBalance) montos.push_back(guardada[c]);
    montos.push_back(guardada["Codigo"]);
    db.Execute(actualiza, montos);
  }
}

void Frm917::MuestraBalance() {
  EnlazaLista("dtaBalanceAPP", "SELECT * FROM TMPF917BALANCE ");
  const auto fila = ctx_.dbDatos.Query("SELECT " + Sumas(kCamposBalance) + " FROM TMPF917BALANCE").First();

  // An empty working table has no totals; its footers and boxes show 0.
  std::array<double, kMontosBalance> totales{};
  auto& grilla = Get<forms::Grid>("grdBalanceAPP");
  for (std::size_t n = 0; n < totales.size(); ++n) {
    totales[n] = fila[n].Number();
    ColumnaDe(grilla, kCamposBalance[n]).footerText = rt::CStr(totales[n]);
  }
  grilla.ColumnsChanged();

  const auto total = [&](std::size_t par, int lado) { return totales[2 * par + static_cast<std::size_t>(lado)]; };
  Cuadra(TxtValor(240), TxtValor(241), total(kParCuentasBalance, 0), total(kParCuentasBalance, 1));
  Cuadra(TxtValor(242), TxtValor(243), total(kParResultados, 0), total(kParResultados, 1));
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
    // The file replaces an older one only once it is written whole.
    rt::TextFile listado(ruta, rt::TextFile::Mode::Output);
    ArchivoCab917(listado);
    ArchivoDet917(listado);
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

void Frm917::ArchivoCab917(rt::TextFile& archivo) {
  std::string cabecera = rt::Space(10), subtitulos = rt::Space(3) + "Cuenta ";
  for (const auto& par : kParesBalance) {
    cabecera += par.cabecera;
    subtitulos += par.subtitulos;
  }
  for (const std::string& linea : {rt::Space(4) + "KOVAR", rt::Space(5) + "917" + rt::Space(90) +
                                                               "BALANCE DE COMPROBACION HISTORICO",
                                   rt::Space(5) + "RUC : " + sRuc, std::string(), cabecera, subtitulos})
    archivo.Print(linea);
}

// An account without any amount is left out; a "0" is an amount.
void Frm917::ArchivoDet917(rt::TextFile& archivo) {
  const auto& util = *ctx_.oUtil;
  for (const auto& fila : ctx_.dbDatos.Query("SELECT * FROM TMPF917BALANCE")) {
    std::string montos;
    for (const char* campo : kCamposBalance) montos += util.AlineaDerecha(fila[campo].Text(), kAnchoMonto);
    if (rt::Trim(montos).empty()) continue;
    archivo.Print(rt::Space(3) + util.AlineaIzquierda(fila["codigo"].Text(), kAnchoCodigo) + montos);
  }
}

}  // namespace zev::declaration
