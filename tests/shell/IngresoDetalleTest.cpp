// The entry frame on a small dialog of its own over the partners' working table: both button
// shapes, the duplicate refused by both ways of saving, a write that fails and keeps the
// entries, the modify mode, the events that mark a change, the next correlative and the
// window manager's close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Design.h"
#include "platform/forms/User.h"
#include "shell/IngresoDetalle.h"
#include "shell/InstalledContext.h"
#include "support/Contribuyente.h"

namespace zev::shell {
namespace {

using forms::MsgResult;
using namespace forms::design;

using ::zev::testing::kRucDemostracion;
// Every message box the dialog raises must carry this caption as its title, as the first test
// checks for each message.
constexpr const char* kCaption = "Prueba de Ingreso";
// The prompt raised when leaving with changes; the first test expects Yes/No/Cancel buttons and a
// Question icon for it.
constexpr const char* kPregunta = "¿El formulario ha sido modificado, desea guardar los cambios?";
// Raised when the typed key is already in the table; expected with a Critical icon.
constexpr const char* kDuplicado = "Ya se registró el dato.";
// A fixed dialog: the first test expects the window manager's close to be refused, so only the
// dialog's own buttons leave it.
constexpr forms::FormSpec kVentana = forms::FixedDialog(kCaption, 4000, 2000);

// The three boxes both layouts share: type limited to 2 characters, number to 15, and the name
// left unlimited so an over-long name reaches the database and fails there.
constexpr Node kCampos[] = {
    Fixed(Kind::TextBox, kForm, "txtTipo").At(100, 100, 600, 315).Limit(2),
    Fixed(Kind::TextBox, kForm, "txtNumDoc").At(100, 500, 2000, 315).Limit(15),
    Fixed(Kind::TextBox, kForm, "txtNombre").At(100, 900, 3000, 315),
};
// The control-array layout, paired with kDisenoArreglo, which names no buttons; Pulsa clicks index
// 0 to save and index 1 to leave.
constexpr Node kArreglo[] = {
    kCampos[0], kCampos[1], kCampos[2],
    Fixed(Kind::CommandButton, kForm, "cmdAccion", 0, "&Grabar").At(100, 1400, 1200, 375),
    Fixed(Kind::CommandButton, kForm, "cmdAccion", 1, "&Salir").At(1400, 1400, 1200, 375),
};
// Two separately named buttons with index -1; kDisenoPar names them in its botones and cancelar
// fields.
constexpr Node kPar[] = {
    kCampos[0], kCampos[1], kCampos[2],
    Fixed(Kind::CommandButton, kForm, "CmdGrabar", -1, "&Grabar").At(100, 1400, 1200, 375),
    Fixed(Kind::CommandButton, kForm, "CmdCancelar", -1, "&Cancelar").At(1400, 1400, 1200, 375),
};
constexpr IngresoDetalle::Diseno kDisenoArreglo{.tabla = "TMPF917SOCIOS"};
constexpr IngresoDetalle::Diseno kDisenoPar{.tabla = "TMPF917SOCIOS", .botones = "CmdGrabar", .cancelar = "CmdCancelar"};
// Each box's Change event sets bModificado; binding the txtNombre event a second time, or naming a
// control that does not exist, throws.
constexpr IngresoDetalle::Marcador kMarcadores[] = {
    {"txtTipo", forms::Event::Change}, {"txtNumDoc", forms::Event::Change}, {"txtNombre", forms::Event::Change}};

// A partner of the document type 6, by its type and number, with a name that must be given.
class frmPrueba : public IngresoDetalle {
 public:
  // The design and the layout are chosen together from `par`, so the button names the design gives
  // always match the controls that exist.
  frmPrueba(Context& ctx, bool par)
      : IngresoDetalle(ctx, "frmPrueba", par ? kDisenoPar : kDisenoArreglo, kVentana,
                       par ? std::span<const Node>(kPar) : std::span<const Node>(kArreglo)) {
    Expose("sTipoSocio", sTipoSocio);
    Expose("sNumDoc", sNumDoc);
    // Bound once here; a second bind of any of these events throws, as
    // AMarkerOverAHandledEventIsADesignError shows.
    EnlazaMarcadores(kMarcadores);
  }
  // The key of the row to open in modify mode, read by LlaveAbierta; set before Abre with accion
  // 2.
  std::string sTipoSocio, sNumDoc;
  // When true, TrasGrabarNuevo unloads the dialog after each new row is written.
  bool cierraTrasGrabar = false;
  // Counts calls to TrasGrabarNuevo; the first test expects 1 after one save, while the refused
  // duplicates add nothing.
  int grabados = 0;

