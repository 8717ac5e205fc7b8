// The consistency validation on a loaded declaration form: the look-ups, the full run's
// "Mens.txt" and modal checks, the silent run, and the first identification rules.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <span>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "engine/ConsultasValidacion.h"
#include "platform/family/DataControl.h"
#include "platform/family/ZEVFormaDePago.h"
#include "runtime/Text.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

namespace fs = std::filesystem;
using forms::MsgResult;

using ::zev::testing::kRucAlfa;

// Fixture for the consistency checks of a declaration form. It registers a single taxpayer and
// gives each process its own temporary folder, which becomes ctx.sSysPath so the validation's
// "Mens.txt" is written there. It reads that file back as bytes or as decoded lines. Its helpers
// add partner rows and fill a declaration in which no rule fails. The subclasses below build their
// cases on that state.
class ValidacionTest : public testing::DeclarationTest {
 protected:
  // The base SetUp runs first so that ctx and the desktop exist before the taxpayer list and
  // sSysPath are set on them.
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
    // The process id in the folder name keeps test processes running at the same time from sharing
    // one "Mens.txt".
    carpeta_ = fs::temp_directory_path() / ("zev-validacion-" + std::to_string(::getpid()));
    fs::create_directories(carpeta_);
    // The trailing "/" is needed because the code joins sSysPath and "Mens.txt" directly.
    // WithoutATaxpayerNothingIsChecked expects sNombreArchivo to equal sSysPath + "Mens.txt".
    ctx.sSysPath = carpeta_.string() + "/";
  }
  // The folder is removed before the base TearDown. When a test points sSysPath at a subfolder,
  // that subfolder lies under carpeta_, so removing carpeta_ still covers it.
  void TearDown() override {
    fs::remove_all(carpeta_);
    DeclarationTest::TearDown();
  }
  // Opens a declaration for kRucAlfa, runs the body on it, then checks that every answer queued on
  // the scripted desktop was used. A test that queues a message which never shows up therefore
  // fails here.
  void Nueva(const std::function<void(Frm917&)>& mientras) {
    ConContribuyente(kRucAlfa, mientras);
    EXPECT_TRUE(desktop.AllUsed());
  }
  // The bytes of "Mens.txt" as written.
  std::string Bytes() const {
    // Binary mode keeps the CR LF pairs and the Windows-1252 bytes exactly as the validation wrote
    // them.
    std::ifstream in(carpeta_ / "Mens.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Splits the file at each CR LF and turns every line from Windows-1252 into UTF-8, so it can be
  // compared with the UTF-8 literals in these tests. For example, "a\r\nb\r\n" gives {"a", "b"},
  // and an empty file gives an empty vector.
  std::vector<std::string> Lineas() const {
    std::vector<std::string> out;
    std::string bytes = Bytes();
    for (std::size_t at = 0; at < bytes.size();) {
      const auto fin = bytes.find("\r\n", at);
      out.push_back(rt::Cp1252ToUtf8(bytes.substr(at, fin - at)));
      // Moves past the two bytes of the separator to the start of the next line.
      at = fin + 2;
    }
    return out;
  }
  // True only when one of the lines equals the whole of the given line; a prefix or a substring
  // does not count.
  bool Escribe(const std::vector<std::string>& lineas, const std::string& linea) const {
    return std::ranges::find(lineas, linea) != lineas.end();
  }
  // Partner rows of the open declaration, one per percentage.
  void Socios(const std::vector<std::string>& porcentajes) {
    // A counter, so that each partner row gets its own nro_doc_socio: "1", "2" and so on.
    int i = 0;
    // Inserts one TMPF917SOCIOS row per percentage, with the percentage bound as text. An empty
    // vector inserts no row.
    for (const auto& p : porcentajes)
      ctx.dbDatos.Execute("INSERT INTO TMPF917SOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio,"
                          " tipo_doc_socio, nro_doc_socio, porcentaje, cnumero) VALUES (6, ?, '2005', '0917', '01',"
                          " 6, ?, ?, '0')",
                          {kRucAlfa, std::to_string(++i), p});
  }
  // What a plain domiciled declaration answers, so that no rule fails.
  void Completa(Frm917& f) {
    // Answers the domicile pair with its second button.
    Opcion(f, "OptDomiciliado", 1).SetValue(true);
    // For each pair that is still unanswered, selects the first button. A pair that already has an
    // answer keeps it.
    for (const char* par : {"OptActEco", "OptTipoCont", "OptInafectacion", "OptDonaciones", "OptConvEstab",
                            "OptBeneficiosTrib", "OptReorganizacion", "OptItan", "OptMermas", "OptDesmedros",
                            "OptRegalias", "OptPerdidaExtraord", "OptAlquileres", "OptOperAdminFin",
                            "OptOperFinAdmin", "OptITF"})
      if (!Opcion(f, par, 0).Value() && !Opcion(f, par, 1).Value()) Opcion(f, par, 0).SetValue(true);
    // Disables the first button of each foreign-currency pair rather than selecting either button.
    for (const char* par : {"OptContMonExt", "OptDecPagMonExt"}) Opcion(f, par, 0).SetEnabled(false);
    // Statements that balance: an asset, a liability, equity of nothing, a sale; nothing to pay
    // and cash; the representative; no vehicle.
    for (const auto& [n, t] : {std::pair{300, "1,000"}, {331, "1,000"}, {344, "0"}, {461, "1,000"}, {180, "0"},
                               {181, "0"}, {225, "1"}, {226, "12345678"}, {876, "1"}, {877, "0"}})
      Caja(f, n).SetText(t);
    // Payment type "E". The debt cases later set "X" to show that there is no payment form, and
    // "C" for a cheque without a bank.
    f.Get<family::ZEVFormaDePago>("FormaDePagoZEV1").set_TipoPago("E");
    // A single partner holding "100", so both the rule that partners must be listed and the rule
    // that shares must reach 100% are met.
    Socios({"100"});
  }

  // The per-process folder that holds "Mens.txt". It is created in SetUp and removed with
  // everything in it in TearDown.
  fs::path carpeta_;
};

TEST_F(ValidacionTest, TheLookUps) {
  Nueva([&](Frm917& f) {
    // The look-ups run against the same database the form uses, keyed to the taxpayer's registered
    // declaration.
    const ConsultasValidacion consultas(ctx.dbDatos, family::ClaveDeclaracion::Registrada(kRucAlfa, "2005", "0917"));
    EXPECT_EQ(consultas.Uit("2004"), "3200");
    // A period with no UIT value gives an empty string, not an error.
    EXPECT_EQ(consultas.Uit("2003"), "");
    EXPECT_EQ(consultas.Uit(ctx.sPeriodoDecl), "3300");

    // With no balance rows at all, ExisteBalance is false.
    ctx.dbDatos.Execute("DELETE FROM TMPF917BALANCE");
    EXPECT_FALSE(f.ExisteBalance());
    ctx.dbDatos.Execute("INSERT INTO TMPF917BALANCE (codigo, suma_mayor_d, saldo_deudor) VALUES ('10', '1,234', '5')");
    const auto totales = consultas.TotalesBalance();
    // The text "1,234" is read only up to the comma, so it counts as 1. The test expects
    // totales[4] to come from the suma_mayor_d row and totales[6] to be the 5 stored in
    // saldo_deudor.
    EXPECT_EQ(totales[4], rt::Currency::FromUnits(1));  // the number ends at the comma
    EXPECT_EQ(totales[6], rt::Currency::FromUnits(5));
    EXPECT_FALSE(f.ExisteBalance());  // neither a total nor a balance column counts
    ctx.dbDatos.Execute("UPDATE TMPF917BALANCE SET mov_ejerci_h = '7'");
    // A value in a movement column such as mov_ejerci_h is what makes the balance count as
    // present.
    EXPECT_TRUE(f.ExisteBalance());

    // Stores box 553 with the value "12" for the taxpayer, which ExisteCasilla and LeeCasilla then
    // look up.
    Casilla(kRucAlfa, "553", "12");
    // Spaces around the RUC are ignored by the look-up, so it still finds the box.
    EXPECT_TRUE(f.ExisteCasilla("553", std::string("  ") + kRucAlfa + " ", "2005"));
    EXPECT_EQ(f.LeeCasilla("553", kRucAlfa, "2005"), "12");
    EXPECT_FALSE(f.ExisteCasilla("553", kRucAlfa, "2004"));
    // A box that was never stored reads as an empty string.
    EXPECT_EQ(f.LeeCasilla("554", kRucAlfa, "2005"), "");

    auto& fecha = f.Get<forms::MaskedEdit>("MkePeriodo");
    // Each pair is a typed date and whether ValidaPeriodo accepts it: the last and first days of
    // the declared year pass; month 13, a half-typed day, another year and a blank mask fail.
    for (const auto& [texto, valida] : {std::pair{"31/12/2005", true}, {"01/01/2005", true}, {"01/13/2005", false},
                                        {"1_/06/2005", false}, {"15/06/2004", false}, {"__/__/____", false}}) {
      // Only the month-13 date is expected to raise a message. The text is matched as the program
      // spells it.
      if (std::string(texto) == "01/13/2005") desktop.Answer(MsgResult::OK, "La Fecha no es Válida.");  // as typed
      fecha.SetMaskedText(texto);
      EXPECT_EQ(f.ValidaPeriodo(), valida) << texto;
    }
    fecha.SetMaskedText("30/06/2005");
    // ValidaPer_Ann compares the date's year with the year passed in: the year that was passed in
    // passes, the year before fails.
    EXPECT_TRUE(f.ValidaPer_Ann(fecha, "2005"));
    fecha.SetMaskedText("31/12/2004");
    EXPECT_FALSE(f.ValidaPer_Ann(fecha, "2005"));
  });
}

// The declaration is opened without a taxpayer. The OnModal handler runs while Frm917 is shown
// modally, and Unload ends the modal so that AbreDeclaracion returns.
TEST_F(ValidacionTest, WithoutATaxpayerNothingIsChecked) {
  desktop.OnModal("Frm917", [&](forms::Form& form) {
    auto& f = dynamic_cast<Frm917&>(form);
    // The form is moved to tab 2 first, so the test can see the failed check send the user back to
    // tab 0 with the focus on CmbRuc.
    f.Get<forms::TabControl>("SSTab1").SetTab(2);
    desktop.Answer(MsgResult::OK, "Debe seleccionar un Contribuyente.");
    EXPECT_FALSE(f.ValidaDeclaracion());
    EXPECT_EQ(f.Get<forms::TabControl>("SSTab1").Tab(), 0);
    EXPECT_EQ(f.ActiveControl(), &f.Get<forms::ComboBox>("CmbRuc"));
    f.Unload();
  });
  shell::ModObjetos::AbreDeclaracion(ctx, 0, {});
  // Exactly one message is raised, with the critical icon. "Mens.txt" exists but is empty, and
  // iInconsistente stays 0.
  EXPECT_EQ(desktop.Messages().size(), 1U);
  EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical);
  EXPECT_TRUE(fs::exists(carpeta_ / "Mens.txt"));
  EXPECT_EQ(Bytes(), "");
  EXPECT_EQ(ctx.iInconsistente, 0);
  EXPECT_EQ(ctx.sNombreArchivo, ctx.sSysPath + "Mens.txt");
}

