// The trial balance's tab: the per-account editor and the import opened from its buttons (here
// stand-ins that change the working table as the real dialogs would), the totals and result
// boxes recomputed after them, the rebuild from the chart, and the fixed-width listing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "declaration/Frm917.h"
#include "engine/TablaBalance.h"
#include "platform/family/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/User.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "support/Contribuyente.h"
#include "support/InstallerTesting.h"

namespace zev::declaration {
namespace {

namespace fs = std::filesystem;
using forms::MsgResult;

using ::zev::testing::kRucAlfa;
// The exact prompt texts handed to desktop.Answer together with the reply; the delete question
// carries its two trailing CR-LF pairs as part of that text.
constexpr const char* kNoSeleccion = "Tiene que seleccionar el registro a modificar.";
constexpr const char* kConfirmaEliminar = "¿Confirma que va a eliminar la información ingresada en el balance?\r\n\r\n";
constexpr const char* kConfirmaImportar =
    "La información del balance de comprobación se modificará. ¿Desea procesar el archivo?";

// Each test gets one registered taxpayer and a scratch folder whose TMP subfolder receives the
// listing. The two dialogs the tab opens are registered as empty windows.
class BalanceTest : public testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
    Registrada(kRucAlfa, {});
    carpeta_ = installer::testing::FreshTempFolder("balance");
    fs::create_directories(carpeta_ / "TMP");
    // Written with backslashes and a trailing separator. Listado builds the same place with path
    // operators, and the unwritable-listing test replaces this value before the form opens.
    ctx.sDirTemporal = carpeta_.string() + "\\TMP\\";
    // The tab's dialogs: windows without controls, in which the test acts as the dialog would.
    for (const char* nombre : {kVentanaDetalleBalance, kVentanaTransferencia})
      ctx.windows.Register(nombre, [nombre](shell::Context& c) { return std::make_unique<forms::Form>(c.desktop, nombre); });
  }
  void TearDown() override {
    DeclarationTest::TearDown();
    std::error_code ec;
    // The error_code overload keeps a folder that cannot be removed from throwing during teardown.
    fs::remove_all(carpeta_, ec);
  }

  // Opens the registered declaration with its trial balance's tab showing, and acts in it.
  void EnElBalance(const std::function<void(Frm917&)>& mientras, bool enviada = false) {
    const auto en = [&](Frm917& f) {
      Opcion(f, "OptActEco", 1).SetValue(true);
      Muestra(f.Get<forms::Grid>("grdBalanceAPP"));
      mientras(f);
    };
    if (enviada) {
      Enviada(kRucAlfa, {});
      AbreEnviada(kRucAlfa, "ALFA S.A.", en);
    } else {
      AbreRegistrada(kRucAlfa, "ALFA S.A.", en);
    }
    // Checked once the form has closed, so a prepared answer or dialog handler that the form never
    // asked for fails the test.
    EXPECT_TRUE(desktop.AllUsed());
  }
  // The dialog `nombre` shows next: `hace` runs in it, then it closes.
  void Dialogo(const char* nombre, const std::function<void()>& hace = {}) {
    // Unloading inside the handler closes the modal form, so the button's handler resumes after
    // it.
    desktop.OnModal(nombre, [hace](forms::Form& f) {
      if (hace) hace();
      f.Unload();
    });
  }
  static void Pulsa(Frm917& f, const char* boton) { forms::user::Click(f.Get<forms::CommandButton>(boton)); }

  void Monto(const char* codigo, const char* campo, const char* valor) {
    // The column name is pasted into the SQL because only values can be bound; amounts go in as
    // text.
    ctx.dbDatos.Execute("UPDATE TMPF917BALANCE SET " + std::string(campo) + "=? WHERE codigo=?", {valor, codigo});
  }
  db::Snapshot Balance() { return ctx.dbDatos.Query("SELECT * FROM TMPF917BALANCE"); }
  // Boxes 240 to 243 in order, as their texts.
  static std::vector<std::string> Cajas(const Frm917& f) {
    std::vector<std::string> out;
    for (int n = 240; n <= 243; ++n) out.push_back(Caja(f, n).Text());
    return out;
  }
  static std::vector<std::string> Pies(const Frm917& f) {
    std::vector<std::string> out;
    const auto& g = f.Get<forms::Grid>("grdBalanceAPP");
    // Footers from the third column on, so Pies(f)[10] is the footer of column 12.
    for (int col = 2; col < g.ColumnCount(); ++col) out.push_back(g.Column(col).footerText);
    return out;
  }
  // ZEV0917_ followed by the RUC, inside the TMP folder set in SetUp.
  fs::path Listado() const { return carpeta_ / "TMP" / ("ZEV0917_" + std::string(kRucAlfa) + ".txt"); }

