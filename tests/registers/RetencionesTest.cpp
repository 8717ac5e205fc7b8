// The dividend-distribution retentions, opened through the router on the working table of the
// open declaration: the row written, the rate in force, the person's name, the duplicate key
// by Grabar and by Salir, the date checks and the modify mode.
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
using ::zev::testing::kRucAlfa;
// Same text as the registers' kPregunta, but the duplicate message differs from their kDuplicado.
constexpr const char* kPreguntaRetenciones = "¿El formulario ha sido modificado, desea guardar los cambios?";
constexpr const char* kDuplicadoRetenciones = "La retención ya existe";

// A fixture of its own on the installed context, opening this one dialog on kRucAlfa instead of
// kRucDemostracion.
class RetencionesTest : public shell::testing::InstalledContextTest {
 protected:
  using Usuario = std::function<void(forms::Form&)>;

  void SetUp() override {
    InstalledContextTest::SetUp();
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    RegistraVentanas(ctx);
  }
  // A new row passes four empty key members; in modify mode they are the type, the number, the
  // agreement date and the payment date, the dates as dd/mm/yyyy.
  void Abre(int accion, const Usuario& usuario, const std::vector<std::string>& fila = {"", "", "", ""}) {
    desktop.OnModal("frmRetDistribucionUtil", usuario);
    shell::ModObjetos::AbreFormulario(ctx, kRucAlfa, static_cast<std::int16_t>(accion), "frmRetDistribucionUtil", "",
                                      "", false, "", fila);
  }
  // Replaces every PARAM row numbered 916 with one per pair, Argumento holding the yyyymmdd start
  // and Funcion the rate after a space; an empty list leaves no rate at all.
  void Tasas(const std::vector<std::pair<const char*, const char*>>& filas) {
    ctx.dbDatos.Execute("DELETE FROM PARAM WHERE Numero='916'");
    for (const auto& [desde, tasa] : filas)
      ctx.dbDatos.Execute("INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_param) VALUES ('916', ?, ?, 1)",
                          {desde, " " + std::string(tasa)});
  }

