// The item assistants of boxes 103 and 105: their items, the two pages of 103, what "&Aceptar"
// stores and hands back, and the boxes of the declaration form that open them.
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

// Helpers for the dialogs' amount cells, total and page bar.
class PartidasTest : public AsistentesTest {
 protected:
  static forms::TextBox& Monto(forms::Form& f, int i) { return Celda(f, "TxtMonto", i); }
  static std::string Total(forms::Form& f) { return f.Get<forms::TextBox>("TxtTotal").Text(); }
  // The user moves 103 to its page.
  static void Pagina(forms::Form& f, int pagina) { forms::user::Scroll(f.Get<forms::ScrollBar>("VScroll1"), pagina); }
};

TEST_F(PartidasTest, EachItemShowsItsTextOverItsLegalBasis) {
  struct Caso {
    const char* clave;
    int celda;
    const char* titulo;
  };
  // A label's index matches its cell, 0 to 26 in 103 and 0 to 7 in 105.
  const Caso casos[] = {
      {"frmAnexo103", 0,
       "Mayor depreciación como consecuencia de revaluaciones voluntarias.\n"
       "Base legal: inciso l) del Articulo 44 del TUO de la Ley del impuesto a la Renta"},
      {"frmAnexo103", 25, "Costos y/o Gastos pagados sin utilizar Medios de Pago. Base Legal: artículo 8° de la Ley 28194"},
      {"frmAnexo103", 26, "Otros"},
      {"frmAnexo105", 4, "Dividendos Percibidos.\nArtículo 24-B del TUO de la Ley del Impuesto a la Renta"},
      {"frmAnexo105", 7, "Otros"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave + std::string(" ") + std::to_string(c.celda));
    Abre(c.clave, [&](forms::Form& f) {
      EXPECT_EQ(f.Get<forms::Label>("lblPartida", c.celda).Caption(), c.titulo);
      Pulsa(f, "cmdCancelar");
    });
  }
  Abre("frmAnexo103", [](forms::Form& f) {
    EXPECT_EQ(f.Caption(), "Asistente de Cálculo de Casilla 103");
    EXPECT_EQ(f.Array<forms::TextBox>("TxtMonto").Count(), 27);
    EXPECT_EQ(f.Get<forms::Label>("lblTipo").Caption(), "Tipo de Adición");
    EXPECT_EQ(f.Get<forms::Label>("lblTotal").Caption(), "Total Adiciones :");
    EXPECT_EQ(f.HelpContextID, 1045);
    Pulsa(f, "cmdCancelar");
  });
  Abre("frmAnexo105", [](forms::Form& f) {
    EXPECT_EQ(f.Caption(), "Asistente de Cálculo de Casilla 105");
    EXPECT_EQ(f.Array<forms::TextBox>("TxtMonto").Count(), 8);
    EXPECT_EQ(f.Get<forms::Label>("lblTipo").Caption(), "Tipo de Deducción");
    EXPECT_EQ(f.Get<forms::Label>("lblTotal").Caption(), "Total Deducciones :");
    Pulsa(f, "cmdCancelar");
  });
}

