#include "shell/Campos.h"

#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::shell {

namespace {

constexpr int kPunto = '.';
constexpr double kTopePorcentaje = 100;
constexpr const char* kPorcentajeTope = "100.00";
constexpr int kLargoPorcentaje = 6;
constexpr int kEnterosPorcentaje = 3;

bool TienePunto(const forms::TextBox& campo) { return rt::InStr(campo.Text(), ".") > 0; }

void TopePorcentaje(forms::TextBox& campo) {
  if (!campo.Text().empty() && rt::Val(campo.Text()) > kTopePorcentaje) campo.SetText(kPorcentajeTope);
}

// The key of a percentage: a second point is dropped; without a point only three digits fit.
int TeclaPorcentaje(const family::ZEVUtil& util, forms::TextBox& campo, int key) {
  key = family::Filtra(util, Filtro::Porcentaje, key, {.conPunto = TienePunto(campo)});
  campo.SetMaxLength(key == kPunto || TienePunto(campo) ? kLargoPorcentaje : kEnterosPorcentaje);
  TopePorcentaje(campo);
  return key;
}

void EnlazaPorcentaje(forms::TextBox& campo) {
  campo.On(forms::Event::GotFocus, [&campo](forms::EventArgs&) {
    campo.SetMaxLength(kLargoPorcentaje);
    campo.SetText(rt::Format(campo.Text(), "###.#0"));
  });
  campo.On(forms::Event::Change, [&campo](forms::EventArgs&) { TopePorcentaje(campo); });
  campo.On(forms::Event::LostFocus, [&campo](forms::EventArgs&) {
    campo.SetMaxLength(kLargoPorcentaje);
    campo.SetText(rt::Format(campo.Text(), "##0.#0"));
  });
}

}  // namespace

void EnlazaCampos(Context& ctx, forms::Form& form, std::span<const Campo> campos, std::function<void()> cambio) {
  for (const auto& c : campos) {
    auto& campo = form.Get<forms::TextBox>(c.nombre, c.index);
    if (c.filtro == Filtro::Porcentaje) EnlazaPorcentaje(campo);
    if (c.filtro != Filtro::Ninguno)
      campo.On(forms::Event::KeyPress, [&ctx, &form, &campo, c, cambio](forms::EventArgs& a) {
        if (a.keyAscii == forms::keys::Return) {
          ModFuncionesGenerales::EnviaTecla(form, "TAB");
          if (c.filtro == Filtro::Porcentaje) return;
        }
        if (c.filtro == Filtro::Porcentaje) {
          a.keyAscii = TeclaPorcentaje(*ctx.oUtil, campo, a.keyAscii);
          if (a.keyAscii == 0) return;
        } else {
          a.keyAscii = family::Filtra(*ctx.oUtil, c.filtro, a.keyAscii);
        }
        if (c.marcaCambio && cambio) cambio();
      });
    if (c.vaciaPortapapeles)
      campo.On(forms::Event::MouseDown, [&ctx](forms::EventArgs& a) {
        if (a.button == forms::mouse::Right) ctx.desktop.ClearClipboard();
      });
    if (c.vaciaConTeclado)
      campo.On(forms::Event::KeyDown, [&ctx](forms::EventArgs& a) {
        if (a.keyCode == forms::keys::Insert && a.shift == forms::shift::Shift) ctx.desktop.ClearClipboard();
      });
  }
}

}  // namespace zev::shell