TEST_F(ValidacionTest, TheTelephonesRulesWriteTheirLines) {
  Nueva([&](Frm917& f) {
    f.Get<forms::TextBox>("TxtTelefono").SetText("91234");
    // ValidaDeclaracion still returns true after writing rule lines. False shows up only where a
    // modal check stops the run or the file cannot be written.
    EXPECT_TRUE(f.ValidaDeclaracion());
    const auto lineas = Lineas();
    ASSERT_GE(lineas.size(), 2U);
    EXPECT_EQ(lineas[0], "Identificación-Datos Generales : Ingrese su número de teléfono o un número de referencia");
    EXPECT_EQ(lineas[1], "Identificación-Datos Generales : El celular debe ser de 8 ó 7 dígitos");
    // Checks the raw bytes: the accented letters are single Windows-1252 bytes and the line ends
    // with CR LF.
    EXPECT_NE(Bytes().find("8 \xF3 7 d\xEDgitos\r\n"), std::string::npos);  // Windows-1252, CR LF
    // Two lines were written yet iInconsistente is 1, so it is not a count of lines.
    EXPECT_EQ(ctx.iInconsistente, 1);

    // A seven-digit number clears both telephone lines. Rerunning replaces the file, so the
    // earlier lines are gone too.
    f.Get<forms::TextBox>("TxtTelefono").SetText("1234567");
    EXPECT_TRUE(f.ValidaDeclaracion());
    for (const auto& linea : Lineas()) EXPECT_FALSE(linea.starts_with("Identificación-Datos Generales")) << linea;
  });
}

