// "&Grabar": the checks that refuse a save, the clean-up, the header and box rows, the closing
// messages, and a save that fails part-way leaving everything stored as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "engine/Casillas.h"
#include "platform/family/ZEVFormaDePago.h"
#include "runtime/Format.h"
#include "runtime/Text.h"
#include "shell/CheckCode.h"
#include "support/Contribuyente.h"
#include "support/RehechaPorElShell.h"

namespace zev::declaration {
namespace {

using forms::MsgResult;

using ::zev::testing::kRucAlfa;
using ::zev::testing::Rehecha;
using ::zev::testing::RehazPorElShell;
using testing::kSatisfactoria;
constexpr const char* kConInconsistencias =
    "La infomación de la declaración fue grabada con inconsistencias. En estas condiciones no podrá ser enviada a "
    "KOVAR.";

// Fixture for the save tests: each test starts from the base declaration setup with one registered
// taxpayer, kRucAlfa named "ALFA S.A.", and with identification review turned off.
class GrabacionTest : public testing::DeclarationTest {
 protected:
  void SetUp() override {
    // The base setup runs first, so the taxpayer list and the flag below are set on top of the
    // state it prepares.
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
    revisaIdentificacion_ = false;
  }
  // The stored rows of the declaration, table by table, as text.
  std::vector<std::string> Volcado(const char* tabla) {
    // Each row becomes its fields joined with a trailing "|" after every field, so a row (6, X)
    // reads "6|X|". Ordering by the first five columns makes two dumps of the same rows equal
    // under ==, whatever order the database returns them in. The table must have DOC_ID_D and at
    // least five columns.
    std::vector<std::string> filas;
    for (const auto& fila : ctx.dbDatos.Query(std::string("SELECT * FROM ") + tabla + " WHERE DOC_ID_D=? ORDER BY 1, 2, 3, 4, 5",
                                              {kRucAlfa})) {
      std::string t;
      for (std::size_t i = 0; i < fila.size(); ++i) t += fila[i].Text() + "|";
      filas.push_back(t);
    }
    return filas;
  }
  std::map<std::string, std::string> Det() {
    // Maps each box code to its stored value; a code stored twice keeps the value read last.
    // Looking a code up with [] adds it as "", so tests check absence with count.
    std::map<std::string, std::string> det;
    for (const auto& fila : ctx.dbDatos.Query("SELECT casilla, i_valor FROM DET WHERE DOC_ID_D=?", {kRucAlfa}))
      det[fila[0].Text()] = fila[1].Text();
    return det;
  }
  db::Snapshot Cab() { return ctx.dbDatos.Query("SELECT * FROM CAB WHERE DOC_ID_D=?", {kRucAlfa}); }
  // The ITF answered No, as a new declaration must before it is saved.
  static void SinItf(Frm917& f) { forms::user::Click(Muestra(Opcion(f, "OptITF", 0))); }
  // Opens the stored declaration, rectifies its ITF alone with two ITF amounts and saves it.
  void RectificaSoloItf() {
    AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
      // Answers the warning that choosing the rectification option raises.
      desktop.Answer(MsgResult::OK);
      forms::user::Click(Muestra(Opcion(f, "OptRectifica", 1)));
      forms::user::Click(Muestra(f.Get<forms::CheckBox>("ChkITF")));
      Caja(f, 155).SetText("100,000");
      Caja(f, 156).SetText("70,000");
      // Four OKs cover the messages of this save and its closing.
      for (int i = 0; i < 4; ++i) desktop.Answer(MsgResult::OK);
      EXPECT_TRUE(f.Graba());
    });
  }
};

// ---- the checks ------------------------------------------------------------------------------

struct Rechazo {
  const char* nombre;
  std::function<void(Frm917&)> prepara;
  const char* mensaje;
  int pestana;
  const char* foco = nullptr;  // where the focus goes; null: it stays
  // Index within a control array such as TxtValor(208); -1 means a control with no index.
  int indice = -1;
};

