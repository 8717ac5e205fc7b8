// The print dialog and the page-range dialog, opened from the main window's print commands on
// declarations stored in the installed database: the lists, the spool rows and files, the
// range checks, the preview on the range and the printout of every page.
#include <gtest/gtest.h>

#include <variant>

#include "platform/family/ZEVStatBar.h"
#include "platform/forms/Grid.h"
#include "platform/forms/User.h"
#include "printing/FrmTipPrnR.h"
#include "printing/ReporteTesting.h"
#include "printing/Ventanas.h"
#include "printing/frmImpxPag.h"
#include "printing/frmPreview.h"
#include "shell/MDIFrm.h"
#include "support/Contribuyente.h"

namespace zev::printing::testing {
namespace {

using forms::MsgResult;

using ::zev::testing::kRucAlfa;  // of user O'HARA
// Each spool file starts with this font line, as the tests below check.
const std::string kFuente = "<!font!>Courier New<!/font!>";

class DialogosTest : public ReporteTest {
 protected:
  // JEFE is type 0 and O'HARA type 1. Each CONT row ties a RUC to its user: the list tests show
  // JEFE seeing both declarations and O'HARA only kRucAlfa.
  void SetUp() override {
    ReporteTest::SetUp();
    ctx.sRutaRPT = carpeta_.string();
    ctx.sSysUser = "JEFE";
    for (const auto& [user, tipo] : {std::pair{"JEFE", "0"}, {"O'HARA", "1"}})
      ctx.dbDatos.Execute("INSERT INTO CLAVES VALUES (?, ?)", {user, tipo});
    for (const auto& [ruc, nombre, user] :
         {std::tuple{kRucAlfa, "ALFA S.A.", "O'HARA"}, {kRucPrueba, "EMPRESA DE PRUEBA SAC", "JEFE"}})
      ctx.dbDatos.Execute("INSERT INTO CONT VALUES (6, ?, 1, ?, ?)", {ruc, nombre, user});
    // Registering the windows is what lets the menu commands open the print dialog.
    RegistraVentanas(ctx);
  }

  // The main window's "&Imprimir" of the registered (false) or sent (true) declarations,
  // with `usuario` acting in the print dialog.
  void Imprime(bool enviadas, const std::function<void(FrmTipPrnR&)>& usuario) {
    // After the user's actions, Salir (button 2) is pressed if the dialog is still open, so the
    // modal call returns and the menu click completes.
    desktop.OnModal("FrmTipPrnR", [&](forms::Form& f) {
      usuario(dynamic_cast<FrmTipPrnR&>(f));
      if (f.IsLoaded()) Boton(f, 2);
    });
    forms::user::Click(mdi.Get<forms::Menu>(enviadas ? "mnuImprimir1" : "mnuImprimir"));
  }
  // The user's part in the next page-range dialog.
  void EnElRango(const std::function<void(frmImpxPag&)>& usuario) {
    // Captured by value because the handler runs later, when the dialog opens, after this function
    // has returned; a reference to `usuario` would no longer be valid then.
    desktop.OnModal("frmImpxPag", [=](forms::Form& f) { usuario(dynamic_cast<frmImpxPag&>(f)); });
  }
  void CancelaElRango() {
    EnElRango([](frmImpxPag& r) { Boton(r, 1); });
  }

  static void Boton(forms::Form& f, int i) {
    // In the range dialog the buttons are cmdAccion: 0 Preliminar, 1 Cancelar. In the print dialog
    // they are CmdImprimir: 0 Preliminar, 1 Imprimir, 2 Salir.
    const char* botones = f.Name() == "frmImpxPag" ? "cmdAccion" : "CmdImprimir";
    forms::user::Click(f.Array<forms::CommandButton>(botones)(i));
  }
  static forms::Grid& Grilla(const forms::Form& f) { return f.Get<forms::Grid>("grdContrib"); }
  static std::vector<std::string> Columna(const forms::Form& f, int col) {
    std::vector<std::string> out;
    for (int r = 0; r < Grilla(f).RowCount(); ++r) out.push_back(Grilla(f).CellText(r, col));
    return out;
  }
  static void Texto(frmImpxPag& r, const char* caja, const std::string& texto) {
    r.Get<forms::TextBox>(caja).SetText(texto);
  }

