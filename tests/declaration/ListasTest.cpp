// The buttons under the detail lists of a new declaration: Nuevo and Modificar open the list's
// register dialog with its key members and show what it wrote, Eliminar deletes exactly the
// current row after asking, and each marks the declaration changed.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "platform/database/SqlList.h"
#include "platform/family/DataControl.h"
#include "platform/forms/Grid.h"
#include "runtime/Dates.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using ::zev::testing::kRucAlfa;

using Campos = std::vector<std::pair<std::string, db::Value>>;

// A register dialog: it records its action and key members, then writes the working table.
class Registro : public shell::DetailDialog {
 public:
  using Escribe = std::function<void(shell::Context&, const std::map<std::string, std::string, std::less<>>&)>;

  Registro(shell::Context& ctx, const std::string& nombre, const std::vector<std::string>& miembros,
           std::vector<std::string>& visto, Escribe escribe)
      : DetailDialog(ctx, nombre), miembros_(miembros), visto_(visto), escribe_(std::move(escribe)) {
    // The sheets' flags are true or false; every other member is a text.
    for (const auto& m : miembros_) {
      if (m.starts_with("bActiva")) Expose(m, banderas_[m]);
      else Expose(m, valores_[m]);
    }
  }

 protected:
  // Builds one line per load: the dialog's name, then iAccion, then each key member in the order
  // of `miembros_`, all joined by "|". It then adds the RUC the dialog received to `rucs` and, if
  // set, calls the write step. The tests compare these lines. For example, Modificar on the second
  // rent row gives "frmDetalleAlquileres|2|6|O'HARA-1".
  void Form_Load() override {
    std::string linea = Name() + "|" + std::to_string(iAccion);
    for (const auto& m : miembros_)
      linea += "|" + (banderas_.count(m) ? std::string(banderas_[m] ? "1" : "0") : valores_[m]);
    visto_.push_back(linea);
    // `rucs` is static, so it collects values across every dialog and every test case in the
    // process. Only ListasAnexasTest::SetUp clears it.
    rucs.push_back(sRuc);
    // `escribe_` is the copy the dialog got when it was built, not the fixture's current one. The
    // write step runs after the line is recorded, so a case can insert rows exactly as the dialog
    // would.
    if (escribe_) escribe_(ctx_, valores_);
  }

 public:
  // Shared by all Registro instances. A test that checks it must clear it first, as
  // ListasAnexasTest does.
  static inline std::vector<std::string> rucs;  // what each dialog received as its RUC

 private:
  // Gives the order of the values in the recorded line; an empty vector records only the name and
  // action, as "frmImportarU41|0" shows.
  std::vector<std::string> miembros_;
  // The map entries are created in the constructor and never erased, so the references handed to
  // Expose stay valid for the dialog's life.
  std::map<std::string, std::string, std::less<>> valores_;
  std::map<std::string, bool, std::less<>> banderas_;
  // A reference to the fixture's `visto_`, so the fixture must outlive every dialog it creates.
  std::vector<std::string>& visto_;
  Escribe escribe_;
};

// The key members of each register, in the router's order.
const std::map<std::string, std::vector<std::string>> kMiembros = {
    {"frmDetalleAlquileres", {"sTipoDoc", "sNumDoc"}},
    {"frmDetalleMermas", {"sIndInfTecnico", "sNumInfTecnico", "sTipDocumento", "sNumDocumento"}},
    {"frmDetalleDesmedros", {"sIndDestrucc", "sTipDocumento", "sNumDocumento", "sIndJuzPaz", "sNumDesmedro"}},
    {"frmDetalleRegalias", {"sTipDocumento", "sNumDocumento", "sFechaContrato"}},
    {"frmPerdidasExtraord", {"sNumPerdida"}},
    {"frmOperacFinancieras", {"sIndTipo", "sCorrContrato", "sTipDocumento", "sNumDocumento"}},
    {"frmRetDistribucionUtil", {"sTipoDoc", "sNumDoc", "sFecDist", "sFecPago"}},
    {"frmImportarU41", {}},
    {"frmDetVehiculos", {"sCategoria", "sPlaca"}},
    {"frmDetalleHidrocarburos", {"sNumAnexo", "sNumLote", "bActivaRei", "bActivaPerdOtrCont"}},
    {"frmDetalleMineras", {"sNumAnexo", "sNumConcesion", "bActivaRei"}},
    {"frmNoDomic", {}},
    {"frmDetalleSocios", {"sTipoSocio", "sTipoDoc", "sNumDoc"}},
    {"frmImportarSocios", {"sRegActuales"}},
};

// The buttons, grid and data control of each list.
struct Lista {
  // Name of a button array. Index 0 is Nuevo, 1 is Modificar and 2 is Eliminar; Socios and the
  // dividends list also use index 3 for their import dialog.
  const char* botones;
  const char* grilla;
  // The data control whose records the list shows. Llena and Muestra refresh and read it.
  const char* datos;
  // The working table that Inserta writes the case rows into.
  const char* tabla;
  // The register dialog the list opens; Cierra scripts its unload by this name.
  const char* dialogo;
};
const Lista kAlquileres{"cmdAlquileres", "grdAlquileres", "dtaAlquileres", "TMPF917ALQUILER", "frmDetalleAlquileres"};
const Lista kMermas{"cmdMermas", "grdMermas", "dtaMermas", "TMPF917MERMAS", "frmDetalleMermas"};
const Lista kDesmedros{"cmdDesmedros", "grdDesmedros", "dtaDesmedros", "TMPF917DESMEDROS", "frmDetalleDesmedros"};
const Lista kRegalias{"cmdRegalias", "grdRegalias", "dtaRegalias", "TMPF917REGALIAS", "frmDetalleRegalias"};
const Lista kPerdidas{"cmdPerdidasExtraord", "grdPerdidasExtraord", "dtaPerdidasExtraord", "TMPF917PEREXTRA",
                      "frmPerdidasExtraord"};
// Both operation lists use TMPF917OPERFIN. The tests keep their rows apart by ind_tipo_oper: 1 for
// this list and 2 for the next.
const Lista kAdministradas{"cmdOperAdminis", "grdOperAdministradas", "dtaOperAdministradas", "TMPF917OPERFIN",
                           "frmOperacFinancieras"};
const Lista kAdministrador{"cmdAdministradorOper", "grdAdmistOperaciones", "dtaAdministradorOper", "TMPF917OPERFIN",
                           "frmOperacFinancieras"};
// The seven lists of the first tests. Every one answers the same Nuevo, Modificar and Eliminar
// checks.
const Lista kTodas[] = {kAlquileres, kMermas, kDesmedros, kRegalias, kPerdidas, kAdministradas, kAdministrador};