TEST_F(GrabacionTest, EachCheckRefusesWithItsMessageTabAndFocus) {
  // Each case runs on a fresh form for the same taxpayer, and after the form closes neither the
  // header nor the box table may hold a row.
  const Rechazo casos[] = {
      {"the ITF unanswered", [](Frm917&) {},
       "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o "
       "Medios de Pago.",
       0},
      {"a benefit of 2005 dated in 2004",
       [this](Frm917& f) {
         SinItf(f);
         forms::user::Click(Muestra(Opcion(f, "OptBeneficiosTrib", 1)));
         auto& lista = f.Get<forms::ComboBox>("cboBeneficiosTrib");
         for (int i = 0; i < lista.ListCount(); ++i)
           if (rt::Trim(rt::Right(lista.List(i), 10)) == "1") lista.SetListIndex(i);
         desktop.Answer(MsgResult::OK, "La Fecha no es Válida.");  // as typed
         // Typing the date raises the message queued just above. The save is then expected to
         // raise the same text again.
         f.Get<forms::MaskedEdit>("MkePeriodo").SetMaskedText("31/12/2004");
       },
       "La Fecha no es Válida.", 0, "MkePeriodo"},
      {"the accountant's RUC the taxpayer's",
       [this](Frm917& f) {
         SinItf(f);
         desktop.Answer(MsgResult::OK);  // as typed
         Caja(f, 208).SetText(kRucAlfa);
       },
       "El RUC no puede ser igual al RUC del Contribuyente.", 5, "TxtValor", 208},
      {"a DNI of seven digits",
       [](Frm917& f) {
         SinItf(f);
         auto& tipo = f.Get<forms::ComboBox>("cboTipDocRepLegal");
         for (int i = 0; i < tipo.ListCount(); ++i)
           if (tipo.List(i).starts_with("01")) tipo.SetListIndex(i);
         Caja(f, 226).SetText("1234567");
       },
       "El DNI o LE debe ser de 8 dígitos.", 5, "TxtValor", 226},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ConContribuyente(kRucAlfa, [&](Frm917& f) {
      c.prepara(f);
      // Starting on tab 1 shows that the save itself moves to the expected tab, 0 or 5, rather
      // than leaving the tab where it was.
      f.Get<forms::TabControl>("SSTab1").SetTab(1);
      desktop.Answer(MsgResult::OK, c.mensaje);
      EXPECT_FALSE(f.Graba());
      EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical);
      EXPECT_EQ(f.Get<forms::TabControl>("SSTab1").Tab(), c.pestana);
      if (c.foco) {
        EXPECT_EQ(f.ActiveControl(), f.Find(c.foco, c.indice));
      }
      // A refused save must also put the mouse pointer back to the default.
      EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
    });
    // Checked after the form has closed: a refused save stores nothing.
    EXPECT_TRUE(Cab().Empty());
    EXPECT_TRUE(Det().empty());
  }
}

TEST_F(GrabacionTest, ATaxpayerWhoseDeclarationExistsIsNotSavedAgainAsNew) {
  Registrada(kRucAlfa, {{"100", "1000"}});
  const auto antes = Volcado("DET");
  // Picking a taxpayer whose declaration is already stored raises a message first, which this
  // answers.
  desktop.Answer(MsgResult::OK);  // said as the taxpayer is picked
  ConContribuyente(kRucAlfa, [&](Frm917& f) {
    SinItf(f);
    desktop.Answer(MsgResult::OK,
                   "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro "
                   "contribuyente.");
    EXPECT_FALSE(f.Graba());
    // The refusal sends the focus back to the taxpayer selector.
    EXPECT_EQ(f.ActiveControl(), f.Find("CmbRuc"));
  });
  // The stored boxes are byte for byte as before.
  EXPECT_EQ(Volcado("DET"), antes);
}

TEST_F(GrabacionTest, AnOpenedDeclarationIsAskedItsItfAndItsConcept) {
  Registrada(kRucAlfa, {{"100", "1000"}});
  const auto antes = Volcado("DET");
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    // A declaration opened from storage is first refused because its ITF question has no answer.
    desktop.Answer(MsgResult::OK, "Debe indicar si tiene saldo por regularizar del ITF");
    EXPECT_FALSE(f.Graba());
    SinItf(f);
    desktop.Answer(MsgResult::OK);  // the rectification's own warning
    forms::user::Click(Muestra(Opcion(f, "OptRectifica", 1)));
    // With both concepts unchecked, a rectification names nothing to rectify and is refused a
    // second time.
    for (const char* concepto : {"ChkRenta", "ChkITF"}) f.Get<forms::CheckBox>(concepto).SetValue(0);
    desktop.Answer(MsgResult::OK, "Ingrese el concepto que está rectificando");
    EXPECT_FALSE(f.Graba());
  });
  EXPECT_EQ(Volcado("DET"), antes);
}

