// The monthly-schedule assistants of boxes 126, 128, 130 and 131: the rows of TMPACTA they
// write, the totals they hand back, the imports that replace their rows, and the sent copy.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assistants/AsistentesTesting.h"
#include "assistants/FrmAnexo128.h"
#include "support/Contribuyente.h"

namespace zev::assistants {
namespace {

using testing::AsistentesTest;
using ::zev::testing::kRucAlfa;

// A row of TMPACTA as stored; "null" for an unset column.
struct Acta {
  // The columns follow the SELECT in Filas, in the same order. Every field is text, and kNull
  // stands for a NULL column, so whole rows compare as plain strings.
  std::string per_pag, saluti, compen, otrcre, pago_r, factor;
  bool operator==(const Acta&) const = default;
};
// gtest calls this to print an Acta that fails a comparison: the period, then the four amounts in
// brackets, then the factor.
void PrintTo(const Acta& a, std::ostream* os) {
  *os << a.per_pag << " [" << a.saluti << "|" << a.compen << "|" << a.otrcre << "|" << a.pago_r << "] " << a.factor;
}

// Filas writes this text in place of a NULL column. A column that holds the literal text "null"
// would compare equal to it.
constexpr const char* kNull = "null";

class CronogramasTest : public AsistentesTest {
 protected:
  // Both import dialogs are registered as bare forms named after themselves, so opening one runs
  // no real import. The handler that Importacion installs decides what it writes.
  void SetUp() override {
    AsistentesTest::SetUp();
    // Stand-ins of the import dialogs: what an import does is the test's script.
    for (const char* nombre : {"FrmImportar", "frmImportAnticipo"})
      ctx.windows.Register(nombre,
                           [nombre](shell::Context& c) { return std::make_unique<forms::Form>(c.desktop, nombre); });
  }

  // Reads the rows of one assistant type, ordered by per_pag. per_pag is taken as text directly;
  // the other five columns go through texto, so a NULL becomes kNull.
  std::vector<Acta> Filas(const std::string& tipo) {
    std::vector<Acta> filas;
    const auto texto = [](const db::Value& v) { return v.IsNull() ? std::string(kNull) : v.Text(); };
    for (const auto& f : ctx.dbDatos.Query("SELECT per_pag, saluti, compen, otrcre, pago_r, factor FROM TMPACTA"
                                           " WHERE tipo_asist = ? ORDER BY per_pag",
                                           {tipo}))
      filas.push_back({f[0].Text(), texto(f[1]), texto(f[2]), texto(f[3]), texto(f[4]), texto(f[5])});
    return filas;
  }
  // Rows of one amount (saluti) as an import or an earlier opening left them.
  void Guarda(const std::string& tipo, const std::vector<std::pair<std::string, db::Value>>& meses) {
    // Each pair becomes one row that sets only per_pag, saluti, tipo_asist and a factor of 1.
    // compen, otrcre and pago_r stay NULL, and a db::Value() amount stores NULL as well.
    for (const auto& [mes, saluti] : meses)
      ctx.dbDatos.Execute("INSERT INTO TMPACTA (per_pag, saluti, tipo_asist, factor) VALUES (?, ?, ?, 1)",
                          {mes, saluti, tipo});
  }
  // Writes a type '4' row. montos needs at least four values, which go to saluti, compen, otrcre
  // and pago_r in that order. factor is not set.
  void Guarda128(const std::string& mes, const std::vector<db::Value>& montos) {
    ctx.dbDatos.Execute("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, tipo_asist)"
                        " VALUES (?, ?, ?, ?, ?, '4')",
                        {mes, montos[0], montos[1], montos[2], montos[3]});
  }

  // Opens a dialog of the family from its box, as the router is called for it.
  shell::RouterResult AbreCasilla(const std::string& clave, const std::string& casilla,
                                  const std::function<void(forms::Form&)>& usuario, bool enviada = false) {
    // The handler is registered before the router call because the dialog runs modally inside
    // AbreFormulario, and the handler plays the user there.
    desktop.OnModal(Dialogo(clave), usuario);
    // With enviada set, the call passes 1, true and "001"; otherwise it passes 0, false and an
    // empty string. The sent-copy test depends on this combination.
    return shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, enviada ? 1 : 0, clave, "", casilla, enviada,
                                             enviada ? "001" : "", {});
  }