// A working row of each list, its key columns given by the case.
Campos Fila(const Lista& l, Campos clave) {
  // The non-key columns are picked by table name. A table not named here gets only the key columns
  // the case gives.
  Campos resto;
  const std::string tabla = l.tabla;
  if (tabla == "TMPF917ALQUILER") resto = {{"des_nom_razon", "ARRENDADOR"}, {"mto_alquiler", "1000"}};
  if (tabla == "TMPF917MERMAS") resto = {{"des_nom_razon", "PERITO"}, {"mto_merma", "500"}};
  if (tabla == "TMPF917DESMEDROS") resto = {{"des_ape_nom", "NOTARIO"}, {"mto_desmedro", "300"}};
  if (tabla == "TMPF917REGALIAS") resto = {{"des_ape_nom", "BENEFICIARIO"}, {"mto_regalia", "700"}};
  if (tabla == "TMPF917PEREXTRA") resto = {{"mto_caso_fort", "900"}};
  if (tabla == "TMPF917OPERFIN") resto = {{"des_nom_razon", "BANCO"}, {"plazo_durac", 2}};
  // The case's key columns come first and the filler columns follow. For example, Alquileres with
  // tipo_doc 1 and nro_doc "10203040" becomes four columns ending in mto_alquiler "1000".
  clave.insert(clave.end(), resto.begin(), resto.end());
  return clave;
}

class ListasTest : public testing::DeclarationTest {
 protected:
  // Registers a factory for each dialog name in kMiembros, so any of them opened by the form is a
  // Registro with that name's key members.
  void SetUp() override {
    DeclarationTest::SetUp();
    // Makes ALFA a known taxpayer, so Nueva can begin its declaration.
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
    for (const auto& [clave, miembros] : kMiembros)
      ctx.dialogs.Register(clave, [this, clave = clave, miembros = miembros](shell::Context& c) {
        // `escribe_` is copied when the dialog is created. A case must therefore set it before
        // pressing the button, not while the dialog is open.
        return std::make_unique<Registro>(c, clave, miembros, visto_, escribe_);
      });
  }

  // Runs `mientras` on the form of a declaration begun for ALFA.
  void Nueva(const std::function<void(Frm917&)>& mientras) { ConContribuyente(kRucAlfa, mientras); }

  // A row of the open declaration in a working table.
  void Inserta(const Lista& l, const Campos& campos) {
    // These five columns tie the row to the open declaration: document type 6, the ALFA RUC,
    // period 2005, form 0917 and number 000000. Rows without them would not belong to it.
    std::vector<std::string> columnas{"TIP_DOC_D", "DOC_ID_D", "PERIODO", "FORMULARIO", "cnumero"};
    db::Params valores{6, kRucAlfa, "2005", "0917", "000000"};
    for (const auto& [c, v] : campos) {
      columnas.push_back(c);
      valores.push_back(v);
    }
    // The values are bound to placeholders, one per column, so keys such as O'HARA-1 need no
    // quoting in the SQL.
    ctx.dbDatos.Execute("INSERT INTO " + std::string(l.tabla) + " (" + db::List(columnas) + ") VALUES (" +
                            db::Marks(columnas.size()) + ")",
                        valores);
  }
  // Rows put in the table, as the list shows them once read again.
  void Llena(Frm917& f, const Lista& l, const std::vector<Campos>& filas) {
    // Rows inserted straight into the table are not shown until the data control is refreshed.
    for (const auto& fila : filas) Inserta(l, Fila(l, fila));
    f.Get<family::DataControl>(l.datos).Refresh();
  }

  // The user presses button `index` of the list; the buttons are enabled by their answer.
  static void Pulsa(Frm917& f, const Lista& l, int index) {
    // Walks up the button's containers and makes visible every tab that holds one of them. The
    // click then reaches a button the user could see.
    auto& boton = f.Get<forms::CommandButton>(l.botones, index);
    for (forms::Control* at = &boton; at->Container(); at = at->Container())
      if (auto* pestanas = dynamic_cast<forms::TabControl*>(at->Container()))
        pestanas->SetTabVisible(at->ContainerTab(), true);
    // The buttons start disabled until the list is opened, so each test enables the one it
    // presses.
    boton.SetEnabled(true);
    // `AlgunCambio` is reset right before the click. Any mark found afterwards comes from the
    // button's own handling.
    f.AlgunCambio = false;  // picking the taxpayer marked it: only the button's own mark counts
    forms::user::Click(Muestra(boton));
  }
  // The dialog closes (with or without having written).
  void Cierra(const Lista& l) {
    // Must be set before the button is pressed, because the click opens the dialog modally.
    // Registro's Form_Load records its line before the script unloads it.
    desktop.OnModal(l.dialogo, [](forms::Form& d) { d.Unload(); });
  }

  // A column of every row the list shows, in order.
  static std::vector<std::string> Muestra(const Frm917& f, const Lista& l, const char* campo) {
    // With no records, RecordCount is 0 and the result is empty; the tests use that for a list
    // that shows nothing.
    const auto& datos = f.Get<family::DataControl>(l.datos);
    std::vector<std::string> valores;
    for (int i = 0; i < datos.RecordCount(); ++i) valores.push_back(datos.Field(i, campo).text);
    return valores;
  }
  using testing::DeclarationTest::Muestra;

  // Lines of every Registro loaded while this fixture lives. The looping tests clear it for each
  // case.
  std::vector<std::string> visto_;
  // Empty by default, so dialogs write nothing unless a case sets it.
  Registro::Escribe escribe_;
};

TEST_F(ListasTest, NuevoOpensTheRegisterWithItsKindAndShowsWhatItWrote) {
  struct Caso {
    Lista lista;
    // The expected line for Nuevo: action 1 and empty keys. The operation lists are the exception,
    // because they already receive sIndTipo as 1 or 2.
    const char* visto;
    Campos fila;          // what the dialog writes
    const char* campo;    // the column the list then shows
    const char* muestra;  // in its only row
  };
  // One case per list of kTodas; each checks Nuevo on an empty declaration.
  const Caso casos[] = {
      {kAlquileres, "frmDetalleAlquileres|1||", {{"tipo_doc", 1}, {"nro_doc", "10203040"}}, "nro_doc", "10203040"},
      {kMermas, "frmDetalleMermas|1||||",
       {{"ind_inf_tecnico", 1}, {"num_inf_tecnico", "IT-1"}, {"tip_documento", 1}, {"num_documento", "111"}},
       "num_inf_tecnico", "IT-1"},
      {kDesmedros, "frmDetalleDesmedros|1|||||",
       {{"num_corr_desm", 1}, {"ind_destruccion", 1}, {"tip_documento", 1}, {"num_documento", "222"},
        {"id_juzg_paz", ""}},
       "num_documento", "222"},
      {kRegalias, "frmDetalleRegalias|1|||",
       {{"tip_documento", 1}, {"num_documento", "333"}, {"fec_contrato", "2005-03-04"}}, "num_documento", "333"},
      {kPerdidas, "frmPerdidasExtraord|1|", {{"num_corr_perd", 1}}, "num_corr_perd", "1"},
      {kAdministradas, "frmOperacFinancieras|1|1|||",
       {{"ind_tipo_oper", 1}, {"correl_cont", 7}, {"tip_documento", 6}, {"num_documento", "20100000001"}},
       "correl_cont", "7"},
      {kAdministrador, "frmOperacFinancieras|1|2|||",
       {{"ind_tipo_oper", 2}, {"correl_cont", 8}, {"tip_documento", 6}, {"num_documento", "20100000001"}},
       "correl_cont", "8"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lista.botones);
    visto_.clear();
    // Captures `c` by reference; it is valid because the dialog opens inside the same loop
    // iteration.
    escribe_ = [&](shell::Context&, const auto&) { Inserta(c.lista, Fila(c.lista, c.fila)); };
    Nueva([&](Frm917& f) {
      // Scripts the dialog's unload before Nuevo opens it.
      Cierra(c.lista);
      Pulsa(f, c.lista, 0);
      EXPECT_TRUE(f.AlgunCambio);
      EXPECT_EQ(visto_, std::vector<std::string>{c.visto});
      // The written row must appear only in the pressed list. This holds even for the two
      // operation lists that share a table.
      for (const auto& l : kTodas) {
        const bool suya = std::string(l.botones) == c.lista.botones;
        EXPECT_EQ(Muestra(f, l, c.campo), suya ? std::vector<std::string>{c.muestra} : std::vector<std::string>{})
            << l.botones;
      }
    });
    // Every scripted dialog and answer must have been consumed.
    EXPECT_TRUE(desktop.AllUsed());
  }
}