  fs::path carpeta_;
};

// Profit case traced: cuenta_bal_a 1000 minus cuenta_bal_p 400 gives 600, and result_nat_g 900
// minus result_nat_p 300 gives 600, landing in boxes 241 and 242. The loss case swaps every pair,
// so both 600s land in 240 and 243 instead.
TEST_F(BalanceTest, DetalleOpensTheEditorOnTheChosenAccountThenTotalsAndKeepsTheRow) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> cajas;  // after S11 = 1000, S12 = 400, S13 = 300, S14 = 900, or the reverse
    bool perdida;
  };
  const Caso casos[] = {{"a profit of 600", {"0", "600", "600", "0"}, false},
                        {"a loss of 600", {"600", "0", "0", "600"}, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EnElBalance([&](Frm917& f) {
      auto& grilla = f.Get<forms::Grid>("grdBalanceAPP");
      grilla.UserClickCell(5, 0);
      // The sixth row of the snapshot, read before the dialog opens, is the account that the click
      // on grid row 5 chose.
      const std::string codigo = Balance()[5]["codigo"].Text();
      Dialogo(kVentanaDetalleBalance, [&] {
        EXPECT_EQ(ctx.balance.sCuentaBalance, codigo);
        Monto("101", "cuenta_bal_a", c.perdida ? "400" : "1000");
        Monto("104", "cuenta_bal_p", c.perdida ? "1000" : "400");
        Monto("601", "result_nat_p", c.perdida ? "900" : "300");
        Monto("701", "result_nat_g", c.perdida ? "300" : "900");
      });
      Pulsa(f, "cmdDetalleBalance");
      EXPECT_EQ(Cajas(f), c.cajas);
      // The footer sums cuenta_bal_a over all accounts, which only account 101 holds: 1000 or 400.
      EXPECT_EQ(Pies(f)[10], c.perdida ? "400" : "1000");
      EXPECT_EQ(grilla.Row(), 5);
      // Still 295 rows: the editor changes amounts, not the row count.
      EXPECT_EQ(f.Get<family::DataControl>("dtaBalanceAPP").RecordCount(), 295);
    });
  }
}

TEST_F(BalanceTest, WithoutARowDetalleAsksForOneAndTheSentListsDoubleClickOpensNothing) {
  EnElBalance([&](Frm917& f) {
    // An import that emptied the table leaves the list without a row.
    Dialogo(kVentanaTransferencia, [&] { ctx.dbDatos.Execute("DELETE FROM TMPF917BALANCE"); });
    Pulsa(f, "CmdImportar");
    // The reply is queued before the click, and the message that answers it must come up titled
    // Error.
    desktop.Answer(MsgResult::OK, kNoSeleccion);
    Pulsa(f, "cmdDetalleBalance");
    EXPECT_EQ(desktop.Messages().back().title, "Error");
    // Nothing to rebuild or to list without a row: no question, no file.
    Pulsa(f, "CmdEliminar");
    Pulsa(f, "cmdArchivo");
    EXPECT_FALSE(fs::exists(Listado()));
  });
  EnElBalance(
      [&](Frm917& f) {
        // On the sent copy the double-click opens nothing, since the dialog handler is queued only
        // afterwards and the button's click consumes it.
        forms::user::DoubleClick(f.Get<forms::Grid>("grdBalanceAPP"));
        Dialogo(kVentanaDetalleBalance);
        Pulsa(f, "cmdDetalleBalance");
      },
      true);
  // On the registered copy the double-click alone opens the editor.
  EnElBalance([&](Frm917& f) {
    Dialogo(kVentanaDetalleBalance);
    forms::user::DoubleClick(f.Get<forms::Grid>("grdBalanceAPP"));
  });
}