  static forms::TextBox& Caja(forms::Form& f, const char* nombre) { return f.Get<forms::TextBox>(nombre); }
  static forms::MaskedEdit& Fecha(forms::Form& f, const char* nombre) { return f.Get<forms::MaskedEdit>(nombre); }
  // Picks the item whose first two characters are the code; FAIL only returns from this helper, so
  // a missing code still lets the test run on.
  static void Documento(forms::Form& f, const std::string& codigo) {
    auto& combo = f.Get<forms::ComboBox>("cboDocumento");
    for (int i = 0; i < combo.ListCount(); ++i)
      if (rt::Left(combo.List(i), 2) == codigo) return forms::user::Choose(combo, i);
    FAIL() << "sin " << codigo;
  }
  static void Escribe(forms::Control& caja, const std::string& texto) {
    forms::user::Focus(caja);
    forms::user::Type(caja, texto);
  }
  static void EscribeFecha(forms::Form& f, const char* nombre, const std::string& digitos) {
    auto& caja = Fecha(f, nombre);
    forms::user::Focus(caja);
    caja.SetSelStart(0);
    forms::user::Type(caja, digitos);
  }
  // The two buttons are one control array: index 0 saves, index 1 leaves.
  static void Grabar(forms::Form& f) { forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", 0)); }
  static void Salir(forms::Form& f) { forms::user::Click(f.Get<forms::CommandButton>("cmdAccion", 1)); }

  // A business under a RUC with the given base and dates (ddmmyyyy).
  static void Empresa(forms::Form& f, const std::string& base, const std::string& acuerdo = "10052005",
                      const std::string& pago = "20052005") {
    // The type goes first, since a number typed before a type is refused; the agreement date is
    // typed before the base and the payment date after it.
    Documento(f, "06");
    Escribe(Caja(f, "TxtNumDoc"), "20100000009");
    Escribe(Caja(f, "TxtRazon"), "INVERSIONES SAC");
    EscribeFecha(f, "mkeFecDistrib", acuerdo);
    Escribe(Caja(f, "txtBaseImponible"), base);
    EscribeFecha(f, "mkeFecPago", pago);
  }
  // Type 01 named by surname and first name, on Empresa's default dates with base 1000, so two
  // calls build the same key.
  static void Persona(forms::Form& f) {
    Documento(f, "01");
    Escribe(Caja(f, "TxtNumDoc"), "12345678");
    Escribe(Caja(f, "TxtApePat"), "PEREZ");
    Escribe(Caja(f, "txtNombre1"), "JUAN");
    EscribeFecha(f, "mkeFecDistrib", "10052005");
    Escribe(Caja(f, "txtBaseImponible"), "1000");
    EscribeFecha(f, "mkeFecPago", "20052005");
  }

  // Thirteen columns in a fixed order, rows by document number, each value as text with Null as
  // <null> and fec_ columns as yyyy-mm-dd.
  std::vector<std::string> Filas() {
    std::vector<std::string> filas;
    for (const auto& r : ctx.dbDatos.Query("SELECT * FROM TMPF917REDUIT ORDER BY nro_doc")) {
      std::string fila;
      for (const char* c : {"semana", "tipo_doc", "nro_doc", "tipo_des", "des_nom_razon", "des_razon", "des_apellido_p",
                            "des_nombres", "fec_dist_div", "fec_pago", "mto_imp_base", "mto_retenc", "cnumero"})
        fila += (fila.empty() ? "" : "|") + (r[c].IsNull()             ? std::string("<null>")
                                             : rt::Left(c, 4) == "fec_" ? rt::Format(r[c].Date(), "yyyy-mm-dd")
                                                                        : r[c].Text());
      filas.push_back(fila);
    }
    return filas;
  }
};

// 200000 at the rate in force gives 8,200.00, that is 4.1%; the base reads 200,000 once typed, but
// the row stores 200000 and 8200.00.
TEST_F(RetencionesTest, ABusinessIsSavedWithItsRetentionAndTheDialogIsEmptyAgain) {
  std::string mostrado, retencion, tras;
  bool abierto = false;
  Abre(1, [&](forms::Form& f) {
    Empresa(f, "200000");
    mostrado = Caja(f, "txtBaseImponible").Text();
    retencion = Caja(f, "mkeRetencion").Text();
    Grabar(f);
    abierto = f.IsLoaded();
    // A save in new mode keeps the dialog open and empties it, down to the blank type.
    tras = Caja(f, "TxtNumDoc").Text() + "|" + Caja(f, "TxtRazon").Text() + "|" + Fecha(f, "mkeFecPago").Text() + "|" +
           Caja(f, "txtBaseImponible").Text() + "|" + f.Get<forms::ComboBox>("cboDocumento").Text();
    Salir(f);  // nothing to ask
  });
  EXPECT_EQ(mostrado, "200,000");
  EXPECT_EQ(retencion, "8,200.00");
  EXPECT_TRUE(abierto);
  EXPECT_EQ(tras, "||__/__/____||");
  // A business gets tipo_des 0 and its name in both des_nom_razon and des_razon, with the person's
  // name columns left Null.
  EXPECT_EQ(Filas(), std::vector<std::string>{"0|6|20100000009|0|INVERSIONES SAC|INVERSIONES SAC|<null>|<null>|2005-05-10|"
                                              "2005-05-20|200000|8200.00|000000"});
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(RetencionesTest, TheRateIsTheLastOfAnEarlierYearWhileThePeriodHasItsOwnRow) {
  struct Caso {
    std::vector<std::pair<const char*, const char*>> tasas;
    const char* retencion;
  };
  // With a base of 1000 the retention is the rate times 1000: rows from 2003 and 2005 give 41.00
  // from the 2003 rate, a 2005 row alone gives 50.00, of 2003 and 2004-06 the later wins with
  // 30.00, and a 2006 row alone, or none, gives 0.00.
  const Caso casos[] = {
      {{{"20030101", "0.0410"}, {"20050101", "0.0500"}}, "41.00"},
      {{{"20050101", "0.0500"}}, "50.00"},
      {{{"20030101", "0.0410"}, {"20040601", "0.0300"}}, "30.00"},
      {{{"20060101", "0.0500"}}, "0.00"},
      {{}, "0.00"},
  };
  for (const auto& caso : casos) {
    Tasas(caso.tasas);
    std::string retencion;
    Abre(1, [&](forms::Form& f) {
      // The retention shows as soon as the base is typed, with no save.
      Escribe(Caja(f, "txtBaseImponible"), "1000");
      retencion = Caja(f, "mkeRetencion").Text();
      f.Unload();
    });
    EXPECT_EQ(retencion, caso.retencion) << caso.tasas.size();
  }
}

TEST_F(RetencionesTest, APersonIsNamedByItsPartsAndItsKeyIsTakenOnceByGrabarAndBySalir) {
  // Queued in the order they come: the duplicate on Grabar, Yes to Salir's question and the
  // duplicate again, then No to the second Salir, which closes the dialog.
  desktop.Answer(MsgResult::OK, kDuplicadoRetenciones);
  desktop.Answer(MsgResult::Yes, kPreguntaRetenciones);
  desktop.Answer(MsgResult::OK, kDuplicadoRetenciones);
  desktop.Answer(MsgResult::No, kPreguntaRetenciones);
  std::vector<bool> estado;
  Abre(1, [&](forms::Form& f) {
    Persona(f);
    // For document type 01 the description option is disabled, frame 1 shown and frame 0 hidden.
    const auto& opcion = f.Get<forms::OptionButton>("optDesc", 0);
    estado = {opcion.Enabled(), f.Get<forms::Frame>("fraDescripcion", 1).Visible(),
              f.Get<forms::Frame>("fraDescripcion", 0).Visible()};
    Grabar(f);
    // The first save emptied the dialog, so the same person is typed again to meet the stored key.
    Persona(f);
    Grabar(f);  // the same key
    estado.push_back(f.IsLoaded());
    Salir(f);  // Yes: refused again, the dialog stays
    estado.push_back(f.IsLoaded());
    Salir(f);  // No
  });
  EXPECT_EQ(estado, (std::vector<bool>{false, true, false, true, true}));
  // The person's name is stored as "PEREZ , JUAN" in des_nom_razon, with des_razon Null and
  // tipo_des 1; 1000 at 4.1% gives 41.00.
  EXPECT_EQ(Filas(), std::vector<std::string>{"0|1|12345678|1|PEREZ , JUAN|<null>|PEREZ|JUAN|2005-05-10|2005-05-20|1000|"
                                              "41.00|000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(RetencionesTest, TheDatesAndTheBaseAreCheckedInTheirOrder) {
  struct Caso {
    const char* acuerdo;
    const char* base;
    const char* pago;
    std::vector<std::string> mensajes;  // as typed, then on Grabar
    const char* foco;                   // after the last message
  };
  // Payment 07/04/2006 is taken and 08/04/2006 refused; a 2004 payment fails on its year; an
  // agreement after the payment is refused once with the focus left on the save button; an
  // agreement in 2006 or on 31/02 is refused as typed and again on Grabar; a base of 0 is refused.
  const Caso casos[] = {
      {"10052005", "1000", "07042006", {}, nullptr},
      {"10052005", "1000", "08042006", {"La fecha de Pago no puede ser mayor a 07/04/2006."}, "mkeFecPago"},
      {"10052005", "1000", "31122004", {"El año de la fecha de Pago no es Válido."}, "mkeFecPago"},
      {"20052005", "1000", "10052005", {"La Fecha de acuerdo no puede ser mayor a la fecha de pago."}, "cmdAccion"},
      {"10012006", "1000", "20012006",
       {"El año de la fecha de Acuerdo no es Válido.", "El año de la fecha de Acuerdo no es Válido."}, "mkeFecDistrib"},
      {"31022005", "1000", "20052005",
       {"La fecha de Acuerdo no es Válida.", "La fecha de Acuerdo no es Válida."}, "mkeFecDistrib"},
      {"10052005", "0", "20052005", {"Debe ingresar la Base Imponible."}, "txtBaseImponible"},
  };
  for (const auto& caso : casos) {
    for (const auto& m : caso.mensajes) desktop.Answer(MsgResult::OK, m);
    // Earlier cases' prompts stay on the desktop, so only those after this index are compared.
    const auto vistos = desktop.Prompts().size();
    std::string foco;
    bool grabado = false;
    Abre(1, [&](forms::Form& f) {
      Empresa(f, caso.base, caso.acuerdo, caso.pago);
      forms::user::Focus(Caja(f, "TxtRazon"));
      Grabar(f);
      // A save empties the number box, so an empty number stands for a row written.
      grabado = Caja(f, "TxtNumDoc").Text().empty();
      foco = f.ActiveControl() ? f.ActiveControl()->Name() : "";
      f.Unload();
    });
    const auto prompts = desktop.Prompts();
    EXPECT_EQ(std::vector<std::string>(prompts.begin() + static_cast<long>(vistos), prompts.end()), caso.mensajes)
        << caso.pago;
    EXPECT_EQ(grabado, caso.mensajes.empty()) << caso.pago;
    // The order of the two dates is refused where the focus stands: on the button pressed.
    if (caso.foco) {
      EXPECT_EQ(foco, caso.foco) << caso.pago;
    }
    EXPECT_TRUE(desktop.AllUsed()) << caso.pago;
    // Clearing the table keeps the row the first case saves from making a later case a duplicate.
    ctx.dbDatos.Execute("DELETE FROM TMPF917REDUIT");
  }
}

TEST_F(RetencionesTest, TheTypesLeaveOutTheOtherDocumentsAndAfterASaveTheNoDocumentOne) {
  const auto codigos = [](forms::Form& f) {
    std::string out;
    const auto& combo = f.Get<forms::ComboBox>("cboDocumento");
    for (int i = 0; i < combo.ListCount(); ++i) out += rt::Left(combo.List(i), 2) + " ";
    return out;
  };
  std::vector<std::string> listas;
  Abre(1, [&](forms::Form& f) {
    listas.push_back(codigos(f));
    Empresa(f, "1000");
    Grabar(f);
    listas.push_back(codigos(f));
    f.Unload();
  });
  // The list starts with 00 last and loses it once a row is saved.
  EXPECT_EQ(listas, (std::vector<std::string>{"06 01 02 03 04 07 00 ", "06 01 02 03 04 07 "}));
}

TEST_F(RetencionesTest, ANumberBeforeItsTypeIsRefusedAndTheFocusGoesToTheList) {
  desktop.Answer(MsgResult::OK, "Tipo de Documento Inválido");
  std::string numero, foco;
  // Typing a digit before any type is chosen shows the refusal, leaves the number box empty and
  // sends the focus to the type list.
  Abre(1, [&](forms::Form& f) {
    Escribe(Caja(f, "TxtNumDoc"), "2");
    numero = Caja(f, "TxtNumDoc").Text();
    foco = f.ActiveControl() ? f.ActiveControl()->Name() : "";
    f.Unload();
  });
  EXPECT_EQ(numero, "");
  EXPECT_EQ(foco, "cboDocumento");
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(RetencionesTest, AModifiedRowKeepsItsKeyAndTakesTheRateOfToday) {
  // A business row with base 100 and retention 1.00; the doubled quote stores O'HARA SAC.
  ctx.dbDatos.Execute(
      "INSERT INTO TMPF917REDUIT (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, tipo_des,"
      " des_nom_razon, des_razon, fec_dist_div, mto_imp_base, mto_retenc, fec_pago, cnumero) VALUES (6, ?, '2005',"
      " '0917', 0, 6, '20100000009', '0', 'O''HARA SAC', 'O''HARA SAC', '2005-05-10', '100', '1.00', '2005-05-20',"
      " '000000')",
      {kRucAlfa});
  std::vector<bool> habilitados;
  std::string mostrado;
  bool cerrado = false;
  Abre(2, [&](forms::Form& f) {
    // Every key field, both dates included, is disabled in modify mode.
    for (const char* c : {"cboDocumento", "TxtNumDoc", "mkeFecDistrib", "mkeFecPago"})
      habilitados.push_back(f.Find(c)->Enabled());
    // The shown retention is 4.10, recomputed from the base of 100 at 4.1% rather than taken from
    // the stored 1.00.
    mostrado = Caja(f, "TxtRazon").Text() + "|" + Caja(f, "txtBaseImponible").Text() + "|" +
               Caja(f, "mkeRetencion").Text();
    auto& base = Caja(f, "txtBaseImponible");
    forms::user::Focus(base);
    while (!base.Text().empty()) forms::user::PressKey(base, forms::keys::Back);
    Escribe(base, "1000");
    Grabar(f);
    // Unlike a new row, a saved modification closes the dialog.
    cerrado = !f.IsLoaded();
  }, {"6", "20100000009", "10/05/2005", "20/05/2005"});
  EXPECT_EQ(habilitados, (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(mostrado, "O'HARA SAC|100|4.10");
  EXPECT_TRUE(cerrado);
  EXPECT_EQ(Filas(), std::vector<std::string>{"0|6|20100000009|0|O'HARA SAC|O'HARA SAC|<null>|<null>|2005-05-10|2005-05-20|1000|"
                                              "41.00|000000"});
}

// Modify mode on a key with no stored row: Grabar shows the refusal, the dialog stays open and the
// table stays empty.
TEST_F(RetencionesTest, AModifyKeyWithoutARowIsRefusedWithTheFocusWhereItWas) {
  desktop.Answer(MsgResult::OK, "Número de Documento Inválido");
  bool abierto = false;
  Abre(2, [&](forms::Form& f) {
    Grabar(f);
    abierto = f.IsLoaded();
    f.Unload();
  }, {"6", "20100000009", "10/05/2005", "20/05/2005"});
  EXPECT_TRUE(abierto);
  EXPECT_TRUE(Filas().empty());
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
