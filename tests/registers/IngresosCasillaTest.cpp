// The entries behind the box lists, opened through the router as their lists open them: the
// checks in their order, the stored forms, the duplicate key by Grabar and by Salir, the modify
// mode and a row that has vanished, and a key holding an apostrophe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/family/DataControl.h"
#include "registers/ListasCasillaTesting.h"
#include "shell/IngresoDetalle.h"

namespace zev::registers::testing {
namespace {

using forms::MsgResult;

// Fixture for the box-list entries: Nueva types and saves one new row, and Empresas reads back
// what the company entries stored.
class IngresosTest : public ListasCasillaTest {
 protected:
  // A new row typed in `clave` and saved; the messages expected are queued by the caller.
  void Nueva(const char* clave, const Usuario& teclea) {
    // Opens the entry as the new-row tests open it, with mode 1 and four empty key values; the
    // caller queues every message expected from the typing and the save.
    Entrada(
        clave,
        [&](forms::Form& e) {
          teclea(e);
          forms::user::Click(Boton(e, 0));
          // If the save or one of its checks has closed the form, there is nothing left to leave.
          if (!e.IsLoaded()) return;
          // Salir leaves a refused entry without saving it.
          if (dynamic_cast<shell::IngresoDetalle&>(e).bModificado)
            desktop.Answer(MsgResult::No, kPregunta);
          // The leave question is only asked while bModificado is set, and the No queued above
          // lets the form close without saving.
          forms::user::Click(Boton(e, 1));
        },
        1, {"", "", "", ""});
  }
  // The stored company rows, each as one pipe-joined string, sorted by casilla then RUC, so that
  // equal lists compare equal.
  std::vector<std::string> Empresas() {
    return Filas("TMPF917DETVAR", {"casilla", "nro_ruc", "des_razon", "monto", "cnumero"}, "casilla, nro_ruc");
  }
};

// Each case queues an OK for only its own message, and AllUsed at the end requires every message
// to have been shown. A case passes only if every earlier check lets it through, so the cases
// follow the order of the checks: an empty RUC, a bad number, a number not starting with 20, the
// declarant's own RUC, and a name of blanks only.
TEST_F(IngresosTest, TheCompanyChecksRunInTheirOrder) {
  struct Caso {
    const char* ruc;
    const char* razon;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"", "EMPRESA", "Registre el número de RUC"},
      {"20111111113", "EMPRESA", "Número de RUC es Invalido"},
      {"10123456781", "EMPRESA", "Número de RUC es Invalido. Debe empezar con 20"},
      {kRucAlfa, "EMPRESA", "El número de RUC no debe ser igual al del declarante."},
      {"20111111112", "   ", "Ingrese la Razón Social"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensaje);
    desktop.Answer(MsgResult::OK, c.mensaje);
    Nueva("frmDetEmpresasReorg", [&](forms::Form& e) {
      Escribe(e, "TxtNumDoc", c.ruc);
      Escribe(e, "TxtRazon", c.razon);
    });
    // Every refusal is shown under the entry's own title.
    EXPECT_EQ(desktop.Messages().back().title, "Registro Empresa Reorganizada");
  }
  // No case got past its check, so nothing was stored.
  EXPECT_TRUE(Empresas().empty());
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(IngresosTest, ACompanyIsStoredUpperCasedWithoutAmountAndItsRucOnlyOnce) {
  bool abierta = false;
  std::string ruc = "?", razon = "?";
  Entrada(
      "frmDetEmpresasReorg",
      [&](forms::Form& e) {
        Escribe(e, "TxtNumDoc", "20111111112");
        Escribe(e, "TxtRazon", "empresa sac");
        // The name turns upper case as it is typed, before any save.
        EXPECT_EQ(Caja(e, "TxtRazon").Text(), "EMPRESA SAC");
        forms::user::Click(Boton(e, 0));
        // A save that succeeds keeps the entry open and empties both fields for the next row; the
        // checks on the two fields further down confirm this.
        abierta = e.IsLoaded();
        ruc = Caja(e, "TxtNumDoc").Text();
        razon = Caja(e, "TxtRazon").Text();
        // The same company again: refused by Grabar, and by Salir's Yes.
        Escribe(e, "TxtNumDoc", "20111111112");
        Escribe(e, "TxtRazon", "OTRO NOMBRE");
        // The same RUC again: Grabar refuses it as a duplicate and stores nothing.
        desktop.Answer(MsgResult::OK, kDuplicado);
        forms::user::Click(Boton(e, 0));
        // Salir asks whether to save; Yes tries Grabar again, gets the same duplicate refusal and
        // leaves the form open with what was typed.
        desktop.Answer(MsgResult::Yes, kPregunta);
        desktop.Answer(MsgResult::OK, kDuplicado);
        forms::user::Click(Boton(e, 1));
        EXPECT_TRUE(e.IsLoaded());
        EXPECT_EQ(Caja(e, "TxtRazon").Text(), "OTRO NOMBRE");
        // No drops the refused row and closes the entry.
        desktop.Answer(MsgResult::No, kPregunta);
        forms::user::Click(Boton(e, 1));
      },
      1, {"", "", ""});
  EXPECT_TRUE(abierta);
  EXPECT_EQ(ruc, "");
  EXPECT_EQ(razon, "");
  // One row only: casilla 278, the name upper-cased, no amount and the cnumero 000000.
  EXPECT_EQ(Empresas(), std::vector<std::string>{"278|20111111112|EMPRESA SAC|<null>|000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

// The row to modify is gone: the key stays locked and empty, and saving shows the first check
// with the focus left where it is.
TEST_F(IngresosTest, ModifyingAVanishedRowShowsTheFirstCheckAndLeavesTheFocus) {
  struct Caso {
    const char* clave;
    std::vector<std::string> datos;
    const char* llave;
    const char* monto;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"frmDetEmpresasReorg", {"", "20999999990"}, "TxtNumDoc", "TxtRazon", "Registre el número de RUC"},
      {"frmDetInverAmazoniaIng", {"", "20999999990"}, "TxtNumDoc", "txtMontoInv", "Registre el número de RUC"},
      {"frmDetalleFuenteExt", {"", "9023"}, "cboPais", "TxtMtoImpuesto", "Seleccione el país "},
      {"frmDetalleCredReinversIng", {"1", "27360", "1998", "5"}, "cboNorma", "TxtMtoRetenido",
       "Seleccione el tipo de norma "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    // Queued in the order they come: first the refusal from the save, then the leave question,
    // which appears because the amount was typed.
    desktop.Answer(MsgResult::OK, c.mensaje);
    desktop.Answer(MsgResult::No, kPregunta);
    // Mode 2 with a first key value that is empty, so no stored row matches it; the form still
    // opens and still locks its key.
    Entrada(
        c.clave,
        [&](forms::Form& e) {
          // The key field cannot be edited in modify mode, and its background shows that it is
          // locked.
          auto& llave = e.Get<forms::Control>(c.llave);
          EXPECT_FALSE(llave.Enabled());
          EXPECT_EQ(llave.BackColor(), forms::colors::ButtonFace);
          // A locked combo key has no selection, because there was no row to select from.
          if (auto* lista = dynamic_cast<forms::ComboBox*>(&llave)) {
            EXPECT_EQ(lista->ListIndex(), -1);
          }
          // The amount alone is filled in, so the first check, on the key, is the one that refuses
          // the save.
          Escribe(e, c.monto, "12");
          forms::user::Click(Boton(e, 0));
          EXPECT_TRUE(e.IsLoaded());
          // A refused save leaves the focus on the button instead of moving it to the field that
          // failed.
          EXPECT_EQ(e.ActiveControl(), &Boton(e, 0));  // where the click left it
          forms::user::Click(Boton(e, 1));
        },
        2, c.datos, "136");
  }
  // None of the saves stored a company row.
  EXPECT_TRUE(Empresas().empty());
  EXPECT_TRUE(desktop.AllUsed());
}

// Every text field marks a change with any key, moves on with Enter and takes nothing pasted.
TEST_F(IngresosTest, TheFieldsMarkEveryKeyMoveOnWithEnterAndTakeNothingPasted) {
  struct Caso {
    const char* clave;
    std::vector<const char*> campos;  // in their order: Enter moves to the next
    int ayuda;
  };
  const Caso casos[] = {
      {"frmDetEmpresasReorg", {"TxtNumDoc", "TxtRazon"}, 0},
      {"frmDetInverAmazoniaIng", {"TxtNumDoc", "TxtRazon", "txtMontoInv"}, 1045},
      {"frmDetalleFuenteExt", {"TxtMtoImpuesto"}, 1032},
      {"frmDetalleCredReinversIng", {"txtNumero", "txtAnno", "txtArt", "TxtMtoRetenido"}, 1032},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    Entrada(
        c.clave,
        [&](forms::Form& e) {
          // Each entry has its own help context: 0 for the company entry, 1045 and 1032 for the
          // others.
          EXPECT_EQ(e.HelpContextID, c.ayuda);
          auto& ingreso = dynamic_cast<shell::IngresoDetalle&>(e);
          for (std::size_t i = 0; i < c.campos.size(); ++i) {
            SCOPED_TRACE(c.campos[i]);
            auto& caja = Caja(e, c.campos[i]);
            // The flag is cleared before each field, so the test checks the change made by that
            // field's own key.
            ingreso.bModificado = false;
            // The field refuses the "*" and stays empty, but the key still counts as a change.
            Escribe(e, c.campos[i], "*");
            EXPECT_EQ(caja.Text(), "");
            EXPECT_TRUE(ingreso.bModificado);
            // Shift+Insert and a right mouse press each clear the clipboard once, so there is
            // never anything to paste.
            const int antes = desktop.ClipboardClears();
            forms::user::PressKey(caja, forms::keys::Insert, forms::shift::Shift);
            forms::user::MouseDown(caja, forms::mouse::Right);
            EXPECT_EQ(desktop.ClipboardClears(), antes + 2);
            // Enter moves the focus on and types nothing into the field.
            forms::user::PressKey(caja, forms::keys::Return);
            EXPECT_EQ(caja.Text(), "");
            // The last field hands the focus to the action button.
            const char* siguiente = i + 1 < c.campos.size() ? c.campos[i + 1] : "cmdAccion";
            EXPECT_EQ(e.ActiveControl() ? e.ActiveControl()->Name() : "", siguiente);
          }
          // The flag is still set from the keys above, so leaving asks the question, and No drops
          // the entry.
          desktop.Answer(MsgResult::No, kPregunta);
          forms::user::Click(Boton(e, 1));
        },
        1, {"", "", "", ""}, "136");
  }
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(IngresosTest, AnInvestmentIsStoredAsTheDigitsOfItsAmount) {
  struct Caso {
    const char* ruc;
    const char* monto;
    const char* mensaje;  // none: stored
    const char* guardado;
  };
  // Leading zeros are dropped, so 000150 is stored as 150, and twelve digits are kept whole. An
  // amount of only zeros and an empty amount are refused, and so is the declarant's RUC. A RUC
  // starting with 10 is accepted here, although the company entry refuses it.
  const Caso casos[] = {
      {"20111111112", "000150", nullptr, "150"},
      {"20600000013", "999999999999", nullptr, "999999999999"},
      {"20999999990", "000", "El monto invertido debe ser mayor a 0.", nullptr},
      {"20999999990", "", "Registre el monto invertido.", nullptr},
      {kRucAlfa, "5", "El Número de RUC no puede ser igual al del declarante", nullptr},
      {"10123456781", "5", nullptr, "5"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.ruc) + " " + c.monto);
    if (c.mensaje) desktop.Answer(MsgResult::OK, c.mensaje);
    Nueva("frmDetInverAmazoniaIng", [&](forms::Form& e) {
      Escribe(e, "TxtNumDoc", c.ruc);
      Escribe(e, "TxtRazon", "INVERSORA");
      Escribe(e, "txtMontoInv", c.monto);
    });
    // Rows are looked up by their RUC under casilla 150, which means a refused case must leave no
    // row at all.
    const auto filas = ctx.dbDatos.Query("SELECT monto FROM TMPF917DETVAR WHERE casilla='150' AND nro_ruc=?", {c.ruc});
    if (c.guardado) {
      ASSERT_FALSE(filas.Empty());
      EXPECT_EQ(filas.First()[0].Text(), c.guardado);
    } else {
      EXPECT_TRUE(filas.Empty());
    }
  }
  // Opened again, the amount shows as stored.
  std::string monto;
  // Opened again in mode 2 with the first case's RUC as its key.
  Entrada(
      "frmDetInverAmazoniaIng",
      [&](forms::Form& e) {
        monto = Caja(e, "txtMontoInv").Text();
        forms::user::Click(Boton(e, 1));
      },
      2, {"", "20111111112"});
  EXPECT_EQ(monto, "150");
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(IngresosTest, TheForeignTaxEntryOffersNoHomeCountryAndStoresTheCountrysCode) {
  int peru = 0;
  desktop.Answer(MsgResult::OK, "Seleccione el país ");
  Entrada(
      "frmDetalleFuenteExt",
      [&](forms::Form& e) {
        const auto& paises = e.Get<forms::ComboBox>("cboPais");
        // Counts the entries whose code, the trimmed last ten characters, is 9589; the test
        // expects there to be none.
        for (int i = 0; i < paises.ListCount(); ++i) peru += rt::Trim(rt::Right(paises.List(i), 10)) == "9589";
        // Typed with leading zeros, the amount is stored as 1500.
        Escribe(e, "TxtMtoImpuesto", "0001500");
        // No country has been chosen yet, so this save shows the message queued before the entry
        // was opened.
        forms::user::Click(Boton(e, 0));
        Elige(e, "cboPais", "9023");
        forms::user::Click(Boton(e, 0));
        // A country chosen alone is no change.
        Elige(e, "cboPais", "9063");
        forms::user::Click(Boton(e, 1));
      },
      1, {"", ""});
  EXPECT_EQ(peru, 0);
  // A single row: casilla 123, country code 9023, the amount without its zeros, and cnumero
  // 000000.
  EXPECT_EQ(Filas("TMPF917RTAFTEEXT", {"casilla", "cod_pais", "mto_impuesto", "cnumero"}, "cod_pais"),
            std::vector<std::string>{"123|9023|1500|000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(IngresosTest, TheCreditYearRunsFrom1950To2005) {
  struct Caso {
    const char* anno;
    bool aceptado;
  };
  // Both ends, 1950 and 2005, are accepted; 1949 and 2006 fall outside the range, and the
  // two-digit 98 is refused as well.
  const Caso casos[] = {{"1949", false}, {"2006", false}, {"98", false}, {"1950", true}, {"2005", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.anno);
    if (!c.aceptado) desktop.Answer(MsgResult::OK, "Registre correctamente el año de la norma.");
    Entrada(
        "frmDetalleCredReinversIng",
        [&](forms::Form& e) {
          Elige(e, "cboNorma", "1");
          Escribe(e, "txtNumero", "27360");
          Escribe(e, "txtAnno", c.anno);
          Escribe(e, "txtArt", "1");
          Escribe(e, "TxtMtoRetenido", "10");
          forms::user::Click(Boton(e, 0));
          // A refused save leaves the entry marked as changed, so Salir asks the question and is
          // answered No. After an accepted save the fields are cleared and Salir asks nothing.
          if (!c.aceptado) {
            EXPECT_EQ(desktop.Messages().back().title, "Detalle Otros Créditos sin Derecho a Devolución");
            desktop.Answer(MsgResult::No, kPregunta);
          }
          forms::user::Click(Boton(e, 1));
        },
        1, {"", "", "", ""}, "125");
  }
  // Only the two accepted years were stored.
  EXPECT_EQ(Filas("TMPF917CREDITOS", {"anho_norma"}, "anho_norma"), (std::vector<std::string>{"1950", "2005"}));
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(IngresosTest, AnArticleWithAnApostropheIsStoredListedModifiedAndDeleted) {
  std::string numero;
  Entrada(
      "frmDetalleCredReinversIng",
      [&](forms::Form& e) {
        Elige(e, "cboNorma", "1");
        Escribe(e, "txtNumero", "12'3");
        // The number field drops the apostrophe, so 12'3 is kept as 123, while the article keeps
        // A'1 as it was typed.
        numero = Caja(e, "txtNumero").Text();
        Escribe(e, "txtAnno", "2004");
        Escribe(e, "txtArt", "A'1");
        Escribe(e, "TxtMtoRetenido", "500");
        forms::user::Click(Boton(e, 0));
        forms::user::Click(Boton(e, 1));
      },
      1, {"", "", "", ""}, "136");
  EXPECT_EQ(numero, "123");
  const auto credito = [this] {
    return Filas("TMPF917CREDITOS", {"casilla", "tip_norma", "num_norma", "anho_norma", "art_norma", "mto_credito"},
                 "casilla");
  };
  // The article is stored with its apostrophe.
  EXPECT_EQ(credito(), std::vector<std::string>{"136|1|123|2004|A'1|500"});

  std::string articulo;
  std::vector<std::string> bloqueados;
  // Queued for the delete button of the list further down.
  desktop.Answer(MsgResult::Yes, "¿ Esta seguro de eliminar el registro ? ");
  Lista("frmAnexo136", "frmLstDetalleCredReinvers", [&](forms::Form& f) {
    // The list's grid shows the article, apostrophe included, in column 3 of its first row.
    articulo = f.Get<forms::Grid>("grdDetalleCasilla").CellText(0, 3);
    desktop.OnModal("frmDetalleCredReinversIng", [&](forms::Form& e) {
      // Collects every key field that is locked in modify mode; all four are expected.
      for (const char* c : {"cboNorma", "txtNumero", "txtAnno", "txtArt"})
        if (!e.Get<forms::Control>(c).Enabled()) bloqueados.push_back(e.Get<forms::Control>(c).Name());
      EXPECT_EQ(Caja(e, "txtArt").Text(), "A'1");
      auto& monto = Caja(e, "TxtMtoRetenido");
      forms::user::Focus(monto);
      while (!monto.Text().empty()) forms::user::PressKey(monto, forms::keys::Back);
      forms::user::Type(monto, "750");
      forms::user::Click(Boton(e, 0));
    });
    // Button 1 of the list opens the entry handled above. The row it saved is found by its key
    // with the apostrophe and now holds 750.
    forms::user::Click(Boton(f, 1));
    EXPECT_EQ(credito(), std::vector<std::string>{"136|1|123|2004|A'1|750"});
    // Button 2 of the list deletes the row once the queued question is answered Yes.
    forms::user::Click(Boton(f, 2));
  }, "136");
  EXPECT_EQ(articulo, "A'1");
  EXPECT_EQ(bloqueados, (std::vector<std::string>{"cboNorma", "txtNumero", "txtAnno", "txtArt"}));
  EXPECT_TRUE(credito().empty());
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers::testing
