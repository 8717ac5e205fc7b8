#include "declaration/Frm917Carga.h"

#include <algorithm>

#include "engine/BalanceDeTrabajo.h"
#include "engine/Calculos.h"
#include "engine/Casillas.h"
#include "engine/Det.h"
#include "engine/Grabacion.h"
#include "declaration/Controles.h"
#include "declaration/Frm917.h"
#include "declaration/Frm917Bloqueos.h"
#include "declaration/Frm917Layout.h"
#include "declaration/Frm917Perdidos.h"
#include "engine/NombresControles.h"
#include "platform/database/Refused.h"
#include "platform/family/Montos.h"
#include "platform/family/ZEVFormaDePago.h"
#include "runtime/Errors.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

// The lists filled from a code-table group: the description first, from character 1.
struct ListaParam {
  const char* lista;
  const char* grupo;
  std::int16_t largo;  // of the description
  std::int16_t ancho;  // of the drop-down, in characters
};
constexpr ListaParam kListasParam[] = {
    {ctl::cboBaseLegalExonera, "831", 150, 90},
    {ctl::cboBaseLegalInafecta, "832", 160, 90},
    {ctl::cboBeneficiosTrib, "834", 130, 85},
    {ctl::cboTipoReorganizacion, "835", 40, 40},
};

// The tabs that answers open later: the tab control and its page, in the order they hide.
constexpr std::pair<const char*, int> kPestanasOcultas[] = {{ctl::SSTab3, 3}, {ctl::SSTab2, 2}, {ctl::SSTab3, 4}, {ctl::SSTab3, 5}};

int NumeroDe(std::string_view casilla) { return static_cast<int>(rt::Val(rt::Trim(casilla))); }

// yyyymmdd as dd/mm/yyyy; "" for a text that is not eight digits, which no save writes.
std::string FechaVisible(std::string_view valor) {
  if (valor.size() != 8 || valor.find_first_not_of("0123456789") != std::string_view::npos) return {};
  return rt::Right(valor, 2) + "/" + rt::Mid(valor, 5, 2) + "/" + rt::Left(valor, 4);
}

}  // namespace

Frm917Carga::Frm917Carga(Frm917& form, Frm917Acceso& acceso, shell::Context& ctx, Respuestas& respuestas,
                         Frm917Declaracion& casillas, Frm917Trabajo& trabajo, Frm917Grabacion& grabacion)
    : f_(form),
      a_(acceso),
      ctx_(ctx),
      respuestas_(respuestas),
      casillas_(casillas),
      trabajo_(trabajo),
      grabacion_(grabacion) {}

forms::TextBox& Frm917Carga::Caja(int casilla) const { return f_.Get<forms::TextBox>(ctl::TxtValor, casilla); }
bool Frm917Carga::TieneCaja(int casilla) const { return f_.Find(ctl::TxtValor, casilla) != nullptr; }

// ---- the load's order ----------------------------------------------------------------------

void Frm917Carga::Carga() {
  shell::ModFuncion::PosicionaForm(f_, 80, 80, kFrm917Height, kFrm917Width);
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  ctx_.sTasaRenta.clear();
  ctx_.sAceptaMens.clear();
  ctx_.iEstadoGrabacion = 0;
  leidas_.clear();
  perdidos_.clear();
  trabajo_.OlvidaFilasFuera();
  trasLaCarga_.clear();
  resultado_.reset();
  a_.Pestanas(ctl::SSTab1).SetTab(0);
  ctx_.desktop.DoEvents();

  a_.bCargando = true;
  LlenaListas();
  PreparaPago();
  OcultaPestanas();
  if (!f_.bHistorico) f_.Get<forms::Frame>(ctl::fraNOrden).SetVisible(false);
  // The stored monthly rows are there while the stored boxes recompute their sums.
  trabajo_.LlenaActa(f_.sRuc);
  ctx_.dbDatos.Execute("DELETE FROM TMPF917CASEF");
  a_.pCargaIdent(f_.iAccion);
  if (f_.bHistorico) NumeroOrden();
  a_.bCargando = false;

  if (f_.bHistorico) BloqueaEnviada(f_);
  CasillasITF(f_);
  // The answers' handlers may have deleted monthly rows: the load RUC's rows come back whole.
  const auto perdidos = trabajo_.CargaTablasTrabajo(RucCarga());
  a_.pCargaTipoDocDistrib();
  Ejecuta(casillas_, {Calculo::Calcular128, 128});
  Ejecuta(casillas_, {Calculo::Calcular131, 131});
  a_.bBalanceConDatos = false;
  f_.AlgunCambio = false;
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  for (int i = 0; i < 3; ++i) ctx_.desktop.DoEvents();
  // The stored tax computed again is no change of the user's (it may show "0" where the
  // stored zero showed nothing).
  const bool cambio = f_.AlgunCambio;
  Calcular113(casillas_);
  f_.AlgunCambio = cambio;
  if (f_.bHistorico) BloqueoFinal(f_);
  AvisaPerdidos(perdidos);
  // A sent copy saves only its order number.
  if (f_.iAccion != 0 && !f_.bHistorico) RecuerdaLoLeido();
}