  // Cells default to the TxtUtilSaldo array. The box-128 tests pass TxtCompen, TxtOtrosCred or
  // TxtPagos to reach the other columns of the same month index.
  static forms::TextBox& Mes(forms::Form& f, int i, const char* columna = "TxtUtilSaldo") {
    return Celda(f, columna, i);
  }
  static std::string Total(forms::Form& f) { return f.Get<forms::TextBox>("TxtTotal").Text(); }
  static std::vector<std::string> Textos(forms::Form& f, const char* nombre) {
    std::vector<std::string> textos;
    // Texts are collected in the order Array yields the cells, so the result's size is the number
    // of cells in the array.
    for (const auto& [i, celda] : f.Array<forms::TextBox>(nombre)) textos.push_back(celda->Text());
    return textos;
  }
  static std::string Foco(forms::Form& f) {
    const auto* c = f.ActiveControl();
    // An array member is named "Name(index)", and a control whose Index is negative is named
    // "Name" alone. With no active control the result is an empty string.
    return c ? c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "") : "";
  }
  void Enter(forms::Form& f) {
    // Needs an active control. DoEvents lets the form's focus move settle before the next Foco
    // call reads it.
    forms::user::PressKey(*f.ActiveControl(), forms::keys::Return);
    desktop.DoEvents();
  }
  // The import's script: `buenas` of the attempts write `filas` and end well.
  void Importacion(const std::function<void()>& escribe, const std::vector<bool>& intentos) {
    // The handler runs when the import dialog opens. Each true attempt runs escribe and sets
    // bImportado, each false one does nothing, and then the dialog unloads. For example, {false,
    // true} writes once.
    desktop.OnModal(Importador_, [this, escribe, intentos](forms::Form& f) {
      for (bool buena : intentos) {
        if (!buena) continue;  // a rejected archive leaves the rows and the flag as they are
        escribe();
        ctx.bImportado = true;
      }
      f.Unload();
    });
  }
  // Names the dialog that Importacion scripts. The box-128 import test switches it to FrmImportar
  // before opening.
  const char* Importador_ = "frmImportAnticipo";
};

// ---- 126, 130 and 131 ----------------------------------------------------------------------

TEST_F(CronogramasTest, Box126KeepsTheMonthsWithAnAmount) {
  // Only months 4 and 12 are typed. Month 12 holds "0" and still gets a row, while months left
  // blank get none.
  const auto resultado = AbreCasilla("frmAnexo126", "126", [](forms::Form& f) {
    EXPECT_EQ(f.Caption(), "Asistente de Cálculo de Casilla 126");
    EXPECT_EQ(f.Get<forms::Label>("Label1", 0).Caption(), "Total Casilla 126 :");
    EXPECT_EQ(f.Get<forms::Label>("lblA131", 16).Caption(), "Pago (No incluye intereses)");
    EXPECT_FALSE(f.Get<forms::CommandButton>("CmdImportar").Visible());
    EXPECT_EQ(Foco(f), "TxtUtilSaldo(4)");
    Escribe(Mes(f, 4), "100");
    Escribe(Mes(f, 12), "0");
    EXPECT_EQ(Total(f), "100");
    Pulsa(f, "CmdGrabar");
  });
  // Box 126 hands back its total as a Currency value, here 100.
  EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(100)));
  EXPECT_EQ(Filas("7"), (std::vector<Acta>{{"200504", "100", kNull, kNull, kNull, "1"},
                                           {"200512", "0", kNull, kNull, kNull, "1"}}));
  EXPECT_EQ(Cabeceras(), std::vector<std::string>{"0"});
}

