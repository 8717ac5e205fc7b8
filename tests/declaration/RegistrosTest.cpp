// The answers that decide whether a register belongs to a registered declaration: rentals,
// donations, reorganisation, mining and hydrocarbons, and the ITAN with its monthly schedules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "platform/family/DataControl.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using forms::colors::ButtonFace;
using forms::colors::Cyan;
using forms::colors::White;

using ::zev::testing::kRucAlfa;
using ::zev::testing::kRucBeta;

using Filas = std::vector<std::pair<std::string, std::string>>;

// Fixture with two taxpayers. ALFA gets a stored declaration with no rows before each test, and
// Abre adds the boxes a test needs and opens it. BETA serves to show that deletions stay within
// ALFA's rows.
class RegistrosTest : public testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}, {kRucBeta, "BETA S.A.C."}});
    Registrada(kRucAlfa, {});
  }

  // Opens the registered declaration, with its stored answers and boxes, and acts inside it.
  void Abre(const Filas& casillas, const std::function<void(Frm917&)>& mientras) {
    // Each pair becomes a stored box of ALFA's declaration before it is opened. That way the
    // answers come back through the load and not through clicks.
    for (const auto& [casilla, valor] : casillas) Casilla(kRucAlfa, casilla, valor);
    AbreRegistrada(kRucAlfa, "ALFA S.A.", mientras);
    EXPECT_TRUE(desktop.AllUsed());
  }
  // Adds a monthly schedule row for ALFA, period 2005, form 0917, with the given month, kind and
  // amount. The other columns are fixed fillers.
  void Mensual(const std::string& mes, const std::string& tipo, const std::string& saluti) {
    ctx.dbDatos.Execute(
        "INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, tipo_asist, saluti, compen, otrcre,"
        " pago_r, factor, cNumero) VALUES (6, ?, '2005', '0917', ?, ?, ?, ' ', ' ', ' ', 0, '000000')",
        {kRucAlfa, mes, tipo, saluti});
  }
  // The kinds of the monthly working rows.
  std::multiset<std::string> Tipos() {
    // A multiset keeps duplicates, so two rows of kind "7" give {"7","7"}. That lets tests compare
    // the exact rows left in TMPACTA.
    std::multiset<std::string> tipos;
    for (const auto& fila : ctx.dbDatos.Query("SELECT tipo_asist FROM TMPACTA")) tipos.insert(fila[0].Text());
    return tipos;
  }
  long Cuenta(const std::string& sql, const db::Params& params = {}) {
    // Reads the first column of the first row as an integer, which suits the COUNT(*) queries it
    // is used with.
    return static_cast<long>(ctx.dbDatos.Query(sql, params).First()[0].Integer());
  }

  // Unlike RegimenTest's helper, this one does not assert that the button is enabled before
  // clicking it.
  static void Responde(const Frm917& f, const char* par, int index) {
    forms::user::Click(Muestra(Opcion(f, par, index)));
  }
  static forms::TabControl& Pestanas(const Frm917& f, const char* nombre) {
    return f.Get<forms::TabControl>(nombre);
  }
  // Index defaults to -1 for controls named without an index, such as the combo and date boxes
  // below.
  static bool Habilitado(const Frm917& f, const char* nombre, int index = -1) {
    return f.Get<forms::Control>(nombre, index).Enabled();
  }
  // A box's text, whether it takes entry and its colour.
  struct Estado {
    std::string texto;
    bool abierta;
    std::uint32_t color;
    bool operator==(const Estado&) const = default;
    // Lets gtest print a mismatching Estado readably, with the colour shown in hex.
    friend void PrintTo(const Estado& e, std::ostream* os) {
      *os << '"' << e.texto << "\" " << (e.abierta ? "abierta" : "cerrada") << " " << std::hex << e.color;
    }
  };
  static Estado EstadoDe(const Frm917& f, int n) {
    const auto& c = Caja(f, n);
    return {c.Text(), c.Enabled(), c.BackColor()};
  }
};

