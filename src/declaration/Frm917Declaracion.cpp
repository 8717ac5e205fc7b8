/*
 * Implements the engine's view of the declaration over the form, with each override reading or
 * writing one control, one context value or one working table. Calls go to the form itself (f_),
 * to its accessor (a_) for boxes, lists and tabs, to the working state (trabajo_) or to the load
 * state (carga_). Annex reads run their query inside LeeAnexo, which turns a runtime error into a
 * message and an empty optional. The declaration key combines trabajo_ with the form's trimmed
 * sRuc, so every annex read follows the taxpayer currently picked.
 */
#include "declaration/Frm917Declaracion.h"

#include "declaration/Controles.h"
#include "declaration/Frm917.h"
#include "engine/Det.h"
#include "engine/NombresControles.h"
#include "platform/family/DataControl.h"
#include "platform/family/ZEVFormaDePago.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

std::string Frm917Declaracion::Lee(int casilla) const { return a_.TxtValor(casilla).Text(); }

void Frm917Declaracion::Escribe(int casilla, const std::string& texto) { a_.TxtValor(casilla).SetText(texto); }

// Cerrada goes to Abre with false, and every other state first enables the box.
void Frm917Declaracion::Estado(int casilla, Cierre cierre) {
  auto& caja = a_.TxtValor(casilla);
  if (cierre == Cierre::Cerrada) return Abre(caja, false);
  // Habilitada leaves the lock alone, so a box that is already locked keeps its read-only state
  // and its color and only an unlocked one turns white.
  if (cierre == Cierre::Habilitada) {
    caja.SetEnabled(true);
    if (!caja.Locked()) caja.SetBackColor(forms::colors::White);
    return;
  }
  // Bloqueada locks the box with the button-face color, and any other value unlocks it and paints
  // it white.
  caja.SetEnabled(true);
  caja.SetLocked(cierre == Cierre::Bloqueada);
  caja.SetBackColor(cierre == Cierre::Bloqueada ? forms::colors::ButtonFace : forms::colors::White);
}

std::string Frm917Declaracion::Campo(std::string_view nombre) const { return a_.Texto(nombre).Text(); }

bool Frm917Declaracion::Elegida(std::string_view par, int indice) const { return a_.Opcion(par, indice).Value(); }

// Respuestas::De maps a pair name to an index, and a name it does not know yields an empty string
// rather than an error.
std::string Frm917Declaracion::Respuesta(std::string_view par) const {
  const auto* r = Respuestas::De(par);
  return r ? respuestas_[*r] : std::string();
}

std::string Frm917Declaracion::CodigoLista(std::string_view lista) const { return CodigoDe(a_.Lista(lista)); }

bool Frm917Declaracion::PestanaVisible(std::string_view pestanas, int pagina) const {
  return a_.Pestanas(pestanas).TabVisible(pagina);
}

bool Frm917Declaracion::Historico() const { return f_.bHistorico; }

void Frm917Declaracion::TasaRenta(const std::string& tasa) { ctx_.sTasaRenta = tasa; }

std::string Frm917Declaracion::Periodo() const { return ctx_.sPeriodoDecl; }

// Each TMPACTA row of the given assistance type becomes five texts in the fixed order per_pag,
// saluti, compen, otrcre, pago_r. The query is not wrapped in LeeAnexo, so its errors reach the
// caller.
std::vector<FilaActa> Frm917Declaracion::Acta(std::string_view tipo) const {
  std::vector<FilaActa> filas;
  for (const auto& fila : ctx_.dbDatos.Query("SELECT * FROM TMPACTA WHERE TIPO_ASIST=?", {std::string(tipo)}))
    filas.push_back({fila["per_pag"].Text(), fila["saluti"].Text(), fila["compen"].Text(), fila["otrcre"].Text(),
                     fila["pago_r"].Text()});
  return filas;
}

// ---- the annexes' stored rows, of the copy shown -------------------------------------------

std::optional<std::vector<FilaAnexo>> Frm917Declaracion::LeeAnexo(
    const std::function<std::vector<FilaAnexo>()>& lee) const {
  try {
    return lee();
  } catch (const rt::RuntimeError& e) {
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
    return std::nullopt;
  }
}

std::optional<std::vector<FilaAnexo>> Frm917Declaracion::FilasCasillas(int desde, int hasta) const {
  return LeeAnexo([&] {
    // The single range desde..hasta is passed as a one-element span, and each detail row comes
    // back as its box and value, moved into the result.
    const Rango rango{desde, hasta};
    std::vector<FilaAnexo> filas;
    for (auto& fila : LeeFilasDet(ctx_.dbDatos, Clave(), {&rango, 1}))
      filas.push_back({std::move(fila.casilla), std::move(fila.valor)});
    return filas;
  });
}