// A benefit with code "3" dated in 1999 passes the date check, unlike the code "1" dated in 2004
// in the refusal table.
TEST_F(GrabacionTest, ABenefitFrom1999PassesItsDate) {
  consistente_ = true;
  ConContribuyente(kRucAlfa, [&](Frm917& f) {
    SinItf(f);
    auto& lista = f.Get<forms::ComboBox>("cboBeneficiosTrib");
    for (int i = 0; i < lista.ListCount(); ++i)
      if (rt::Trim(rt::Right(lista.List(i), 10)) == "3") lista.SetListIndex(i);
    f.Get<forms::MaskedEdit>("MkePeriodo").SetMaskedText("15/06/1999");
    desktop.Answer(MsgResult::OK, kSatisfactoria);
    EXPECT_TRUE(f.Graba());
  });
  EXPECT_EQ(Cab().size(), 1U);
}

// ---- the header and the box rows -------------------------------------------------------------

TEST_F(GrabacionTest, ANewCashDeclarationStoresItsHeaderAndBoxes) {
  // Runs twice, once as a consistent declaration and once as an inconsistent one. Emptying both
  // tables first makes the second pass a new declaration again.
  for (const bool completa : {true, false}) {
    SCOPED_TRACE(completa);
    ctx.dbDatos.Execute("DELETE FROM CAB");
    ctx.dbDatos.Execute("DELETE FROM DET");
    consistente_ = completa;
    ConContribuyente(kRucAlfa, [&](Frm917& f) {
      SinItf(f);
      // Typed with a thousands separator; box 100 is stored as "1234".
      Caja(f, 100).SetText("1,234");
      Caja(f, 180).SetText("370");
      // A payment type other than "C" leaves the cheque columns blank and puts the amount of box
      // 180 in Efectivo.
      f.Get<family::ZEVFormaDePago>("FormaDePagoZEV1").set_TipoPago("X");
      desktop.Answer(MsgResult::OK, completa ? kSatisfactoria : kConInconsistencias);
      EXPECT_TRUE(f.Graba());
      EXPECT_EQ(desktop.Messages().back().Icon(), completa ? forms::mb::Information : forms::mb::Exclamation);
      // A successful save clears the pending-change flag and sets the save state to 1.
      EXPECT_FALSE(f.AlgunCambio);
      EXPECT_EQ(ctx.iEstadoGrabacion, 1);
    });
    const auto cab = Cab();
    ASSERT_EQ(cab.size(), 1U);
    const auto& c = cab.First();
    EXPECT_EQ(c["fec_pro"].Text(), rt::Format(ctx.clock.Now(), "dd/mm/yyyy"));
    EXPECT_EQ(c["Efectivo"].Text(), "370");
    for (const char* columna : {"cheque", "bcolibrad", "nrocheque"}) EXPECT_EQ(c[columna].Text(), " ") << columna;
    EXPECT_EQ(c["rectifica"].Text(), "0");
    // A consistent declaration is stored with state 0 and an inconsistent one with state 9.
    EXPECT_EQ(c["estado"].Integer(), completa ? 0 : 9);
    // The header's code must equal what GeneraCNumero computes over the stored row with 5, and it
    // is six characters long.
    EXPECT_EQ(c["cNumero"].Text(), shell::ModFuncionesGenerales::GeneraCNumero("CAB", c, 5));
    EXPECT_EQ(c["cNumero"].Text().size(), 6U);

    auto det = Det();
    // Typed boxes and the boxes derived from them: 106 repeats 1234 from box 100, 113 repeats 370
    // from box 180, and 599 holds the payment type "X".
    for (const auto& [casilla, valor] : std::map<std::string, std::string>{
             {"100", "1234"}, {"106", "1234"}, {"107", "0"}, {"113", "370"}, {"180", "370"}, {"790", "22/09/2009"},
             {"002", kRucAlfa}, {"805", "0"}, {"871", "0"}, {"005", "0"}, {"007", "2005"}, {"878", "0"}, {"826", "0"},
             {"599", "X"}, {"721", "1.0"}})
      EXPECT_EQ(det[casilla], valor) << casilla;
    // These boxes get no row in this declaration.
    for (const char* ausente : {"181", "137", "015"}) EXPECT_EQ(det.count(ausente), 0U) << ausente;
    const auto filas = ctx.dbDatos.Query("SELECT * FROM DET WHERE DOC_ID_D=?", {kRucAlfa});
    for (const auto& fila : filas) {
      // Only box 180 is stored with idcasilla "05"; every other row has "01".
      EXPECT_EQ(fila["idcasilla"].Text(), fila["casilla"].Text() == "180" ? "05" : "01");
      EXPECT_EQ(fila["cNumero"].Text(), shell::ModFuncionesGenerales::GeneraCNumero("DET", fila, 6));
    }
  }
}