TEST_F(ValidacionTest, AnUnansweredBenefitIsToldWhileItsButtonIsEnabled) {
  // Two rules ask the same benefits question, each with its own section prefix and ending
  // punctuation.
  const std::string regla6 =
      "Identificación-Exoneración, Convenios, Otros : Indique si esta acogido o no a Beneficios Tributarios ";
  const std::string regla20 =
      "Identificación - Exoneraciones y convenios : Indique si esta acogido o no a Beneficios Tributarios.";
  Nueva([&](Frm917& f) {
    // The first button of the benefits pair. Whether it is enabled decides whether leaving the
    // pair unanswered is reported.
    auto& no = f.Get<forms::OptionButton>("OptBeneficiosTrib", 0);
    no.SetEnabled(true);
    f.ValidaDeclaracion();
    auto lineas = Lineas();
    const auto seis = std::ranges::find(lineas, regla6), veinte = std::ranges::find(lineas, regla20);
    ASSERT_NE(seis, lineas.end());
    ASSERT_NE(veinte, lineas.end());
    // Rule 6's line comes before rule 20's line in the file.
    EXPECT_LT(seis, veinte);
    // The silent run fails as well while the question is unanswered and the button is enabled.
    EXPECT_FALSE(f.DeclaracionConsistente());
    no.SetEnabled(false);
    f.ValidaDeclaracion();
    lineas = Lineas();
    EXPECT_FALSE(Escribe(lineas, regla6) || Escribe(lineas, regla20));
  });
}

TEST_F(ValidacionTest, TheModalChecks) {
  Nueva([&](Frm917& f) {
    auto& contador = Caja(f, 208);
    // The accountant's RUC in box 208, with a leading space, is the taxpayer's own RUC.
    contador.SetText(std::string(" ") + kRucAlfa);
    desktop.Answer(MsgResult::OK, "El RUC del Contador no puede ser igual al RUC del Contribuyente.");
    // The box, back in the user's hands, shows its bare number, which its own rule checks too.
    desktop.Answer(MsgResult::OK, "El RUC no puede ser igual al RUC del Contribuyente.");
    // The modal check stops the run with false. It moves to tab 5, sub-tab 0 of SSTab4, and puts
    // the focus on box 208.
    EXPECT_FALSE(f.ValidaDeclaracion());
    EXPECT_EQ(f.Get<forms::TabControl>("SSTab1").Tab(), 5);
    EXPECT_EQ(f.Get<forms::TabControl>("SSTab4").Tab(), 0);
    EXPECT_EQ(f.ActiveControl(), &contador);
    // Lines written by the rules before the modal check stays in "Mens.txt".
    EXPECT_FALSE(Lineas().empty());  // the rules' lines stay
    // Clears box 208 so the next run does not stop at the same check again.
    contador.SetText("");

    auto& tipo = f.Get<forms::ComboBox>("cboTipDocRepLegal");
    for (int i = 0; i < tipo.ListCount(); ++i)
      if (tipo.List(i).starts_with("01")) tipo.SetListIndex(i);
    Caja(f, 226).SetText("");
    desktop.Answer(MsgResult::OK, "El DNI o LE debe ser de 8 dígitos.");
    EXPECT_FALSE(f.ValidaDeclaracion());

    // Rectifying the ITF alone skips them.
    desktop.Answer(MsgResult::OK);
    forms::user::Click(Muestra(Opcion(f, "OptRectifica", 1)));
    forms::user::Click(Muestra(f.Get<forms::CheckBox>("ChkITF")));
    // With only the ITF rectified, the modal checks are skipped and the run returns true.
    EXPECT_TRUE(f.ValidaDeclaracion());
  });
}

// The silent run fails exactly when the full run writes a line of a rule it applies.
TEST_F(ValidacionTest, TheSilentRunAgreesWithTheFullOne) {
  Nueva([&](Frm917& f) {
    // Runs twice, first on the declaration as it opens and then after Completa. Each time the
    // silent result must match whether the file came out empty.
    for (int i = 0; i < 2; ++i) {
      f.ValidaDeclaracion();
      EXPECT_EQ(f.DeclaracionConsistente(), Lineas().empty());
      if (i == 0) Completa(f);
    }
    // After Completa, the full run must write no line and the silent run must pass.
    f.ValidaDeclaracion();
    EXPECT_EQ(Lineas(), std::vector<std::string>{});
    EXPECT_TRUE(f.DeclaracionConsistente());
  });
}

// "&Validar" on a declaration with nothing to list says so, and writes nothing.
TEST_F(ValidacionTest, ValidarOnACompleteDeclarationSaysItHasNoInconsistencies) {
  Nueva([&](Frm917& f) {
    Completa(f);
    // Box 180 takes box 146's text, so the amount paid equals the amount owed.
    Caja(f, 180).SetText(Caja(f, 146).Text());  // what is owed is paid: no reminder
    desktop.Answer(MsgResult::OK, "La información de la declaración no presenta inconsistencias.");
    forms::user::Click(f.Get<forms::CommandButton>("CmdValidar"));
    // The "no inconsistencies" message uses the exclamation icon. iInconsistente stays 0, and the
    // CAB table gets no row.
    EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Exclamation);
    EXPECT_EQ(ctx.iInconsistente, 0);
    EXPECT_TRUE(ctx.dbDatos.Query("SELECT * FROM CAB").Empty());
  });
}

TEST_F(ValidacionTest, AFileThatCannotBeWrittenIsSaidSo) {
  // sSysPath points at a subfolder that SetUp never creates. It is set before Nueva, so the
  // declaration the test opens sees it.
  ctx.sSysPath = (carpeta_ / "no-existe" / "").string();
  Nueva([&](Frm917& f) {
    f.Get<forms::TextBox>("TxtTelefono").SetText("91234");
    desktop.Answer(MsgResult::OK);
    // Opening the file fails, so the run returns false with a message naming "Mens.txt".
    // iInconsistente stays 0 even though the telephone rule would fail.
    EXPECT_FALSE(f.ValidaDeclaracion());
    EXPECT_NE(desktop.Messages().back().prompt.find("Mens.txt"), std::string::npos);
    EXPECT_EQ(ctx.iInconsistente, 0);
  });
}

// ---- the identification tab's check ------------------------------------------------------------