// Each case stores one row for month 5, clears that cell and accepts. The row must be gone
// afterwards. Box 130 returns the text "(0)", while boxes 126 and 131 return a zero Currency.
TEST_F(CronogramasTest, AcceptingBlankCellsEmptiesTheSchedule) {
  struct Caso {
    const char* clave;
    const char* casilla;
    const char* tipo;
    shell::RouterResult devuelto;
  };
  const Caso casos[] = {
      {"frmAnexo126", "126", "7", shell::RouterResult(rt::Currency::FromUnits(0))},
      {"frmAnexo130", "130", "8", shell::RouterResult(std::string("(0)"))},
      {"frmAnexo131", "131", "9", shell::RouterResult(rt::Currency::FromUnits(0))},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    // Rows persist from one case to the next. Each case uses its own tipo, so an earlier case's
    // rows never reach a later case's Filas.
    Guarda(c.tipo, {{"200505", "300"}});
    const auto resultado = AbreCasilla(c.clave, c.casilla, [](forms::Form& f) {
      Vacia(Mes(f, 5));
      Pulsa(f, "CmdGrabar");
    });
    EXPECT_EQ(resultado, c.devuelto);
    EXPECT_TRUE(Filas(c.tipo).empty());
  }
}

// Box 130 returns text instead of Currency: 12000 + 345 = 12345, grouped and bracketed as
// "(12,345)". Cancelling over an empty table returns a plain "0".
TEST_F(CronogramasTest, Box130HandsBackItsTotalAsBracketedText) {
  const auto aceptado = AbreCasilla("frmAnexo130", "130", [](forms::Form& f) {
    EXPECT_EQ(f.Get<forms::Label>("Label2").Caption(), "Total Casilla 130 :");
    EXPECT_EQ(f.Get<forms::Label>("lblA131", 15).Caption(), "Mes en que efectuó la Retención");
    // Box 130 has no CmdImportar control at all, whereas in box 126 it exists but is hidden.
    EXPECT_EQ(f.Find("CmdImportar"), nullptr);
    EXPECT_EQ(Foco(f), "TxtUtilSaldo(1)");
    Escribe(Mes(f, 1), "12000");
    Escribe(Mes(f, 2), "345");
    Pulsa(f, "CmdGrabar");
  });
  EXPECT_EQ(aceptado, shell::RouterResult(std::string("(12,345)")));
  EXPECT_EQ(Filas("8"), (std::vector<Acta>{{"200501", "12000", kNull, kNull, kNull, "1"},
                                           {"200502", "345", kNull, kNull, kNull, "1"}}));
  // The table is cleared so that the cancelled opening starts from an empty schedule.
  ctx.dbDatos.Execute("DELETE FROM TMPACTA");
  const auto cancelado = AbreCasilla("frmAnexo130", "130", [](forms::Form& f) { Pulsa(f, "cmdCerrar"); });
  EXPECT_EQ(cancelado, shell::RouterResult(std::string("0")));
}

TEST_F(CronogramasTest, Box131ShowsAndCountsOnlyItsOwnMonths) {
  // Rows of January to March, which an ITAN archive may hold, and one of another kind.
  Guarda("9", {{"200501", "7"}, {"200502", "7"}, {"200503", "7"}, {"200604", "1000"}});
  Guarda("7", {{"200504", "55"}});
  const auto cancelado = AbreCasilla("frmAnexo131", "131", [](forms::Form& f) {
    EXPECT_EQ(f.Get<forms::Label>("lblMes", 16).Caption(), "04 - 2006");
    EXPECT_EQ(f.Get<forms::Label>("lblA131", 16).Caption(), "Pago  (No incluye intereses)");
    EXPECT_EQ(Mes(f, 16).Text(), "1,000");
    EXPECT_EQ(Total(f), "1,000");
    EXPECT_EQ(Textos(f, "TxtUtilSaldo").size(), 13U);
    Pulsa(f, "cmdCerrar");
  });
  // Cancelling still returns the shown total and leaves all four type '9' rows in place.
  EXPECT_EQ(cancelado, shell::RouterResult(rt::Currency::FromUnits(1000)));
  EXPECT_EQ(Filas("9").size(), 4U);

  // Accepting rewrites type '9'. The three hidden 2005 rows are dropped, the 20 typed in cell 13
  // is stored as 200601, and 200604 stays. The type '7' row is untouched.
  AbreCasilla("frmAnexo131", "131", [](forms::Form& f) {
    Escribe(Mes(f, 13), "20");
    Pulsa(f, "CmdGrabar");
  });
  EXPECT_EQ(Filas("9"), (std::vector<Acta>{{"200601", "20", kNull, kNull, kNull, "1"},
                                           {"200604", "1000", kNull, kNull, kNull, "1"}}));
  EXPECT_EQ(Filas("7").size(), 1U);
}

