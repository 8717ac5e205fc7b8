// The save's header, clean-up, box rows, coded answers and version box, and a sent copy's
// order number. The copy-back of the schedules and detail tables is in GrabacionTablas.cpp.
#include "engine/Grabacion.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Calculos.h"
#include "engine/Casillas.h"
#include "engine/ColumnasDelCliente.h"
#include "engine/Det.h"
#include "engine/NombresControles.h"
#include "engine/Preguntas.h"
#include "engine/TablasTrabajo.h"
#include "engine/TemasDetalle.h"
#include "platform/family/CheckCode.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

constexpr std::int16_t kCuentaCabecera = 5;

// The reorganisation's detail, dropped with its box once the box is blank.
constexpr int kReorganizacion = 278;
// The second part of a sent copy's order number.
constexpr int kCasillaOrden = 806;
// The carry-forward choice's frame: its answer is saved only while it shows.
constexpr const char* kArrastre = ctl::FrameArrastre2005;

// What goes before a box is emptied for a declaration without income tax: the rows it is
// summed from, or emptying it would sum them back.
enum class Sumandos : std::uint8_t {
  Casillas,     // the declaration's box rows the condition picks
  Detalle,      // the box's rows of its working detail table
  TodoDetalle,  // every row of the declaration in the box's working detail table
  Acta,         // the working monthly rows the condition picks (they carry no key)
};
struct Previo {
  int casilla;
  Sumandos sumandos;
  std::array<Filas, 2> filas = {};  // Casillas: the rows of these assistants
  const char* condicion = nullptr;  // Acta
};
constexpr Previo kPrevios[] = {
    {103, Sumandos::Casillas, {Filas::Adiciones, Filas::Deducciones}},
    {108, Sumandos::Casillas, {Filas::Perdidas}},
    {150, Sumandos::Detalle},
    {123, Sumandos::Detalle},
    {136, Sumandos::TodoDetalle},
    {127, Sumandos::Casillas, {Filas::SaldoAFavor}},
    {128, Sumandos::Acta, {}, "tipo_asist IN ('4', '8')"},
};

// A blank value, a lone tab or line end, or an untouched date mask stores no row.
bool SinValor(std::string_view valor) {
  const std::string t = rt::Trim(valor);
  return t.empty() || valor == "\t" || valor == "\n" || valor == "\r" || t == "________";
}

std::string Tres(int casilla) { return rt::Format(static_cast<double>(casilla), "000"); }

// The box a three-digit text names; 0 for any other text, which stores as an amount.
int Numero(std::string_view casilla) {
  const int n = static_cast<int>(rt::Val(casilla));
  return Tres(n) == casilla ? n : 0;
}

// dd/mm/yyyy read back as yyyymmdd, prompts and all.
std::string FechaGuardada(const std::string& t) {
  return rt::Trim(rt::Right(t, 4)) + rt::Mid(t, 4, 2) + rt::Trim(rt::Left(t, 2));
}

}  // namespace

Grabacion::Grabacion(Entorno entorno, Declaracion& declaracion, family::ClaveDeclaracion clave,
                     std::function<bool()> consistente)
    : entorno_(entorno), d_(declaracion), clave_(std::move(clave)), consistente_(std::move(consistente)) {}

void Grabacion::Graba() {
  db::Transaction tx(entorno_.db);
  const ColumnasDelCliente delCliente(entorno_.db, clave_);
  Enmienda();
  Limpia();
  GrabaCabecera();
  GrabaCasillas();
  GrabaRespuestas();
  GrabaCasillaFormulario();
  CopiaActa();
  CopiaTablas();
  delCliente.Devuelve(entorno_.db);
  tx.Commit();
}

// ---- the clean-up --------------------------------------------------------------------------

// First, while the rows the load named still stand under the rowids it read.
void Grabacion::Enmienda() {
  const auto enmiendas = d_.Enmiendas();
  EnmiendaFilasDet(entorno_.db, clave_, enmiendas.casillas);
  for (const std::int64_t rowid : enmiendas.cabeceras) {
    db::Params valores = clave_.Valores();
    valores.emplace_back(rowid);
    entorno_.db.Execute("DELETE FROM " + clave_.Tabla("CAB") + " WHERE " + clave_.Condicion() + " AND rowid=?",
                        valores);
  }
}

