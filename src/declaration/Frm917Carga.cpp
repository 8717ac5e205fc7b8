// An opened declaration put back on the form as it was stored: every box row into the
// control that shows it, in that control's format, the coded answers into their option
// answers, and the header's bank and cheque into the payment control.
#include <cmath>
#include <cstdint>
#include <string>

#include "declaration/Frm917.h"
#include "declaration/Frm917Montos.h"
#include "platform/family/ZEVFormaDePago.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"

namespace zev::declaration {

namespace {

// Where a stored box row goes and how its value is shown.
enum class Destino : std::uint8_t {
  Ninguno,       // annex rows, and identification rows the form shows from other data
  Campo,         // a named text box: the value as stored
  Parentesis,    // its entry box: the absolute amount in parentheses
  Digitos,       // its entry box: the absolute amount in digits alone (a RUC)
  Tal,           // its entry box: the value as stored
  ConSigno,      // its entry box: the amount, negative in parentheses
  Plano,         // its entry box: a number with thousands separators, any other text as stored
  Lista,         // the list's entry whose code begins with the value
  Fecha,         // a masked date: yyyymmdd shown dd/mm/yyyy
  TipoPago,      // the payment control's payment type
  Ubigeo,        // the location code, program-wide and in its box
  Rectificadas,  // the rectification answer and the concepts it rectifies
};

struct Tramo {
  int desde, hasta;
  Destino destino;
  const char* control = nullptr;
};

// Every box row not named here (nor an option answer) goes into its entry box as Plano.
constexpr Tramo kDestinos[] = {
    {2, 2, Destino::Ninguno},          {5, 5, Destino::Ninguno},          {7, 7, Destino::Ninguno},
    {12, 12, Destino::Ninguno},        {15, 15, Destino::Ninguno},        {202, 204, Destino::Ninguno},
    {250, 264, Destino::Ninguno},      {318, 319, Destino::Ninguno},      {321, 324, Destino::Ninguno},
    {395, 397, Destino::Ninguno},      {495, 497, Destino::Ninguno},      {510, 559, Destino::Ninguno},
    {594, 597, Destino::Ninguno},      {655, 659, Destino::Ninguno},      {694, 697, Destino::Ninguno},
    {721, 721, Destino::Ninguno},      {790, 790, Destino::Ninguno},      {801, 801, Destino::Ninguno},
    {806, 806, Destino::Ninguno},      {881, 888, Destino::Ninguno},

    {28, 28, Destino::Campo, "TxtTelefono"},

    {101, 101, Destino::Parentesis},   {105, 105, Destino::Parentesis},   {107, 108, Destino::Parentesis},
    {111, 111, Destino::Parentesis},   {123, 123, Destino::Parentesis},   {125, 131, Destino::Parentesis},
    {134, 134, Destino::Parentesis},   {136, 136, Destino::Parentesis},   {138, 138, Destino::Parentesis},
    {141, 141, Destino::Parentesis},   {144, 144, Destino::Parentesis},   {146, 146, Destino::Parentesis},
    {150, 150, Destino::Parentesis},   {163, 163, Destino::Parentesis},   {303, 303, Destino::Parentesis},
    {326, 326, Destino::Parentesis},   {328, 328, Destino::Parentesis},   {353, 353, Destino::Parentesis},
    {355, 355, Destino::Parentesis},   {462, 462, Destino::Parentesis},   {464, 464, Destino::Parentesis},
    {467, 469, Destino::Parentesis},   {471, 472, Destino::Parentesis},   {478, 478, Destino::Parentesis},
    {480, 480, Destino::Parentesis},   {485, 486, Destino::Parentesis},   {489, 490, Destino::Parentesis},
    {493, 493, Destino::Parentesis},

    {199, 199, Destino::Lista, "cboBeneficiosTrib"},
    {200, 200, Destino::Fecha, "MkePeriodo"},
    {208, 208, Destino::Digitos},
    {209, 209, Destino::Tal},          {211, 212, Destino::Tal},          {216, 216, Destino::Tal},
    {220, 220, Destino::Tal},          {222, 222, Destino::Tal},          {224, 226, Destino::Tal},
    {291, 291, Destino::Tal},
    {210, 210, Destino::Lista, "cboBaseLegalExonera"},
    {221, 221, Destino::Lista, "cboBaseLegalInafecta"},
    {223, 223, Destino::Campo, "TxtActFijAmazonia"},
    {233, 233, Destino::Lista, "cboTipoReorganizacion"},
    {239, 239, Destino::Fecha, "mkeFechaReorganiza"},
    {280, 280, Destino::Campo, "TxtOfReg"},
    {281, 281, Destino::Campo, "TxtFicha"},
    {282, 282, Destino::Campo, "TxtFolio"},
    {283, 283, Destino::Campo, "TxtAsiento"},

    {330, 330, Destino::ConSigno},     {342, 342, Destino::ConSigno},     {356, 356, Destino::ConSigno},
    {358, 358, Destino::ConSigno},     {505, 506, Destino::ConSigno},     {565, 565, Destino::ConSigno},

    {599, 599, Destino::TipoPago},
    {812, 812, Destino::Ubigeo, "TxtUbigeo"},
    {814, 814, Destino::Campo, "TxtNombreN"},
    {815, 815, Destino::Campo, "TxtNombreA"},
    {817, 817, Destino::Campo, "txtApellidoRL"},
    {818, 818, Destino::Campo, "txtNombreRL"},
    {871, 871, Destino::Rectificadas},
};

constexpr Tramo kOtra{0, 0, Destino::Plano};
constexpr const char* kSoloDigitos = "########";

const Tramo& DestinoDe(int casilla) {
  for (const auto& t : kDestinos)
    if (casilla >= t.desde && casilla <= t.hasta) return t;
  return kOtra;
}

bool EsEntrada(Destino d) {
  return d == Destino::Parentesis || d == Destino::Digitos || d == Destino::Tal || d == Destino::ConSigno ||
         d == Destino::Plano;
}

int NumeroDe(std::string_view casilla) { return static_cast<int>(rt::Val(rt::Trim(casilla))); }

// yyyymmdd as dd/mm/yyyy; "" for a text that is not eight digits, which no save writes.
std::string FechaVisible(std::string_view valor) {
  if (valor.size() != 8 || valor.find_first_not_of("0123456789") != std::string_view::npos) return {};
  return rt::Right(valor, 2) + "/" + rt::Mid(valor, 5, 2) + "/" + rt::Left(valor, 4);
}

// A code-table list's code: the entry's last ten characters, trimmed.
std::string CodigoDe(const forms::ComboBox& lista) {
  return lista.ListIndex() < 0 ? std::string() : rt::Trim(rt::Right(lista.Text(), 10));
}

}  // namespace

std::span<const Frm917::Respuesta> Frm917::Respuestas() {
  static constexpr Respuesta kRespuestas[] = {
      {&Frm917::sTipoCont, "OptTipoCont", 803},
      {&Frm917::sIngAnual, "OptIngAnual", 808},
      {&Frm917::sConvEstab, "OptConvEstab", 804},
      {&Frm917::sDomiciliado, "OptDomiciliado", 807},
      {&Frm917::sActEco, "OptActEco", 821},
      {&Frm917::sLeyAmazonia, "OptLeyAmazonia", 810},
      {&Frm917::sUbicAmazonia, "OptUbicAmazonia", 809},
      {&Frm917::sDomFiscal, "OptDomFiscal", 860},
      {&Frm917::sZona, "OptZona", 811},
      {&Frm917::sAlquileres, "OptAlquileres", 829},
      {&Frm917::sInafectacion, "OptInafectacion", 217},
      {&Frm917::sDonaciones, "OptDonaciones", 819},
      {&Frm917::sContMonExt, "OptContMonExt", 813},
      {&Frm917::sDecPagMonExt, "OptDecPagMonExt", 816},
      {&Frm917::sBeneficiosTrib, "OptBeneficiosTrib", 802},
      {&Frm917::sMineria, "OptMineria", 822},
      {&Frm917::sHidrocarburos, "OptHidrocarburos", 820},
      {&Frm917::sReorganizacion, "OptReorganizacion", 823},
      {&Frm917::sItan, "OptItan", 824},
      {&Frm917::sItanAnexo, "OptItanAnexo", 825},
      {&Frm917::sItanGasto, "chkItanPagos", 826, 0},
      {&Frm917::sItanCredito, "chkItanPagos", 828, 1},
      {&Frm917::sMermas, "OptMermas", 874},
      {&Frm917::sDesmedros, "OptDesmedros", 873},
      {&Frm917::sRegalias, "OptRegalias", 875},
      {&Frm917::sPerdidaExtraord, "OptPerdidaExtraord", 827},
      {&Frm917::sITF, "OptITF", 878},
      {&Frm917::sOperFinAdmin, "OptOperFinAdmin", 218},
      {&Frm917::sOperAdminFin, "OptOperAdminFin", 219},
      {&Frm917::sArrastre2005, "OptArrastre2005", 880},
      {&Frm917::sRectifica, "OptRectifica", 805},
  };
  return kRespuestas;
}

const Frm917::Respuesta* Frm917::RespuestaDe(int casilla) {
  for (const auto& r : Respuestas())
    if (r.casilla == casilla) return &r;
  return nullptr;
}

family::ZEVFormaDePago& Frm917::FormaDePago() const { return Get<family::ZEVFormaDePago>("FormaDePagoZEV1"); }

void Frm917::PreparaPago() {
  auto& pago = FormaDePago();
  pago.Enlaza(ctx_.dbDatos);
  pago.set_TipoPago("X");
}

bool Frm917::CargaDeclaracion() {
  auto& db = ctx_.dbDatos;
  const std::string clave = " WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?";
  const std::string copia = bHistorico ? " AND Correl=?" : "";
  db::Params params{sRuc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl};
  if (bHistorico) params.emplace_back(sCorrel);

  // By box number: a list's choice empties the date that depends on it, stored after it.
  const auto filas = db.Query(std::string("SELECT casilla, i_valor FROM ") + (bHistorico ? "HDET" : "DET") + clave +
                                  copia + " ORDER BY val(casilla), casilla",
                              params);
  guardadas_.clear();
  for (const auto& fila : filas) {
    guardadas_.emplace_back(rt::Trim(fila["casilla"].Text()), rt::Trim(fila["i_valor"].Text()));
    pAsignaCasilla(guardadas_.back().first, guardadas_.back().second);
  }

  // The header is the one of the RUC the form shows.
  params[0] = rt::Trim(Texto("TxtNumRuc").Text());
  const auto cabecera =
      db.Query(std::string("SELECT bcolibrad, nrocheque FROM ") + (bHistorico ? "HCAB" : "CAB") + clave + copia, params);
  if (!cabecera.Empty()) {
    const auto& fila = cabecera.First();
    auto& pago = FormaDePago();
    if (!fila["bcolibrad"].IsNull()) pago.set_CodBanco(fila["bcolibrad"].Text());
    pago.set_NumCheque(rt::Trim(fila["nrocheque"].Text()));
  }
  return !filas.Empty();
}

void Frm917::pAsignaCasilla(std::string_view casilla, std::string_view valor) {
  const int n = NumeroDe(casilla);
  if (const Respuesta* r = RespuestaDe(n)) {
    this->*r->texto = std::string(valor);
    return;
  }
  const Tramo& destino = DestinoDe(n);
  // A row of a box the form has no entry box for carries nothing the form can show.
  if (EsEntrada(destino.destino) && !cajas_.Exists(n)) return;
  switch (destino.destino) {
    case Destino::Ninguno: break;
    case Destino::Campo: AsignaTexto(Texto(destino.control), valor); break;
    case Destino::Parentesis: TxtValor(n).SetText(rt::Format(std::fabs(rt::Val(valor)), kParentesis)); break;
    case Destino::Digitos: TxtValor(n).SetText(rt::Format(std::fabs(rt::Val(valor)), kSoloDigitos)); break;
    case Destino::Tal: TxtValor(n).SetText(valor); break;
    case Destino::ConSigno: TxtValor(n).SetText(rt::Format(rt::Val(valor), kConSigno)); break;
    case Destino::Plano:
      if (n == 113) sCasilla113 = std::string(valor);
      TxtValor(n).SetText(rt::Format(valor, kPlano));
      break;
    case Destino::Lista: shell::ModFuncionesGenerales::BuscaCodigoFinal(ctx_, Lista(destino.control), valor, 1); break;
    case Destino::Fecha:
      if (const std::string fecha = FechaVisible(valor); !fecha.empty())
        Get<forms::MaskedEdit>(destino.control).SetMaskedText(fecha);
      break;
    case Destino::TipoPago: FormaDePago().set_TipoPago(valor); break;
    case Destino::Ubigeo:
      ctx_.sCodUbigeo = std::string(valor);
      Texto(destino.control).SetText(valor);
      break;
    case Destino::Rectificadas:
      if (valor == "0") {
        Opcion("OptRectifica", 0).SetValue(true);
        break;
      }
      Opcion("OptRectifica", 1).SetValue(true);
      Get<forms::CheckBox>("ChkRenta").SetValue(rt::Left(valor, 1) == "1" ? 1 : 0);
      Get<forms::CheckBox>("ChkITF").SetValue(rt::Mid(valor, 2, 1) == "1" ? 1 : 0);
      break;
  }
}

// The answers' handlers clear answers and empty lists, dates and boxes of answers restored
// before them (the stability agreement's No empties the benefit chosen after it, the
// non-subjection's No clears the agreement). A stored declaration was saved from a form in
// which all of it stood together, so what the restoration emptied is put back once more.
void Frm917::RestauraVaciadas() {
  for (const auto& r : Respuestas()) {
    const std::string valor = rt::Trim(this->*r.texto);
    const bool vaciada = r.check >= 0 ? valor == "1" && Get<forms::CheckBox>(r.control, r.check).Value() == 0
                                      : (valor == "0" || valor == "1") && !Opcion(r.control, 0).Value() &&
                                            !Opcion(r.control, 1).Value();
    if (vaciada) RestauraRespuesta(r);
  }
  for (const auto& [casilla, valor] : guardadas_) {
    const int n = NumeroDe(casilla);
    if (valor.empty() || RespuestaDe(n)) continue;
    const Tramo& destino = DestinoDe(n);
    bool vacia = false;
    switch (destino.destino) {
      case Destino::Campo:
      case Destino::Ubigeo: vacia = Texto(destino.control).Text().empty(); break;
      case Destino::Lista: vacia = CodigoDe(Lista(destino.control)).empty(); break;
      case Destino::Fecha: vacia = Get<forms::MaskedEdit>(destino.control).ClipText().empty(); break;
      case Destino::Ninguno:
      case Destino::TipoPago:
      case Destino::Rectificadas: break;
      default: vacia = cajas_.Exists(n) && TxtValor(n).Text().empty(); break;
    }
    if (vacia) pAsignaCasilla(casilla, valor);
  }
}

}  // namespace zev::declaration