// Paying by cheque puts the amount of box 180, 1,290 stored as "1290", in the cheque column and
// leaves Efectivo blank. The bank and cheque number go to their own columns.
TEST_F(GrabacionTest, PaidByChequeTheHeaderCarriesTheCheque) {
  consistente_ = true;
  ConContribuyente(kRucAlfa, [&](Frm917& f) {
    SinItf(f);
    Caja(f, 100).SetText("4,300");
    Caja(f, 180).SetText("1,290");
    auto& pago = f.Get<family::ZEVFormaDePago>("FormaDePagoZEV1");
    pago.set_TipoPago("C");
    pago.set_CodBanco("11");
    pago.set_NumCheque("004512");
    desktop.Answer(MsgResult::OK, kSatisfactoria);
    EXPECT_TRUE(f.Graba());
  });
  const auto c = Cab().First();
  EXPECT_EQ(c["cheque"].Text(), "1290");
  EXPECT_EQ(c["Efectivo"].Text(), " ");
  EXPECT_EQ(c["bcolibrad"].Text(), "11");
  EXPECT_EQ(c["nrocheque"].Text(), "004512");
}

// An assistant's provisional header keeps its key and gets its code; an annex row stays, a
// box emptied loses its row, a percentage takes two decimals.
TEST_F(GrabacionTest, ASecondSaveReplacesThePlainBoxesAndKeepsTheAnnexRows) {
  consistente_ = true;
  // A header row with state 1 and code "0", written straight into the table rather than by a save.
  ctx.dbDatos.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero)"
                      " VALUES (6, ?, '2005', '0917', 1, '0')",
                      {kRucAlfa});
  // Box 520 stands for an annex row that the save keeps. Box 461 is emptied on the form below, so
  // its row must go.
  Casilla(kRucAlfa, "520", "5");
  Casilla(kRucAlfa, "461", "900");
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    SinItf(f);
    Caja(f, 461).SetText("");
    // Typed as "12.5"; the save rewrites it as "12.50" both on the form and in the stored row.
    Caja(f, 291).SetText("12.5");
    desktop.Answer(MsgResult::OK);  // whatever the closing says
    desktop.Answer(MsgResult::OK);
    desktop.Answer(MsgResult::OK);
    EXPECT_TRUE(f.Graba());
    EXPECT_EQ(Caja(f, 291).Text(), "12.50");
  });
  auto det = Det();
  EXPECT_EQ(det["520"], "5");
  EXPECT_EQ(det.count("461"), 0U);
  EXPECT_EQ(det["291"], "12.50");
  const auto cab = Cab();
  ASSERT_EQ(cab.size(), 1U);
  // The second save gives the provisional header a real code in place of "0".
  EXPECT_NE(cab.First()["cNumero"].Text(), "0");
}