// The NULL amount shows blank and -500 shows as stored. The sum, -500 + 200 = -300, is floored to
// 0 both in TxtTotal and in the returned value.
TEST_F(CronogramasTest, ANullOrNegativeAmountAndTheFloorOfTheTotal) {
  Guarda("9", {{"200504", db::Value()}, {"200505", "-500"}, {"200506", "200"}});
  const auto resultado = AbreCasilla("frmAnexo131", "131", [](forms::Form& f) {
    EXPECT_EQ(Mes(f, 4).Text(), "");
    EXPECT_EQ(Mes(f, 5).Text(), "-500");
    EXPECT_EQ(Total(f), "0");
    Pulsa(f, "cmdCerrar");
  });
  EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(0)));
}

// Each case starts on the first listed cell. Return advances across the month cells, and Tab walks
// the buttons. The last entry shows Tab from cmdCerrar wrapping back to TxtUtilSaldo(4).
TEST_F(CronogramasTest, EnterWalksTheMonthsThenTheButtons) {
  struct Caso {
    const char* clave;
    const char* casilla;
    std::vector<std::string> orden;
  };
  const Caso casos[] = {
      {"frmAnexo126", "126",
       {"TxtUtilSaldo(4)", "TxtUtilSaldo(5)", "TxtUtilSaldo(6)", "TxtUtilSaldo(7)", "TxtUtilSaldo(8)",
        "TxtUtilSaldo(9)", "TxtUtilSaldo(10)", "TxtUtilSaldo(11)", "TxtUtilSaldo(12)", "CmdGrabar", "cmdCerrar",
        "TxtUtilSaldo(4)"}},
      {"frmAnexo131", "131",
       {"TxtUtilSaldo(12)", "TxtUtilSaldo(13)", "TxtUtilSaldo(14)", "TxtUtilSaldo(15)", "TxtUtilSaldo(16)",
        "CmdImportar", "CmdGrabar", "cmdCerrar", "TxtUtilSaldo(4)"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    std::vector<std::string> visto;
    AbreCasilla(c.clave, c.casilla, [&](forms::Form& f) {
      // substr(13) drops the 13 characters of "TxtUtilSaldo(", and stoi stops at ")", so
      // "TxtUtilSaldo(12)" gives 12.
      forms::user::Focus(Mes(f, std::stoi(c.orden[0].substr(13))));
      visto.push_back(Foco(f));
      while (visto.size() < c.orden.size()) {
        auto* activo = f.ActiveControl();
        // Return is pressed only on month cells; the buttons are walked with Tab instead.
        if (activo->Name() == "TxtUtilSaldo") Enter(f);
        else forms::user::PressKey(*activo, forms::keys::Tab);
        desktop.DoEvents();
        visto.push_back(Foco(f));
      }
      // Closing the dialog lets AbreCasilla return once the walk is recorded.
      Pulsa(f, "cmdCerrar");
    });
    EXPECT_EQ(visto, c.orden);
  }
}

// ---- 128 ---------------------------------------------------------------------------------------

TEST_F(CronogramasTest, Box128WritesEverySixteenMonths) {
  // A payment of 500 typed in month 3 shows at once in that month's TxtTotal and in the grand
  // total TxtTotalImp.
  const auto resultado = Abre("frmanexo128", [](forms::Form& f) {
    EXPECT_EQ(f.Caption(), "Asistente de Cálculo de Casilla 128");
    EXPECT_EQ(Foco(f), "TxtUtilSaldo(1)");
    Escribe(Mes(f, 3, "TxtPagos"), "500");
    EXPECT_EQ(Celda(f, "TxtTotal", 3).Text(), "500");
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTotalImp").Text(), "500");
    Pulsa(f, "CmdGrabar");
  });
  EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(500)));
  // Accepting writes all 16 months. Amounts left empty are stored as a single space, not NULL;
  // only month 3's pago_r holds 500.
  const auto filas = Filas("4");
  ASSERT_EQ(filas.size(), 16U);
  for (int i = 0; i < 16; ++i) {
    // For i below 12 the year is 2005, with a zero pad while i < 9: i = 8 gives "200509" and i = 9
    // gives "200510". From i = 12 the months run from "200601" to "200604".
    const std::string mes = i < 12 ? "2005" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1)
                                   : "20060" + std::to_string(i - 11);
    const Acta esperada = i == 2 ? Acta{mes, " ", " ", " ", "500", "1"} : Acta{mes, " ", " ", " ", " ", "1"};
    EXPECT_EQ(filas[static_cast<std::size_t>(i)], esperada);
  }
}