void Grabacion::BorraAntesDe(int casilla) {
  for (const auto& p : kPrevios) {
    if (p.casilla != casilla) continue;
    db::Params valores = clave_.Valores();
    std::string sql = "DELETE FROM ";
    switch (p.sumandos) {
      case Sumandos::Casillas: BorraFilasDet(entorno_.db, clave_, RangosDe(p.filas)); continue;
      case Sumandos::Detalle:
        sql += temas::DeTrabajo(CasillaDe(casilla).detalle) + " WHERE " + clave_.Condicion() + " AND casilla=?";
        valores.emplace_back(Tres(casilla));
        break;
      case Sumandos::TodoDetalle:
        sql += temas::DeTrabajo(CasillaDe(casilla).detalle) + " WHERE " + clave_.Condicion();
        break;
      case Sumandos::Acta:
        sql += std::string("TMPACTA WHERE ") + p.condicion;
        valores.clear();
        break;
    }
    entorno_.db.Execute(sql, valores);
  }
}

void Grabacion::Limpia() {
  if (SinRenta(d_))
    for (int n : CasillasSinRenta()) {
      BorraAntesDe(n);
      d_.Escribe(n, "");
    }
  if (d_.Lee(kReorganizacion).empty()) {
    db::Params valores = clave_.Valores();
    valores.emplace_back(Tres(kReorganizacion));
    entorno_.db.Execute("DELETE FROM " + temas::DeTrabajo(CasillaDe(kReorganizacion).detalle) + " WHERE " +
                             clave_.Condicion() + " AND casilla=?",
                         valores);
    d_.Escribe(kReorganizacion, "");
  }
}

// ---- the header ----------------------------------------------------------------------------

void Grabacion::GrabaCabecera() {
  auto filas = entorno_.db.OpenTable(clave_.Tabla("CAB"), clave_.Condicion(), clave_.Valores());
  const bool nueva = filas.Empty();
  db::Row& fila = nueva ? filas.AddNew() : filas[0];
  if (nueva) clave_.LlenaClave(fila);
  // A refused value of a column the save does not write again (the key's) is written as the
  // load read it, or the row would not save.
  if (!nueva)
    for (auto& v : Rehusados(entorno_.db, clave_.Tabla("CAB"), clave_.Condicion(), clave_.Valores()))
      fila[v.columna] = std::move(v.admitido);
  fila["fec_pro"] = rt::Format(entorno_.clock.Now(), "dd/mm/yyyy");
  const Pago pago = d_.FormaDePago();
  const std::string saldo = SaldoDeudaTrib(d_);
  const std::string monto = saldo.empty() ? std::string() : family::Guarda(Guardado::Monto, saldo);
  const bool cheque = pago.tipo == "C";
  fila["bcolibrad"] = cheque ? pago.banco : " ";
  fila["nrocheque"] = cheque ? pago.cheque : " ";
  fila["cheque"] = cheque ? monto : " ";
  fila["Efectivo"] = cheque || rt::Trim(monto).empty() ? " " : monto;
  const bool completa = consistente_();
  fila["estado"] = completa ? 0 : 9;
  entorno_.estadoGrabacion = completa ? 1 : 3;
  fila["rectifica"] = d_.Elegida(ctl::OptRectifica, 1) ? "1" : d_.Elegida(ctl::OptRectifica, 0) ? "0" : "";
  fila[family::kColumnaCodigo] = family::GeneraCNumero(clave_.Tabla("CAB"), fila, kCuentaCabecera);
  filas.Update();
}

// ---- the box rows --------------------------------------------------------------------------

void Grabacion::GrabaCasilla(std::string_view casilla, std::string_view valor) {
  if (SinValor(valor)) return;
  const int n = Numero(casilla);
  const Guardado como = family::AparienciaDe(CasillaDe(n).aspecto).guardado;
  const std::string guardado = family::Guarda(como, valor);
  if (como == Guardado::Porcentaje) d_.Escribe(n, guardado);
  EscribeFilaDet(entorno_.db, clave_, casilla, guardado, CasillaDe(static_cast<int>(rt::Val(casilla))).idcasilla);
}

// A box left as it was opened keeps the very row it was read from (or none). A box the load
// passes over never showed its row: one the load did not find is written as read now.
void Grabacion::GrabaLeida(int casilla, const std::string& ahora) {
  auto leida = d_.Leida(casilla, ahora);
  if (leida && SinValor(*leida) && CasillaDe(casilla).destino == Destino::Ninguno) leida.reset();
  if (!leida) return GrabaCasilla(Tres(casilla), ahora);
  if (!SinValor(*leida)) EscribeFilaDet(entorno_.db, clave_, Tres(casilla), *leida, CasillaDe(casilla).idcasilla);
}

