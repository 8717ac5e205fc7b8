// The identification section as the form opens: the taxpayer list of a new declaration or
// the fixed taxpayer of an opened one, the zone and document-type lists, and the option
// answers turned back into chosen buttons.
#include "declaration/Frm917.h"

#include "engine/Calculos.h"
#include "engine/Casillas.h"
#include "declaration/Controles.h"

#include "engine/NombresControles.h"
#include "platform/forms/Grid.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

constexpr long kBlancosZona = 115;  // the zone list's first item
constexpr long kAnchoNombreZona = 25;
constexpr long kBlancosAntesDeZona = 100;  // keep the zone's code out of sight
constexpr long kBlancosAntesDeNombre = 7;  // between RUC and name in the taxpayer list

}  // namespace

void Frm917::pCargaIdent(std::int16_t& accion) {
  auto& ruc = Lista(ctl::CmbRuc);
  auto& numRuc = Texto(ctl::TxtNumRuc);
  auto& razon = Texto(ctl::TxtRazon);
  auto& telefono = Texto(ctl::TxtTelefono);
  if (accion == 0) {
    pCargaComboRuc();
    shell::mod_Combo::AnchoLista(ctx_, ruc, 65);
    // In the place of the RUC box, which a new declaration does not show.
    ruc.Move(numRuc.Left(), numRuc.Top() - 5, ruc.Width(), ruc.Height());
    MuestraEnBarra("", "");
    numRuc.SetEnabled(false);
    numRuc.SetVisible(false);
    ruc.SetEnabled(true);
    ruc.SetVisible(true);
    razon.SetEnabled(false);
    telefono.SetEnabled(true);
    Habilita(ctl::Label1, 15, false);
    TxtValor(220).SetEnabled(false);
    Habilita(ctl::Label1, 9, false);
    auto& fecha = Get<forms::MaskedEdit>(ctl::MkePeriodo);
    fecha.SetBackColor(forms::colors::ButtonFace);
    fecha.SetEnabled(false);
    Opcion(ctl::OptLeyAmazonia, 0).SetValue(true);
    Opcion(ctl::OptUbicAmazonia, 0).SetValue(true);
    // Run whether or not choosing the buttons ran them.
    OptLeyAmazonia_Click(0);
    OptUbicAmazonia_Click(0);
  } else if (accion == 1) {
    // The name is copied into box 801 and saved with it.
    sRazon = std::string(rt::UpToNul(sRazon));
    MuestraEnBarra(sRuc, sRazon);
    ruc.SetEnabled(false);
    ruc.SetVisible(false);
    numRuc.SetEnabled(false);
    razon.SetEnabled(false);
    telefono.SetEnabled(true);
    // The name's change puts the declaration on the form; it finds the header by the RUC box.
    numRuc.SetText(sRuc);
    AsignaTexto(razon, sRazon);

    auto& zona = Lista(ctl::CmbZona);
    const std::string codigoZona = rt::Trim(TxtValor(209).Text());
    for (int i = 0; i < zona.ListCount(); ++i)
      if (rt::Right(zona.List(i), 2) == codigoZona) {
        zona.SetListIndex(i);
        break;
      }
    auto& tipoDoc = Lista(ctl::cboTipDocRepLegal);
    const std::string codigoTipo = rt::Trim(TxtValor(225).Text());
    for (int i = 0; i < tipoDoc.ListCount(); ++i)
      if (rt::Left(tipoDoc.List(i), 2) == codigoTipo) {
        tipoDoc.SetListIndex(i);
        break;
      }
    respuestas_.RestauraRespuestas(*this);
    carga_.RestauraVaciadas();
    Calcular113(casillas_);
    TxtValor(113).SetText(carga_.Casilla113());
    TxtValor(113).SetText(rt::Format(carga_.Casilla113(), "###,###,###,###"));
  }
}

void Frm917::pCargaComboRuc() {
  const auto sql = shell::ModFuncionesGenerales::SQLContribuyentes(ctx_, ctx_.sFormularioDecl);
  auto& lista = Lista(ctl::CmbRuc);
  for (const auto& fila : ctx_.dbDatos.Query(sql.text, sql.params))
    lista.AddItem(rt::Trim(rt::Left(fila["Doc_id_d"].Text(), 11)) + rt::Space(kBlancosAntesDeNombre) +
                  std::string(rt::UpToNul(fila["Nombre"].Text())));
}

void Frm917::pCargaComboZona() {
  auto& lista = Lista(ctl::CmbZona);
  const auto filas = ctx_.dbDatos.Query("SELECT argumento, funcion FROM PARAM WHERE numero='030' ; ");
  lista.AddItem(rt::Space(kBlancosZona));
  for (const auto& fila : filas)
    lista.AddItem(rt::Left(fila["funcion"].Text(), kAnchoNombreZona) + rt::Space(kBlancosAntesDeZona) +
                  fila["argumento"].Text());
  // The code after the blanks is the program's: the list shows the department alone.
  lista.SetShownLength(kAnchoNombreZona);
}

// The document types a distribution's counterpart may carry (character 88 of the record),
// shown by their short names in the distribution list.
void Frm917::pCargaTipoDocDistrib() {
  auto& grid = Get<forms::Grid>(ctl::grdDistribucion);
  for (int col = 0; col < grid.ColumnCount(); ++col) {
    if (grid.Column(col).dataField != "tipo_doc") continue;
    auto& columna = grid.EditColumn(col);
    const auto filas = ctx_.dbDatos.Query(
        "Select funcion,argumento From param Where numero='044' Order by val(argumento)");
    for (const auto& fila : filas) {
      const std::string funcion = fila["funcion"].Text();
      if (rt::Mid(funcion, 88, 1) != "1") continue;
      columna.valueItems.push_back({.value = rt::CStr(rt::Val(fila["argumento"].Text())),
                                    .display = rt::Mid(funcion, 32, 12)});
    }
    grid.ColumnsChanged();
    return;
  }
}

// An opened declaration comes onto the form as stored. A new declaration never shows what
// is stored under another taxpayer: every pick starts from empty boxes.
void Frm917::TxtRazon_Change() {
  if (iAccion == 0 || !carga_.CargaDeclaracion(Clave(sRuc), rt::Trim(Texto(ctl::TxtNumRuc).Text()))) VaciaCasillas();
}

void Frm917::VaciaCasillas() {
  for (int n : CasillasPlanas()) TxtValor(n).SetText("");
}

}  // namespace zev::declaration
