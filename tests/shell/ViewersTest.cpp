// The code-table viewer, the location dialog and the inconsistency viewer with its printout.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/Grid.h"
#include "platform/forms/User.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "shell/FrmConsist.h"
#include "shell/FrmConsultas.h"
#include "shell/InstalledContext.h"
#include "support/ConsistTesting.h"
#include "shell/frmUbigeo.h"

namespace zev::shell {
namespace {

using forms::MsgResult;

std::string Padded(std::string_view text, long n) {
  // Pads to n characters as rt::Len counts them. For example, "BANCO CONTINENTAL" has 17
  // characters, so 19 blanks are added to reach 36, the stored width the viewer shows.
  return std::string(text) + rt::Space(n - static_cast<long>(rt::Len(text)));
}

// ------------------------------------------------------------------ code-table viewer

class ConsultasTest : public testing::InstalledContextTest {
 protected:
  // What the viewer showed: caption, column captions, the first two cells of each row, and whether
  // the grid takes input.
  struct Vista {
    std::string caption;
    std::vector<std::string> columnas;
    std::vector<std::pair<std::string, std::string>> filas;
    bool habilitada = false;
  };
  // Opens the viewer for `opcion` and reads what it shows before the user leaves it.
  Vista Abre(std::int16_t opcion) {
    // The viewer chooses its list from the context's iOpcionMenu, so this is set before the form
    // is created.
    ctx.iOpcionMenu = opcion;
    Vista vista;
    // The handler is registered before Show, so it runs while the form is modal and records what
    // it shows.
    desktop.OnModal("FrmConsultas", [&](forms::Form& f) {
      vista.caption = f.Caption();
      const auto& grid = f.Get<forms::Grid>("grdBancos");
      for (int c = 0; c < grid.ColumnCount(); ++c) vista.columnas.push_back(grid.Column(c).caption);
      for (int r = 0; r < grid.RowCount(); ++r) vista.filas.emplace_back(grid.CellText(r, 0), grid.CellText(r, 1));
      vista.habilitada = grid.Enabled();
      const forms::Control& salir = f.Get<forms::CommandButton>("CmdSalir");
      // Focus must be on the grid when it is enabled, and on CmdSalir otherwise.
      EXPECT_EQ(f.ActiveControl(), vista.habilitada ? static_cast<const forms::Control*>(&grid) : &salir);
      EXPECT_EQ(f.HelpContextID, 1019);
      forms::user::Click(f.Get<forms::CommandButton>("CmdSalir"));
    });
    FrmConsultas viewer(ctx);
    // Show(true) returns only after the handler clicks CmdSalir, so vista is complete by then.
    viewer.Show(true);
    EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
    return vista;
  }
};

TEST_F(ConsultasTest, BanksLeaveOutCodeZeroAndShowTheirNamesInTheTablesOrder) {
  // Option 1 lists banks in the table's order rather than by name, and leaves out code zero.
  const Vista vista = Abre(1);
  EXPECT_EQ(vista.caption, "Bancos");
  EXPECT_EQ(vista.columnas, (std::vector<std::string>{"Código", "Descripción"}));
  const std::vector<std::pair<std::string, std::string>> esperadas = {
      {"02", Padded("BANCO DE CREDITO DEL PERU", 36)},   {"03", Padded("BANCO INTERNACIONAL DEL PERU", 36)},
      {"07", Padded("CITIBANK DEL PERU", 36)},           {"09", Padded("BANCO WIESE SUDAMERIS", 36)},
      {"11", Padded("BANCO CONTINENTAL", 36)},           {"18", Padded("BANCO DE LA NACION", 36)},
      {"23", Padded("BANCO DE COMERCIO", 36)},           {"35", Padded("BANCO FINANCIERO DEL PERU", 36)},
      {"38", Padded("BANCO INTERAMERICANO DE FINANZAS", 36)},
  };
  EXPECT_EQ(vista.filas, esperadas);
  EXPECT_TRUE(vista.habilitada);
}

TEST_F(ConsultasTest, CountriesAreOrderedByName) {
  const Vista vista = Abre(2);
  EXPECT_EQ(vista.caption, "Paises");
  EXPECT_EQ(vista.columnas, (std::vector<std::string>{"Código", "Descripción"}));
  ASSERT_EQ(vista.filas.size(), 23u);
  EXPECT_EQ(vista.filas.front(), (std::pair<std::string, std::string>{"9023", Padded("ALEMANIA", 36)}));
  EXPECT_EQ(vista.filas.back(), (std::pair<std::string, std::string>{"9850", Padded("VENEZUELA", 36)}));
  // Each name must sort strictly after the one before it, so a repeated name fails too.
  for (std::size_t i = 1; i < vista.filas.size(); ++i)
    EXPECT_LT(vista.filas[i - 1].second, vista.filas[i].second) << vista.filas[i].second;
}

TEST_F(ConsultasTest, UitValuesComeNewestFirstByTheirDate) {
  // A mid-year value: ordering the dd/mm/yyyy text would put it before 01/01/2005.
  ctx.dbDatos.Execute("INSERT INTO PARAM VALUES ('404', '20040615', '00003250.50', '013')");
  const Vista vista = Abre(3);
  EXPECT_EQ(vista.caption, "UIT");
  EXPECT_EQ(vista.columnas, (std::vector<std::string>{"Fecha", "Valor"}));
  const std::vector<std::pair<std::string, std::string>> esperadas = {
      {"01/01/2005", "3300"}, {"15/06/2004", "3250.5"}, {"01/01/2004", "3200"}};
  EXPECT_EQ(vista.filas, esperadas);
}

TEST_F(ConsultasTest, AListWithoutRowsOrAnUnknownOptionShowsAnEmptyDisabledGrid) {
  ctx.dbDatos.Execute("DELETE FROM PARAM WHERE Numero='404'");
  // Option 3 with its rows deleted, and option 0, which has no list and keeps the generic caption
  // Consultas.
  const std::pair<std::int16_t, const char*> casos[] = {{3, "UIT"}, {0, "Consultas"}};
  for (const auto& [opcion, caption] : casos) {
    const Vista vista = Abre(opcion);
    EXPECT_EQ(vista.caption, caption);
    EXPECT_TRUE(vista.filas.empty());
    EXPECT_FALSE(vista.habilitada);
  }
  EXPECT_TRUE(desktop.AllUsed());
}

// ------------------------------------------------------------------ location dialog

class UbigeoTest : public testing::InstalledContextTest {
 protected:
  // Shows the dialog as the declaration form does, and lets `script` act inside it.
  void Muestra(const std::function<void(frmUbigeo&)>& script) {
    // The cast to the concrete dialog lets the script reach UbigeoZEV1 and its lists.
    desktop.OnModal("frmUbigeo", [&](forms::Form& f) { script(static_cast<frmUbigeo&>(f)); });
    frmUbigeo dialog(ctx);
    dialog.Load();
    // This caption is also the title of the dialog's warning, as the accept-without-location test
    // checks.
    dialog.SetCaption("Ubigeo Zona " + ctx.sZonaUbigeo);
    dialog.Show(true);
  }
  static void Elige(forms::ComboBox* lista, std::string_view texto) {
    for (int i = 0; i < lista->ListCount(); ++i)
      if (lista->List(i) == texto) return forms::user::Choose(*lista, i);
    ADD_FAILURE() << "no está en la lista: " << texto;
  }
  // In these tests, cmdAccion index 0 accepts and index 1 cancels.
  static void Pulsa(frmUbigeo& f, int index) { forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", index)); }
};

TEST_F(UbigeoTest, TheChosenLocationOfTheZoneGoesBackInSCodUbigeo) {
  ctx.sZonaUbigeo = "1";
  ctx.sCodUbigeo = "";
  Muestra([&](frmUbigeo& f) {
    auto& ubigeo = f.UbigeoZEV1();
    // Zone 1 sets both selectors to "A" and both fields to 1000000000. Without a zone, the next
    // tests expect "T" and empty fields.
    EXPECT_EQ(ubigeo.selamazonia(), "A");
    EXPECT_EQ(ubigeo.selfrontera(), "A");
    EXPECT_EQ(ubigeo.regionamazonia(), "1000000000");
    EXPECT_EQ(ubigeo.zonafrontera(), "1000000000");
    // The installer's district of zone 1 is the only one offered.
    ASSERT_EQ(ubigeo.Departamentos()->ListCount(), 1);
    Elige(ubigeo.Departamentos(), "CUSCO");
    Elige(ubigeo.Provincias(), "LA CONVENCION");
    Elige(ubigeo.Distritos(), "PICHARI");
    Pulsa(f, 0);
  });
  // The accepted district's code goes back to the context, and no message is shown on the way.
  EXPECT_EQ(ctx.sCodUbigeo, "080910");
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(UbigeoTest, AStoredCodeIsPresetAndCancelKeepsIt) {
  ctx.sZonaUbigeo = "1";
  ctx.sCodUbigeo = "080910";
  Muestra([&](frmUbigeo& f) {
    EXPECT_EQ(f.Caption(), "Ubigeo Zona 1");
    EXPECT_EQ(f.UbigeoZEV1().Distritos()->Text(), "PICHARI");
    Elige(f.UbigeoZEV1().Departamentos(), "CUSCO");  // the same again: nothing changes
    // Clearing the control's code before cancelling shows that cancel leaves sCodUbigeo as it was.
    f.UbigeoZEV1().set_codigoubigeo("");
    Pulsa(f, 1);
  });
  EXPECT_EQ(ctx.sCodUbigeo, "080910");
}

TEST_F(UbigeoTest, WithoutAZoneNothingIsFilteredAndOnlyTheCodeIsPreset) {
  ctx.sZonaUbigeo = "";
  ctx.sCodUbigeo = "150122";
  Muestra([&](frmUbigeo& f) {
    auto& ubigeo = f.UbigeoZEV1();
    EXPECT_EQ(ubigeo.selamazonia(), "T");
    EXPECT_EQ(ubigeo.selfrontera(), "T");
    EXPECT_EQ(ubigeo.regionamazonia(), "");
    EXPECT_EQ(ubigeo.zonafrontera(), "");
    // With no zone the stored code still presets the district, MIRAFLORES for 150122.
    EXPECT_EQ(ubigeo.Distritos()->Text(), "MIRAFLORES");
    Elige(ubigeo.Distritos(), "BARRANCO");
    Pulsa(f, 0);
  });
  EXPECT_EQ(ctx.sCodUbigeo, "150104");
}

TEST_F(UbigeoTest, AcceptWithoutALocationEmptiesTheCodeWarnsAndStaysOpen) {
  // Zone 2 offers nothing here, and the stored code is of zone 1: it is not preset.
  ctx.sZonaUbigeo = "2";
  ctx.sCodUbigeo = "080910";
  desktop.Answer(MsgResult::OK, "Debe seleccionar un Ubigeo.");
  Muestra([&](frmUbigeo& f) {
    EXPECT_EQ(f.UbigeoZEV1().Departamentos()->ListCount(), 0);
    Pulsa(f, 0);
    // Accepting with no location warns and keeps the dialog open, but it has already emptied
    // sCodUbigeo.
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(ctx.sCodUbigeo, "");
    Pulsa(f, 1);
  });
  EXPECT_EQ(ctx.sCodUbigeo, "");
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].Icon(), forms::mb::Critical);
  EXPECT_EQ(desktop.Messages()[0].title, "Ubigeo Zona 2");
}

TEST_F(UbigeoTest, ZoneTwoOffersItsOwnDistricts) {
  // The Funcion value: the name padded to 59 columns, then two ten-digit fields separated by a
  // blank.
  const std::string funcion = Padded("CALLERIA", 59) + "0100000000 0000000000";
  ctx.dbDatos.Execute("INSERT INTO PARAM VALUES ('001', '250101', ?, '000')", {funcion});
  ctx.sZonaUbigeo = "2";
  ctx.sCodUbigeo = "";
  Muestra([&](frmUbigeo& f) {
    auto& ubigeo = f.UbigeoZEV1();
    Elige(ubigeo.Departamentos(), "UCAYALI");
    Elige(ubigeo.Provincias(), "CORONEL PORTILLO");
    Elige(ubigeo.Distritos(), "CALLERIA");
    // Only the inserted district is offered under this province in zone 2.
    EXPECT_EQ(ubigeo.Distritos()->ListCount(), 1);
    Pulsa(f, 0);
  });
  EXPECT_EQ(ctx.sCodUbigeo, "250101");
}

// ------------------------------------------------------------------ inconsistency viewer

// A printer that fails with a given error at its first text, once.
class FailingCanvas final : public printer::Canvas {
 public:
  int error = 0;
  std::vector<std::string> texts;
  // true for the page that starts a document, false for a following page.
  std::vector<bool> pages;  // each page started: whether it opens a document
  int finished = 0;
  int abandoned = 0;

