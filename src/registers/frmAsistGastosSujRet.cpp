/*
 * A list dialog over the working table TMPF917GNDOMRRTA that shows one beneficiary's service rows
 * in a grid, with totals below it. The static design tree, the columns, the sums and kDiseno are
 * handed to ListaDetalle, which runs the buttons. The three exposed strings identify the
 * beneficiary. FiltroPropio restricts the rows to that beneficiary's type and number, and
 * DatosIngreso passes them, together with the row's service code and the country, to the entry
 * dialog registered as "frmGastosNoDomDet".
 */
#include "registers/frmAsistGastosSujRet.h"

#include "platform/forms/Design.h"
#include "registers/NombresControles.h"
#include "shell/CodeTables.h"

namespace zev::registers {

namespace {

using namespace forms::design;
using Lista = shell::ListaDetalle;

// Fixed window size in the layout's units.
constexpr forms::FormSpec kVentana = forms::FixedDialog("Asistente de Gastos Sujetos a Retención", 9240, 5895);

constexpr forms::In kMarco = Inside(ctl::fraDetalle);

// Total captions share the lblCab array with the heading at index 0, so they take indices 1 to 3.
// Each caption sits at y 3960, directly above its sum at 4245.
constexpr Node Total(const char* caption, int index, int x) {
  return Fixed(Kind::Label, kForm, ctl::lblCab, index, caption).At(x, 3960, 2535, 255);
}
constexpr Node Suma(const char* etiqueta, int x) {
  return Fixed(Kind::Label, kForm, etiqueta).At(x, 4245, 2535, 315).Bordered().Aligned(forms::Align::Right);
}

// The buttons use ListaDetalle's action indices, and their tab order runs from the grid at 0 to
// Salir at 4.
constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::fraDetalle, -1).At(120, 60, 9000, 3795),
    Fixed(Kind::Label, kMarco, ctl::lblCab, 0,
          "Ingresar datos de los Gastos realizados con No domiciliados deducibles de la Renta Bruta :")
        .At(120, 240, 8760, 255),
    Data(kMarco, ctl::dtaDatos),
    Fixed(Kind::Grid, kMarco, ctl::grdDetalleCasilla).At(120, 540, 8760, 3135).TabIndex(0),
    Total("Total Gasto / Costo :", 3, 840),
    Suma(ctl::lblTotalGastoCosto, 840),
    Total("Total Base Imponible :", 1, 3480),
    Suma(ctl::lblTotBase, 3480),
    Total("Total Monto Retenido :", 2, 6120),
    Suma(ctl::lblTotMtoRet, 6120),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, Lista::kNuevo, "&Nuevo").At(3000, 4860, 1215, 375).TabIndex(1),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, Lista::kModificar, "&Modificar").At(4380, 4860, 1215, 375)
        .TabIndex(2),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, Lista::kEliminar, "&Eliminar").At(5760, 4860, 1215, 375)
        .TabIndex(3),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, Lista::kSalir, "&Salir").At(7140, 4860, 1215, 375).TabIndex(4),
};

// The first six carry the beneficiary's key and stay hidden.
constexpr forms::ColumnSpec kColumnas[] = {
    {"Tip_doc_d", nullptr, nullptr, {}, nullptr, 0, forms::Align::Left, false},
    {"Doc_id_d", nullptr, nullptr, {}, nullptr, 0, forms::Align::Left, false},
    {"Periodo", nullptr, nullptr, {}, nullptr, 0, forms::Align::Left, false},
    {"Formulario", nullptr, nullptr, {}, nullptr, 0, forms::Align::Left, false},
    {"tipo_doc", nullptr, nullptr, {}, nullptr, 0, forms::Align::Left, false},
    {"nro_doc", nullptr, nullptr, {}, nullptr, 0, forms::Align::Left, false},
    {"Denominación", "Cod_denom", nullptr, {}, nullptr, 3180},
    {"Gasto / Costo", "mto_gasto_costo", nullptr, {}, nullptr, 1335, forms::Align::Right},
    {"Porcentaje", "mto_tasa", "###,###.00", {}, nullptr, 1125, forms::Align::Right},
    {"Base Imponible", "mto_base", nullptr, {}, nullptr, 1335, forms::Align::Right},
    {"Monto Retenido", "mto_retenc", nullptr, {}, nullptr, 1335, forms::Align::Right},
};
// Column 6, "Denominación", is the first visible column after the six hidden key columns, indices
// 0 to 5. Prepara swaps its codes for texts.
constexpr int kColumnaServicio = 6;
constexpr forms::GridSpec kGrillas[] = {{ctl::grdDetalleCasilla, ctl::dtaDatos, kColumnas}};

// Within the beneficiary, a row is identified by its service code alone, the same value that
// DatosIngreso passes third.
constexpr const char* kFila[] = {"cod_denom"};
// The stored amounts are text, so each sum converts them with val(). The gasto total goes to
// lblTotalGastoCosto through .suma and .campoTotal instead of through this list.
constexpr Lista::Suma kSumas[] = {{"sum(val(mto_base))", ctl::lblTotBase}, {"sum(val(mto_retenc))", ctl::lblTotMtoRet}};
constexpr Lista::Diseno kDiseno{.tabla = "TMPF917GNDOMRRTA",
                                .fila = kFila,
                                .claveIngreso = "frmGastosNoDomDet",
                                .suma = "sum(val(mto_gasto_costo))",
                                .campoTotal = ctl::lblTotalGastoCosto,
                                .reposiciona = false,
                                .dobleClic = false,
                                .sumas = kSumas,
                                .accionNueva = 0,
                                .accionModifica = 1,
                                .preguntaConIcono = false};

}  // namespace

// Expose publishes the three strings under their own names so the caller can set them by key.
// FiltroPropio and DatosIngreso read them afterwards.
frmAsistGastosSujRet::frmAsistGastosSujRet(shell::Context& ctx)
    : ListaDetalle(ctx, "frmAsistGastosSujRet", kDiseno, kVentana, kArbol, kGrillas) {
  Expose("sTipoDoc", sTipoDoc);
  Expose("sNumeroDoc", sNumeroDoc);
  Expose("sCodPais", sCodPais);
}

std::span<const forms::GridSpec> frmAsistGastosSujRet::Grillas() { return kGrillas; }

// Each row shows its service's text in place of its code.
void frmAsistGastosSujRet::Prepara() {
  // The value items come from parameter table "840". ColumnsChanged is called afterwards so that
  // the grid applies them to the rows it shows.
  auto& grilla = Get<forms::Grid>(ctl::grdDetalleCasilla);
  grilla.EditColumn(kColumnaServicio).valueItems =
      shell::ModFuncionesGenerales::CargaValoresParam(ctx_, "840", 1, 70, false);
  grilla.ColumnsChanged();
}

// The beneficiary's rows; the country is no column of theirs.
shell::Sql frmAsistGastosSujRet::FiltroPropio() const {
  // Placeholders are bound in order: document type first, then number.
  return {" AND tipo_doc=? AND nro_doc=?", {sTipoDoc, sNumeroDoc}};
}

std::vector<std::string> frmAsistGastosSujRet::DatosIngreso(const db::Row* fila) const {
  // A null row means a new entry, so the service code is passed empty. The entry always receives
  // four values in this fixed order: type, number, service code, country.
  return {sTipoDoc, sNumeroDoc, fila ? (*fila)["cod_denom"].Text() : std::string(), sCodPais};
}

int frmAsistGastosSujRet::Ayuda() const { return 1042; }

}  // namespace zev::registers
