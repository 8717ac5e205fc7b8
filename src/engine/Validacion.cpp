// The validation's evaluator: each condition of the rule tables tried on the declaration, the
// look-ups read once in a run, and the three runs.
#include "engine/Validacion.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/Calculos.h"
#include "engine/Chequeos.h"
#include "engine/ConsultasValidacion.h"
#include "engine/NombresControles.h"
#include "platform/family/Param.h"
#include "platform/family/Ruc.h"
#include "platform/family/Utilidades.h"
#include "runtime/Dates.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::declaration {

using namespace validacion;

namespace {

// A number appended to a message: a blank, then its plain digits.
std::string Numero(double n) { return " " + rt::CStr(n); }
// A money amount keeps the form its own ToString gives, where the double overload above goes
// through CStr's plain digits.
std::string Numero(rt::Currency monto) { return " " + monto.ToString(); }

// Calls `lee` only while `leido` is empty and hands back the kept value after that. Because some
// caches hold an optional inside an optional, a look-up that found nothing is kept too and not
// asked again.
template <class T, class Lee>
const T& UnaVez(std::optional<T>& leido, Lee lee) {
  if (!leido) leido = lee();
  return *leido;
}

// What the tests read besides the declaration's fields. What they read of the database is read
// the first time a rule asks for it in the run, so a silent run that stops early reads no more.
class Corrida {
 public:
  // consultas_ is declared after ruc, so the key it is built with reads the RUC already set;
  // declaring it earlier would read ruc before it is initialised.
  Corrida(const Declaracion& d, const Entorno& entorno, bool callada)
      : d(d),
        entorno(entorno),
        callada(callada),
        ruc(RucDeLaCorrida(d)),
        consultas_(entorno.db, family::ClaveDeclaracion::Registrada(ruc, d.Periodo(), entorno.formulario)) {}

  const Declaracion& d;
  const Entorno& entorno;
  // Read only by the BlancoEnVoz test.
  const bool callada;  // the silent run
  const std::string ruc;

  // The stored value of box 553 (the disabled staff in the deductions' detail).
  const std::optional<std::string>& Casilla553() const {
    // Existe553 and Valor553 both ask for this, and the database is read once for both.
    return UnaVez(casilla553_, [&] { return consultas_.Casilla("553"); });
  }
  // A counterpart detail below three UIT of the declaration's year.
  bool ContrapartidaMenor() const {
    // The limit is three times the UIT of the declaration's own period; a UIT of 3200 gives 9600.
    return UnaVez(contrapartidaMenor_,
                  [&] { return consultas_.ContrapartidaMenor(rt::Currency::FromVal(consultas_.Uit(d.Periodo())) * 3); });
  }
  bool ExisteBalance() const { return UnaVez(existeBalance_, [&] { return consultas_.ExisteBalance(); }); }
  const std::array<rt::Currency, kMontosBalance>& Totales() const {
    return UnaVez(totales_, [&] { return consultas_.TotalesBalance(); });
  }
  // The UIT of 2004, which grades the prior year's income.
  rt::Currency Uit2004() const {
    // VehiculosPermitidos may run twice in one run, for the test and for its message, yet the UIT
    // is read only once.
    return UnaVez(uit2004_, [&] { return rt::Currency::FromVal(consultas_.Uit("2004")); });
  }
  const std::optional<rt::Currency>& SumaSocios() const {
    return UnaVez(sumaSocios_, [&] { return consultas_.SumaSocios(); });
  }