 protected:
  void StartPage(bool first, printer::Orientation, std::uint32_t) override { pages.push_back(first); }
  void DrawText(double, double, std::string_view text, const printer::Font&) override {
    // std::exchange resets error to zero, so only the first text after it is set throws. Code 482
    // gets its own message text.
    if (const int e = std::exchange(error, 0)) throw rt::RuntimeError(e, e == 482 ? "Error de impresora" : "Falla");
    texts.emplace_back(text);
  }
  void DrawLine(double, double, double, double, int) override {}
  void FinishDocument() override { ++finished; }
  void AbandonDocument() override { ++abandoned; }
};

class FailingPrinterDesktop final : public forms::ScriptedDesktop {
 public:
  printer::Canvas& Printer() override { return canvas; }
  FailingCanvas canvas;
};

class ConsistTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = installer::testing::FreshTempFolder("consist");
    // A fresh folder per test keeps Mens.txt from leaking between tests. TearDown removes it.
    ctx.sNombreArchivo = (folder_ / "Mens.txt").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void Escribe(const std::vector<std::string>& lineas) { rt::WriteLines(ctx.sNombreArchivo, lineas); }
  static std::vector<std::string> Numeradas(int n) {
    std::vector<std::string> lineas;
    for (int i = 1; i <= n; ++i) lineas.push_back("Inconsistencia " + std::to_string(i));
    return lineas;
  }
  const printer::RecordingCanvas& Hojas() { return desktop.Recording(); }

