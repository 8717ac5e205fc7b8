// Moving through the tabs: leaving the identification tab checks it, each tab puts the focus
// on its first field, sets the help topic F1 opens and reads its lists again; the financial
// statements warn about consolidated figures and inflation.
#include <span>
#include <string>

#include "engine/BalanceDeTrabajo.h"
#include "engine/Calculos.h"
#include "engine/Casillas.h"
#include "engine/ListasDetalle.h"
#include "engine/NoDomiciliados.h"
#include "declaration/Frm917.h"
#include "engine/NombresControles.h"
#include "platform/family/DataControl.h"
#include "platform/forms/Grid.h"
#include "runtime/Errors.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

// The help topic of each tab of a tab control; one for all its tabs where `todas` is set.
struct AyudaDePestanas {
  const char* pestanas;
  std::span<const int> numeros = {};
  int todas = 0;
};
constexpr int kAyudaSSTab1[] = {1043, 1034, 1045, 1032, 1033, 1047, 1046};
constexpr int kAyudaSSTab3[] = {1035, 1040, 1037, 1036, 1039, 1039};
constexpr int kAyudaSSTab4[] = {1049, 1054, 1052, 1042, 1044, 1048, 1031, 1050, 1051, 1053};
constexpr AyudaDePestanas kAyudas[] = {
    {ctl::SSTab1, kAyudaSSTab1}, {ctl::SSTab2, {}, 1043}, {ctl::SSTab3, kAyudaSSTab3},
    {ctl::SSTab4, kAyudaSSTab4}, {ctl::SSTab6, {}, 1050}, {ctl::SSTab7, {}, 1051},
};
// A sent copy's general-information and non-domiciled tabs have topics of their own.
constexpr int kAyudaEnviadaGeneral = 1038;
constexpr int kAyudaEnviadaNoDomiciliados = 1036;
constexpr int kAyudaEstadosFinancieros = 1034;

int AyudaDe(std::string_view pestanas, int pagina) {
  for (const auto& a : kAyudas)
    if (pestanas == a.pestanas) {
      if (a.todas) return a.todas;
      if (pagina >= 0 && pagina < static_cast<int>(a.numeros.size())) return a.numeros[pagina];
    }
  return 0;
}

// The working tables of the declaration that the complementary tab lists again.
struct ListaDePestana {
  const char* datos;
  const char* tabla;
};
constexpr ListaDePestana kComplementarias[] = {
    {ctl::dtaDistribucionUtilidades, "TMPF917REDUIT"},
    {ctl::dtaVehiculos, "TMPF917VEHIC"},
};

constexpr const char* kConsolidada =
    "La información ingresada es consolidada sólo para efectos de la presentación y no para la determinación del "
    "Impuesto";
constexpr const char* kInflacion = "Debe ingresar la información ajustada por inflación";

enum PaginaSSTab1 : int { kIdentificacion, kFinancieros, kRenta, kCreditos, kDeuda, kComplementaria, kItf };

}  // namespace

// ---- the check of the identification tab --------------------------------------------------

// Only a declaration that declares the income tax (not rectifying, or rectifying it) is
// checked on leaving the identification tab.
bool Frm917::IdentificacionValida() { return !CondicionRenta(casillas_) || ValidaContForm1(); }

// ---- lists ---------------------------------------------------------------------------------

void Frm917::RefrescaLista(std::string_view datos, std::string sql, db::Params params) {
  try {
    EnlazaLista(datos, std::move(sql), std::move(params));
  } catch (const rt::RuntimeError& e) {
    shell::ModFuncionesGenerales::MuestraErrorSQL(ctx_, e);
  }
}

void Frm917::RefrescaDeLaDeclaracion(const char* datos, const char* tabla) {
  const auto sql = listas::FilasDeLaDeclaracion(tabla, ClaveDeTrabajo());
  RefrescaLista(datos, sql.text, sql.params);
}

// The stored table is read, the sent copy's by its correlative; with no taxpayer yet, none.
void Frm917::RefrescaNoDomiciliados() {
  const auto sql = FilasNoDomiciliados(Clave(sRuc));
  RefrescaLista(ctl::dtaNoDomiciliados, sql.text, sql.params);
}

// ---- SSTab1 --------------------------------------------------------------------------------

void Frm917::SSTab1_Click() {
  for (int i = 0; i < 3; ++i) ctx_.desktop.DoEvents();
  HelpContextID = AyudaDe(ctl::SSTab1, Pestanas(ctl::SSTab1).Tab());
  for (int i = 0; i < 2; ++i) ctx_.desktop.DoEvents();
}

void Frm917::SSTab1_GotFocus() {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  Get<forms::CommandButton>(ctl::cmdNoDomic, 0).SetDefault(false);
  Ejecuta(casillas_, {Calculo::Calcular126, 126});
  Calcular505_138y139(casillas_);
  ctx_.desktop.DoEvents();
  const int pagina = Pestanas(ctl::SSTab1).Tab();
  if (pagina == kIdentificacion || IdentificacionValida()) EntraEnPestana(pagina);
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
}