  using IngresoDetalle::EnlazaMarcadores;
  using IngresoDetalle::Hoy;
  using IngresoDetalle::SiguienteCorrelativo;
  // Looks up a text box by control name; every override below reaches its boxes through it.
  forms::TextBox& Caja(const char* nombre) const { return Get<forms::TextBox>(nombre); }

 protected:
  // The key of the row being typed, with the document type fixed at 6; a second row with the same
  // three values is refused as a duplicate.
  Columnas Llave() const override {
    return {{"tipo_socio", Caja("txtTipo").Text()}, {"tipo_doc_socio", 6}, {"nro_doc_socio", Caja("txtNumDoc").Text()}};
  }
  // The opened row's key comes from the exposed fields, not from the boxes, which BloqueaLlave has
  // disabled by then.
  Columnas LlaveAbierta() const override {
    return {{"tipo_socio", sTipoSocio}, {"tipo_doc_socio", 6}, {"nro_doc_socio", sNumDoc}};
  }
  // The one non-key column written; in modify mode typing adds to the shown text, so "S" after
  // "GAMMA" saves "GAMMAS".
  Columnas Valores() const override { return {{"des_nom_razon", Caja("txtNombre").Text()}}; }
  std::vector<Chequeo> Chequeos() override {
    // The lambda returns true when the name is empty, pairing that state with its message and the
    // box it concerns.
    return {{[this] { return Caja("txtNombre").Text().empty(); }, "Ingrese el nombre.", &Caja("txtNombre")}};
  }
  // Copies the opened row into the boxes; the modify test expects this load to leave bModificado
  // false.
  void MuestraFila(const db::Row& fila) override {
    Caja("txtTipo").SetText(fila["tipo_socio"].Text());
    Caja("txtNumDoc").SetText(fila["nro_doc_socio"].Text());
    Caja("txtNombre").SetText(fila["des_nom_razon"].Text());
  }
  // In modify mode both key boxes are disabled, so only the name can change.
  void BloqueaLlave() override {
    Caja("txtTipo").SetEnabled(false);
    Caja("txtNumDoc").SetEnabled(false);
  }
  // Clears all three boxes; after a new save the first test expects an empty name.
  void VaciaCampos() override {
    for (const char* caja : {"txtTipo", "txtNumDoc", "txtNombre"}) Caja(caja).SetText("");
  }
  // The control that gets the focus after a successful save.
  forms::Control& PrimerCampo() override { return Caja("txtTipo"); }
  // The modify test expects the dialog's HelpContextID to be this value.
  int Ayuda() const override { return 917; }
  // Runs after each new row is written; closing here ends the modal run, which
  // TheAfterSaveStepMayCloseTheDialog relies on.
  void TrasGrabarNuevo() override {
    ++grabados;
    if (cierraTrasGrabar) Unload();
  }
};

class IngresoDetalleTest : public testing::InstalledContextTest {
 protected:
  void SetUp() override {
    InstalledContextTest::SetUp();
    // The same period and form that Inserta writes literally into its rows.
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
  }
  // Opens the dialog modally and lets `mientras` act in it.
  void Abre(frmPrueba& f, int accion, const std::function<void(frmPrueba&)>& mientras) {
    // The RUC and the action must be set before Show; accion 1 enters new rows, 2 modifies the
    // opened one.
    f.sRuc = kRucDemostracion;
    f.iAccion = static_cast<std::int16_t>(accion);
    // Registered before Show(true), because the modal show runs the callback and returns only once
    // the dialog is unloaded.
    desktop.OnModal("frmPrueba", [&](forms::Form&) { mientras(f); });
    f.Show(true);
  }
  // Types through the user simulation so each Change event fires and marks the form modified.
  static void Escribe(frmPrueba& f, const char* tipo, const char* numero, const std::string& nombre) {
    forms::user::Type(f.Caja("txtTipo"), tipo);
    forms::user::Type(f.Caja("txtNumDoc"), numero);
    forms::user::Type(f.Caja("txtNombre"), nombre);
  }
  // Maps save and leave onto array indexes 0 and 1, or onto the two named buttons.
  static void Pulsa(frmPrueba& f, bool par, bool grabar) {
    if (par) forms::user::Click(f.Get<forms::CommandButton>(grabar ? "CmdGrabar" : "CmdCancelar"));
    else forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", grabar ? 0 : 1));
  }
  // The rows as "type|number|name|cnumero", Null as <null>.
  std::vector<std::string> Filas() {
    std::vector<std::string> filas;
    for (const auto& r : ctx.dbDatos.Query(
             "SELECT * FROM TMPF917SOCIOS WHERE doc_id_d=? ORDER BY tipo_socio, nro_doc_socio", {kRucDemostracion})) {
      std::string fila;
      // Joins with "|", giving for example "01|123|ALFA|000000".
      for (const char* c : {"tipo_socio", "nro_doc_socio", "des_nom_razon", "cnumero"})
        fila += (fila.empty() ? "" : "|") + (r[c].IsNull() ? std::string("<null>") : r[c].Text());
      filas.push_back(fila);
    }
    return filas;
  }
  // Writes a row directly: document type 6, the demonstration RUC, period 2005, form 0917 and
  // cnumero "000000", the value saved rows also read back with.
  void Inserta(const char* tipo, const char* numero, const char* nombre) {
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917SOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio, "
        "nro_doc_socio, des_nom_razon, cnumero) VALUES (6, ?, '2005', '0917', ?, 6, ?, ?, '000000')",
        {kRucDemostracion, tipo, numero, nombre});
  }
};

TEST_F(IngresoDetalleTest, BothButtonShapesSaveEachRowAndRefuseADuplicateBothWays) {
  for (const bool par : {false, true}) {
    SCOPED_TRACE(par ? "par" : "arreglo");
    ctx.dbDatos.Execute("DELETE FROM TMPF917SOCIOS");
    frmPrueba dialogo(ctx, par);
    // The replies follow the order of the messages: duplicate from Grabar, Yes to the first leave,
    // duplicate again from that save, and No to the second leave.
    desktop.Answer(MsgResult::OK, kDuplicado);
    desktop.Answer(MsgResult::Yes, kPregunta);
    desktop.Answer(MsgResult::OK, kDuplicado);
    desktop.Answer(MsgResult::No, kPregunta);
    Abre(dialogo, 1, [&](frmPrueba& f) {
      EXPECT_FALSE(forms::user::Close(f));  // no control box: only its own buttons leave it
      Escribe(f, "01", "123", "ALFA");
      Pulsa(f, par, true);
      // After a good save the boxes are cleared, the form is unmarked, the focus returns to the
      // type box and one save is counted.
      EXPECT_EQ(f.Caja("txtNombre").Text(), "");
      EXPECT_FALSE(f.bModificado);
      EXPECT_TRUE(f.Caja("txtTipo").HasFocus());
      EXPECT_EQ(f.grabados, 1);
      // The same key again: refused by Grabar, and by Salir's Yes, keeping what was typed.
      Escribe(f, "01", "123", "BETA");
      Pulsa(f, par, true);
      Pulsa(f, par, false);
      EXPECT_TRUE(f.IsLoaded());
      EXPECT_EQ(f.Caja("txtNombre").Text(), "BETA");
      // This second leave is answered No, so the dialog closes without writing BETA.
      Pulsa(f, par, false);
    });
    // Only ALFA reaches the table; both BETA attempts were refused.
    EXPECT_EQ(Filas(), (std::vector<std::string>{"01|123|ALFA|000000"}));
    for (const auto& m : desktop.Messages()) {
      EXPECT_EQ(m.title, kCaption);
      EXPECT_EQ(m.Icon(), m.prompt == kPregunta ? forms::mb::Question : forms::mb::Critical);
      if (m.prompt == kPregunta) {
        EXPECT_EQ(m.Buttons(), forms::mb::YesNoCancel);
      }
    }
    // The pointer is back to default after every save, the refused ones included.
    EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
  }
}

TEST_F(IngresoDetalleTest, AWriteThatFailsIsShownAndKeepsTheEntriesAndTheTable) {
  struct Caso {
    const char* nombre;
    int accion;
    bool porSalir;
  };
  const Caso casos[] = {{"nueva por Grabar", 1, false}, {"nueva por Salir", 1, true}, {"modificada", 2, false}};
  // An unlimited box lets all 41 characters reach the write, which then fails.
  const std::string largo(41, 'X');  // one more than the column holds
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ctx.dbDatos.Execute("DELETE FROM TMPF917SOCIOS");
    // The apostrophe in the number puts a quote into the key that modify mode must match.
    Inserta("02", "O'1", "GAMMA");
    const auto antes = Filas();
    frmPrueba dialogo(ctx, false);
    dialogo.sTipoSocio = "02";
    dialogo.sNumDoc = "O'1";
    // Replies in message order: Yes to the leave question when leaving, OK to the SQL error, and
    // for new rows No to the final leave.
    if (c.porSalir) desktop.Answer(MsgResult::Yes, kPregunta);
    desktop.Answer(MsgResult::OK);
    if (c.accion == 1) desktop.Answer(MsgResult::No, kPregunta);
    // Messages already raised, so the error's position is found relative to this dialog's own
    // messages.
    const std::size_t vistos = desktop.Messages().size();
    Abre(dialogo, c.accion, [&](frmPrueba& f) {
      if (c.accion == 1) Escribe(f, "03", "9", largo);
      else forms::user::Type(f.Caja("txtNombre"), largo);
      Pulsa(f, false, !c.porSalir);
      EXPECT_TRUE(f.IsLoaded());
      // A new row holds the 41 typed characters; the modified row holds 46, the 5 of GAMMA plus
      // 41.
      EXPECT_EQ(f.Caja("txtNombre").Text().size(), c.accion == 1 ? 41U : 46U);
      // The modified case closes through Unload, so no leave question is raised and none is
      // scripted.
      if (c.accion == 1) Pulsa(f, false, false);
      else f.Unload();
    });
    // When leaving by Salir, the question comes first and the error follows it.
    const auto& error = desktop.Messages().at(vistos + (c.porSalir ? 1 : 0));
    EXPECT_EQ(error.title, "Error al Ejecutar Sentencia SQL");
    EXPECT_EQ(error.Icon(), forms::mb::Critical);
    EXPECT_TRUE(error.prompt.starts_with("Error Número : ")) << error.prompt;
    // Neither the failed insert nor the failed update changed the table.
    EXPECT_EQ(Filas(), antes);
    EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
  }
}