TEST_F(CronogramasTest, Box128WithoutRowsStillWritesSixteenBlankMonths) {
  // The 200412 row lies outside the sixteen months, so every cell and both totals stay blank.
  // Accepting replaces it with sixteen blank rows from 200501 to 200604.
  Guarda128("200412", {"9", "9", "9", "9"});  // a month the dialog does not show
  const auto resultado = Abre("frmanexo128", [](forms::Form& f) {
    for (const char* nombre : {"TxtUtilSaldo", "TxtTotal"})
      EXPECT_EQ(Textos(f, nombre), std::vector<std::string>(16, ""));
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTotalImp").Text(), "");
    Pulsa(f, "CmdGrabar");
  });
  EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(0)));
  const auto filas = Filas("4");
  ASSERT_EQ(filas.size(), 16U);
  EXPECT_EQ(filas.front(), (Acta{"200501", " ", " ", " ", " ", "1"}));
  EXPECT_EQ(filas.back(), (Acta{"200604", " ", " ", " ", " ", "1"}));
}

// Month 2 holds -800 and 300, so its total of -500 is shown unfloored. The grand total, -500 + 100
// = -400, is floored to 0.
TEST_F(CronogramasTest, Box128GroupsWhatItShowsAndStoresPlainDigits) {
  Guarda128("200502", {"-800", " ", db::Value(), "300"});
  Guarda128("200503", {"100", db::Value(), db::Value(), db::Value()});
  Abre("frmanexo128", [](forms::Form& f) {
    // A negative amount lowers its month, which is not floored; the grand total is.
    EXPECT_EQ(Celda(f, "TxtTotal", 2).Text(), "-500");
    EXPECT_EQ(Mes(f, 2, "TxtCompen").Text(), "");
    EXPECT_EQ(Mes(f, 2, "TxtOtrosCred").Text(), "");
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTotalImp").Text(), "0");
    auto& celda = Mes(f, 5, "TxtOtrosCred");
    Escribe(celda, "1234567");
    // Leaving the cell formats it with grouping. The grand total becomes -500 + 100 + 1,234,567 =
    // 1,234,167.
    forms::user::Focus(Mes(f, 6));
    EXPECT_EQ(celda.Text(), "1,234,567");
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTotalImp").Text(), "1,234,167");
    // Calling CalcularTotal directly on month 5 gives its only amount as the month total.
    static_cast<FrmAnexo128&>(f).CalcularTotal(5);
    EXPECT_EQ(Celda(f, "TxtTotal", 5).Text(), "1,234,567");
    Pulsa(f, "CmdGrabar");
  });
  // Index 4 is 200505 because all 16 months are written in order. The typed value is stored as
  // plain digits without grouping.
  EXPECT_EQ(Filas("4")[4], (Acta{"200505", " ", " ", "1234567", " ", "1"}));
  EXPECT_EQ(Filas("4")[1], (Acta{"200502", "-800", " ", " ", "300", "1"}));
}