// Box 180 typed and saved in a family whose box table a client made again in reversed order with
// SQLite's shell, before the installer runs: it stores what was typed, with the codes an untouched
// family stores, and opens again with it.
TEST_F(GrabacionTest, ABoxSavedIntoABoxTableMadeAgainInReverseStoresWhatWasTyped) {
  consistente_ = true;
  Registrada(kRucAlfa, {{"878", "0"}, {"180", "370"}});
  // Saves the given amount in box 180 and returns one string. It joins the quoted stored value,
  // the box row's code and the header's code, so a single comparison checks all three.
  const auto graba = [&](const char* valor) {
    AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
      Caja(f, 180).SetText(valor);
      for (int i = 0; i < 3; ++i) desktop.Answer(MsgResult::OK);
      EXPECT_TRUE(f.Graba());
    });
    return ctx.dbDatos
        .Query("SELECT quote(i_valor) || quote(cnumero) || (SELECT quote(cnumero) FROM CAB WHERE doc_id_d = ?) FROM "
               "DET WHERE doc_id_d = ? AND casilla = '180'",
               {kRucAlfa, kRucAlfa})
        .First()[0]
        .Text();
  };
  // Taken from a save into the table as the declaration created it.
  const std::string intacta = graba("999");
  // Puts 370 back, so the next save of 999 is again a change from 370.
  graba("370");
  // Rebuilds the box table through the shell with the listed columns in reverse order.
  ASSERT_TRUE(RehazPorElShell(ctx.dbDatos.Handle(), "DET",
                              {"tip_doc_d", "doc_id_d", "periodo", "formulario", "casilla", "i_valor", "idcasilla",
                               "cNumero"},
                              Rehecha::AlReves));
  // After the rebuild, saving 999 yields the same value and codes as before it.
  EXPECT_EQ(graba("999"), intacta);
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) { EXPECT_EQ(Caja(f, 180).Text(), "999"); });
}

// What a save writes of the form as it finds it: a lower-case "c" is no cheque, and a hidden
// Amazon tab forgets its answers.
TEST_F(GrabacionTest, WhatTheRowsTakeOfTheForm) {
  consistente_ = true;
  Registrada(kRucAlfa, {{"878", "0"}});
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    // A lower-case "c" is not treated as a cheque: the header gets Efectivo "1000" and a blank
    // cheque column.
    f.Get<family::ZEVFormaDePago>("FormaDePagoZEV1").set_TipoPago("c");
    Caja(f, 180).SetText("1,000");
    f.Get<forms::TabControl>("SSTab2").SetTabVisible(3, false);  // as the answers that close it leave it
    Opcion(f, "OptLeyAmazonia", 1).SetValue(true);
    Opcion(f, "OptZona", 0).SetValue(true);
    f.Get<forms::TextBox>("TxtUbigeo").SetText("150101");
    f.Get<forms::TextBox>("TxtActFijAmazonia").SetText("5000");
    for (int i = 0; i < 3; ++i) desktop.Answer(MsgResult::OK);
    EXPECT_TRUE(f.Graba());
    // After the save, both options of each pair are cleared, as are the location code on the form
    // and in ctx.
    for (const char* par : {"OptLeyAmazonia", "OptZona"})
      for (int i : {0, 1}) EXPECT_FALSE(Opcion(f, par, i).Value()) << par << i;
    EXPECT_EQ(f.Get<forms::TextBox>("TxtUbigeo").Text(), "");
    EXPECT_EQ(ctx.sCodUbigeo, "");
  });
  const auto c = Cab().First();
  EXPECT_EQ(c["Efectivo"].Text(), "1000");
  EXPECT_EQ(c["cheque"].Text(), " ");
  auto det = Det();
  // None of these boxes is stored once the Amazon tab is hidden.
  for (const char* fuera : {"809", "810", "811", "812", "860", "223"}) EXPECT_EQ(det.count(fuera), 0U) << fuera;
}

// Box 100 at 334 gives box 146 a tax of 100, checked by the assertion. Paying 120 is more than
// owed and raises kMayor, paying 50 is less and raises kMenor, and paying 100 raises neither.
TEST_F(GrabacionTest, TheClosingComparesWhatIsPaidWithWhatIsOwed) {
  consistente_ = true;
  constexpr const char* kMayor =
      "El importe a pagar de Renta 3ra es mayor que el saldo definitivo a pagar. Se generará un pago en exceso.";
  constexpr const char* kMenor =
      "El importe a pagar de Renta 3ra es menor que el saldo definitivo a pagar.La KOVAR emitirá una Orden de Pago.";
  for (const auto& caso : {std::pair{"120", kMayor}, {"50", kMenor}, {"100", ""}}) {
    const char* pagar = caso.first;
    const char* mensaje = caso.second;
    SCOPED_TRACE(pagar);
    // Emptying the header makes each pass a new declaration for the same taxpayer.
    ctx.dbDatos.Execute("DELETE FROM CAB");
    ConContribuyente(kRucAlfa, [&](Frm917& f) {
      SinItf(f);
      Caja(f, 100).SetText("334");  // a tax of 100
      Caja(f, 180).SetText(pagar);
      ASSERT_EQ(Caja(f, 146).Text(), "100");
      // Only a case with a message queues one; the matching case has an empty text and goes
      // straight to the satisfactory closing.
      if (*mensaje) desktop.Answer(MsgResult::OK, mensaje);
      desktop.Answer(MsgResult::OK, kSatisfactoria);
      EXPECT_TRUE(f.Graba());
    });
  }
}

