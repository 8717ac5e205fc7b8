// The box-change handling and the boxes as the computations see them. A write that changes a
// box's text runs that box's handling at once, nested in the write, so one change ripples
// through every dependent box; a write of the text a box already shows runs nothing, which
// ends the ripple.
#include "engine/Calculos.h"
#include "declaration/Frm917.h"

#include "declaration/Controles.h"
#include "platform/family/DataControl.h"
#include "platform/family/ZEVFormaDePago.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

void Frm917::TxtValor_Change(int casilla) {
  Propaga(*this, casilla);
  if (!bCargando) AlgunCambio = true;
}

std::string Frm917::Lee(int casilla) const { return TxtValor(casilla).Text(); }

void Frm917::Escribe(int casilla, const std::string& texto) { TxtValor(casilla).SetText(texto); }

void Frm917::Estado(int casilla, Cierre cierre) {
  auto& caja = TxtValor(casilla);
  if (cierre == Cierre::Cerrada) return Abre(caja, false);
  if (cierre == Cierre::Habilitada) {
    caja.SetEnabled(true);
    if (!caja.Locked()) caja.SetBackColor(forms::colors::White);
    return;
  }
  caja.SetEnabled(true);
  caja.SetLocked(cierre == Cierre::Bloqueada);
  caja.SetBackColor(cierre == Cierre::Bloqueada ? forms::colors::ButtonFace : forms::colors::White);
}

std::string Frm917::Campo(std::string_view nombre) const { return Texto(nombre).Text(); }

bool Frm917::Elegida(std::string_view par, int indice) const { return Opcion(par, indice).Value(); }

std::string Frm917::Respuesta(std::string_view par) const {
  const auto* r = Respuestas::De(par);
  return r ? respuestas_[*r] : std::string();
}

std::string Frm917::CodigoLista(std::string_view lista) const { return CodigoDe(Lista(lista)); }

bool Frm917::PestanaVisible(std::string_view pestanas, int pagina) const {
  return Pestanas(pestanas).TabVisible(pagina);
}

bool Frm917::Historico() const { return bHistorico; }

void Frm917::TasaRenta(const std::string& tasa) { ctx_.sTasaRenta = tasa; }

std::string Frm917::Periodo() const { return ctx_.sPeriodoDecl; }

std::vector<FilaActa> Frm917::Acta(std::string_view tipo) const {
  std::vector<FilaActa> filas;
  for (const auto& fila : ctx_.dbDatos.Query("SELECT * FROM TMPACTA WHERE TIPO_ASIST=?", {std::string(tipo)}))
    filas.push_back({fila["per_pag"].Text(), fila["saluti"].Text(), fila["compen"].Text(), fila["otrcre"].Text(),
                     fila["pago_r"].Text()});
  return filas;
}

// ---- the annexes' stored rows, of the copy shown -------------------------------------------

std::optional<std::vector<FilaAnexo>> Frm917::LeeAnexo(const std::string& sql, const db::Params& params) const {
  try {
    std::vector<FilaAnexo> filas;
    for (const auto& fila : ctx_.dbDatos.Query(sql, params)) filas.push_back({fila[0].Text(), fila[1].Text()});
    return filas;
  } catch (const rt::RuntimeError& e) {
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
    return std::nullopt;
  }
}

std::optional<std::vector<FilaAnexo>> Frm917::FilasCasillas(int desde, int hasta) const {
  const auto clave = Clave(rt::Trim(sRuc));
  auto params = clave.Valores();
  params.emplace_back(desde);
  params.emplace_back(hasta);
  return LeeAnexo("SELECT casilla, i_valor FROM " + clave.Tabla("DET") + " WHERE " + clave.Condicion() +
                      " AND VAL(CASILLA) >= ? AND VAL(CASILLA) <= ?",
                  params);
}

std::optional<std::vector<FilaAnexo>> Frm917::FilasActivos(std::string_view anexo, int casilla) const {
  const auto clave = Clave(rt::Trim(sRuc));
  auto params = clave.Valores();
  params.emplace_back(std::to_string(casilla));
  return LeeAnexo("SELECT ClaseAct, SaldoFin FROM " + clave.Tabla("F917" + std::string(anexo)) + " WHERE " +
                      clave.Condicion() + " AND CASILLA = ?",
                  params);
}

void Frm917::EscribeCampo(std::string_view nombre, const std::string& texto) { Texto(nombre).SetText(texto); }

bool Frm917::Marcada(std::string_view casilla) const { return Get<forms::CheckBox>(casilla).Value() == 1; }
bool Frm917::Cargando() const { return bCargando; }
void Frm917::TipoPago(const std::string& tipo) { Get<family::ZEVFormaDePago>("FormaDePagoZEV1").set_TipoPago(tipo); }
void Frm917::MontoPagar(const std::string& monto) {
  Get<family::ZEVFormaDePago>("FormaDePagoZEV1").set_MontoPagar(monto);
}

void Frm917::SaldosPendientes(bool s881, bool s882, bool s883) {
  bSaldo881 = s881;
  bSaldo882 = s882;
  bSaldo883 = s883;
}

// ---- the declaration as the engine's validation and save see it ----

family::ClaveDeclaracion Frm917::Clave() const { return Clave(rt::Trim(sRuc)); }

std::string Frm917::TextoDe(std::string_view control, int indice) const {
  const forms::Control& c = Get<forms::Control>(control, indice);
  if (const auto* caja = dynamic_cast<const forms::TextBox*>(&c)) return caja->Text();
  if (const auto* lista = dynamic_cast<const forms::ComboBox*>(&c)) return lista->Text();
  return {};
}

bool Frm917::Habilitado(std::string_view control, int indice) const { return Get<forms::Control>(control, indice).Enabled(); }
bool Frm917::Bloqueada(int casilla) const { return TxtValor(casilla).Locked(); }
bool Frm917::Marcado(std::string_view control, int indice) const {
  return Get<forms::CheckBox>(control, indice).Value() == 1;
}
bool Frm917::PestanaAbierta(std::string_view pestanas, int pagina) const {
  return Pestanas(pestanas).TabEnabled(pagina);
}
int Frm917::FilasDe(std::string_view datos) const { return Get<family::DataControl>(datos).RowsNow(); }

Pago Frm917::FormaDePago() const {
  const auto& pago = Get<family::ZEVFormaDePago>("FormaDePagoZEV1");
  return {pago.TipoPago(), pago.CodBanco(), pago.NumCheque()};
}

bool Frm917::Nueva() const { return iAccion == 0; }
bool Frm917::YaRegistrada() const { return sPuedeRegistrar == "N"; }

bool Frm917::Visible(std::string_view control) const { return Get<forms::Control>(control).Visible(); }

}  // namespace zev::declaration