// Nuevo reads its list again even when the dialog writes nothing, so a row added meanwhile shows
// up.
TEST_F(ListasTest, ACancelledRegisterStillReadsTheListAgain) {
  Nueva([&](Frm917& f) {
    // A row the list has not read yet.
    Inserta(kMermas, Fila(kMermas, {{"ind_inf_tecnico", 1}, {"num_inf_tecnico", "IT-9"}, {"tip_documento", 1},
                                    {"num_documento", "9"}}));
    // The row was inserted without a refresh, so the list does not show it yet.
    EXPECT_TRUE(Muestra(f, kMermas, "num_inf_tecnico").empty());
    Cierra(kMermas);
    Pulsa(f, kMermas, 0);
    EXPECT_EQ(Muestra(f, kMermas, "num_inf_tecnico"), std::vector<std::string>{"IT-9"});
  });
}

TEST_F(ListasTest, ModificarHandsTheCurrentRowsKeys) {
  struct Caso {
    Lista lista;
    std::vector<Campos> filas;
    int actual;
    const char* visto;
  };
  const Caso casos[] = {
      {kAlquileres, {{{"tipo_doc", 1}, {"nro_doc", "1"}}, {{"tipo_doc", 6}, {"nro_doc", "O'HARA-1"}}}, 1,
       "frmDetalleAlquileres|2|6|O'HARA-1"},
      {kMermas,
       {{{"ind_inf_tecnico", 2}, {"num_inf_tecnico", "IT-2"}, {"tip_documento", 1}, {"num_documento", "44"}}}, 0,
       "frmDetalleMermas|2|2|IT-2|1|44"},
      {kDesmedros,
       {{{"num_corr_desm", 3}, {"ind_destruccion", 2}, {"tip_documento", 1}, {"num_documento", "55"},
         {"id_juzg_paz", "JUZ-1"}}},
       0, "frmDetalleDesmedros|2|2|1|55|JUZ-1|3"},
      {kRegalias,
       {{{"tip_documento", 1}, {"num_documento", "66"}, {"fec_contrato", rt::DateTime::Serial(2005, 3, 4)}}}, 0,
       "frmDetalleRegalias|2|1|66|04/03/2005"},
      {kPerdidas, {{{"num_corr_perd", 4}}}, 0, "frmPerdidasExtraord|2|4"},
      {kAdministrador,
       {{{"ind_tipo_oper", 2}, {"correl_cont", 5}, {"tip_documento", 6}, {"num_documento", "20100000001"}}}, 0,
       "frmOperacFinancieras|2|2|5|6|20100000001"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lista.botones);
    visto_.clear();
    // Nothing is written: the case checks only what the dialog received.
    escribe_ = {};
    Nueva([&](Frm917& f) {
      Llena(f, c.lista, c.filas);
      // Chooses which row Modificar hands over.
      f.Get<forms::Grid>(c.lista.grilla).SetRow(c.actual);
      Cierra(c.lista);
      Pulsa(f, c.lista, 1);
      EXPECT_TRUE(f.AlgunCambio);
    });
    // `visto_` is checked after the form is done, so it holds every line recorded during the case.
    EXPECT_EQ(visto_, std::vector<std::string>{c.visto});
  }
}

TEST_F(ListasTest, AnEmptyListOpensNothingAndHasNothingToDelete) {
  for (const auto& l : kTodas) {
    SCOPED_TRACE(l.botones);
    // Alquileres has its own wording for the empty list; the other six lists share one.
    const std::string aviso = std::string(l.botones) == "cmdAlquileres" ? "No existen registros para eliminar."
                                                                        : "Tiene que seleccionar registro a eliminar.";
    Nueva([&](Frm917& f) {
      // Modificar on an empty list must open no dialog and show no message, since no answer is
      // queued yet.
      Pulsa(f, l, 1);  // no dialog is scripted: opening one would fail
      desktop.Answer(forms::MsgResult::OK, aviso);
      Pulsa(f, l, 2);
      // Neither refused button marks the declaration changed.
      EXPECT_FALSE(f.AlgunCambio);
    });
    ASSERT_FALSE(desktop.Messages().empty());
    EXPECT_EQ(desktop.Messages().back().title, "Error");
    EXPECT_TRUE(desktop.AllUsed());
  }
  // No register opened for any of the seven lists.
  EXPECT_TRUE(visto_.empty());
}