TEST_F(PartidasTest, AceptarStoresEachItemAsABoxRowAndHandsTheTotalBack) {
  const auto resultado = Abre("frmAnexo103", [](forms::Form& f) {
    // The total stays blank, not "0", until a cell is typed.
    EXPECT_EQ(Total(f), "");  // nothing typed yet
    Escribe(Monto(f, 0), "1234");
    // Cell 26 is on 103's second page, so the page is turned before typing it.
    Pagina(f, 2);
    Escribe(Monto(f, 26), "0");
    EXPECT_EQ(Total(f), "1,234");
    Pulsa(f, "CmdGrabar");
  });
  EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(1234)));
  EXPECT_EQ(Cabeceras(), std::vector<std::string>{"0"});
  // In 103, cell i is stored as box 520 + i: cell 0 is 520 and cell 26 is 546.
  const auto filas = Det(520, 546);
  ASSERT_EQ(filas.size(), 2U);
  for (const auto& [casilla, valor] : {std::pair{"520", "1234"}, {"546", "0"}}) {
    SCOPED_TRACE(casilla);
    EXPECT_EQ(filas.at(casilla).valor, valor);
    EXPECT_EQ(filas.at(casilla).idcasilla, "01");
    EXPECT_EQ(filas.at(casilla).cNumero.size(), 6U);
  }
  // Each row gets its own check code.
  EXPECT_NE(filas.at("520").cNumero, filas.at("546").cNumero);

  // Reopened: the amount as shown; a cleared cell takes its row away.
  Abre("frmAnexo103", [](forms::Form& f) {
    // Reopened with the focus on cell 0, it shows bare digits until the focus leaves.
    EXPECT_EQ(Monto(f, 0).Text(), "1234");  // the first cell has the focus
    forms::user::Focus(Monto(f, 1));
    EXPECT_EQ(Monto(f, 0).Text(), "1,234");
    EXPECT_EQ(Monto(f, 26).Text(), "0");
    EXPECT_EQ(Total(f), "1,234");
    // Clearing cell 0 takes away box 520, leaving only 546's "0".
    Vacia(Monto(f, 0));
    Pulsa(f, "CmdGrabar");
  });
  EXPECT_EQ(Valores(520, 546), (std::map<std::string, std::string>{{"546", "0"}}));
}

// The range is deleted and written again: each row is the one the box writer writes alone.
TEST_F(PartidasTest, AceptarWritesEachRowAsTheBoxWriterDoes) {
  // 533 is cell 13, cleared by the user; 546 is cell 26, left as stored.
  Guardadas({{"533", "8"}, {"546", "9"}});
  Abre("frmAnexo103", [](forms::Form& f) {
    Escribe(Monto(f, 0), "1234");
    Vacia(Monto(f, 13));
    Escribe(Monto(f, 5), "75");
    Pulsa(f, "CmdGrabar");
  });
  const auto porDialogo = Det(520, 546);
  EXPECT_EQ(Valores(520, 546), (std::map<std::string, std::string>{{"520", "1234"}, {"525", "75"}, {"546", "9"}}));
  ctx.dbDatos.Execute("DELETE FROM DET");
  // Each row is written again by GrabaCasilla with the dialog's values; an identical result, check
  // codes included, shows the dialog writes what the box writer writes.
  for (const auto& [casilla, fila] : porDialogo) GrabaCasilla(ctx, casilla, fila.valor, kRucAlfa, ctx.sPeriodoDecl);
  EXPECT_EQ(Det(520, 546), porDialogo);
}

// A period with blanks around it misses the stored rows in the delete; the writer, which trims
// it, rewrites them rather than adding a second row.
TEST_F(PartidasTest, ARowTheDeleteMissedIsRewrittenNotAddedAgain) {
  Guardadas({{"520", "5"}, {"546", "9"}});
  // The period keeps a trailing blank for the dialog's delete.
  ctx.sPeriodoDecl = "2005 ";
  Abre("frmAnexo103", [](forms::Form& f) {
    Escribe(Monto(f, 0), "1234");
    Pulsa(f, "CmdGrabar");
  });
  EXPECT_EQ(Valores(520, 546), (std::map<std::string, std::string>{{"520", "1234"}, {"546", "9"}}));
}

