// "&Salir" and "&Validar": leaving marks a declaration whose tax changed on screen, offers to
// save, and removes a declaration never saved; validating lists the inconsistencies and
// repeats the checks the save needs, writing nothing.
#include <string>

#include "engine/Calculos.h"
#include "declaration/Frm917.h"
#include "platform/family/DataControl.h"
#include "platform/family/ZEVFormaDePago.h"
#include "runtime/Errors.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CheckCode.h"
#include "shell/ListaDeclaraciones.h"
#include "shell/ModFuncionesGenerales.h"
#include "shell/ModObjetos.h"

namespace zev::declaration {

namespace {

// Released in this order as the form is left.
constexpr const char* kDatos[] = {"dtaPerdidaTributaria", "dtaNoDomiciliados", "dtaSocios", "dtaDesmedros",
                                  "dtaAlquileres", "dtaAdministradorOper", "dtaBalanceAPP",
                                  "dtaDistribucionUtilidades", "dtaHidrocarburos", "dtaMermas", "dtaMineria",
                                  "dtaOperAdministradas", "dtaPerdidasExtraord", "dtaRegalias", "dtaVehiculos"};

constexpr int kPaginaDeuda = 4;
constexpr int kPaginaComplementaria = 5;

}  // namespace

// ---- leaving -------------------------------------------------------------------------------

void Frm917::CmdCancelar_Click() {
  try {
    MarcaSiCambio113();
  } catch (const rt::RuntimeError& e) {
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
  }
  if (AlgunCambio && ctx_.desktop.MsgBox("¿La declaración ha sido modificada, desea guardar los cambios?",
                                         forms::mb::YesNo | forms::mb::Question, Caption()) == forms::MsgResult::Yes) {
    // Only a save that completed closes the form: a refused or failed one keeps the edits.
    if (!Graba()) return;
    ctx_.sCodUbigeo.clear();
    Unload();
    return;
  }
  try {
    BorraSiNuncaGrabada();
  } catch (const rt::RuntimeError& e) {
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
  }
  shell::ModFuncion::ActualizaBarra(ctx_, "", "", ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
  ctx_.sCodUbigeo.clear();
  for (const char* datos : kDatos) Get<family::DataControl>(datos).Release();
  Unload();
}

// A declaration opened to be changed whose tax on screen is no longer the stored one is marked
// as stored with inconsistencies.
void Frm917::MarcaSiCambio113() {
  const bool soloItf = Opcion("OptRectifica", 1).Value() && Get<forms::CheckBox>("ChkITF").Value() == 1 &&
                       Get<forms::CheckBox>("ChkRenta").Value() != 1;
  if (bHistorico || ctx_.iOpcionMenu != 1 || !Opcion("OptTipoCont", 0).Value() || soloItf) return;
  const auto clave =
      family::ClaveDeclaracion::Registrada(rt::Trim(Texto("TxtNumRuc").Text()), ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
  const std::string mostrado = rt::Format(TxtValor(113).Text(), "###########0");
  const auto fila = ctx_.dbDatos.Query("SELECT i_valor FROM DET WHERE " + clave.Condicion() + " AND CASILLA='113'",
                                       clave.Valores());
  const std::string guardado = fila.Empty() ? std::string() : rt::Format(fila.First()[0].Text(), "###########0");
  if (guardado == mostrado) return;
  auto cabecera = ctx_.dbDatos.OpenTable("CAB", clave.Condicion(), clave.Valores());
  if (cabecera.Empty()) return;
  cabecera[0]["estado"] = 9;
  cabecera[0]["cNumero"] = shell::ModFuncionesGenerales::GeneraCNumero(cabecera[0], 5);
  cabecera.Update();
}

// A header an assistant added ("0") for a declaration never saved goes, with every stored row
// of that declaration, so that the taxpayer's next new declaration starts clean.
void Frm917::BorraSiNuncaGrabada() {
  const std::string ruc = rt::Trim(rt::Left(Lista("CmbRuc").Text(), 11));
  const auto clave = family::ClaveDeclaracion::Registrada(ruc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
  const auto cabecera = ctx_.dbDatos.Query("SELECT cNumero FROM CAB WHERE " + clave.Condicion(), clave.Valores());
  if (!cabecera.Empty() && cabecera.First()[0].Text() == "0") shell::BorraDeclaracion(ctx_.dbDatos, clave);
}

// ---- validating ----------------------------------------------------------------------------

void Frm917::CmdValidar_Click() {
  ctx_.sAceptaMens.clear();
  if (!ValidaDeclaracion()) return;
  if (CondicionRenta(casillas_))
    Recuerda(180, 146, "El importe a pagar es mayor que el saldo definitivo a pagar.",
             "El importe a pagar es menor que el saldo definitivo a pagar.");
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  if (iAccion == 0) {
    if (!Opcion("OptITF", 0).Value() && !Opcion("OptITF", 1).Value())
      return static_cast<void>(Rechaza(
          "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en "
          "efectivo o Medios de Pago.",
          nullptr));
    if (sPuedeRegistrar == "N")
      return static_cast<void>(Rechaza(
          "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro "
          "contribuyente.",
          &Lista("CmbRuc")));
  }
  if (!ChequeValido()) return;
  if (ctx_.iInconsistente == 1) {
    auto& pestanas = Pestanas("SSTab1");
    const bool vuelve = pestanas.Tab() == kPaginaComplementaria;
    if (vuelve) pestanas.SetTab(0);
    shell::ShowFresh(ctx_, "FrmConsist");
    if (vuelve) pestanas.SetTab(kPaginaComplementaria);
  }
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  if (ctx_.sAceptaMens != "A")
    ctx_.desktop.MsgBox("La información de la declaración no presenta inconsistencias.",
                        forms::mb::OKOnly | forms::mb::Exclamation, Caption());
}

// A cheque names its bank and a number other than zero; a number that is not numeric passes.
bool Frm917::ChequeValido() {
  const auto& pago = Get<family::ZEVFormaDePago>("FormaDePagoZEV1");
  if (pago.TipoPago() != "C") return true;
  const std::string banco = rt::Trim(pago.CodBanco()), cheque = pago.NumCheque();
  const char* mensaje = nullptr;
  if (banco.empty() || banco == "XX") {
    Get<forms::Frame>("frame1", 4).SetVisible(true);
    mensaje = "Ingrese el banco.";
  } else if (cheque == "0" || cheque.empty()) {
    mensaje = "Debe ingresar el número de cheque.";
  } else if (rt::IsNumeric(cheque) && rt::Val(cheque) == 0) {
    mensaje = "Número de cheque no es válido.";
  }
  if (!mensaje) return true;
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  Pestanas("SSTab1").SetTab(kPaginaDeuda);
  ctx_.desktop.MsgBox(mensaje, forms::mb::OKOnly | forms::mb::Critical, Caption());
  return false;
}

}  // namespace zev::declaration
