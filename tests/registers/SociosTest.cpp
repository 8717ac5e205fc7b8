// The principal partners register, opened through the router on a new declaration: the rules
// of each type of partner, the checks in their order, the stored forms, the limit of the list
// and the modify mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/User.h"
#include "registers/Ventanas.h"
#include "runtime/Format.h"
#include "runtime/Text.h"
#include "shell/InstalledContext.h"
#include "shell/ModObjetos.h"
#include "support/Contribuyente.h"

namespace zev::registers {
namespace {

using forms::MsgResult;
using ::zev::testing::kRucDemostracion;
// The tests queue answers and check messages by these exact texts, so each must match what the
// dialog shows; kCaptionSocios is the title that every message here is expected to carry.
constexpr const char* kCaptionSocios = "Registro de Principales Socios";
constexpr const char* kPreguntaSocios = "¿El formulario ha sido modificado, desea guardar los cambios?";
constexpr const char* kDuplicadoSocios = "Ya se registró el dato.";
constexpr const char* kIncompleto =
    "Debe consignar toda la información del principal socio, asociado, participacionista u otros.";
constexpr const char* kOrden =
    "La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor que la fecha de "
    "nacimiento.";
constexpr const char* kMayor = "El Porcentaje no puede ser mayor a 100%.";

// Fixture for the partners dialog. SetUp prepares the declaration, and Abre opens the dialog with
// a handler that acts as the user. The static helpers drive single controls, while Filas and
// Inserta read and seed the table directly.
class SociosTest : public shell::testing::InstalledContextTest {
 protected:
  using Usuario = std::function<void(forms::Form&)>;

  void SetUp() override {
    // The base SetUp runs first so ctx is ready. The period 2005 and form 0917 are set before the
    // windows are registered, and Inserta writes the same two values so its rows belong to this
    // declaration.
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    RegistraVentanas(ctx);
  }
  // The handler is registered before AbreFormulario so it runs as the user while the dialog is
  // shown. accion 1 opens a blank entry; 2 opens the stored row named by fila as type, document
  // type and number. The default of three empty strings fits the new mode.
  void Abre(int accion, const Usuario& usuario, const std::vector<std::string>& fila = {"", "", ""}) {
    desktop.OnModal("frmDetalleSocios", usuario);
    shell::ModObjetos::AbreFormulario(ctx, kRucDemostracion, static_cast<std::int16_t>(accion), "frmDetalleSocios",
                                      "", "", false, "", fila);
  }

