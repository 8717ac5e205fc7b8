// Saving the declaration: "&Grabar" checks the identification and hands the save to its
// class, then tells how it went; a sent copy only takes the order number it was received
// under.
#include <string>

#include "declaration/Frm917.h"
#include "engine/Calculos.h"
#include "engine/Chequeos.h"
#include "engine/Grabacion.h"
#include "platform/family/ZEVUtil.h"
#include "runtime/Dates.h"
#include "runtime/Errors.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

// The Amazon tab's answers, forgotten while the tab is hidden.
constexpr const char* kParesAmazonia[] = {"OptLeyAmazonia", "OptUbicAmazonia", "OptDomFiscal", "OptZona"};
constexpr const char* kCamposAmazonia[] = {"TxtUbigeo", "TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento",
                                           "TxtActFijAmazonia"};

// The accountant's and representative's documents, as the save names them.
struct Documento {
  Chequeo chequeo;
  const char* mensaje;
  int casilla;
};
constexpr Documento kDocumentos[] = {
    {Chequeo::RucContador, "El RUC no es Válido.", 208},
    {Chequeo::ContadorIgual, "El RUC no puede ser igual al RUC del Contribuyente.", 208},
    {Chequeo::RucRepresentante, "El RUC no es Válido.", 226},
    {Chequeo::RepresentanteIgual, "El RUC no puede ser igual al RUC del Contribuyente.", 226},
    {Chequeo::Dni, "El DNI o LE debe ser de 8 dígitos.", 226},
};

// A box's amount as the closing compares it: its text read back whole, blank 0.
double Entero(const std::string& texto) { return rt::Val(rt::Format(texto, "###########0")); }

}  // namespace

// ---- the command ----------------------------------------------------------------------------

void Frm917::CmdGrabar_Click() { Graba(); }

Grabacion Frm917::Grabador(const std::string& ruc, const std::string& periodo) {
  return {ctx_, casillas_, family::ClaveDeclaracion::Registrada(rt::Trim(ruc), rt::Trim(periodo), ctx_.sFormularioDecl),
          [this] { return DeclaracionConsistente(); }};
}

bool Frm917::Graba() {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  const std::string ruc = RucDeLaCorrida();
  // A sent copy only takes the order number it was received under.
  if (bHistorico) return RegistraNumeroOrden(ruc);
  if (!PuedeGrabar(ruc)) return false;
  const std::int16_t estadoAntes = ctx_.iEstadoGrabacion;
  try {
    Grabador(ruc, ctx_.sPeriodoDecl).Graba();
  } catch (const rt::RuntimeError& e) {
    // Nothing stored changed; the form keeps what the user typed and still asks to save.
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    ctx_.iEstadoGrabacion = estadoAntes;
    AlgunCambio = true;
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
    return false;
  }
  Cierra();
  return true;
}

void Frm917::GrabaRespuestas(const std::string& ruc, const std::string& periodo) {
  Grabador(ruc, periodo).GrabaRespuestas();
}
void Frm917::CopiaActa(const std::string& ruc) { Grabador(ruc, ctx_.sPeriodoDecl).CopiaActa(); }
void Frm917::CopiaTablas(const std::string& ruc) { Grabador(ruc, ctx_.sPeriodoDecl).CopiaTablas(); }

// ---- the checks before anything is written ---------------------------------------------------

bool Frm917::Rechaza(const char* mensaje, forms::Control* foco) {
  Pestanas("SSTab1").SetTab(0);
  ctx_.desktop.MsgBox(mensaje, forms::mb::OKOnly | forms::mb::Critical, Caption());
  if (foco) foco->SetFocus();
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  return false;
}

bool Frm917::PuedeGrabar(const std::string& ruc) {
  const auto sinRespuesta = [this](const char* par) { return !Opcion(par, 0).Value() && !Opcion(par, 1).Value(); };
  if (iAccion == 0) {
    if (ruc.empty()) return Rechaza("Debe seleccionar un Contribuyente.", &Lista("CmbRuc"));
    if (sinRespuesta("OptITF"))
      return Rechaza(
          "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en "
          "efectivo o Medios de Pago.",
          nullptr);
    if (sPuedeRegistrar == "N")
      return Rechaza(
          "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro "
          "contribuyente.",
          &Lista("CmbRuc"));
  }
  if (!FechaDeBeneficioValida()) return Rechaza("La Fecha no es Válida.", &Get<forms::MaskedEdit>("MkePeriodo"));
  if (CondicionRenta(casillas_))
    for (const auto& d : kDocumentos)
      if (FallaModal(casillas_, ctx_, d.chequeo, ruc)) {
        AvisaModal(d.mensaje, d.casilla);
        ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
        return false;
      }
  if (sinRespuesta("OptITF")) return Rechaza("Debe indicar si tiene saldo por regularizar del ITF", nullptr);
  if (Opcion("OptRectifica", 1).Value() && Get<forms::CheckBox>("ChkRenta").Value() != 1 &&
      Get<forms::CheckBox>("ChkITF").Value() != 1)
    return Rechaza("Ingrese el concepto que está rectificando", nullptr);
  return true;
}