TEST_F(PartidasTest, AnExistingDeclarationsHeaderIsNeverTouched) {
  struct Caso {
    std::int16_t iAccion;
    const char* antes;  // nullptr: no header
    std::vector<std::string> despues;
  };
  // iAccion 0 creates a "0" header when none is stored and keeps one that exists; iAccion 1
  // creates none and keeps one that exists.
  const Caso casos[] = {
      {0, nullptr, {"0"}},
      {0, "0", {"0"}},
      {0, "123456", {"123456"}},  // saved while the form stayed open: it stays saved
      {1, nullptr, {}},
      {1, "654321", {"654321"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.iAccion) + " " + (c.antes ? c.antes : "-"));
    ctx.dbDatos.Execute("DELETE FROM CAB");
    ctx.dbDatos.Execute("DELETE FROM DET");
    if (c.antes) Cabecera(c.antes);
    Abre("frmAnexo105", [](forms::Form& f) {
      Escribe(Monto(f, 1), "75");
      Pulsa(f, "CmdGrabar");
    }, c.iAccion);
    EXPECT_EQ(Cabeceras(), c.despues);
    // In 105, cell i is box 547 + i, so cell 1 writes 548 in every case.
    EXPECT_EQ(Valores(547, 554), (std::map<std::string, std::string>{{"548", "75"}}));
  }
}

TEST_F(PartidasTest, WithoutAmountsAceptarStoresNoRowAndHandsZeroBack) {
  for (const char* clave : {"frmAnexo103", "frmAnexo105"}) {
    SCOPED_TRACE(clave);
    const auto resultado = Abre(clave, [](forms::Form& f) {
      for (const auto& [i, celda] : f.Array<forms::TextBox>("TxtMonto")) EXPECT_EQ(celda->Text(), "") << i;
      EXPECT_EQ(Total(f), "");
      Pulsa(f, "CmdGrabar");
    });
    EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(0)));
  }
  // Neither dialog leaves a row in the whole 500 to 599 range.
  EXPECT_TRUE(Det(500, 599).empty());
}

TEST_F(PartidasTest, CancelarWritesNothing) {
  Guardadas({{"547", "10"}, {"554", "20"}});
  const auto resultado = Abre("frmAnexo105", [](forms::Form& f) {
    // The stored 10 and 20 show as a total of 30.
    EXPECT_EQ(Total(f), "30");
    Escribe(Monto(f, 0), "999");
    Vacia(Monto(f, 7));
    Pulsa(f, "cmdCancelar");
  });
  // Cancelar hands back 0, even with rows stored.
  EXPECT_EQ(resultado, shell::RouterResult(rt::Currency::FromUnits(0)));
  EXPECT_EQ(Valores(547, 554), (std::map<std::string, std::string>{{"547", "10"}, {"554", "20"}}));
  // Cancelar creates no header.
  EXPECT_TRUE(Cabeceras().empty());
}

TEST_F(PartidasTest, EnterTurnsThePageAtTheLastCellOfEach) {
  Abre("frmAnexo103", [](forms::Form& f) {
    auto& pagina1 = f.Get<forms::Frame>("fraAdicion01");
    auto& pagina2 = f.Get<forms::Frame>("fraAdicion02");
    auto& barra = f.Get<forms::ScrollBar>("VScroll1");
    // The bar starts at page 1, which holds cells 0 to 12; page 2 holds 13 to 26.
    EXPECT_EQ(barra.Value(), 1);
    EXPECT_TRUE(pagina1.Visible());
    EXPECT_FALSE(pagina2.Visible());
    // Enter in any other cell moves to the next one.
    Escribe(Monto(f, 11), "5\r");
    EXPECT_TRUE(Monto(f, 12).HasFocus());
    forms::user::Type(Monto(f, 12), "7\r");
    EXPECT_EQ(barra.Value(), 2);
    EXPECT_FALSE(pagina1.Visible());
    EXPECT_TRUE(pagina2.Visible());
    EXPECT_TRUE(Monto(f, 13).HasFocus());
    EXPECT_EQ(Monto(f, 12).Text(), "7");  // the Enter itself is no digit
    // Enter in the last cell of page 2 wraps back to page 1 and cell 0.
    Escribe(Monto(f, 26), "\r");
    EXPECT_EQ(barra.Value(), 1);
    EXPECT_TRUE(pagina1.Visible());
    EXPECT_TRUE(Monto(f, 0).HasFocus());
    // The scroll bar turns the pages too, while its thumb moves or once it is let go.
    forms::user::Scroll(barra, 2);
    EXPECT_TRUE(pagina2.Visible());
    EXPECT_TRUE(Monto(f, 13).HasFocus());
    barra.SetValue(1);
    EXPECT_TRUE(pagina1.Visible());
    EXPECT_TRUE(Monto(f, 0).HasFocus());
    // 5 + 7 typed earlier; paging loses neither.
    EXPECT_EQ(Total(f), "12");
    Pulsa(f, "cmdCancelar");
  });
}

