#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>

#include "engine/Salida.h"
#include "platform/family/ClaveDeclaracion.h"
#include "platform/family/ZEVStatBar.h"
#include "platform/forms/Grid.h"
#include "platform/forms/User.h"
#include "runtime/Text.h"
#include "shell/FrmContAbrir.h"
#include "shell/FrmContAbrirEnv.h"
#include "shell/InstalledContext.h"
#include "shell/MDIFrm.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::shell {
namespace {

using forms::MsgResult;

using ::zev::testing::kRucAlfa;                  // of user O'HARA
using ::zev::testing::kRucBeta;                  // of user JEFE
// A header row with no CONT row; no list is expected to show it.
constexpr const char* kSinCont = "20454545454";  // a header without its contributor

// The declaration form, as far as the lists see it: what it was handed when it loaded.
class DeclaracionVista : public forms::Form, public DeclarationWindow {
 public:
  // The list sets the DeclarationWindow fields before loading the form, so Form_Load sees them.
  DeclaracionVista(Context& ctx, std::vector<std::string>& log) : Form(ctx.desktop, "Frm917"), log_(log) {}

 protected:
  void Form_Load() override {
    // Logs "action|RUC|name|True or False|correl|control", for example "1|<RUC>|BETA
    // S.A.C.|False||" for a registered declaration.
    log_.push_back(std::to_string(iAccion) + "|" + sRuc + "|" + sRazon + "|" + (bHistorico ? "True" : "False") + "|" +
                   sCorrel + "|" + sNumControl);
  }

 private:
  // Refers to the fixture's abiertas, which outlives every form built from it.
  std::vector<std::string>& log_;
};

class ListsTest : public testing::InstalledContextTest {
 protected:
  void SetUp() override {
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    ctx.sSysUser = "JEFE";
    ctx.sSysPath = "/familia/";
    auto& db = ctx.dbDatos;
    // JEFE is type "0" and sees every contributor; O'HARA is type "1" and sees only his own, as
    // does any user with no CLAVES row.
    for (const auto& [user, tipo] : {std::pair{"JEFE", "0"}, {"O'HARA", "1"}})
      db.Execute("INSERT INTO CLAVES VALUES (?, ?)", {user, tipo});
    // BETA's name keeps its trailing spaces: the grid shows them, while the form and the status
    // bar get it trimmed.
    for (const auto& [ruc, nombre, user] :
         {std::tuple{kRucAlfa, "ALFA S.A.", "O'HARA"}, {kRucBeta, "BETA S.A.C.  ", "JEFE"}})
      db.Execute("INSERT INTO CONT VALUES (6, ?, 1, ?, ?)", {ruc, nombre, user});
    // The lists open whatever is registered as "Frm917", here the logging window.
    ctx.windows.Register("Frm917", [this](Context& c) { return std::make_unique<DeclaracionVista>(c, abiertas); });
  }

  // The tables that hold declarations: every table with the declaration's key, sent copies
  // (name beginning with H, keyed also by the correlative) or stored ones; not the working tables.
  std::vector<std::string> Tablas(bool enviadas) {
    std::vector<std::string> out;
    for (const auto& tabla : ctx.dbDatos.Tables()) {
      const std::string nombre = rt::UCase(tabla);
      // Working tables are skipped, and a leading H must match the kind asked for.
      if (nombre.starts_with("TMP") || nombre.starts_with("H") != enviadas) continue;
      std::vector<std::string> columnas;
      for (const auto& c : ctx.dbDatos.Columns(tabla)) columnas.push_back(rt::UCase(c.name));
      const auto tiene = [&](const char* c) { return std::ranges::find(columnas, c) != columnas.end(); };
      // The correlative column must also match: sent tables have it, stored ones do not.
      if (tiene("TIP_DOC_D") && tiene("DOC_ID_D") && tiene("PERIODO") && tiene("FORMULARIO") &&
          tiene("CORREL") == enviadas)
        out.push_back(tabla);
    }
    return out;
  }

