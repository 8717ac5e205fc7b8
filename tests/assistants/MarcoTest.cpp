// What the box assistants share: the box writer, the amount cell, and an "&Aceptar" that
// writes as one unit or not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistants/AsistentesTesting.h"
#include "assistants/CasillasDet.h"
#include "support/Contribuyente.h"

namespace zev::assistants {
namespace {

using testing::AsistentesTest;
using testing::Fila;
using ::zev::testing::kRucAlfa;

class MarcoTest : public AsistentesTest {};

// Each case is written once with GrabaCasilla; the test checks what it returns and the single row
// Det then finds for that box.
TEST_F(MarcoTest, GrabaCasillaStoresAmountsInPlainDigitsAndSkipsBlanks) {
  struct Caso {
    const char* casilla;
    const char* valor;
    bool escrita;
    const char* guardado;
    const char* idcasilla;
  };
  // The cases: "1,234" is stored as "1234" with its separator dropped, "0" is written because zero
  // is not blank, box 180 gets idcasilla "05" while 181 gets "01", and empty, all-space and
  // all-underscore text write no row and return false.
  const Caso casos[] = {
      {"520", "1,234", true, "1234", "01"},
      {"521", "0", true, "0", "01"},
      {"180", "75", true, "75", "05"},
      {"181", "75", true, "75", "01"},  // the save's own writer tells 181 apart; this one does not
      {"522", "", false, nullptr, nullptr},
      {"523", "   ", false, nullptr, nullptr},
      {"524", "________", false, nullptr, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.casilla);
    // The RUC and period go in with blanks around them, yet every check below expects the row
    // under the plain keys.
    EXPECT_EQ(GrabaCasilla(ctx, c.casilla, c.valor, std::string(" ") + kRucAlfa + " ", " 2005"), c.escrita);
    // A range from a box to itself reads just that box's rows, keyed by box.
    const auto filas = Det(std::stoi(c.casilla), std::stoi(c.casilla));
    if (!c.escrita) {
      EXPECT_TRUE(filas.empty());
      continue;
    }
    // ASSERT ends this case before begin() is taken from an empty map.
    ASSERT_EQ(filas.size(), 1U);
    const Fila& fila = filas.begin()->second;
    EXPECT_EQ(fila.valor, c.guardado);
    EXPECT_EQ(fila.idcasilla, c.idcasilla);
    EXPECT_EQ(fila.cNumero.size(), 6U);
  }
  // A second write edits the row; the same values give the same check code.
  const std::string codigo = Det(520, 520).at("520").cNumero;
  // The plain RUC and period passed here are expected to reach the row the padded ones wrote.
  GrabaCasilla(ctx, "520", "99", kRucAlfa, "2005");
  EXPECT_EQ(Det(520, 520).at("520").valor, "99");
  GrabaCasilla(ctx, "520", "1234", kRucAlfa, "2005");
  EXPECT_EQ(Det(520, 520).at("520").cNumero, codigo);
}

// Leaving the cell groups its digits and raises MaxLength from 10 to 13, room for ten digits and
// three commas, as in "1,234,567,890".
TEST_F(MarcoTest, AnAmountCellShowsBareDigitsInsideAndGroupsThemAfter) {
  Abre("frmAnexo105", [](forms::Form& f) {
    auto& celda = Celda(f, "TxtMonto", 0);
    Escribe(celda, "1234");
    EXPECT_EQ(celda.MaxLength(), 10);
    // Moving the focus to the next cell is what formats cell 0.
    forms::user::Focus(Celda(f, "TxtMonto", 1));
    EXPECT_EQ(celda.Text(), "1,234");
    EXPECT_EQ(celda.MaxLength(), 13);
    forms::user::Focus(celda);
    EXPECT_EQ(celda.Text(), "1234");
    // Ten digits fit; the eleventh, a letter and a point are not taken.
    Vacia(celda);
    forms::user::Type(celda, "1234567890");
    // The eleventh digit is refused by the length limit, and the letter and the point are refused
    // as non-digits.
    forms::user::Type(celda, "1a.");
    EXPECT_EQ(celda.Text(), "1234567890");
    forms::user::Focus(Celda(f, "TxtMonto", 1));
    EXPECT_EQ(celda.Text(), "1,234,567,890");
    // Only cell 0 holds a value, so the total equals it.
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTotal").Text(), "1,234,567,890");
    Pulsa(f, "cmdCancelar");
  });
}

// Shift+Insert and a right mouse-down both empty the clipboard, so nothing can be pasted, while
// Ctrl+Insert (copy) must not clear it.
TEST_F(MarcoTest, NothingCanBePastedIntoAnAmountCell) {
  Abre("frmAnexo108", [&](forms::Form& f) {
    auto& celda = Celda(f, "TxtMonto", 0);
    forms::user::Focus(celda);
    // The clipboard is filled again before each attempt, so its being empty afterwards shows that
    // this attempt cleared it.
    desktop.SetClipboardText("777");
    forms::user::PressKey(celda, forms::keys::Insert, forms::shift::Shift);
    EXPECT_EQ(celda.Text(), "");
    EXPECT_EQ(desktop.ClipboardText(), "");
    desktop.SetClipboardText("777");
    forms::user::MouseDown(celda, forms::mouse::Right);
    EXPECT_EQ(desktop.ClipboardText(), "");
    // Copying is left alone.
    Escribe(celda, "55");
    desktop.SetClipboardText("x");
    // The number of clears before the copy key is compared with the number after it.
    const int vaciados = desktop.ClipboardClears();
    forms::user::PressKey(celda, forms::keys::Insert, forms::shift::Ctrl);
    EXPECT_EQ(desktop.ClipboardClears(), vaciados);
    f.Unload();
  }, 0, "", {"0", "0"});
}

TEST_F(MarcoTest, AFailedWriteLeavesEverythingAsItWasAndTheDialogOpen) {
  struct Caso {
    const char* clave;
    const char* celda;
    std::vector<int> ceros;  // the cells the user sets to 0
    const char* boton;
    int indice;
    // The DET range the dialog rewrites, read before and after the failed write.
    int desde, hasta;
  };
  // The index is -1 for the plain CmdGrabar buttons and 0 for the first cmdAccion button of 127,
  // which edits TxtValor cell 202.
  const Caso casos[] = {
      {"frmAnexo103", "TxtMonto", {0, 3}, "CmdGrabar", -1, 520, 546},
      {"frmAnexo108", "TxtMonto", {0, 1, 2, 3}, "CmdGrabar", -1, 881, 888},
      {"frmAnexo127", "TxtValor", {202}, "cmdAccion", 0, 202, 204},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    // A stored row at the first box of the range is what a delete that was not undone would lose.
    Guardadas({{std::to_string(c.desde), "40"}});
    const auto antes = Det(c.desde, c.hasta);
    // The first row written fails, after the header and the delete of the range.
    ctx.dbDatos.Execute("CREATE TEMP TRIGGER bloquea BEFORE INSERT ON DET BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
    // Answers in advance the error box the failed write raises.
    desktop.Answer(forms::MsgResult::OK);
    bool abierto = false;
    std::vector<std::string> tecleado;
    const auto resultado = Abre(c.clave, [&](forms::Form& f) {
      for (int i : c.ceros) {
        // The cell is cleared first so the 0 replaces what was shown, such as the seeded 40.
        Vacia(Celda(f, c.celda, i));
        Escribe(Celda(f, c.celda, i), "0");
      }
      Pulsa(f, c.boton, c.indice);
      // Read before Unload: the dialog must still be open after the failed Aceptar.
      abierto = f.IsLoaded();
      for (int i : c.ceros) tecleado.push_back(Celda(f, c.celda, i).Text());
      f.Unload();
    }, 0, "", {"0", "0"});
    ctx.dbDatos.Execute("DROP TRIGGER bloquea");
    EXPECT_TRUE(abierto);
    EXPECT_EQ(tecleado, std::vector<std::string>(c.ceros.size(), "0"));
    EXPECT_EQ(Det(c.desde, c.hasta), antes);
    // The header written before the failure is undone as well.
    EXPECT_TRUE(Cabeceras().empty());
    const auto& m = desktop.Messages().back();
    EXPECT_TRUE(m.prompt.starts_with("Error Número : ")) << m.prompt;
    EXPECT_EQ(m.title, "Error al Ejecutar Sentencia SQL");
    EXPECT_EQ(m.Icon(), forms::mb::Critical);
    EXPECT_EQ(resultado.BoxText(), "0");
    // Clears DET so the next case starts from its own seeded row only.
    ctx.dbDatos.Execute("DELETE FROM DET");
  }
}

}  // namespace
}  // namespace zev::assistants