TEST_F(PartidasTest, TheBoxesOfTheDeclarationFormShowTheStoredRows) {
  Contribuyentes({{kRucAlfa, "ALFA S.A."}});
  ConContribuyente(kRucAlfa, [&](declaration::Frm917& form) {
    const auto abre = [&](int casilla, const char* dialogo, const std::function<void(forms::Form&)>& usuario) {
      auto& caja = Caja(form, casilla);
      Muestra(caja);
      forms::user::Focus(caja);
      desktop.OnModal(dialogo, usuario);
      forms::user::Type(caja, "1");
      return caja.Text();
    };
    // Nothing stored: 103 "0", 105 a bracketed zero.
    EXPECT_EQ(abre(103, "FrmAnexo103", [](forms::Form& f) { Pulsa(f, "CmdGrabar"); }), "0");
    // 105 is a deduction, so its box shows the value in parentheses, a zero too.
    EXPECT_EQ(abre(105, "FrmAnexo105", [](forms::Form& f) { Pulsa(f, "CmdGrabar"); }), "(0)");
    EXPECT_EQ(abre(103, "FrmAnexo103", [](forms::Form& f) {
                Escribe(Monto(f, 0), "1234");
                Pagina(f, 2);
                Escribe(Monto(f, 26), "0");
                Pulsa(f, "CmdGrabar");
              }),
              "1,234");
    EXPECT_EQ(abre(105, "FrmAnexo105", [](forms::Form& f) {
                Escribe(Monto(f, 3), "1000");
                Pulsa(f, "CmdGrabar");
              }),
              "(1,000)");
    // Cancelar: the box shows the stored rows again.
    EXPECT_EQ(abre(103, "FrmAnexo103", [](forms::Form& f) {
                Escribe(Monto(f, 1), "5");
                Pulsa(f, "cmdCancelar");
              }),
              "1,234");
  });
  // Only the rows from the two Aceptar presses of the filled dialogs remain.
  EXPECT_EQ(Valores(520, 554), (std::map<std::string, std::string>{{"520", "1234"}, {"546", "0"}, {"550", "1000"}}));
}

TEST_F(PartidasTest, ASentDeclarationShowsItsSentRowsReadOnly) {
  Guardadas({{"520", "1"}});
  // The sent rows are shown, not the stored 520 = 1.
  Enviada(kRucAlfa, {{"520", "3"}, {"521", "4500"}, {"533", "12"}});
  AbreEnviada("frmAnexo103", [](forms::Form& f) {
    EXPECT_TRUE(Monto(f, 0).HasFocus());  // a locked cell still takes the focus
    EXPECT_EQ(Monto(f, 1).Text(), "4,500");
    EXPECT_EQ(Monto(f, 13).Text(), "12");
    // 3 + 4500 + 12.
    EXPECT_EQ(Total(f), "4,515");
    for (const auto& [i, celda] : f.Array<forms::TextBox>("TxtMonto")) {
      EXPECT_TRUE(celda->Locked()) << i;
      EXPECT_EQ(celda->BackColor(), forms::colors::ButtonFace) << i;
    }
    EXPECT_FALSE(f.Get<forms::CommandButton>("CmdGrabar").Visible());
    Escribe(Monto(f, 1), "9");
    // Typing into a locked cell leaves its value; it shows bare because it has the focus.
    EXPECT_EQ(Monto(f, 1).Text(), "4500");
    Pulsa(f, "cmdCancelar");
  });
  // The stored row is left as it was.
  EXPECT_EQ(Valores(520, 546), (std::map<std::string, std::string>{{"520", "1"}}));
}

}  // namespace
}  // namespace zev::assistants