  std::filesystem::path folder_;
  forms::ScriptedDesktop desktop;
  // 37230 seconds is 10 h 20 min 30 s, the time the printout heading shows on 15 March 2006.
  rt::FixedClock clock{rt::DateTime::FromSerialDays(rt::DateTime::Serial(2006, 3, 15).SerialDays(), 37230)};
  Context ctx{desktop, clock};
};

TEST_F(ConsistTest, TheViewerShowsTheFilePrintsItAndAcceptSetsSAceptaMens) {
  Escribe({"Casilla 100: AÑO inválido", "", "Casilla 113 no coincide"});
  desktop.OnModal("FrmConsist", [&](forms::Form& f) {
    EXPECT_EQ(f.Caption(), "Inconsistencias detectadas");
    const auto& texto = f.Get<forms::TextBox>("TxtPreliminar");
    // The lines are joined with CRLF, one after each line, the blank middle line included.
    EXPECT_EQ(texto.Text(), "Casilla 100: AÑO inválido\r\n\r\nCasilla 113 no coincide\r\n");
    EXPECT_TRUE(texto.Locked());
    EXPECT_TRUE(texto.MultiLine());
    forms::user::Click(f.Get<forms::CommandButton>("CmdImprimir"));
    // Printing keeps the viewer open and leaves sAceptaMens empty. Only CmdGrabar sets it, to "A".
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(ctx.sAceptaMens, "");
    forms::user::Click(f.Get<forms::CommandButton>("CmdGrabar"));
  });
  FrmConsist viewer(ctx);
  viewer.Show(true);
  EXPECT_EQ(ctx.sAceptaMens, "A");
  EXPECT_FALSE(viewer.IsLoaded());

  // The printout, named after the file it lists: heading in bold, the numbered lines, the
  // count and its frame.
  ASSERT_EQ(Hojas().Pages().size(), 1u);
  EXPECT_EQ(Hojas().EndedDocuments(), 1);
  EXPECT_EQ(Hojas().Pages()[0].document, ctx.sNombreArchivo);
  const auto texts = Hojas().Texts(0);
  const printer::Font negrita{.name = "Courier new", .size = 8, .bold = true};
  const printer::Font normal{.name = "Courier new", .size = 8, .bold = false};
  // Message lines start at y 1000 and go down 270 each: 1000, 1270, 1540. The count follows at
  // 1810.
  const std::vector<printer::TextItem> esperados = {
      {400, 300, "15/03/2006", negrita},
      {4500, 300, "INCONSISTENCIAS DETECTADAS ", negrita},
      {400, 570, "10:20:30", negrita},
      {3500, 570, "DECLARACION PAGO ANUAL IMPUESTO A LA RENTA 3RA. CAT. 2005", negrita},
      {400, 1000, "1. Casilla 100: AÑO inválido", normal},
      {400, 1270, "2. ", normal},
      {400, 1540, "3. Casilla 113 no coincide", normal},
      {500, 1810, " Inconsistencias Detectadas : 3", normal},
  };
  EXPECT_EQ(texts, esperados);
  // The frame runs from x 300 to 10000 and from y 720 down to 2080, which is 270 below the count
  // at 1810.
  const std::vector<printer::LineItem> marco = {
      {300, 720, 300, 2080, 1}, {10000, 720, 10000, 2080, 1}, {300, 720, 10000, 720, 1}, {300, 2080, 10000, 2080, 1}};
  EXPECT_EQ(Hojas().Lines(0), marco);
  EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
}

TEST_F(ConsistTest, FortyLinesFillAPageAndTheNextGoesOverleaf) {
  struct Caso {
    int lineas;
    std::size_t hojas;
    std::vector<std::string> ultimaHoja;  // its texts, in order
    double yTotal;
    double yFondo;
  };
  // Forty lines fill a page, so the count starts the next page at y 1000. With 41 lines the count
  // moves to 1270, and the frame's bottom is 270 below it.
  const Caso casos[] = {
      {40, 2, {" Inconsistencias Detectadas : 40"}, 1000, 1270},
      {41, 2, {"41. Inconsistencia 41", " Inconsistencias Detectadas : 41"}, 1270, 1540},
  };
  for (const auto& caso : casos) {
    Escribe(Numeradas(caso.lineas));
    const std::size_t antes = Hojas().Pages().size();
    ModFuncion::ImprimeInconsistencias(ctx);
    ASSERT_EQ(Hojas().Pages().size() - antes, caso.hojas) << caso.lineas;

    const auto primera = Hojas().Texts(antes);
    // Four heading texts, then the page's 40 lines.
    ASSERT_EQ(primera.size(), 4u + 40u);
    EXPECT_EQ(primera[4].text, "1. Inconsistencia 1");
    EXPECT_EQ(primera.back().text, "40. Inconsistencia 40");
    // The 40th line is at 1000 + 270 × 39 = 11530.
    EXPECT_EQ(primera.back().y, 1000 + 270 * 39);
    // No frame on the first page; the frame goes with the count on the last page.
    EXPECT_TRUE(Hojas().Lines(antes).empty());

    const std::size_t ultima = Hojas().Pages().size() - 1;
    std::vector<std::string> textos;
    for (const auto& t : Hojas().Texts(ultima)) textos.push_back(t.text);
    EXPECT_EQ(textos, caso.ultimaHoja) << caso.lineas;
    EXPECT_EQ(Hojas().Texts(ultima).back().y, caso.yTotal);
    EXPECT_EQ(Hojas().Texts(ultima).front().y, 1000);
    const auto lines = Hojas().Lines(ultima);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (printer::LineItem{300, 720, 300, caso.yFondo, 1}));
  }
  // The fixture's recording keeps pages across loop runs, so the two calls give two ended
  // documents.
  EXPECT_EQ(Hojas().EndedDocuments(), 2);
}

