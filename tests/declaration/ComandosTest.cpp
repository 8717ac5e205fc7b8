// "&Salir", "&Validar" and a sent copy's order number: what leaving marks, offers and removes,
// what validating says without writing, and what the order number stores.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "engine/Casillas.h"
#include "platform/family/ZEVFormaDePago.h"
#include "platform/family/ZEVStatBar.h"
#include "runtime/Format.h"
#include "runtime/Text.h"
#include "shell/CheckCode.h"
#include "shell/Ventanas.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using forms::MsgResult;

using ::zev::testing::kRucAlfa;
using ::zev::testing::kRucBeta;
using testing::kPregunta;

// Opens registered, new and sent declarations through the base fixture, and reads back every
// stored row for kRucAlfa to prove what leaving, validating and recording the order number write.
class ComandosTest : public testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
    // The identification check is turned off for these tests.
    revisaIdentificacion_ = false;
    shell::RegistraVentanas(ctx);
    // The process id in the folder name keeps separate test processes from sharing the folder.
    carpeta_ = std::filesystem::temp_directory_path() / ("zev-comandos-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta_);
    // The context's system path is set to this folder, ending in a separator.
    ctx.sSysPath = carpeta_.string() + "/";
  }
  void TearDown() override {
    // The folder is removed before the base fixture is torn down.
    std::filesystem::remove_all(carpeta_);
    DeclarationTest::TearDown();
  }
  std::filesystem::path carpeta_;
  // Every stored row of the declaration, table by table: the tables keyed by RUC and period.
  std::map<std::string, std::vector<std::string>> Guardado() {
    // Only tables that have rows get a key, so an empty map means nothing is stored for the RUC.
    std::map<std::string, std::vector<std::string>> t;
    for (const auto& tabla : ctx.dbDatos.Tables()) {
      const auto columnas = ctx.dbDatos.Columns(tabla);
      const auto tiene = [&](const char* nombre) {
        return std::ranges::any_of(columnas, [&](const db::ColumnDef& c) { return rt::SameText(c.name, nombre); });
      };
      const bool conClave = tiene("doc_id_d") && tiene("periodo");
      // Tables without RUC and period columns, and those whose names start with TMP in any case,
      // are skipped.
      if (!conClave || rt::UCase(tabla).starts_with("TMP")) continue;
      for (const auto& fila : ctx.dbDatos.Query("SELECT * FROM " + tabla + " WHERE doc_id_d = ?", {kRucAlfa})) {
        std::string texto;
        // Each row becomes its column texts, each followed by "|", so whole rows compare as
        // strings.
        for (std::size_t i = 0; i < fila.size(); ++i) texto += fila[i].Text() + "|";
        t[tabla].push_back(texto);
      }
    }
    return t;
  }
  db::Snapshot Cab() { return ctx.dbDatos.Query("SELECT * FROM CAB WHERE DOC_ID_D=?", {kRucAlfa}); }
  // The header an assistant adds for a declaration not yet saved ("0"), with the box rows it
  // stores at once.
  void Provisional(const std::string& ruc) {
    ctx.dbDatos.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero)"
                        " VALUES (6, ?, '2005', '0917', 1, '0')",
                        {ruc});
    // Boxes 520 and 521 are stored with "5".
    for (const char* casilla : {"520", "521"}) Casilla(ruc, casilla, "5");
  }
  // A non-domiciled beneficiary with one expense, as its register stores them at once.
  void Beneficiario(const std::string& ruc) {
    NoDomiciliado(ruc, "X999", "9149", "", "0", "200000");
    ctx.dbDatos.Execute("INSERT INTO F917GNDOMRRTA (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc,"
                        " cod_denom, mto_gasto_costo, mto_tasa, mto_base, mto_retenc, cnumero)"
                        " VALUES (6, ?, '2005', '0917', 0, '1', 'X999', '04', '200000', '5', '10000.00', '3000.00', '0')",
                        {ruc});
  }
  // Clicks the button as a user would, which runs the form's own handler.
  static void Sale(Frm917& f) { forms::user::Click(f.Get<forms::CommandButton>("CmdCancelar")); }
  static void Valida(Frm917& f) { forms::user::Click(f.Get<forms::CommandButton>("CmdValidar")); }
  // The box of the OptTipoCont answer, zero-padded to three digits as DET stores boxes.
  std::string Exonerado() const { return rt::Format(CasillaDeRespuesta("OptTipoCont"), "000"); }
};