// The load fills every month at once: each month's total, and the grand total over them, as
// the cells' changes leave them one by one; a month without a row keeps a blank total.
TEST_F(CronogramasTest, Box128LoadShowsEveryMonthTotal) {
  const struct {
    const char* mes;
    std::vector<db::Value> montos;
    int celda;
    const char* total;
  } casos[] = {
      {"200501", {"1000", "200", "30", "4"}, 1, "1,234"},
      {"200506", {"-800", " ", db::Value(), "300"}, 6, "-500"},
      {"200512", {"999999999", "1", db::Value(), db::Value()}, 12, "1,000,000,000"},
      {"200604", {"0", "0", "0", "0"}, 16, "0"},
  };
  // Expected month totals: 1000 + 200 + 30 + 4 = 1234, -800 + 300 = -500, 999999999 + 1 =
  // 1,000,000,000, and 0. Their sum, 1,000,000,734, is the grand total.
  for (const auto& c : casos) Guarda128(c.mes, c.montos);
  Abre("frmanexo128", [&](forms::Form& f) {
    std::vector<std::string> esperados(16, "");
    // celda is 1-based while esperados is 0-based. Months without a row keep "".
    for (const auto& c : casos) esperados[static_cast<std::size_t>(c.celda - 1)] = c.total;
    EXPECT_EQ(Textos(f, "TxtTotal"), esperados);
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTotalImp").Text(), "1,000,000,734");
    // Held no longer: a cell typed after the load moves its month and the grand total.
    Escribe(Mes(f, 6, "TxtCompen"), "500");
    EXPECT_EQ(Celda(f, "TxtTotal", 6).Text(), "0");
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTotalImp").Text(), "1,000,001,234");
    Pulsa(f, "cmdCerrar");
  });
}

TEST_F(CronogramasTest, EnterWalksAcrossEachMonthOfBox128) {
  Abre("frmanexo128", [&](forms::Form& f) {
    // From TxtPagos(15), Return goes to the next month's first column and then across its four
    // columns. From TxtPagos(16), the last cell, it goes to CmdImportar.
    forms::user::Focus(Mes(f, 15, "TxtPagos"));
    std::vector<std::string> visto;
    for (int k = 0; k < 5; ++k) {
      Enter(f);
      visto.push_back(Foco(f));
    }
    EXPECT_EQ(visto, (std::vector<std::string>{"TxtUtilSaldo(16)", "TxtCompen(16)", "TxtOtrosCred(16)", "TxtPagos(16)",
                                               "CmdImportar"}));
    forms::user::Focus(Mes(f, 1, "TxtPagos"));
    Enter(f);
    // From the last column of month 1, Return moves to the first column of month 2.
    EXPECT_EQ(Foco(f), "TxtUtilSaldo(2)");
    Pulsa(f, "cmdCerrar");
  });
}

// ---- imports -----------------------------------------------------------------------------------