void Frm917::EntraEnPestana(int pagina) {
  const auto enfoca = [this](std::string_view nombre, int index = -1) {
    if (auto* c = Find(nombre, index)) c->SetFocus();
  };
  const auto marco = [this](int index) -> forms::Control& { return Get<forms::Frame>(ctl::frame1, index); };
  switch (pagina) {
    case kIdentificacion:
      for (int i : {1, 2, 4}) marco(i).SetVisible(true);
      break;
    case kFinancieros:
      for (int i : {1, 6, 7}) {
        marco(i).SetVisible(false);
        marco(i).SetVisible(true);
      }
      enfoca(ctl::TxtValor, 300);
      ctx_.desktop.DoEvents();
      HelpContextID = kAyudaEstadosFinancieros;
      ctx_.desktop.DoEvents();
      enfoca(ctl::SSTab3);
      ctx_.desktop.DoEvents();
      RefrescaLista(ctl::dtaBalanceAPP, kFilasBalance);
      return;
    case kRenta:
      marco(2).SetVisible(true);
      enfoca(ctl::TxtValor, 103);
      break;
    case kCreditos:
      if (marco(3).Visible() && TxtValor(123).Enabled()) enfoca(ctl::TxtValor, 123);
      break;
    case kDeuda:
      // The balances again, then who may use the balance in favour, as the debt tab shows it.
      Calcular505_138y139(casillas_);
      ReglaCasillasSaldo(casillas_, 0, Casilla144Abierta);
      for (int n : CasillasDeFoco(PaginaDeFoco::Deuda))
        if (TxtValor(n).Enabled()) {
          enfoca(ctl::TxtValor, n);
          break;
        }
      break;
    case kComplementaria:
      ctx_.desktop.DoEvents();
      HelpContextID = AyudaDe(ctl::SSTab1, pagina);
      ctx_.desktop.DoEvents();
      enfoca(ctl::SSTab4);
      for (const auto& l : kComplementarias) RefrescaDeLaDeclaracion(l.datos, l.tabla);
      if (Texto(ctl::TxtNombreA).Enabled()) enfoca(ctl::TxtNombreA);
      return;
    default: return;  // the ITF tab's topic comes with its click
  }
  HelpContextID = AyudaDe(ctl::SSTab1, pagina);
}

// ---- the identification, financial-statement and complementary sub-tabs -------------------

void Frm917::SSTab2_GotFocus() { HelpContextID = AyudaDe(ctl::SSTab2, 0); }

void Frm917::SSTab3_Click() {
  HelpContextID = kAyudaEstadosFinancieros;
  HelpContextID = AyudaDe(ctl::SSTab3, Pestanas(ctl::SSTab3).Tab());
}

// Both warnings show each time the statements take the focus while they hold.
void Frm917::SSTab3_GotFocus() {
  HelpContextID = kAyudaEstadosFinancieros;
  const int pagina = Pestanas(ctl::SSTab3).Tab();
  if (!bHistorico && pagina <= 3 && (Opcion(ctl::OptMineria, 1).Value() || Opcion(ctl::OptHidrocarburos, 1).Value()))
    ctx_.desktop.MsgBox(kConsolidada, forms::mb::OKOnly | forms::mb::Information, Caption());
  constexpr PaginaDeFoco kPaginas[] = {PaginaDeFoco::Activo, PaginaDeFoco::PasivoPatrimonio, PaginaDeFoco::Resultados};
  if (pagina < 3) {
    const int primera = CasillasDeFoco(kPaginas[pagina]).front();
    if (TxtValor(primera).Enabled()) TxtValor(primera).SetFocus();
  }
  HelpContextID = AyudaDe(ctl::SSTab3, pagina);
  if (!bHistorico && Opcion(ctl::OptConvEstab, 1).Value() && Opcion(ctl::OptContMonExt, 0).Value())
    ctx_.desktop.MsgBox(kInflacion, forms::mb::OKOnly | forms::mb::Exclamation, Caption());
}

void Frm917::SSTab4_Click() {
  for (int i = 0; i < 5; ++i) ctx_.desktop.DoEvents();
  SSTab4_GotFocus();
  if (bHistorico) pCargaNoDomic();
}

void Frm917::SSTab4_GotFocus() {
  auto& nuevo = Get<forms::CommandButton>(ctl::cmdNoDomic, 0);
  nuevo.SetDefault(false);
  const int pagina = Pestanas(ctl::SSTab4).Tab();
  if (pagina == 0 && Texto(ctl::TxtNombreA).Enabled()) Texto(ctl::TxtNombreA).SetFocus();
  if (pagina == 3) {
    RefrescaNoDomiciliados();
    for (int i = 0; i < 2; ++i) ctx_.desktop.DoEvents();
    nuevo.SetDefault(true);
    ctx_.desktop.DoEvents();
  }
  HelpContextID = AyudaDe(ctl::SSTab4, pagina);
}

void Frm917::pCargaNoDomic() {
  const int pagina = Pestanas(ctl::SSTab4).Tab();
  if (pagina == 0) {
    if (Texto(ctl::TxtNombreA).Enabled()) Texto(ctl::TxtNombreA).SetFocus();
    HelpContextID = kAyudaEnviadaGeneral;
  }
  if (pagina != 3) return;
  RefrescaNoDomiciliados();
  Get<forms::CommandButton>(ctl::cmdNoDomic, 0).SetDefault(true);
  HelpContextID = kAyudaEnviadaNoDomiciliados;
}

void Frm917::SSTab6_Click() { HelpContextID = AyudaDe(ctl::SSTab6, 0); }
void Frm917::SSTab7_Click() { HelpContextID = AyudaDe(ctl::SSTab7, 0); }

// An opened declaration came from the registered list, which takes the user back.
void Frm917::Form_Unload(int& /*cancel*/) {
  enUso_.Suelta();  // the next declaration of the family may open
  if (iAccion != 1) return;
  if (auto* lista = ctx_.desktop.LoadedForm("FrmContAbrir")) lista->SetEnabled(true);
}

}  // namespace zev::declaration