 private:
  ConsultasValidacion consultas_;
  // Mutable, so the const getters can fill them: every test receives the run as a const reference.
  mutable std::optional<std::optional<std::string>> casilla553_;
  mutable std::optional<bool> contrapartidaMenor_, existeBalance_;
  mutable std::optional<std::array<rt::Currency, kMontosBalance>> totales_;
  mutable std::optional<rt::Currency> uit2004_;
  mutable std::optional<std::optional<rt::Currency>> sumaSocios_;
};

// The two sides a trial-balance rule compares.
std::pair<rt::Currency, rt::Currency> Lados(const Corrida& e, const Termino& c) {
  // c.a and c.b pick the two totals to compare. A positive c.indice also adds the declaration's
  // fields c.indice and c.indice + 1; indice 10 adds field 10 to the debit side and field 11 to
  // the credit side.
  const auto& totales = e.Totales();
  rt::Currency debe = totales[static_cast<std::size_t>(c.a)], haber = totales[static_cast<std::size_t>(c.b)];
  if (c.indice > 0) {
    debe += e.d.v(c.indice);
    haber += e.d.v(c.indice + 1);
  }
  return {debe, haber};
}

// Vehicles allowed by the prior year's net income, graded in UIT of 2004.
constexpr std::int64_t kTopesVehiculos[] = {3200, 16100, 24200, 32300};
int VehiculosPermitidos(const Corrida& e) {
  const rt::Currency uit = e.Uit2004(), ingresos = e.d.v(876);
  // One vehicle to start with, plus one for each limit the income passes strictly. With a UIT of
  // 3200 and an income of 60,000,000, the income passes 10,240,000 and 51,520,000 but not
  // 77,440,000, so the result is 3.
  int n = 1;
  for (std::int64_t tope : kTopesVehiculos) n += ingresos > uit * tope ? 1 : 0;
  return n;
}

// The tests on the fields' texts.
bool CumpleCampo(const Corrida& e, const Termino& c) {
  const Declaracion& d = e.d;
  const auto texto = [&] { return d.TextoDe(c.control, c.indice); };
  switch (c.prueba) {
    case Prueba::Largo: {
      const long n = rt::Len(texto());
      // Both ends of the range count as a good length.
      return n >= c.a && n <= c.b;
    }
    case Prueba::LargoMal: {
      const std::string t = texto();
      const long n = rt::Len(t);
      // A text of blanks fails even when its length fits the range.
      return rt::Trim(t).empty() || n < c.a || n > c.b;
    }
    case Prueba::Empieza: return rt::Left(texto(), 1) == c.texto;
    case Prueba::FechaFuera: {
      const std::string fecha = texto();
      // Fails when the text is no date, or when ValidaFecha refuses it against c.texto and
      // c.hasta.
      return !(rt::IsDate(fecha) && family::ValidaFecha(fecha, c.texto, c.hasta));
    }
    case Prueba::FechaDelAnno: {
      const std::string fecha = texto();
      // The empty mask is ruled out before the year is tried.
      return fecha != "__/__/____" && rt::IsDate(fecha) && FechaEnAnno(fecha, d.Periodo());
    }
    case Prueba::AlgunaVacia:
      // Field numbers from c.a to c.b, both included; if c.a is greater than c.b, nothing is tried
      // and the test is false.
      for (int n = c.a; n <= c.b; ++n)
        if (d.EnBlanco(n)) return true;
      return false;
    // Only an exact "0" counts as zero; " 0" does not.
    case Prueba::VaciaOCero: return texto().empty() || texto() == "0";
    // The silent run counts only a truly empty text as blank, while the full run also counts a
    // text of spaces.
    case Prueba::BlancoEnVoz: return e.callada ? texto().empty() : rt::Trim(texto()).empty();
    default: return false;
  }
}

// The tests on the declaration's state, its lists and what the database holds of it.
bool CumpleDeclaracion(const Corrida& e, const Termino& c) {
  const Declaracion& d = e.d;
  switch (c.prueba) {
    case Prueba::Nueva: return d.Nueva();
    // Only the first 11 characters of the combo's text carry the RUC.
    case Prueba::SinContribuyente: return rt::Trim(rt::Left(d.TextoDe(ctl::CmbRuc), 11)).empty();
    case Prueba::YaExiste: return d.YaRegistrada();
    case Prueba::CuentaCero: return Cuenta(d, c.a, c.b) == 0;
    case Prueba::CuentaDistinta: return Cuenta(d, c.a, c.b) != d.FilasDe(c.texto);
    case Prueba::Aritmetica: return c.funcion(d);
    case Prueba::Existe553: return e.Casilla553().has_value();
    // A box 553 that is not stored does not hold.
    case Prueba::Valor553: return e.Casilla553() && *e.Casilla553() != "0";
    case Prueba::ContrapartidaMenor: return e.ContrapartidaMenor();
    case Prueba::SinBalance: return !e.ExisteBalance();
    case Prueba::Totales: {
      const auto [debe, haber] = Lados(e, c);
      return debe != haber;
    }
    case Prueba::SinFormaDePago: {
      const std::string tipo = d.FormaDePago().tipo;
      return tipo != "C" && tipo != "E";
    }
    case Prueba::ChequeIncompleto: {
      const Pago pago = d.FormaDePago();
      // Holds only for payment by cheque: the bank is "XX" or empty, or the cheque number is "0"
      // or empty.
      return pago.tipo == "C" && (pago.banco == "XX" || pago.banco.empty() || pago.cheque == "0" || pago.cheque.empty());
    }
    case Prueba::SinFilas: return d.FilasDe(c.texto) == 0;
    case Prueba::MasFilas: return d.FilasDe(c.texto) > c.a;
    case Prueba::VehiculosDeMas: return d.FilasDe(ctl::dtaVehiculos) > VehiculosPermitidos(e);
    case Prueba::RucEmpieza: return e.ruc.starts_with(c.texto);
    // When no sum is found, the test does not hold.
    case Prueba::SociosSinCien: return e.SumaSocios() && *e.SumaSocios() != rt::Currency::FromUnits(100);
    case Prueba::SaldoItan: {
      const rt::Currency s506 = d.v(506), a131 = rt::Abs(d.v(131)), a279 = rt::Abs(d.v(279));
      // c.a chooses the case: 15, 16 and 17 each compare the absolute values of boxes 131 and 279
      // against the sign of 506. Any other c.a is false.
      if (c.a == 15) return s506 <= kCero && a279 != a131;
      if (c.a == 16) return s506 > kCero && a131 > rt::Abs(s506) && a279 != DiferenciaItan(d);
      return c.a == 17 && s506 > kCero && a131 <= rt::Abs(s506) && d.v(279) != kCero;
    }
    // Every test not handled here goes to the field tests, and those answer false for a test they
    // do not know.
    default: return CumpleCampo(e, c);
  }
}

bool Cumple(const Corrida& e, const Termino& t) {
  // `negated` flips whatever the test answers. Common tests are left to forms::Holds.
  return (t.prueba == Prueba::Comun ? forms::Holds(e.d, t.comun) : CumpleDeclaracion(e, t)) != t.negated;
}

bool Todas(const Corrida& e, const std::vector<Termino>& condiciones) {
  // The conditions are joined by "and", and an empty list holds.
  for (const auto& c : condiciones)
    if (!Cumple(e, c)) return false;
  return true;
}

std::string Mensaje(const Corrida& e, const Regla& regla) {
  const Declaracion& d = e.d;
  switch (regla.anexa) {
    case Anexa::Nada: break;
    case Anexa::Texto228: return regla.mensaje + d.Lee(228);
    case Anexa::SumaContratos: return regla.mensaje + Numero(Cuenta(d, 275, 277));
    case Anexa::DiferenciaItan: return regla.mensaje + Numero(DiferenciaItan(d));
    case Anexa::Tope150: return regla.mensaje + Tope150(d).ToString();
    case Anexa::Totales: {
      // The trial-balance condition is the last one in the rule's list; its two sides are shown
      // with regla.entre between them.
      const auto [debe, haber] = Lados(e, regla.falla.back());
      return regla.mensaje + debe.ToString() + regla.entre + haber.ToString();
    }
    case Anexa::Socios: return regla.mensaje + Numero(d.FilasDe(ctl::dtaSocios));
    // regla.entre follows the number here, so the message ends with the text after the count.
    case Anexa::Vehiculos: return regla.mensaje + Numero(VehiculosPermitidos(e)) + regla.entre;
  }
  return regla.mensaje;
}

}  // namespace

