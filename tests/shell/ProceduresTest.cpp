/*
 * Exercises the shared general procedures against a family database and a scripted desktop. It
 * covers user types and error texts read from tables, the contributor query built from the user
 * and the RUC rule, SQL execution and its error boxes, small text and number helpers, window
 * centring, and the main window reached through the context. The fixture signs in as ADMIN and
 * opens ZEVBASE.MDB before each test. Message boxes are answered from what the test queues with
 * Answer before the call that shows them.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/family/FamilyDatabase.h"
#include "platform/family/ZEVStatBar.h"
#include "platform/forms/User.h"
#include "shell/MainWindow.h"
#include "shell/ModFuncionesGenerales.h"
#include "shell/ShellTesting.h"

namespace zev::shell {
namespace {

class ProceduresTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ctx.sSysUser = "ADMIN";
    ctx.dbDatos = family::OpenFamilyDatabase(Family() + "ZEVBASE.MDB", {});
  }
  // The RUC row of the document types, with its length at 46-47 and its rule at 130.
  void RucRow(const std::string& len, const std::string& rule) {
    // 45 spaces put the two length characters at positions 46-47, and 45 + 2 + 82 = 129 puts the
    // rule character at 130.
    std::string funcion = std::string(45, ' ') + len + std::string(82, ' ') + rule;
    ctx.dbDatos.Execute("INSERT INTO PARAM VALUES ('044','6',?,'001')", {funcion});
  }
};

// EnviaTecla moves focus only for the exact text TAB, with case and spaces counted, and the move
// waits until DoEvents runs.
TEST_F(ProceduresTest, EnviaTeclaOnlyForTab) {
  forms::Form form(desktop, "frmPrueba");
  auto& a = form.Add<forms::TextBox>("txtA");
  auto& b = form.Add<forms::TextBox>("txtB");
  form.Load();
  for (const char* keys : {"tab", " TAB", "TAB "}) {
    a.SetFocus();
    ModFuncionesGenerales::EnviaTecla(form, keys);
    desktop.DoEvents();
    EXPECT_EQ(form.ActiveControl(), &a) << '"' << keys << '"';
  }
  ModFuncionesGenerales::EnviaTecla(form, "TAB");
  EXPECT_EQ(form.ActiveControl(), &a);  // not before the handler returns
  desktop.DoEvents();
  EXPECT_EQ(form.ActiveControl(), &b);
}

TEST_F(ProceduresTest, UserTypeAndMessages) {
  EXPECT_EQ(ModFuncionesGenerales::TipoUsuario(ctx), "0");
  // The apostrophe must not break the lookup; a user with no row is type 1.
  ctx.sSysUser = "O'HARA";  // no row, and an apostrophe
  EXPECT_EQ(ModFuncionesGenerales::TipoUsuario(ctx), "1");
  ctx.dbDatos.Execute("INSERT INTO ERROR VALUES ('0007', 'Siete')");
  // Error 7 finds the row keyed '0007', so the number is padded to four digits; 9999 has no row
  // and gives an empty text.
  EXPECT_EQ(ModFuncionesGenerales::MensajeError(ctx, 7), "Siete");
  EXPECT_FALSE(ModFuncionesGenerales::MensajeError(ctx, 151).empty());
  EXPECT_EQ(ModFuncionesGenerales::MensajeError(ctx, 9999), "");
}

// Contributors are the CONT rows of document type 6, ordered by number. Rule 1 of the RUC row
// keeps only numbers of the given length, so '123' drops out, while rule 0 or no row keeps it;
// 20100070970 is already in the database.
TEST_F(ProceduresTest, ContributorListByUserAndRucRule) {
  ctx.dbDatos.Execute("INSERT INTO CONT (Tip_doc_d, Doc_id_d, Tipo_Ingreso, Nombre, Usuario) VALUES (6,'20500000008',1,'DE OTRO','OTRO')");
  ctx.dbDatos.Execute("INSERT INTO CONT (Tip_doc_d, Doc_id_d, Tipo_Ingreso, Nombre, Usuario) VALUES (6,'123',1,'CORTO','ADMIN')");
  struct Case {
    const char* len;
    const char* rule;
    const char* user;
    std::vector<std::string> rucs;
  };
  const Case cases[] = {
      {nullptr, nullptr, "ADMIN", {"123", "20100070970", "20500000008"}},  // no RUC row: no length rule
      {"11", "1", "ADMIN", {"20100070970", "20500000008"}},
      {"11", "0", "ADMIN", {"123", "20100070970", "20500000008"}},  // maximum length only
      {"11", "1", "OTRO", {"20500000008"}},                          // no CLAVES row: own contributors
  };
  for (const auto& c : cases) {
    // Cleared each round so a RUC row from one case does not decide the next.
    ctx.dbDatos.Execute("DELETE FROM PARAM WHERE Numero='044'");
    if (c.len) RucRow(c.len, c.rule);
    ctx.sSysUser = c.user;
    const Sql sql = ModFuncionesGenerales::SQLContribuyentes(ctx, "0917");
    std::vector<std::string> rucs;
    // Column 1 of these rows holds the document number.
    for (const auto& row : ctx.dbDatos.Query(sql.text, sql.params)) rucs.push_back(row[1].Text());
    EXPECT_EQ(rucs, c.rucs) << c.user << " " << (c.len ? c.rule : "-");
  }
  // The last case left the 11-long rule 1 row in PARAM, so ADMIN's text carries the length test
  // and no user filter.
  ctx.sSysUser = "ADMIN";
  EXPECT_EQ(ModFuncionesGenerales::SQLContribuyentes(ctx, "0917").text,
            " SELECT * FROM CONT  WHERE Tip_doc_d=6  AND len(trim(Doc_id_d))=11  ORDER BY Tip_doc_d, doc_id_d ");
}

TEST_F(ProceduresTest, EjecutaSqlReportsAndAnswers) {
  EXPECT_TRUE(ModFuncionesGenerales::EjecutaSQL(ctx, "DELETE FROM CAB WHERE doc_id_d=?", {"x"}));
  // The failure box is modal, so its answer is queued before the call that shows it.
  desktop.Answer(forms::MsgResult::OK);
  EXPECT_FALSE(ModFuncionesGenerales::EjecutaSQL(ctx, "DELETE FROM NOEXISTE"));
  const auto& m = desktop.Messages().back();
  EXPECT_EQ(m.prompt, "Error Número : 3078\nNo se encuentra la tabla o consulta de entrada 'NOEXISTE'.");
  EXPECT_EQ(m.title, "Error al Ejecutar Sentencia SQL");
  EXPECT_EQ(m.Icon(), forms::mb::Critical);
}

TEST_F(ProceduresTest, MuestraErrorPutsTheNumberAndDescriptionAfterTheLineBefore) {
  struct Case {
    const char* titulo;
    const char* antes;
    const char* texto;
  };
  const Case cases[] = {
      {"Error al Ejecutar Sentencia SQL", "", "Error Número : 3022\nClave duplicada."},
      {"917 Declaración", "No se pudo cargar la declaración.",
       "No se pudo cargar la declaración.\nError Número : 3022\nClave duplicada."},
      {"", "Dos\nlíneas", "Dos\nlíneas\nError Número : 3022\nClave duplicada."},
  };
  // Each case queues its expected prompt with the answer. The prompt is the line before, a
  // newline, then the number and description; an empty line before adds nothing.
  const rt::RuntimeError error(3022, "Clave duplicada.");
  for (const auto& c : cases) {
    desktop.Answer(forms::MsgResult::OK, c.texto);
    ModFuncionesGenerales::MuestraError(ctx, error, c.titulo, c.antes);
    const auto& m = desktop.Messages().back();
    EXPECT_EQ(m.title, c.titulo) << c.texto;
    EXPECT_EQ(m.style, forms::mb::Critical) << c.texto;
  }
}

TEST(Procedures, SmallHelpers) {
  const std::tuple<const char*, const char*, int> last[] = {
      {"a|b|c", "|", 4}, {"abc", "|", 0}, {"", "|", 0}, {"ñ|ñ|", "|", 4}, {"a||", "||", 0}};
  // PosicionUltima is 1-based and counts characters: the last | of ñ|ñ| is the fourth character.
  // An absent text gives 0, and so does the two-character ||.
  for (const auto& [text, ch, pos] : last) EXPECT_EQ(ModFuncionesGenerales::PosicionUltima(text, ch), pos) << text;

  std::int16_t counter = 1000;
  EXPECT_EQ(ModGen00::Incrementa(counter, 175), "1175");
  EXPECT_EQ(counter, 1175);
  counter = 32700;
  // 32700 + 175 = 32875 is past the Integer limit of 32767, so the call throws and leaves the
  // counter as it was.
  EXPECT_THROW(ModGen00::Incrementa(counter, 175), rt::RuntimeError);
  EXPECT_EQ(counter, 32700);

  // yyyymmdd becomes dd/mm/yyyy; a day the month lacks throws.
  EXPECT_EQ(ModFuncion::FormatoFecha("20051231"), "31/12/2005");
  EXPECT_EQ(ModFuncion::FormatoFecha(""), "");
  EXPECT_THROW(ModFuncion::FormatoFecha("20050231"), rt::RuntimeError);
}

TEST(Procedures, CentringAndListWidth) {
  forms::ScriptedDesktop desktop;
  forms::Form mdi(desktop, "MDIFrm"), window(desktop, "frmX");
  mdi.Move(0, 0, 9720, 7320);
  window.Move(50, 50, 5355, 4005);
  ModFuncionesGenerales::CentraEnMDI(mdi, window);
  EXPECT_EQ(window.Left(), 2182);  // 4365 / 2, rounded down
  // (7320 - 4005) / 2 = 1657.5, rounded down.
  EXPECT_EQ(window.Top(), 1657);
  rt::FixedClock clock{rt::DateTime()};
  Context ctx(desktop, clock);
  auto& combo = window.Add<forms::ComboBox>("cboLista");
  mod_Combo::AnchoLista(ctx, combo, 15);
  // A request of 15 gives a list 13 average characters wide.
  EXPECT_EQ(combo.DropDownWidth(), desktop.AverageCharWidth() * 13);
}

// A main window as the procedures see it: a window of its own size and a status bar.
class VentanaPrincipalFalsa final : public MainWindow {
 public:
  explicit VentanaPrincipalFalsa(forms::Desktop& desktop) : form_(desktop, "frmPrincipal") {
    form_.Move(0, 0, 12000, 9000);
  }
  const forms::Form& Window() const override { return form_; }
  void ShowDeclaration(std::string_view ruc, std::string_view nombre, std::string_view periodo,
                       std::string_view formulario) override {
    mostrada = std::string(ruc) + "|" + std::string(nombre) + "|" + std::string(periodo) + "|" +
               std::string(formulario);
  }
  void ClearCompanyName() override { mostrada.clear(); }
  family::ZEVStatBar& StatusBar() const override { return barra_; }

  std::string mostrada;

 private:
  forms::Form form_;
  // Declared after form_, so form_ is already built when this initialiser adds the status bar to
  // it.
  family::ZEVStatBar& barra_ = form_.Add<family::ZEVStatBar>("StatusBar1");
};

// The shared procedures reach the main window through the context: with none loaded they do
// nothing, with one they show the declaration on it, clear it and centre a window on it.
TEST_F(ProceduresTest, ProceduresReachTheMainWindowThroughTheContext) {
  forms::Form dialogo(desktop, "frmDialogo");
  dialogo.Move(100, 200, 4001, 3000);
  // With ctx.mdi empty, these three calls change nothing and the dialog keeps its place.
  ModGen00::CentraFormulario(ctx, dialogo);
  ModFuncion::ActualizaBarra(ctx, "20100070970", "EMPRESA", "2005", "0917");
  ModFuncion::LimpiaRazonSocial(ctx);
  EXPECT_EQ(dialogo.Left(), 100);
  EXPECT_EQ(dialogo.Top(), 200);

  VentanaPrincipalFalsa principal(desktop);
  ctx.mdi = &principal;
  ModFuncion::ActualizaBarra(ctx, "20100070970", "EMPRESA", "2005", "0917");
  EXPECT_EQ(principal.mostrada, "20100070970|EMPRESA|2005|0917");
  ModFuncion::LimpiaRazonSocial(ctx);
  EXPECT_EQ(principal.mostrada, "");
  ModGen00::CentraFormulario(ctx, dialogo);
  EXPECT_EQ(dialogo.Left(), 3999);  // (12000 - 4001) / 2, rounded down
  // (9000 - 3000) / 2 = 3000, and the width is kept.
  EXPECT_EQ(dialogo.Top(), 3000);
  EXPECT_EQ(dialogo.Width(), 4001);
  // Cleared so the context keeps no pointer to the local window after it is destroyed.
  ctx.mdi = nullptr;
}

}  // namespace
}  // namespace zev::shell
