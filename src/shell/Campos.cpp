#include "shell/Campos.h"

#include "shell/ModFuncionesGenerales.h"

namespace zev::shell {

namespace {

bool EsDigito(int k) { return k >= '0' && k <= '9'; }
bool EsLetra(int k) { return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z'); }

}  // namespace

int Filtra(const family::ZEVUtil& util, Filtro filtro, int key) {
  switch (filtro) {
    case Filtro::Digitos: return EsDigito(key) || key == forms::keys::Back ? key : 0;
    case Filtro::Numerico: return util.TeclaNumerica(key, false);
    case Filtro::Nombre:
    case Filtro::Registro: {
      const int k = util.TeclaTexto(key);
      const int separador = filtro == Filtro::Nombre ? ' ' : '-';
      return EsLetra(k) || EsDigito(k) || k == separador || k == forms::keys::Back ? k : 0;
    }
    case Filtro::Ninguno: break;
  }
  return key;
}

void EnlazaCampos(Context& ctx, forms::Form& form, std::span<const Campo> campos, std::function<void()> cambio) {
  for (const auto& c : campos) {
    auto& campo = form.Get<forms::TextBox>(c.nombre, c.index);
    if (c.filtro != Filtro::Ninguno)
      campo.On(forms::Event::KeyPress, [&ctx, &form, c, cambio](forms::EventArgs& a) {
        if (a.keyAscii == forms::keys::Return) ModFuncionesGenerales::EnviaTecla(form, "TAB");
        a.keyAscii = Filtra(*ctx.oUtil, c.filtro, a.keyAscii);
        if (c.marcaCambio && cambio) cambio();
      });
    if (c.vaciaPortapapeles)
      campo.On(forms::Event::MouseDown, [&ctx](forms::EventArgs& a) {
        if (a.button == forms::mouse::Right) ctx.desktop.ClearClipboard();
      });
  }
}

}  // namespace zev::shell
