// Saving the declaration: "&Grabar" checks the identification, empties what does not apply,
// then writes the header, the box rows, the coded answers, the form's version, the monthly
// schedules and the detail tables in one transaction, and tells how it went.
#include <algorithm>
#include <iterator>
#include <string>

#include "declaration/Det.h"
#include "declaration/Frm917.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

// Boxes whose value is stored as it stands: codes, numbers with leading zeros, dates.
constexpr std::string_view kTalCual[] = {"015", "200", "209", "211", "212", "220", "221", "224", "225",
                                         "226", "245", "247", "248", "249", "250", "251", "252", "253",
                                         "254", "721", "790", "812", "871"};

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

}  // namespace zev::declaration