// A write the database refuses after the header and the box deletes: every stored and working
// row is as before, one message tells the statement's error, and the form still holds unsaved
// changes.
TEST_F(GrabacionTest, ASaveThatFailsLateChangesNothingStored) {
  consistente_ = true;
  Registrada(kRucAlfa, {{"100", "1000"}, {"106", "1000"}, {"878", "0"}});
  Casilla(kRucAlfa, "520", "5");
  // A stored monthly row, so that the check covers the monthly table as well as the header and
  // boxes.
  ctx.dbDatos.Execute("INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, tipo_asist, saluti, factor,"
                      " cNumero) VALUES (6, ?, '2005', '0917', '200503', '4', '10', 1, '0')",
                      {kRucAlfa});
  // Two ways to make the database refuse a write late in the save. One is a box text of 300
  // characters; the other is a working row of an impairment with an empty justice id.
  const std::function<void(Frm917&)> fallas[] = {
      [](Frm917& f) { Caja(f, 216).SetText(std::string(300, 'X')); },  // longer than a stored value can be
      // An impairment before a justice of the peace with no id of the justice.
      [this](Frm917&) {
        ctx.dbDatos.Execute("INSERT INTO TMPF917DESMEDROS (tip_doc_d, doc_id_d, periodo, formulario, num_corr_desm,"
                            " ind_destruccion, tip_documento, num_documento, id_juzg_paz, cnumero)"
                            " VALUES (6, ?, '2005', '0917', 1, 2, 1, '123', '', '0')",
                            {kRucAlfa});
      },
  };
  for (const auto& falla : fallas) {
    // Snapshots taken before each attempt, in the order later compared by index.
    const std::vector<std::string> antes[] = {Volcado("CAB"), Volcado("DET"), Volcado("ACTA"), Volcado("F917DESMEDROS")};
    AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
      falla(f);
      // The working tables are captured after the failure is set up, so the save must leave them
      // as it found them too.
      const auto trabajo = Volcado("TMPF917DESMEDROS");
      const auto acta = ctx.dbDatos.Query("SELECT * FROM TMPACTA").size();
      // Setting the state to 0 lets the check below tell a failed save apart from a successful
      // one, which sets it to 1.
      ctx.iEstadoGrabacion = 0;
      desktop.Answer(MsgResult::OK);
      EXPECT_FALSE(f.Graba());
      EXPECT_EQ(desktop.Messages().back().title, "Error al Ejecutar Sentencia SQL");
      EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical);
      EXPECT_TRUE(f.AlgunCambio);
      EXPECT_EQ(ctx.iEstadoGrabacion, 0);
      // A failed save leaves the form open.
      EXPECT_TRUE(f.IsLoaded());
      EXPECT_EQ(Volcado("TMPF917DESMEDROS"), trabajo);
      EXPECT_EQ(ctx.dbDatos.Query("SELECT * FROM TMPACTA").size(), acta);
    });
    const std::vector<std::string> despues[] = {Volcado("CAB"), Volcado("DET"), Volcado("ACTA"),
                                                Volcado("F917DESMEDROS")};
    // The index names the table that differs: 0 header, 1 boxes, 2 monthly rows, 3 impairments.
    for (int t = 0; t < 4; ++t) EXPECT_EQ(despues[t], antes[t]) << t;
  }
}