// A rental row is put in the working table, and the data control is refreshed so that it reads the
// row. Answering No hides and disables the rentals tab, and Si brings it back with the row still
// counted, so No does not delete rentals.
TEST_F(RegistrosTest, RentalsNoHidesTheirTabAndKeepsTheRows) {
  Abre({{"829", "1"}}, [&](Frm917& f) {
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917ALQUILER (tip_doc_d, doc_id_d, periodo, formulario, tipo_doc, nro_doc, des_nom_razon,"
        " mto_alquiler, cnumero) VALUES (6, ?, '2005', '0917', 1, '10203040', 'ARRENDADOR', '1000', '0')",
        {kRucAlfa});
    f.Get<family::DataControl>("dtaAlquileres").Refresh();
    auto& pestanas = Pestanas(f, "SSTab4");
    EXPECT_TRUE(pestanas.TabVisible(6) && pestanas.TabEnabled(6));
    Responde(f, "OptAlquileres", 0);
    EXPECT_FALSE(pestanas.TabVisible(6) || pestanas.TabEnabled(6));
    Responde(f, "OptAlquileres", 1);
    EXPECT_TRUE(pestanas.TabVisible(6) && pestanas.TabEnabled(6));
    EXPECT_EQ(f.Get<family::DataControl>("dtaAlquileres").RecordCount(), 1);
  });
}

// ALFA gets boxes on both sides of each deleted range, and BETA gets box 250. The queued OK
// answers the open's message about unknown boxes. The kept set shows that 250–264 and 510–519 go
// while 249, 265, 509 and 520 stay, and BETA's row survives.
TEST_F(RegistrosTest, DonationsNoDeletesTheDeclarationsDonationRowsOnly) {
  // Beside the ranges, boxes the form has (249, 520) and boxes it has not (265, 509), which it names as it opens.
  for (const char* casilla : {"249", "250", "264", "265", "509", "510", "519", "520"}) Casilla(kRucAlfa, casilla, "1");
  Casilla(kRucBeta, "250", "1");
  desktop.Answer(forms::MsgResult::OK);
  // Donation amount 227 opens shown as "5,000" in cyan. Donations No empties and closes it and
  // disables its label.
  Abre({{"819", "1"}, {"227", "5000"}}, [&](Frm917& f) {
    EXPECT_EQ(EstadoDe(f, 227), (Estado{"5,000", true, Cyan}));
    EXPECT_TRUE(Habilitado(f, "lblTextoCasilla", 227));
    Responde(f, "OptDonaciones", 0);
    EXPECT_EQ(EstadoDe(f, 227), (Estado{"", false, ButtonFace}));
    EXPECT_FALSE(Habilitado(f, "lblTextoCasilla", 227));
  });
  std::set<std::string> quedan;
  for (const auto& fila : ctx.dbDatos.Query("SELECT casilla FROM DET WHERE doc_id_d = ? AND casilla NOT IN ('819', "
                                            "'227')",
                                            {kRucAlfa}))
    quedan.insert(fila[0].Text());
  EXPECT_EQ(quedan, (std::set<std::string>{"249", "265", "509", "520"}));
  EXPECT_THAT(desktop.Messages().front().prompt, ::testing::HasSubstr("- Casilla 265: Número de casilla"));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DET WHERE doc_id_d = ?", {kRucBeta}), 1);
}