std::optional<std::vector<FilaAnexo>> Frm917Declaracion::FilasActivos(std::string_view anexo, int casilla) const {
  // The parameters are the key's own values with the box number appended last, matching the order
  // of the placeholders. With key values v1..vn and box 100, the list is v1..vn then "100", and
  // the final "100" binds CASILLA = ?. Anexo "X" reads table clave.Tabla("F917X").
  const auto clave = Clave();
  auto params = clave.Valores();
  params.emplace_back(std::to_string(casilla));
  return LeeAnexo([&] {
    std::vector<FilaAnexo> filas;
    for (const auto& fila : ctx_.dbDatos.Query("SELECT ClaseAct, SaldoFin FROM " + clave.Tabla("F917" + std::string(anexo)) +
                                                   " WHERE " + clave.Condicion() + " AND CASILLA = ?",
                                               params))
      filas.push_back({fila[0].Text(), fila[1].Text()});
    return filas;
  });
}

void Frm917Declaracion::EscribeCampo(std::string_view nombre, const std::string& texto) {
  a_.Texto(nombre).SetText(texto);
}

// Only the value 1 counts as checked, and any other value reads as unchecked.
bool Frm917Declaracion::Marcada(std::string_view casilla) const {
  return f_.Get<forms::CheckBox>(casilla).Value() == 1;
}
bool Frm917Declaracion::Cargando() const { return a_.bCargando; }
void Frm917Declaracion::TipoPago(const std::string& tipo) {
  f_.Get<family::ZEVFormaDePago>(ctl::FormaDePagoZEV1).set_TipoPago(tipo);
}
void Frm917Declaracion::MontoPagar(const std::string& monto) {
  f_.Get<family::ZEVFormaDePago>(ctl::FormaDePagoZEV1).set_MontoPagar(monto);
}

// The three flags are stored on the accessor, where the form reads them after the computations.
void Frm917Declaracion::SaldosPendientes(bool s881, bool s882, bool s883) {
  a_.bSaldo881 = s881;
  a_.bSaldo882 = s882;
  a_.bSaldo883 = s883;
}

// ---- the declaration as the engine's validation and save see it ----

family::ClaveDeclaracion Frm917Declaracion::Clave() const { return trabajo_.Clave(rt::Trim(f_.sRuc)); }

// A text box or a combo box gives its text, and any other control type gives an empty string.
std::string Frm917Declaracion::TextoDe(std::string_view control, int indice) const {
  const forms::Control& c = f_.Get<forms::Control>(control, indice);
  if (const auto* caja = dynamic_cast<const forms::TextBox*>(&c)) return caja->Text();
  if (const auto* lista = dynamic_cast<const forms::ComboBox*>(&c)) return lista->Text();
  return {};
}

bool Frm917Declaracion::Habilitado(std::string_view control, int indice) const {
  return f_.Get<forms::Control>(control, indice).Enabled();
}
bool Frm917Declaracion::Bloqueada(int casilla) const { return a_.TxtValor(casilla).Locked(); }
bool Frm917Declaracion::Marcado(std::string_view control, int indice) const {
  return f_.Get<forms::CheckBox>(control, indice).Value() == 1;
}
bool Frm917Declaracion::PestanaAbierta(std::string_view pestanas, int pagina) const {
  return a_.Pestanas(pestanas).TabEnabled(pagina);
}
int Frm917Declaracion::FilasDe(std::string_view datos) const { return f_.Get<family::DataControl>(datos).RowsNow(); }

// The payment is built from the payment control as type, bank code and cheque number, in that
// order.
Pago Frm917Declaracion::FormaDePago() const {
  const auto& pago = f_.Get<family::ZEVFormaDePago>(ctl::FormaDePagoZEV1);
  return {pago.TipoPago(), pago.CodBanco(), pago.NumCheque()};
}

// A new declaration is exactly iAccion 0. It counts as registered only when sPuedeRegistrar holds
// "N", so an empty value counts as not registered.
bool Frm917Declaracion::Nueva() const { return f_.iAccion == 0; }
bool Frm917Declaracion::YaRegistrada() const { return a_.sPuedeRegistrar == "N"; }

bool Frm917Declaracion::Visible(std::string_view control) const { return f_.Get<forms::Control>(control).Visible(); }

void Frm917Declaracion::Regla(const Paso& paso, int casilla) { a_.Regla(paso, casilla); }
void Frm917Declaracion::OlvidaAmazonia() { a_.OlvidaAmazonia(); }
// Both reads forward to the load state, and an empty optional comes from carga_.
std::optional<std::string> Frm917Declaracion::Leida(int casilla, std::string_view ahora) const {
  return carga_.Leida(casilla, ahora);
}
std::optional<std::string> Frm917Declaracion::ResultadoLeido(int casilla, std::string_view ahora) const {
  return carga_.ResultadoLeido(casilla, ahora);
}

FilasAEnmendar Frm917Declaracion::Enmiendas() const { return trabajo_.Enmiendas(); }

}  // namespace zev::declaration