TEST_F(BalanceTest, EliminarRebuildsTheChartWithoutAmountsOnlyWhenConfirmed) {
  EnElBalance([&](Frm917& f) {
    // Traced: cuenta_bal_a 1000 with no passive amount puts 1000 in box 241, and result_nat_g 250
    // puts 250 in box 242. The inserted account 891 lifts the table from the chart's 295 rows to
    // 296.
    Monto("101", "saldos_ini_d", "1000");
    Monto("101", "cuenta_bal_a", "1000");
    Monto("701", "result_nat_g", "250");
    ctx.dbDatos.Execute("INSERT INTO TMPF917BALANCE (codigo, descrip, indica) VALUES ('891', 'Resultado', '9')");
    Dialogo(kVentanaDetalleBalance);
    Pulsa(f, "cmdDetalleBalance");
    const auto antes = Cajas(f);
    EXPECT_EQ(antes, (std::vector<std::string>{"0", "1000", "250", "0"}));

    desktop.Answer(MsgResult::No, kConfirmaEliminar);
    Pulsa(f, "CmdEliminar");
    const auto& pregunta = desktop.Messages().back();
    EXPECT_EQ(pregunta.title, Frm917::kCaption);
    // A Yes/No question whose default button is the second one, No.
    EXPECT_EQ(pregunta.style, forms::mb::YesNo | forms::mb::Question | forms::mb::DefaultButton2);
    // Answering No keeps the extra row and leaves the boxes as they were.
    EXPECT_EQ(Balance().size(), 296u);
    EXPECT_EQ(Cajas(f), antes);

    desktop.Answer(MsgResult::Yes, kConfirmaEliminar);
    Pulsa(f, "CmdEliminar");
    const auto filas = Balance();
    // Yes rebuilds from the chart: back to 295 rows, the first being 101 Caja, with every column
    // past codigo and descrip null, and all 14 footers and 4 boxes reading 0.
    ASSERT_EQ(filas.size(), 295u);
    EXPECT_EQ(filas[0]["codigo"].Text(), "101");
    EXPECT_EQ(filas[0]["descrip"].Text(), "Caja");
    for (const auto& fila : filas)
      for (std::size_t i = 2; i < fila.size(); ++i) EXPECT_TRUE(fila[i].IsNull()) << fila["codigo"].Text();
    EXPECT_EQ(Pies(f), std::vector<std::string>(14, "0"));
    EXPECT_EQ(Cajas(f), std::vector<std::string>(4, "0"));
    EXPECT_EQ(f.Get<family::DataControl>("dtaBalanceAPP").RecordCount(), 295);
    // An empty table is imported without a question.
    Dialogo(kVentanaTransferencia);
    // No answer is queued, so the import must open its dialog without asking.
    Pulsa(f, "CmdImportar");
  });
}