// ---- leaving -------------------------------------------------------------------------------

// A declaration opened to be changed, whose tax on screen is no longer the stored one.
TEST_F(ComandosTest, LeavingMarksADeclarationWhoseTaxChangedOnScreen) {
  // Each case stores box 113 and the exemption answer, types a new tax, answers No to saving, and
  // checks whether leaving marked the header.
  struct Caso {
    const char* nombre;
    const char* guardado;  // box 113's stored value; null: no row
    const char* mostrado;
    // The menu option the form is opened from.
    int opcionMenu;
    const char* exonerado;  // the exemption's stored answer; null: none
    bool marca;
    bool soloItf = false;  // a rectification of the ITF alone
  };
  const Caso casos[] = {
      {"a tax changed", "370", "371", 1, "0", true},
      {"blank against 0", "0", "", 1, "0", true},
      {"blank and no row", nullptr, "", 1, "0", false},
      {"from the new-declaration menu", "370", "371", 0, "0", false},
      {"exempt", "370", "371", 1, "1", false},
      {"no exemption answer", "370", "371", 1, nullptr, false},
      {"a rectification of the ITF alone", "370", "371", 1, "0", false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ctx.dbDatos.Execute("DELETE FROM CAB");
    ctx.dbDatos.Execute("DELETE FROM DET");
    // The ITF answer is always stored as No.
    std::vector<std::pair<std::string, std::string>> casillas{{"878", "0"}};
    if (c.guardado) casillas.emplace_back("113", c.guardado);
    if (c.exonerado) casillas.emplace_back(Exonerado(), c.exonerado);
    Registrada(kRucAlfa, casillas);
    ctx.iOpcionMenu = static_cast<std::int16_t>(c.opcionMenu);
    AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
      if (c.soloItf) {
        desktop.Answer(MsgResult::OK);  // the reminder that every box is declared
        Opcion(f, "OptRectifica", 1).SetValue(true);
        f.Get<forms::CheckBox>("ChkITF").SetValue(1);
        f.Get<forms::CheckBox>("ChkRenta").SetValue(0);
      }
      Caja(f, 113).SetText(c.mostrado);
      // The flag is set directly, so leaving asks the save question.
      f.AlgunCambio = true;
      // No: the form closes without saving.
      desktop.Answer(MsgResult::No, kPregunta);
      Sale(f);
      EXPECT_FALSE(f.IsLoaded());
    });
    const auto cab = Cab().First();
    EXPECT_EQ(cab["estado"].Integer(), c.marca ? 9 : 1);
    EXPECT_EQ(cab["cNumero"].Text() != "0", c.marca);
    if (c.marca) {
      // The mark's cNumero must equal the one GeneraCNumero derives from the marked header.
      EXPECT_EQ(cab["cNumero"].Text(), shell::ModFuncionesGenerales::GeneraCNumero("CAB", cab, 5));
    }
    // Box 113 keeps its stored value in every case, because leaving without saving never writes
    // the screen's value.
    const auto det = ctx.dbDatos.Query("SELECT i_valor FROM DET WHERE casilla = '113'");
    EXPECT_EQ(det.Empty(), c.guardado == nullptr);
    if (c.guardado) {
      EXPECT_EQ(det.First()[0].Text(), c.guardado);
    }
  }
}

TEST_F(ComandosTest, SavingOnTheWayOutRewritesTheHeaderAndCloses) {
  // A flag of the base fixture that the save tests set.
  consistente_ = true;
  Registrada(kRucAlfa, {{"878", "0"}, {"113", "370"}, {Exonerado(), "0"}});
  ctx.iOpcionMenu = 1;
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    Caja(f, 100).SetText("1,000");
    // Yes to saving, followed by three informational OKs.
    desktop.Answer(MsgResult::Yes, kPregunta);
    for (int i = 0; i < 3; ++i) desktop.Answer(MsgResult::OK);
    Sale(f);
    EXPECT_FALSE(f.IsLoaded());
  });
  // A saved header ends with estado 0, and "1,000" is stored without its separator as "1000".
  EXPECT_EQ(Cab().First()["estado"].Integer(), 0);
  EXPECT_EQ(ctx.dbDatos.Query("SELECT i_valor FROM DET WHERE casilla = '100'").First()[0].Text(), "1000");
}

