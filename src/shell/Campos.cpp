/*
 * Turns a window's table of Campo entries into key handling and stored values. EnlazaCampos hooks
 * each text field's keys, focus and clipboard events according to its filter. ValorGuardado reads
 * a field the way its ComoSeGuarda says. ValoresCampos pairs each field that names a column with
 * that value, storing Null for a blank its column cannot hold as empty text. Percentage fields are
 * capped at 100.00, and their allowed length grows once a point is typed.
 */
#include "shell/Campos.h"

#include "platform/database/Schema.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CajaFecha.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::shell {

namespace {

constexpr int kPunto = '.';
constexpr double kTopePorcentaje = 100;
constexpr const char* kPorcentajeTope = "100.00";
constexpr int kLargoPorcentaje = 6;
constexpr int kEnterosPorcentaje = 3;

// A position above zero means the text already holds a point.
bool TienePunto(const forms::TextBox& campo) { return rt::InStr(campo.Text(), ".") > 0; }

void TopePorcentaje(forms::TextBox& campo) {
  // An empty field is left alone; "150" becomes "100.00".
  if (!campo.Text().empty() && rt::Val(campo.Text()) > kTopePorcentaje) campo.SetText(kPorcentajeTope);
}

// The key of a percentage: a second point is dropped; without a point only three digits fit.
int TeclaPorcentaje(const family::ZEVUtil& util, forms::TextBox& campo, int key) {
  key = family::Filtra(util, Filtro::Porcentaje, key, {.conPunto = TienePunto(campo)});
  // Without a point only 3 characters fit, so "100" fits but "1000" does not. Once a point is
  // typed or present, 6 fit, as in "100.00" or "12.34".
  campo.SetMaxLength(key == kPunto || TienePunto(campo) ? kLargoPorcentaje : kEnterosPorcentaje);
  TopePorcentaje(campo);
  return key;
}

void EnlazaPorcentaje(forms::TextBox& campo) {
  campo.On(forms::Event::GotFocus, [&campo](forms::EventArgs&) {
    campo.SetMaxLength(kLargoPorcentaje);
    // Entering a percentage reformats it without a forced leading digit; leaving it (below) keeps
    // a whole digit before the point and two decimals.
    campo.SetText(rt::Format(campo.Text(), "###.#0"));
  });
  campo.On(forms::Event::Change, [&campo](forms::EventArgs&) { TopePorcentaje(campo); });
  campo.On(forms::Event::LostFocus, [&campo](forms::EventArgs&) {
    campo.SetMaxLength(kLargoPorcentaje);
    campo.SetText(rt::Format(campo.Text(), "##0.#0"));
  });
}

constexpr const char* kSoloDigitos = "###############";
constexpr const char* kEntero = "################0";

// Lists and option arrays are not text boxes, so EnlazaCampos skips them and ValorGuardado reads
// them by choice instead of text.
bool EsLista(ComoSeGuarda g) { return g == ComoSeGuarda::CodigoInicio || g == ComoSeGuarda::CodigoFinal; }
bool TomaTeclas(ComoSeGuarda g) { return !EsLista(g) && g != ComoSeGuarda::Opcion; }

std::string CodigoOpcion(const forms::Form& form, const Campo& c) {
  for (const auto& [index, opcion] : form.Array<forms::OptionButton>(c.nombre)) {
    if (!opcion->Value()) continue;
    const auto i = static_cast<std::size_t>(index);
    // An option past the end of `codigos`, or any option when there are no codes, gives its index
    // as text: option 2 with two codes gives "2".
    return i < c.codigos.size() ? std::string(c.codigos[i]) : std::to_string(index);
  }
  // No option chosen gives "".
  return {};
}

std::string CodigoLista(const forms::Form& form, const Campo& c) {
  const auto& lista = form.Get<forms::ListControl>(c.nombre, c.index);
  if (lista.ListIndex() < 0) return {};
  const std::string item = lista.List(lista.ListIndex());
  // With CodigoInicio and largoCodigo 2, the item "01     Name" gives "01"; CodigoFinal takes the
  // trailing characters instead.
  return rt::Trim(c.guardado == ComoSeGuarda::CodigoInicio ? rt::Left(item, c.largoCodigo) : rt::Right(item, c.largoCodigo));
}

// Only a Text column that allows it holds an empty text.
bool TomaVacio(const std::vector<db::ColumnDef>& columnas, std::string_view nombre) {
  for (const auto& columna : columnas) {
    if (!db::SameName(columna.name, nombre)) continue;
    const bool texto = columna.type == db::ColumnType::Text || columna.type == db::ColumnType::Memo;
    return texto && columna.allowZeroLength;
  }
  // A column not found in the table keeps the blank as text.
  return true;
}

}  // namespace

