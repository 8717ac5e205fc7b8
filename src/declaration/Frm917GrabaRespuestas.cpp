// The answers a declaration keeps in other controls than its boxes (questions, lists, dates,
// names, the payment) saved as box rows of reserved boxes, so that the box rows hold the whole
// declaration. Each is read from the control the load puts it back into.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Calculos.h"
#include "engine/Casillas.h"
#include "declaration/Controles.h"
#include "declaration/Frm917.h"
#include "platform/family/ZEVFormaDePago.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

// How a coded box's value is read.
enum class Forma : std::uint8_t {
  Ruc,           // the declaration's RUC
  Anio,          // the declaration's year
  Version,       // the constant "1.0"
  Opcion,        // an option pair: "1" or "0" for the button chosen, "" for none
  Marca,         // a check box: "1" ticked, "0" not, never blank
  Codigo,        // a code-table list's code, "" on its blank item
  Fecha,         // a masked date as yyyymmdd; an empty one gives the mask's eight prompts
  Texto,         // a text box, trimmed
  Nombre,        // a name: its first 15 characters, leading blanks kept
  Caja,          // the entry box of the same number, as it stands
  Rectifica,     // "1" for a rectification, else "0"
  Rectificadas,  // "0", or which of income tax and ITF the rectification corrects
  TipoPago,      // the payment control's properties, as they are
  NumCheque,
  CodBanco,
};

// When a coded box is written; a blank value never is.
enum class Cuando : std::uint8_t {
  Siempre,
  Renta,     // the income-tax part is saved
  Arrastre,  // that, while the carry-forward choice shows
  Cheque,    // the payment is by cheque
};

struct Codificada {
  int casilla;
  Forma forma;
  Cuando cuando;
};

using F = Forma;
using C = Cuando;

// In the order they are written. The control of each box is the catalogue's.
constexpr Codificada kCodificadas[] = {
    {2, F::Ruc, C::Siempre},           {801, F::Nombre, C::Siempre},      {805, F::Opcion, C::Siempre},
    {871, F::Rectificadas, C::Siempre}, {5, F::Rectifica, C::Siempre},    {28, F::Texto, C::Siempre},
    {7, F::Anio, C::Siempre},

    {802, F::Opcion, C::Renta},        {199, F::Codigo, C::Renta},        {200, F::Fecha, C::Renta},
    {803, F::Opcion, C::Renta},        {808, F::Opcion, C::Renta},        {210, F::Codigo, C::Renta},
    {804, F::Opcion, C::Renta},        {809, F::Opcion, C::Renta},        {810, F::Opcion, C::Renta},
    {860, F::Opcion, C::Renta},        {811, F::Opcion, C::Renta},        {812, F::Texto, C::Renta},
    {821, F::Opcion, C::Renta},        {217, F::Opcion, C::Renta},        {221, F::Codigo, C::Renta},
    {819, F::Opcion, C::Renta},        {813, F::Opcion, C::Renta},        {816, F::Opcion, C::Renta},
    {822, F::Opcion, C::Renta},        {820, F::Opcion, C::Renta},        {823, F::Opcion, C::Renta},
    {233, F::Codigo, C::Renta},        {239, F::Fecha, C::Renta},         {824, F::Opcion, C::Renta},
    {825, F::Opcion, C::Renta},        {826, F::Marca, C::Renta},         {828, F::Marca, C::Renta},

    {807, F::Opcion, C::Siempre},      {829, F::Opcion, C::Siempre},      {874, F::Opcion, C::Siempre},
    {873, F::Opcion, C::Siempre},      {875, F::Opcion, C::Siempre},      {827, F::Opcion, C::Siempre},
    {137, F::Caja, C::Siempre},        {878, F::Opcion, C::Siempre},      {218, F::Opcion, C::Siempre},
    {219, F::Opcion, C::Siempre},

    {880, F::Opcion, C::Arrastre},     {280, F::Texto, C::Renta},         {281, F::Texto, C::Renta},
    {282, F::Texto, C::Renta},         {283, F::Texto, C::Renta},         {223, F::Texto, C::Renta},

    {599, F::TipoPago, C::Siempre},    {12, F::NumCheque, C::Siempre},    {15, F::CodBanco, C::Cheque},
    {721, F::Version, C::Siempre},

    {815, F::Nombre, C::Renta},        {814, F::Nombre, C::Renta},        {817, F::Nombre, C::Renta},
    {818, F::Nombre, C::Renta},
};