// A step: what the user answers, then what leaving the tab says ("" when it lets the user go),
// on which sub-tab and where the focus goes.
struct Paso {
  // The label shown by SCOPED_TRACE when a step fails.
  const char* nombre;
  // What the step answers. The steps run on the same declaration, so their answers add up.
  std::function<void(Frm917&)> responde;
  // The expected critical message, or "" when the check must pass.
  const char* mensaje;
  // The expected SSTab2 tab; -1 stands for 0.
  int subtab = -1;
  // Name of the control expected to get the focus; nullptr skips the focus check.
  const char* foco = nullptr;
  // Index within a control array for Find; -1 for a control that is not in an array.
  int indice = -1;
};

// Runs a list of steps through ValidaContForm1 on one declaration. After each failing step it
// checks that the check went back to tab 0 of SSTab1, picked the expected SSTab2 tab, set the
// focus and used the critical icon.
class ChequeoTest : public ValidacionTest {
 protected:
  static void Elige(Frm917& f, const char* par, int i) { Opcion(f, par, i).SetValue(true); }
  void Recorre(const std::vector<Paso>& pasos) {
    Nueva([&](Frm917& f) {
      for (const auto& p : pasos) {
        SCOPED_TRACE(p.nombre);
        p.responde(f);
        // Resets SSTab2 to tab 0 before every check, so any other tab seen afterwards was chosen
        // by the check itself.
        f.Get<forms::TabControl>("SSTab2").SetTab(0);
        // A message is queued only when one is expected. An unexpected one is then left
        // unanswered, and the queued-answer check in Nueva reports a queued answer that was never
        // used.
        if (*p.mensaje) desktop.Answer(MsgResult::OK, p.mensaje);
        const bool pasa = f.ValidaContForm1();
        // The check must pass exactly when the expected message is empty.
        EXPECT_EQ(pasa, !*p.mensaje);
        if (pasa) continue;
        EXPECT_EQ(f.Get<forms::TabControl>("SSTab1").Tab(), 0);
        EXPECT_EQ(f.Get<forms::TabControl>("SSTab2").Tab(), p.subtab < 0 ? 0 : p.subtab);
        if (p.foco) {
          EXPECT_EQ(f.ActiveControl(), f.Find(p.foco, p.indice));
        }
        EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical);
      }
    });
  }
};

TEST_F(ChequeoTest, TheAnswersUpToANonTaxableCompany) {
  // Each step answers the question the previous step's message asked, up to a non-taxable company
  // with its legal basis.
  Recorre({
      {"nothing answered", [](Frm917&) {},
       "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o "
       "Medios de Pago."},
      {"a short telephone", [](Frm917& f) { Elige(f, "OptITF", 0); f.Get<forms::TextBox>("TxtTelefono").SetText("123"); },
       "Ingrese su número de teléfono o un número de referencia.", -1, "TxtTelefono"},
      {"the trial balance", [](Frm917& f) { f.Get<forms::TextBox>("TxtTelefono").SetText(""); },
       "Indique si ha obtenido ingresos gravados al 31 de diciembre del 2005 iguales o superiores a S/. 1'650,000 "
       "(500 UIT) y se encuentra obligado a declarar el Balance de Comprobación según la Resolución de "
       "Superintendencia que aprueba el presente formulario.",
       -1, "CmdCancelar"},
      {"the domicile", [](Frm917& f) { Elige(f, "OptActEco", 0); }, "Indique la condición de domicilio.", -1,
       "CmdCancelar"},
      {"the rentals", [](Frm917& f) { Elige(f, "OptDomiciliado", 1); },
       "Debe seleccionar si ha pagado alquiler por algún bien mueble o inmueble durante el ejercicio."},
      {"the exemption", [](Frm917& f) { Elige(f, "OptAlquileres", 0); },
       "Indique si está exonerado totalmente del Impuesto a la Renta por alguna norma legal.", 1},
      {"the non-subjection", [](Frm917& f) { Elige(f, "OptTipoCont", 0); },
       "Está Inafecto al Impuesto a la Renta por alguna norma legal.", 1},
      {"its legal basis", [](Frm917& f) { Elige(f, "OptInafectacion", 1); }, "Seleccione la base legal.", 1,
       "cboBaseLegalInafecta"},
      {"its other basis",
       [](Frm917& f) {
         auto& base = f.Get<forms::ComboBox>("cboBaseLegalInafecta");
         for (int i = 0; i < base.ListCount(); ++i)
           if (rt::Trim(rt::Right(base.List(i), 10)) == "6") base.SetListIndex(i);
       },
       "Especifique Otros tipos de base legal.", 1, "TxtValor", 222},
      // Non-taxable: reorganisation and ITAN are not asked, and the Amazon tab is hidden.
      {"done", [](Frm917& f) { Caja(f, 222).SetText("LEY 1"); }, ""},
  });
}

TEST_F(ChequeoTest, ReorganisationItanAndTheAmazonRegime) {
  // Answers the nine pairs that come before reorganisation, so that the first step already fails
  // at the reorganisation question on sub-tab 4.
  const auto generales = [](Frm917& f) {
    for (const auto& [par, i] : std::vector<std::pair<const char*, int>>{
             {"OptITF", 0}, {"OptActEco", 0}, {"OptDomiciliado", 1}, {"OptAlquileres", 0}, {"OptTipoCont", 0},
             {"OptInafectacion", 0}, {"OptDonaciones", 0}, {"OptConvEstab", 0}, {"OptBeneficiosTrib", 0}})
      Elige(f, par, i);
  };
  Recorre({
      {"the reorganisation", generales,
       "Indicar si ha participado en un proceso de reorganización de sociedades durante el ejercicio 2005.", 4,
       "CmdCancelar"},
      {"its kind", [](Frm917& f) { Elige(f, "OptReorganizacion", 1); }, "Debe seleccionar el tipo de Reorganización",
       4, "cboTipoReorganizacion"},
      {"its date", [](Frm917& f) { f.Get<forms::ComboBox>("cboTipoReorganizacion").SetListIndex(1); },
       "Registre la fecha de reorganización correctamente.", 4, "mkeFechaReorganiza"},
      {"its companies", [](Frm917& f) { f.Get<forms::MaskedEdit>("mkeFechaReorganiza").SetMaskedText("30/06/2005"); },
       "Registre las empresas participantes en la reorganización.", 4},
      {"the ITAN", [](Frm917& f) { Caja(f, 278).SetText("100"); },
       "Indicar si presentado el Formulario Virtual - ZEV 931 del Impuesto Temporal a los Activos Netos - ITAN.", 4},
      {"its annex", [](Frm917& f) { Elige(f, "OptItan", 1); },
       "Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° "
       "025-2005 EF).",
       4},
      {"the payments' use", [](Frm917& f) { Elige(f, "OptItanAnexo", 1); },
       "Registre como son utilizados los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN.", 4},
      // A new declaration starts with "No" to both Amazon questions: nothing more is asked.
      {"neither Amazon answer", [](Frm917& f) { f.Get<forms::CheckBox>("chkItanPagos", 1).SetValue(1); }, ""},
      {"the Amazon law",
       [](Frm917& f) {
         // Clears both Amazon law buttons, leaving the question unanswered; the check then goes to
         // sub-tab 3.
         for (int i : {0, 1}) Opcion(f, "OptLeyAmazonia", i).SetValue(false);
       },
       "Señale si tiene acogimiento a la ley de amazonía.", 3},
      {"the Amazon location",
       [](Frm917& f) {
         Elige(f, "OptLeyAmazonia", 0);
         // Answers the law with the first button and clears the location pair, which is now asked.
         for (int i : {0, 1}) Opcion(f, "OptUbicAmazonia", i).SetValue(false);
       },
       "Señale si esta ubicado en la amazonía.", 3},
      {"neither again", [](Frm917& f) { Elige(f, "OptUbicAmazonia", 0); }, ""},
  });
}

