// The lists of boxes 278, 150, 123, 136 and 125 opened through the router: their totals and
// what they hand back, their captions and coded columns, the refusals, deletion, the row made
// current after an action, a sent declaration and the grids nobody edits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/family/DataControl.h"
#include "registers/ListasCasillaTesting.h"

namespace zev::registers::testing {
namespace {

using forms::MsgResult;
// The confirmation the lists show before deleting, trailing space included; each test queues it
// with desktop.Answer together with the answer the user gives.
constexpr const char* kPreguntaEliminar = "¿ Esta seguro de eliminar el registro ? ";

// The router key, the name of the modal dialog the list opens as, and the box passed to the
// router.
struct Clave {
  const char* clave;
  const char* dialogo;
  const char* casilla;
};
constexpr Clave k278{"frmAnexo278", "frmListaDetEmpReorg", ""};
constexpr Clave k150{"frmAnexo150", "frmListDetInverAmazonia", ""};
constexpr Clave k123{"frmAnexo123", "frmLstDetFuenteExt", ""};
// Boxes 136 and 125 share one router key and one dialog, and differ only in the box passed along.
// The box decides the caption, the frame title and which credit rows are listed.
constexpr Clave k136{"frmAnexo136", "frmLstDetalleCredReinvers", "136"};
constexpr Clave k125{"frmAnexo136", "frmLstDetalleCredReinvers", "125"};

class ListasDeCasillaTest : public ListasCasillaTest {
 protected:
  // Forwards to Lista. It registers `mientras` for the dialog, leaves by button 3 if the dialog is
  // still loaded, and returns what the router hands back to the declaration form.
  shell::RouterResult Abre(const Clave& c, const Usuario& mientras, bool historico = false) {
    return Lista(c.clave, c.dialogo, mientras, c.casilla, historico);
  }
  static forms::Grid& Grilla(forms::Form& f) { return f.Get<forms::Grid>("grdDetalleCasilla"); }
  static family::DataControl& Datos(forms::Form& f) { return f.Get<family::DataControl>("dtaDatos"); }
  // Some lists show their total in the label lblTotal and others in the text box TxtTotalEmpresas.
  // The dynamic_cast picks the label when Find returns one and falls back to the box otherwise.
  static std::string Total(forms::Form& f) {
    if (auto* etiqueta = dynamic_cast<forms::Label*>(f.Find("lblTotal"))) return etiqueta->Caption();
    return Caja(f, "TxtTotalEmpresas").Text();
  }
  // The rows are inserted in ascending RUC order. The Modificar test expects absolute position 2
  // to be the third company, 20999999990.
  void TresEmpresas(const char* casilla) {
    Empresa(casilla, "20111111112", "UNO", "100");
    Empresa(casilla, "20600000013", "DOS", "200");
    Empresa(casilla, "20999999990", "TRES", "300");
  }
};

TEST_F(ListasDeCasillaTest, EachListShowsItsTotalAndHandsItBackForTheBox) {
  struct Caso {
    const char* nombre;
    Clave lista;
    std::function<void()> filas;
    const char* mostrado;
    const char* devuelto;
  };
  const Caso casos[] = {
      {"150 con dos filas", k150,
       [this] {
         Empresa("150", "20111111112", "UNO", "10000");
         Empresa("150", "20600000013", "DOS", "2500");
         // A row of box 278 sits in the same table. It must not count toward box 150, so the total
         // stays 10000 + 2500 = 12,500.
         Empresa("278", "20999999990", "OTRA CASILLA", nullptr);
       },
       "12,500", "(12,500)"},
      {"150 vacía", k150, [] {}, "", ""},
      {"278 con tres filas", k278,
       [this] {
         for (const char* ruc : {"20111111112", "20600000013", "20999999990"}) Empresa("278", ruc, "EMPRESA", nullptr);
       },
       "3", "3"},
      {"278 vacía", k278, [] {}, "0", "0"},
      {"123 que suma cero", k123, [this] { Pais("9023", "0"); }, "0", "(0)"},
      {"136 sin las de 125", k136,
       [this] {
         Credito("136", 1, "123", "2004", "5", "1000");
         // The box 125 credit of 7 lives in the same table as box 136 and must not reach the 136
         // total.
         Credito("125", 1, "123", "2004", "5", "7");
       },
       "1,000", "(1,000)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.filas();
    // Starts as "?" so a dialog that never opens fails the comparison instead of matching an
    // expected empty total.
    std::string mostrado = "?";
    const auto devuelto = Abre(c.lista, [&](forms::Form& f) { mostrado = Total(f); });
    EXPECT_EQ(mostrado, c.mostrado);
    EXPECT_EQ(devuelto, shell::RouterResult(std::string(c.devuelto)));
    // The cases share one database, so all three working tables are emptied after each case.
    // Without this, rows would carry into the next case's totals.
    for (const char* tabla : {"TMPF917DETVAR", "TMPF917RTAFTEEXT", "TMPF917CREDITOS"})
      ctx.dbDatos.Execute("DELETE FROM " + std::string(tabla));
  }
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(ListasDeCasillaTest, EachListOpensItsHelpTopic) {
  struct Caso {
    Clave lista;
    int ayuda;
  };
  // Boxes 123 and 125 expect the same help topic, 1032.
  for (const auto& c : {Caso{k278, 1043}, Caso{k150, 1045}, Caso{k123, 1032}, Caso{k125, 1032}}) {
    int ayuda = -1;
    Abre(c.lista, [&](forms::Form& f) { ayuda = f.HelpContextID; });
    EXPECT_EQ(ayuda, c.ayuda) << c.lista.dialogo;
  }
}

TEST_F(ListasDeCasillaTest, TheCreditsListNamesItsBoxAndDeletesOnlyThatBoxsRow) {
  Credito("136", 1, "123", "2004", "5", "1000");
  Credito("125", 1, "123", "2004", "5", "700");
  // Queued before the list opens, because the delete question appears inside the modal handler.
  desktop.Answer(MsgResult::Yes, kPreguntaEliminar);
  std::string titulo, marco, norma, total;
  Abre(k136, [&](forms::Form& f) {
    titulo = f.Caption();
    marco = f.Get<forms::Frame>("fraGrid").Caption();
    // Row 0 holds the 136 credit, whose norm type 1 shows as "Ley" in column 0. Column 4 shows its
    // amount formatted.
    norma = Grilla(f).CellText(0, 0);
    EXPECT_EQ(Grilla(f).CellText(0, 4), "1,000");
    // Button 2 deletes. Once the only 136 row is gone, the total becomes empty rather than 0.
    forms::user::Click(Boton(f, 2));
    total = Total(f);
  });
  EXPECT_EQ(titulo, "Detalle de la casilla 136 - Crédito por Reinversiones");
  EXPECT_EQ(marco, "Detalle de Créditos por Reinversiones");
  EXPECT_EQ(norma, "Ley");
  EXPECT_EQ(total, "");
  // Only the box 125 row remains in the table, so the deletion is limited to the box the list was
  // opened for.
  EXPECT_EQ(Filas("TMPF917CREDITOS", {"casilla", "tip_norma", "num_norma", "anho_norma", "art_norma"}, "casilla"),
            std::vector<std::string>{"125|1|123|2004|5"});

  Abre(k125, [&](forms::Form& f) {
    titulo = f.Caption();
    marco = f.Get<forms::Frame>("fraGrid").Caption();
    total = Total(f);
  });
  EXPECT_EQ(titulo, "Detalle de la casilla 125 - Otros créditos sin derecho a devolución");
  EXPECT_EQ(marco, "Detalle de Créditos sin Derecho a Devolución");
  EXPECT_EQ(total, "700");
  EXPECT_TRUE(desktop.AllUsed());
}

// Country 9023 is shown by name in grid column 5, padded, hence the Trim.
TEST_F(ListasDeCasillaTest, TheForeignTaxListNamesTheCountry) {
  Pais("9023", "1500");
  std::string pais;
  Abre(k123, [&](forms::Form& f) { pais = Grilla(f).CellText(0, 5); });
  EXPECT_EQ(rt::Trim(pais), "ALEMANIA");
}

TEST_F(ListasDeCasillaTest, AnEmptyListRefusesAndADeclinedDeletionDeletesNothing) {
  // On an empty list both Modificar (button 1) and Eliminar (button 2) refuse with a message
  // titled "Error" and open nothing.
  desktop.Answer(MsgResult::OK, "No existen datos para modificar.");
  desktop.Answer(MsgResult::OK, "No existen datos para eliminar.");
  Abre(k150, [&](forms::Form& f) {
    forms::user::Click(Boton(f, 1));
    forms::user::Click(Boton(f, 2));
  });
  // ASSERT stops the test here if the count differs, so the loop below checks exactly the two
  // refusals.
  ASSERT_EQ(desktop.Messages().size(), 2u);
  for (const auto& m : desktop.Messages()) EXPECT_EQ(m.title, "Error");

  TresEmpresas("150");
  desktop.Answer(MsgResult::No, kPreguntaEliminar);
  int actual = -1;
  Abre(k150, [&](forms::Form& f) {
    // The third row is made current before Eliminar is declined. Afterwards the grid is back on
    // row 0 and all three rows are kept.
    Datos(f).SetAbsolutePosition(2);
    forms::user::Click(Boton(f, 2));
    actual = Grilla(f).Row();
  });
  EXPECT_EQ(actual, 0);
  EXPECT_EQ(Filas("TMPF917DETVAR", {"nro_ruc"}, "nro_ruc").size(), 3u);
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(ListasDeCasillaTest, AfterModificarTheAmazonListKeepsTheRowAndTheCompaniesListGoesToTheFirst) {
  struct Caso {
    Clave lista;
    const char* casilla;
    const char* entrada;
    int actual;
  };
  const Caso casos[] = {
      {k150, "150", "frmDetInverAmazoniaIng", 2},
      {k278, "278", "frmDetEmpresasReorg", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.casilla);
    TresEmpresas(c.casilla);
    std::vector<std::string> recibido;
    int actual = -1;
    Abre(c.lista, [&](forms::Form& f) {
      // The entry is expected to receive action 2 and the RUC of the current row, both as its
      // member and in TxtNumDoc. Button 1 then leaves it without changes.
      desktop.OnModal(c.entrada, [&](forms::Form& e) {
        auto& d = dynamic_cast<shell::DetailDialog&>(e);
        recibido = {std::to_string(d.iAccion), std::get<std::string>(d.GetMember("sNumRuc")),
                    Caja(e, "TxtNumDoc").Text()};
        forms::user::Click(Boton(e, 1));
      });
      Datos(f).SetAbsolutePosition(2);
      forms::user::Click(Boton(f, 1));
      actual = Grilla(f).Row();
    });
    EXPECT_EQ(recibido, (std::vector<std::string>{"2", "20999999990", "20999999990"}));
    // After the entry closes, box 150 keeps the row at position 2, while box 278 goes back to row
    // 0.
    EXPECT_EQ(actual, c.actual);
  }
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(ListasDeCasillaTest, ASentDeclarationIsOnlyLookedAt) {
  Empresa("150", "20111111112", "UNO", "10000");
  Empresa("150", "20600000013", "DOS", "2500");
  std::vector<bool> habilitados;
  const auto devuelto = Abre(
      k150,
      [&](forms::Form& f) {
        // With historico set, buttons 0 to 2 must be disabled and only button 3, the exit, stays
        // enabled.
        for (int b = 0; b < 4; ++b) habilitados.push_back(Boton(f, b).Enabled());
        forms::user::DoubleClick(Grilla(f));  // no entry is expected: none may open
      },
      true);
  EXPECT_EQ(habilitados, (std::vector<bool>{false, false, false, true}));
  // Even when opened for viewing only, the list hands back its total the same way, "(12,500)".
  EXPECT_EQ(devuelto, shell::RouterResult(std::string("(12,500)")));
}

TEST_F(ListasDeCasillaTest, TheCreditsListTakesNoDoubleClickAndNoGridIsEditedInPlace) {
  Credito("136", 1, "123", "2004", "5", "1000");
  // A double click on the credits grid must open no entry. No handler is registered for one, and
  // AllUsed checks the queue at the end.
  Abre(k136, [&](forms::Form& f) { forms::user::DoubleClick(Grilla(f)); });
  for (const Clave& c : {k278, k150, k123, k136}) {
    std::vector<std::string> editables;
    Abre(c, [&](forms::Form& f) {
      const auto& grilla = Grilla(f);
      // Any column not locked is collected by caption, so a failure names each column that could
      // be edited in the grid.
      for (int i = 0; i < grilla.ColumnCount(); ++i)
        if (!grilla.Column(i).locked) editables.push_back(grilla.Column(i).caption);
    });
    EXPECT_EQ(editables, std::vector<std::string>{}) << c.dialogo;
  }
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(ListasDeCasillaTest, NuevoInTheBox125ListOpensTheEntryForThatBox) {
  std::string titulo, casilla, total;
  int filas = 0;
  Abre(k125, [&](forms::Form& f) {
    // The entry must carry its own caption and receive "125" as sCasilla. Norm code 3 is chosen
    // from the last 10 characters of an item, button 0 saves, and button 1 leaves.
    desktop.OnModal("frmDetalleCredReinversIng", [&](forms::Form& e) {
      titulo = e.Caption();
      casilla = std::get<std::string>(dynamic_cast<shell::DetailDialog&>(e).GetMember("sCasilla"));
      Elige(e, "cboNorma", "3");
      Escribe(e, "txtNumero", "088-2004");
      Escribe(e, "txtAnno", "2004");
      Escribe(e, "txtArt", "12");
      Escribe(e, "TxtMtoRetenido", "4000");
      forms::user::Click(Boton(e, 0));
      forms::user::Click(Boton(e, 1));
    });
    forms::user::Click(Boton(f, 0));
    // Back in the list, the new row is the only one and the total shows 4000 as "4,000".
    filas = Grilla(f).RowCount();
    total = Total(f);
  });
  EXPECT_EQ(titulo, "Detalle Otros Créditos sin Derecho a Devolución");
  EXPECT_EQ(casilla, "125");
  EXPECT_EQ(filas, 1);
  EXPECT_EQ(total, "4,000");
  // The stored row carries box 125 and the values typed in the entry.
  EXPECT_EQ(Filas("TMPF917CREDITOS", {"casilla", "tip_norma", "num_norma", "anho_norma", "art_norma", "mto_credito"},
                  "casilla"),
            std::vector<std::string>{"125|3|088-2004|2004|12|4000"});
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers::testing