  // A row of `tabla` for the declaration, every other column filled with a value of its type
  // that differs from copy to copy (some sent tables leave the correlative out of their key).
  void Inserta(const std::string& tabla, const std::string& ruc, const std::string& correl = "",
               const std::string& periodo = "2005", const std::string& formulario = "0917") {
    // Text columns get the rightmost characters that fit, so "002" in a 2-character column is
    // "02"; memos get it whole, dates a fixed day, and other types its number, 2.
    const std::string copia = correl.empty() ? "1" : correl;
    std::string nombres, marcas;
    db::Params valores;
    for (const auto& c : ctx.dbDatos.Columns(tabla)) {
      nombres += (nombres.empty() ? "" : ", ") + c.name;
      marcas += marcas.empty() ? "?" : ", ?";
      const std::string n = rt::UCase(c.name);
      if (n == "TIP_DOC_D") valores.emplace_back(6);
      else if (n == "DOC_ID_D") valores.emplace_back(ruc);
      else if (n == "PERIODO") valores.emplace_back(periodo);
      else if (n == "FORMULARIO") valores.emplace_back(formulario);
      else if (n == "CORREL") valores.emplace_back(correl);
      else if (c.type == db::ColumnType::Text) valores.emplace_back(copia.substr(copia.size() - std::min<std::size_t>(copia.size(), c.size)));
      else if (c.type == db::ColumnType::Memo) valores.emplace_back(copia);
      else if (c.type == db::ColumnType::Date) valores.emplace_back(rt::DateTime::Serial(2006, 3, 1));
      else valores.emplace_back(std::stoi(copia));
    }
    ctx.dbDatos.Execute("INSERT INTO " + tabla + " (" + nombres + ") VALUES (" + marcas + ")", valores);
  }
  // Puts one row in each stored table, then sets CAB's estado; 1 shows disquete.bmp, 9
  // cruzroja.bmp, and 0 no picture.
  void DeclaracionCompleta(const std::string& ruc, int estado) {
    for (const auto& t : Tablas(false)) Inserta(t, ruc);
    ctx.dbDatos.Execute("UPDATE CAB SET estado=? WHERE doc_id_d=?", {estado, ruc});
  }
  // Puts one row per sent table under `correl`, then sets HCAB's send date in March 2006, order
  // number and control.
  void CopiaEnviada(const std::string& ruc, const std::string& correl, int dia, double norden,
                    const std::string& control) {
    for (const auto& t : Tablas(true)) Inserta(t, ruc, correl);
    ctx.dbDatos.Execute("UPDATE HCAB SET fec_env=?, norden=?, CONTROL=? WHERE doc_id_d=? AND correl=?",
                        {rt::DateTime::Serial(2006, 3, dia), norden, control, ruc, correl});
  }

  // Rows of the declaration (of one sent copy, with `correl`) in each table.
  std::map<std::string, long> Filas(const std::string& ruc, const std::string& correl = "") {
    std::map<std::string, long> out;
    for (const auto& t : Tablas(!correl.empty())) {
      const auto rows = correl.empty()
                            ? ctx.dbDatos.Query("SELECT COUNT(*) FROM " + t + " WHERE doc_id_d=?", {ruc})
                            : ctx.dbDatos.Query("SELECT COUNT(*) FROM " + t + " WHERE doc_id_d=? AND correl=?",
                                                {ruc, correl});
      // Each query returns one row whose first column is the count.
      out[t] = static_cast<long>(rows.First()[0].Integer());
    }
    return out;
  }
  static long Total(const std::map<std::string, long>& filas) {
    long n = 0;
    for (const auto& [t, c] : filas) n += c;
    return n;
  }

  // The list's column 0 (or `col`), row by row.
  static std::vector<std::string> Columna(const ListaDeclaraciones& lista, int col = 0) {
    const auto& grid = lista.Get<forms::Grid>("grdContrib");
    std::vector<std::string> out;
    for (int r = 0; r < grid.RowCount(); ++r) out.push_back(grid.CellText(r, col));
    return out;
  }
  // Index 0 is the list's action, index 1 leaves it.
  static forms::CommandButton& Boton(const forms::Form& f, int i) {
    return f.Array<forms::CommandButton>("CmdOpciones")(i);
  }
  // Selects a row by clicking its first cell; the modify test shows this also fills the status
  // bar.
  static void Elige(const forms::Form& f, int row) { f.Get<forms::Grid>("grdContrib").UserClickCell(row, 0); }