// ---- mining, hydrocarbons, ITAN and the Amazon regime ----------------------------------------

TEST_F(ValidacionTest, TheSecondIdentificationGroup) {
  // The prefix shared by the mining and hydrocarbon lines.
  constexpr const char* kMineria = "Identificación - Minería e Hidrocarburos : ";
  struct Caso {
    const char* nombre;
    std::function<void(Frm917&)> prepara;
    std::vector<std::string> escribe, noEscribe;
  };
  // Inserts filas rows numbered from 1, keyed "C-1", "C-2", and so on, into the given table. It
  // then refreshes the named data control so the form sees the new rows.
  const auto conRegistro = [this](Frm917& f, const char* tabla, const char* datos, const char* clave, int filas) {
    for (int i = 1; i <= filas; ++i)
      ctx.dbDatos.Execute(std::string("INSERT INTO ") + tabla + " (tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, " +
                              clave + ", cnumero) VALUES (6, ?, '2005', '0917', ?, ?, '0')",
                          {kRucAlfa, i, "C-" + std::to_string(i)});
    f.Get<family::DataControl>(datos).Refresh();
  };
  const Caso casos[] = {
      {"an agreement with neither answer",
       [](Frm917& f) { Opcion(f, "OptConvEstab", 1).SetValue(true); },
       {std::string(kMineria) + "Indique si tiene concesiones mineras o hidrocarburos."}, {}},
      {"mining with no concession",
       [](Frm917& f) {
         Opcion(f, "OptConvEstab", 1).SetValue(true);
         Opcion(f, "OptMineria", 1).SetValue(true);
         // Box 228 set to "0" brings up the "greater than 0" line but not the count line, which
         // noEscribe checks.
         Caja(f, 228).SetText("0");
       },
       {std::string(kMineria) + "El valor de la casilla 228 debe ser mayor a 0."},
       {std::string(kMineria) + "Debe registrar el mismo número de concesiones señaladas en la casilla 228 : 0"}},
      {"two concessions and one sheet",
       [&](Frm917& f) {
         Opcion(f, "OptConvEstab", 1).SetValue(true);
         Opcion(f, "OptMineria", 1).SetValue(true);
         Caja(f, 228).SetText("2");
         // Box 228 says two concessions, but only one row is registered, so the count line shows
         // 2.
         conRegistro(f, "TMPF917MINERIA", "dtaMineria", "nro_concesion", 1);
       },
       {std::string(kMineria) + "Debe registrar el mismo número de concesiones señaladas en la casilla 228 : 2"}, {}},
      {"two contracts and one sheet",
       [&](Frm917& f) {
         Opcion(f, "OptConvEstab", 1).SetValue(true);
         Opcion(f, "OptHidrocarburos", 1).SetValue(true);
         // Boxes 275 and 276 add up to two contracts against one registered lot, so the count line
         // shows 2.
         for (const auto& [n, t] : {std::pair{275, "1"}, {276, "1"}, {277, "0"}}) Caja(f, n).SetText(t);
         conRegistro(f, "TMPF917HIDROCAR", "dtaHidrocarburos", "nro_lote", 1);
       },
       {std::string(kMineria) +
        "Debe registrar el mismo número de contratos señalados en las casillas 275, 276 y 277 :  2"},
       {}},
      {"ITAN payments above what is owed",
       [this](Frm917& f) {
         ctx.dbDatos.Execute("INSERT INTO TMPACTA (per_pag, tipo_asist, saluti, compen, otrcre, pago_r, factor)"
                             " VALUES ('200504', '9', '1500', ' ', ' ', ' ', 0)");
         Caja(f, 131).SetText("x");
         Caja(f, 100).SetText("3,334");
       },
       {"El valor de la casilla 279 debe ser igual a la casilla 506 - 131 :  500"}, {}},
      {"the Amazon law without its registry",
       [](Frm917& f) {
         forms::user::Click(Muestra(Opcion(f, "OptDomiciliado", 1)));
         for (const char* par : {"OptTipoCont", "OptInafectacion", "OptConvEstab", "OptBeneficiosTrib"})
           forms::user::Click(Muestra(Opcion(f, par, 0)));
         // After the domicile and four pairs are answered by clicks, the second Amazon law button
         // brings up three lines: location, registry office and fixed assets.
         Opcion(f, "OptLeyAmazonia", 1).SetValue(true);
       },
       {"Identificación-Régimen de la Amazonía y Frontera : Indique si su domicilio fiscal se encuentra ubicado en "
        "la Amazonia y coincide con el lugar donde tiene su administración y contabilidad.",
        "Identificación-Régimen de la Amazonía y Frontera : Ingrese la oficina registral de registros publicos",
        "Identificación-Régimen de la Amazonía y Frontera : Ingrese el monto de activos fijos ubicados en la amazonía"},
       {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case gets a fresh declaration. The run returns true, writes the case's lines, and the
    // silent run fails.
    Nueva([&](Frm917& f) {
      c.prepara(f);
      EXPECT_TRUE(f.ValidaDeclaracion());
      const auto lineas = Lineas();
      for (const auto& l : c.escribe) EXPECT_TRUE(Escribe(lineas, l)) << l;
      for (const auto& l : c.noEscribe) EXPECT_FALSE(Escribe(lineas, l)) << l;
      EXPECT_FALSE(f.DeclaracionConsistente());
    });
  }
}

TEST_F(ValidacionTest, TheIncomeTaxRules) {
  constexpr const char* k150 =
      "Impuesto a la Renta : El valor de la casilla 150 no podrá ser mayor al 20% de la casilla 106 - casilla 108 : "
      "monto = ";
  constexpr const char* k14 =
      "El total de compensación de pérdidas no puede ser mayor que la Renta Neta del ejercicio (Casilla 106)";
  Nueva([&](Frm917& f) {
    // With box 100 at 1,005, box 150 may be at most 201, which is 20% of 1,005. So 202 writes the
    // line and 201 does not.
    Caja(f, 100).SetText("1,005");
    Caja(f, 150).SetText("202");
    f.ValidaDeclaracion();
    EXPECT_TRUE(Escribe(Lineas(), std::string(k150) + "201"));
    Caja(f, 150).SetText("201");
    f.ValidaDeclaracion();
    EXPECT_FALSE(Escribe(Lineas(), std::string(k150) + "201"));
  });
  Nueva([&](Frm917& f) {
    // A stored compensation of 500 against box 100 at 100: the limit on box 150 shows as 0 rather
    // than a negative amount, and the compensation line is written.
    Casilla(kRucAlfa, "885", "500");  // a compensation of 500 stored by the box-108 assistant
    Caja(f, 100).SetText("100");
    Caja(f, 150).SetText("1");
    f.ValidaDeclaracion();
    const auto lineas = Lineas();
    EXPECT_TRUE(Escribe(lineas, std::string(k150) + "0"));
    EXPECT_TRUE(Escribe(lineas, k14));
  });
}

// Counterpart details reach three UIT each (9,900 in 2005), the consolidated row aside.
TEST_F(ValidacionTest, CounterpartDetailsAndDisabledStaff) {
  constexpr const char* k21 =
      "Revisar los asistentes de las casillas 301, 303, 304, 335, 337. Existe información ingresada que debe ser mayor "
      "a 3 UIT.";
  const std::string kDiscapacitados = "Información Complementaria - Información de personal discapacitado empleado";
  struct Caso {
    const char* nombre;
    // Rows for box 301's assistant: document type and balance. Type 6 at 9900 passes and at 9899
    // fails; the type 99 row is not held to the limit.
    std::vector<std::pair<int, const char*>> contrapartidas;  // tipo_doc, saldo
    std::vector<std::pair<int, const char*>> cajas;
    const char* valor553;
    bool falla21;
    const char* discapacitados;  // the start of the disabled-staff line after the section, or ""
  };
  const Caso casos[] = {
      {"at the limit", {{6, "9900"}, {99, "10"}}, {}, nullptr, false, ""},
      {"below it", {{6, "9899"}}, {}, nullptr, true, ""},
      {"staff in the deductions only", {}, {}, "5", false, ": Si registró información sobre personal discapacitado en"},
      {"one box of three", {}, {{289, "1"}}, nullptr, false, ": Debe registrar todos los datos"},
      {"a share that reads 0", {}, {{289, "1"}, {290, "2"}, {291, "0.40"}}, "5", false,
       " : Los valores de las casillas 289, 290 y 291"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Empties DET before each case's fresh declaration.
    ctx.dbDatos.Execute("DELETE FROM DET");
    Nueva([&](Frm917& f) {
      // The first and last cases store box 553, so the disabled-staff rule sees a deduction.
      if (c.valor553) Casilla(kRucAlfa, "553", c.valor553);  // stored by its assistant
      int i = 0;
      for (const auto& [tipo, saldo] : c.contrapartidas)
        ctx.dbDatos.Execute("INSERT INTO TMPF917CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla,"
                            " tipo_doc, nro_doc, saldo, cnumero) VALUES (6, ?, '2005', '0917', 0, '301', ?, ?, ?, '0')",
                            {kRucAlfa, tipo, std::to_string(++i), saldo});
      for (const auto& [n, t] : c.cajas) Caja(f, n).SetText(t);
      f.ValidaDeclaracion();
      const auto lineas = Lineas();
      EXPECT_EQ(Escribe(lineas, k21), c.falla21);
      // Looks for a disabled-staff line that starts with the section and then the case's expected
      // start. A case with "" expects no such line.
      const bool hay = std::ranges::any_of(lineas, [&](const std::string& l) {
        return *c.discapacitados && l.starts_with(kDiscapacitados + c.discapacitados);
      });
      EXPECT_EQ(hay, *c.discapacitados != 0);
    });
  }
}

// ---- the trial balance, the debt, the complementary information and the ITF ------------------

// A case starts from a declaration where no rule fails.
struct Quiebre {
  // The label shown by SCOPED_TRACE when a case fails.
  const char* nombre;
  std::function<void(Frm917&)> prepara;
  // Lines that must each be written exactly once, and lines that must not be written. An empty
  // escribe means the file must be empty.
  std::vector<std::string> escribe, noEscribe = {};
  bool consistente = false;  // what the silent run answers
};

// Runs each case on a fresh, complete declaration and then applies the case's change. It checks
// the lines written and what the silent run answers.
class QuiebreTest : public ValidacionTest {
 protected:
  void Recorre(std::span<const Quiebre> casos) {
    for (const auto& c : casos) {
      SCOPED_TRACE(c.nombre);
      // Deletes the partner rows, so the single row that Completa adds is the only one each case
      // starts with.
      ctx.dbDatos.Execute("DELETE FROM TMPF917SOCIOS");
      Nueva([&](Frm917& f) {
        Completa(f);
        c.prepara(f);
        EXPECT_TRUE(f.ValidaDeclaracion());
        const auto lineas = Lineas();
        // A count of exactly 1 also catches a rule that writes its line twice.
        for (const auto& l : c.escribe) EXPECT_EQ(std::ranges::count(lineas, l), 1) << l;
        for (const auto& l : c.noEscribe) EXPECT_FALSE(Escribe(lineas, l)) << l;
        if (c.escribe.empty()) {
          EXPECT_EQ(lineas, std::vector<std::string>{});
        }
        EXPECT_EQ(f.DeclaracionConsistente(), c.consistente);
      });
    }
  }
  // "Si" to the trial balance, which shows its tab, and its rows.
  void Balance(Frm917& f, const std::vector<std::pair<const char*, const char*>>& columnas) {
    // Clicks the second trial-balance button, which shows the balance tab. The table is then
    // emptied and gets one row, code '10', holding the given columns. An empty list leaves the
    // table empty.
    forms::user::Click(Muestra(Opcion(f, "OptActEco", 1)));
    ctx.dbDatos.Execute("DELETE FROM TMPF917BALANCE");
    for (const auto& [columna, valor] : columnas)
      ctx.dbDatos.Execute(std::string("INSERT INTO TMPF917BALANCE (codigo, ") + columna + ") VALUES ('10', ?)",
                          {valor});
  }
  // Vehicle rows of the declaration; the complementary tab binds their list to it.
  void ConVehiculos(Frm917& f, int n) {
    // Inserts n category A2 vehicles with plates "P-1", "P-2" and so on.
    for (int i = 1; i <= n; ++i)
      ctx.dbDatos.Execute("INSERT INTO TMPF917VEHIC (tip_doc_d, doc_id_d, periodo, formulario, semana, cod_categ,"
                          " des_placa, cnumero) VALUES (6, ?, '2005', '0917', 0, 'A2', ?, '0')",
                          {kRucAlfa, "P-" + std::to_string(i)});
    // Enters tab 5 after the rows are inserted, since entering the tab is what binds the vehicle
    // list to them.
    Entra(f, 5);
  }
};

constexpr const char* kSinBalance = "Debe ingresar información en el balance de comprobación histórico";

TEST_F(QuiebreTest, TheTrialBalance) {
  const Quiebre casos[] = {
      {"opening balances apart",
       [this](Frm917& f) { Balance(f, {{"saldos_ini_d", "1000.5"}, {"saldos_ini_h", "1000"}}); },
       {"El total saldos iniciales no son iguales. Debe = 1000.5 y Haber = 1000"}},
      {"an empty trial balance: the result boxes alone, blank, agree",
       [this](Frm917& f) { Balance(f, {}); },
       {kSinBalance}},
      {"a loss in the balance accounts",
       [this](Frm917& f) {
         Balance(f, {{"mov_ejerci_d", "5"}, {"mov_ejerci_h", "5"}});
         // Boxes in parentheses are taken as negative: the line shows Activo = -20. Setting box
         // 493 to the same amount keeps the box 493 line out of the file.
         Caja(f, 240).SetText("(20)");
         Caja(f, 493).SetText("(20)");
         Caja(f, 243).SetText("(20)");
       },
       {"El sub-total cuentas de balance+ Resultados del ejercicio no son iguales. Activo = -20 Pasivo = 0"},
       {"Balance de Comprobación - Resultados del ejercicio : Cuentas de Balance-Activo debe ser igual a la Casilla "
        "493 - Resultado del ejercicio -Pérdida del Estado de Ganancias y de Pérdidas."}},
      {"the liabilities' result against the profit",
       [this](Frm917& f) {
         Balance(f, {{"mov_ejerci_d", "5"}, {"mov_ejerci_h", "5"}, {"cuenta_bal_a", "7"}, {"result_nat_g", "7"}});
         Caja(f, 241).SetText("7");
         Caja(f, 242).SetText("7");
       },
       {"Balance de Comprobación - Resultados del ejercicio : Cuentas de Balance-Pasivo debe ser igual a la Casilla "
        "492 - Resultado del ejercicio -Utilidad del Estado de Ganancias y de Pérdidas."}},
      {"a hidden tab skips the trial balance",
       [this](Frm917& f) {
         Balance(f, {{"saldos_ini_d", "1"}});
         // Answering the first button hides the tab again. The unbalanced row is then not checked,
         // and the silent run passes.
         forms::user::Click(Muestra(Opcion(f, "OptActEco", 0)));
       },
       {}, {}, true},
  };
  Recorre(casos);
}

TEST_F(QuiebreTest, TheDebtAndTheComplementaryInformation) {
  constexpr const char* k180 = "Determinación de la Deuda : Ingrese el importe a pagar (casilla 180)";
  constexpr const char* kZona =
      "Información Complementaria : Debe ingresar el código de la zona de colegiatura del contador";
  const auto pago = [](Frm917& f) -> family::ZEVFormaDePago& {
    return f.Get<family::ZEVFormaDePago>("FormaDePagoZEV1");
  };
  const Quiebre casos[] = {
      {"no payment form", [&](Frm917& f) { pago(f).set_TipoPago("X"); },
       {"Determinación de la Deuda : Indique la forma de pago."}},
      // Only the silent run looks at the cheque.
      {"a cheque with no bank", [&](Frm917& f) { pago(f).set_TipoPago("C"); }, {}, {}, false},
      {"box 180 of blanks: blank for one run, not empty for the other", [](Frm917& f) { Caja(f, 180).SetText("  "); },
       {k180}, {}, true},
      {"box 180 empty", [](Frm917& f) { Caja(f, 180).SetText(""); }, {k180}},
      {"no representative", [](Frm917& f) { Caja(f, 226).SetText(" "); },
       {"Información Complementaria : Ingrese los datos del Representante Legal"}},
      {"the accountant's RUC without the zone", [](Frm917& f) { Caja(f, 208).SetText("20100070970"); }, {kZona}, {},
       true},
      {"a zone without the accountant's numbers", [](Frm917& f) { Caja(f, 209).SetText("15"); },
       {"Información Complementaria : Debe Ingresar el Nro. C.P.C. o el Nro. C.M.A. del contador"}, {}, true},
      {"zone 26 alone is no accountant", [](Frm917& f) { Caja(f, 209).SetText("26"); }, {}, {}, true},
      {"box 478 without box 477", [](Frm917& f) { Caja(f, 478).SetText("5"); },
       {"Estados Financieros-Estado de Ganancias y Pérdidas : Si ingresa información en las casilla 478 debe "
        "ingresar también la casilla 477."}},
  };
  Recorre(casos);
}

TEST_F(QuiebreTest, RegistersPartnersAndVehicles) {
  constexpr const char* kMermas =
      "Información complementaria - Mermas : Si a deducido gastos por mermas en el ejercicio gravable 2005 debe "
      "registrarlos.";
  constexpr const char* kVehiculos = "Información Complementaria : Debe ingresar como máximo el detalle de ";
  constexpr const char* kAdministracion =
      " vehículos A2,A3 y A4 asignados a actividades de dirección, representación y administración ";
  constexpr const char* kCien =
      "Información Complementaria : El Porcentaje de participación sobre el capital debe ser 100% en información de "
      "los principales socios, asociados, participacionistas y otros.";
  // Builds a case step: n vehicle rows, the income in box 876, and box 877 set to n so that the
  // total agrees with the rows.
  const auto vehiculos = [this](const char* ingresos, int n) {
    return [this, ingresos, n](Frm917& f) {
      ConVehiculos(f, n);
      Caja(f, 876).SetText(ingresos);
      Caja(f, 877).SetText(std::to_string(n));
    };
  };
  // Builds a case step that replaces Completa's single partner with the given shares.
  const auto socios = [this](std::vector<std::string> porcentajes) {
    return [this, porcentajes](Frm917&) {
      ctx.dbDatos.Execute("DELETE FROM TMPF917SOCIOS");
      Socios(porcentajes);
    };
  };
  const Quiebre casos[] = {
      {"shrinkage answered Si with no row", [](Frm917& f) { Opcion(f, "OptMermas", 1).SetValue(true); }, {kMermas}},
      {"its register's page closed",
       [](Frm917& f) {
         Opcion(f, "OptMermas", 1).SetValue(true);
         // Disabling page 7 of SSTab4 silences the shrinkage rule even though "Si" is selected.
         f.Get<forms::TabControl>("SSTab4").SetTabEnabled(7, false);
       },
       {}, {}, true},
      {"a row not yet shown still counts",
       [this](Frm917& f) {
         Opcion(f, "OptMermas", 1).SetValue(true);
         // The row is inserted without refreshing any control, and it still satisfies the rule.
         ctx.dbDatos.Execute("INSERT INTO TMPF917MERMAS (tip_doc_d, doc_id_d, periodo, formulario, ind_inf_tecnico,"
                             " num_inf_tecnico, tip_documento, num_documento, cnumero)"
                             " VALUES (6, ?, '2005', '0917', 1, '1', 6, '1', '0')",
                             {kRucAlfa});
       },
       {}, {}, true},
      {"51 partners", socios(std::vector<std::string>(51, "1")),
       {"Información complementaria - Socios :  Solo deben registrarse los 50 principales socios. Estan registrados  "
        "51"}},
      {"no partner for a company", socios({}),
       {"Información Complementaria : Debe consignar información de los principales socios, asociados, "
        "participacionistas y otros."},
       {kCien}},
      {"shares that add up exactly",
       socios({"10.1", "10.1", "10.1", "10.1", "10.1", "10.1", "10.1", "10.1", "10.1", "9.1"}), {}, {}, true},
      {"shares short of 100", socios({"50", "40"}), {kCien}},
      {"two vehicles allowed, three listed", vehiculos("10,240,001", 3),
       {std::string(kVehiculos) + " 2" + kAdministracion}},
      {"one allowed", vehiculos("10,240,000", 2), {std::string(kVehiculos) + " 1" + kAdministracion}},
      {"within the allowance", vehiculos("10,240,000", 1), {}, {}, true},
      {"a total that is not the rows' count", [](Frm917& f) { Caja(f, 877).SetText("2"); },
       {"Información Complementaria : El total de vehículos asignados a actividades de dirección, representación y "
        "administración debe ser igual al total de registros ingresados.",
        "Información Complementaria : Debe ingresar detalle de vehículos."}},
  };
  Recorre(casos);
}

TEST_F(QuiebreTest, TheItfRulesOneAtATime) {
  constexpr const char* k155 = "ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155).";
  constexpr const char* k156 =
      "ITF: Debe Ingresar Monto de pagos realiz. en el ejercicio gravable - utilizando dinero en efectivo o Medios de "
      "Pago (Cas 156).";
  constexpr const char* kMayor = "ITF: El monto ingresado en la casilla 156 no puede ser mayor que la casilla 155.";
  // Builds a case step that answers the second ITF button and fills boxes 155 and 156.
  const auto itf = [](const char* c155, const char* c156) {
    return [c155, c156](Frm917& f) {
      Opcion(f, "OptITF", 1).SetValue(true);
      Caja(f, 155).SetText(c155);
      Caja(f, 156).SetText(c156);
    };
  };
  const Quiebre casos[] = {
      {"nothing", itf("", "5"), {k155}, {k156, kMayor}},
      {"no cash payments", itf("100", " "), {k156}, {k155, kMayor}},
      {"more in cash than in all", itf("100", "(200)"), {kMayor}, {k155, k156}},
      {"within", itf("100", "100"), {}, {}, true},
  };
  Recorre(casos);
}

// Rectifying the ITF alone leaves the complementary tab closed: of these rules only the debt's
// payment form and ITF amount, the disabled staff's, the partners' count and the ITF's stand.
TEST_F(QuiebreTest, AnItfOnlyRectificationMeetsItsOwnRules) {
  Nueva([&](Frm917& f) {
    Completa(f);
    desktop.Answer(MsgResult::OK);
    forms::user::Click(Muestra(Opcion(f, "OptRectifica", 1)));
    forms::user::Click(Muestra(f.Get<forms::CheckBox>("ChkITF")));
    // The complementary tab must be disabled before the broken answers are set.
    ASSERT_FALSE(f.Get<forms::TabControl>("SSTab1").TabEnabled(5));
    Opcion(f, "OptMermas", 1).SetValue(true);
    Opcion(f, "OptITF", 1).SetValue(true);
    // Blanks boxes 181, 225, 876 and 155, and puts "1" in box 289, each of which would break its
    // rule.
    for (const auto& [n, t] : {std::pair{181, ""}, {289, "1"}, {225, ""}, {876, ""}, {155, ""}})
      Caja(f, n).SetText(t);
    f.Get<family::ZEVFormaDePago>("FormaDePagoZEV1").set_TipoPago("X");  // after what recomputes it
    ctx.dbDatos.Execute("DELETE FROM TMPF917SOCIOS");
    // Fifty-one partners at 0%, so only the partner count, and not the 100% share, appears among
    // the lines expected.
    Socios(std::vector<std::string>(51, "0"));
    EXPECT_TRUE(f.ValidaDeclaracion());
    std::vector<std::string> esperadas = {
        "Información Complementaria - Información de personal discapacitado empleado: Debe registrar todos los datos "
        "sobre personal empleado discapacitado (casillas 289, 290 y 291).",
        "Determinación de la Deuda : Indique la forma de pago."};
    // The box 181 line is expected only when that box is enabled on this declaration.
    if (Caja(f, 181).Enabled()) esperadas.push_back("Determinación de la Deuda : Ingrese el importe a pagar (casilla 181)");
    esperadas.push_back(
        "Información complementaria - Socios :  Solo deben registrarse los 50 principales socios. Estan registrados  51");
    esperadas.push_back("ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155).");
    // The whole file, compared in order, so no other rule may write a line.
    EXPECT_EQ(Lineas(), esperadas);
  });
}

}  // namespace
}  // namespace zev::declaration