// The close box leaves as "&Salir" does and also offers Cancel, which keeps the form and
// marks nothing; untouched, the form closes without a question.
TEST_F(ComandosTest, TheCloseBoxAsksWhatSalirAsks) {
  struct Caso {
    const char* nombre;
    int caja;
    const char* texto;  // null: nothing typed
    std::optional<MsgResult> respuesta;
    bool cerrada;
    const char* guardado;  // the box's stored value afterwards; null: no row
    int estado;            // leaving marks a tax changed on screen, as "&Salir" does
  };
  // The cases cover no question, No (closes and marks, estado 9), Cancel (stays open, nothing
  // stored or marked) and Yes (saves, estado 0).
  const Caso casos[] = {
      {"untouched", 100, nullptr, std::nullopt, true, nullptr, 1},
      {"no", 100, "1,000", MsgResult::No, true, nullptr, 9},
      {"cancel", 113, "371", MsgResult::Cancel, false, "0", 1},
      {"yes", 100, "1,000", MsgResult::Yes, true, "1000", 0},
  };
  consistente_ = true;
  ctx.iOpcionMenu = 1;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ctx.dbDatos.Execute("DELETE FROM CAB");
    ctx.dbDatos.Execute("DELETE FROM DET");
    Registrada(kRucAlfa, {{"878", "0"}, {"113", "0"}, {Exonerado(), "0"}});
    const auto antes = Guardado();
    // The count before opening, so the question can be found at that index afterwards.
    const std::size_t vistos = desktop.Messages().size();
    AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
      if (c.texto) Caja(f, c.caja).SetText(c.texto);
      if (c.respuesta) desktop.Answer(*c.respuesta, kPregunta);
      if (c.respuesta == MsgResult::Yes)
        for (int i = 0; i < 2; ++i) desktop.Answer(MsgResult::OK);
      // Close returns whether the form actually closed.
      EXPECT_EQ(forms::user::Close(f), c.cerrada);
      EXPECT_EQ(f.IsLoaded(), !c.cerrada);
      if (!c.cerrada) {
        EXPECT_EQ(Caja(f, c.caja).Text(), c.texto);
        EXPECT_TRUE(f.AlgunCambio);
      }
    });
    // A message was raised exactly when a response was queued, so an untouched form asks nothing.
    ASSERT_EQ(desktop.Messages().size() > vistos, c.respuesta.has_value());
    if (c.respuesta) {
      const auto& pregunta = desktop.Messages()[vistos];
      EXPECT_EQ(pregunta.prompt, kPregunta);
      EXPECT_EQ(pregunta.Buttons(), forms::mb::YesNoCancel);
      EXPECT_EQ(pregunta.Icon(), forms::mb::Question);
    }
    EXPECT_TRUE(desktop.AllUsed());
    // Except after Yes, the stored box rows are exactly as before.
    if (c.respuesta != MsgResult::Yes) {
      EXPECT_EQ(Guardado()["DET"], antes.at("DET"));
    }
    EXPECT_EQ(Cab().First()["estado"].Integer(), c.estado);
    const auto det = ctx.dbDatos.Query("SELECT i_valor FROM DET WHERE casilla = ?", {std::to_string(c.caja)});
    EXPECT_EQ(det.Empty(), c.guardado == nullptr);
    if (c.guardado) {
      EXPECT_EQ(det.First()[0].Text(), c.guardado);
    }
  }
}

// A save refused on the way out keeps the form open with what the user typed.
TEST_F(ComandosTest, ARefusedSaveOnTheWayOutKeepsTheForm) {
  ConContribuyente(kRucAlfa, [&](Frm917& f) {
    Caja(f, 100).SetText("1,000");
    desktop.Answer(MsgResult::Yes, kPregunta);
    // Saving is refused by this message about the means-of-payment answer, so it must be
    // acknowledged.
    desktop.Answer(MsgResult::OK,
                   "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en "
                   "efectivo o Medios de Pago.");
    Sale(f);
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(Caja(f, 100).Text(), "1,000");
    EXPECT_TRUE(f.AlgunCambio);
  });
  // Nothing was saved, so no header exists.
  EXPECT_TRUE(Cab().Empty());
}