  // The lists write the chosen RUC and name into this bar and clear them on leaving.
  MDIFrm mdi{ctx};  // its status bar, not loaded
  std::vector<std::string> abiertas;
};

TEST_F(ListsTest, TheFamilyTablesOfADeclarationIncludeTheSixTopicsTheOldDeleteMissed) {
  const auto stored = Tablas(false);
  for (const char* t : {"CAB", "DET", "ACTA", "F917SOCIOS", "F917BALANCE", "F917DETVAR", "F917HIDROCAR",
                        "F917CREDITOS", "F917MERMAS", "F917DESMEDROS"})
    EXPECT_NE(std::ranges::find(stored, t), stored.end()) << t;
  EXPECT_EQ(stored.size(), 23u);  // three base tables and twenty topics
  // The sent tables count 23 as well.
  EXPECT_EQ(Tablas(true).size(), 23u);
}

TEST_F(ListsTest, RegisteredListShowsOnlyWhatTheUserMaySee) {
  DeclaracionCompleta(kRucAlfa, 1);
  DeclaracionCompleta(kRucBeta, 9);
  // A header without a contributor, one of another period, and one of another form: the list must
  // show none of these.
  Inserta("CAB", kSinCont);
  Inserta("CAB", kRucAlfa, "", "2004");
  Inserta("CAB", kRucBeta, "", "2005", "0916");
  struct Case {
    const char* user;
    std::vector<std::string> rucs;
  };
  const Case cases[] = {
      {"JEFE", {kRucAlfa, kRucBeta}},  // type "0": every contributor
      {"O'HARA", {kRucAlfa}},       // his own contributors only
      {"PEDRO", {}},             // no row in CLAVES: counts as type "1"
  };
  for (const auto& c : cases) {
    ctx.sSysUser = c.user;
    FrmContAbrir lista(ctx);
    lista.iOpcion = 1;
    desktop.OnModal("FrmContAbrir", [&](forms::Form&) {
      EXPECT_EQ(Columna(lista), c.rucs) << c.user;
      if (c.rucs.empty()) forms::user::Click(Boton(lista, 0));  // nothing to open
      else EXPECT_EQ(mdi.StatusBar().numdoc(), kRucAlfa) << c.user;
      forms::user::Click(Boton(lista, 1));
    });
    lista.Show(true);
    // Leaving clears the RUC from the bar.
    EXPECT_EQ(mdi.StatusBar().numdoc(), "") << c.user;
    EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default) << c.user;
  }
  // No list opened a declaration form.
  EXPECT_TRUE(abiertas.empty());
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(ListsTest, RegisteredListCaptionsColumnsAndStateIcons) {
  DeclaracionCompleta(kRucAlfa, 1);
  DeclaracionCompleta(kRucBeta, 9);
  struct Case {
    std::int16_t opcion;
    const char* titulo;
    const char* accion;
    const char* etiqueta;
  };
  const Case cases[] = {
      {1, "Modificar Declaraciones", "&Modificar", "Seleccione la Declaración que desea modificar :"},
      {3, "Eliminar Declaraciones", "&Eliminar", "Seleccione la Declaración que desea eliminar :"},
      {0, "Actualizar Declaraciones", "&Modificar", ""},
  };
  for (const auto& c : cases) {
    FrmContAbrir lista(ctx);
    lista.iOpcion = c.opcion;
    lista.Load();
    EXPECT_EQ(lista.Caption(), c.titulo);
    EXPECT_EQ(Boton(lista, 0).Caption(), c.accion);
    EXPECT_EQ(lista.Get<forms::Label>("Label1", 0).Caption(), c.etiqueta);
    EXPECT_EQ(lista.Get<forms::Frame>("Frame1").Caption(), "Declaraciones Registradas");
  }
  FrmContAbrir lista(ctx);
  lista.iOpcion = 1;
  lista.Load();
  const auto& grid = lista.Get<forms::Grid>("grdContrib");
  std::vector<std::string> captions;
  for (int i = 0; i < grid.ColumnCount(); ++i) captions.push_back(grid.Column(i).caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"RUC", "Razón Social", "Periodo", "Formulario", "Estado"}));
  // The grid shows the name exactly as stored, trailing spaces included.
  EXPECT_EQ(grid.CellText(1, 1), "BETA S.A.C.  ");
  EXPECT_EQ(Columna(lista, 2), (std::vector<std::string>{"2005", "2005"}));
  // The picture path joins the system path, the form and the bitmap name with a backslash.
  EXPECT_EQ(grid.CellPicture(0, 4), "/familia/0917\\disquete.bmp");
  EXPECT_EQ(grid.CellPicture(1, 4), "/familia/0917\\cruzroja.bmp");
  // After estado is set to 0, Activate rereads the table and the icon clears.
  ctx.dbDatos.Execute("UPDATE CAB SET estado=0 WHERE doc_id_d=?", {kRucAlfa});
  lista.Activate();
  EXPECT_EQ(grid.CellPicture(0, 4), "");
  EXPECT_EQ(lista.HelpContextID, 1022);
}

