// The extraordinary losses register, opened through the router on a new declaration: the
// answers that open the court's data, the checks in their order, the stored forms of each
// answer, the correlative and the modify mode.
#include <string>
#include <vector>

#include "Registros.h"

namespace zev::registers {
namespace {

using forms::MsgResult;
using testing::kPregunta;
using ::zev::testing::kRucDemostracion;

constexpr const char* kClavePerdidasExtraord = "frmPerdidasExtraord";
constexpr const char* kCaptionPerdidasExtraord = "Detalle de Pérdidas Extraordinarias";
// Option button indices; kSinRespuesta leaves the question unclicked.
constexpr int kNo = 0;
constexpr int kSi = 1;
constexpr int kSinRespuesta = -1;

// What a loss is typed with; each case changes what it tests.
struct Perdida {
  // The defaults make a loss that saves as "1|2005-10-10|0|1||<null>||150||000000": insured No,
  // useless action Yes, proven unanswered, no resolution date, amount 150 from "00150".
  std::string fecha = "10102005";
  int seguro = kNo;
  int inutil = kSi;
  int probado = kSinRespuesta;
  std::string resolucion;
  std::string juzgado;  // the court's code; "" the blank item, none when no court is chosen
  // When true the court combo is chosen even if juzgado is "", which picks the blank item.
  bool eligeJuzgado = false;
  std::string fortuito = "00150";
  std::string delito;
};

class PerdidasExtraordTest : public testing::RegistroTest {
 protected:
  // New entries pass a row of one empty string.
  void Abre(int accion, const Usuario& usuario, const std::vector<std::string>& fila = {""}) {
    RegistroTest::Abre(kClavePerdidasExtraord, accion, usuario, fila);
  }
  static void Responde(forms::Form& f, const char* pregunta, int index) {
    if (index != kSinRespuesta) forms::user::Click(f.Get<forms::OptionButton>(pregunta, index));
  }
  static void Escribe(forms::Form& f, const Perdida& p) {
    // The useless-action answer comes before the proven answer because only a No there opens the
    // proven answer, and only a Yes to proven opens the resolution date and the court.
    RegistroTest::Escribe(f.Get<forms::MaskedEdit>("mkePerdidaExtraord"), p.fecha);
    Responde(f, "OptPerdidaExtraorIndem", p.seguro);
    Responde(f, "OptPerdExtraorHInutil", p.inutil);
    Responde(f, "OptPerdidaExtraorHecho", p.probado);
    RegistroTest::Escribe(f.Get<forms::MaskedEdit>("mkeFecResolJudic"), p.resolucion);
    if (p.eligeJuzgado) Elige(f, "cboIdentifJuzgado", p.juzgado, true);
    // Index 0 is stored as mto_caso_fort and index 1 as mto_del_comet.
    RegistroTest::Escribe(Caja(f, "txtvalor", 0), p.fortuito);
    RegistroTest::Escribe(Caja(f, "txtvalor", 1), p.delito);
  }
  // Array controls are reported as "txtvalor(0)"; an empty string means no control has focus.
  static std::string FocoConIndice(forms::Form& f) {
    const auto* c = f.ActiveControl();
    if (!c) return "";
    return c->Index() < 0 ? c->Name() : c->Name() + "(" + std::to_string(c->Index()) + ")";
  }
  // Whether the proven answer, the resolution date and the court are open.
  static std::vector<bool> Abiertos(forms::Form& f) {
    return {f.Get<forms::OptionButton>("OptPerdidaExtraorHecho", 1).Enabled(),
            f.Get<forms::MaskedEdit>("mkeFecResolJudic").Enabled(), Lista(f, "cboIdentifJuzgado").Enabled()};
  }
  std::vector<std::string> Filas() {
    return RegistroTest::Filas("TMPF917PEREXTRA",
                               {"num_corr_perd", "fec_perd_extra", "ind_perd_cub", "ind_hech_inut", "ind_hech_delic",
                                "fec_res_judic", "ind_ident_juz", "mto_caso_fort", "mto_del_comet", "cnumero"},
                               "num_corr_perd");
  }
};

TEST_F(PerdidasExtraordTest, EachLossIsCheckedInOrderAndStoredAsItsAnswersSay) {
  struct Caso {
    const char* nombre;
    std::function<void(Perdida&)> cambia;
    const char* mensaje;  // nullptr: saved
    const char* foco;
    const char* fila;  // the row stored
  };
  // Answering No to the useless action opens the proven answer, which is then set to Yes.
  const auto probado = [](Perdida& p) {
    p.inutil = kNo;
    p.probado = kSi;
  };
  const Caso casos[] = {
      {"acción inútil", [](Perdida&) {}, nullptr, "mkePerdidaExtraord", "1|2005-10-10|0|1||<null>||150||000000"},
      {"no probado",
       [](Perdida& p) {
         p.inutil = kNo;
         p.probado = kNo;
       },
       nullptr, "mkePerdidaExtraord", "1|2005-10-10|0|0|0|<null>||150||000000"},
      {"probado sin fecha", probado, "La fecha de resolución judicial no es válida.", "mkeFecResolJudic", nullptr},
      {"probado sin juzgado",
       [&](Perdida& p) {
         probado(p);
         p.resolucion = "01022006";
         p.eligeJuzgado = true;
       },
       "Debe seleccionar la identificación del juzgado.", "cboIdentifJuzgado", nullptr},
      {"probado",
       [&](Perdida& p) {
         probado(p);
         p.resolucion = "01022006";
         p.eligeJuzgado = true;
         p.juzgado = "2";
         p.seguro = kSi;
         p.fortuito = "";
         p.delito = "0070";
       },
       nullptr, "mkePerdidaExtraord", "1|2005-10-10|1|0|1|2006-02-01|2||70|000000"},
      {"sin seguro", [](Perdida& p) { p.seguro = kSinRespuesta; },
       "Debe seleccionar si la Pérdida está cubierta por indemnizaciones o seguros.", "CmdGrabar", nullptr},
      {"sin probado", [](Perdida& p) { p.inutil = kNo; },
       "Debe seleccionar si el hecho delictuoso ha sido probado judicialmente.", "CmdGrabar", nullptr},
      {"ambos importes", [](Perdida& p) { p.delito = "5"; }, "Registre solo uno de los dos importes.", "txtvalor(0)",
       nullptr},
      {"ningún importe", [](Perdida& p) { p.fortuito = ""; }, "Registre uno de los dos importes.", "txtvalor(0)",
       nullptr},
      {"ceros en el segundo",
       [](Perdida& p) {
         p.fortuito = "";
         p.delito = "000";
       },
       "El importe debe ser mayor a 0 .", "txtvalor(1)", nullptr},
      // Today is 15/03/2006 on the test's clock.
      {"hoy", [](Perdida& p) { p.fecha = "15032006"; }, nullptr, "mkePerdidaExtraord",
       "1|2006-03-15|0|1||<null>||150||000000"},
      {"mañana", [](Perdida& p) { p.fecha = "16032006"; },
       "La Fecha de pérdida extraordinaria registrada no es Válida.", "mkePerdidaExtraord", nullptr},
      {"a medio escribir", [](Perdida& p) { p.fecha = "1"; },
       "Registre correctamente la fecha de pérdida extraordinaria.", "mkePerdidaExtraord", nullptr},
  };
  for (const auto& c : casos) {
    // Emptying the table each time makes every saved row correlative 1 and leaves only this case's
    // row to compare.
    ctx.dbDatos.Execute("DELETE FROM TMPF917PEREXTRA");
    // An OK is queued only for cases that expect a message, and its text must match.
    if (c.mensaje) desktop.Answer(MsgResult::OK, c.mensaje);
    const auto antes = desktop.Messages().size();
    std::string foco;
    Abre(1, [&](forms::Form& f) {
      Perdida p;
      c.cambia(p);
      Escribe(f, p);
      Grabar(f);
      foco = FocoConIndice(f);
      // Both a save and a refused save leave the dialog loaded.
      EXPECT_TRUE(f.IsLoaded()) << c.nombre;
      f.Unload();
    });
    // A stop here keeps a missing or extra message from confusing the checks that follow.
    ASSERT_EQ(desktop.Messages().size(), antes + (c.mensaje ? 1 : 0)) << c.nombre;
    if (c.mensaje) {
      EXPECT_EQ(desktop.Messages().back().title, kCaptionPerdidasExtraord) << c.nombre;
      EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical) << c.nombre;
    }
    EXPECT_EQ(foco, c.foco) << c.nombre;
    EXPECT_EQ(Filas(), c.fila ? std::vector<std::string>{c.fila} : std::vector<std::string>{}) << c.nombre;
  }
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(PerdidasExtraordTest, TheAnswersOpenTheCourtAndASaveEmptiesTheDialogForTheNextLoss) {
  std::vector<std::vector<bool>> abiertos;
  bool marcado = true;
  std::string foco;
  Abre(1, [&](forms::Form& f) {
    // The dialog opens with all three closed; the five snapshots follow each answer and the save.
    abiertos.push_back(Abiertos(f));
    Responde(f, "OptPerdExtraorHInutil", kNo);
    abiertos.push_back(Abiertos(f));
    Responde(f, "OptPerdidaExtraorHecho", kSi);
    abiertos.push_back(Abiertos(f));
    // The date is written while open, then answering Yes to the useless action closes all three
    // and empties it.
    RegistroTest::Escribe(f.Get<forms::MaskedEdit>("mkeFecResolJudic"), "01022006");
    Responde(f, "OptPerdExtraorHInutil", kSi);
    abiertos.push_back(Abiertos(f));
    EXPECT_EQ(f.Get<forms::MaskedEdit>("mkeFecResolJudic").Text(), "__/__/____");
    Escribe(f, Perdida{});
    Grabar(f);
    // After a save all three are closed again and focus returns to the loss date.
    abiertos.push_back(Abiertos(f));
    foco = FocoConIndice(f);
    Escribe(f, Perdida{});
    Grabar(f);
    // Only the amounts and the useless-action and proven answers mark a change.
    RegistroTest::Escribe(f.Get<forms::MaskedEdit>("mkePerdidaExtraord"), "10102005");
    // The date and the insured answer alone leave no change marked, so Salir closes with no
    // question queued.
    Responde(f, "OptPerdidaExtraorIndem", kNo);
    Salir(f);
    marcado = f.IsLoaded();
  });
  EXPECT_EQ(abiertos, (std::vector<std::vector<bool>>{{false, false, false},
                                                      {true, false, false},
                                                      {true, true, true},
                                                      {false, false, false},
                                                      {false, false, false}}));
  EXPECT_EQ(foco, "mkePerdidaExtraord");
  EXPECT_FALSE(marcado);
  // The second save in the same dialog takes correlative 2.
  EXPECT_EQ(Filas(), (std::vector<std::string>{"1|2005-10-10|0|1||<null>||150||000000",
                                               "2|2005-10-10|0|1||<null>||150||000000"}));
}

TEST_F(PerdidasExtraordTest, AModifyShowsTheFieldsAsTypedAndAsksOnLeaving) {
  // A row with correlative 4, proven Yes and court "3" is inserted directly, to be opened in
  // modify mode.
  ctx.dbDatos.Execute(
      "INSERT INTO TMPF917PEREXTRA (tip_doc_d, doc_id_d, periodo, formulario, num_corr_perd, fec_perd_extra,"
      " ind_perd_cub, ind_hech_inut, ind_hech_delic, fec_res_judic, ind_ident_juz, mto_caso_fort, mto_del_comet,"
      " cnumero) VALUES (6, ?, '2005', '0917', 4, '2005-06-07', '1', '0', '1', '2005-08-09', '3', '', '90',"
      " '000000')",
      {kRucDemostracion});
  // Cancel on the first Salir keeps the dialog open; No on the second closes it without saving, so
  // the row is unchanged.
  desktop.Answer(MsgResult::Cancel, kPregunta);
  desktop.Answer(MsgResult::No, kPregunta);
  std::vector<bool> abiertos;
  std::string cargado;
  bool tras = true;
  Abre(
      2,
      [&](forms::Form& f) {
        abiertos = Abiertos(f);
        // The court's code is read from the end of the combo item's text, trimmed of padding.
        cargado = f.Get<forms::MaskedEdit>("mkePerdidaExtraord").Text() + "|" +
                  f.Get<forms::MaskedEdit>("mkeFecResolJudic").Text() + "|" +
                  rt::Trim(rt::Right(Lista(f, "cboIdentifJuzgado").Text(), 10)) + "|" + Caja(f, "txtvalor", 1).Text();
        Salir(f);
        EXPECT_TRUE(f.IsLoaded());
        Salir(f);
        tras = f.IsLoaded();
      },
      {"4"});
  EXPECT_EQ(abiertos, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(cargado, "07/06/2005|09/08/2005|3|90");
  EXPECT_FALSE(tras);
  EXPECT_EQ(Filas(), std::vector<std::string>{"4|2005-06-07|1|0|1|2005-08-09|3||90|000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