// Benefits 1 and 2 start within 2005, benefit 3 from 1999 on; an untouched date and the other
// benefits are not checked.
bool Frm917::FechaDeBeneficioValida() {
  const std::string fecha = Get<forms::MaskedEdit>("MkePeriodo").Text();
  if (fecha == "__/__/____") return true;
  const std::string codigo = rt::Trim(rt::Right(Lista("cboBeneficiosTrib").Text(), 10));
  const char* desde = codigo == "1" || codigo == "2" ? "01/01/2005" : codigo == "3" ? "01/01/1999" : nullptr;
  return !desde || (ctx_.oUtil->ValidaFecha(fecha, desde, "31/12/2005") && rt::IsDate(fecha));
}

// ---- what the save leaves to the form ---------------------------------------------------------

void Frm917::OlvidaAmazonia() {
  if (Pestanas("SSTab2").TabVisible(3)) return;
  for (const char* par : kParesAmazonia)
    for (int i : {0, 1}) Opcion(par, i).SetValue(false);
  for (const char* campo : kCamposAmazonia) Texto(campo).SetText("");
}

// ---- the closing ---------------------------------------------------------------------------

void Frm917::Recuerda(int pagar, int saldo, const char* mayor, const char* menor) {
  const double p = Entero(TxtValor(pagar).Text()), s = Entero(TxtValor(saldo).Text());
  if (p > s && !(s < 0 && p == 0)) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    ctx_.desktop.MsgBox(std::string(mayor) + " Se generará un pago en exceso.",
                        forms::mb::OKOnly | forms::mb::Information, Caption());
  }
  if (p < s) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    ctx_.desktop.MsgBox(std::string(menor) + "La KOVAR emitirá una Orden de Pago.",
                        forms::mb::OKOnly | forms::mb::Information, Caption());
  }
}

void Frm917::Cierra() {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  const bool rectifica = Opcion("OptRectifica", 1).Value();
  if (!rectifica || Get<forms::CheckBox>("ChkRenta").Value() == 1)
    Recuerda(180, 146, "El importe a pagar de Renta 3ra es mayor que el saldo definitivo a pagar.",
             "El importe a pagar de Renta 3ra es menor que el saldo definitivo a pagar.");
  if (!rectifica || Get<forms::CheckBox>("ChkITF").Value() == 1)
    Recuerda(181, 165, "El importe a pagar de ITF es mayor que el saldo definitivo a pagar.",
             "El importe a pagar de ITF es menor que el saldo definitivo a pagar.");
  AlgunCambio = false;
  if (ctx_.iEstadoGrabacion == 3)
    ctx_.desktop.MsgBox(
        "La infomación de la declaración fue grabada con inconsistencias. En estas condiciones no podrá ser "
        "enviada a KOVAR.",
        forms::mb::OKOnly | forms::mb::Exclamation, Caption());
  else
    ctx_.desktop.MsgBox(shell::ModFuncionesGenerales::MensajeError(ctx_, 151), forms::mb::OKOnly | forms::mb::Information,
                        Caption());
  ctx_.iEstadoGrabacion = 1;
}

// ---- a sent copy's order number ----------------------------------------------------------------

bool Frm917::RegistraNumeroOrden(const std::string& ruc) {
  const std::string parte1 = rt::Trim(Texto("TxtNumOrdenE", 0).Text());
  const std::string parte2 = rt::Trim(Texto("TxtNumOrdenE", 1).Text());
  if (!ctx_.oUtil->ValidaNumeroOrden(sNumControl, parte1, parte2)) {
    ctx_.desktop.MsgBox("Número de Orden Ingresado No corresponde a la declaración enviada.",
                        forms::mb::OKOnly | forms::mb::Information, Caption());
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    return false;
  }
  try {
    declaration::RegistraNumeroOrden(ctx_.dbDatos, Clave(ruc), parte1, parte2);
  } catch (const rt::RuntimeError& e) {
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
    return false;
  }
  ctx_.desktop.MsgBox("El número de orden fue registrado satisfactoriamente.",
                      forms::mb::OKOnly | forms::mb::Exclamation, "Mensaje");
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  ctx_.sCodUbigeo.clear();
  Unload();
  return true;
}

}  // namespace zev::declaration
