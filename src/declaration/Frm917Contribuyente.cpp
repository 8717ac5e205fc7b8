// The taxpayer choice of a new declaration, the accountant's zone and the representative's
// document type, and the key filters of the identification fields.
#include "declaration/Frm917.h"

#include <algorithm>

#include "declaration/Controles.h"
#include "engine/NombresControles.h"
#include "engine/Salida.h"
#include "shell/Campos.h"

#include "runtime/Errors.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

constexpr const char* kYaExiste =
    "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro contribuyente.";

using shell::Filtro;

// The identification fields and how they take keys.
constexpr shell::Campo kCampos[] = {
    {ctl::TxtTelefono, -1, Filtro::Digitos},
    {ctl::TxtNumRuc, -1, Filtro::Ninguno, true, false},
    {ctl::TxtNombreA, -1, Filtro::LetrasYBlanco},
    {ctl::TxtNombreN, -1, Filtro::LetrasYBlanco},
    {ctl::txtApellidoRL, -1, Filtro::LetrasYBlanco},
    {ctl::txtNombreRL, -1, Filtro::LetrasYBlanco},
    {ctl::TxtOfReg, -1, Filtro::LetrasYGuion},
    {ctl::TxtFicha, -1, Filtro::LetrasYGuion},
    {ctl::TxtFolio, -1, Filtro::LetrasYGuion},
    {ctl::TxtAsiento, -1, Filtro::LetrasYGuion},
    {ctl::TxtActFijAmazonia, -1, Filtro::Digitos},
    {ctl::TxtNumOrdenE, 0, Filtro::Digitos, false, false},
    {ctl::TxtNumOrdenE, 1, Filtro::Digitos, false, false},
};

}  // namespace

void Frm917::EnlazaIdentificacion() {
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { AlgunCambio = true; });
}

void Frm917::TxtNumOrdenE_Change(int) { AlgunCambio = true; }

void Frm917::CmbRuc_Click() {
  auto& lista = Lista(ctl::CmbRuc);
  if (iAccion == 0 && !EmpiezaDeNuevo()) return;
  // The name first: its change empties the boxes.
  AsignaTexto(Texto(ctl::TxtRazon), rt::Mid(lista.Text(), 16, 50));
  lista.SetWidth(1370);
  shell::mod_Combo::AnchoLista(ctx_, lista, 65);
  if (iAccion != 0) return;

  const std::string ruc = rt::Trim(rt::Left(lista.Text(), 11));
  bool nueva = false;
  try {
    nueva = EmpiezaNueva(ctx_.dbDatos, family::ClaveDeclaracion::Registrada(ruc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl));
  } catch (const rt::RuntimeError& e) {
    MuestraError(e);
    sRuc.clear();
    return;
  }
  if (!nueva) {
    Pestanas(ctl::SSTab1).SetTab(0);
    sPuedeRegistrar = "N";
    ctx_.desktop.MsgBox(kYaExiste, forms::mb::Critical | forms::mb::OKOnly, Caption());
    lista.SetFocus();
    sRuc.clear();
    return;
  }
  sPuedeRegistrar = "S";
  sRuc = ruc;
  if (std::ranges::find(rucsNuevos, ruc) == rucsNuevos.end()) rucsNuevos.push_back(ruc);
  AnotaOcupante();
  Texto(ctl::TxtTelefono).SetFocus();
  MuestraEnBarra(ruc, rt::Trim(Texto(ctl::TxtRazon).Text()));
  AlgunCambio = true;
}

// The working rows belong to the taxpayer they were entered for: another pick must not
// carry them over to the next taxpayer, nor show a refused taxpayer's rows.
bool Frm917::EmpiezaDeNuevo() {
  try {
    CargaTablasTrabajo("");
    return true;
  } catch (const rt::RuntimeError& e) {
    MuestraError(e);
    sRuc.clear();
    return false;
  }
}

void Frm917::CmbZona_Click() {
  auto& zona = Lista(ctl::CmbZona);
  shell::mod_Combo::AnchoLista(ctx_, zona, 40);
  TxtValor(209).SetText(rt::Right(zona.Text(), 2));
  AlgunCambio = true;
}

void Frm917::CmbZona_KeyPress(int& keyAscii) {
  if (keyAscii == forms::keys::Return) shell::ModFuncionesGenerales::EnviaTecla(*this, "TAB");
}

void Frm917::cboTipDocRepLegal_Click() {
  const std::string item = Lista(ctl::cboTipDocRepLegal).Text();
  const std::string codigo = rt::Left(item, 2);
  auto& ultimo = Get<forms::Label>(ctl::lblocul);
  // The number belonged to another type; a loaded number stays.
  if (codigo != ultimo.Caption() && !bCargando) TxtValor(226).SetText("");
  ultimo.SetCaption(codigo);
  TxtValor(225).SetText(codigo);
  TxtValor(226).SetMaxLength(static_cast<int>(rt::Val(rt::Mid(item, 68, 2))));
  AlgunCambio = true;
}

}  // namespace zev::declaration