TEST_F(ConsistTest, ALongMessageGoesOnInTheLinesBelowItsFirstUnderItsText) {
  struct Caso {
    std::string mensaje;
    std::vector<printer::TextItem> renglones;  // x, y and text of each printed line
  };
  const printer::Font normal{.name = "Courier new", .size = 8, .bold = false};
  // A continuation line starts at x 688, which is 400 + 3 × 96: its text sits under the text after
  // "1. ".
  const std::string a95(95, 'A');  // what a line holds after "1. " (96 twips a character)
  const Caso casos[] = {
      {a95, {{400, 1000, "1. " + a95, normal}}},
      {a95 + "B", {{400, 1000, "1. " + a95, normal}, {688, 1270, "B", normal}}},
      {std::string(90, 'c') + " fin de la casilla",
       {{400, 1000, "1. " + std::string(90, 'c') + " fin", normal}, {688, 1270, "de la casilla", normal}}},
      {std::string(93, 'd') + "  " + std::string(10, 'e'),
       {{400, 1000, "1. " + std::string(93, 'd'), normal}, {688, 1270, std::string(10, 'e'), normal}}},
  };
  for (const auto& caso : casos) {
    Escribe({caso.mensaje});
    ModFuncion::ImprimeInconsistencias(ctx);
    auto textos = Hojas().Texts(Hojas().Pages().size() - 1);
    textos.erase(textos.begin(), textos.begin() + 4);  // the heading
    textos.pop_back();                                 // the count
    EXPECT_EQ(textos, caso.renglones) << caso.mensaje;
  }
}