// What an assistant or the non-domiciled register stored for a declaration never saved goes
// with it, from every table, whether an assistant added its header or not.
TEST_F(ComandosTest, ANewDeclarationNeverSavedLeavesNothingBehind) {
  // What an assistant stores for a declaration not yet saved: a header and boxes, an ACTA row and
  // an F917MOV_IME row, all with cNumero '0'.
  const auto provisional = [this] {
    Provisional(kRucAlfa);
    ctx.dbDatos.Execute("INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, tipo_asist, factor,"
                        " cNumero) VALUES (6, ?, '2005', '0917', '200503', '4', 1, '0')",
                        {kRucAlfa});
    ctx.dbDatos.Execute("INSERT INTO F917MOV_IME (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, claseact,"
                        " SaldoFin, cnumero) VALUES (6, ?, '2005', '0917', 0, '317', '1', '500', '0')",
                        {kRucAlfa});
  };
  struct Caso {
    const char* nombre;
    bool cambiada;
    bool asistente;  // an assistant stored its header and boxes; else only the beneficiary is there
  };
  // Changed or untouched with an assistant's header, and a beneficiary stored without any header.
  for (const Caso c : {Caso{"changed", true, true}, Caso{"untouched", false, true},
                       Caso{"a beneficiary alone", true, false}}) {
    SCOPED_TRACE(c.nombre);
    ConContribuyente(kRucAlfa, [&](Frm917& f) {
      if (c.asistente) provisional();
      Beneficiario(kRucAlfa);
      f.AlgunCambio = c.cambiada;
      // The save question is asked only when something changed.
      if (c.cambiada) desktop.Answer(MsgResult::No, kPregunta);
      Sale(f);
    });
    // Every table keyed by RUC and period must be left without rows for the RUC.
    EXPECT_EQ(Guardado(), (std::map<std::string, std::vector<std::string>>{}));
    EXPECT_EQ(mdi_->StatusBar().numdoc(), "");
    EXPECT_EQ(mdi_->StatusBar().razonsocial(), "");
    // The status bar keeps the period and form but loses the taxpayer, and the ubigeo is cleared.
    EXPECT_EQ(mdi_->StatusBar().periodo_ejercicio(), "2005");
    EXPECT_EQ(mdi_->StatusBar().formulario(), "0917");
    EXPECT_EQ(ctx.sCodUbigeo, "");
  }
  // Once saved, leaving deletes nothing.
  consistente_ = true;
  ConContribuyente(kRucAlfa, [&](Frm917& f) {
    provisional();
    Opcion(f, "OptITF", 0).SetValue(true);
    for (int i = 0; i < 3; ++i) desktop.Answer(MsgResult::OK);
    // Once Graba succeeds, the declaration is saved, so leaving must delete nothing.
    ASSERT_TRUE(f.Graba());
    Sale(f);
  });
  EXPECT_FALSE(Cab().Empty());
  // The assistant's movement row survives.
  EXPECT_EQ(Guardado()["F917MOV_IME"].size(), 1U);
}