  // What the user does.
  static forms::ComboBox& Lista(forms::Form& f, const char* nombre) { return f.Get<forms::ComboBox>(nombre); }
  // An index of -1 reads an unindexed control; the fixed indexes used by Nombre and Porcentaje are
  // passed as they stand.
  static forms::TextBox& Caja(forms::Form& f, const char* nombre, int index = -1) {
    return f.Get<forms::TextBox>(nombre, index);
  }
  static forms::TextBox& Numero(forms::Form& f) { return Caja(f, "txtNumDoc"); }
  static forms::TextBox& Nombre(forms::Form& f) { return Caja(f, "TxtAccion", 10); }
  static forms::TextBox& Porcentaje(forms::Form& f) { return Caja(f, "TxtValor", 265); }
  static forms::MaskedEdit& Fecha(forms::Form& f, const char* nombre) { return f.Get<forms::MaskedEdit>(nombre); }
  // Chooses the item whose code, at its start or (`alFinal`) its end, is `codigo`.
  static void Elige(forms::Form& f, const char* lista, const std::string& codigo, bool alFinal) {
    auto& combo = Lista(f, lista);
    for (int i = 0; i < combo.ListCount(); ++i) {
      const std::string item = combo.List(i);
      // The type and country lists carry their code in the last ten characters and the document
      // list in the first two. Both are trimmed before comparing, so "04" matches an item whose
      // tail is "04" padded with spaces.
      if (rt::Trim(alFinal ? rt::Right(item, 10) : rt::Left(item, 2)) == codigo) return forms::user::Choose(combo, i);
    }
    // FAIL only returns from this helper, so the caller goes on with its next step and the test is
    // reported failed at the end.
    FAIL() << lista << " sin " << codigo;
  }
  static void Tipo(forms::Form& f, const std::string& codigo) { Elige(f, "cboTipoSocio240", codigo, true); }
  static void Documento(forms::Form& f, const std::string& codigo) { Elige(f, "CmbTipDoc245", codigo, false); }
  static void Pais(forms::Form& f, const std::string& codigo) { Elige(f, "cboPais260", codigo, true); }
  // Focuses before typing, as a user would, so the box's focus and key events run in that order.
  static void Escribe(forms::Control& caja, const std::string& texto) {
    forms::user::Focus(caja);
    forms::user::Type(caja, texto);
  }
  // A date typed from the box's first place, wherever the caret was left.
  static void Escribe(forms::MaskedEdit& caja, const std::string& digitos) {
    forms::user::Focus(caja);
    caja.SetSelStart(0);
    forms::user::Type(caja, digitos);
  }
  // Empties the box by pressing Back until no text is left, so each deletion goes through the
  // box's key handling; an already empty box gets no key.
  static void Vacia(forms::TextBox& caja) {
    forms::user::Focus(caja);
    while (!caja.Text().empty()) forms::user::PressKey(caja, forms::keys::Back);
  }
  // cmdAccion is an indexed pair: index 0 saves and index 1 leaves.
  static void Grabar(forms::Form& f) { forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", 0)); }
  static void Salir(forms::Form& f) { forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", 1)); }

  // A partner not resident abroad, type "04": what it needs besides its type.
  static void Extranjero(forms::Form& f, const std::string& numero, const std::string& porcentaje) {
    Tipo(f, "04");
    Escribe(Numero(f), numero);
    Escribe(Nombre(f), "ANDES HOLDING");
    Pais(f, "9249");
    Escribe(Porcentaje(f), porcentaje);
    // The joining date goes into MaskEdBox2 and is stored as 2004-01-01. No birth date is typed,
    // since MaskEdBox1 is disabled for type 04.
    Escribe(Fecha(f, "MaskEdBox2"), "01012004");
  }

  // The rows as "type|document|number|name|birth|country|percentage|joining|check", Null as <null>.
  std::vector<std::string> Filas() {
    std::vector<std::string> filas;
    // Ordered by type and then number, so the expected lists do not depend on insertion order.
    for (const auto& r : ctx.dbDatos.Query("SELECT * FROM TMPF917SOCIOS ORDER BY tipo_socio, nro_doc_socio")) {
      std::string fila;
      // Columns starting with "fec_" are printed as yyyy-mm-dd. Null prints <null> while empty
      // text prints nothing, which tells a Null birth date apart from the empty country in
      // "05|99|...|2005-01-01||10|...".
      for (const char* c : {"tipo_socio", "tipo_doc_socio", "nro_doc_socio", "des_nom_razon", "fec_nac_socio",
                            "cod_pais", "porcentaje", "fec_cosnt_socio", "cnumero"})
        fila += (fila.empty() ? "" : "|") + (r[c].IsNull()             ? std::string("<null>")
                                             : rt::Left(c, 4) == "fec_" ? rt::Format(r[c].Date(), "yyyy-mm-dd")
                                                                        : r[c].Text());
      filas.push_back(fila);
    }
    return filas;
  }
  // Every seeded row has the name SOCIO, percentage 5, joining date 2001-02-03 and cnumero 000000.
  // A null nacimiento or pais is stored as Null, not as empty text.
  void Inserta(const char* tipo, int documento, const std::string& numero, const char* nacimiento, const char* pais) {
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917SOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio,"
        " nro_doc_socio, des_nom_razon, fec_nac_socio, cod_pais, porcentaje, fec_cosnt_socio, cnumero)"
        " VALUES (6, ?, '2005', '0917', ?, ?, ?, 'SOCIO', ?, ?, '5', '2001-02-03', '000000')",
        {kRucDemostracion, tipo, documento, numero, nacimiento ? db::Value(nacimiento) : db::Value(),
         pais ? db::Value(pais) : db::Value()});
  }
};

TEST_F(SociosTest, TheConsolidatedPartnersAreOneFixedRowAndTheirKeyIsTakenOnce) {
  // Answers are used in this order. The second save meets the duplicate key. The first Salir asks,
  // and Yes tries to save, meets the duplicate again and keeps the dialog open. The second Salir
  // is answered No and closes without saving.
  desktop.Answer(MsgResult::OK, kDuplicadoSocios);
  desktop.Answer(MsgResult::Yes, kPreguntaSocios);
  desktop.Answer(MsgResult::OK, kDuplicadoSocios);
  desktop.Answer(MsgResult::No, kPreguntaSocios);
  std::string fijos, documento;
  std::vector<bool> abiertos;
  int ayuda = 0;
  Abre(1, [&](forms::Form& f) {
    ayuda = f.HelpContextID;
    // Choosing type 05 fills the number, name and both dates with fixed values and picks document
    // 99.
    Tipo(f, "05");
    fijos = Numero(f).Text() + "|" + Nombre(f).Text() + "|" + Fecha(f, "MaskEdBox1").Text() + "|" +
            Fecha(f, "MaskEdBox2").Text();
    documento = rt::Left(Lista(f, "CmbTipDoc245").Text(), 2);
    for (auto* c : std::initializer_list<forms::Control*>{&Numero(f), &Nombre(f), &Fecha(f, "MaskEdBox1"),
                                                          &Fecha(f, "MaskEdBox2"), &Lista(f, "cboPais260")})
      abiertos.push_back(c->Enabled());
    Escribe(Porcentaje(f), "10");
    Grabar(f);
    abiertos.push_back(f.IsLoaded());
    Tipo(f, "05");
    Escribe(Porcentaje(f), "10");
    Grabar(f);
    Salir(f);
    abiertos.push_back(f.IsLoaded());
    Salir(f);
  });
  EXPECT_EQ(ayuda, 1048);
  EXPECT_EQ(fijos, "000000000000|CONSOLIDADO OTROS SOCIOS|01/01/2005|01/01/2005");
  EXPECT_EQ(documento, "99");
  // The five filled controls are disabled. The dialog is still loaded after the first save and
  // after the exit answered Yes.
  EXPECT_EQ(abiertos, (std::vector<bool>{false, false, false, false, false, true, true}));
  // Only the first save wrote a row. The country of a consolidated row is empty text, not Null.
  EXPECT_EQ(Filas(), std::vector<std::string>{
                         "05|99|000000000000|CONSOLIDADO OTROS SOCIOS|2005-01-01||10|2005-01-01|000000"});
  const auto clave = ctx.dbDatos.Query("SELECT tip_doc_d, doc_id_d, periodo, formulario FROM TMPF917SOCIOS").First();
  // The row key joins document type 6, the demonstration RUC, and the period and form set in
  // SetUp.
  EXPECT_EQ(clave[0].Text() + clave[1].Text() + clave[2].Text() + clave[3].Text(), "62010007097020050917");
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(SociosTest, EachRefusalShowsItsMessageUnderTheCaptionAndSavesNothing) {
  // One refusal: what the user does, the messages expected in order (each answered OK), and the
  // control left focused after saving.
  struct Caso {
    const char* nombre;
    Usuario entrada;
    std::vector<std::string> mensajes;  // while typing, then on Grabar
    const char* foco;                   // after Grabar: a check that moves no focus leaves it on the button
  };
  const auto persona = [](const char* documento, const char* numero) {
    return [=](forms::Form& f) {
      Tipo(f, "01");
      Documento(f, documento);
      Escribe(Numero(f), numero);
      Escribe(Nombre(f), "PEREZ JUAN");
      Escribe(Porcentaje(f), "10");
      Escribe(Fecha(f, "MaskEdBox2"), "01012004");
    };
  };
  const auto empresa = [](const char* numero) {
    return [=](forms::Form& f) {
      Tipo(f, "02");
      Escribe(Numero(f), numero);
      Escribe(Nombre(f), "COMERCIAL SA");
      Escribe(Porcentaje(f), "10");
      Escribe(Fecha(f, "MaskEdBox2"), "01012004");
    };
  };
  const auto consolidado = [](const char* porcentaje) {
    return [=](forms::Form& f) {
      Tipo(f, "05");
      Escribe(Porcentaje(f), porcentaje);
    };
  };
  // Each case lists its messages in the order they appear. For example, 100.5 is refused both as
  // typed and on saving, so kMayor appears twice, while 0 is refused only on saving.
  const Caso casos[] = {
      {"vacío", [](forms::Form&) {}, {"La fecha en que se constituye como socio no es Válida."}, "MaskEdBox2"},
      {"99 bajo 01",
       [](forms::Form& f) {
         Tipo(f, "01");
         Documento(f, "99");
       },
       {"El tipo de documento es inválido."},
       "cmdAccion"},
      {"DNI de 7", persona("01", "1234567"), {"El DNI debe ser de 8 dígitos."}, "txtNumDoc"},
      {"el propio RUC", empresa(kRucDemostracion), {"El RUC no puede ser igual al RUC del Contribuyente."},
       "cmdAccion"},
      {"RUC errado", empresa("20100100100"), {"El RUC no es Válido."}, "txtNumDoc"},
      {"04 sin número",
       [](forms::Form& f) {
         Extranjero(f, "", "10");
       },
       {kIncompleto},
       "cboTipoSocio240"},
      {"04 sin país",
       [](forms::Form& f) {
         Tipo(f, "04");
         Escribe(Numero(f), "A1");
         Escribe(Nombre(f), "ANDES HOLDING");
         Escribe(Porcentaje(f), "10");
         Escribe(Fecha(f, "MaskEdBox2"), "01012004");
       },
       {kIncompleto},
       "cboTipoSocio240"},
      {"nacido tras constituir",
       [&](forms::Form& f) {
         persona("01", "12345678")(f);
         Vacia(Porcentaje(f));
         Escribe(Porcentaje(f), "10");
         // The joining date filled in by persona is blanked back to its mask before the dates are
         // typed. Birth 15/06/1980 and joining 01/01/1975 then give kOrden once while typing and
         // once more on Grabar.
         Fecha(f, "MaskEdBox2").SetMaskedText("__/__/____");
         Escribe(Fecha(f, "MaskEdBox1"), "15061980");
         Escribe(Fecha(f, "MaskEdBox2"), "01011975");
       },
       {kOrden, kOrden},
       "cmdAccion"},
      // Today is 15/03/2006 on the test's clock: the box refuses the date once typed over the one
      // there, then the check of 1850 to today.
      {"constituido mañana",
       [&](forms::Form& f) {
         persona("01", "12345678")(f);
         Escribe(Fecha(f, "MaskEdBox1"), "15061980");
         Escribe(Fecha(f, "MaskEdBox2"), "10102006");
       },
       {"La Fecha no es Válida.", "La Fecha en que se constituye como socio no es Válida."},
       "MaskEdBox2"},
      {"más de 100", consolidado("100.5"), {kMayor, kMayor}, "cmdAccion"},
      {"cero", consolidado("0"), {"El Porcentaje no puede ser 0%."}, "cmdAccion"},
  };
  // Each case queues one OK per expected message before opening. Messages are counted from antes,
  // so those of earlier cases are left out.
  for (const auto& c : casos) {
    for (const auto& m : c.mensajes) desktop.Answer(MsgResult::OK, m);
    const auto antes = desktop.Messages().size();
    std::string foco;
    Abre(1, [&](forms::Form& f) {
      c.entrada(f);
      Grabar(f);
      // The focus is read while the dialog is still loaded.
      foco = f.ActiveControl() ? f.ActiveControl()->Name() : "";
      EXPECT_TRUE(f.IsLoaded()) << c.nombre;
      // Unload closes without the save question. No answer to kPreguntaSocios is queued, so an
      // asked question would break the message count below.
      f.Unload();
    });
    // ASSERT ends the test on a wrong count, since the loop below would then check the wrong
    // messages.
    ASSERT_EQ(desktop.Messages().size(), antes + c.mensajes.size()) << c.nombre;
    for (auto i = antes; i < desktop.Messages().size(); ++i) {
      EXPECT_EQ(desktop.Messages()[i].title, kCaptionSocios) << c.nombre;
      EXPECT_EQ(desktop.Messages()[i].Icon(), forms::mb::Critical) << c.nombre;
    }
    EXPECT_EQ(foco, c.foco) << c.nombre;
  }
  // None of the refused entries left a row.
  EXPECT_TRUE(Filas().empty());
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(SociosTest, TheTypeOfPartnerDecidesTheDocumentTheCountryAndTheBirthDate) {
  struct Caso {
    const char* tipo;
    const char* documento;  // the code chosen with it
    bool bloqueada, listaHabilitada, pais, nacimiento;
    int largo;  // of the number
  };
  // Type 02 forces document 06 in a locked but enabled list and an 11-character number. Type 04
  // leaves no document in a disabled list, fills and enables the country list, and allows 15
  // characters. Type 05 forces 99 and allows 16. None of the three enables the birth date.
  const Caso casos[] = {
      {"02", "06", true, true, false, false, 11},
      {"04", "", true, false, true, false, 15},
      {"05", "99", true, true, false, false, 16},
  };
  for (const auto& c : casos) {
    Abre(1, [&](forms::Form& f) {
      Tipo(f, c.tipo);
      const auto& lista = Lista(f, "CmbTipDoc245");
      EXPECT_EQ(rt::Trim(rt::Left(lista.Text(), 2)), c.documento) << c.tipo;
      EXPECT_EQ(lista.Locked(), c.bloqueada) << c.tipo;
      EXPECT_EQ(lista.Enabled(), c.listaHabilitada) << c.tipo;
      EXPECT_EQ(Lista(f, "cboPais260").Enabled(), c.pais) << c.tipo;
      EXPECT_EQ(Lista(f, "cboPais260").ListCount() > 0, c.pais) << c.tipo;
      EXPECT_EQ(Fecha(f, "MaskEdBox1").Enabled(), c.nacimiento) << c.tipo;
      EXPECT_EQ(Numero(f).MaxLength(), c.largo) << c.tipo;
      f.Unload();
    });
  }
  // The RUC takes digits only; a partner abroad, letters and digits up to 15.
  std::string ruc, extranjero;
  Abre(1, [&](forms::Form& f) {
    Tipo(f, "02");
    // The letter and the dash are dropped, and the 13 remaining digits are cut at 11:
    // "20A100-70970999" gives 20100709709.
    Escribe(Numero(f), "20A100-70970999");
    ruc = Numero(f).Text();
    Tipo(f, "04");
    // The dash is dropped, letters are turned to upper case, and the 16 characters left are cut at
    // 15, losing the final 8.
    Escribe(Numero(f), "ab12-CD34EF56GH78");
    extranjero = Numero(f).Text();
    f.Unload();
  });
  EXPECT_EQ(ruc, "20100709709");
  EXPECT_EQ(extranjero, "AB12CD34EF56GH7");
}

TEST_F(SociosTest, APercentageIsStoredAsItsNumberWrittenBackAndAPartnerAbroadWithDocumentZero) {
  Abre(1, [&](forms::Form& f) {
    for (const auto& [numero, porcentaje] : {std::pair{"A1", "0.5"}, {"A2", "100.00"}, {"A3", "12.345"}}) {
      Extranjero(f, numero, porcentaje);
      Grabar(f);
    }
    // A second point is not taken.
    Escribe(Porcentaje(f), "1.2.5");
    EXPECT_EQ(Porcentaje(f).Text(), "1.25");
    f.Unload();
  });
  // The percentage is stored as its number's text: 0.5 becomes .5, 100.00 becomes 100 and 12.345
  // stays. Type 04 stores document 0 and a Null birth date. All three were saved in one dialog, so
  // a save in new mode leaves it open.
  EXPECT_EQ(Filas(), (std::vector<std::string>{"04|0|A1|ANDES HOLDING|<null>|9249|.5|2004-01-01|000000",
                                               "04|0|A2|ANDES HOLDING|<null>|9249|100|2004-01-01|000000",
                                               "04|0|A3|ANDES HOLDING|<null>|9249|12.345|2004-01-01|000000"}));
}

TEST_F(SociosTest, TheDialogClosesOnceTheListHoldsFortyNineRows) {
  // With 47 rows stored, the new one makes 48 and the dialog stays open. With 48 stored, the new
  // one makes 49 and the dialog closes itself. In both cases the pointer is back to the default
  // afterwards.
  for (const auto& [guardados, cierra] : {std::pair{47, false}, {48, true}}) {
    ctx.dbDatos.Execute("DELETE FROM TMPF917SOCIOS");
    // Rows go straight into the table with numbers N0, N1 and so on, so none clashes with NUEVO.
    for (int i = 0; i < guardados; ++i) Inserta("04", 0, "N" + std::to_string(i), nullptr, "9249");
    bool abierto = false;
    Abre(1, [&](forms::Form& f) {
      Extranjero(f, "NUEVO", "1");
      Grabar(f);
      abierto = f.IsLoaded();
      if (abierto) f.Unload();
    });
    EXPECT_EQ(abierto, !cierra) << guardados;
    EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
  }
}

TEST_F(SociosTest, ModifyLocksTheKeyAsksOnLeavingAndClosesAfterSaving) {
  // A type 01 row with document type 1, a birth date and a Null country.
  Inserta("01", 1, "12345678", "1970-05-04", nullptr);
  // In modify mode Salir asks even with nothing changed, and Cancel keeps the dialog open.
  desktop.Answer(MsgResult::Cancel, kPreguntaSocios);
  std::vector<bool> libres;
  std::string cargado;
  bool tras = true;
  Abre(
      2,
      [&](forms::Form& f) {
        for (const char* c : {"cboTipoSocio240", "CmbTipDoc245", "txtNumDoc"})
          libres.push_back(f.Find(c)->Enabled() || f.Find(c)->BackColor() != forms::colors::ButtonFace);
        cargado = Numero(f).Text() + "|" + Nombre(f).Text() + "|" + Fecha(f, "MaskEdBox1").Text() + "|" +
                  Porcentaje(f).Text() + "|" + Fecha(f, "MaskEdBox2").Text();
        Salir(f);
        EXPECT_TRUE(f.IsLoaded());
        Vacia(Porcentaje(f));
        Escribe(Porcentaje(f), "20");
        Grabar(f);
        tras = f.IsLoaded();
      },
      {"01", "1", "12345678"});
  EXPECT_EQ(libres, (std::vector<bool>{false, false, false}));
  // Stored dates are shown as dd/mm/yyyy and the stored percentage 5 as "5".
  EXPECT_EQ(cargado, "12345678|SOCIO|04/05/1970|5|03/02/2001");
  EXPECT_FALSE(tras);
  // Saving in modify mode closes the dialog and rewrites the one row with 20. The country, Null
  // when seeded, comes back as empty text.
  EXPECT_EQ(Filas(), std::vector<std::string>{"01|1|12345678|SOCIO|1970-05-04||20|2001-02-03|000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(SociosTest, ANumberWithAnApostropheIsFoundAndSavedAgain) {
  // The apostrophe in the number is kept, both in the table and in the key passed to Abre.
  Inserta("03", 7, "O'1", nullptr, "9249");
  bool tras = true;
  Abre(
      2,
      [&](forms::Form& f) {
        EXPECT_EQ(Numero(f).Text(), "O'1");
        Vacia(Porcentaje(f));
        Escribe(Porcentaje(f), "7.5");
        Grabar(f);
        tras = f.IsLoaded();
      },
      {"03", "7", "O'1"});
  EXPECT_FALSE(tras);
  // Still one row, rewritten with 7.5, so the key with its apostrophe found the stored row both
  // when loading and when saving.
  EXPECT_EQ(Filas(), std::vector<std::string>{"03|7|O'1|SOCIO|<null>|9249|7.5|2001-02-03|000000"});
}

TEST_F(SociosTest, AFailedWriteLeavesTheTableAsItWasAndTheDialogOpenWithItsEntries) {
  // The trigger aborts every insert, so the save fails inside the database.
  ctx.dbDatos.Execute(
      "CREATE TRIGGER falla BEFORE INSERT ON TMPF917SOCIOS BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
  // Answers the error message, whatever its text.
  desktop.Answer(MsgResult::OK);
  std::string quedan;
  bool abierto = false;
  Abre(1, [&](forms::Form& f) {
    Tipo(f, "05");
    Escribe(Porcentaje(f), "10");
    Grabar(f);
    abierto = f.IsLoaded();
    // The chosen type and the typed percentage survive the failed write.
    quedan = rt::Trim(rt::Right(Lista(f, "cboTipoSocio240").Text(), 10)) + "|" + Porcentaje(f).Text();
    f.Unload();
  });
  EXPECT_TRUE(abierto);
  EXPECT_EQ(quedan, "05|10");
  EXPECT_TRUE(desktop.Messages().back().prompt.starts_with("Error Número : ")) << desktop.Messages().back().prompt;
  EXPECT_EQ(desktop.GetMousePointer(), forms::MousePointer::Default);
  EXPECT_TRUE(Filas().empty());
}

TEST_F(SociosTest, TheKeysTheClipboardTheQuestionAndTheWindowManagersClose) {
  desktop.Answer(MsgResult::Cancel, kPreguntaSocios);
  std::string trasEnter;
  bool abierto = false;
  Abre(1, [&](forms::Form& f) {
    Tipo(f, "01");
    forms::user::Focus(Nombre(f));
    // Enter in the name moves the focus on; with type 01 it lands on the birth date box.
    forms::user::PressKey(Nombre(f), forms::keys::Return);
    trasEnter = f.ActiveControl() ? f.ActiveControl()->Name() : "";
    // The clipboard is refilled before each action so that both clears are counted: one from
    // Shift+Insert in the percentage and one from a right click on the name.
    desktop.SetClipboardText("pegado");
    forms::user::PressKey(Porcentaje(f), forms::keys::Insert, forms::shift::Shift);
    desktop.SetClipboardText("pegado");
    forms::user::MouseDown(Nombre(f), forms::mouse::Right);
    // Closing from the window manager asks the same question as Salir, and Cancel keeps the dialog
    // loaded.
    forms::user::Close(f);
    abierto = f.IsLoaded();
    Salir(f);
    f.Unload();
  });
  EXPECT_EQ(trasEnter, "MaskEdBox1");
  EXPECT_EQ(desktop.ClipboardClears(), 2);
  EXPECT_TRUE(abierto);
  const auto& pregunta = desktop.Messages().back();
  // The question offers Yes, No and Cancel with the question icon.
  EXPECT_EQ(pregunta.style, forms::mb::YesNoCancel | forms::mb::Question);
  EXPECT_EQ(pregunta.title, kCaptionSocios);
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
