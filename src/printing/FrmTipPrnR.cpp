/*
 * Runs the print dialog over a grid bound to the hidden data control "Dta1". The constructor
 * builds the window from kVentana and kArbol and binds Manejadores. Form_Load narrows the window
 * for registered declarations and fills the grid from the period's query. Form_Activate refreshes
 * the grid and returns to the remembered row. Preview, print, a grid double-click and Return all
 * go through GeneraSeleccionada, which copies the chosen row into the shared context, registers a
 * spool file and writes the report. lPosicion carries the chosen row across the page-range dialog.
 */
#include "printing/FrmTipPrnR.h"

#include <algorithm>

#include "platform/family/ClaveDeclaracion.h"
#include "platform/forms/Design.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "printing/Trabajo.h"
#include "printing/frmImpxPag.h"
#include "shell/ListaDeclaraciones.h"
#include "shell/ModFuncionesGenerales.h"
#include "shell/RespuestasError.h"
#include "shell/Spool.h"

namespace zev::printing {

namespace {

using namespace forms::design;

// There is no control box and no minimize or maximize button. The width is the wide layout for
// sent declarations, which Angosta narrows otherwise.
constexpr forms::FormSpec kVentana{.caption = "Imprimir Declaraciones Enviadas",
                                   .width = 8985,
                                   .height = 4500,
                                   .border = forms::BorderStyle::FixedSingle,
                                   .controlBox = false,
                                   .minButton = false,
                                   .maxButton = false,
                                   .showInTaskbar = false};

// The three CmdImprimir buttons form one control array with members 0 to 2, matching Boton. Each
// is 1335 wide and they sit edge to edge: 4700 + 1335 = 6035 and 6035 + 1335 = 7370. The grid has
// TabIndex 0, so it is the first to take focus.
constexpr Node kArbol[] = {
    forms::tree::Frame(kForm, "Frame1", -1, "Declaraciones Enviadas").At(120, 60, 8585, 3330),
    Fixed(Kind::Label, Inside("Frame1"), "Label1", -1, "Seleccione la Declaración que desea imprimir :")
        .At(120, 240, 8285, 255),
    Data(kForm, "Dta1").Hidden(),
    Fixed(Kind::Grid, Inside("Frame1"), "grdContrib").At(120, 540, 8285, 2655).TabIndex(0),
    Check(kForm, "ChkAnexo", "Con Anexos").At(240, 3570, 1695, 315).TabIndex(1),
    Button(kForm, "CmdImprimir", "&Preliminar").Member(0).At(4700, 3510, 1335, 405).TabIndex(2),
    Button(kForm, "CmdImprimir", "&Imprimir").Member(1).At(6035, 3510, 1335, 405).TabIndex(3),
    Button(kForm, "CmdImprimir", "&Salir").Member(2).At(7370, 3510, 1335, 405).TabIndex(4),
};

// These are the CmdImprimir member indexes that CmdImprimir_Click receives.
enum Boton { kPreliminar = 0, kImprimir = 1, kSalir = 2 };

// These are grid column positions in the order Columnas builds them. Columns 4 and 5 are never
// read, so they have no name here.
enum Col { kRuc = 0, kNombre = 1, kPeriodo = 2, kFormulario = 3, kControl = 6, kCorrel = 7 };

// The widths add up to 8000, which fits the 8285-wide grid of the wide layout.
std::vector<forms::GridColumn> Columnas() {
  return {
      {.caption = "RUC", .dataField = "doc_id_d", .width = 1200},
      {.caption = "Razón Social", .dataField = "Nombre", .width = 2300},
      {.caption = "Periodo", .dataField = "Periodo", .width = 700, .alignment = forms::Align::Center},
      {.caption = "Formulario", .dataField = "Formulario", .width = 900, .alignment = forms::Align::Center},
      {.caption = "N.Orden", .dataField = "norden", .width = 800, .alignment = forms::Align::Right},
      {.caption = "Fecha Env.", .dataField = "fec_env", .width = 1000, .numberFormat = "dd/mm/yyyy",
       .alignment = forms::Align::Center},
      {.caption = "Control", .dataField = "Control", .width = 650},
      {.caption = "Corr",
       .dataField = family::ClaveDeclaracion::kColumnaCorrel,
       .width = 450,
       .alignment = forms::Align::Center},
  };
}

// The registered declarations' narrower window.
struct Angosto {
  int ventana = 7000;
  int marco = 6600;
  // The buttons stay 1335 apart, as in the wide layout, and the last one ends at 6715, inside the
  // 7000-wide window.
  int botones[3] = {2710, 4045, 5380};
  int grilla = 6300;
  // Widened from 2300, so the four visible columns take 1200 + 3300 + 700 + 900 = 6100 of the
  // 6300-wide grid.
  int razonSocial = 3300;
  int primeraOculta = 4;  // columns 4 to 7 belong to sent declarations
};
constexpr Angosto kAngosto;

// Holds the select list, the help context id and the ORDER BY clause of one of the two queries.
struct Lista {
  std::string columnas;
  int ayuda;
  const char* orden;
};
// Sorted by RUC and, within one RUC, by the most recent send first.
Lista Enviadas() {
  return {"A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.NORDEN, A.FEC_ENV, A.CONTROL, A." +
              std::string(family::ClaveDeclaracion::kColumnaCorrel),
          1023, " ORDER BY A.DOC_ID_D ASC, A.FEC_ENV DESC"};
}
// Selects only the first four columns, which are the ones Angosta leaves visible.
Lista Registradas() { return {"A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO", 1022, " ORDER BY A.DOC_ID_D ASC"}; }

// This report code goes to RegistraSpool when "Con Anexos" is checked, and kSinAnexos goes
// otherwise.
constexpr const char* kConAnexos = "RPJ020";
constexpr const char* kSinAnexos = "RPJ018";
// Passed to RegistraSpool together with the trimmed RUC.
constexpr std::int16_t kTipoRuc = 6;

}  // namespace

// Provide comes before Build so the tree's Data node has a maker for its kind. The database, the
// grid binding and Bind all need the controls that Build creates.
FrmTipPrnR::FrmTipPrnR(shell::Context& ctx) : Form(ctx.desktop, "FrmTipPrnR"), ctx_(ctx) {
  Provide(Kind::DataControl, family::DataControl::Make);
  forms::Build(*this, kVentana, kArbol);
  Datos().SetDatabase(&ctx_.dbDatos);
  Grid().SetDataSource(&Datos());
  Grid().SetColumns(Columnas());
  forms::Bind(*this, Manejadores());
}

// The table is static, so the returned span stays valid. A double-click on the grid goes straight
// to Preliminar, as Return does.
std::span<const forms::On<FrmTipPrnR>> FrmTipPrnR::Manejadores() {
  static const forms::On<FrmTipPrnR> kManejadores[] = {
      {"CmdImprimir", forms::Event::Click, &FrmTipPrnR::CmdImprimir_Click},
      {"grdContrib", forms::Event::DblClick, &FrmTipPrnR::Preliminar},
      {"grdContrib", forms::Event::KeyPress, &FrmTipPrnR::grdContrib_KeyPress},
      {"grdContrib", forms::Event::RowColChange, &FrmTipPrnR::grdContrib_RowColChange},
  };
  return kManejadores;
}

void FrmTipPrnR::Angosta() {
  SetWidth(kAngosto.ventana);
  SetCaption("Imprimir Declaraciones");
  auto& marco = Get<forms::Frame>("Frame1");
  marco.SetCaption("Declaraciones Registradas");
  marco.SetWidth(kAngosto.marco);
  auto botones = Array<forms::CommandButton>("CmdImprimir");
  // Each button is moved by its Boton index into the narrow positions.
  for (int i : {kPreliminar, kImprimir, kSalir}) botones(i).SetLeft(kAngosto.botones[i]);
  Grid().SetWidth(kAngosto.grilla);
  // The label over the grid narrows with it, inside the narrower frame.
  Get<forms::Label>("Label1").SetWidth(kAngosto.grilla);
  Grid().EditColumn(kNombre).width = kAngosto.razonSocial;
  // Hides columns 4 through the last, since the registered query fills none of them.
  // ColumnsChanged then applies the edited widths and visibility.
  for (int c = kAngosto.primeraOculta; c < Grid().ColumnCount(); ++c) Grid().EditColumn(c).visible = false;
  Grid().ColumnsChanged();
}

void FrmTipPrnR::Form_Load() {
  // bHistorico is read here, so it has to be set before the form loads.
  if (!bHistorico) Angosta();
  const Lista lista = bHistorico ? Enviadas() : Registradas();
  HelpContextID = lista.ayuda;
  const auto consulta = shell::DeclaracionesDelPeriodo(ctx_, lista.columnas, bHistorico, lista.orden);
  // Centering comes after Angosta, so it uses the narrowed width.
  shell::ModGen00::CentraFormulario(ctx_, *this);
  Datos().SetRecordSource(consulta.text, consulta.params);
  Datos().Refresh();
  // A disabled grid also makes Form_Activate skip its refresh and focus.
  if (Vacia()) {
    Grid().SetEnabled(false);
  } else {
    // Visits the last row and comes back, so the first row is current.
    Datos().MoveLast();
    Datos().MoveFirst();
  }
}

void FrmTipPrnR::Form_Activate() {
  if (Grid().Enabled()) {
    Datos().Refresh();
    Grid().SetFocus();
  }
  const int filas = Datos().RecordCount();
  // Clamps the remembered row to the rows now present. For example, lPosicion 12 with 10 rows
  // lands on row 9. A negative lPosicion leaves the position as it is.
  if (filas > 0 && lPosicion >= 0) Datos().SetAbsolutePosition(std::min(lPosicion, filas - 1));
}

// Right after a refresh, being at the end means the query returned no rows.
bool FrmTipPrnR::Vacia() const { return Datos().AtEnd(); }

std::string FrmTipPrnR::Columna(int col) const { return Grid().CellValue(Grid().Row(), col).text; }

void FrmTipPrnR::grdContrib_RowColChange() {
  // Nothing happens while the form is disabled or the list is empty. The period and form shown are
  // the context's, which GeneraSeleccionada last set.
  if (!Enabled() || Vacia()) return;
  shell::ModFuncion::ActualizaBarra(ctx_, rt::Trim(Columna(kRuc)), rt::Trim(Columna(kNombre)), ctx_.sPeriodoDecl,
                                    ctx_.sFormularioDecl);
}

void FrmTipPrnR::grdContrib_KeyPress(int& keyAscii) {
  // Return acts like a double-click and opens the preview.
  if (keyAscii == forms::keys::Return) Preliminar();
}

void FrmTipPrnR::CmdImprimir_Click(int index) {
  switch (index) {
    case kPreliminar: Preliminar(); break;
    case kImprimir: Imprimir(); break;
    case kSalir: Salir(); break;
    // Any other index is ignored.
    default: break;
  }
}

bool FrmTipPrnR::GeneraSeleccionada() {
  if (Vacia()) return false;
  // Saved so Activate and Preliminar can return the grid to this row after the dialog.
  lPosicion = Datos().AbsolutePosition();
  ctx_.sRucDecl = Columna(kRuc);
  ctx_.sPeriodoDecl = Columna(kPeriodo);
  ctx_.sFormularioDecl = Columna(kFormulario);
  ctx_.sRazonDecl = Columna(kNombre);
  // Registered rows have no correlative or control column, so these are cleared rather than
  // keeping a previous declaration's values.
  ctx_.sCorrelDecl = bHistorico ? Columna(kCorrel) : "";
  ctx_.sControlDecl = bHistorico ? Columna(kControl) : "";
  auto& impresion = ctx_.impresion;
  impresion.sDestino = "ARCHIVO";
  // The report takes its annexes only when the box is checked, which means a value of 1.
  impresion.bConAnexos = Get<forms::CheckBox>("ChkAnexo").Value() == 1;
  try {
    // The returned file name is what Imprimir and the page-range dialog use.
    ctx_.sNombreArchivo = shell::ModFuncionesGenerales::RegistraSpool(
        ctx_, impresion.bConAnexos ? kConAnexos : kSinAnexos, kTipoRuc, rt::Trim(ctx_.sRucDecl));
  } catch (const rt::RuntimeError& e) {
    // Without its spool row there is no file to write, show or print.
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
    shell::RespondeError(ctx_, e, {{}, true});
    return false;
  }
  // Writes the report for the declaration just copied into the context.
  ImprimeReporte(ctx_, "");
  return true;
}

void FrmTipPrnR::Imprimir() {
  if (!GeneraSeleccionada()) return;
  // Every page: a range chosen for an earlier preview is not this printout's.
  ctx_.impresion.bRangoPaginas = false;
  // The file just written is passed on together with the full-range setting above.
  shell::ModObjetos::AbreVistaPrevia(ctx_, ctx_.sNombreArchivo, "xx");
}

void FrmTipPrnR::Preliminar() {
  if (!GeneraSeleccionada()) return;
  // The hourglass shows while the dialog is prepared, and the callback restores the default
  // pointer once the dialog is set up.
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  const auto& impresion = ctx_.impresion;
  shell::ShowFresh(ctx_, "frmImpxPag", [&](forms::Form& f) {
    f.Load();
    // iTotalHojas was filled while writing the report; for example, 7 gives "Impresión de 7
    // páginas".
    f.SetCaption("Impresión de " + std::to_string(impresion.iTotalHojas) + " páginas");
    f.Get<forms::TextBox>("txtTotPaginas").SetText(std::to_string(impresion.iTotalHojas));
    // The dialog finds the spool file through its Tag.
    if (auto* rango = dynamic_cast<frmImpxPag*>(&f)) rango->Tag = ctx_.sNombreArchivo;
    ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  });
  // Back from the dialog, as when the platform activates the window again.
  Activate();
  // Nothing was remembered, so there is no row to return to.
  if (lPosicion < 0) return;
  // Lets pending events run before the row is repositioned a second time.
  ctx_.desktop.DoEvents();
  const int filas = Datos().RecordCount();
  if (filas == 0) return;
  Datos().MoveFirst();
  Datos().MoveLast();
  // The same clamp as in Form_Activate, applied after moving through the rows.
  Datos().SetAbsolutePosition(std::min(lPosicion, filas - 1));
}

void FrmTipPrnR::Salir() {
  // Releases the data control before the form unloads, then clears the RUC and name from the
  // status bar.
  Datos().Release();
  Unload();
  shell::ModFuncion::ActualizaBarra(ctx_, "", "", ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
}

}  // namespace zev::printing