TEST_F(IngresoDetalleTest, ModifyLoadsTheRowLocksItsKeyAndClosesAfterSaving) {
  Inserta("02", "O'1", "GAMMA");
  frmPrueba dialogo(ctx, true);
  dialogo.sTipoSocio = "02";
  dialogo.sNumDoc = "O'1";
  Abre(dialogo, 2, [&](frmPrueba& f) {
    EXPECT_EQ(f.Caja("txtNombre").Text(), "GAMMA");
    EXPECT_FALSE(f.bModificado);  // the load is guarded
    EXPECT_FALSE(f.Caja("txtTipo").Enabled());
    EXPECT_EQ(f.HelpContextID, 917);
    forms::user::Type(f.Caja("txtNombre"), "S");
    EXPECT_TRUE(f.bModificado);
    Pulsa(f, true, true);
    // In modify mode a successful save closes the dialog.
    EXPECT_FALSE(f.IsLoaded());
  });
  EXPECT_EQ(Filas(), (std::vector<std::string>{"02|O'1|GAMMAS|000000"}));
}

TEST_F(IngresoDetalleTest, TheAfterSaveStepMayCloseTheDialog) {
  // No leave click follows the save: closing after it is left to TrasGrabarNuevo.
  frmPrueba dialogo(ctx, false);
  dialogo.cierraTrasGrabar = true;
  Abre(dialogo, 1, [&](frmPrueba& f) {
    Escribe(f, "01", "7", "DELTA");
    Pulsa(f, false, true);
  });
  EXPECT_EQ(Filas(), (std::vector<std::string>{"01|7|DELTA|000000"}));
}