// Reorganisation Si enables its type list and shows box 278 in cyan. Two participant rows are
// inserted, one for 278 and one for 279, and the type, date and amount are filled in.
TEST_F(RegistrosTest, ReorganisationNoDeletesTheParticipatingCompanies) {
  Abre({{"823", "1"}}, [&](Frm917& f) {
    EXPECT_TRUE(Habilitado(f, "cboTipoReorganizacion"));
    EXPECT_EQ(Caja(f, 278).BackColor(), Cyan);
    for (const char* casilla : {"278", "279"})
      ctx.dbDatos.Execute(
          "INSERT INTO TMPF917DETVAR (tip_doc_d, doc_id_d, periodo, formulario, casilla, nro_ruc, des_razon, monto,"
          " cnumero) VALUES (6, ?, '2005', '0917', ?, '20100000001', 'SOCIA', '100', '0')",
          {kRucAlfa, casilla});
    auto& tipo = f.Get<forms::ComboBox>("cboTipoReorganizacion");
    tipo.SetListIndex(1);
    f.Get<forms::MaskedEdit>("mkeFechaReorganiza").SetMaskedText("01/06/2005");
    Caja(f, 278).SetText("100");
    // The change flag is cleared so that the later check proves the No answer itself marked a
    // change.
    f.AlgunCambio = false;
    // No deletes only the box-278 participants and leaves the 279 row. It also resets box 278, the
    // date, the type list and the labels.
    Responde(f, "OptReorganizacion", 0);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TMPF917DETVAR WHERE casilla = '278'"), 0);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TMPF917DETVAR"), 1);
    EXPECT_EQ(EstadoDe(f, 278), (Estado{"", false, ButtonFace}));
    EXPECT_EQ(f.Get<forms::MaskedEdit>("mkeFechaReorganiza").Text(), "__/__/____");
    EXPECT_FALSE(Habilitado(f, "mkeFechaReorganiza"));
    EXPECT_EQ(tipo.ListIndex(), -1);
    EXPECT_EQ(tipo.BackColor(), ButtonFace);
    for (const char* texto : {"lblTipoReorganizacion", "lblFechaReorganiza"}) EXPECT_FALSE(Habilitado(f, texto));
    EXPECT_FALSE(Habilitado(f, "lblTextoCasilla", 278));
    EXPECT_TRUE(f.AlgunCambio);

    // Answering Si again reopens box 278 in cyan and enables the date and type, with the type list
    // turned white.
    f.AlgunCambio = false;
    Responde(f, "OptReorganizacion", 1);
    EXPECT_EQ(EstadoDe(f, 278), (Estado{"", true, Cyan}));
    EXPECT_TRUE(Habilitado(f, "mkeFechaReorganiza") && Habilitado(f, "cboTipoReorganizacion"));
    EXPECT_EQ(tipo.BackColor(), White);
    EXPECT_TRUE(f.AlgunCambio);
  });
}