std::string RucDeLaCorrida(const Declaracion& d) {
  // A new declaration takes the RUC from the taxpayer combo, and a stored one from its RUC box; in
  // both cases the first 11 characters are taken, then trimmed.
  return rt::Trim(rt::Left(d.TextoDe(d.Nueva() ? ctl::CmbRuc : ctl::TxtNumRuc), 11));
}

bool FechaEnAnno(std::string_view fecha, std::string_view anno) {
  const std::string t(fecha);
  if (t.find('_') != std::string::npos || t.size() < 10) return false;
  // The date is rebuilt as yyyymmdd, so plain text comparison orders it: "15/03/2005" becomes
  // "20050315", which lies between "20050101" and "20051231".
  const std::string dia = rt::Right(t, 4) + rt::Mid(t, 4, 2) + rt::Left(t, 2);
  const std::string a(anno);
  if (dia < a + "0101" || dia > a + "1231") return false;
  const double mes = rt::Val(rt::Mid(t, 4, 2));
  return mes >= 1 && mes <= 12;
}

bool FallaModal(const Declaracion& d, const Entorno& entorno, ChequeoModal chequeo, const std::string& ruc) {
  const std::string contador = d.Lee(208);
  const std::string representante = d.Lee(226);
  const std::string tipo = rt::Left(d.TextoDe(ctl::cboTipDocRepLegal), 2);
  const auto rucMalo = [&entorno](const std::string& t) {
    // Both read the number trimmed.
    return !family::ValidaNumeroDoc(entorno.db, "06", rt::Trim(t)) || !family::IsValidRuc(rt::Trim(t));
  };
  switch (chequeo) {
    case ChequeoModal::RucContador: return !rt::Trim(contador).empty() && rucMalo(contador);
    case ChequeoModal::ContadorIgual: return rt::Trim(contador) == ruc;
    case ChequeoModal::RucRepresentante:
      return tipo == "06" && !rt::Trim(representante).empty() && rucMalo(representante);
    case ChequeoModal::RepresentanteIgual: return tipo == "06" && rt::Trim(representante) == ruc;
    // The length is taken untrimmed, so surrounding blanks count.
    case ChequeoModal::Dni: return tipo == "01" && rt::Len(representante) != 8;
    case ChequeoModal::Fecha: {
      const std::string fecha = d.TextoDe(ctl::MkePeriodo);
      // Only while the first tax-benefit option is chosen; a date left as the empty mask passes.
      return d.Elegida(ctl::OptBeneficiosTrib, 0) && !FechaEnAnno(fecha, "2005") && fecha != "__/__/____";
    }
  }
  return false;
}