// A disk that fills during the save: the message says, after the engine's error, that the
// stored declaration is as it was, and it is.
TEST_F(GrabacionTest, AFullDiskDuringTheSaveSaysNothingWasStored) {
  consistente_ = true;
  Registrada(kRucAlfa, {{"100", "1000"}, {"106", "1000"}, {"878", "0"}});
  // The engine's error as the layer gives it when a write finds the disk full.
  ctx.dbDatos.Execute("CREATE TRIGGER lleno BEFORE INSERT ON DET BEGIN SELECT RAISE(ABORT, 'zev:3026:DET'); END");
  const std::vector<std::string> antes[] = {Volcado("CAB"), Volcado("DET")};
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    Caja(f, 100).SetText("2000");
    desktop.Answer(MsgResult::OK);
    EXPECT_FALSE(f.Graba());
    const auto& m = desktop.Messages().back();
    EXPECT_EQ(m.title, "Error al Ejecutar Sentencia SQL");
    // The message joins the error number, the engine's text for a full disk and a sentence saying
    // the declaration is as it was.
    EXPECT_EQ(m.prompt, "Error Número : 3026\nNo hay espacio suficiente en el disco.\n"
                        "Nada de esta grabación se guardó: la declaración está como antes de grabar.");
    EXPECT_TRUE(f.AlgunCambio);
  });
  ctx.dbDatos.Execute("DROP TRIGGER lleno");
  EXPECT_EQ(Volcado("CAB"), antes[0]);
  EXPECT_EQ(Volcado("DET"), antes[1]);
}

// Rectifying the ITF alone keeps, of the plain boxes, only the ITF's; the annex rows go too.
TEST_F(GrabacionTest, AnItfOnlyRectificationKeepsOnlyTheItfBoxes) {
  consistente_ = true;
  Registrada(kRucAlfa, {{"100", "1000"}, {"878", "1"}});
  Casilla(kRucAlfa, "520", "5");
  RectificaSoloItf();
  auto det = Det();
  const auto planas = CasillasPlanas();
  for (const auto& [casilla, valor] : det) {
    const int n = std::stoi(casilla);
    // The ITF boxes are 155 to 165, 565 and 181. Every other stored box must not be one of the
    // plain boxes.
    const bool itf = (n >= 155 && n <= 165) || n == 565 || n == 181;
    EXPECT_TRUE(itf || std::ranges::find(planas, n) == planas.end()) << casilla << " " << valor;
  }
  // The annex row of box 520 is deleted as well.
  EXPECT_EQ(det.count("520"), 0U);
  // From 100,000 typed in box 155 and 70,000 in box 156, box 157 holds the difference, 30000.
  // Boxes 158 and 159 each hold 15000, half of that.
  for (const auto& [casilla, valor] : std::map<std::string, std::string>{{"155", "100000"},
                                                                        {"156", "70000"},
                                                                        {"157", "30000"},
                                                                        {"158", "15000"},
                                                                        {"159", "15000"},
                                                                        {"790", "22/09/2009"}})
    EXPECT_EQ(det[casilla], valor) << casilla;
  // The header records the declaration as a rectification.
  EXPECT_EQ(Cab().First()["rectifica"].Text(), "1");
}

// The rows the load passes over are written on every save, also where the stored declaration
// lacks them; one it holds is kept as it was read.
TEST_F(GrabacionTest, AnItfOnlyRectificationWritesTheRowsEverySaveWrites) {
  consistente_ = true;
  struct Caso {
    const char* nombre;
    std::vector<std::pair<std::string, std::string>> guardadas;
    std::map<std::string, std::string> esperadas;
  };
  // Box 801 absent from storage is written with the taxpayer's name. A stored "ALFA" is kept as
  // read. In both cases 005 is "1" and 871 is "01", where a new declaration stores "0" for each.
  const Caso casos[] = {
      {"none of them stored",
       {{"878", "1"}},
       {{"002", kRucAlfa}, {"801", "ALFA S.A."}, {"007", "2005"}, {"721", "1.0"}, {"005", "1"}, {"871", "01"}}},
      {"an earlier name stored",
       {{"878", "1"}, {"801", "ALFA"}},
       {{"002", kRucAlfa}, {"801", "ALFA"}, {"007", "2005"}, {"721", "1.0"}, {"005", "1"}, {"871", "01"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Both tables are emptied so each case starts from only the rows it stores.
    ctx.dbDatos.Execute("DELETE FROM CAB");
    ctx.dbDatos.Execute("DELETE FROM DET");
    Registrada(kRucAlfa, c.guardadas);
    RectificaSoloItf();
    auto det = Det();
    for (const auto& [casilla, valor] : c.esperadas) EXPECT_EQ(det[casilla], valor) << casilla;
  }
}

}  // namespace
}  // namespace zev::declaration