// Each side locks the other and the tax-benefit block; the credit tab is closed by mining only.
TEST_F(RegistrosTest, MiningAndHydrocarbonsExcludeEachOther) {
  // The two cases mirror each other. The first question is answered by a click, and the second is
  // set by code while it is locked.
  struct Caso {
    const char* primero;
    const char* segundo;
    std::vector<int> cajasPrimero;
    int paginaSegundo;  // of SSTab3
    bool creditos;      // SSTab1 tab 3 enabled after the second Si
  };
  const Caso casos[] = {
      {"OptHidrocarburos", "OptMineria", {275, 276, 277}, 4, false},
      {"OptMineria", "OptHidrocarburos", {228}, 5, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.segundo);
    Abre({}, [&](Frm917& f) {
      // SSTab2 page 2 is shown by hand, because the declaration is opened with no regime answers
      // that would show it.
      Pestanas(f, "SSTab2").SetTabVisible(2, true);  // as the tax regime shows it
      Responde(f, c.primero, 1);
      for (int n : c.cajasPrimero) {
        EXPECT_EQ(EstadoDe(f, n).abierta, true) << n;
        Caja(f, n).SetText("3");
      }
      Responde(f, "OptBeneficiosTrib", 1);
      // A benefit code, date area and text are set here so that the later checks can show them
      // cleared.
      f.Get<forms::ComboBox>("cboBeneficiosTrib").SetListIndex(1);
      Caja(f, 201).SetText("OTRO");

      // The first locked the second question: only code (a restored answer) chooses it now.
      EXPECT_FALSE(Habilitado(f, c.segundo, 1));
      // Setting the second to Si clears and locks the first, and empties and closes the first's
      // boxes. It shows the second's annex page and hides the other; with pages 4 and 5, 9 − 4 = 5
      // picks the other page. It also disables SSTab1 page 2 and clears the whole benefit block.
      Opcion(f, c.segundo, 1).SetValue(true);
      EXPECT_FALSE(Opcion(f, c.primero, 0).Value() || Opcion(f, c.primero, 1).Value());
      EXPECT_FALSE(Habilitado(f, c.primero, 0) || Habilitado(f, c.primero, 1));
      for (int n : c.cajasPrimero) EXPECT_EQ(EstadoDe(f, n), (Estado{"", false, ButtonFace})) << n;
      auto& anexos = Pestanas(f, "SSTab3");
      EXPECT_TRUE(anexos.TabVisible(c.paginaSegundo));
      EXPECT_FALSE(anexos.TabVisible(9 - c.paginaSegundo));
      auto& principal = Pestanas(f, "SSTab1");
      EXPECT_FALSE(principal.TabEnabled(2));
      EXPECT_EQ(principal.TabEnabled(3), c.creditos);
      EXPECT_FALSE(Opcion(f, "OptBeneficiosTrib", 0).Value() || Opcion(f, "OptBeneficiosTrib", 1).Value());
      EXPECT_FALSE(Habilitado(f, "OptBeneficiosTrib", 0) || Habilitado(f, "OptBeneficiosTrib", 1));
      EXPECT_EQ(f.Get<forms::ComboBox>("cboBeneficiosTrib").ListIndex(), -1);
      EXPECT_EQ(f.Get<forms::MaskedEdit>("MkePeriodo").Text(), "__/__/____");
      EXPECT_EQ(EstadoDe(f, 201), (Estado{"", false, ButtonFace}));

      // No unlocks the other question, with no button chosen, but not the benefit.
      Opcion(f, c.segundo, 0).SetValue(true);
      EXPECT_TRUE(Habilitado(f, c.primero, 0) && Habilitado(f, c.primero, 1));
      EXPECT_FALSE(Opcion(f, c.primero, 0).Value() || Opcion(f, c.primero, 1).Value());
      EXPECT_FALSE(anexos.TabVisible(c.paginaSegundo));
      EXPECT_TRUE(principal.TabEnabled(2) && principal.TabEnabled(3));
      EXPECT_FALSE(Habilitado(f, "OptBeneficiosTrib", 1));
    });
  }
}

