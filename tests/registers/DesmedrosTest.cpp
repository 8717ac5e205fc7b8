// The impairments register, opened through the router on a new declaration: the witness's
// kinds, the checks in their order, the correlative taken on saving, and the modify mode.
#include <string>
#include <vector>

#include "Registros.h"

namespace zev::registers {
namespace {

using forms::MsgResult;
using testing::kPregunta;
using ::zev::testing::kRucAlfa;
using ::zev::testing::kRucDemostracion;

constexpr const char* kClaveDesmedros = "frmDetalleDesmedros";
constexpr const char* kCaptionDesmedros = "Registro de Detalle de Desmedros";
// Shown when the destruction is not far enough after the notice. The day of the notice itself is
// refused; the next day is accepted.
constexpr const char* kSeisDias =
    "La fecha de destrucción debe ser posterior, como mínimo, en 6 días hábiles a la comunicación a KOVAR.";

// What a destruction is typed with; each case changes what it tests.
struct Destruccion {
  // Witness 1 is a notary, identified by RUC and name.
  std::string testigo = "1";
  std::string ruc = kRucAlfa;
  std::string nombre = "NOTARIO GOMEZ";
  // Empty by default; only a judge witness uses it.
  std::string juzgado;
  // Dates are typed as ddmmyyyy into the masks; they are stored as yyyy-mm-dd.
  std::string aviso = "01122005";
  std::string destruccion = "20122005";
  std::string importe = "300";
};

class DesmedrosTest : public testing::RegistroTest {
 protected:
  // Action 1 opens a new entry. Action 2 needs the five-field key of the row to modify.
  void Abre(int accion, const Usuario& usuario, const std::vector<std::string>& fila = {"", "", "", "", ""}) {
    RegistroTest::Abre(kClaveDesmedros, accion, usuario, fila);
  }
  static void Escribe(forms::Form& f, const Destruccion& d) {
    // The witness is chosen first, because it decides which identity fields apply.
    Elige(f, "cboDestruccionEfectuada", d.testigo, true);
    RegistroTest::Escribe(Caja(f, "txtNumDoc"), d.ruc);
    RegistroTest::Escribe(Caja(f, "txtNombres"), d.nombre);
    RegistroTest::Escribe(Caja(f, "txtJuzgado"), d.juzgado);
    RegistroTest::Escribe(f.Get<forms::MaskedEdit>("mkeFecComKovar"), d.aviso);
    RegistroTest::Escribe(f.Get<forms::MaskedEdit>("mkeFecDestrucc"), d.destruccion);
    RegistroTest::Escribe(Caja(f, "txtImporteDesmedro"), d.importe);
  }
  // Rows ordered by correlative, joined in the column order listed.
  std::vector<std::string> Filas() {
    return RegistroTest::Filas("TMPF917DESMEDROS",
                               {"num_corr_desm", "ind_destruccion", "tip_documento", "num_documento", "des_ape_nom",
                                "id_juzg_paz", "fec_com_kovar", "fec_destruccion", "mto_desmedro", "cnumero"},
                               "num_corr_desm");
  }
  void Inserta(int correlativo) {
    // A judge-witnessed row with document type 0 and court JUZ-1, under the correlative given.
    ctx.dbDatos.Execute(
        "INSERT INTO TMPF917DESMEDROS (tip_doc_d, doc_id_d, periodo, formulario, num_corr_desm, ind_destruccion,"
        " tip_documento, num_documento, des_ape_nom, id_juzg_paz, fec_com_kovar, fec_destruccion, mto_desmedro,"
        " cnumero) VALUES (6, ?, '2005', '0917', ?, 2, 0, '000000000000000', '', 'JUZ-1', '2005-03-01',"
        " '2005-04-01', '80', '000000')",
        {kRucDemostracion, correlativo});
  }
};

TEST_F(DesmedrosTest, EachDestructionIsCheckedInOrderAndStoredWithItsWitness) {
  struct Caso {
    const char* nombre;
    std::function<void(Destruccion&)> cambia;
    const char* mensaje;  // nullptr: saved
    const char* foco;
    const char* fila;  // the row stored
  };
  // Witness 2 is a judge: RUC and name are cleared, and the court's trailing space is trimmed when
  // stored.
  const auto juez = [](Destruccion& d) {
    d.testigo = "2";
    d.ruc = d.nombre = "";
    d.juzgado = "JUZGADO 1 ";
  };
  // Date limits traced: a notice on 31/12/2005 is accepted and one on 01/01/2006 refused. A
  // destruction on 07/04/2006 is accepted and one on 08/04/2006 refused.
  const Caso casos[] = {
      {"juez de paz",
       [&](Destruccion& d) {
         juez(d);
         d.importe = "001500";
       },
       nullptr, "cboDestruccionEfectuada",
       "1|2|0|000000000000000||JUZGADO 1|2005-12-01|2005-12-20|1500|000000"},
      {"notario", [](Destruccion&) {}, nullptr, "cboDestruccionEfectuada",
       "1|1|6|20500000008|NOTARIO GOMEZ||2005-12-01|2005-12-20|300|000000"},
      {"notario con el RUC propio", [](Destruccion& d) { d.ruc = kRucDemostracion; },
       "El número de RUC no debe ser igual al RUC del declarante.", "txtNumDoc", nullptr},
      {"RUC errado", [](Destruccion& d) { d.ruc = "20100100100"; }, "El número de RUC es incorrecto.", "txtNumDoc",
       nullptr},
      {"juzgado de guiones",
       [&](Destruccion& d) {
         juez(d);
         d.juzgado = "--";
       },
       "La identificación Juzgado de Paz es inválida.", "txtJuzgado", nullptr},
      {"aviso el último día",
       [](Destruccion& d) {
         d.aviso = "31122005";
         d.destruccion = "02012006";
       },
       nullptr, "cboDestruccionEfectuada", "1|1|6|20500000008|NOTARIO GOMEZ||2005-12-31|2006-01-02|300|000000"},
      {"aviso en 2006",
       [](Destruccion& d) {
         d.aviso = "01012006";
         d.destruccion = "02012006";
       },
       "La fecha de comunicación previa a KOVAR no es Válida.", "mkeFecComKovar", nullptr},
      {"destrucción el último día", [](Destruccion& d) { d.destruccion = "07042006"; }, nullptr,
       "cboDestruccionEfectuada", "1|1|6|20500000008|NOTARIO GOMEZ||2005-12-01|2006-04-07|300|000000"},
      {"destrucción tardía", [](Destruccion& d) { d.destruccion = "08042006"; },
       "La fecha de destrucción no es Válida.", "mkeFecDestrucc", nullptr},
      {"destrucción el día del aviso", [](Destruccion& d) { d.destruccion = "01122005"; }, kSeisDias, "CmdGrabar",
       nullptr},
      {"destrucción al día siguiente", [](Destruccion& d) { d.destruccion = "02122005"; }, nullptr,
       "cboDestruccionEfectuada", "1|1|6|20500000008|NOTARIO GOMEZ||2005-12-01|2005-12-02|300|000000"},
      {"importe cero", [](Destruccion& d) { d.importe = "000"; }, "El importe del desmedro debe ser mayor a 0.",
       "txtImporteDesmedro", nullptr},
  };
  for (const auto& c : casos) {
    // Emptied per case, so every saved case stores correlative 1.
    ctx.dbDatos.Execute("DELETE FROM TMPF917DESMEDROS");
    // An answer is queued only for a case that must be refused.
    if (c.mensaje) desktop.Answer(MsgResult::OK, c.mensaje);
    const auto antes = desktop.Messages().size();
    std::string foco;
    Abre(1, [&](forms::Form& f) {
      Destruccion d;
      c.cambia(d);
      Escribe(f, d);
      Grabar(f);
      foco = Foco(f);
      // The dialog stays open both after a save and after a refusal.
      EXPECT_TRUE(f.IsLoaded()) << c.nombre;
      f.Unload();
    });
    // A refused case raises exactly one message; a saved case raises none.
    ASSERT_EQ(desktop.Messages().size(), antes + (c.mensaje ? 1 : 0)) << c.nombre;
    if (c.mensaje) {
      EXPECT_EQ(desktop.Messages().back().title, kCaptionDesmedros) << c.nombre;
      EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Critical) << c.nombre;
    }
    EXPECT_EQ(foco, c.foco) << c.nombre;
    EXPECT_EQ(Filas(), c.fila ? std::vector<std::string>{c.fila} : std::vector<std::string>{}) << c.nombre;
  }
  EXPECT_TRUE(desktop.AllUsed());
}

TEST_F(DesmedrosTest, TheCorrelativeIsTheGreatestPlusOneAndAGapStays) {
  struct Caso {
    std::vector<int> guardados;
    int borrado;  // 0: none
    int siguiente;
  };
  // The next correlative is the greatest stored plus one. With 1, 2, 3 and 2 deleted it is 4, so
  // the gap stays. With 3 deleted it is 2 + 1 = 3.
  const Caso casos[] = {{{}, 0, 1}, {{1, 2, 3}, 2, 4}, {{1, 2, 3}, 3, 3}};
  for (const auto& c : casos) {
    ctx.dbDatos.Execute("DELETE FROM TMPF917DESMEDROS");
    for (int n : c.guardados) Inserta(n);
    // With borrado 0 nothing is deleted, since no inserted row has correlative 0.
    ctx.dbDatos.Execute("DELETE FROM TMPF917DESMEDROS WHERE num_corr_desm = ?", {c.borrado});
    Abre(1, [&](forms::Form& f) {
      Escribe(f, Destruccion{});
      Grabar(f);
      f.Unload();
    });
    const auto filas = ctx.dbDatos.Query("SELECT max(num_corr_desm) FROM TMPF917DESMEDROS");
    EXPECT_EQ(filas.First()[0].Integer(), c.siguiente) << c.borrado;
  }
}

TEST_F(DesmedrosTest, AfterASaveTheNotaryIsPresetAndAModifyGreysTheWitnessAndAsks) {
  bool bloqueada = false, habilitada = true, modificado = true;
  std::string tipo, foco, vacios;
  Abre(1, [&](forms::Form& f) {
    Escribe(f, Destruccion{});
    Grabar(f);
    vacios = Caja(f, "txtImporteDesmedro").Text() + "|" + f.Get<forms::MaskedEdit>("mkeFecComKovar").Text() + "|" +
             f.Get<forms::MaskedEdit>("mkeFecDestrucc").Text() + "|" + Caja(f, "txtNombres").Text() + "|" +
             Caja(f, "txtJuzgado").Text();
    const auto& lista = Lista(f, "cboTipoDocumento");
    tipo = rt::Left(lista.Text(), 2);
    bloqueada = lista.Locked();
    habilitada = lista.Enabled();
    foco = Foco(f);
    modificado = f.Get<forms::TextBox>("txtNumDoc").Enabled() && !f.Get<forms::TextBox>("txtJuzgado").Enabled();
    Salir(f);
  });
  // After a save the amount, name and court are emptied, and both dates return to the empty mask.
  EXPECT_EQ(vacios, "|__/__/____|__/__/____||");
  // The document type is preset to 06 and cannot be changed.
  EXPECT_EQ(tipo, "06");
  EXPECT_TRUE(bloqueada);
  EXPECT_FALSE(habilitada);
  EXPECT_EQ(foco, "cboDestruccionEfectuada");
  // The notary's fields are ready: number enabled, court disabled.
  EXPECT_TRUE(modificado);

  ctx.dbDatos.Execute("DELETE FROM TMPF917DESMEDROS");
  Inserta(1);
  // The first Salir is cancelled and keeps the dialog open; the second is answered Yes and closes
  // it.
  desktop.Answer(MsgResult::Cancel, kPregunta);
  desktop.Answer(MsgResult::Yes, kPregunta);
  std::vector<bool> libres;
  std::string cargado;
  bool tras = true;
  Abre(
      2,
      [&](forms::Form& f) {
        // In modify mode only the two dates and the amount stay enabled.
        for (const char* c : {"cboDestruccionEfectuada", "cboTipoDocumento", "txtNumDoc", "txtNombres", "txtJuzgado",
                              "mkeFecComKovar", "mkeFecDestrucc", "txtImporteDesmedro"})
          libres.push_back(f.Find(c)->Enabled());
        cargado = Caja(f, "txtJuzgado").Text() + "|" + f.Get<forms::MaskedEdit>("mkeFecComKovar").Text() + "|" +
                  f.Get<forms::MaskedEdit>("mkeFecDestrucc").Text() + "|" + Caja(f, "txtImporteDesmedro").Text();
        Salir(f);
        EXPECT_TRUE(f.IsLoaded());
        Salir(f);
        tras = f.IsLoaded();
      },
      {"2", "0", "000000000000000", "JUZ-1", "1"});
  EXPECT_EQ(libres, (std::vector<bool>{false, false, false, false, false, true, true, true}));
  // Stored dates come back in the mask's dd/mm/yyyy form.
  EXPECT_EQ(cargado, "JUZ-1|01/03/2005|01/04/2005|80");
  EXPECT_FALSE(tras);
  // Nothing was changed, so the row stays as inserted.
  EXPECT_EQ(Filas(), std::vector<std::string>{"1|2|0|000000000000000||JUZ-1|2005-03-01|2005-04-01|80|000000"});
  EXPECT_TRUE(desktop.AllUsed());
}

}  // namespace
}  // namespace zev::registers