void Grabacion::GrabaCasillas() {
  BorraFilasDetSalvo(entorno_.db, clave_, RangosDeAnexos());

  const bool rectifica = d_.Elegida(ctl::OptRectifica, 1);
  const bool renta = d_.Marcado(ctl::ChkRenta), itf = d_.Marcado(ctl::ChkITF);
  // Rectifying the ITF alone keeps its boxes' rows only, the annex rows not even.
  if (rectifica && !renta) BorraFilasDetSalvo(entorno_.db, clave_, RangosItf());
  if (rectifica && renta && !itf)
    for (int n : CasillasItf()) d_.Escribe(n, "");

  const bool todas = d_.Elegida(ctl::OptRectifica, 0) || (rectifica && renta && itf);
  for (int n : CasillasPlanas()) {
    const bool escribe = todas || (rectifica && (CasillaDe(n).itf > 0 ? itf : renta));
    if (escribe) GrabaLeida(n, rt::Trim(d_.Lee(n)));
  }
  if (d_.Elegida(ctl::OptRectifica, 0) || (rectifica && renta)) d_.OlvidaAmazonia();
}

// ---- the coded answers ---------------------------------------------------------------------

std::string Grabacion::Codificada(int casilla) const {
  const Casilla& c = CasillaDe(casilla);
  const auto rectificadas = [this] {
    if (!d_.Elegida(ctl::OptRectifica, 1)) return std::string("0");
    return std::string(d_.Marcado(ctl::ChkRenta) ? "1" : "0") + (d_.Marcado(ctl::ChkITF) ? "1" : "0");
  };
  switch (c.codificada.lectura) {
    case Lectura::Ruc: return clave_.Ruc();
    case Lectura::Anio: return d_.Periodo();
    case Lectura::Version: return "1.0";
    case Lectura::Opcion: return d_.Elegida(c.control, 1) ? "1" : d_.Elegida(c.control, 0) ? "0" : "";
    case Lectura::Marca: return d_.Marcado(c.control, c.indice) ? "1" : "0";
    case Lectura::Codigo: return d_.CodigoLista(c.control);
    case Lectura::Fecha: return FechaGuardada(d_.TextoDe(c.control));
    case Lectura::Texto: return rt::Trim(d_.TextoDe(c.control));
    case Lectura::Nombre: return rt::Left(d_.TextoDe(c.control), 15);
    case Lectura::Caja: return d_.Lee(casilla);
    case Lectura::Rectifica: return d_.Elegida(ctl::OptRectifica, 1) ? "1" : "0";
    case Lectura::Rectificadas: return rectificadas();
    case Lectura::TipoPago: return d_.FormaDePago().tipo;
    case Lectura::NumCheque: return d_.FormaDePago().cheque;
    case Lectura::CodBanco: return d_.FormaDePago().banco;
  }
  return {};
}

bool Grabacion::SeEscribe(int casilla) const {
  switch (CasillaDe(casilla).codificada.cuando) {
    case Cuando::Siempre: return true;
    case Cuando::Renta: return CondicionRenta(d_);
    case Cuando::Arrastre: return CondicionRenta(d_) && d_.Visible(kArrastre);
    case Cuando::Cheque: return PagoConCheque(d_);
  }
  return false;
}

void Grabacion::GrabaRespuestas() {
  for (int n : CasillasCodificadas())
    if (SeEscribe(n)) GrabaLeida(n, Codificada(n));
}

void Grabacion::GrabaCasillaFormulario() {
  const auto filas =
      entorno_.db.Query("SELECT Funcion FROM PARAM WHERE NUMERO = '856' AND ARGUMENTO = ?", {entorno_.formulario});
  if (filas.Empty()) return;
  const std::string funcion = filas.First()[0].Text();
  if (rt::Trim(rt::Mid(funcion, 20, 3)).empty()) return;
  GrabaCasilla(rt::Mid(funcion, 20, 3), rt::Mid(funcion, 5, 10));
}

std::vector<forms::NamedControl> NombresDeGrabacion() {
  std::vector<forms::NamedControl> out = NombresDeTemas();
  out.push_back({"la grabación de las respuestas", {kArrastre}});
  return out;
}

// ---- a sent copy's order number ----------------------------------------------------------------

void RegistraNumeroOrden(db::Database& db, const family::ClaveDeclaracion& clave, std::string_view parte1,
                         std::string_view parte2) {
  db::Transaction tx(db);
  auto cabecera = db.OpenTable(clave.Tabla("CAB"), clave.Condicion(), clave.Valores());
  if (!cabecera.Empty()) {
    const double orden = rt::Val(parte1);
    cabecera[0]["norden"] = orden == 0 ? db::Value() : db::Value(orden);
    cabecera.Update();
  }
  GrabaFilaEnviada(db, clave, Tres(kCasillaOrden), CasillaDe(kCasillaOrden).idcasilla, parte2);
  tx.Commit();
}

}  // namespace zev::declaration