// The ITAN answers delete the monthly schedules they exclude, then their boxes recompute.
TEST_F(RegistrosTest, ItanAnswersDeleteTheSchedulesTheyExclude) {
  // Each case is the stored rows, the action, the schedule kinds left in TMPACTA and the expected
  // states of boxes 126, 131 and 279. The monthly rows are kinds 4, 7 and 9 with amounts 100, 300
  // and 400.
  struct Caso {
    const char* nombre;
    Filas guardadas;
    std::function<void(Frm917&)> responde;
    std::multiset<std::string> tipos;  // of TMPACTA after the answer
    Estado e126, e131, e279;
  };
  // Box 126 as the save stored it, beside its answers.
  const Filas todas = {{"126", "300"}, {"824", "1"}, {"825", "1"}, {"826", "1"}, {"828", "1"}};
  // The state every closed box must show: empty, disabled, ButtonFace.
  const Estado cerrada{"", false, ButtonFace};
  // Builds an action that clicks tick box i of chkItanPagos, which unticks it because both are
  // stored ticked.
  const auto desmarca = [](int i) {
    return [i](Frm917& f) { forms::user::Click(Muestra(f.Get<forms::CheckBox>("chkItanPagos", i))); };
  };
  const Caso casos[] = {
      {"ITAN No", todas, [](Frm917& f) { Responde(f, "OptItan", 0); }, {"4"}, cerrada, cerrada, cerrada},
      {"annex No", todas, [](Frm917& f) { Responde(f, "OptItanAnexo", 0); }, {"4", "9"}, cerrada,
       {"(400)", true, Cyan}, {"", true, White}},
      {"annex Si", {{"824", "1"}, {"825", "0"}, {"279", "50"}}, [](Frm917& f) { Responde(f, "OptItanAnexo", 1); },
       {"4", "7"}, cerrada, cerrada, cerrada},
      {"Crédito unticked", todas, desmarca(1), {"4", "9"}, cerrada, {"(400)", false, ButtonFace}, cerrada},
      {"Gasto unticked while Crédito stays", todas, desmarca(0), {"4", "7", "9"}, {"(300)", true, Cyan},
       {"(400)", false, ButtonFace}, cerrada},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // DET and ACTA are emptied per case so that rows from one case do not reach the next.
    ctx.dbDatos.Execute("DELETE FROM DET");
    ctx.dbDatos.Execute("DELETE FROM ACTA");
    Mensual("200504", "4", "100");
    Mensual("200505", "7", "300");
    Mensual("200506", "9", "400");
    Abre(c.guardadas, [&](Frm917& f) {
      // The "annex Si" case expects box 126 to be left exactly as it was before the answer. Its
      // state is therefore captured before acting.
      const Estado antes126 = EstadoDe(f, 126);
      c.responde(f);
      EXPECT_EQ(Tipos(), c.tipos);
      // In the other cases the expected amounts come from the surviving rows. After "annex No",
      // kind 9 is left and 131 shows (400); after unticking Gasto, kind 7 gives 126 (300).
      EXPECT_EQ(EstadoDe(f, 126), std::string(c.nombre) == "annex Si" ? antes126 : c.e126);
      EXPECT_EQ(EstadoDe(f, 131), c.e131);
      EXPECT_EQ(EstadoDe(f, 279), c.e279);
    });
  }
}

// While the stored ticks come back "Gasto" runs before "Crédito": the schedule stays.
TEST_F(RegistrosTest, AStoredDeclarationWithBothTicksKeepsItsCreditSchedule) {
  // Two credit rows of kind 7, for 300 and 200, both survive the load. Box 126 shows (500), the
  // stored value.
  Mensual("200505", "7", "300");
  Mensual("200507", "7", "200");
  Abre({{"126", "500"}, {"824", "1"}, {"825", "1"}, {"826", "1"}, {"828", "1"}}, [&](Frm917& f) {
    EXPECT_EQ(Tipos(), (std::multiset<std::string>{"7", "7"}));
    EXPECT_EQ(EstadoDe(f, 126), (Estado{"(500)", true, Cyan}));
    EXPECT_TRUE(Habilitado(f, "chkItanPagos", 0) && Habilitado(f, "chkItanPagos", 1));
    EXPECT_FALSE(Habilitado(f, "lblTextoCasilla", 279));
  });
}

// The six lists are bound after the answers come back: a stored No asks nothing and keeps the
// stored rows.
TEST_F(RegistrosTest, AStoredListNoLeavesTheListAsStored) {
  // A stored shrinkage row plus stored answer 874 = "0" must come back as Mermas No with the row
  // still in its data control and the list button disabled.
  ctx.dbDatos.Execute(
      "INSERT INTO F917MERMAS (tip_doc_d, doc_id_d, periodo, formulario, ind_inf_tecnico, num_inf_tecnico,"
      " tip_documento, num_documento, cnumero) VALUES (6, ?, '2005', '0917', 1, 'A', 1, '1', '0')",
      {kRucAlfa});
  Abre({{"874", "0"}}, [&](Frm917& f) {
    EXPECT_TRUE(Opcion(f, "OptMermas", 0).Value());
    EXPECT_EQ(f.Get<family::DataControl>("dtaMermas").RecordCount(), 1);
    EXPECT_FALSE(Habilitado(f, "cmdMermas", 0));
  });
}

}  // namespace
}  // namespace zev::declaration