TEST_F(BalanceTest, ImportarAsksWhenTheTableHoldsDataAndAfterEveryImport) {
  struct Caso {
    const char* nombre;
    const char* campo;  // a "0" in it, or nothing
    bool pregunta;
  };
  // Any value in a typed column, even 0, makes the import ask first; a value only in a derived
  // column such as cuenta_bal_a does not.
  const Caso casos[] = {
      {"nothing typed", nullptr, false},
      {"a movement of 0", "mov_ejerci_h", true},
      {"an opening balance", "saldos_ini_d", true},
      {"a transfer", "tran_cance_d", true},
      {"only derived columns", "cuenta_bal_a", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EnElBalance([&](Frm917& f) {
      if (c.campo) Monto("421", c.campo, "0");
      if (c.pregunta) {
        // The first reply, No, must stop the import before its dialog opens, since no handler is
        // queued yet; the second reply, Yes, lets the next click through.
        desktop.Answer(MsgResult::No, kConfirmaImportar);
        Pulsa(f, "CmdImportar");
        EXPECT_EQ(desktop.Messages().back().title, "Confirmar");
        desktop.Answer(MsgResult::Yes, kConfirmaImportar);
      }
      Dialogo(kVentanaTransferencia, [&] { Monto("701", "result_nat_g", "75"); });
      Pulsa(f, "CmdImportar");
      // The dialog's 75 in result_nat_g of account 701 shows in box 242 alone.
      EXPECT_EQ(Cajas(f), (std::vector<std::string>{"0", "0", "75", "0"}));
      // Whatever the dialog did, the next import asks first.
      desktop.Answer(MsgResult::No, kConfirmaImportar);
      // With No answered, no dialog handler is queued for this click.
      Pulsa(f, "CmdImportar");
    });
  }
}

TEST_F(BalanceTest, TheListingHasItsHeaderAndOneFixedWidthLinePerAccountWithAmounts) {
  EnElBalance([&](Frm917& f) {
    // Every column once, a "0" alone in an account of its own; an account of blanks.
    const auto filas = Balance();
    // Account n gets a "0" in column n, so each account line of the listing holds exactly one
    // amount, in its own column.
    for (std::size_t n = 0; n < kMontosBalance; ++n)
      Monto(filas[n]["codigo"].Text().c_str(), kCamposBalance[n], "0");
    // Account 701, blank in every column, is left out of the listing, as the line count below
    // requires.
    for (const char* campo : kCamposBalance) Monto("701", campo, " ");
    Monto("4011", "mov_ejerci_d", "123456789012");

    // The message joins the folder's generic form with a slash, then the file name.
    const std::string ok = "La declaración se encuentra en el directorio " + (carpeta_ / "TMP").generic_string() + "/" +
                           " con el nombre: ZEV0917_" + kRucAlfa + ".txt";
    desktop.Answer(MsgResult::OK, ok);
    Pulsa(f, "cmdArchivo");
    EXPECT_EQ(desktop.Messages().back().title, Frm917::kCaption);
    EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Information);
    const auto lineas = rt::ReadLines(Listado().string());
    // Six header lines, one line per account holding a zero, and the line of account 4011.
    ASSERT_EQ(lineas.size(), 6u + kMontosBalance + 1);
    EXPECT_EQ(lineas[0], "    KOVAR");
    // Five spaces and 917 make 8 characters, then 90 spaces, then the 33-letter title: 131 in all.
    EXPECT_EQ(rt::Len(lineas[1]), 131u);
    EXPECT_EQ(lineas[1], "     917" + std::string(90, ' ') + "BALANCE DE COMPROBACION HISTORICO");
    EXPECT_EQ(lineas[2], "     RUC : " + std::string(kRucAlfa));
    EXPECT_EQ(lineas[3], "");
    EXPECT_EQ(rt::Len(lineas[4]), 220u);
    EXPECT_EQ(rt::Len(lineas[5]), 220u);
    EXPECT_EQ(rt::Mid(lineas[4], 11, 30), "        Saldos Iniciales      ");
    EXPECT_EQ(rt::Mid(lineas[5], 1, 40), "   Cuenta      Debe           Haber     ");
    EXPECT_EQ(rt::Right(lineas[5], 30), "    Pérdidas       Ganancias  ");
    for (std::size_t n = 0; n < kMontosBalance; ++n) {
      const std::string& linea = lineas[6 + n];
      SCOPED_TRACE(linea);
      EXPECT_EQ(rt::Len(linea), 220u);
      // Each account line starts with three spaces and the code padded or cut to 7 characters, 10
      // columns in all. It is followed by 15-wide, right-aligned amount columns: 10 plus 14 times
      // 15 gives the 220.
      EXPECT_EQ(rt::Left(linea, 10), "   " + rt::Left(filas[n]["codigo"].Text() + "       ", 7));
      // Column n spans positions 11 + 15n to 25 + 15n, so the lone 0 sits on its last position; n
      // = 0 gives 25.
      const long fin = 25 + 15 * static_cast<long>(n);
      EXPECT_EQ(rt::Mid(linea, fin, 1), "0");
      // Trimming everything after the code leaves only the 0, so no other column is filled.
      EXPECT_EQ(rt::Trim(rt::Mid(linea, 11)), "0");
    }
    // mov_ejerci_d is the third amount column: two empty columns of 30 spaces, then the 12 digits
    // right-aligned in 15, then eleven empty columns.
    EXPECT_EQ(lineas.back(), "   4011   " + std::string(15 * 2, ' ') + "   123456789012" + std::string(15 * 11, ' '));

    // Rebuilt, the table lists its header alone, in place of the older file.
    desktop.Answer(MsgResult::Yes, kConfirmaEliminar);
    Pulsa(f, "CmdEliminar");
    desktop.Answer(MsgResult::OK, ok);
    Pulsa(f, "cmdArchivo");
    // The rebuilt table has no amounts, so the file is overwritten with the six header lines
    // alone.
    EXPECT_EQ(rt::ReadLines(Listado().string()).size(), 6u);
  });
}

TEST_F(BalanceTest, AListingThatCannotBeWrittenIsToldAndNoSuccessFollows) {
  // The NOEXISTE folder is never created, so writing the listing fails.
  ctx.sDirTemporal = carpeta_.string() + "\\NOEXISTE\\";
  EnElBalance([&](Frm917& f) {
    desktop.Answer(MsgResult::OK);
    Pulsa(f, "cmdArchivo");
    // A single message: the failure, with no success notice after it.
    ASSERT_EQ(desktop.Messages().size(), 1u);
    const auto& m = desktop.Messages().back();
    EXPECT_TRUE(m.prompt.starts_with("No se pudo escribir el archivo " + (carpeta_ / "NOEXISTE").generic_string() + "/ZEV0917_")) << m.prompt;
    EXPECT_EQ(m.Icon(), forms::mb::Critical);
  });
}

}  // namespace
}  // namespace zev::declaration