  // The SPOOL rows, as "CodRep|Secuencia|Archivo|Usuario|TIP_DOC_D|Doc_id_d".
  std::vector<std::string> Spool() {
    std::vector<std::string> out;
    // Files are named with growing numbers, so ordering by Archivo puts the newest row last, as
    // the tests that read back() expect.
    for (const auto& f : ctx.dbDatos.Query("SELECT * FROM SPOOL ORDER BY Archivo"))
      out.push_back(f["CodRep"].Text() + "|" + f["Secuencia"].Text() + "|" + f["Archivo"].Text() + "|" +
                    f["Usuario"].Text() + "|" + f["TIP_DOC_D"].Text() + "|" + f["Doc_id_d"].Text());
    return out;
  }
  Lineas Archivo(const std::string& nombre) { return rt::ReadLines((carpeta_ / nombre).string()); }

  // The main window is built but never loaded, so only its status bar and menus are used.
  shell::MDIFrm mdi{ctx};  // its status bar and menus, not loaded
};

TEST_F(DialogosTest, TheRegisteredListIsNarrowedAndShowsWhatTheUserMaySee) {
  Registrada({});
  Registrada({}, {}, kRucAlfa);
  struct Caso {
    const char* usuario;
    std::vector<std::string> rucs;
  };
  // The same two declarations give JEFE both RUCs but O'HARA only the one tied to that user.
  const Caso casos[] = {{"JEFE", {kRucPrueba, kRucAlfa}}, {"O'HARA", {kRucAlfa}}};
  for (const auto& c : casos) {
    ctx.sSysUser = c.usuario;
    Imprime(false, [&](FrmTipPrnR& f) {
      EXPECT_EQ(Columna(f, 0), c.rucs) << c.usuario;
      EXPECT_EQ(f.Caption(), "Imprimir Declaraciones");
      EXPECT_EQ(f.Width(), 7000);
      const auto& marco = f.Get<forms::Frame>("Frame1");
      EXPECT_EQ(marco.Caption(), "Declaraciones Registradas");
      EXPECT_EQ(marco.Width(), 6600);
      const auto botones = f.Array<forms::CommandButton>("CmdImprimir");
      EXPECT_EQ((std::vector<int>{botones(0).Left(), botones(1).Left(), botones(2).Left()}),
                (std::vector<int>{2710, 4045, 5380}));
      const auto& grilla = Grilla(f);
      EXPECT_EQ(grilla.Width(), 6300);
      EXPECT_EQ(grilla.Column(1).width, 3300);
      std::vector<bool> visibles;
      for (int i = 0; i < grilla.ColumnCount(); ++i) visibles.push_back(grilla.Column(i).visible);
      // The registered list shows only its first four columns; the sent list shows all eight.
      EXPECT_EQ(visibles, (std::vector<bool>{true, true, true, true, false, false, false, false}));
      EXPECT_EQ(f.HelpContextID, 1022);
      // The first row is current as soon as the dialog opens, so its RUC is already on the status
      // bar.
      EXPECT_EQ(mdi.StatusBar().numdoc(), c.rucs.front()) << "the row shows on the status bar";
    });
  }
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(DialogosTest, TheSentListHasEightColumnsAndATaxpayersLatestSendingFirst) {
  Enviada({}, 11, {}, "001");
  Enviada({}, 22, {}, "002");
  // The send dates make 002 the later copy, so it must be listed first even though it was inserted
  // second.
  ctx.dbDatos.Execute("UPDATE HCAB SET fec_env=? WHERE correl='001'", {rt::DateTime::Serial(2006, 3, 1)});
  ctx.dbDatos.Execute("UPDATE HCAB SET fec_env=? WHERE correl='002'", {rt::DateTime::Serial(2006, 3, 9)});
  Imprime(true, [&](FrmTipPrnR& f) {
    EXPECT_EQ(f.Caption(), "Imprimir Declaraciones Enviadas");
    EXPECT_EQ(f.Width(), 8985);
    EXPECT_EQ(f.Get<forms::Frame>("Frame1").Caption(), "Declaraciones Enviadas");
    EXPECT_EQ(f.HelpContextID, 1023);
    const auto& grilla = Grilla(f);
    std::vector<std::string> titulos;
    for (int i = 0; i < grilla.ColumnCount(); ++i) {
      titulos.push_back(grilla.Column(i).caption);
      EXPECT_TRUE(grilla.Column(i).visible);
    }
    EXPECT_EQ(titulos, (std::vector<std::string>{"RUC", "Razón Social", "Periodo", "Formulario", "N.Orden",
                                                 "Fecha Env.", "Control", "Corr"}));
    // Column 7 is Corr, 5 the send date as dd/mm/yyyy, and 4 the order number.
    EXPECT_EQ(Columna(f, 7), (std::vector<std::string>{"002", "001"}));
    EXPECT_EQ(Columna(f, 5), (std::vector<std::string>{"09/03/2006", "01/03/2006"}));
    EXPECT_EQ(Columna(f, 4), (std::vector<std::string>{"22", "11"}));
  });
}

TEST_F(DialogosTest, PreliminarRegistersANewSpoolFileEachTimeAndAsksForTheRange) {
  Registrada({{"100", "15000"}});
  struct Caso {
    bool anexos;
    const char* fila;
    const char* paginas;
  };
  // Pages 1 to 5 and the non-domiciled list's sheet; with annexes six worksheets besides.
  const Caso casos[] = {
      {false, "RPJ018|000001|00000001.PRN|JEFE|6|20100000009", "6"},
      {false, "RPJ018|000002|00000002.PRN|JEFE|6|20100000009", "6"},
      {true, "RPJ020|000001|00000003.PRN|JEFE|6|20100000009", "12"},
  };
  Imprime(false, [&](FrmTipPrnR& f) {
    for (const auto& c : casos) {
      f.Get<forms::CheckBox>("ChkAnexo").SetValue(c.anexos ? 1 : 0);
      // Preliminar writes the file first, then opens the range dialog. The dialog's Tag names that
      // file, and its start box shows 1 with the end box empty.
      EnElRango([&](frmImpxPag& r) {
        EXPECT_EQ(r.Caption(), std::string("Impresión de ") + c.paginas + " páginas");
        EXPECT_EQ(r.Get<forms::TextBox>("txtTotPaginas").Text(), c.paginas);
        EXPECT_EQ(r.Get<forms::TextBox>("txtPagDesde").Text(), "1");
        EXPECT_EQ(r.Get<forms::TextBox>("txtPagHasta").Text(), "");
        EXPECT_EQ(r.Tag, ctx.sNombreArchivo);
        Boton(r, 1);
      });
      Boton(f, 0);
      EXPECT_EQ(Spool().back(), c.fila);
      const Lineas lineas = Archivo(ctx.sNombreArchivo);
      EXPECT_EQ(lineas.front(), kFuente);
      // The file's next-to-last line holds its sheet count: 7 without annexes and 12 with them.
      EXPECT_EQ(lineas.at(lineas.size() - 2), c.anexos ? "<!nHojas!>12<!/nHojas!>" : "<!nHojas!>7<!/nHojas!>");
    }
  });
  EXPECT_EQ(ctx.sRucDecl, kRucPrueba);
  EXPECT_EQ(ctx.sRazonDecl, "EMPRESA DE PRUEBA SAC");
  EXPECT_EQ(ctx.impresion.sDestino, "ARCHIVO");
  // The last action in the range dialog was Cancelar, so no range remains in force.
  EXPECT_FALSE(ctx.impresion.bRangoPaginas) << "Cancelar leaves no range";
  EXPECT_TRUE(desktop.AllUsed());
}

// A double click on row 1 acts as Preliminar and the grid stays on row 1. The Enter case then does
// the same for row 0.
TEST_F(DialogosTest, ADoubleClickAndEnterActAsPreliminarAndTheGridComesBackToItsRow) {
  Registrada({});
  Registrada({}, {}, kRucAlfa);
  Imprime(false, [&](FrmTipPrnR& f) {
    auto& grilla = Grilla(f);
    grilla.UserClickCell(1, 0);
    EXPECT_EQ(mdi.StatusBar().razonsocial(), "ALFA S.A.");
    // A Cancelar is queued before each Preliminar so the range dialog it opens closes again.
    CancelaElRango();
    forms::user::DoubleClick(grilla);
    EXPECT_EQ(grilla.Row(), 1);
    EXPECT_EQ(mdi.StatusBar().numdoc(), kRucAlfa);
    EXPECT_EQ(ctx.sRucDecl, kRucAlfa);

    grilla.UserClickCell(0, 0);
    CancelaElRango();
    forms::user::Focus(grilla);
    forms::user::PressKey(grilla, forms::keys::Return);
    EXPECT_EQ(grilla.Row(), 0);
    EXPECT_EQ(ctx.sRucDecl, kRucPrueba);
  });
  // One spool row is written for each Preliminar.
  EXPECT_EQ(Spool().size(), 2u);
  EXPECT_TRUE(desktop.AllUsed());
}

// The registered copy has 60 partners but the sent copy only one, so a count of 8 sheets shows the
// file was built from the sent copy.
TEST_F(DialogosTest, ASentDeclarationIsChosenWithItsCorrelativeAndControl) {
  Registrada({});
  Detalle("F917SOCIOS", 60);
  Enviada({}, 11, {}, "001");
  Detalle("HF917SOCIOS", 1, {}, "001");
  Imprime(true, [&](FrmTipPrnR& f) {
    EnElRango([&](frmImpxPag& r) {
      EXPECT_EQ(ctx.sCorrelDecl, "001");
      EXPECT_EQ(ctx.sControlDecl, "123");
      const Lineas lineas = Archivo(r.Tag);
      EXPECT_EQ(lineas.at(lineas.size() - 2), "<!nHojas!>8<!/nHojas!>") << "the sent copy's one partner";
      Boton(r, 1);
    });
    Boton(f, 0);
  });
}

// The range 2–3 previews 2 sheets. Imprimir must still send all six pages as a single document.
TEST_F(DialogosTest, ImprimirPrintsEveryPageEvenAfterARangePreview) {
  Registrada({});
  auto& impresora = desktop.Recording();
  Imprime(false, [&](FrmTipPrnR& f) {
    EnElRango([&](frmImpxPag& r) {
      Texto(r, "txtPagDesde", "2");
      Texto(r, "txtPagHasta", "3");
      desktop.OnModal("frmPreview", [&](forms::Form& p) {
        EXPECT_EQ(dynamic_cast<frmPreview&>(p).iNumHojas, 2);
        EXPECT_TRUE(ctx.impresion.bRangoPaginas);
        p.Unload();
      });
      Boton(r, 0);
      Boton(r, 1);
    });
    Boton(f, 0);
    // Pages recorded before Imprimir are subtracted, so only its own printout is counted.
    const std::size_t antes = impresora.Pages().size();
    Boton(f, 1);
    EXPECT_EQ(impresora.Pages().size() - antes, 6u);
    EXPECT_EQ(impresora.EndedDocuments(), 1);
  });
  // Preliminar and Imprimir each registered their own spool row.
  EXPECT_EQ(Spool().size(), 2u);
  EXPECT_TRUE(desktop.AllUsed());
}

// With no declarations the grid is disabled and both buttons write no spool row and show no
// message.
TEST_F(DialogosTest, AnEmptyListDisablesTheGridAndItsButtonsDoNothing) {
  Imprime(false, [&](FrmTipPrnR& f) {
    EXPECT_FALSE(Grilla(f).Enabled());
    Boton(f, 0);
    Boton(f, 1);
  });
  EXPECT_TRUE(Spool().empty());
  EXPECT_TRUE(desktop.Messages().empty());
}

// The period is emptied first so that its reading of "2005" afterwards has to come from closing
// the dialog.
TEST_F(DialogosTest, SalirEmptiesTheStatusBarsTaxpayer) {
  Registrada({});
  mdi.StatusBar().set_periodo_ejercicio("");
  Imprime(false, [&](FrmTipPrnR& f) {
    EXPECT_EQ(mdi.StatusBar().numdoc(), kRucPrueba);
    Boton(f, 2);
    EXPECT_FALSE(f.IsLoaded());
  });
  EXPECT_EQ(mdi.StatusBar().numdoc(), "");
  EXPECT_EQ(mdi.StatusBar().razonsocial(), "");
  EXPECT_EQ(mdi.StatusBar().periodo_ejercicio(), "2005");
}

// With the SPOOL table gone the first write fails. The user gets one message whose prompt starts
// with this prefix, no file is left in the folder, and the pointer is back to normal.
TEST_F(DialogosTest, ASpoolFileThatCannotBeRegisteredIsToldAndNothingIsWritten) {
  Registrada({});
  ctx.dbDatos.Execute("DROP TABLE SPOOL");
  Imprime(false, [&](FrmTipPrnR& f) {
    desktop.Answer(MsgResult::OK);
    Boton(f, 0);
  });
  ASSERT_EQ(desktop.Messages().size(), 1u);
  // rfind with position 0 tests only whether the prompt starts with the prefix.
  EXPECT_EQ(desktop.Messages()[0].prompt.rfind("Error Técnico : ( 3078) ", 0), 0u) << desktop.Messages()[0].prompt;
  EXPECT_EQ(desktop.Messages()[0].title, "Impresión");
  EXPECT_TRUE(std::filesystem::is_empty(carpeta_));
  EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
}

// A spool file that cannot be made (its folder is gone) takes its SPOOL row back with it:
// the spool never lists a report without its file.
TEST_F(DialogosTest, ASpoolFileThatCannotBeMadeLeavesNoRow) {
  // The report folder points to a subfolder that does not exist. Both the first error and the
  // missing-file message are answered, and further messages are allowed.
  Registrada({});
  ctx.sRutaRPT = (carpeta_ / "no").string();
  Imprime(false, [&](FrmTipPrnR& f) {
    desktop.Answer(MsgResult::OK);
    desktop.Answer(MsgResult::OK, "Archivo Físico del Reporte no Existe");
    Boton(f, 1);
  });
  ASSERT_GE(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].prompt.rfind("Error Técnico : ( 76) ", 0), 0u) << desktop.Messages()[0].prompt;
  EXPECT_TRUE(Spool().empty());
}

// ---- the page-range dialog ----------------------------------------------------------------

class RangoTest : public DialogosTest {
 protected:
  // The range dialog is loaded directly, with no print dialog, over a four-sheet file whose sheet
  // n says "Pagina n+1".
  void SetUp() override {
    DialogosTest::SetUp();
    // A report of four sheets, each saying which it is.
    Lineas lineas{kFuente};
    for (int s = 0; s < 4; ++s) {
      // A pNuevaHoja line stands between sheets only, never before the first one.
      if (s > 0) lineas.emplace_back("pNuevaHoja");
      lineas.push_back(Pos(100, 200, "Pagina " + std::to_string(s + 1), false, 8, s));
    }
    rt::WriteLines((carpeta_ / "00000005.PRN").string(), lineas);
    ctx.impresion.iTotalHojas = 4;
    rango.Load();
    rango.SetCaption("Impresión de 4 páginas");
    rango.Tag = "00000005.PRN";
  }