TEST_F(ConsistTest, EveryWordOfTwentyLongMessagesIsPrintedInsideTheFrame) {
  const auto mensajes = zev::testing::VeinteMensajes();
  Escribe(mensajes);
  ModFuncion::ImprimeInconsistencias(ctx);
  ASSERT_EQ(Hojas().Pages().size(), 2u);

  const auto marco = Hojas().Lines(1);
  ASSERT_EQ(marco.size(), 4u);
  // marco[1] is the right-hand vertical line, at x 10000 in the one-page test.
  const double derecha = marco[1].x1;  // the frame's right side
  std::string impreso;
  for (std::size_t hoja = 0; hoja < Hojas().Pages().size(); ++hoja) {
    const auto textos = Hojas().Texts(hoja);
    // The first page holds the four heading texts and at most 40 lines. Any page may also hold the
    // count.
    EXPECT_LE(textos.size(), (hoja == 0 ? 4u : 0u) + 40u + 1u);  // 40 lines a page
    for (const auto& t : textos) {
      EXPECT_LE(t.x + printer::TextWidth(t.font, t.text), derecha) << t.text;
      if (t.y >= 1000 && t.text.find("Inconsistencias Detectadas") == std::string::npos) impreso += t.text;
    }
  }
  // Nothing lost and nothing out of order: the lines together read as the messages do.
  EXPECT_EQ(zev::testing::SinBlancos(impreso), zev::testing::ListaSinBlancos(mensajes));
  EXPECT_EQ(Hojas().Texts(1).back().text, " Inconsistencias Detectadas : 20");
}