// The discard is one unit: wherever it fails (the program killed or the disk failing half-way),
// the declaration's header, beneficiaries and expenses are all as before; once it runs whole,
// none is left.
TEST_F(ComandosTest, ADiscardThatFailsHalfWayKeepsEverything) {
  // One failing table per case, then nullptr for a discard that runs whole.
  for (const char* falla : {"F917GNDOMRRTA", "F917NODOMIC", "CAB", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(falla ? falla : "sin falla");
    std::map<std::string, std::vector<std::string>> antes;
    ConContribuyente(kRucAlfa, [&](Frm917& f) {
      Provisional(kRucAlfa);
      Beneficiario(kRucAlfa);
      antes = Guardado();
      // A temporary SQLite trigger aborts any delete on the named table, simulating a failure
      // half-way through the discard.
      if (falla)
        ctx.dbDatos.Execute("CREATE TEMP TRIGGER falla BEFORE DELETE ON " + std::string(falla) +
                            " BEGIN SELECT RAISE(ABORT, 'disco'); END");
      desktop.Answer(MsgResult::No, kPregunta);
      // The failure is reported in a message box that must be acknowledged.
      if (falla) desktop.Answer(MsgResult::OK);  // the engine's error
      Sale(f);
      EXPECT_FALSE(f.IsLoaded());
    });
    EXPECT_TRUE(desktop.AllUsed());
    if (!falla) {
      EXPECT_EQ(Guardado(), (std::map<std::string, std::vector<std::string>>{}));
      continue;
    }
    // The failure is reported with the engine's error prefix.
    EXPECT_TRUE(desktop.Messages().back().prompt.starts_with("Error Número : "));
    // Nothing is removed from any table, whichever table failed.
    EXPECT_EQ(Guardado(), antes);
    EXPECT_EQ(antes.size(), 4U);  // CAB, DET, F917NODOMIC, F917GNDOMRRTA
    // The trigger is dropped and all four tables are emptied so the next case starts clean.
    ctx.dbDatos.Execute("DROP TRIGGER falla");
    for (const auto& [tabla, filas] : antes) ctx.dbDatos.Execute("DELETE FROM " + tabla);
  }
}

// A taxpayer refused as having a declaration already (one left by a program killed before its
// discard) is not the form's: leaving deletes nothing of it, but still what the form started
// for another taxpayer before.
TEST_F(ComandosTest, ARefusedNewDeclarationIsLeftAsItWas) {
  constexpr const char* kYaExiste =
      "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro "
      "contribuyente.";
  // A second taxpayer, BETA, is registered; ALFA already holds a header and beneficiary left by an
  // earlier run.
  Contribuyentes({{kRucBeta, "BETA S.A."}});
  Provisional(kRucAlfa);
  Beneficiario(kRucAlfa);
  const auto antes = Guardado();
  // Counts BETA's non-domiciled rows, which the form itself started.
  const auto delOtro = [&] { return ctx.dbDatos.Query("SELECT * FROM F917NODOMIC WHERE doc_id_d = ?", {kRucBeta}).size(); };
  for (const bool otroAntes : {false, true}) {
    SCOPED_TRACE(otroAntes ? "another started first" : "refused alone");
    desktop.OnModal("Frm917", [&](forms::Form& form) {
      auto& f = dynamic_cast<Frm917&>(form);
      auto& lista = f.Get<forms::ComboBox>("CmbRuc");
      // Chooses every list entry that starts with the RUC, firing the combo's user handler.
      const auto elige = [&](const std::string& ruc) {
        for (int i = 0; i < lista.ListCount(); ++i)
          if (lista.List(i).starts_with(ruc)) forms::user::Choose(lista, i);
      };
      if (otroAntes) {
        // Beta is chosen first, and a beneficiary is stored under it.
        elige(kRucBeta);
        Beneficiario(kRucBeta);
      }
      // Choosing ALFA is refused with this message.
      desktop.Answer(MsgResult::OK, kYaExiste);
      elige(kRucAlfa);
      // The save question appears only if the form flagged a change.
      if (f.AlgunCambio) desktop.Answer(MsgResult::No, kPregunta);
      Sale(f);
      EXPECT_FALSE(f.IsLoaded());
    });
    shell::ModObjetos::AbreDeclaracion(ctx, 0, {});
    EXPECT_TRUE(desktop.AllUsed());
    // ALFA's rows are untouched, and any rows started for BETA are gone.
    EXPECT_EQ(Guardado(), antes);
    EXPECT_EQ(delOtro(), 0U);
  }
}

// ---- validating ----------------------------------------------------------------------------

// The run lists what an opened declaration still lacks, so the list shows after what the
// command says first; a refusal ends the command before it.
TEST_F(ComandosTest, ValidatingRemindsOfWhatIsOwedAndChecksTheCheque) {
  struct Caso {
    const char* nombre;
    // Puts the form into the case's state before validating.
    std::function<void(Frm917&)> prepara;
    std::vector<const char*> mensajes;  // what the command says
    bool lista;                         // the list of inconsistencies shows
  };
  // Builds a preparation that sets the payment type, bank and cheque.
  const auto pago = [](const char* tipo, const char* banco, const char* cheque) {
    return [=](Frm917& f) {
      auto& p = f.Get<family::ZEVFormaDePago>("FormaDePagoZEV1");
      p.set_TipoPago(tipo);
      p.set_CodBanco(banco);
      p.set_NumCheque(cheque);
    };
  };
  // A balance in favour, or a cheque that is not a number, still reaches the list; a missing bank
  // or a zero cheque is refused before the list appears.
  const Caso casos[] = {
      {"a balance in favour", [](Frm917& f) { Caja(f, 146).SetText("(300)"); }, {}, true},
      {"less paid than owed", [](Frm917& f) { Caja(f, 146).SetText("300"); },
       {"El importe a pagar es menor que el saldo definitivo a pagar.La KOVAR emitirá una Orden de Pago."}, true},
      {"the ITF alone rectified",
       [this](Frm917& f) {
         desktop.Answer(MsgResult::OK);  // the reminder that every box is declared
         Opcion(f, "OptRectifica", 1).SetValue(true);
         f.Get<forms::CheckBox>("ChkITF").SetValue(1);
         f.Get<forms::CheckBox>("ChkRenta").SetValue(0);
         Caja(f, 146).SetText("300");
       },
       {}, true},
      {"no bank",
       [=](Frm917& f) {
         pago("C", "XX", "123")(f);
         // The payment frame is hidden first, so the test can show that a refusal makes it visible
         // again.
         f.Get<forms::Frame>("frame1", 4).SetVisible(false);
       },
       {"Ingrese el banco."}, false},
      {"cheque 0", pago("C", "11", "0"), {"Debe ingresar el número de cheque."}, false},
      {"cheque 0000", pago("C", "11", "0000"), {"Número de cheque no es válido."}, false},
      {"a cheque that is no number", pago("C", "11", "AB12"), {}, true},
  };
  Registrada(kRucAlfa, {{"878", "0"}});
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
      c.prepara(f);
      const bool cambio = f.AlgunCambio;
      const auto antes = Guardado();
      // The command's messages are queued in the order they must appear.
      for (const char* m : c.mensajes) desktop.Answer(MsgResult::OK, m);
      bool listada = false;
      if (c.lista)
        desktop.OnModal("FrmConsist", [&](forms::Form& lista) {
          listada = true;
          // Closing the list through its button lets validation return.
          forms::user::Click(lista.Get<forms::CommandButton>("CmdGrabar"));
        });
      Valida(f);
      EXPECT_EQ(listada, c.lista);
      if (!c.lista) {
        // A refusal brings up tab 4 and the payment frame.
        EXPECT_EQ(f.Get<forms::TabControl>("SSTab1").Tab(), 4);
        EXPECT_TRUE(f.Get<forms::Frame>("frame1", 4).Visible());
      }
      // Validating neither flags a change nor writes a row.
      EXPECT_EQ(f.AlgunCambio, cambio);
      EXPECT_EQ(Guardado(), antes);
      EXPECT_TRUE(desktop.AllUsed());
    });
  }
}

