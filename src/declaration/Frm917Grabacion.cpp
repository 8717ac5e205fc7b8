// Saving the declaration: "&Grabar" checks the identification, empties what does not apply,
// then writes the header, the box rows, the coded answers, the form's version, the monthly
// schedules and the detail tables in one transaction, and tells how it went.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <iterator>
#include <string>

#include "engine/Calculos.h"
#include "engine/Casillas.h"
#include "engine/Chequeos.h"
#include "declaration/Controles.h"
#include "engine/Det.h"
#include "declaration/Frm917.h"
#include "platform/family/ZEVFormaDePago.h"
#include "platform/family/ZEVUtil.h"
#include "runtime/Dates.h"
#include "runtime/Errors.h"
#include "shell/CheckCode.h"
#include "shell/ModFuncionesGenerales.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

// Boxes whose value is stored as it stands: codes, numbers with leading zeros, dates.
constexpr std::string_view kTalCual[] = {"015", "200", "209", "211", "212", "220", "221", "224", "225",
                                         "226", "245", "247", "248", "249", "250", "251", "252", "253",
                                         "254", "721", "790", "812", "871"};

constexpr const char* kClaveDet = "DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?";

// The box rows the assistants and breakdown lists own: a save keeps them.
constexpr std::pair<int, int> kAnexos[] = {{202, 204}, {250, 264}, {318, 319}, {321, 324}, {328, 328},
                                           {395, 397}, {495, 497}, {510, 559}, {594, 597}, {655, 659},
                                           {694, 697}, {881, 888}};

// What the clean-up deletes and empties, in its order, when the income tax does not apply.
// A statement with "?" takes the declaration's key; the working monthly table has none.
struct Limpieza {
  const char* borra;
  std::initializer_list<int> vacia;
};
const Limpieza kLimpieza[] = {
    {nullptr, {100, 101, 106, 107}},
    {"DELETE FROM DET WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?"
     " AND VAL(CASILLA) BETWEEN 520 AND 554",
     {103, 105}},
    // The box-108 assistant's rows go first, or emptying the box would sum them back.
    {"DELETE FROM DET WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?"
     " AND VAL(CASILLA) BETWEEN 881 AND 888",
     {108}},
    {"DELETE FROM TMPF917DETVAR WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=? AND casilla='150'",
     {150, 110, 113, 111}},
    {"DELETE FROM TMPF917RTAFTEEXT WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?"
     " AND casilla='123'",
     {123}},
    {"DELETE FROM TMPF917CREDITOS WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?",
     {136, 125, 134, 504}},
    {"DELETE FROM DET WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?"
     " AND VAL(CASILLA) BETWEEN 202 AND 204",
     {127}},
    {"DELETE FROM TMPACTA WHERE tipo_asist IN ('4', '8')", {128, 130, 129, 506, 131}},
};

// The ITF's boxes, emptied in this order when a rectification corrects the income tax alone.
constexpr int kCasillasItf[] = {155, 156, 157, 158, 159, 160, 163, 164, 161, 565, 165, 181};
bool EsItf(int casilla) { return (casilla >= 155 && casilla <= 165) || casilla == 565 || casilla == 181; }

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

// A blank value, a lone tab or line end, or an untouched date mask stores no row.
bool SinValor(std::string_view valor) {
  const std::string t = rt::Trim(valor);
  return t.empty() || valor == "\t" || valor == "\n" || valor == "\r" || t == "________";
}

}  // namespace

void Frm917::GrabaCasilla(std::string_view casilla, std::string_view valor, std::string_view ruc,
                          std::string_view periodo) {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  if (SinValor(valor)) return;
  std::string guardado;
  if (std::ranges::find(kTalCual, casilla) != std::end(kTalCual)) {
    guardado = valor;
  } else if (casilla == "291") {
    guardado = rt::Format(valor, "##0.00");
    TxtValor(291).SetText(guardado);
  } else {
    guardado = rt::Format(valor, "###########0");
  }
  EscribeDet(ctx_, rt::Trim(ruc), rt::Trim(periodo), casilla, guardado);
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
}

