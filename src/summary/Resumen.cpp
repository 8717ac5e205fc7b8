// The submission summary: the spool report in the mark-up and the plain summary, written from
// one table of lines.
#include <algorithm>
#include <array>
#include <type_traits>

#include "engine/Det.h"
#include "platform/family/Bancos.h"
#include "platform/family/ClaveDeclaracion.h"
#include "platform/family/Montos.h"
#include "platform/family/Spool.h"
#include "platform/printer/Markup.h"
#include "runtime/Errors.h"
#include "runtime/FileSystem.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "summary/Main000.h"

namespace zev::summary {

namespace markup = printer::markup;

// What the lines of one declaration show.
struct Main000::Cabecera {
  std::string documento;  // type name, two blanks, number
  std::string nombre;
  std::string periodo;
  std::optional<std::string> efectivo, cheque;  // trimmed; none when Null
  std::string banco;                            // code, " - ", name
  std::string nroCheque;
  std::string rectifica;
};

namespace {

constexpr const char* kCodRep = "RPJ019";

// Which lines a row of the table is written for.
enum class Cuando { Siempre, Efectivo, Cheque, SinPago };
// What fills the "%" of a line.
enum class Dato { Ninguno, Documento, Nombre, Formulario, Periodo, Banco, NroCheque, Rectifica, Renta, Itf, Total, Envio };

struct Linea {
  int y;                  // in the spool page; 0: only in the plain summary
  const char* spool;      // the spool page's text; "%" takes the value
  const char* plano;      // the plain summary's text
  Dato dato;
  Cuando cuando;
};

constexpr Linea kLineas[] = {
    {1500, "DOCUMENTO       : %", "DOCUMENTO      : %", Dato::Documento, Cuando::Siempre},
    {1750, "RAZON SOCIAL    : %", "RAZON SOCIAL   : %", Dato::Nombre, Cuando::Siempre},
    {2000, "FORMULARIO      : %-ZEV Renta Anual 2005", "FORMULARIO     : %-ZEV Renta Anual", Dato::Formulario, Cuando::Siempre},
    {2250, "PERIODO         : %", "PERIODO        : %", Dato::Periodo, Cuando::Siempre},
    {2500, "FORMA DE PAGO   : EFECTIVO", "FORMA DE PAGO  : EFECTIVO", Dato::Ninguno, Cuando::Efectivo},
    {2500, "FORMA DE PAGO   : CHEQUE", "FORMA DE PAGO  : CHEQUE", Dato::Ninguno, Cuando::Cheque},
    {2750, "BANCO           : %", "BANCO          : %", Dato::Banco, Cuando::Cheque},
    {3000, "NUMERO CHEQUE   : %", "NUMERO CHEQUE  : %", Dato::NroCheque, Cuando::Cheque},
    {2500, "FORMA DE PAGO   : EFECTIVO", "FORMA DE PAGO  : EFECTIVO", Dato::Ninguno, Cuando::SinPago},
    {3250, "RECTIFICATORIA  : %", "RECTIFICATORIA : %", Dato::Rectifica, Cuando::Siempre},
    {0, "", " ", Dato::Ninguno, Cuando::Siempre},
    {3750, "TRIBUTO          IMP.RESULT.     MONTO PAGO", "TRIBUTO    IMP.RESULT.     MONTO PAGO", Dato::Ninguno, Cuando::Siempre},
    {4000, "Renta %", "Renta %", Dato::Renta, Cuando::Siempre},
    {4250, "ITF   %", "ITF   %", Dato::Itf, Cuando::Siempre},
    {4500, "TOTAL %", "TOTAL %", Dato::Total, Cuando::Siempre},
    {0, "", " ", Dato::Ninguno, Cuando::Siempre},
    {5000, "NC %", "NC %", Dato::Envio, Cuando::Siempre},
};

// Widths of the tax-result and amount-paid columns: spool page, plain summary.
constexpr std::array<int, 2> kAnchoSpool = {21, 18};
constexpr std::array<int, 2> kAnchoPlano = {17, 16};

// The spool page's header: its settings, then its positioned texts ("%d" the date, "%h" the
// time), whose bold field is written as the preview has always read it.
constexpr const char* kAjustes[] = {
    "<!font!>Courier New<!/font!>",
    "<!nHojas!>1<!/nHojas!>",
    "<!Orientacion!>V<!/Orientacion!>",
    "<!Color!>&H80000005&<!/Color!>",
};
struct Titulo {
  int x, y;
  const char* texto;
  const char* negrita;
};
constexpr Titulo kTitulos[] = {
    {300, 350, "%d", "False"},
    {5500, 350, "Pag. 01/01", "False"},
    {300, 600, "%h", "false"},
    {1300, 1100, "Resumen de envío - Formulario 0917", "false"},
};

bool Presente(const std::optional<std::string>& v) { return v && !v->empty(); }

bool Escribe(Cuando cuando, const std::optional<std::string>& efectivo, const std::optional<std::string>& cheque) {
  switch (cuando) {
    case Cuando::Siempre: return true;
    case Cuando::Efectivo: return Presente(efectivo);
    case Cuando::Cheque: return Presente(cheque);
    case Cuando::SinPago: return efectivo && cheque && efectivo->empty() && cheque->empty();
  }
  return false;
}

// A step of the writing that fails leaves its value empty; the summary goes on. Reading the
// declaration is no such step: what could not be read would be printed as blanks and zeros.
// Nor is a disk without room: the files would be missing, and the user told only that.
template <typename T = void, typename Work>
T Intenta(Work&& work) {
  try {
    return work();
  } catch (const rt::RuntimeError& e) {
    if (BaseBloqueada(e) || e.Number() == rt::err::DiskFull) throw;
    if constexpr (!std::is_void_v<T>) return T{};
  }
}

std::string Replace(std::string_view modelo, std::string_view valor) {
  std::string texto(modelo);
  if (const auto at = texto.find('%'); at != std::string::npos) texto.replace(at, 1, valor);
  return texto;
}

std::string Monto(rt::Currency m) { return rt::Format(m, family::kPlano); }

std::string Columnas(const std::string& a, const std::string& b, const std::array<int, 2>& ancho) {
  return markup::RightAlign(a, ancho[0]) + markup::RightAlign(b, ancho[1]);
}

// "NO" for Null and for a number equal to 0; "SI" for anything else, "" included.
std::string Rectificatoria(const db::Value& v) {
  if (v.IsNull()) return "NO";
  const std::string t = v.Text();
  return rt::IsNumeric(t) && rt::CDbl(t) == 0 ? "NO" : "SI";
}

std::string PeriodoConsulta(std::string_view per) {
  return rt::Right(per, 2) == "00" ? rt::Left(per, 4) : std::string(per);
}

std::string PeriodoMostrado(std::string_view per) {
  return rt::Right(per, 2) == "00" ? rt::Left(per, 4) : rt::Right(per, 2) + "/" + rt::Left(per, 4);
}

std::int16_t CodigoTipo(std::string_view tipo) { return static_cast<std::int16_t>(rt::Fix(rt::Val(tipo))); }

std::optional<std::string> Pago(const db::Row& cab, std::string_view columna) {
  const db::Value& v = cab[columna];
  if (v.IsNull()) return std::nullopt;
  return rt::Trim(v.Text());
}

}  // namespace

std::string NombreResumen(const Envio& e) { return e.sFormEnvio + e.sPerEnvio + e.sMarcaEnvio + e.sNumEnvio; }

std::string Main000::TotalMonto(rt::Currency a, rt::Currency b) { return Monto(a + b); }

std::string Main000::DescTipoDoc(std::int16_t codigo) {
  const auto rows = db_.Query("SELECT * FROM PARAM WHERE Numero='044' AND Argumento=?", {std::to_string(codigo)});
  if (rows.Empty()) return "RUC";
  return rt::Trim(rt::Mid(rows.First()["funcion"].Text(), 32, 12));
}

std::string Main000::NombreContribuyente(const family::ClaveDeclaracion& clave) {
  const auto rows = db_.Query("SELECT * FROM CONT WHERE " + clave.CondicionContribuyente(), {clave.Ruc()});
  return rows.Empty() ? "" : rt::Trim(rows.First()["Nombre"].Text());
}

void Main000::GrabaTraza(std::string_view texto) {
  rt::TextFile traza(sysPath_ + "Trace.txt", rt::TextFile::Mode::Append);
  traza.Print(texto);
  traza.Close();
}

void Main000::CabeceraResumen() {
  for (const char* ajuste : kAjustes) ImprimeLinea(ajuste);
  const auto ahora = clock_.Now();
  for (const auto& t : kTitulos) {
    const std::string_view texto = t.texto;
    const std::string valor = texto == "%d" ? rt::Format(ahora, "dd/mm/yyyy") : texto == "%h" ? ahora.ToHms() : std::string(texto);
    ImprimeLinea("pPos|" + std::to_string(t.x) + "|" + std::to_string(t.y) + "|" + markup::FieldText(valor) + "|" +
                 t.negrita + "|10|0|");
  }
}

// The header rows of the declaration. Its text goes to the trace as the statement reads, the
// values bound.
db::Snapshot Main000::LeeCabecera(const family::ClaveDeclaracion& clave) {
  Intenta([&] { GrabaTraza("SELECT * FROM " + clave.Tabla("CAB") + " WHERE " + clave.CondicionEscrita()); });
  return db_.Query("SELECT * FROM " + clave.Tabla("CAB") + " WHERE " + clave.Condicion(), clave.Valores());
}

// A box without a row, or whose text is no amount, counts as 0.
Montos Main000::LeeMontos(const family::ClaveDeclaracion& clave) {
  Montos m;
  const std::pair<int, rt::Currency Montos::*> casillas[] = {
      {146, &Montos::renta}, {180, &Montos::rentaPago}, {165, &Montos::itf}, {181, &Montos::itfPago}};
  for (const auto& [casilla, monto] : casillas) {
    const auto valor = declaration::LeeCasillaDet(db_, clave, std::to_string(casilla));
    if (valor) m.*monto = Intenta<rt::Currency>([&] { return rt::Currency::Parse(*valor); });
  }
  return m;
}

Main000::Cabecera Main000::DatosCabecera(const db::Row& cab, const family::ClaveDeclaracion& clave) {
  Cabecera c;
  c.documento = DescTipoDoc(clave.TipoDoc()) + "  " + clave.Ruc();
  c.nombre = NombreContribuyente(clave);
  c.efectivo = Pago(cab, "Efectivo");
  c.cheque = Pago(cab, "Cheque");
  const std::string codigoBanco = rt::Trim(cab["BCOLIBRAD"].Text());
  c.banco = codigoBanco + " - " + family::GetBanco(db_, codigoBanco);
  c.nroCheque = rt::Trim(cab["nrocheque"].Text());
  c.rectifica = Rectificatoria(cab["Rectifica"]);
  return c;
}

void Main000::EscribeResumen(const Cabecera& c, const Montos& m, const Envio& e, bool spool) {
  const auto& ancho = spool ? kAnchoSpool : kAnchoPlano;
  const auto valor = [&](Dato dato) -> std::string {
    switch (dato) {
      case Dato::Ninguno: return "";
      case Dato::Documento: return c.documento;
      case Dato::Nombre: return c.nombre;
      case Dato::Formulario: return e.sFormEnvio;
      case Dato::Periodo: return PeriodoMostrado(e.sPerEnvio);
      case Dato::Banco: return c.banco;
      case Dato::NroCheque: return c.nroCheque;
      case Dato::Rectifica: return c.rectifica;
      case Dato::Renta: return Columnas(Monto(m.renta), Monto(m.rentaPago), ancho);
      case Dato::Itf: return Columnas(Monto(m.itf), Monto(m.itfPago), ancho);
      case Dato::Total:
        return Columnas(Intenta<std::string>([&] { return TotalMonto(m.renta, m.itf); }),
                        Intenta<std::string>([&] { return TotalMonto(m.rentaPago, m.itfPago); }), ancho);
      case Dato::Envio: return e.sNumEnvio + "  Fec.Generación: " + rt::Format(clock_.Now(), "dd/mm/yyyy");
    }
    return "";
  };
  for (const auto& l : kLineas) {
    if (!Escribe(l.cuando, c.efectivo, c.cheque) || (spool && l.y == 0)) continue;
    const std::string texto = Replace(spool ? l.spool : l.plano, valor(l.dato));
    Intenta([&] { ImprimeLinea(spool ? markup::TextLine(300, l.y, texto, false, 10, 0) : texto); });
  }
}

Generado Main000::GeneraResumen(const Envio& e, rt::StagedFiles& nuevos) {
  const std::int16_t codigo = CodigoTipo(e.sTipDocD);
  const auto clave =
      family::ClaveDeclaracion::Registrada(codigo, rt::Trim(e.sDocIdD), PeriodoConsulta(e.sPerEnvio), e.sFormEnvio);
  const std::string nombre = NombreResumen(e);
  // A summary without its spool report would be a run that lost part of its work: a failed
  // registration ends the run, like any other read or write of the database.
  const auto registro = family::RegistraSpool(db_, kCodRep, sysUser_, codigo, e.sDocIdD, rutaRpt_, clock_);
  try {
    const auto cab = LeeCabecera(clave);
    // Empty files would take the place of what an earlier run of the sending printed.
    if (cab.Empty() && HayResumenAnterior(nombre)) {
      family::BorraSpool(db_, registro.archivo);
      return {nombre, "", true};
    }
    Montos montos;
    salida_.sDestino = "ARCHIVO";
    AbreSalida(nuevos, registro.ruta);
    for (const auto& row : cab) {
      Intenta([&] { CabeceraResumen(); });
      montos = LeeMontos(clave);
      EscribeResumen(DatosCabecera(row, clave), montos, e, true);
    }
    CierraSalida();
    AbreSalida(nuevos, rutaRpt_ + nombre + ".PRN");
    if (const auto plano = LeeCabecera(clave); !plano.Empty())
      EscribeResumen(DatosCabecera(plano.First(), clave), montos, e, false);
    CierraSalida();
  } catch (const rt::RuntimeError&) {
    // A read that failed ends the run: the report of a summary not made goes with it.
    salida_.iArchivoSalida.reset();
    Intenta([&] { family::BorraSpool(db_, registro.archivo); });
    throw;
  }
  return {nombre, registro.archivo};
}

bool Main000::HayResumenAnterior(const std::string& nombre) {
  for (const std::string& ruta : {rutaRpt_ + nombre + ".PRN", rutaRpt_ + nombre + ".txt", rutaTmp_ + nombre + ".TXT"})
    if (rt::FileExists(ruta) && rt::FileLen(ruta) > 0) return true;
  return false;
}

void Main000::AbreSalida(rt::StagedFiles& nuevos, const std::string& ruta) {
  Intenta([&] { salida_.iArchivoSalida.emplace(nuevos.Stage(ruta), rt::TextFile::Mode::Output); });
}

void Main000::CierraSalida() {
  if (!salida_.iArchivoSalida) return;
  Intenta([&] { salida_.iArchivoSalida->Close(); });
  salida_.iArchivoSalida.reset();
}

}  // namespace zev::summary
