// The counterpart list of a balance-sheet box, opened through the router as the declaration
// form opens it: its rows and total, the entry it opens, deletion, and a sent declaration.
#include <gtest/gtest.h>

#include "balance/ContrapartesTesting.h"
#include "platform/family/DataControl.h"

namespace zev::balance::testing {
namespace {

using forms::MsgResult;

class ListaContrapartesTest : public ContrapartesTest {
 protected:
  static forms::Grid& Grilla(forms::Form& f) { return f.Get<forms::Grid>("grdDetalleCasilla"); }
  static family::DataControl& Datos(forms::Form& f) { return f.Get<family::DataControl>("dtaDatos"); }
  static std::string Total(forms::Form& f) { return Caja(f, "TxtTotalImp").Text(); }
  // The entry dialog as the list opens it: what it was handed, and a new balance saved.
  void ModificaSaldo(const std::string& saldo, std::vector<std::string>& recibido) {
    // It must be registered before the click that opens the dialog.
    desktop.OnModal("frmAsisCasillasEFIng", [&, saldo](forms::Form& e) {
      auto& d = dynamic_cast<shell::DetailDialog&>(e);
      recibido = {std::to_string(d.iAccion), std::get<std::string>(d.GetMember("sCasilla")),
                  std::get<std::string>(d.GetMember("sTipoDoc")), std::get<std::string>(d.GetMember("sNumDoc"))};
      Caja(e, "txtSaldo").SetText(saldo);
      forms::user::Click(Boton(e, 0));
    });
  }
};

// Buttons 1 (modify) and 2 (delete) each refuse with an "Error" message when the box has no rows.
TEST_F(ListaContrapartesTest, AnEmptyBoxRefusesToModifyOrDeleteAndHandsBackNothing) {
  desktop.Answer(MsgResult::OK, "No existen datos para modificar.");
  desktop.Answer(MsgResult::OK, "No existen datos para eliminar.");
  // Starts as "?" so that an empty total can be told from a read that never happened.
  std::string total = "?";
  const auto resultado = Lista("301", [&](forms::Form& f) {
    total = Total(f);
    EXPECT_EQ(f.Caption(), "Asistente de la Casilla 301");
    EXPECT_EQ(f.Get<forms::Label>("lblTitulo").Caption(), "Ingrese el Detalle de Clientes : ");
    EXPECT_EQ(f.Get<forms::Label>("lblDesTot").Caption(), "Total Casilla 301 : ");
    forms::user::Click(Boton(f, 1));
    forms::user::Click(Boton(f, 2));
  });
  // No rows show an empty total, not "0", and the same empty text is handed back.
  EXPECT_EQ(total, "");
  EXPECT_EQ(resultado, shell::RouterResult(std::string()));
  ASSERT_EQ(desktop.Messages().size(), 2u);
  for (const auto& m : desktop.Messages()) EXPECT_EQ(m.title, "Error");
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(ListaContrapartesTest, TheTotalOfTheBoxIsShownAndHandedBack) {
  // Only the two 301 rows of this declarant count, so 12000 + 500000 = 512000 is shown as
  // "512,000". The 303 row (777) and the row saved under the other RUC in the sixth argument (9)
  // are left out.
  Fila("301", 6, kRucAlfa, "CLIENTE UNO SA", "12000");
  Fila("301", 1, "12345678", "PEREZ , JUAN", "500000");
  Fila("303", 6, kRucAlfa, "OTRA CASILLA", "777");  // another box's row counts nowhere here
  Fila("301", 6, kRucDistribuidora, "OTRO DECLARANTE", "9", "20101010105");
  std::vector<std::string> tipos, saldos, numeros;
  const auto resultado = Lista("301", [&](forms::Form& f) {
    EXPECT_EQ(Total(f), "512,000");
    auto& grilla = Grilla(f);
    // Grid columns 5, 6 and 8 hold the type name, the number and the formatted balance.
    for (int r = 0; r < grilla.RowCount(); ++r) {
      tipos.push_back(grilla.CellText(r, 5));
      numeros.push_back(grilla.CellText(r, 6));
      saldos.push_back(grilla.CellText(r, 8));
    }
    EXPECT_EQ(grilla.Row(), 0);
  });
  EXPECT_EQ(resultado, shell::RouterResult(std::string("512,000")));
  // In the table's key order: the DNI (1) before the RUC (6).
  EXPECT_EQ(tipos, (std::vector<std::string>{"DNI", "RUC"}));
  EXPECT_EQ(numeros, (std::vector<std::string>{"12345678", kRucAlfa}));
  EXPECT_EQ(saldos, (std::vector<std::string>{"500,000", "12,000"}));
}

// Row 2 (PROVEEDOR C, type 7) is modified from 40000 to 45000, so the total becomes 20000 + 30000
// + 45000 = 95000.
TEST_F(ListaContrapartesTest, ModifyingARowLeavesThatRowCurrentAndUpdatesTheTotal) {
  Fila("335", 6, kRucAlfa, "PROVEEDOR A", "20000");
  Fila("335", 6, kRucDistribuidora, "PROVEEDOR B", "30000");
  Fila("335", 7, "AB123", "PROVEEDOR C", "40000");
  std::vector<std::string> recibido;
  int actual = -1;
  std::string total;
  Lista("335", [&](forms::Form& f) {
    ModificaSaldo("45000", recibido);
    // Positioning the data control chooses the row that the modify button acts on.
    Datos(f).SetAbsolutePosition(2);
    forms::user::Click(Boton(f, 1));
    actual = Grilla(f).Row();
    total = Total(f);
  });
  // The stored type code goes to the entry, never the name the grid shows.
  EXPECT_EQ(recibido, (std::vector<std::string>{"2", "335", "7", "AB123"}));
  EXPECT_EQ(actual, 2);
  EXPECT_EQ(total, "95,000");
  EXPECT_EQ(Filas("335")[2], "7|AB123|PROVEEDOR C|45000");
  EXPECT_TRUE(desktop.AllUsed());
}

// A double click on the grid acts as modify on the current row. With one row, that is row 0.
TEST_F(ListaContrapartesTest, ADoubleClickModifiesTheCurrentRow) {
  Fila("337", 6, kRucAlfa, "ACREEDOR", "20000");
  std::vector<std::string> recibido;
  Lista("337", [&](forms::Form& f) {
    ModificaSaldo("21000", recibido);
    forms::user::DoubleClick(Grilla(f));
  });
  EXPECT_EQ(recibido, (std::vector<std::string>{"2", "337", "6", kRucAlfa}));
  EXPECT_EQ(Filas("337"), std::vector<std::string>{"6|" + std::string(kRucAlfa) + "|ACREEDOR|21000"});
}

// Nuevo (button 0) opens the entry with action 1 and no key. After DEUDOR A saves 15000 beside the
// stored 20000, the total reads 35,000 and row 0 is current.
TEST_F(ListaContrapartesTest, NuevoOpensAnEmptyEntryAndTheFirstRowIsCurrentAfterIt) {
  Fila("304", 6, kRucDistribuidora, "DEUDOR B", "20000");
  std::vector<std::string> recibido;
  // A new entry stays open after Grabar, so the handler also presses Salir.
  const auto nueva = [&](forms::Form& e) {
    auto& d = dynamic_cast<shell::DetailDialog&>(e);
    recibido = {std::to_string(d.iAccion), std::get<std::string>(d.GetMember("sTipoDoc")),
                std::get<std::string>(d.GetMember("sNumDoc"))};
    Empresa(e, "06", kRucAlfa, "DEUDOR A", "15000");
    forms::user::Click(Boton(e, 0));
    forms::user::Click(Boton(e, 1));
  };
  int actual = -1;
  std::string total;
  Lista("304", [&](forms::Form& f) {
    desktop.OnModal("frmAsisCasillasEFIng", nueva);
    Datos(f).SetAbsolutePosition(0);
    forms::user::Click(Boton(f, 0));
    actual = Grilla(f).Row();
    total = Total(f);
  });
  EXPECT_EQ(recibido, (std::vector<std::string>{"1", "", ""}));
  EXPECT_EQ(actual, 0);
  EXPECT_EQ(total, "35,000");
}

// The first question is answered No and leaves both rows. The second, answered Yes, deletes the
// row at position 1 (CLIENTE B) and leaves the 303 row alone.
TEST_F(ListaContrapartesTest, DeletingAsksAndRemovesExactlyTheCurrentRow) {
  Fila("301", 6, kRucAlfa, "CLIENTE A", "20000");
  Fila("301", 6, kRucDistribuidora, "CLIENTE B", "30000");
  Fila("303", 6, kRucDistribuidora, "DUDOSO B", "30000");
  desktop.Answer(MsgResult::No, "¿ Esta seguro de eliminar el registro ? ");
  desktop.Answer(MsgResult::Yes, "¿ Esta seguro de eliminar el registro ? ");
  std::string total;
  Lista("301", [&](forms::Form& f) {
    Datos(f).SetAbsolutePosition(1);
    forms::user::Click(Boton(f, 2));
    EXPECT_EQ(Grilla(f).RowCount(), 2);
    // The position is set again, so the delete aims at the same row whatever the refused attempt
    // left current.
    Datos(f).SetAbsolutePosition(1);
    forms::user::Click(Boton(f, 2));
    total = Total(f);
  });
  EXPECT_EQ(Filas("301"), std::vector<std::string>{"6|" + std::string(kRucAlfa) + "|CLIENTE A|20000"});
  EXPECT_EQ(Filas("303").size(), 1u);
  EXPECT_EQ(total, "20,000");
  // The first message is the question answered No, titled with the box and styled YesNo with a
  // question icon.
  const auto& pregunta = desktop.Messages().front();
  EXPECT_EQ(pregunta.title, "Asistente de la Casilla 301");
  EXPECT_EQ(pregunta.style, forms::mb::YesNo | forms::mb::Question);
}

// The trailing `true` opens the list for a sent declaration: of the five buttons only button 3
// stays enabled, a double click opens no entry, and the total is still handed back.
TEST_F(ListaContrapartesTest, ASentDeclarationIsOnlyLookedAt) {
  Fila("301", 6, kRucAlfa, "CLIENTE A", "20000");
  std::vector<bool> habilitados;
  const auto resultado = Lista(
      "301",
      [&](forms::Form& f) {
        for (int i = 0; i < 5; ++i) habilitados.push_back(Boton(f, i).Enabled());
        // No entry is scripted: opening one would fail the test.
        forms::user::DoubleClick(Grilla(f));
      },
      true);
  EXPECT_EQ(habilitados, (std::vector<bool>{false, false, false, true, false}));
  EXPECT_EQ(resultado, shell::RouterResult(std::string("20,000")));
  EXPECT_TRUE(desktop.AllUsed());
}

// Button 4 (import) opens no dialog, and the total stays as it was.
TEST_F(ListaContrapartesTest, ImportingOpensNothingWhileTheImportIsNotThere) {
  Fila("301", 6, kRucAlfa, "CLIENTE A", "20000");
  std::string total;
  Lista("301", [&](forms::Form& f) {
    forms::user::Click(Boton(f, 4));
    total = Total(f);
  });
  EXPECT_EQ(total, "20,000");
}

// A row written while the list is open, by none of its buttons, still counts in what Salir hands back.
TEST_F(ListaContrapartesTest, SalirHandsBackTheTotalOfTheRowsAsTheyStandThen) {
  Fila("301", 6, kRucAlfa, "CLIENTE A", "20000");
  std::string mostrado;
  const auto resultado = Lista("301", [&](forms::Form& f) {
    mostrado = Total(f);
    // Written straight to the table while the list shows 20,000. The 520,000 handed back shows the
    // total is summed again when the list is left.
    Fila("301", 1, "12345678", "PEREZ , JUAN", "500000");
  });
  EXPECT_EQ(mostrado, "20,000");
  EXPECT_EQ(resultado, shell::RouterResult(std::string("520,000")));
}

// Each balance is read as val reads it, and only the sum is rounded by the mask.
TEST_F(ListaContrapartesTest, TheTotalReadsEachBalanceAsValAndRoundsOnlyTheSum) {
  // Traced: "0.4" + "0.4" = 0.8 rounds to 1, where rounding each balance first would give 0. "ABC"
  // reads 0, "12abc" reads 12 and "1,000" stops at the comma and reads 1, so 13. A negative
  // balance subtracts: -500 + 2000 = 1,500.
  const struct {
    std::vector<const char*> saldos;
    const char* total;
  } kCasos[] = {
      {{"0.4", "0.4"}, "1"},
      {{"ABC", "12abc", "1,000"}, "13"},
      {{"-500", "2000"}, "1,500"},
  };
  for (const auto& caso : kCasos) {
    // The table is emptied per case so that rows of one case don't add into the next.
    ctx.dbDatos.Execute("DELETE FROM TMPF917CASEF");
    // Numbers count up from here so every row of a case has its own key.
    int numero = 10000000;
    for (const char* saldo : caso.saldos) Fila("301", 1, std::to_string(++numero), "PEREZ , JUAN", saldo);
    std::string mostrado;
    const auto resultado = Lista("301", [&](forms::Form& f) { mostrado = Total(f); });
    EXPECT_EQ(mostrado, caso.total) << caso.saldos.front();
    EXPECT_EQ(resultado, shell::RouterResult(std::string(caso.total))) << caso.saldos.front();
  }
}

TEST_F(ListaContrapartesTest, TheHelpTopicFollowsTheBox) {
  // Boxes 301, 303 and 304 share one help topic, and 335 and 337 share another.
  const std::pair<const char*, int> casos[] = {{"301", 1035}, {"303", 1035}, {"304", 1035}, {"335", 1040}, {"337", 1040}};
  for (const auto& [casilla, ayuda] : casos) {
    int vista = 0;
    Lista(casilla, [&](forms::Form& f) { vista = f.HelpContextID; });
    EXPECT_EQ(vista, ayuda) << casilla;
  }
}

}  // namespace
}  // namespace zev::balance::testing