void Frm917::GrabaCasillaFormulario(std::string_view formulario, std::string_view ruc, std::string_view periodo) {
  const auto filas = ctx_.dbDatos.Query("SELECT Funcion FROM PARAM WHERE NUMERO = '856' AND ARGUMENTO = ?", {formulario});
  if (filas.Empty()) return;
  const std::string funcion = filas.First()[0].Text();
  if (rt::Trim(rt::Mid(funcion, 20, 3)).empty()) return;
  GrabaCasilla(rt::Mid(funcion, 20, 3), rt::Mid(funcion, 5, 10), ruc, periodo);
}

// ---- the command ----------------------------------------------------------------------------

void Frm917::CmdGrabar_Click() { Graba(); }

bool Frm917::Graba() {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  const std::string ruc = RucDeLaCorrida();
  const std::string periodo = ctx_.sPeriodoDecl;
  // A sent copy only takes the order number it was received under.
  if (bHistorico) return RegistraNumeroOrden();
  if (!PuedeGrabar(ruc)) return false;
  const std::int16_t estadoAntes = ctx_.iEstadoGrabacion;
  try {
    db::Transaction tx(ctx_.dbDatos);
    Limpia(ruc);
    GrabaCabecera();
    GrabaCasillas(ruc, periodo);
    GrabaRespuestas(ruc, periodo);
    GrabaCasillaFormulario(ctx_.sFormularioDecl, sRuc, periodo);
    CopiaActa(ruc);
    CopiaTablas(ruc);
    tx.Commit();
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
  if (CondicionRenta(*this))
    for (const auto& d : kDocumentos)
      if (FallaModal(*this, ctx_, d.chequeo, ruc)) {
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

// ---- the clean-up --------------------------------------------------------------------------

void Frm917::Limpia(const std::string& ruc) {
  const db::Params clave{ruc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl};
  const bool sinRenta = (!Pestanas("SSTab1").TabEnabled(2) && !Pestanas("SSTab1").TabEnabled(3)) ||
                        Opcion("OptInafectacion", 1).Value();
  if (sinRenta)
    for (const auto& paso : kLimpieza) {
      if (paso.borra) {
        const std::string_view sql = paso.borra;
        ctx_.dbDatos.Execute(sql, sql.find('?') == std::string_view::npos ? db::Params{} : clave);
      }
      for (int n : paso.vacia) TxtValor(n).SetText("");
    }
  if (TxtValor(278).Text().empty()) {
    ctx_.dbDatos.Execute(
        "DELETE FROM TMPF917DETVAR WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=? AND casilla='278'",
        clave);
    TxtValor(278).SetText("");
  }
}

// ---- the header ----------------------------------------------------------------------------

void Frm917::GrabaCabecera() {
  auto filas = ctx_.dbDatos.OpenTable("CAB", kClaveDet, {sRuc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl});
  db::Row& fila = filas.Empty() ? filas.AddNew() : filas[0];
  if (fila["Doc_id_d"].IsNull()) {
    fila["Doc_id_d"] = sRuc;
    fila["TIP_DOC_D"] = 6;
    fila["periodo"] = ctx_.sPeriodoDecl;
    fila["Formulario"] = ctx_.sFormularioDecl;
  }
  fila["fec_pro"] = rt::Format(ctx_.clock.Now(), "dd/mm/yyyy");
  const auto& pago = Get<family::ZEVFormaDePago>("FormaDePagoZEV1");
  const std::string saldo = SaldoDeudaTrib(*this);
  const std::string monto = saldo.empty() ? std::string() : rt::Format(saldo, "###########0");
  const bool cheque = pago.TipoPago() == "C";
  fila["bcolibrad"] = cheque ? pago.CodBanco() : " ";
  fila["nrocheque"] = cheque ? pago.NumCheque() : " ";
  fila["cheque"] = cheque ? monto : " ";
  fila["Efectivo"] = cheque || rt::Trim(monto).empty() ? " " : monto;
  const bool completa = DeclaracionConsistente();
  fila["estado"] = completa ? 0 : 9;
  ctx_.iEstadoGrabacion = completa ? 1 : 3;
  fila["rectifica"] = Opcion("OptRectifica", 1).Value() ? "1" : Opcion("OptRectifica", 0).Value() ? "0" : "";
  fila["cNumero"] = shell::ModFuncionesGenerales::GeneraCNumero(fila, 5);
  filas.Update();
}

// ---- the box rows --------------------------------------------------------------------------

void Frm917::GrabaCasillas(const std::string& ruc, const std::string& periodo) {
  const db::Params clave{sRuc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl};
  std::string fuera;
  db::Params valores = clave;
  for (const auto& [desde, hasta] : kAnexos) {
    fuera += fuera.empty() ? "" : " OR ";
    fuera += "VAL(CASILLA) BETWEEN ? AND ?";
    valores.insert(valores.end(), {desde, hasta});
  }
  ctx_.dbDatos.Execute(std::string("DELETE FROM DET WHERE ") + kClaveDet + " AND NOT (" + fuera + ")", valores);

  const bool rectifica = Opcion("OptRectifica", 1).Value();
  const bool renta = Get<forms::CheckBox>("ChkRenta").Value() == 1, itf = Get<forms::CheckBox>("ChkITF").Value() == 1;
  // Rectifying the ITF alone keeps nothing else, the annex rows included.
  if (rectifica && !renta)
    ctx_.dbDatos.Execute(std::string("DELETE FROM DET WHERE ") + kClaveDet +
                             " AND NOT (VAL(CASILLA) BETWEEN 155 AND 165 OR VAL(CASILLA) = 565 OR VAL(CASILLA) = 181)",
                         clave);
  if (rectifica && renta && !itf)
    for (int n : kCasillasItf) TxtValor(n).SetText("");

  const bool todas = Opcion("OptRectifica", 0).Value() || (rectifica && renta && itf);
  for (int n : CasillasPlanas()) {
    const bool escribe = todas || (rectifica && (EsItf(n) ? itf : renta));
    if (escribe) GrabaCasilla(rt::Format(n, "000"), rt::Trim(TxtValor(n).Text()), ruc, periodo);
  }
  if (Opcion("OptRectifica", 0).Value() || (rectifica && renta)) OlvidaAmazonia();
}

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

bool Frm917::RegistraNumeroOrden() {
  const std::string parte1 = rt::Trim(Texto("TxtNumOrdenE", 0).Text());
  const std::string parte2 = rt::Trim(Texto("TxtNumOrdenE", 1).Text());
  if (!ctx_.oUtil->ValidaNumeroOrden(sNumControl, parte1, parte2)) {
    ctx_.desktop.MsgBox("Número de Orden Ingresado No corresponde a la declaración enviada.",
                        forms::mb::OKOnly | forms::mb::Information, Caption());
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    return false;
  }
  const db::Params clave{Texto("TxtNumRuc").Text(), ctx_.sPeriodoDecl, ctx_.sFormularioDecl, sCorrel};
  constexpr const char* kClaveEnviada = "DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=? AND CORREL=?";
  try {
    db::Transaction tx(ctx_.dbDatos);
    auto cabecera = ctx_.dbDatos.OpenTable("HCAB", kClaveEnviada, clave);
    if (!cabecera.Empty()) {
      const double orden = rt::Val(parte1);
      cabecera[0]["norden"] = orden == 0 ? db::Value() : db::Value(orden);
      cabecera.Update();
    }
    auto filas = ctx_.dbDatos.OpenTable("HDET", std::string(kClaveEnviada) + " AND CASILLA='806'", clave);
    if (!filas.Empty() && parte2.empty()) {
      filas.Delete(0);
    } else if (!parte2.empty()) {
      db::Row& fila = filas.Empty() ? filas.AddNew() : filas[0];
      if (fila["Casilla"].IsNull()) {
        fila["TIP_DOC_D"] = 6;
        fila["Doc_id_d"] = clave[0];
        fila["periodo"] = ctx_.sPeriodoDecl;
        fila["Formulario"] = ctx_.sFormularioDecl;
        fila["Correl"] = sCorrel;
        fila["Casilla"] = "806";
        fila["idcasilla"] = "01";
        fila["estado"] = 0;
      }
      fila["i_valor"] = parte2;
      // A replaced value gets its own code too.
      fila["cNumero"] = shell::ModFuncionesGenerales::GeneraCNumero(fila, 7);
      filas.Update();
    }
    tx.Commit();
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