TEST_F(IngresoDetalleTest, AMarkerOverAHandledEventIsADesignError) {
  frmPrueba dialogo(ctx, false);
  const IngresoDetalle::Marcador otraVez[] = {{"txtNombre", forms::Event::Change}};
  const IngresoDetalle::Marcador ninguno[] = {{"txtNada", forms::Event::Change}};
  // txtNombre's Change event is already bound by the constructor, and txtNada names no control.
  EXPECT_THROW(dialogo.EnlazaMarcadores(otraVez), rt::RuntimeError);
  EXPECT_THROW(dialogo.EnlazaMarcadores(ninguno), rt::RuntimeError);
}

TEST_F(IngresoDetalleTest, TheNextCorrelativeIsTheGreatestPlusOneOrOne) {
  frmPrueba dialogo(ctx, false);
  dialogo.sRuc = kRucDemostracion;
  // An empty table gives 1.
  EXPECT_EQ(dialogo.SiguienteCorrelativo("nro_doc_socio"), 1);
  Inserta("01", "9", "A");
  Inserta("01", "10", "B");
  Inserta("02", "30", "C");
  struct Caso {
    const char* condicion;
    long siguiente;
  };
  // Read as numbers: "10" is greater than "9".
  const Caso casos[] = {{"01", 11}, {"02", 31}, {"03", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.condicion);
    EXPECT_EQ(dialogo.SiguienteCorrelativo("nro_doc_socio", {{"tipo_socio", c.condicion}}), c.siguiente);
  }
  // Without a condition every row counts, and the greatest is 30, so 31.
  EXPECT_EQ(dialogo.SiguienteCorrelativo("nro_doc_socio"), 31);
  // Another declaration's rows do not count.
  dialogo.sRuc = "20555555551";
  EXPECT_EQ(dialogo.SiguienteCorrelativo("nro_doc_socio"), 1);
  // Hoy returns the fixture's fixed clock date.
  EXPECT_EQ(dialogo.Hoy(), rt::DateTime::Serial(2006, 3, 15));
}

}  // namespace
}  // namespace zev::shell