// The load recomputes boxes from the schedules and the trial balance and shows blank ones
// as "0"; an accountant who only looks must not change what is stored.
void Frm917Carga::RecuerdaLoLeido() {
  const auto grabador = grabacion_.Grabador(f_.sRuc, ctx_.sPeriodoDecl);
  for (int n : CasillasCodificadas()) trasLaCarga_[n] = grabador.Codificada(n);
  for (int n : CasillasPlanas()) trasLaCarga_[n] = rt::Trim(casillas_.Lee(n));
  resultado_ = ResultadoGuardado(ctx_.dbDatos, trabajo_.Clave(f_.sRuc));
}

bool Frm917Carga::ComoTrasLaCarga(int casilla, std::string_view ahora) const {
  const auto leido = trasLaCarga_.find(casilla);
  return leido != trasLaCarga_.end() && leido->second == ahora;
}

std::optional<std::string> Frm917Carga::Leida(int casilla, std::string_view ahora) const {
  if (!ComoTrasLaCarga(casilla, ahora)) return std::nullopt;
  const auto guardada = leidas_.find(casilla);
  return guardada == leidas_.end() ? std::string() : guardada->second;
}

std::optional<std::string> Frm917Carga::ResultadoLeido(int casilla, std::string_view ahora) const {
  if (!resultado_ || !ComoTrasLaCarga(casilla, ahora)) return std::nullopt;
  const auto guardado = resultado_->find(casilla);
  return guardado == resultado_->end() ? std::string() : guardado->second;
}

void Frm917Carga::AvisaPerdidos(const std::vector<ValorPerdido>& deLasListas) {
  std::vector<ValorPerdido> perdidos = perdidos_;
  perdidos.insert(perdidos.end(), deLasListas.begin(), deLasListas.end());
  if (perdidos.empty()) return;
  const auto aviso = AvisoPerdidos(f_, perdidos);
  ctx_.desktop.MsgBox(aviso.texto, forms::mb::Exclamation, f_.Caption(), aviso.detalles);
  // What the working rows hold differs from what is stored: leaving asks whether to save.
  if (!f_.bHistorico) f_.AlgunCambio = true;
}

void Frm917Carga::FallaCarga(const rt::RuntimeError& e) {
  a_.bCargando = false;
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  a_.MuestraError(e, "No se pudo cargar la declaración.");
  trabajo_.VaciaLoQueSePueda();
  f_.AlgunCambio = false;
  f_.Unload();
}

void Frm917Carga::LlenaListas() {
  auto& tipoDoc = a_.Lista(ctl::cboTipDocRepLegal);
  auto& zona = a_.Lista(ctl::CmbZona);
  shell::mod_Combo::AnchoLista(ctx_, tipoDoc, 15);
  a_.pCargaComboZona();
  shell::mod_Combo::AnchoLista(ctx_, zona, 40);
  shell::ModGen00::CargaComboTipoDocAbrev(ctx_, tipoDoc, 82, true);
  for (const auto& l : kListasParam)
    shell::ModFuncionesGenerales::CargaComboParam(ctx_, a_.Lista(l.lista), l.grupo, "", l.largo, 1, true, true, 1);
  for (const auto& l : kListasParam) shell::mod_Combo::AnchoLista(ctx_, a_.Lista(l.lista), l.ancho);
}