TEST_F(ListsTest, DeletingARegisteredDeclarationAsksAndThenRemovesEveryRowOfIt) {
  DeclaracionCompleta(kRucAlfa, 1);
  DeclaracionCompleta(kRucBeta, 9);
  CopiaEnviada(kRucBeta, "001", 1, 0, "C1");
  const auto alfa = Filas(kRucAlfa), beta = Filas(kRucBeta), betaEnviada = Filas(kRucBeta, "001");
  // Each of the 23 tables holds one row of BETA.
  ASSERT_EQ(Total(beta), 23);
  // The question shows the trimmed name.
  const std::string pregunta = "¿Confirma que va a eliminar la declaración de\r\n\r\nBETA S.A.C.?";
  FrmContAbrir lista(ctx);
  lista.iOpcion = 3;
  desktop.OnModal("FrmContAbrir", [&](forms::Form&) {
    Elige(lista, 1);
    // No leaves every row and the list as they were.
    desktop.Answer(MsgResult::No, pregunta);
    forms::user::Click(Boton(lista, 0));
    EXPECT_EQ(Filas(kRucBeta), beta);
    EXPECT_EQ(Columna(lista), (std::vector<std::string>{kRucAlfa, kRucBeta}));

    // A double-click on the grid runs the action too, this time confirmed.
    desktop.Answer(MsgResult::Yes, pregunta);
    forms::user::DoubleClick(lista.Get<forms::Grid>("grdContrib"));
    EXPECT_EQ(Total(Filas(kRucBeta)), 0) << "what is left of it stays in a later declaration";
    EXPECT_EQ(Filas(kRucAlfa), alfa);
    EXPECT_EQ(Filas(kRucBeta, "001"), betaEnviada);  // the sent copy is not the registered one
    EXPECT_EQ(Columna(lista), (std::vector<std::string>{kRucAlfa}));
    forms::user::Click(Boton(lista, 1));
  });
  lista.Show(true);
  const auto& asked = desktop.Messages().at(0);
  EXPECT_EQ(asked.title, "Eliminar Declaraciones");
  // The second button, No, is the default.
  EXPECT_EQ(asked.style, forms::mb::YesNo | forms::mb::Question | forms::mb::DefaultButton2);
  EXPECT_TRUE(desktop.AllUsed());
}