TEST_F(CronogramasTest, AGoodImportReloadsExactlyTheImportedMonths) {
  // The form reloads only if some attempt was good. A reload blanks the typed 70 and shows the
  // imported month 1, for a grand total of 10 + 20 = 30. With no good attempt, the typed 70
  // remains.
  struct Caso {
    const char* nombre;
    std::vector<bool> intentos;
    bool recarga;
  };
  const Caso casos[] = {
      {"one good import", {true}, true},
      {"a good import, then a rejected archive", {true, false}, true},
      {"a rejected archive, then a good import", {false, true}, true},
      {"a rejected archive alone", {false}, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ctx.dbDatos.Execute("DELETE FROM TMPACTA");
    // The flag is already true before the dialog opens. In the rejected-only case there is still
    // no reload, so a flag set before the import is not enough to trigger one.
    ctx.bImportado = true;  // left by an earlier import
    Importador_ = "FrmImportar";
    Abre("frmanexo128", [&](forms::Form& f) {
      Escribe(Mes(f, 7, "TxtCompen"), "70");
      Importacion([&] {
        ctx.dbDatos.Execute("DELETE FROM TMPACTA WHERE tipo_asist = '4'");
        Guarda128("200501", {"10", db::Value(), db::Value(), "20"});
      }, c.intentos);
      Pulsa(f, "CmdImportar");
      // The taxpayer of the opened dialog is placed in sRucDecl by the time the import returns.
      EXPECT_EQ(ctx.sRucDecl, kRucAlfa);
      EXPECT_EQ(Foco(f), "TxtUtilSaldo(1)");
      EXPECT_EQ(Mes(f, 7, "TxtCompen").Text(), c.recarga ? "" : "70");
      EXPECT_EQ(Celda(f, "TxtTotal", 7).Text(), c.recarga ? "" : "70");
      EXPECT_EQ(Mes(f, 1, "TxtPagos").Text(), c.recarga ? "20" : "");
      EXPECT_EQ(f.Get<forms::TextBox>("TxtTotalImp").Text(), c.recarga ? "30" : "70");
      Pulsa(f, "cmdCerrar");
    });
    // Cancelar keeps what the import wrote.
    EXPECT_EQ(Filas("4").size(), c.recarga ? 1U : 0U);
  }
}

// The import writes 200601, which is cell 13, and 200502, which the dialog does not show. After
// the reload the typed 90 in month 9 is gone and focus returns to TxtUtilSaldo(4).
TEST_F(CronogramasTest, Box131ReloadsAfterItsImport) {
  Abre("frmAnexo131", [&](forms::Form& f) {
    Escribe(Mes(f, 9), "90");
    Importacion([&] { Guarda("9", {{"200601", "400"}, {"200502", "9"}}); }, {true, false});
    Pulsa(f, "CmdImportar");
    EXPECT_EQ(Foco(f), "TxtUtilSaldo(4)");
    EXPECT_EQ(Mes(f, 9).Text(), "");
    EXPECT_EQ(Mes(f, 13).Text(), "400");
    EXPECT_EQ(Total(f), "400");
    Pulsa(f, "CmdGrabar");
  });
  // Accepting drops the hidden 200502 row and keeps only the shown month.
  EXPECT_EQ(Filas("9"), (std::vector<Acta>{{"200601", "400", kNull, kNull, kNull, "1"}}));
}

// ---- the sent copy and a failed write ---------------------------------------------------------

TEST_F(CronogramasTest, ASentDeclarationIsShownLockedAndHandsBackItsTotal) {
  struct Caso {
    const char* clave;
    const char* casilla;
    const char* tipo;
    bool importa;
    shell::RouterResult devuelto;
  };
  const Caso casos[] = {
      {"frmAnexo126", "126", "7", true, shell::RouterResult(rt::Currency::FromUnits(250))},
      {"frmAnexo130", "130", "8", false, shell::RouterResult(std::string("250"))},
      {"frmAnexo131", "131", "9", true, shell::RouterResult(rt::Currency::FromUnits(250))},
      {"frmanexo128", "", "4", true, shell::RouterResult(rt::Currency::FromUnits(0))},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    Guarda(c.tipo, {{"200505", "250"}});
    const auto resultado = AbreCasilla(c.clave, c.casilla, [&](forms::Form& f) {
      EXPECT_EQ(Mes(f, 5).Text(), "250");
      for (const auto& [i, celda] : f.Array<forms::TextBox>("TxtUtilSaldo")) {
        EXPECT_TRUE(celda->Locked()) << i;
        EXPECT_EQ(celda->BackColor(), forms::colors::ButtonFace) << i;
      }
      EXPECT_FALSE(f.Get<forms::CommandButton>("CmdGrabar").Visible());
      if (c.importa) {
        EXPECT_FALSE(f.Get<forms::CommandButton>("CmdImportar").Visible());
      }
      Pulsa(f, "cmdCerrar");
    }, true);
    // Boxes 126 and 131 return Currency 250, box 130 returns the text "250" without brackets, and
    // box 128 returns 0 for this row.
    EXPECT_EQ(resultado, c.devuelto);
    // Closing the sent copy leaves its single row in place.
    EXPECT_EQ(Filas(c.tipo).size(), 1U);
  }
}

// The temporary trigger aborts every insert into TMPACTA, so accepting fails. The stored row must
// survive exactly as before, and the dialog must stay loaded with the typed 60.
TEST_F(CronogramasTest, AFailedWriteKeepsTheRowsAndTheDialogOpen) {
  struct Caso {
    const char* clave;
    const char* casilla;
    const char* tipo;
  };
  for (const Caso& c : {Caso{"frmAnexo126", "126", "7"}, Caso{"frmanexo128", "", "4"}}) {
    SCOPED_TRACE(c.clave);
    ctx.dbDatos.Execute("DELETE FROM TMPACTA");
    Guarda(c.tipo, {{"200505", "40"}});
    const auto antes = Filas(c.tipo);
    ctx.dbDatos.Execute(
        "CREATE TEMP TRIGGER bloquea BEFORE INSERT ON TMPACTA BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
    // OK answers the error message that the failed write shows.
    desktop.Answer(forms::MsgResult::OK);
    bool abierto = false;
    std::string tecleado;
    AbreCasilla(c.clave, c.casilla, [&](forms::Form& f) {
      Escribe(Mes(f, 6), "60");
      Pulsa(f, "CmdGrabar");
      abierto = f.IsLoaded();
      tecleado = Mes(f, 6).Text();
      // The dialog is unloaded here because it stays open after the failed write.
      f.Unload();
    });
    // The trigger is dropped before the checks, so reading the rows is unaffected.
    ctx.dbDatos.Execute("DROP TRIGGER bloquea");
    EXPECT_TRUE(abierto);
    EXPECT_EQ(tecleado, "60");
    EXPECT_EQ(Filas(c.tipo), antes);
    EXPECT_TRUE(Cabeceras().empty());
    EXPECT_EQ(desktop.Messages().back().title, "Error al Ejecutar Sentencia SQL");
  }
}

// ---- the boxes ---------------------------------------------------------------------------------

TEST_F(CronogramasTest, TheBoxesShowTheirSchedulesTotal) {
  // Each case opens Frm917 for the taxpayer, focuses the given box and types "5" into it, which
  // opens the scripted assistant. The box then holds the assistant's result, empty when box 126
  // accepts blank months.
  struct Caso {
    const char* dialogo;
    int casilla;
    std::function<void(forms::Form&)> usuario;
    const char* caja;
  };
  const Caso casos[] = {
      {"FrmAnexo126", 126,
       [](forms::Form& f) {
         Escribe(Mes(f, 4), "100");
         Escribe(Mes(f, 12), "0");
         Pulsa(f, "CmdGrabar");
       },
       "(100)"},
      {"FrmAnexo126", 126, [](forms::Form& f) { Pulsa(f, "CmdGrabar"); }, ""},
      {"FrmAnexo130", 130, [](forms::Form& f) { Pulsa(f, "cmdCerrar"); }, "(0)"},
      {"FrmAnexo128", 128,
       [](forms::Form& f) {
         Escribe(Mes(f, 3, "TxtPagos"), "500");
         Pulsa(f, "CmdGrabar");
       },
       "(500)"},
  };
  Contribuyentes({{kRucAlfa, "ALFA S.A."}});
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dialogo);
    ctx.dbDatos.Execute("DELETE FROM CAB");  // the header "&Aceptar" left for the new declaration
    ConContribuyente(kRucAlfa, [&](declaration::Frm917& form) {
      auto& caja = Caja(form, c.casilla);
      Muestra(caja);
      forms::user::Focus(caja);
      desktop.OnModal(c.dialogo, c.usuario);
      // The expected texts never contain the typed "5": the key opens the dialog, and the box ends
      // with what the dialog handed back.
      forms::user::Type(caja, "5");
      EXPECT_EQ(caja.Text(), c.caja);
    });
  }
}

}  // namespace
}  // namespace zev::assistants