db::Value ValorGuardado(const forms::Form& form, const Campo& c) {
  if (EsLista(c.guardado)) return CodigoLista(form, c);
  if (c.guardado == ComoSeGuarda::Opcion) return CodigoOpcion(form, c);
  const std::string texto = form.Get<forms::TextBox>(c.nombre, c.index).Text();
  switch (c.guardado) {
    case ComoSeGuarda::Recortado:
      return rt::Trim(texto);
    case ComoSeGuarda::SoloDigitos:
      return rt::Format(texto, kSoloDigitos);
    case ComoSeGuarda::Entero:
      return rt::Format(texto, kEntero);
    case ComoSeGuarda::Fecha:
      return FechaGuardada(texto);
    case ComoSeGuarda::Numero:
      // A blank stays blank: it is no zero the user typed.
      return rt::Trim(texto).empty() ? std::string() : rt::Trim(rt::Str(rt::Val(texto)));
    default:
      return texto;
  }
}

std::vector<std::pair<std::string, db::Value>> ValoresCampos(Context& ctx, const forms::Form& form,
                                                             std::span<const Campo> campos, std::string_view tabla) {
  const auto columnas = ctx.dbDatos.Columns(tabla);
  std::vector<std::pair<std::string, db::Value>> valores;
  for (const auto& c : campos) {
    if (!c.columna) continue;
    db::Value valor = ValorGuardado(form, c);
    // A blank in a numeric or date column, or in a Text column that forbids zero length, is
    // written as Null.
    if (valor.IsText() && valor.Text().empty() && !TomaVacio(columnas, c.columna)) valor = db::Value();
    valores.emplace_back(c.columna, std::move(valor));
  }
  return valores;
}

void EnlazaCampos(Context& ctx, forms::Form& form, std::span<const Campo> campos, std::function<void()> cambio) {
  for (const auto& c : campos) {
    if (!TomaTeclas(c.guardado)) continue;
    auto& campo = form.Get<forms::TextBox>(c.nombre, c.index);
    if (c.filtro == Filtro::Porcentaje) EnlazaPorcentaje(campo);
    if (c.filtro != Filtro::Ninguno)
      campo.On(forms::Event::KeyPress, [&ctx, &form, &campo, c, cambio](forms::EventArgs& a) {
        // A second point is ignored outright, so it marks nothing.
        if (c.marcaCadaTecla && cambio && !family::RepitePunto(c.filtro, a.keyAscii, {.conPunto = TienePunto(campo)}))
          cambio();
        // Enter moves on as Tab does. For a percentage the handler stops here, so Enter is neither
        // filtered nor marks the change. Other filters still pass Enter through Filtra below.
        if (a.keyAscii == forms::keys::Return) {
          ModFuncionesGenerales::EnviaTecla(form, "TAB");
          if (c.filtro == Filtro::Porcentaje) return;
        }
        if (c.filtro == Filtro::Porcentaje) {
          a.keyAscii = TeclaPorcentaje(*ctx.oUtil, campo, a.keyAscii);
          // A key the percentage rules dropped (0) marks nothing.
          if (a.keyAscii == 0) return;
        } else {
          a.keyAscii = family::Filtra(*ctx.oUtil, c.filtro, a.keyAscii);
        }
        // For other filters this runs even when Filtra dropped the key.
        if (c.marcaCambio && cambio) cambio();
      });
    if (c.vaciaPortapapeles)
      campo.On(forms::Event::MouseDown, [&ctx](forms::EventArgs& a) {
        // Emptying the clipboard on a right press leaves the context menu's Paste with nothing to
        // insert.
        if (a.button == forms::mouse::Right) ctx.desktop.ClearClipboard();
      });
    if (c.vaciaConTeclado)
      campo.On(forms::Event::KeyDown, [&ctx](forms::EventArgs& a) {
        if (a.keyCode == forms::keys::Insert && a.shift == forms::shift::Shift) ctx.desktop.ClearClipboard();
      });
  }
}

}  // namespace zev::shell