void Frm917Carga::OcultaPestanas() {
  for (const auto& [pestanas, pagina] : kPestanasOcultas) a_.Pestanas(pestanas).SetTabVisible(pagina, false);
}

std::string Frm917Carga::RucCarga() const {
  if (f_.iAccion == 0) return rt::Trim(rt::Left(f_.Get<forms::ComboBox>(ctl::CmbRuc).Text(), 11));
  return f_.Get<forms::TextBox>(ctl::TxtNumRuc).Text();
}

// The order number the list of sent copies shows for this copy; "0" is none.
void Frm917Carga::NumeroOrden() {
  const auto clave = trabajo_.Clave(f_.sRuc);
  const auto filas =
      ctx_.dbDatos.Query("SELECT NORDEN FROM " + clave.Tabla("CAB") + " WHERE " + clave.Condicion(), clave.Valores());
  const std::string norden = filas.Empty() ? std::string() : filas.First()[0].Text();
  a_.Texto(ctl::TxtNumOrdenE, 0).SetText(norden == "0" ? std::string() : rt::Trim(norden));
}

// ---- the stored declaration ----------------------------------------------------------------

family::ZEVFormaDePago& Frm917Carga::FormaDePago() const { return f_.Get<family::ZEVFormaDePago>(ctl::FormaDePagoZEV1); }

void Frm917Carga::PreparaPago() {
  auto& pago = FormaDePago();
  pago.Enlaza(ctx_.dbDatos);
  pago.set_TipoPago("X");
}

bool Frm917Carga::CargaDeclaracion(const family::ClaveDeclaracion& clave, const std::string& rucCabecera) {
  guardadas_.clear();
  leidas_.clear();
  // A list's choice empties the date that depends on it, stored after it: the rows come by box number.
  FilasAEnmendar enmiendas{.casillas = CargaFilasDet(ctx_.dbDatos, clave)};
  auto& casillas = enmiendas.casillas;
  perdidos_ = casillas.perdidos;
  for (const auto& fila : casillas.filas) {
    leidas_[NumeroDe(fila.casilla)] = fila.valor;
    guardadas_.emplace_back(rt::Trim(fila.casilla), rt::Trim(fila.valor));
    pAsignaCasilla(guardadas_.back().first, guardadas_.back().second);
  }
  enmiendas.cabeceras = CargaCabecera(clave.ConRuc(rucCabecera));
  // A sent copy saves only its order number: nothing of its rows is mended.
  if (!f_.bHistorico) {
    std::vector<ValorPerdido> fuera;
    std::ranges::copy_if(perdidos_, std::back_inserter(fuera), &ValorPerdido::filaFuera);
    trabajo_.ApartaDeLaDeclaracion(std::move(enmiendas), std::move(fuera));
  }
  return !guardadas_.empty();
}

std::vector<std::int64_t> Frm917Carga::CargaCabecera(const family::ClaveDeclaracion& clave) {
  auto& db = ctx_.dbDatos;
  const std::string tabla = clave.Tabla("CAB");
  const auto cabeceras = db.Query("SELECT rowid AS " + std::string(kFilaGuardada) + ", * FROM " + tabla + " WHERE " +
                                      clave.Condicion() + " ORDER BY rowid",
                                  clave.Valores());
  if (cabeceras.Empty()) return {};
  auto fila = cabeceras.First();
  const std::int64_t primera = fila[kFilaGuardada].Integer();
  // The values of a row left out are shown with it, whole.
  for (auto& v : Rehusados(db, tabla, clave.Condicion(), clave.Valores())) {
    if (v.rowid != primera) continue;
    perdidos_.push_back({.tema = std::string(kTemaCabecera), .columna = v.columna, .guardado = db::Shown(v.guardado)});
    fila[v.columna] = std::move(v.admitido);
  }
  // A header's second row (a restore that could not make its key) is another row of one key.
  std::vector<std::int64_t> fuera;
  for (std::size_t i = 1; i < cabeceras.size(); ++i) {
    const auto& otra = cabeceras[i];
    fuera.push_back(otra[kFilaGuardada].Integer());
    perdidos_.push_back({.tema = std::string(kTemaCabecera), .orden = i + 1, .filaFuera = true,
                         .regla = db::jet::DuplicateKey, .rowid = fuera.back(), .guardada = otra});
  }
  auto& pago = FormaDePago();
  if (!fila["bcolibrad"].IsNull()) pago.set_CodBanco(fila["bcolibrad"].Text());
  pago.set_NumCheque(rt::Trim(fila["nrocheque"].Text()));
  return fuera;
}