  // The first text of each page the preview shows.
  void Previsualiza(std::vector<std::string>& paginas) {
    // Only the text items of each preview picture are collected, in picture order, and the preview
    // is then closed.
    desktop.OnModal("frmPreview", [&](forms::Form& f) {
      for (const auto& [i, picture] : f.Array<forms::PictureBox>("picPrevia"))
        for (const auto& item : picture->Drawing())
          if (const auto* t = std::get_if<printer::TextItem>(&item)) paginas.push_back(t->text);
      f.Unload();
    });
  }

  frmImpxPag rango{ctx};
};

// The checks run in order: start missing, start below 1, start above the total, end missing, start
// above end. In the previews, 2.5 shows from page 2 and 3.5 up to page 4, while an end of "1 2"
// shows all four pages, like 99999.
TEST_F(RangoTest, TheRangeIsCheckedInOrderAndPreviewedRounded) {
  struct Caso {
    const char* desde;
    const char* hasta;
    const char* mensaje;  // none: previewed
    std::vector<std::string> paginas = {};
  };
  const Caso casos[] = {
      {"", "2", "Ingrese página de inicio."},
      {"  ", "", "Ingrese página de inicio."},
      {"0", "", "Página inicial debe ser a partir de 1."},
      {"-1", "2", "Página inicial debe ser a partir de 1."},
      {"5", "9", "Página inicial no debe ser mayor a total de páginas del reporte."},
      {"1", "", "Ingrese página de Fin."},
      {"1", " ", "Ingrese página de Fin."},
      {"3", "2", "Página de Inicio debe ser mayor a página de Fin."},
      {"3", "3", nullptr, {"Pagina 3"}},
      {"2.5", "3.5", nullptr, {"Pagina 2", "Pagina 3", "Pagina 4"}},
      {"1", "1 2", nullptr, {"Pagina 1", "Pagina 2", "Pagina 3", "Pagina 4"}},
      {"4", "99999", nullptr, {"Pagina 4"}},
  };
  for (const auto& c : casos) {
    Texto(rango, "txtPagDesde", c.desde);
    Texto(rango, "txtPagHasta", c.hasta);
    std::vector<std::string> paginas;
    // A rejected range must raise exactly this message. Otherwise a preview is expected instead.
    if (c.mensaje) desktop.Answer(MsgResult::OK, c.mensaje);
    else Previsualiza(paginas);
    Boton(rango, 0);
    EXPECT_EQ(paginas, c.paginas) << c.desde << " a " << c.hasta;
    EXPECT_TRUE(rango.IsLoaded()) << "the dialog stays for another range";
    EXPECT_EQ(rango.Get<forms::TextBox>("txtPagDesde").Text(), c.desde);
    // The range flag is clear after every case, whether the range was rejected or previewed.
    EXPECT_FALSE(ctx.impresion.bRangoPaginas) << "the range ends with its preview";
  }
  // The last case's end of 99999 leaves the end page at the total of 4.
  EXPECT_EQ(ctx.impresion.iPagHasta, 4) << "99999 is taken as the page total";
  for (const auto& m : desktop.Messages()) {
    EXPECT_EQ(m.title, "Impresión de 4 páginas");
    EXPECT_EQ(m.Icon(), forms::mb::Critical);
  }
  EXPECT_TRUE(desktop.AllUsed());
}

// Typing keeps only digits, points and blanks: "a1-b.2 3x" becomes "1.2 3", and Backspace still
// deletes.
TEST_F(RangoTest, ThePageBoxesTakeDigitsPointsAndBlanksOnly) {
  auto& desde = rango.Get<forms::TextBox>("txtPagDesde");
  desde.SetText("");
  forms::user::Type(desde, "a1-b.2 3x");
  EXPECT_EQ(desde.Text(), "1.2 3");
  forms::user::PressKey(desde, forms::keys::Back);
  EXPECT_EQ(desde.Text(), "1.2 ");
  auto& hasta = rango.Get<forms::TextBox>("txtPagHasta");
  forms::user::Type(hasta, "1 2");
  EXPECT_EQ(hasta.Text(), "1 2");

  // Enter presses "&Preliminar", the window's default button.
  desde.SetText("1");
  std::vector<std::string> paginas;
  Previsualiza(paginas);
  // Return in the end box sets off the preview, which shows all four pages.
  forms::user::PressKey(hasta, forms::keys::Return);
  EXPECT_EQ(paginas.size(), 4u);
}

// After the message, the focus goes to the empty box when a page is missing; when start is above
// end it goes to the buttons.
TEST_F(RangoTest, AMissingPageSendsTheFocusToItsEmptyBox) {
  struct Caso {
    const char* desde;
    const char* hasta;
    const char* mensaje;
    const char* foco;  // where the focus is once the message is answered
  };
  const Caso casos[] = {
      {"1", "", "Ingrese página de Fin.", "txtPagHasta"},
      {"", "2", "Ingrese página de inicio.", "txtPagDesde"},
      {"3", "2", "Página de Inicio debe ser mayor a página de Fin.", "cmdAccion"},
  };
  for (const auto& c : casos) {
    Texto(rango, "txtPagDesde", c.desde);
    Texto(rango, "txtPagHasta", c.hasta);
    desktop.Answer(MsgResult::OK, c.mensaje);
    Boton(rango, 0);
    ASSERT_NE(rango.ActiveControl(), nullptr);
    EXPECT_EQ(rango.ActiveControl()->Name(), c.foco) << c.mensaje;
  }
  EXPECT_TRUE(desktop.AllUsed());
}

// Cancelar unloads the dialog and clears a range flag that was already set before.
TEST_F(RangoTest, CancelarClosesTheDialogWithNoRangeInForce) {
  ctx.impresion.bRangoPaginas = true;
  Boton(rango, 1);
  EXPECT_FALSE(rango.IsLoaded());
  EXPECT_FALSE(ctx.impresion.bRangoPaginas);
}

}  // namespace
}  // namespace zev::printing::testing
