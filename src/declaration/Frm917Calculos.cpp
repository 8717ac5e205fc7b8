// The box-change handling and the boxes as the computations see them. A write that changes a
// box's text runs that box's handling at once, nested in the write, so one change ripples
// through every dependent box; a write of the text a box already shows runs nothing, which
// ends the ripple.
#include "declaration/Calculos.h"
#include "declaration/Frm917.h"

#include "declaration/Controles.h"
#include "runtime/Text.h"

namespace zev::declaration {

void Frm917::TxtValor_Change(int casilla) {
  Propaga(*this, casilla);
  if (!bCargando) AlgunCambio = true;
}

std::string Frm917::Lee(int casilla) const { return TxtValor(casilla).Text(); }

void Frm917::Escribe(int casilla, const std::string& texto) { TxtValor(casilla).SetText(texto); }

void Frm917::Estado(int casilla, Cierre cierre) {
  auto& caja = TxtValor(casilla);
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

}  // namespace zev::declaration