Validacion::Validacion(const Declaracion& declaracion, Entorno entorno) : d_(declaracion), entorno_(entorno) {}

Inconsistencias Validacion::Completa() const {
  const bool renta = CondicionRenta(d_);
  const Corrida corrida(d_, entorno_, false);
  Inconsistencias hallado;
  for (const auto& regla : Reglas()) {
    // Rules meant only for the silent run are skipped, and so are income-tax rules for any other
    // declaration. Every rule that fails adds its line, in the rules' order.
    if (regla.silencio == Silencio::SoloCallada || (regla.alcance == Alcance::Renta && !renta)) continue;
    if (Todas(corrida, regla.falla)) hallado.lineas.push_back(Mensaje(corrida, regla));
  }
  // The modal checks run only for an income-tax declaration, and the first one that fails is kept.
  if (!renta) return hallado;
  for (const auto& m : Modales())
    if (FallaModal(d_, entorno_, m.chequeo, corrida.ruc)) {
      hallado.modal = m;
      break;
    }
  return hallado;
}

bool Validacion::Consistente() const {
  const bool renta = CondicionRenta(d_);
  const Corrida corrida(d_, entorno_, true);
  for (const auto& regla : Reglas()) {
    // The first rule that fails ends the run, so the lazy look-ups after it are never read.
    if (regla.silencio == Silencio::NoAplica || regla.alcance == Alcance::AlFinal) continue;
    if (regla.alcance == Alcance::Renta && !renta) continue;
    if (Todas(corrida, regla.falla)) return false;
  }
  return true;
}

// The first check that fails stops the run; a passing Aprueba ends it; the Amazon jump skips
// to the next Aprueba.
std::optional<FallaIdentificacion> Validacion::Identificacion() const {
  const Corrida corrida(d_, entorno_, false);
  const auto& chequeos = ChequeosDeIdentificacion();
  for (std::size_t i = 0; i < chequeos.size(); ++i) {
    const auto& c = chequeos[i];
    // A check whose conditions do not all hold lets the next one be tried.
    if (!Todas(corrida, c.cuando)) continue;
    switch (c.accion) {
      case Accion::Aprueba: return std::nullopt;
      case Accion::AlaAmazonia:
        while (i + 1 < chequeos.size() && chequeos[i + 1].accion != Accion::Aprueba) ++i;
        continue;
      case Accion::Avisa: break;
    }
    FallaIdentificacion falla{c.mensaje, c.subtab};
    // Salir sends the focus to the cancel button; a field focus also carries the control's index.
    if (c.foco == Foco::Salir) falla.foco = ctl::CmdCancelar;
    if (c.foco == Foco::Campo || c.foco == Foco::CampoSiHabilitado) {
      falla.foco = c.campo;
      falla.indice = c.indice;
      falla.siHabilitado = c.foco == Foco::CampoSiHabilitado;
    }
    return falla;
  }
  return std::nullopt;
}

}  // namespace zev::declaration