TEST_F(ConsistTest, APrinterFailureStopsThePrintoutWithItsMessage) {
  struct Caso {
    int error;
    const char* mensaje;  // null: nothing is said
  };
  const Caso casos[] = {
      {482, "No existe una impresora seleccionada.Verifique."},
      {380, "No Existe Información a Imprimir.Verifique."},
      {20545, "La Impresión ha sido Cancelada."},
      {55, nullptr},
      {7, "Error Técnico : (7) Falla"},
  };
  Escribe({"Una inconsistencia"});
  FailingPrinterDesktop failing;
  // A separate context on the failing desktop shares the clock and the file, so the heading's
  // first text is the date.
  Context printing{failing, clock};
  printing.sNombreArchivo = ctx.sNombreArchivo;
  for (const auto& caso : casos) {
    // Code 55 scripts no answer, because it must show no message.
    if (caso.mensaje) failing.Answer(MsgResult::OK, caso.mensaje);
    failing.canvas.error = caso.error;
    failing.canvas.texts.clear();
    ModFuncion::ImprimeInconsistencias(printing);
    // The canvas throws at the heading's first text, so nothing is recorded.
    EXPECT_TRUE(failing.canvas.texts.empty()) << caso.error;  // it stopped at the heading's first text
    EXPECT_EQ(failing.GetMousePointer(), forms::MousePointer::Default);
  }
  // Each failed printout was abandoned, none printed half.
  EXPECT_EQ(failing.canvas.abandoned, 5);
  EXPECT_EQ(failing.canvas.finished, 0);
  ASSERT_EQ(failing.Messages().size(), 4u);
  for (const auto& m : failing.Messages()) {
    EXPECT_EQ(m.title, "Impresión");
    EXPECT_EQ(m.Icon(), forms::mb::Critical);
  }

  // A later printout starts again from the heading, in a document of its own.
  failing.canvas.pages.clear();
  ModFuncion::ImprimeInconsistencias(printing);
  // The new printout starts a new document instead of going on with an abandoned one.
  EXPECT_EQ(failing.canvas.pages, std::vector<bool>{true});
  EXPECT_EQ(failing.canvas.finished, 1);
  EXPECT_EQ(failing.canvas.texts.front(), "15/03/2006");
  EXPECT_EQ(failing.canvas.texts.back(), " Inconsistencias Detectadas : 1");
  EXPECT_TRUE(failing.AllUsed());
}

}  // namespace
}  // namespace zev::shell