TEST_F(ListasTest, AnsweringNoDeletesNothing) {
  Nueva([&](Frm917& f) {
    Llena(f, kMermas,
          {{{"ind_inf_tecnico", 1}, {"num_inf_tecnico", "A"}, {"tip_documento", 1}, {"num_documento", "1"}},
           {{"ind_inf_tecnico", 1}, {"num_inf_tecnico", "B"}, {"tip_documento", 1}, {"num_documento", "1"}}});
    // Row 1, so the test can also check that the current row survives a No.
    f.Get<forms::Grid>(kMermas.grilla).SetRow(1);
    desktop.Answer(forms::MsgResult::No, "Desea eliminar los datos de la merma ?");
    Pulsa(f, kMermas, 2);
    EXPECT_EQ(Muestra(f, kMermas, "num_inf_tecnico"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(f.Get<forms::Grid>(kMermas.grilla).Row(), 1);
    EXPECT_FALSE(f.AlgunCambio);
    // The busy pointer, if one was shown, is restored even when nothing is deleted.
    EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
  });
  const auto& m = desktop.Messages().back();
  EXPECT_EQ(m.title, Frm917::kCaption);
  // The deletion question defaults to No (DefaultButton2).
  EXPECT_EQ(m.style, forms::mb::YesNo | forms::mb::Question | forms::mb::DefaultButton2);
}

TEST_F(ListasTest, YesDeletesOnlyTheCurrentRow) {
  struct Caso {
    Lista lista;
    const char* pregunta;
    std::vector<Campos> filas;
    int actual;
    const char* campo;  // tells the rows apart
    std::vector<std::string> quedan;
    // Either the other list of the same table or an unrelated one. `quedanOtra` is what that list
    // must show both before and after the delete.
    Lista otra;  // a list of the same table that keeps its rows
    std::vector<std::string> quedanOtra;
  };
  // Desmedro columns other than the correlative; both desmedro rows share them, so only
  // num_corr_desm tells them apart.
  const Campos juez = {{"ind_destruccion", 2}, {"tip_documento", 1}, {"num_documento", "77"}, {"id_juzg_paz", "J-1"}};
  const auto desmedro = [&](int corr, const Campos& resto) {
    Campos c{{"num_corr_desm", corr}};
    c.insert(c.end(), resto.begin(), resto.end());
    return c;
  };
  const auto operacion = [](int tipo) {
    return Campos{{"ind_tipo_oper", tipo}, {"correl_cont", 1}, {"tip_documento", 6}, {"num_documento", "20100000001"}};
  };
  // Takes the day first, then the month. For example, regalia(2, 1, ...) is 2 January and
  // regalia(1, 2, ...) is 1 February.
  const auto regalia = [](int dia, int mes, const char* doc) {
    return Campos{{"tip_documento", 1}, {"num_documento", doc}, {"fec_contrato", rt::DateTime::Serial(2005, mes, dia)}};
  };
  // Each pair of rows differs in one key column only, so deleting more than the current row would
  // show in `quedan`.
  const Caso casos[] = {
      {kDesmedros, "Desea eliminar los datos del desmedro ?", {desmedro(1, juez), desmedro(2, juez)}, 1,
       "num_corr_desm", {"1"}, kMermas, {}},
      // A document left Null matches its own Null.
      {kAdministradas, "Desea eliminar los datos de la operacion ?",
       {{{"ind_tipo_oper", 1}, {"correl_cont", 1}}, {{"ind_tipo_oper", 1}, {"correl_cont", 2}}}, 0, "correl_cont",
       {"2"}, kAdministrador, {}},
      {kAdministrador, "Desea eliminar los datos de la operacion ?", {operacion(1), operacion(2)}, 0,
       "ind_tipo_oper", {}, kAdministradas, {"1"}},
      {kAdministradas, "Desea eliminar los datos de la operacion ?", {operacion(1), operacion(2)}, 0,
       "ind_tipo_oper", {}, kAdministrador, {"2"}},
      {kAlquileres, "Desea eliminar los datos del alquiler ?",
       {{{"tipo_doc", 6}, {"nro_doc", "O'HARA-1"}}, {{"tipo_doc", 6}, {"nro_doc", "O'HARA-2"}}}, 0, "nro_doc",
       {"O'HARA-2"}, kMermas, {}},
      {kRegalias, "Desea eliminar los datos de la regalía ?",
       {regalia(2, 1, "9"), regalia(1, 2, "9")}, 1, "fec_contrato", {"02/01/2005"}, kMermas, {}},
      {kPerdidas, "Desea eliminar los datos de la pérdida extraordinaria ?",
       {{{"num_corr_perd", 1}}, {{"num_corr_perd", 2}}}, 1, "num_corr_perd", {"1"}, kMermas, {}},
      {kMermas, "Desea eliminar los datos de la merma ?",
       {{{"ind_inf_tecnico", 1}, {"num_inf_tecnico", "A"}, {"tip_documento", 1}, {"num_documento", "1"}},
        {{"ind_inf_tecnico", 1}, {"num_inf_tecnico", "A"}, {"tip_documento", 1}, {"num_documento", "2"}}},
       0, "num_documento", {"2"}, kDesmedros, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.lista.botones) + " " + std::to_string(c.actual));
    Nueva([&](Frm917& f) {
      Llena(f, c.lista, c.filas);
      // Reads the other list before the delete, so the later check can show that the delete did
      // not touch it.
      f.Get<family::DataControl>(c.otra.datos).Refresh();
      const auto otraAntes = Muestra(f, c.otra, c.campo);
      f.Get<forms::Grid>(c.lista.grilla).SetRow(c.actual);
      desktop.Answer(forms::MsgResult::Yes, c.pregunta);
      Pulsa(f, c.lista, 2);
      EXPECT_EQ(Muestra(f, c.lista, c.campo), c.quedan);
      f.Get<family::DataControl>(c.otra.datos).Refresh();
      EXPECT_EQ(Muestra(f, c.otra, c.campo), c.quedanOtra);
      // Compares the reading taken before the delete with the expected rows, so the other list was
      // already in that state.
      EXPECT_EQ(otraAntes, c.quedanOtra);
      EXPECT_TRUE(f.AlgunCambio);
    });
    EXPECT_TRUE(desktop.AllUsed());
  }
}

TEST_F(ListasTest, AFailingDeleteIsShownAndTheListKeepsItsRows) {
  Nueva([&](Frm917& f) {
    Llena(f, kPerdidas, {{{"num_corr_perd", 1}}, {{"num_corr_perd", 2}}});
    // A temporary trigger aborts every delete on this table, which makes the form's delete fail.
    ctx.dbDatos.Execute(
        "CREATE TEMP TRIGGER bloquea BEFORE DELETE ON TMPF917PEREXTRA BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
    f.Get<forms::Grid>(kPerdidas.grilla).SetRow(1);
    desktop.Answer(forms::MsgResult::Yes, "Desea eliminar los datos de la pérdida extraordinaria ?");
    // Answers the error message that the failed delete shows.
    desktop.Answer(forms::MsgResult::OK);
    Pulsa(f, kPerdidas, 2);
    EXPECT_EQ(Muestra(f, kPerdidas, "num_corr_perd"), (std::vector<std::string>{"1", "2"}));
    // After a failed delete the grid stays on the row the user had chosen.
    EXPECT_EQ(f.Get<forms::Grid>(kPerdidas.grilla).Row(), 1);
    EXPECT_FALSE(f.AlgunCambio);
    // Dropped inside the case, so later statements in the same connection can delete again.
    ctx.dbDatos.Execute("DROP TRIGGER bloquea");
  });
  const auto& m = desktop.Messages().back();
  // Only the start of the prompt is checked; the rest carries the database's error text.
  EXPECT_TRUE(m.prompt.starts_with("Error Número : ")) << m.prompt;
  EXPECT_EQ(m.title, "Error al Ejecutar Sentencia SQL");
  EXPECT_EQ(m.Icon(), forms::mb::Critical);
}

// ---- the answers that open and close the six lists ----

struct Respuesta {
  Lista lista;
  // Name of an option pair. Index 1 is Si, which opens the list; index 0 is No, which empties and
  // closes it.
  const char* par;
  // Asked only when No is chosen while the list has rows.
  const char* confirmacion;
  // True only for the extraordinary losses: in the tests below, only that pair marks the
  // declaration changed when an answer is clicked.
  bool marcaCambio;
  Campos fila;  // a row of the list; a second differs in `varia`
  // The column the second row changes, and the column Muestra reads to count the rows.
  const char* varia;
};

const Campos kMerma{{"ind_inf_tecnico", 1}, {"num_inf_tecnico", "A"}, {"tip_documento", 1}, {"num_documento", "1"}};
const Respuesta kRespuestas[] = {
    {kMermas, "OptMermas",
     "Usted tiene registrado detalle de Mermas. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
     false, kMerma, "num_documento"},
    {kDesmedros, "OptDesmedros",
     "Usted tiene registrado detalle de Desmedros. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
     false,
     {{"num_corr_desm", 1}, {"ind_destruccion", 1}, {"tip_documento", 1}, {"num_documento", "1"}, {"id_juzg_paz", ""}},
     "num_corr_desm"},
    {kRegalias, "OptRegalias",
     "Usted tiene registrado detalle de Regalías. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
     false, {{"tip_documento", 1}, {"num_documento", "1"}, {"fec_contrato", "2005-03-04"}}, "num_documento"},
    {kPerdidas, "OptPerdidaExtraord",
     "Usted tiene registrado detalle de Pérdidas Extraordinarias. Si selecciona NO se eliminarán los registros. "
     "¿Desea continuar?",
     true, {{"num_corr_perd", 1}}, "num_corr_perd"},
    {kAdministradas, "OptOperFinAdmin",
     "Usted tiene registrado detalle de operaciones. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
     false, {{"ind_tipo_oper", 1}, {"correl_cont", 1}}, "correl_cont"},
    {kAdministrador, "OptOperAdminFin",
     "Usted tiene registrado detalle de operaciones administradas. Si selecciona NO se eliminarán los registros. "
     "¿Desea continuar?",
     false, {{"ind_tipo_oper", 2}, {"correl_cont", 1}}, "correl_cont"},
};

// The list's buttons and grid: all enabled, or all disabled.
bool Abierta(const Frm917& f, const Lista& l) {
  // Checks the grid and buttons 0 to 2; a fourth button, where one exists, is not checked.
  bool todos = f.Get<forms::Control>(l.grilla).Enabled();
  for (int i = 0; i < 3; ++i) todos = todos && f.Get<forms::Control>(l.botones, i).Enabled();
  return todos;
}
// Not the negation of Abierta: a list with some controls enabled and others disabled is neither
// open nor closed.
bool Cerrada(const Frm917& f, const Lista& l) {
  bool alguno = f.Get<forms::Control>(l.grilla).Enabled();
  for (int i = 0; i < 3; ++i) alguno = alguno || f.Get<forms::Control>(l.botones, i).Enabled();
  return !alguno;
}

class RespuestasDeListaTest : public ListasTest {
 protected:
  // Two rows of the answer's list, and for an operation list one of the other kind.
  void DosFilas(Frm917& f, const Respuesta& r) {
    // Copies the row and changes `varia` to "2" if it holds text, else to 2. For example, Mermas
    // num_documento "1" becomes "2", and Desmedros num_corr_desm 1 becomes 2.
    Campos segunda = r.fila;
    for (auto& [c, v] : segunda)
      if (c == r.varia) v = v.IsText() ? db::Value("2") : db::Value(2);
    Llena(f, r.lista, {r.fila, segunda});
    // For an operation list, a third row of the other type goes into the shared table without a
    // refresh. Emptying one list must leave it there.
    if (std::string(r.lista.tabla) == "TMPF917OPERFIN") {
      // The first column of each operation row is ind_tipo_oper, so its value gives the type.
      const int otra = r.fila[0].second.Integer() == 1 ? 2 : 1;
      Inserta(r.lista, Fila(r.lista, {{"ind_tipo_oper", otra}, {"correl_cont", 9}}));
    }
  }
  void Responde(Frm917& f, const Respuesta& r, int index) {
    forms::user::Click(Muestra(Opcion(f, r.par, index)));
  }
  // Counts every row of the table, whatever declaration it belongs to.
  long Filas(const std::string& tabla) {
    return static_cast<long>(ctx.dbDatos.Query("SELECT COUNT(*) FROM " + tabla).First()[0].Integer());
  }
};

TEST_F(RespuestasDeListaTest, SiOpensTheListAndAConfirmedNoEmptiesAndClosesIt) {
  for (const auto& r : kRespuestas) {
    SCOPED_TRACE(r.par);
    Nueva([&](Frm917& f) {
      // The buttons start disabled before Si is chosen.
      for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.Get<forms::Control>(r.lista.botones, i).Enabled());
      DosFilas(f, r);
      f.AlgunCambio = false;
      // Choosing Si enables the list's grid and all three buttons.
      Responde(f, r, 1);
      EXPECT_TRUE(Abierta(f, r.lista));
      EXPECT_EQ(f.AlgunCambio, r.marcaCambio);

      f.AlgunCambio = false;
      desktop.Answer(forms::MsgResult::Yes, r.confirmacion);
      Responde(f, r, 0);
      // A confirmed No deletes the list's rows and disables its controls.
      EXPECT_TRUE(Muestra(f, r.lista, r.varia).empty());
      EXPECT_TRUE(Cerrada(f, r.lista));
      EXPECT_EQ(f.AlgunCambio, r.marcaCambio);
      // The other kind of operations keeps its row.
      EXPECT_EQ(Filas(r.lista.tabla), std::string(r.lista.tabla) == "TMPF917OPERFIN" ? 1 : 0);
    });
    EXPECT_TRUE(desktop.AllUsed());
    const auto& m = desktop.Messages().back();
    EXPECT_EQ(m.title, Frm917::kCaption);
    // Unlike Eliminar, this question has no DefaultButton2.
    EXPECT_EQ(m.style, forms::mb::YesNo | forms::mb::Question);
  }
}

TEST_F(RespuestasDeListaTest, DecliningChoosesSiAgainAndKeepsTheRows) {
  for (const auto& r : kRespuestas) {
    SCOPED_TRACE(r.par);
    Nueva([&](Frm917& f) {
      DosFilas(f, r);
      Responde(f, r, 1);
      f.AlgunCambio = false;
      // Declines the confirmation that choosing No asks for.
      desktop.Answer(forms::MsgResult::No, r.confirmacion);
      Responde(f, r, 0);
      // Declining puts the option back on Si and keeps the list open with both rows.
      EXPECT_TRUE(Opcion(f, r.par, 1).Value());
      EXPECT_FALSE(Opcion(f, r.par, 0).Value());
      EXPECT_EQ(Muestra(f, r.lista, r.varia).size(), 2U);
      EXPECT_TRUE(Abierta(f, r.lista));
      EXPECT_EQ(f.AlgunCambio, r.marcaCambio);  // the Si chosen again marks as Si does
    });
    EXPECT_TRUE(desktop.AllUsed());
  }
}

TEST_F(RespuestasDeListaTest, NoOnAnEmptyListAsksNothingAndClosesIt) {
  for (const auto& r : kRespuestas) {
    SCOPED_TRACE(r.par);
    Nueva([&](Frm917& f) {
      Responde(f, r, 1);
      Responde(f, r, 0);  // no answer is scripted: a question would fail
      EXPECT_TRUE(Cerrada(f, r.lista));
    });
  }
}

// The list is read again and closed with No chosen; its rows still show.
TEST_F(RespuestasDeListaTest, AFailingDeleteIsShownAndTheRowsStay) {
  const auto& r = kRespuestas[0];
  Nueva([&](Frm917& f) {
    DosFilas(f, r);
    Responde(f, r, 1);
    // Created after Si, so only the delete caused by choosing No fails.
    ctx.dbDatos.Execute(
        "CREATE TEMP TRIGGER bloquea BEFORE DELETE ON TMPF917MERMAS BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
    desktop.Answer(forms::MsgResult::Yes, r.confirmacion);
    // Answers the error message shown by the failed delete.
    desktop.Answer(forms::MsgResult::OK);
    Responde(f, r, 0);
    EXPECT_EQ(Muestra(f, r.lista, r.varia).size(), 2U);
    // After the failure No stays chosen and the list is closed, but its rows remain.
    EXPECT_TRUE(Opcion(f, r.par, 0).Value());
    EXPECT_TRUE(Cerrada(f, r.lista));
    ctx.dbDatos.Execute("DROP TRIGGER bloquea");
  });
  const auto& m = desktop.Messages().back();
  EXPECT_TRUE(m.prompt.starts_with("Error Número : ")) << m.prompt;
  EXPECT_EQ(m.title, "Error al Ejecutar Sentencia SQL");
}

// ---- the lists with more to do ----

const Lista kDividendos{"cmdDistribucion", "grdDistribucion", "dtaDistribucionUtilidades", "TMPF917REDUIT",
                        "frmRetDistribucionUtil"};
const Lista kVehiculos{"cmdVehiculos", "grdVehiculos", "dtaVehiculos", "TMPF917VEHIC", "frmDetVehiculos"};
const Lista kHidrocarburos{"cmdHidrocarburos", "grdHidrocarburos", "dtaHidrocarburos", "TMPF917HIDROCAR",
                           "frmDetalleHidrocarburos"};
const Lista kMineria{"cmdMineria", "grdMineria", "dtaMineria", "TMPF917MINERIA", "frmDetalleMineras"};
// Its grid name is spelled as it stands.
const Lista kSocios{"cmdSocios", "grdPricipalesSocios", "dtaSocios", "TMPF917SOCIOS", "frmDetalleSocios"};
// Unlike the other lists, its table is F917NODOMIC, not a TMP working table.
const Lista kNoDomiciliados{"cmdNoDomic", "grdGastos", "dtaNoDomiciliados", "F917NODOMIC", "frmNoDomic"};

class ListasAnexasTest : public ListasTest {
 protected:
  void SetUp() override {
    ListasTest::SetUp();
    // `Registro::rucs` is static, so it is emptied before each test that checks it.
    Registro::rucs.clear();
  }
  static std::string Texto(const Frm917& f, const char* caja) { return f.Get<forms::TextBox>(caja).Text(); }
  static int Actual(const Frm917& f, const Lista& l) { return f.Get<forms::Grid>(l.grilla).Row(); }
  // Rows put in a working table, and the list bound as its tab binds it.
  void Liga(Frm917& f, const Lista& l) {
    auto& datos = f.Get<family::DataControl>(l.datos);
    // Filters only by the taxpayer's RUC, and the source and database are set before the refresh.
    datos.SetRecordSource("SELECT * FROM " + std::string(l.tabla) + " WHERE DOC_ID_D = ?", {kRucAlfa});
    datos.SetDatabase(&ctx.dbDatos);
    datos.Refresh();
  }
};

TEST_F(ListasAnexasTest, ThePartnersAreFiftyAtMost) {
  // A running counter that gives every partner a different document number.
  int documento = 10000000;
  const auto socios = [&](Frm917& f, int n) {
    for (int i = 1; i <= n; ++i)
      Inserta(kSocios, {{"tipo_socio", "01"}, {"tipo_doc_socio", 1}, {"nro_doc_socio", std::to_string(++documento)},
                        {"des_nom_razon", "SOCIO"}});
    f.Get<family::DataControl>(kSocios.datos).Refresh();
  };
  Nueva([&](Frm917& f) {
    // Modificar on an empty list refuses with a critical message and opens nothing.
    desktop.Answer(forms::MsgResult::OK, " No existen registros para modificar");
    Pulsa(f, kSocios, 1);
    EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical);
    socios(f, 12);
    desktop.OnModal("frmImportarSocios", [](forms::Form& d) { d.Unload(); });
    // The import dialog receives sRegActuales as "12", the number of partners already in the list.
    Pulsa(f, kSocios, 3);
    socios(f, 37);
    Cierra(kSocios);
    // 12 + 37 = 49 partners, so Nuevo still opens the register ("frmDetalleSocios|1|||").
    Pulsa(f, kSocios, 0);  // 49: one more
    socios(f, 1);
    desktop.Answer(forms::MsgResult::OK, " Solo deben registrarse los 50 principales socios. Estan registrados 50");
    // At 50 partners Nuevo shows the limit message instead of opening a dialog.
    Pulsa(f, kSocios, 0);
    EXPECT_EQ(desktop.Messages().back().title, Frm917::kCaption);
  });
  EXPECT_EQ(visto_, (std::vector<std::string>{"frmImportarSocios|0|12", "frmDetalleSocios|1|||"}));
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(ListasAnexasTest, TheHydrocarbonSheetsHandTheirNumberAndFlagsAndShowTheirTotal) {
  const auto hoja = [](int n, const char* lote, db::Value impuesto) {
    return Campos{{"nro_anexo", n}, {"nro_lote", lote}, {"mto_imp_renta", std::move(impuesto)}};
  };
  Nueva([&](Frm917& f) {
    // An empty list: the question is asked all the same, and the total is "0".
    f.Get<forms::TextBox>("txtTotalHidrocar").SetText("9");
    // Even with no rows the question is asked, and answering Yes sets the total to "0" in place of
    // the "9" put there.
    desktop.Answer(forms::MsgResult::Yes, "Desea eliminar los datos del lote ?");
    Pulsa(f, kHidrocarburos, 2);
    EXPECT_EQ(Texto(f, "txtTotalHidrocar"), "0");

    // The third sheet's tax is Null. The total below, 1,234,567 + 1,000 = 1,235,567, leaves it
    // out.
    for (const auto& h : {hoja(1, "L-1", "1234567"), hoja(2, "L-2", "1000"), hoja(3, "L-3", db::Value{})})
      Inserta(kHidrocarburos, h);
    f.Get<family::DataControl>(kHidrocarburos.datos).Refresh();
    // With option 0 chosen and box 276 at "0", Nuevo hands bActivaRei as 1 and bActivaPerdOtrCont
    // as 0. It also hands sNumAnexo "3" with three sheets present.
    Opcion(f, "OptContMonExt", 0).SetValue(true);
    Caja(f, 276).SetText("0");
    Cierra(kHidrocarburos);
    Pulsa(f, kHidrocarburos, 0);
    EXPECT_EQ(Texto(f, "txtTotalHidrocar"), "1,235,567");
    EXPECT_TRUE(f.AlgunCambio);

    // With option 1 and box 276 at "2", Modificar on row 1 hands "2|L-2|0|1", so both flags flip.
    Opcion(f, "OptContMonExt", 1).SetValue(true);
    Caja(f, 276).SetText("2");
    f.Get<forms::Grid>(kHidrocarburos.grilla).SetRow(1);
    Cierra(kHidrocarburos);
    Pulsa(f, kHidrocarburos, 1);

    f.Get<forms::TextBox>("txtTotalHidrocar").SetText("viejo");
    desktop.Answer(forms::MsgResult::No, "Desea eliminar los datos del lote ?");
    Pulsa(f, kHidrocarburos, 2);
    // Answering No leaves the total text as it was, so the total is recomputed only after a delete
    // is confirmed.
    EXPECT_EQ(Texto(f, "txtTotalHidrocar"), "viejo");
    EXPECT_EQ(desktop.Messages().back().style, forms::mb::YesNo | forms::mb::Question | forms::mb::DefaultButton2);
  });
  EXPECT_EQ(visto_, (std::vector<std::string>{"frmDetalleHidrocarburos|1|3||1|0", "frmDetalleHidrocarburos|2|2|L-2|0|1"}));
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(ListasAnexasTest, TheMiningSheetsShowTheirBalances) {
  Nueva([&](Frm917& f) {
    // The first sheet has no contributor balance, so the contributor total below is "0" from the
    // second sheet's "0" alone.
    Inserta(kMineria, {{"nro_anexo", 4}, {"nro_concesion", "C-1"}, {"mto_sld_fa_fis", "500"}});
    Inserta(kMineria, {{"nro_anexo", 7}, {"nro_concesion", "C-2"}, {"mto_sld_fa_fis", "700"}, {"mto_sld_fa_con", "0"}});
    f.Get<family::DataControl>(kMineria.datos).Refresh();
    f.Get<forms::Grid>(kMineria.grilla).SetRow(1);
    Cierra(kMineria);
    Pulsa(f, kMineria, 1);
    // The two tax-authority balances are added: 500 + 700 = 1,200.
    EXPECT_EQ(Texto(f, "txtSaldoFavorFisco"), "1,200");
    EXPECT_EQ(Texto(f, "txtSaldoFavorContrib"), "0");
  });
  // Modificar on row 1 hands annex 7, concession C-2 and bActivaRei 0.
  EXPECT_EQ(visto_, std::vector<std::string>{"frmDetalleMineras|2|7|C-2|0"});
}

// Dividends and vehicles go back to the row they were at after Modificar, and to the first
// after anything else; they say why they cannot go on.
TEST_F(ListasAnexasTest, DividendsAndVehiclesKeepTheirPlace) {
  // Every dividend row shares the distribution date of 1 March 2005 and differs only in document
  // and payment month.
  const auto dividendo = [](const char* doc, int mesPago) {
    return Campos{{"semana", 0}, {"tipo_doc", 1}, {"nro_doc", doc}, {"des_nom_razon", "ACCIONISTA"},
                  {"fec_dist_div", rt::DateTime::Serial(2005, 3, 1)}, {"mto_imp_base", "1000"},
                  {"mto_retenc", "41"}, {"fec_pago", rt::DateTime::Serial(2005, mesPago, 15)}};
  };
  Nueva([&](Frm917& f) {
    Liga(f, kDividendos);
    // On an empty list Modificar and Eliminar each show their own error, and neither opens a
    // dialog.
    for (const auto& [boton, aviso] : {std::pair{1, "No existen datos para modificar."},
                                       std::pair{2, "No existen datos para eliminar."}}) {
      desktop.Answer(forms::MsgResult::OK, aviso);
      Pulsa(f, kDividendos, boton);
      EXPECT_EQ(desktop.Messages().back().title, "Error");
    }
    // Rows 0 and 1 share document 111 and differ only in the payment month, April or May.
    for (const auto& d : {dividendo("111", 4), dividendo("111", 5), dividendo("222", 4)}) Inserta(kDividendos, d);
    f.Get<family::DataControl>(kDividendos.datos).Refresh();
    f.Get<forms::Grid>(kDividendos.grilla).SetRow(2);
    Cierra(kDividendos);
    Pulsa(f, kDividendos, 1);
    // After Modificar the grid goes back to the row it was at.
    EXPECT_EQ(Actual(f, kDividendos), 2);
    desktop.OnModal("frmImportarU41", [](forms::Form& d) { d.Unload(); });
    Pulsa(f, kDividendos, 3);
    // After the import the grid goes back to the first row.
    EXPECT_EQ(Actual(f, kDividendos), 0);

    // Only the row with that document and both dates goes.
    f.Get<forms::Grid>(kDividendos.grilla).SetRow(1);
    desktop.Answer(forms::MsgResult::Yes, "¿ Esta seguro de eliminar el registro ? ");
    // Deletes row 1, the May payment of 111. The April row with the same document must stay.
    Pulsa(f, kDividendos, 2);
    // The dividends question has only YesNo, while the vehicles question below adds Question.
    EXPECT_EQ(desktop.Messages().back().style, forms::mb::YesNo);
    EXPECT_EQ(Muestra(f, kDividendos, "nro_doc"), (std::vector<std::string>{"111", "222"}));
    EXPECT_EQ(Muestra(f, kDividendos, "fec_pago"), (std::vector<std::string>{"15/04/2005", "15/04/2005"}));
    EXPECT_EQ(Actual(f, kDividendos), 0);

    Liga(f, kVehiculos);
    // Both vehicles share the plate, so only the category tells the deleted one from the kept one.
    Inserta(kVehiculos, {{"semana", 0}, {"cod_categ", "A2"}, {"des_placa", "AB-1234"}, {"des_marca", "MARCA"}});
    Inserta(kVehiculos, {{"semana", 0}, {"cod_categ", "A3"}, {"des_placa", "AB-1234"}, {"des_marca", "MARCA"}});
    f.Get<family::DataControl>(kVehiculos.datos).Refresh();
    f.Get<forms::Grid>(kVehiculos.grilla).SetRow(1);
    desktop.Answer(forms::MsgResult::Yes, "¿ Esta seguro de eliminar el registro ? ");
    Pulsa(f, kVehiculos, 2);
    EXPECT_EQ(desktop.Messages().back().style, forms::mb::YesNo | forms::mb::Question);
    EXPECT_EQ(Muestra(f, kVehiculos, "cod_categ"), std::vector<std::string>{"A2"});
  });
  EXPECT_EQ(visto_, (std::vector<std::string>{"frmRetDistribucionUtil|2|1|222|01/03/2005|15/04/2005",
                                              "frmImportarU41|0"}));
  EXPECT_TRUE(desktop.AllUsed());
}

class NoDomiciliadosTest : public ListasAnexasTest {
 protected:
  void SetUp() override {
    ListasAnexasTest::SetUp();
    revisaIdentificacion_ = false;  // the beneficiaries' tab is reached without answering the first
    // Adds a PARAM row naming the country US; every beneficiary in these tests uses that country.
    ctx.dbDatos.Execute("INSERT INTO PARAM VALUES ('976', 'US', 'ESTADOS UNIDOS DE AMERICA', '000')");
  }
  // The beneficiaries' tab, entered as the user does: its list is read then.
  static void AlaLista(Frm917& f) {
    // The main tab is entered before SSTab4's tab, because that sub-tab sits inside it.
    Entra(f, 5);
    Sub(f, "SSTab4", 3);
  }
  void Gasto(const char* tabla, const std::string& ruc, const std::string& doc) {
    // An expense row tied to a beneficiary by RUC and document number; both are bound as
    // parameters.
    ctx.dbDatos.Execute("INSERT INTO " + std::string(tabla) +
                            " (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, cod_denom, cnumero)"
                            " VALUES (6, ?, '2005', '0917', 0, '1', ?, '01', '0')",
                        {ruc, doc});
  }
  // Returns the first column of the first row, so it is meant for COUNT queries.
  long Filas(const std::string& sql) {
    return static_cast<long>(ctx.dbDatos.Query(sql).First()[0].Integer());
  }
};

// The rows are stored once the taxpayer is picked, as the register stores them for the form.
TEST_F(NoDomiciliadosTest, NuevoAndModificarHandTheRowProgramWide) {
  Nueva([&](Frm917& f) {
    // Stored after the declaration is begun, so the list reads it when its tab is entered.
    NoDomiciliado(kRucAlfa, "ZETA CORP", "US", "", "1500000", "2500");
    AlaLista(f);
    // Scripted once per press, because Nuevo and Modificar each open frmNoDomic.
    Cierra(kNoDomiciliados);
    Pulsa(f, kNoDomiciliados, 0);
    Cierra(kNoDomiciliados);
    Pulsa(f, kNoDomiciliados, 1);
  });
  EXPECT_EQ(visto_, (std::vector<std::string>{"frmNoDomic|0", "frmNoDomic|1"}));
  EXPECT_EQ(Registro::rucs, (std::vector<std::string>{kRucAlfa, kRucAlfa}));
  // `ctx.noDomiciliado` holds the row handed program-wide; the fields are compared in one vector
  // so a mismatch shows them all.
  const auto& n = ctx.noDomiciliado;
  EXPECT_EQ(n.sRucNoDomic, kRucAlfa);
  EXPECT_EQ(std::vector<std::string>({n.sTipoDocNoDomic, n.sNumDocNoDomic, n.sBeneficiarioNoDomic, n.sPaisNoDomic,
                                      n.sDireccionNoDomic, n.sSinRetNoDomic, n.sConRetNoDomic, n.sRetenidoNoDomic}),
            (std::vector<std::string>{"1", "ZETA CORP", "ZETA CORP", "US", "CALLE 1", "1500000", "2500", "30"}));
}

// The beneficiary goes with its expense rows, of its declaration only, or nothing goes.
TEST_F(NoDomiciliadosTest, EliminarTakesTheExpenseRowsWithIt) {
  // The quote in the document checks that the delete matches text containing an apostrophe.
  const std::string kDoc = "D'ANGELO 7";
  const auto beneficiario = [&](const std::string& ruc) {
    NoDomiciliado(ruc, kDoc, "US");
    Gasto("F917GNDOMRRTA", ruc, kDoc);
    Gasto("TMPF917GNDOMRRTA", ruc, kDoc);
  };
  // A beneficiary of another RUC with the same document. It must survive the delete, as the final
  // count checks.
  beneficiario("20601234565");
  const auto cuenta = [&] {
    return std::vector<long>{Filas("SELECT COUNT(*) FROM F917NODOMIC"), Filas("SELECT COUNT(*) FROM F917GNDOMRRTA"),
                             Filas("SELECT COUNT(*) FROM TMPF917GNDOMRRTA")};
  };
  // When `falla` is true an OK is queued for the error message, so every answer is used.
  const auto elimina = [&](Frm917& f, bool falla) {
    AlaLista(f);
    desktop.Answer(forms::MsgResult::Yes,
                   "Si Elimina los datos de No domiciliados eliminará también el detalle de Gastos. ¿Confirma que va "
                   "a eliminar?");
    if (falla) desktop.Answer(forms::MsgResult::OK);
    Pulsa(f, kNoDomiciliados, 2);
  };
  Nueva([&](Frm917& f) {
    // Stored once the taxpayer is picked, as the register stores them for the form.
    beneficiario(kRucAlfa);
    NoDomiciliado(kRucAlfa, "OTRO", "US");
    // Blocks deletes on the stored expense table only. The beneficiary delete must then fail as a
    // whole.
    ctx.dbDatos.Execute(
        "CREATE TEMP TRIGGER bloquea BEFORE DELETE ON F917GNDOMRRTA BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
    elimina(f, true);
    // Nothing is removed when one step fails: all three counts stay as they were.
    EXPECT_EQ(cuenta(), (std::vector<long>{3, 2, 1}));
    EXPECT_TRUE(desktop.Messages().back().prompt.starts_with("Error Número : "));
    ctx.dbDatos.Execute("DROP TRIGGER bloquea");
    elimina(f, false);
    // The second delete removes one beneficiary and its expense rows, one from each table.
    EXPECT_EQ(cuenta(), (std::vector<long>{2, 1, 0}));
    EXPECT_EQ(Muestra(f, kNoDomiciliados, "Beneficiario"), std::vector<std::string>{"OTRO"});
  });
  // The other RUC's beneficiary with the same document is still stored after the form closes.
  EXPECT_EQ(Filas("SELECT COUNT(*) FROM F917NODOMIC WHERE nro_doc = 'D''ANGELO 7'"), 1);
}

TEST_F(NoDomiciliadosTest, TheTotalsFollowTheRowAndTheCopyShown) {
  Nueva([&](Frm917& f) {
    f.Get<forms::TextBox>("txtTotalNoSujeto").SetText("viejo");
    // Reading the list empties the total box, which held "viejo".
    AlaLista(f);  // reading the list is a row change of its own
    EXPECT_EQ(f.Get<forms::TextBox>("txtTotalNoSujeto").Text(), "");
  });
  ctx.dbDatos.Execute("DELETE FROM F917NODOMIC");
  NoDomiciliado(kRucAlfa, "A", "US", "", "1500000", "2500");
  NoDomiciliado(kRucAlfa, "B", "US", "", "1000", "500");
  // The third row is the one with "001"; the sent copy shows it alone, with totals 7,000 and
  // 8,000.
  NoDomiciliado(kRucAlfa, "ENVIADO", "US", "001", "7000", "8000");
  Enviada(kRucAlfa, {});
  AbreEnviada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    AlaLista(f);
    f.Get<forms::Grid>(kNoDomiciliados.grilla).SetRow(0);
    EXPECT_EQ(f.Get<forms::TextBox>("txtTotalNoSujeto").Text(), "7,000");
    EXPECT_EQ(f.Get<forms::TextBox>("txtTotalSujeto").Text(), "8,000");
    f.AlgunCambio = false;
    // No Cierra is scripted: a sent copy must open no dialog on double-click.
    forms::user::DoubleClick(f.Get<forms::Grid>(kNoDomiciliados.grilla));  // a sent copy opens nothing
  });
  Registrada(kRucAlfa, {});
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    AlaLista(f);
    f.Get<forms::Grid>(kNoDomiciliados.grilla).SetRow(1);
    // On the registered copy the totals add rows A and B: 1,500,000 + 1,000 = 1,501,000 and 2,500
    // + 500 = 3,000.
    EXPECT_EQ(f.Get<forms::TextBox>("txtTotalNoSujeto").Text(), "1,501,000");
    EXPECT_EQ(f.Get<forms::TextBox>("txtTotalSujeto").Text(), "3,000");
    EXPECT_TRUE(f.AlgunCambio);
    Cierra(kNoDomiciliados);
    // Opens frmNoDomic with action 1. That is the only line recorded in this test.
    forms::user::DoubleClick(f.Get<forms::Grid>(kNoDomiciliados.grilla));
  });
  EXPECT_EQ(visto_, std::vector<std::string>{"frmNoDomic|1"});
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::declaration