TEST_F(ComandosTest, TheListShowsOverTheFirstTabAndTheFormComesBack) {
  Registrada(kRucAlfa, {{"878", "0"}});
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    auto& pestanas = f.Get<forms::TabControl>("SSTab1");
    // Tab 5 is selected, to show that validating brings it back.
    pestanas.SetTab(5);
    int debajo = -1;
    desktop.OnModal("FrmConsist", [&](forms::Form& lista) {
      debajo = pestanas.Tab();
      forms::user::Click(lista.Get<forms::CommandButton>("CmdGrabar"));
    });
    Valida(f);
    // The list is shown while tab 0 is selected, and afterwards the form is back on tab 5.
    EXPECT_EQ(debajo, 0);
    EXPECT_EQ(pestanas.Tab(), 5);
    EXPECT_EQ(ctx.sAceptaMens, "A");
  });
}

// A run that stops at one of its own checks: nothing more is said.
TEST_F(ComandosTest, ARunThatStopsEndsTheCommand) {
  desktop.OnModal("Frm917", [&](forms::Form& form) {
    // With no taxpayer chosen, validation says only this.
    desktop.Answer(MsgResult::OK, "Debe seleccionar un Contribuyente.");
    Valida(dynamic_cast<Frm917&>(form));
    EXPECT_TRUE(desktop.AllUsed());
    form.Unload();
  });
  shell::ModObjetos::AbreDeclaracion(ctx, 0, {});
}

