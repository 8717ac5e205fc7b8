// The entry of one counterpart: its checks in order, the UIT limit, the consolidated line,
// the names written, duplicates through Grabar and through Salir, and modify mode.
#include <gtest/gtest.h>

#include "balance/ContrapartesTesting.h"

namespace zev::balance::testing {
namespace {

using forms::MsgResult;

// Adds to the shared counterpart fixture a single helper that scripts one whole new-entry session.
// A table of cases can then drive the checks one dialog at a time.
class EntradaContrapartesTest : public ContrapartesTest {
 protected:
  // Types a business counterpart into a new entry of `casilla`, presses Grabar and closes the
  // dialog; `mensaje` is what Grabar must answer ("" for a row saved).
  void Graba(const std::string& casilla, const std::string& tipo, const std::string& numero,
             const std::string& saldo, const std::string& mensaje) {
    // A refusal needs two answers, queued in the order they come: the OK for Grabar's message,
    // then No for the question Salir asks because the typed text is still there. A row that saves
    // queues nothing, since Salir then has nothing to ask.
    if (!mensaje.empty()) {
      desktop.Answer(MsgResult::OK, mensaje);
      // What was typed is kept: leaving asks, and No throws it away.
      desktop.Answer(MsgResult::No, "¿El formulario ha sido modificado, desea guardar los cambios?");
    }
    Entrada(casilla, [&](forms::Form& f) {
      Empresa(f, tipo, numero, "EMPRESA SA", saldo);
      // Button 0 acts as Grabar and button 1 as Salir, here and in every test of this file.
      forms::user::Click(Boton(f, 0));
      forms::user::Click(Boton(f, 1));
    });
    // An answer left unused means the dialog took another path than the case expects. The number
    // and balance in the failure name the case.
    EXPECT_TRUE(desktop.AllUsed()) << numero << " " << saldo;
  }
};

TEST_F(EntradaContrapartesTest, TheChecksOfAnEntryInTheirOrder) {
  struct Caso {
    const char* casilla;
    const char* tipo;
    std::string numero;
    const char* saldo;
    const char* mensaje;  // "" for a row saved
  };
  // Each field is reached only when the ones before it pass. An 11-digit number failing the RUC
  // check gets the RUC message, while a 10-digit one gets the document-number message. Box 303
  // refuses the declarant's own RUC, which 301 takes. Box 304 refuses 9900 and takes 9901, so its
  // limit falls between them. Box 335 refuses a zero balance. Type 00 takes a number with a dash.
  const Caso casos[] = {
      {"301", "06", "20100070971", "20000", "Número de RUC es Invalido"},
      {"301", "06", "2010007097", "20000", "Número de Documento Inválido"},
      {"303", "06", kRucDemostracion, "20000", "El número de RUC no puede ser igual al del declarante."},
      {"301", "06", kRucDemostracion, "20000", ""},
      {"304", "06", kRucAlfa, "9900", "El Saldo debe ser Mayor a 3 UIT"},
      {"304", "06", kRucAlfa, "9901", ""},
      {"335", "06", kRucDistribuidora, "0", "Debe ingresar el Saldo al 31/12/2005"},
      {"337", "00", "AB-1", "20000", ""},
  };
  // Every case opens its own dialog, and rows saved by earlier cases stay in the table for the
  // later ones.
  for (const auto& c : casos) Graba(c.casilla, c.tipo, c.numero, c.saldo, c.mensaje);
  // A stored row reads type|number|name|balance, with the type code losing its leading zero: "06"
  // is kept as 6.
  EXPECT_EQ(Filas("301"), std::vector<std::string>{"6|" + std::string(kRucDemostracion) + "|EMPRESA SA|20000"});
  // The refused 303 entry leaves its box empty, though the same RUC went into 301 two cases later.
  EXPECT_EQ(Filas("303"), std::vector<std::string>{});
  EXPECT_EQ(Filas("304"), std::vector<std::string>{"6|" + std::string(kRucAlfa) + "|EMPRESA SA|9901"});
  EXPECT_EQ(Filas("335"), std::vector<std::string>{});
  // The key filter of other documents keeps letters and digits only.
  EXPECT_EQ(Filas("337"), std::vector<std::string>{"0|AB1|EMPRESA SA|20000"});
}

// Grabar on an untouched form names the number, not the missing type, and moves the focus to the
// number field.
TEST_F(EntradaContrapartesTest, AnEmptyEntryLacksItsNumberFirst) {
  desktop.Answer(MsgResult::OK, "Número de Documento Inválido");
  Entrada("301", [&](forms::Form& f) {
    forms::user::Click(Boton(f, 0));
    EXPECT_EQ(f.ActiveControl(), &Caja(f, "TxtNumDoc"));
    forms::user::Click(Boton(f, 1));
  });
  // The refusal is critical, and its title carries the box number.
  EXPECT_EQ(desktop.Messages().front().style, forms::mb::Critical);
  EXPECT_EQ(desktop.Messages().front().title, "Detalle de Asistente Casilla 301");
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(EntradaContrapartesTest, ANumberTypedBeforeItsTypeIsRefused) {
  // In a new dialog, and again once a row is saved and the type list filled anew.
  for (int i = 0; i < 2; ++i) desktop.Answer(MsgResult::OK, "Tipo de Documento Inválido");
  desktop.Answer(MsgResult::No, "¿El formulario ha sido modificado, desea guardar los cambios?");
  Entrada("301", [&](forms::Form& f) {
    for (int i = 0; i < 2; ++i) {
      Escribe(f, "TxtNumDoc", "2");
      EXPECT_EQ(Caja(f, "TxtNumDoc").Text(), "");
      EXPECT_EQ(f.ActiveControl(), &f.Get<forms::ComboBox>("cboDocumento"));
      // The second round stops here so that nothing is saved twice; one row is all the table
      // should hold.
      if (i == 1) break;
      Empresa(f, "06", kRucAlfa, "EMPRESA SA", "20000");
      forms::user::Click(Boton(f, 0));
    }
    // The last refused keystroke still counts as a change, so Salir asks, and the queued No lets
    // it close.
    forms::user::Click(Boton(f, 1));
  });
  EXPECT_EQ(Filas("301").size(), 1u);
  EXPECT_TRUE(desktop.AllUsed());
}

// Type 99 fills the number and name itself and locks both fields. A balance of 1 is still saved on
// this line.
TEST_F(EntradaContrapartesTest, TheConsolidatedLineIsLockedAndTakesAnyBalance) {
  // The flags start true so that a read that never ran cannot pass as locked.
  bool numeroLibre = true, razonLibre = true;
  std::string numero, razon;
  Entrada("301", [&](forms::Form& f) {
    Tipo(f, "99");
    numero = Caja(f, "TxtNumDoc").Text();
    razon = Caja(f, "TxtRazon").Text();
    numeroLibre = Caja(f, "TxtNumDoc").Enabled();
    razonLibre = Caja(f, "TxtRazon").Enabled();
    Escribe(f, "txtSaldo", "1");
    forms::user::Click(Boton(f, 0));
    forms::user::Click(Boton(f, 1));
  });
  // Twelve zeros and a fixed name, both as later written to the row.
  EXPECT_EQ(numero, "000000000000");
  EXPECT_EQ(razon, "CONSOLIDADO SALDOS MENORES A 3 UIT");
  EXPECT_FALSE(numeroLibre);
  EXPECT_FALSE(razonLibre);
  EXPECT_EQ(Filas("301"), std::vector<std::string>{"99|000000000000|CONSOLIDADO SALDOS MENORES A 3 UIT|1"});
}

// A person entry (type 01), read back column by column.
TEST_F(EntradaContrapartesTest, APersonIsWrittenWithEveryColumnOfTheRow) {
  // Starts false, so the check below passes only if the reset was really seen.
  bool vacia = false;
  Entrada("335", [&](forms::Form& f) {
    Tipo(f, "01");
    Escribe(f, "TxtNumDoc", "12345678");
    Escribe(f, "TxtApePat", "perez ");
    Escribe(f, "txtNombre1", "juan");
    Escribe(f, "txtSaldo", "020000");
    forms::user::Click(Boton(f, 0));
    // Ready for the next row: nothing typed, no type chosen, nothing to ask on leaving.
    vacia = f.Get<forms::ComboBox>("cboDocumento").ListIndex() == -1 && Caja(f, "TxtNumDoc").Text().empty() &&
            Caja(f, "TxtApePat").Text().empty() && Caja(f, "txtSaldo").Text().empty();
    forms::user::Click(Boton(f, 1));
  });
  EXPECT_TRUE(vacia);
  // Every column is read, not just the four that Filas shows.
  const auto filas = ctx.dbDatos.Query("SELECT * FROM TMPF917CASEF");
  ASSERT_EQ(filas.size(), 1u);
  const auto& f = filas.First();
  std::string fila;
  // A NULL column prints as <null> so it cannot pass for empty text; each column is followed by
  // "|", hence the trailing bar.
  for (std::size_t i = 0; i < f.size(); ++i) fila += (f[i].IsNull() ? "<null>" : f[i].Text()) + "|";
  // Traced: "01" is written as 1, "perez " as "PEREZ", "juan" as "JUAN", and "020000" as 20000.
  // The names are joined as "PEREZ , JUAN", and one column is NULL while its neighbours are empty.
  EXPECT_EQ(fila, "6|20100070970|2005|0917|0|335|1|12345678|1|PEREZ , JUAN|PEREZ||JUAN|<null>|20000|000000|");
}

// A row with the same key is already stored, so every attempt to save the second one is refused.
TEST_F(EntradaContrapartesTest, ADuplicateIsRefusedByGrabarAndBySalir) {
  Fila("301", 6, kRucAlfa, "PRIMERO SA", "50000");
  // The answers are queued in click order: Grabar's refusal; Yes to Salir's question, which brings
  // the same refusal; then Cancel; then No.
  desktop.Answer(MsgResult::OK, "Ya se registró el dato.");
  desktop.Answer(MsgResult::Yes, "¿El formulario ha sido modificado, desea guardar los cambios?");
  desktop.Answer(MsgResult::OK, "Ya se registró el dato.");
  desktop.Answer(MsgResult::Cancel, "¿El formulario ha sido modificado, desea guardar los cambios?");
  desktop.Answer(MsgResult::No, "¿El formulario ha sido modificado, desea guardar los cambios?");
  std::string razon;
  Entrada("301", [&](forms::Form& f) {
    Empresa(f, "06", kRucAlfa, "SEGUNDO SA", "60000");
    forms::user::Click(Boton(f, 0));
    forms::user::Click(Boton(f, 1));  // Yes: the same refusal, and the dialog stays
    forms::user::Click(Boton(f, 1));  // Cancel
    // Cancel keeps what was typed, read here before the last Salir.
    razon = Caja(f, "TxtRazon").Text();
    forms::user::Click(Boton(f, 1));  // No
  });
  EXPECT_EQ(razon, "SEGUNDO SA");
  // The stored row keeps its first name and balance.
  EXPECT_EQ(Filas("301"), std::vector<std::string>{"6|" + std::string(kRucAlfa) + "|PRIMERO SA|50000"});
  EXPECT_TRUE(desktop.AllUsed());
}

// Yes to Salir's question saves the typed entry even though Grabar was never pressed.
TEST_F(EntradaContrapartesTest, SalirWithYesSavesANewRow) {
  desktop.Answer(MsgResult::Yes, "¿El formulario ha sido modificado, desea guardar los cambios?");
  Entrada("303", [&](forms::Form& f) {
    Empresa(f, "06", kRucAlfa, "DUDOSO SA", "60000");
    forms::user::Click(Boton(f, 1));
  });
  EXPECT_EQ(Filas("303"), std::vector<std::string>{"6|" + std::string(kRucAlfa) + "|DUDOSO SA|60000"});
}

TEST_F(EntradaContrapartesTest, ModifyModeLocksTheKeyAndClosesAfterSaving) {
  Fila("304", 6, kRucAlfa, "DEUDOR SA", "50000");
  // A column without a value shows as an empty field.
  ctx.dbDatos.Execute("UPDATE TMPF917CASEF SET des_razon=NULL");
  bool tipoLibre = true, numeroLibre = true;
  std::string numero, razon, saldo;
  // Opened with action 2 and a row's key (type code 6 and the number), as the list tests show it
  // hands to a modify.
  const auto resultado = Entrada(
      "304",
      [&](forms::Form& f) {
        tipoLibre = f.Get<forms::ComboBox>("cboDocumento").Enabled();
        numeroLibre = Caja(f, "TxtNumDoc").Enabled();
        numero = Caja(f, "TxtNumDoc").Text();
        razon = Caja(f, "TxtRazon").Text();
        saldo = Caja(f, "txtSaldo").Text();
        Escribe(f, "TxtRazon", "DEUDOR NUEVO SA");
        Caja(f, "txtSaldo").SetText("70000");
        // Only Grabar is pressed: in this mode the dialog closes after saving, so no Salir
        // follows.
        forms::user::Click(Boton(f, 0));
      },
      2, "6", kRucAlfa);
  EXPECT_FALSE(tipoLibre);
  EXPECT_FALSE(numeroLibre);
  EXPECT_EQ(numero, kRucAlfa);
  // The NULL name set above reaches the field as empty text.
  EXPECT_EQ(razon, "");
  EXPECT_EQ(saldo, "50000");
  // The dialog hands the new balance back to its caller as text.
  EXPECT_EQ(resultado, shell::RouterResult(std::string("70000")));
  EXPECT_EQ(Filas("304"), std::vector<std::string>{"6|" + std::string(kRucAlfa) + "|DEUDOR NUEVO SA|70000"});
}

TEST_F(EntradaContrapartesTest, AnApostropheInANameIsJustText) {
  Entrada("301", [&](forms::Form& f) {
    // The apostrophe is stored and read back as a plain character.
    Empresa(f, "00", "X1", "D'ONOFRIO SA", "20000");
    forms::user::Click(Boton(f, 0));
    forms::user::Click(Boton(f, 1));
  });
  EXPECT_EQ(Filas("301"), std::vector<std::string>{"0|X1|D'ONOFRIO SA|20000"});
}

}  // namespace
}  // namespace zev::balance::testing
