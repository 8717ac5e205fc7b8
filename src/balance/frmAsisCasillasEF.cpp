/*
 * Shows the counterpart rows of one box as a grid over the working table TMPF917CASEF, leaving the
 * list work to the shared frame ListaDetalle through kDiseno. That frame adds and changes rows
 * through the dialog keyed "frasiscasillasefing", imports through "frasiscasillasefimp" and totals
 * "sum(val(saldo))". The window's own part is the box: sCasilla and sTitulo, exposed by name, set
 * the captions, restrict the rows through FiltroPropio and lead the values handed to the entry and
 * import dialogs.
 */
#include "balance/frmAsisCasillasEF.h"

#include "balance/Contrapartes.h"
#include "balance/NombresControles.h"
#include "platform/forms/Design.h"
#include "shell/CodeTables.h"

namespace zev::balance {

namespace {

using namespace forms::design;

constexpr forms::FormSpec kVentana = forms::FixedDialog("Asistente de la Casilla", 7755, 4785);

// The five action buttons share the name cmdAccion, each indexed by one of ListaDetalle's action
// constants; the total box is disabled because it only shows the sum.
constexpr Node kArbol[] = {
    Fixed(Kind::Label, kForm, ctl::lblTitulo).At(120, 120, 7395, 255).Face({.name = "MS Sans Serif", .size = 8.25, .bold = true}),
    Data(kForm, ctl::dtaDatos),
    Fixed(Kind::Grid, kForm, ctl::grdDetalleCasilla).At(120, 480, 7395, 2775).TabIndex(0),
    Fixed(Kind::Label, kForm, ctl::lblDesTot).At(3360, 3405, 2295, 255).Aligned(forms::Align::Right),
    Fixed(Kind::TextBox, kForm, ctl::TxtTotalImp).At(5760, 3360, 1755, 315).Aligned(forms::Align::Right).Disabled(),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, shell::ListaDetalle::kNuevo, "&Nuevo").At(1200, 3900, 1220, 375),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, shell::ListaDetalle::kModificar, "&Modificar")
        .At(2490, 3900, 1220, 375),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, shell::ListaDetalle::kEliminar, "&Eliminar")
        .At(3780, 3900, 1220, 375),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, shell::ListaDetalle::kImportar, "&Importar")
        .At(5070, 3900, 1220, 375),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, shell::ListaDetalle::kSalir, "&Salir").At(6360, 3900, 1155, 375),
};

// Whole amounts grouped by thousands; the final 0 makes a zero balance show as 0, not blank.
constexpr const char* kMontos = "##,###,###,###,##0";

// The first five carry the key and stay hidden.
constexpr forms::ColumnSpec kColumnas[] = {
    {"tip_doc_d", nullptr, nullptr, {}, nullptr, 0, forms::Align::Left, false},
    {"Doc_id_d", nullptr, nullptr, {}, nullptr, 0, forms::Align::Left, false},
    {"Periodo", nullptr, nullptr, {}, nullptr, 0, forms::Align::Left, false},
    {"Formulario", nullptr, nullptr, {}, nullptr, 0, forms::Align::Left, false},
    {"casilla", nullptr, nullptr, {}, nullptr, 0, forms::Align::Left, false},
    {"Tipo de Documento", "tipo_doc", nullptr, {}, nullptr, 1260},
    {"Número de documento", "nro_doc", nullptr, {}, nullptr, 1560},
    {"Nombre o Razón Social", "des_nom_razon", nullptr, {}, nullptr, 2820},
    {"Saldo al 31/12/2005", "saldo", kMontos, {}, nullptr, 1440, forms::Align::Right},
};
// Index 5 is the first visible column, after the five hidden key columns 0 to 4.
constexpr int kColumnaTipo = 5;
constexpr forms::GridSpec kGrillas[] = {{ctl::grdDetalleCasilla, ctl::dtaDatos, kColumnas}};

// The grid row's identity: with the box, these two columns make up the key the entry dialog writes
// (casilla, tipo_doc, nro_doc).
constexpr const char* kFila[] = {"tipo_doc", "nro_doc"};
constexpr shell::ListaDetalle::Diseno kDiseno{.tabla = "TMPF917CASEF",
                                              .fila = kFila,
                                              .claveIngreso = "frasiscasillasefing",
                                              .claveImportar = "frasiscasillasefimp",
                                              .suma = "sum(val(saldo))",
                                              .mascaraTotal = kMontos};

// The counterparts' use of the document types.
constexpr std::int16_t kContextoContrapartes = 88;
constexpr std::int16_t kLargoNombreCorto = 10;

}  // namespace

frmAsisCasillasEF::frmAsisCasillasEF(shell::Context& ctx)
    : ListaDetalle(ctx, "frmAsisCasillasEF", kDiseno, kVentana, kArbol, kGrillas) {
  Expose("sCasilla", sCasilla);
  Expose("sTitulo", sTitulo);
}

std::span<const forms::GridSpec> frmAsisCasillasEF::Grillas() { return kGrillas; }

// Replacing the type column's value items and then calling ColumnsChanged lets the grid show
// document-type names over the stored codes.
void frmAsisCasillasEF::Prepara() {
  SetCaption("Asistente de la Casilla " + sCasilla);
  Get<forms::Label>(ctl::lblTitulo).SetCaption(sTitulo);
  Get<forms::Label>(ctl::lblDesTot).SetCaption("Total Casilla " + sCasilla + " : ");
  auto& grilla = Get<forms::Grid>(ctl::grdDetalleCasilla);
  grilla.EditColumn(kColumnaTipo).valueItems =
      shell::ModFuncionesGenerales::CargaValoresTipoDoc(ctx_, kContextoContrapartes, kLargoNombreCorto);
  grilla.ColumnsChanged();
}

// The leading AND joins this to the frame's own condition; sCasilla goes in as a parameter, so box
// 303 lists only rows whose casilla is 303.
shell::Sql frmAsisCasillasEF::FiltroPropio() const { return {" AND casilla=?", {sCasilla}}; }

// With no row (a new entry) the type and number are empty. Otherwise it is the row's key: the same
// three values the entry dialog exposes as sCasilla, sTipoDoc and sNumDoc.
std::vector<std::string> frmAsisCasillasEF::DatosIngreso(const db::Row* fila) const {
  // The stored type code, never the name the grid shows for it.
  if (!fila) return {sCasilla, "", ""};
  return {sCasilla, (*fila)["tipo_doc"].Text(), (*fila)["nro_doc"].Text()};
}

std::vector<std::string> frmAsisCasillasEF::DatosImportar() const { return {sCasilla}; }

int frmAsisCasillasEF::Ayuda() const { return AyudaCasilla(sCasilla); }

}  // namespace zev::balance
