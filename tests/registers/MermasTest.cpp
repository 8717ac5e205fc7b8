// The shrinkage register, opened through the router on a new declaration: its checks in their
// order, the stored forms, one kind of author per document on both ways of saving, and the
// modify mode.
#include <string>
#include <vector>

#include "Registros.h"

namespace zev::registers {
namespace {

using forms::MsgResult;
using testing::kDuplicado;
using testing::kPregunta;
using ::zev::testing::kRucDemostracion;

constexpr const char* kClaveMermas = "frmDetalleMermas";
constexpr const char* kCaptionMermas = "Registro de Detalle de Mermas";
// Shown when the same document type and number were already saved under the other kind of report
// author.
constexpr const char* kOtroElaborador =
    "Ya se registró el mismo tipo y número de documento para otro tipo elaboración del informe técnico.";

// What a report is typed with; each case changes what it tests.
struct Informe {
  std::string autor = "1";
  std::string numero = "IT-1";
  std::string fecha = "10102005";
  std::string tipo = "01";
  std::string documento = "12345678";
  std::string nombre = "PEREZ JUAN";
  std::string colegiatura = "C-123";
  std::string monto = "500";
};

class MermasTest : public testing::RegistroTest {
 protected:
  // A new entry, action 1, passes four empty key values; modify mode passes the key of the row to
  // load.
  void Abre(int accion, const Usuario& usuario, const std::vector<std::string>& fila = {"", "", "", ""}) {
    RegistroTest::Abre(kClaveMermas, accion, usuario, fila);
  }
  static void Escribe(forms::Form& f, const Informe& i) {
    // An empty author skips the combo entirely, so the "sin autor" case leaves it unselected.
    if (!i.autor.empty()) Elige(f, "cboInformeElabPor", i.autor, true);
    RegistroTest::Escribe(Caja(f, "txtNumInforme"), i.numero);
    RegistroTest::Escribe(f.Get<forms::MaskedEdit>("mkeFecInfTecnico"), i.fecha);
    Elige(f, "cboTipoDoc", i.tipo, false);
    RegistroTest::Escribe(Caja(f, "txtNumDoc"), i.documento);
    RegistroTest::Escribe(Caja(f, "txtDesNomRazon"), i.nombre);
    RegistroTest::Escribe(Caja(f, "txtNumColegiatura"), i.colegiatura);
    RegistroTest::Escribe(Caja(f, "txtMontoMerma"), i.monto);
  }
  // Rows are ordered by author kind, then report number, so expected rows can be listed in that
  // order.
  std::vector<std::string> Filas() {
    return RegistroTest::Filas("TMPF917MERMAS",
                               {"ind_inf_tecnico", "num_inf_tecnico", "tip_documento", "num_documento",
                                "fec_inf_tecnico", "des_nom_razon", "num_colegiatura", "mto_merma", "cnumero"},
                               "ind_inf_tecnico, num_inf_tecnico");
  }
};

// The cases follow the order the register checks its fields. Each case spoils one default field,
// so only that check can fail, and the expected focus is the field the check returns to.
TEST_F(MermasTest, EachReportIsCheckedInOrderAndStoredInItsForms) {
  struct Caso {
    const char* nombre;
    std::function<void(Informe&)> cambia;
    const char* mensaje;  // nullptr: saved
    const char* foco;
    const char* fila;  // the row stored
  };
  const Caso casos[] = {
      {"sin autor", [](Informe& i) { i.autor = ""; }, "Debe seleccionar quién elaboró el informe técnico.",
       "cboInformeElabPor", nullptr},
      {"solo guiones", [](Informe& i) { i.numero = "---"; }, "El número del informe técnico es inválido.",
       "txtNumInforme", nullptr},
      {"a medio escribir", [](Informe& i) { i.fecha = "1010"; }, "Registre correctamente la fecha .",
       "mkeFecInfTecnico", nullptr},
      // Today is 15/03/2006 on the test's clock.
      {"mañana", [](Informe& i) { i.fecha = "16032006"; }, "La registrada Fecha no es Válida.", "mkeFecInfTecnico",
       nullptr},
      {"antes de 1950", [](Informe& i) { i.fecha = "31121949"; }, "La registrada Fecha no es Válida.",
       "mkeFecInfTecnico", nullptr},
      {"DNI de 7", [](Informe& i) { i.documento = "1234567"; }, "El número de documento es incorrecto.", "txtNumDoc",
       nullptr},
      {"RUC errado",
       [](Informe& i) {
         // With type "06" the number is checked as a RUC, so 20100100100 is refused.
         i.tipo = "06";
         i.documento = "20100100100";
       },
       "El número de RUC es incorrecto.", "txtNumDoc", nullptr},
      {"el propio RUC",
       [](Informe& i) {
         i.tipo = "06";
         // The declarant's own RUC is refused even though it is a valid RUC.
         i.documento = kRucDemostracion;
       },
       "El número de RUC no debe ser igual al RUC del declarante.", "txtNumDoc", nullptr},
      {"profesional sin colegiatura", [](Informe& i) { i.colegiatura = ""; },
       "Debe registrar el número de colegiatura .", "txtNumColegiatura", nullptr},
      {"monto cero", [](Informe& i) { i.monto = "000"; }, "El monto de la merma debe ser mayor a 0.", "txtMontoMerma",
       nullptr},
      {"hoy", [](Informe& i) { i.fecha = "15032006"; }, nullptr, "cboInformeElabPor",
       "1|IT-1|1|12345678|2006-03-15|PEREZ JUAN|C-123|500|000000"},
      {"organismo sin colegiatura",
       [](Informe& i) {
         // Author kind 2 may leave the registration number empty, and it is then stored empty.
         i.autor = "2";
         i.colegiatura = "";
         i.documento = "87654321";
       },
       nullptr, "cboInformeElabPor", "2|IT-1|1|87654321|2005-10-10|PEREZ JUAN||500|000000"},
      {"ceros y minúsculas",
       [](Informe& i) {
         // The report number is stored in upper case ("A-12") and the amount without leading zeros
         // ("150").
         i.numero = "a-12";
         i.monto = "00150";
       },
       nullptr, "cboInformeElabPor", "1|A-12|1|12345678|2005-10-10|PEREZ JUAN|C-123|150|000000"},
  };
  for (const auto& c : casos) {
    // The table is emptied for each case, so Filas shows only what this case stored.
    ctx.dbDatos.Execute("DELETE FROM TMPF917MERMAS");
    if (c.mensaje) desktop.Answer(MsgResult::OK, c.mensaje);
    // The message count before opening lets each case check that it added exactly one message on a
    // refusal and none on a save.
    const auto antes = desktop.Messages().size();
    std::string foco;
    Abre(1, [&](forms::Form& f) {
      Informe informe;
      c.cambia(informe);
      Escribe(f, informe);
      Grabar(f);
      foco = Foco(f);
      // Grabar leaves the form open whether it refused or saved, so the test unloads it itself.
      EXPECT_TRUE(f.IsLoaded()) << c.nombre;
      f.Unload();
    });
    ASSERT_EQ(desktop.Messages().size(), antes + (c.mensaje ? 1 : 0)) << c.nombre;
    if (c.mensaje) {
      EXPECT_EQ(desktop.Messages().back().title, kCaptionMermas) << c.nombre;
      // Every refusal carries the register's caption and the critical icon.
      EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical) << c.nombre;
    }
    EXPECT_EQ(foco, c.foco) << c.nombre;
    EXPECT_EQ(Filas(), c.fila ? std::vector<std::string>{c.fila} : std::vector<std::string>{}) << c.nombre;
  }
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(MermasTest, ADocumentStandsUnderOneKindOfAuthorOnGrabarAndOnSalirAlike) {
  struct Paso {
    const char* nombre;
    Informe informe;
    std::vector<const char*> mensajes;  // Grabar's, then Salir's question and its Yes
  };
  Informe profesional;
  Informe organismo;
  organismo.autor = "2";
  organismo.numero = "IT-2";
  Informe otroNumero;
  otroNumero.numero = "IT-3";
  // After the professional IT-1 is saved, the same document under author kind 2 is refused, and so
  // is the same report again. Each refusal happens on Grabar and again on Salir answered Yes.
  const Paso pasos[] = {
      {"otro tipo de autor", organismo, {kOtroElaborador, kPregunta, kOtroElaborador}},
      {"el mismo informe", profesional, {kDuplicado, kPregunta, kDuplicado}},
  };
  std::vector<bool> abiertos;
  Abre(1, [&](forms::Form& f) {
    Escribe(f, profesional);
    Grabar(f);
    for (const auto& p : pasos) {
      // Three answers are queued for each step: OK to Grabar's refusal, Yes to Salir's question,
      // and OK to the refusal Salir's save repeats. The form stays loaded after both refusals.
      desktop.Answer(MsgResult::OK, p.mensajes[0]);
      desktop.Answer(MsgResult::Yes, p.mensajes[1]);
      desktop.Answer(MsgResult::OK, p.mensajes[2]);
      Escribe(f, p.informe);
      Grabar(f);
      Salir(f);
      abiertos.push_back(f.IsLoaded());
      // The author and the boxes are cleared, because typing appends to existing text and the next
      // step types everything anew.
      f.Get<forms::ComboBox>("cboInformeElabPor").SetListIndex(-1);
      for (const char* caja : {"txtNumInforme", "txtNumDoc", "txtDesNomRazon", "txtNumColegiatura", "txtMontoMerma"})
        Caja(f, caja).SetText("");
    }
    // The same author with another report is a report of its own.
    Escribe(f, otroNumero);
    Grabar(f);
    f.Unload();
  });
  EXPECT_EQ(abiertos, (std::vector<bool>{true, true}));
  // Only IT-1 and IT-3 are stored; neither refused step wrote a row.
  EXPECT_EQ(Filas(), (std::vector<std::string>{"1|IT-1|1|12345678|2005-10-10|PEREZ JUAN|C-123|500|000000",
                                               "1|IT-3|1|12345678|2005-10-10|PEREZ JUAN|C-123|500|000000"}));
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(MermasTest, TheListsShowTheAuthorsAndAModifyLocksTheKeyAndAsksOnLeaving) {
  // The report number O'9 is written with a doubled quote in the SQL, so that loading, showing and
  // saving a quote can be checked.
  ctx.dbDatos.Execute(
      "INSERT INTO TMPF917MERMAS (tip_doc_d, doc_id_d, periodo, formulario, ind_inf_tecnico, num_inf_tecnico,"
      " tip_documento, num_documento, fec_inf_tecnico, des_nom_razon, num_colegiatura, mto_merma, cnumero)"
      " VALUES (6, ?, '2005', '0917', 1, 'O''9', 1, '12345678', '2005-02-03', 'PEREZ', 'C-1', '70', '000000')",
      {kRucDemostracion});
  std::string autor;
  int ayuda = 0;
  Abre(1, [&](forms::Form& f) {
    ayuda = f.HelpContextID;
    // The first 170 characters of the first author item, trimmed, give the expected cut text.
    autor = rt::Trim(rt::Left(Lista(f, "cboInformeElabPor").List(0), 170));
    // No answer is queued for this Salir on an untouched new entry.
    Salir(f);
  });
  EXPECT_EQ(autor, "Profesional Independiente competente y colegi");
  EXPECT_EQ(ayuda, 1050);

  // Cancel answers the question Salir asks after nothing is changed in modify mode, and the form
  // stays loaded.
  desktop.Answer(MsgResult::Cancel, kPregunta);
  std::vector<bool> libres;
  std::string cargado;
  bool tras = true;
  Abre(
      2,
      [&](forms::Form& f) {
        // In modify mode the key fields (author, number, document type and number) are disabled;
        // date, name, registration number and amount stay enabled.
        for (const char* c : {"cboInformeElabPor", "txtNumInforme", "cboTipoDoc", "txtNumDoc", "mkeFecInfTecnico",
                              "txtDesNomRazon", "txtNumColegiatura", "txtMontoMerma"})
          libres.push_back(f.Find(c)->Enabled());
        cargado = Caja(f, "txtNumInforme").Text() + "|" + f.Get<forms::MaskedEdit>("mkeFecInfTecnico").Text() + "|" +
                  Caja(f, "txtNumDoc").Text() + "|" + Caja(f, "txtMontoMerma").Text();
        Salir(f);
        EXPECT_TRUE(f.IsLoaded());
        // The "5" is appended to the loaded "70". After Grabar, modify mode closes the form,
        // unlike a new entry, and the row is updated to 705.
        RegistroTest::Escribe(Caja(f, "txtMontoMerma"), "5");
        Grabar(f);
        tras = f.IsLoaded();
      },
      {"1", "O'9", "1", "12345678"});
  EXPECT_EQ(libres, (std::vector<bool>{false, false, false, false, true, true, true, true}));
  EXPECT_EQ(cargado, "O'9|03/02/2005|12345678|70");
  EXPECT_FALSE(tras);
  EXPECT_EQ(Filas(), std::vector<std::string>{"1|O'9|1|12345678|2005-02-03|PEREZ|C-1|705|000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