void Frm917Carga::pAsignaCasilla(std::string_view casilla, std::string_view valor) {
  const int n = NumeroDe(casilla);
  if (const auto* r = Respuestas::DeCasilla(n)) {
    respuestas_[*r] = std::string(valor);
    return;
  }
  const Casilla& c = CasillaDe(n);
  switch (c.destino) {
    case Destino::Ninguno:
    case Destino::Respuesta: break;
    case Destino::Caja:
      // A row of a box the form has no entry box for carries nothing the form can show.
      if (!TieneCaja(n)) break;
      if (n == 113) sCasilla113 = std::string(valor);
      Caja(n).SetText(family::Aplica(family::AparienciaDe(c.aspecto).muestra, valor));
      break;
    case Destino::Campo: AsignaTexto(f_.Get<forms::TextBox>(c.control), valor); break;
    case Destino::Lista:
      shell::ModFuncionesGenerales::BuscaCodigoFinal(ctx_, f_.Get<forms::ComboBox>(c.control), valor, 1);
      break;
    case Destino::Fecha:
      if (const std::string fecha = FechaVisible(valor); !fecha.empty())
        f_.Get<forms::MaskedEdit>(c.control).SetMaskedText(fecha);
      break;
    case Destino::TipoPago: FormaDePago().set_TipoPago(valor); break;
    case Destino::Ubigeo:
      ctx_.sCodUbigeo = std::string(valor);
      f_.Get<forms::TextBox>(c.control).SetText(valor);
      break;
    case Destino::Rectificadas:
      if (valor == "0") {
        f_.Get<forms::OptionButton>(ctl::OptRectifica, 0).SetValue(true);
        break;
      }
      f_.Get<forms::OptionButton>(ctl::OptRectifica, 1).SetValue(true);
      f_.Get<forms::CheckBox>(ctl::ChkRenta).SetValue(rt::Left(valor, 1) == "1" ? 1 : 0);
      f_.Get<forms::CheckBox>(ctl::ChkITF).SetValue(rt::Mid(valor, 2, 1) == "1" ? 1 : 0);
      break;
  }
}

// The answers' handlers clear answers and empty lists, dates and boxes of answers restored
// before them (the stability agreement's No empties the benefit chosen after it, the
// non-subjection's No clears the agreement). A stored declaration was saved from a form in
// which all of it stood together, so what the restoration emptied is put back once more.
void Frm917Carga::RestauraVaciadas() {
  // Only what was stored: the rules also write the texts of answers they reset.
  for (const auto& r : Respuestas::Todas()) {
    const auto guardada = std::ranges::find_if(guardadas_, [&r](const auto& g) {
      return Respuestas::DeCasilla(NumeroDe(g.first)) == &r;
    });
    if (guardada == guardadas_.end()) continue;
    respuestas_[r] = guardada->second;
    if (respuestas_.Vaciada(f_, r)) respuestas_.RestauraRespuesta(f_, r);
  }
  for (const auto& [casilla, valor] : guardadas_) {
    const int n = NumeroDe(casilla);
    if (valor.empty()) continue;
    const Casilla& c = CasillaDe(n);
    bool vacia = false;
    switch (c.destino) {
      case Destino::Campo:
      case Destino::Ubigeo: vacia = f_.Get<forms::TextBox>(c.control).Text().empty(); break;
      case Destino::Lista: vacia = CodigoDe(f_.Get<forms::ComboBox>(c.control)).empty(); break;
      case Destino::Fecha: vacia = f_.Get<forms::MaskedEdit>(c.control).ClipText().empty(); break;
      case Destino::Caja: vacia = TieneCaja(n) && Caja(n).Text().empty(); break;
      case Destino::Ninguno:
      case Destino::TipoPago:
      case Destino::Rectificadas:
      case Destino::Respuesta: break;
    }
    if (vacia) pAsignaCasilla(casilla, valor);
  }
}

}  // namespace zev::declaration