// Another program's copy of a family table, named as the family names its own and holding the
// declaration's key, keeps its rows when the declaration is deleted: only the family's tables do.
TEST_F(ListsTest, DeletingADeclarationLeavesAnotherProgramsTablesAsTheyAre) {
  DeclaracionCompleta(kRucBeta, 9);
  // Made through the raw handle as a copy holding F917REDUIT's rows, to show that only the
  // family's own tables are emptied.
  ASSERT_EQ(sqlite3_exec(ctx.dbDatos.Handle(), "CREATE TABLE F917REDUIT_respaldo AS SELECT * FROM F917REDUIT", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  const auto filas = [&](const char* tabla) {
    return ctx.dbDatos.Query("SELECT count(*) FROM " + std::string(tabla)).First()[0].Integer();
  };
  const auto copia = filas("F917REDUIT_respaldo");
  ASSERT_GT(copia, 0);
  // Deletes directly, with no list or question involved.
  declaration::BorraDeclaracion(ctx.dbDatos, family::ClaveDeclaracion::Registrada(kRucBeta, "2005", "0917"));
  EXPECT_EQ(filas("F917REDUIT"), 0);
  EXPECT_EQ(filas("F917REDUIT_respaldo"), copia);
}

TEST_F(ListsTest, AFailedDeleteRemovesNothingAndSaysWhy) {
  DeclaracionCompleta(kRucAlfa, 1);
  const auto alfa = Filas(kRucAlfa);
  // The topic that the delete reaches late refuses it.
  ASSERT_EQ(sqlite3_exec(ctx.dbDatos.Handle(),
                         "CREATE TRIGGER no_borra BEFORE DELETE ON F917SOCIOS BEGIN SELECT RAISE(ABORT, 'fila protegida'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  FrmContAbrir lista(ctx);
  lista.iOpcion = 3;
  lista.Load();
  // Yes to the question, then OK to the error that follows it.
  desktop.Answer(MsgResult::Yes, "¿Confirma que va a eliminar la declaración de\r\n\r\nALFA S.A.?");
  desktop.Answer(MsgResult::OK);
  forms::user::Click(Boton(lista, 0));
  // Every table keeps its rows, so a delete that fails on one table removes nothing from the
  // others.
  EXPECT_EQ(Filas(kRucAlfa), alfa);
  const auto& error = desktop.Messages().at(1);
  EXPECT_EQ(error.title, "Error");
  EXPECT_EQ(error.style, forms::mb::OKOnly);
  // The error text runs over more than one line.
  EXPECT_NE(error.prompt.find('\n'), std::string::npos);
  EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
  // The list still shows the declaration.
  EXPECT_EQ(Columna(lista), (std::vector<std::string>{kRucAlfa}));
}

TEST_F(ListsTest, ModifyOpensTheChosenDeclarationAndComesBackToItsRow) {
  DeclaracionCompleta(kRucAlfa, 1);
  DeclaracionCompleta(kRucBeta, 9);
  FrmContAbrir lista(ctx);
  lista.iOpcion = 1;
  desktop.OnModal("FrmContAbrir", [&](forms::Form&) {
    // Row 1 is BETA; the bar gets the trimmed name.
    Elige(lista, 1);
    EXPECT_EQ(mdi.StatusBar().razonsocial(), "BETA S.A.C.");
    // The declaration form removes the first declaration while it is open.
    desktop.OnModal("Frm917", [&](forms::Form& f) {
      ctx.dbDatos.Execute("DELETE FROM CAB WHERE doc_id_d=?", {kRucAlfa});
      f.Unload();
    });
    forms::user::Click(Boton(lista, 0));
    // On return the list is reread: ALFA is gone, and the selection follows BETA to row 0.
    EXPECT_EQ(Columna(lista), (std::vector<std::string>{kRucBeta}));
    EXPECT_EQ(lista.Get<forms::Grid>("grdContrib").Row(), 0);
    // The second opening is by double-click, which opens the form the same way.
    desktop.OnModal("Frm917", [](forms::Form& f) { f.Unload(); });
    forms::user::DoubleClick(lista.Get<forms::Grid>("grdContrib"));
    forms::user::Click(Boton(lista, 1));
  });
  lista.Show(true);
  // Trimmed RUC and name, not a sent copy.
  EXPECT_EQ(abiertas, (std::vector<std::string>{std::string("1|") + kRucBeta + "|BETA S.A.C.|False||",
                                                std::string("1|") + kRucBeta + "|BETA S.A.C.|False||"}));
  EXPECT_TRUE(desktop.AllUsed());
}

// Every column that shows is in sight beside a vertical scroll bar, with its caption; the
// columns that key a row and do not show are the correlative alone.
TEST_F(ListsTest, BothListsShowTheirColumnsWithinTheirGrid) {
  constexpr int kBarra = 255 + 60;  // a vertical scroll bar and the grid's frame
  // Menu option 1 gives the sent list its register mode.
  ctx.iOpcionMenu = 1;
  FrmContAbrir registradas(ctx);
  registradas.iOpcion = 1;
  FrmContAbrirEnv enviadas(ctx);
  for (forms::Form* lista : {static_cast<forms::Form*>(&registradas), static_cast<forms::Form*>(&enviadas)}) {
    lista->Load();
    const auto& grid = lista->Get<forms::Grid>("grdContrib");
    int ancho = 0;
    std::vector<std::string> ocultas;
    for (int i = 0; i < grid.ColumnCount(); ++i) {
      const auto& columna = grid.Column(i);
      EXPECT_NE(columna.caption, "") << lista->Name() << " " << i;
      if (columna.visible) {
        ancho += columna.width;
      } else {
        ocultas.push_back(columna.caption);
      }
    }
    // Visible widths plus a scroll bar must fit inside the grid.
    EXPECT_LE(ancho + kBarra, grid.Width()) << lista->Name();
    EXPECT_EQ(ocultas, lista == &enviadas ? std::vector<std::string>{"Correl"} : std::vector<std::string>{})
        << lista->Name();
  }
}

class SentListTest : public ListsTest {
 protected:
  void SetUp() override {
    ListsTest::SetUp();
    // Two copies of ALFA, sent on days 1 and 10, and one of BETA on day 5; the first control keeps
    // trailing spaces.
    CopiaEnviada(kRucAlfa, "001", 1, 0, "CTRL-1  ");
    CopiaEnviada(kRucAlfa, "002", 10, 123456, "CTRL-2");
    CopiaEnviada(kRucBeta, "001", 5, 777, "CTRL-3");
  }
};

TEST_F(SentListTest, OneRowPerCopyByRucAndLatestSendingFirst) {
  struct Case {
    const char* user;
    std::vector<std::string> correls;
  };
  // Rows group by RUC with the latest send first: ALFA 002 (day 10), ALFA 001 (day 1), then BETA
  // 001.
  const Case cases[] = {{"JEFE", {"002", "001", "001"}}, {"O'HARA", {"002", "001"}}, {"PEDRO", {}}};
  for (const auto& c : cases) {
    ctx.sSysUser = c.user;
    ctx.iOpcionMenu = 1;
    FrmContAbrirEnv lista(ctx);
    desktop.OnModal("FrmContAbrirEnv", [&](forms::Form&) {
      EXPECT_EQ(Columna(lista, 7), c.correls) << c.user;
      // An empty list leaves the grid disabled.
      EXPECT_EQ(lista.Get<forms::Grid>("grdContrib").Enabled(), !c.correls.empty()) << c.user;
      if (c.correls.empty()) forms::user::Click(Boton(lista, 0));  // nothing to open
      forms::user::Click(Boton(lista, 1));
    });
    lista.Show(true);
  }
  EXPECT_TRUE(abiertas.empty());

  ctx.sSysUser = "JEFE";
  ctx.iOpcionMenu = 3;
  FrmContAbrirEnv lista(ctx);
  lista.Load();
  EXPECT_EQ(lista.Caption(), "Eliminar Declaraciones Enviadas");
  EXPECT_EQ(Boton(lista, 0).Caption(), "&Eliminar");
  EXPECT_EQ(lista.Width(), 9195);
  EXPECT_EQ(lista.Height(), 4530);
  const auto& grid = lista.Get<forms::Grid>("grdContrib");
  EXPECT_EQ(Columna(lista, 0), (std::vector<std::string>{kRucAlfa, kRucAlfa, kRucBeta}));
  // Dates show as day/month/year.
  EXPECT_EQ(Columna(lista, 5), (std::vector<std::string>{"10/03/2006", "01/03/2006", "05/03/2006"}));
  EXPECT_EQ(Columna(lista, 4), (std::vector<std::string>{"123456", "0", "777"}));
  EXPECT_FALSE(grid.Column(7).visible);
  EXPECT_EQ(grid.Column(7).caption, "Correl");
}

TEST_F(SentListTest, DeletingOneCopyKeepsTheOther) {
  DeclaracionCompleta(kRucAlfa, 1);
  const auto registrada = Filas(kRucAlfa), primera = Filas(kRucAlfa, "001"), beta = Filas(kRucBeta, "001");
  ASSERT_EQ(Total(Filas(kRucAlfa, "002")), 23);
  ctx.iOpcionMenu = 3;
  FrmContAbrirEnv lista(ctx);
  desktop.OnModal("FrmContAbrirEnv", [&](forms::Form&) {
    // The first row, ALFA 002, is selected; No keeps its rows.
    desktop.Answer(MsgResult::No, "¿Confirma que va a eliminar la declaración seleccionada?");
    forms::user::Click(Boton(lista, 0));
    EXPECT_EQ(Total(Filas(kRucAlfa, "002")), 23);
    // Yes deletes copy 002, leaving the two 001 copies.
    desktop.Answer(MsgResult::Yes, "¿Confirma que va a eliminar la declaración seleccionada?");
    forms::user::Click(Boton(lista, 0));
    EXPECT_EQ(Columna(lista, 7), (std::vector<std::string>{"001", "001"}));
    forms::user::Click(Boton(lista, 1));
  });
  lista.Show(true);
  // Only copy 002 is gone; the other copies and the registered declaration keep their rows.
  EXPECT_EQ(Total(Filas(kRucAlfa, "002")), 0);
  EXPECT_EQ(Filas(kRucAlfa, "001"), primera);
  EXPECT_EQ(Filas(kRucBeta, "001"), beta);
  EXPECT_EQ(Filas(kRucAlfa), registrada);
  EXPECT_EQ(desktop.Messages().at(0).title, "Eliminar Declaraciones Enviadas");
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(SentListTest, RegisterOpensTheCopyReadOnlyWithItsCorrelativeAndControl) {
  ctx.iOpcionMenu = 1;
  FrmContAbrirEnv lista(ctx);
  desktop.OnModal("FrmContAbrirEnv", [&](forms::Form&) {
    EXPECT_EQ(lista.Caption(), "Registrar número de orden");
    EXPECT_EQ(lista.Get<forms::Label>("Label1", 0).Caption(),
              "Seleccione la Declaración en la que desea registrar el número de orden asignado por KOVAR :");
    // Row 1 is ALFA's copy 001.
    Elige(lista, 1);
    // A kind set on the bar, to check that opening the copy leaves it as it was.
    mdi.StatusBar().set_esruc(2);
    desktop.OnModal("Frm917", [&](forms::Form& f) {
      // The form reads the order number of the chosen copy while it loads; the list rests.
      EXPECT_EQ(lista.Columna(4), "0");
      ctx.dbDatos.Execute("UPDATE HCAB SET norden=? WHERE doc_id_d=? AND correl=?", {4321, kRucAlfa, "001"});
      f.Unload();
    });
    forms::user::Click(Boton(lista, 0));
    // After the form closes, the row stays selected and the list shows the new order number.
    EXPECT_EQ(lista.Get<forms::Grid>("grdContrib").Row(), 1);
    EXPECT_EQ(lista.Columna(4), "4321");
    forms::user::Click(Boton(lista, 1));
  });
  lista.Show(true);
  // Opened as action 1, marked historic, with its correlative and the control trimmed.
  EXPECT_EQ(abiertas, (std::vector<std::string>{std::string("1|") + kRucAlfa + "|ALFA S.A.|True|001|CTRL-1"}));
  // The bar's document kind stays as it was; RUC and name are cleared on leaving.
  EXPECT_EQ(mdi.StatusBar().esruc(), 2);
  EXPECT_EQ(mdi.StatusBar().numdoc(), "");
  EXPECT_EQ(mdi.StatusBar().formulario(), "0917");
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::shell