// What the declaration is that the form does not show.
struct Identidad {
  std::string_view ruc, anio;
};

const family::ZEVFormaDePago& PagoDe(const forms::Form& f) {
  return f.Get<family::ZEVFormaDePago>("FormaDePagoZEV1");
}

bool Elegida(const forms::Form& f, const char* par, int indice) {
  return f.Get<forms::OptionButton>(par, indice).Value();
}

bool Marcada(const forms::Form& f, const char* caja, int indice = -1) {
  return f.Get<forms::CheckBox>(caja, indice).Value() == 1;
}

// dd/mm/yyyy read back as yyyymmdd, prompts and all.
std::string FechaGuardada(const forms::MaskedEdit& fecha) {
  const std::string t = fecha.Text();
  return rt::Trim(rt::Right(t, 4)) + rt::Mid(t, 4, 2) + rt::Trim(rt::Left(t, 2));
}

std::string Rectificadas(const forms::Form& f) {
  if (!Elegida(f, "OptRectifica", 1)) return "0";
  return std::string(Marcada(f, "ChkRenta") ? "1" : "0") + (Marcada(f, "ChkITF") ? "1" : "0");
}

std::string Valor(const forms::Form& f, const Codificada& c, const Identidad& d) {
  const char* control = CasillaDe(c.casilla).control;
  switch (c.forma) {
    case F::Ruc: return std::string(d.ruc);
    case F::Anio: return std::string(d.anio);
    case F::Version: return "1.0";
    case F::Opcion: return Elegida(f, control, 1) ? "1" : Elegida(f, control, 0) ? "0" : "";
    case F::Marca: return Marcada(f, control, CasillaDe(c.casilla).indice) ? "1" : "0";
    case F::Codigo: return CodigoDe(f.Get<forms::ComboBox>(control));
    case F::Fecha: return FechaGuardada(f.Get<forms::MaskedEdit>(control));
    case F::Texto: return rt::Trim(f.Get<forms::TextBox>(control).Text());
    case F::Nombre: return rt::Left(f.Get<forms::TextBox>(control).Text(), 15);
    case F::Caja: return f.Get<forms::TextBox>("TxtValor", c.casilla).Text();
    case F::Rectifica: return Elegida(f, "OptRectifica", 1) ? "1" : "0";
    case F::Rectificadas: return Rectificadas(f);
    case F::TipoPago: return PagoDe(f).TipoPago();
    case F::NumCheque: return PagoDe(f).NumCheque();
    case F::CodBanco: return PagoDe(f).CodBanco();
  }
  return {};
}

}  // namespace

// Every row goes under the RUC the save writes the declaration with, so that one save's box
// rows can never be split between two keys.
void Frm917::GrabaRespuestas(const std::string& ruc, const std::string& periodo) {
  const auto seEscribe = [this](Cuando cuando) {
    switch (cuando) {
      case C::Siempre: return true;
      case C::Renta: return CondicionRenta(*this);
      case C::Arrastre: return CondicionRenta(*this) && Get<forms::Frame>("FrameArrastre2005").Visible();
      case C::Cheque: return PagoDe(*this).TipoPago() == "C";
    }
    return false;
  };
  const Identidad declaracion{sRuc, ctx_.sPeriodoDecl};
  for (const auto& c : kCodificadas)
    if (seEscribe(c.cuando))
      GrabaCasilla(rt::Format(static_cast<double>(c.casilla), "000"), Valor(*this, c, declaracion), ruc, periodo);
}

}  // namespace zev::declaration