// ---- a sent copy's order number ------------------------------------------------------------

TEST_F(ComandosTest, TheOrderNumberIsStoredInTheSentCopy) {
  Enviada(kRucAlfa, {{"100", "1000"}});
  // Records the order number in its two parts, with a ubigeo set so that clearing it can be seen.
  const auto registra = [&](const char* parte1, const char* parte2) {
    AbreEnviada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
      f.Get<forms::TextBox>("TxtNumOrdenE", 0).SetText(parte1);
      f.Get<forms::TextBox>("TxtNumOrdenE", 1).SetText(parte2);
      ctx.sCodUbigeo = "150101";
      desktop.Answer(MsgResult::OK, "El número de orden fue registrado satisfactoriamente.");
      forms::user::Click(f.Get<forms::CommandButton>("CmdGrabar"));
      // Success is reported titled "Mensaje" with the exclamation icon, and the form closes.
      EXPECT_EQ(desktop.Messages().back().title, "Mensaje");
      EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Exclamation);
      EXPECT_FALSE(f.IsLoaded());
      EXPECT_EQ(ctx.sCodUbigeo, "");
    });
  };
  const auto orden = [&] { return ctx.dbDatos.Query("SELECT norden FROM HCAB WHERE doc_id_d = ?", {kRucAlfa}).First()[0]; };
  const auto fila806 = [&] {
    return ctx.dbDatos.Query("SELECT * FROM HDET WHERE doc_id_d = ? AND casilla = '806'", {kRucAlfa});
  };
  // "000123" is stored as norden 123, and the second part "45" goes to box 806 of copy 001 with
  // idcasilla "01", estado 0 and a cNumero that GeneraCNumero derives from the row.
  registra("000123", "45");
  EXPECT_EQ(orden().Integer(), 123);
  auto filas = fila806();
  ASSERT_EQ(filas.size(), 1U);
  EXPECT_EQ(filas[0]["correl"].Text(), "001");
  EXPECT_EQ(filas[0]["i_valor"].Text(), "45");
  EXPECT_EQ(filas[0]["idcasilla"].Text(), "01");
  EXPECT_EQ(filas[0]["estado"].Integer(), 0);
  EXPECT_EQ(filas[0]["cNumero"].Text(), shell::ModFuncionesGenerales::GeneraCNumero("HDET", filas[0], 7));

  // A second recording replaces the 806 row and recomputes its cNumero.
  registra("000123", "46");
  filas = fila806();
  ASSERT_EQ(filas.size(), 1U);
  EXPECT_EQ(filas[0]["i_valor"].Text(), "46");
  EXPECT_EQ(filas[0]["cNumero"].Text(), shell::ModFuncionesGenerales::GeneraCNumero("HDET", filas[0], 7));

  // An order number of "0" nulls norden and removes the 806 row.
  registra("0", "");
  EXPECT_TRUE(orden().IsNull());
  EXPECT_TRUE(fila806().Empty());
}

TEST_F(ComandosTest, AnOrderNumberTheUtilityRefusesWritesNothing) {
  Enviada(kRucAlfa, {{"100", "1000"}});
  const auto antes = Guardado();
  AbreEnviada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    // "12A" is refused: an information message appears, the form stays open, and no row changes.
    f.Get<forms::TextBox>("TxtNumOrdenE", 0).SetText("12A");
    desktop.Answer(MsgResult::OK, "Número de Orden Ingresado No corresponde a la declaración enviada.");
    forms::user::Click(f.Get<forms::CommandButton>("CmdGrabar"));
    EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Information);
    EXPECT_TRUE(f.IsLoaded());
  });
  EXPECT_EQ(Guardado(), antes);
}

}  // namespace
}  // namespace zev::declaration
