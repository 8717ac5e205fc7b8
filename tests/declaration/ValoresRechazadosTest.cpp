// A declaration holding stored values that an earlier rule let in and the working tables refuse
// (a date no calendar has, a text holding a NUL) opens; the form says what was left out, and
// nothing stored changes until "&Grabar".
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "engine/Det.h"
#include "engine/Grabacion.h"
#include "platform/database/Refused.h"
#include "platform/database/TablesMadeAgain.h"
#include "platform/forms/Screenful.h"
#include "runtime/Text.h"
#include "support/Contribuyente.h"
#include "support/RehechaPorElShell.h"

namespace zev::declaration {
namespace {

using forms::MsgResult;
using ::testing::HasSubstr;
using ::zev::testing::kRucAlfa;
using ::zev::testing::Rehecha;
using ::zev::testing::RehazPorElShell;

using testing::kSatisfactoria;
using testing::kPregunta;

constexpr const char* kSinLasFilas = "¿Desea grabar la declaración sin ellas?";

class ValoresRechazadosTest : public testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
    revisaIdentificacion_ = false;
    consistente_ = true;
    Registrada(kRucAlfa, {{"878", "0"}});
    const std::string clave = "6,'" + std::string(kRucAlfa) + "','2005','0917',";
    // A date of the key no calendar has; a NUL in a surname; a NUL in a name and an impossible day.
    Antigua("INSERT INTO F917REDUIT VALUES (" + clave +
            "0,1,'1001','1','PEREZ','GOMEZ','JUAN','','2005-03-15','1000','41','2005-02-31','000000')");
    Antigua("INSERT INTO F917REDUIT VALUES (" + clave +
            "0,1,'1002','1','PE'||char(0)||'REZ','GOMEZ','JUAN','','2005-03-15','2000','82','2005-04-01','000000')");
    Antigua("INSERT INTO F917DESMEDROS VALUES (" + clave +
            "1,1,1,'1006','ANA'||char(0)||'X','1','2005-03-01','2005-02-31','500','000000')");
  }

  // Written as the earlier rules let it in.
  void Antigua(const std::string& sql) {
    sqlite3* h = ctx.dbDatos.Handle();
    ASSERT_EQ(sqlite3_exec(h, "PRAGMA ignore_check_constraints=ON", nullptr, nullptr, nullptr), SQLITE_OK);
    ctx.dbDatos.Execute(sql);
    ASSERT_EQ(sqlite3_exec(h, "PRAGMA ignore_check_constraints=OFF", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  // The stored rows of both tables, every value quoted.
  std::string Guardadas() {
    std::string filas;
    for (const char* t : {"F917REDUIT", "F917DESMEDROS"})
      for (const auto& f : ctx.dbDatos.Query(std::string("SELECT * FROM ") + t + " ORDER BY rowid")) {
        filas += t;
        for (std::size_t i = 0; i < f.size(); ++i) filas += "|" + db::Shown(f[i]);
        filas += "\n";
      }
    return filas;
  }
  std::string Texto(const std::string& sql) { return ctx.dbDatos.Query(sql).First()[0].Text(); }
  bool Nulo(const std::string& sql) { return ctx.dbDatos.Query(sql).First()[0].IsNull(); }
  // Opens the declaration, answering the notice, and acts inside it.
  void Abre(const std::function<void(Frm917&)>& mientras) {
    desktop.Answer(MsgResult::OK);
    AbreRegistrada(kRucAlfa, "ALFA S.A.", mientras);
  }
  static void Sale(Frm917& f) { forms::user::Click(f.Get<forms::CommandButton>("CmdCancelar")); }
};

TEST_F(ValoresRechazadosTest, TheFormOpensAndSaysOnceWhatWasLeftOut) {
  Abre([&](Frm917& f) {
    EXPECT_TRUE(f.IsLoaded());
    // The surname up to its NUL; the row whose key lost a date stays out.
    EXPECT_EQ(Texto("SELECT group_concat(nro_doc || ':' || des_apellido_p) FROM TMPF917REDUIT"), "1002:PE");
    EXPECT_EQ(Texto("SELECT des_ape_nom FROM TMPF917DESMEDROS"), "ANA");
    EXPECT_TRUE(Nulo("SELECT fec_destruccion FROM TMPF917DESMEDROS"));
    desktop.Answer(MsgResult::No, kPregunta);
    Sale(f);
  });
  const auto avisos = desktop.Messages();
  ASSERT_EQ(avisos.size(), 2U);
  const std::string& aviso = avisos.front().prompt;
  EXPECT_EQ(avisos.front().Icon(), forms::mb::Exclamation);
  constexpr const char* kDividendos = "Detalle de Retención 4.1% - Distribución de Utilidades";
  for (const std::string& dicho : {
           std::string(kDividendos) + ", fila no cargada (1001): Fecha de Pago de la Utilidad Distribuida, "
                                      "guardado como \"2005-02-31\". La fila no se cargó, porque ese dato es parte",
           std::string("Importe (Base Imponible) \"1000\""),
           // Numbered as the list shows it, without the row left out.
           std::string(kDividendos) + ", fila 1 (1002): Apellido Paterno, guardado como \"PE<NUL>REZ\"",
           std::string("Desmedros, fila 1 (1006): Apellidos y nombres, guardado como \"ANA<NUL>X\""),
           std::string("Desmedros, fila 1 (1006): Fecha de destrucción, guardado como \"2005-02-31\""),
       })
    EXPECT_THAT(aviso, HasSubstr(dicho));
}

TEST_F(ValoresRechazadosTest, SalirNoKeepsTheStoredRowsAndGrabarStoresThemCorrected) {
  const std::string antes = Guardadas();
  Abre([&](Frm917& f) {
    desktop.Answer(MsgResult::No, kPregunta);
    Sale(f);
    EXPECT_FALSE(f.IsLoaded());
  });
  EXPECT_EQ(Guardadas(), antes);

  Abre([&](Frm917& f) {
    desktop.Answer(MsgResult::Yes);
    desktop.Answer(MsgResult::OK, kSatisfactoria);
    ASSERT_TRUE(f.Graba());
  });
  EXPECT_EQ(Texto("SELECT group_concat(nro_doc || ':' || des_apellido_p) FROM F917REDUIT"), "1002:PE");
  EXPECT_EQ(Texto("SELECT des_ape_nom FROM F917DESMEDROS"), "ANA");
  EXPECT_TRUE(Nulo("SELECT fec_destruccion FROM F917DESMEDROS"));
  EXPECT_EQ(Texto("PRAGMA integrity_check"), "ok");
  // Opened again, nothing is left to say.
  const auto dichos = desktop.Messages().size();
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) { EXPECT_FALSE(f.AlgunCambio); });
  EXPECT_EQ(desktop.Messages().size(), dichos);
}

TEST_F(ValoresRechazadosTest, GrabarAsksBeforeItRemovesARowLeftOutThatWasNotEnteredAgain) {
  const std::string antes = Guardadas();
  Abre([&](Frm917& f) {
    desktop.Answer(MsgResult::No);
    EXPECT_FALSE(f.Graba());
    EXPECT_TRUE(f.IsLoaded());
    desktop.Answer(MsgResult::No, kPregunta);
    Sale(f);
  });
  EXPECT_EQ(Guardadas(), antes);
  const auto pregunta = desktop.Messages()[1];
  EXPECT_EQ(pregunta.Icon(), forms::mb::Question);
  EXPECT_THAT(pregunta.prompt, ::testing::EndsWith(kSinLasFilas));
  EXPECT_THAT(pregunta.prompt,
              HasSubstr("Detalle de Retención 4.1% - Distribución de Utilidades, fila no cargada (1001): "
                        "Tipo de Documento \"1\"; Número de Documento \"1001\""));
  EXPECT_THAT(pregunta.prompt, HasSubstr("Fecha de Pago de la Utilidad Distribuida \"2005-02-31\""));

  // A row equal to it but for the lost day was there at the load: that is not the row entered again.
  Antigua("INSERT INTO F917REDUIT VALUES (6,'" + std::string(kRucAlfa) +
          "','2005','0917',0,1,'1001','1','PEREZ','GOMEZ','JUAN','','2005-03-15','1000','41','2005-04-01','000000')");
  Abre([&](Frm917& f) {
    desktop.Answer(MsgResult::No);
    EXPECT_FALSE(f.Graba());
    desktop.Answer(MsgResult::No, kPregunta);
    Sale(f);
  });
  EXPECT_THAT(desktop.Messages()[desktop.Messages().size() - 2].prompt, HasSubstr(kSinLasFilas));
  ctx.dbDatos.Execute("DELETE FROM F917REDUIT WHERE nro_doc='1001' AND fec_pago='2005-04-01'");

  // Entered again (every value it kept, the date typed anew): nothing to ask.
  const auto dichos = desktop.Messages().size();
  Abre([&](Frm917& f) {
    ctx.dbDatos.Execute("INSERT INTO TMPF917REDUIT (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, "
                        "nro_doc, tipo_des, des_nom_razon, des_apellido_p, des_apellido_m, des_nombres, des_razon, "
                        "fec_dist_div, mto_imp_base, mto_retenc, fec_pago, cnumero) VALUES (6, ?, '2005', '0917', 0, "
                        "1, '1001', '1', 'PEREZ GOMEZ, JUAN', 'PEREZ', 'GOMEZ', 'JUAN', '', '2005-03-15', '1000', "
                        "'41', '2005-02-28', '000000')",
                        {std::string(kRucAlfa)});
    desktop.Answer(MsgResult::OK, kSatisfactoria);
    ASSERT_TRUE(f.Graba());
  });
  EXPECT_EQ(Texto("SELECT group_concat(nro_doc, ',') FROM (SELECT nro_doc FROM F917REDUIT ORDER BY nro_doc)"),
            "1001,1002");
  for (auto m = desktop.Messages().begin() + static_cast<std::ptrdiff_t>(dichos); m != desktop.Messages().end(); ++m)
    EXPECT_THAT(m->prompt, ::testing::Not(HasSubstr(kSinLasFilas)));
}

// A beneficiary's save in its dialog replaces his stored expense rows, but keeps one the load left
// out: only the declaration's save, after its question, removes it.
TEST_F(ValoresRechazadosTest, ABeneficiarysSaveKeepsHisExpenseRowLeftOut) {
  const std::string gasto = "INSERT INTO F917GNDOMRRTA (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, "
                            "nro_doc, cod_denom, mto_gasto_costo, mto_tasa, mto_base, mto_retenc, cnumero) VALUES (6, '" +
                            std::string(kRucAlfa) + "', '2005', '0917', 0, 'PAS', 'X9', ";
  Antigua(gasto + "'04', '200000', '5', '10000', '3000', '0')");
  Antigua(gasto + "char(0)||'5', '700', '5', '35', '10', '0')");
  Abre([&](Frm917& f) {
    ASSERT_EQ(ctx.gastosFuera.size(), 1U);
    GuardaGastosNoDomiciliado(ctx.dbDatos, family::ClaveDeclaracion::Registrada(kRucAlfa, "2005", "0917"), "PAS", "X9",
                              ctx.gastosFuera);
    EXPECT_EQ(Texto("SELECT group_concat(c) FROM (SELECT hex(cod_denom) c FROM F917GNDOMRRTA ORDER BY 1)"), "0035,3034");
    desktop.Answer(MsgResult::No, kPregunta);
    Sale(f);
  });
  EXPECT_THAT(desktop.Messages().front().prompt, HasSubstr("Gastos de No Domiciliados, fila no cargada (X9)"));
}

// A topic shown in two lists numbers its rows in each and names the list.
TEST_F(ValoresRechazadosTest, RowsAreNumberedInTheListThatShowsThem) {
  const std::string operacion = "INSERT INTO F917OPERFIN (tip_doc_d, doc_id_d, periodo, formulario, ind_tipo_oper, "
                                "correl_cont, tip_documento, num_documento, des_nom_razon, fec_contrato, plazo_durac, "
                                "cnumero) VALUES (6, '" + std::string(kRucAlfa) + "', '2005', '0917', ";
  Antigua(operacion + "1, 1, 6, '20100000001', 'BANCO UNO', '2005-01-10', 12, '0')");
  Antigua(operacion + "2, 1, 6, '20100000002', 'FONDO'||char(0)||'X', '2005-01-10', 12, '0')");
  Abre([&](Frm917& f) {
    desktop.Answer(MsgResult::No, kPregunta);
    Sale(f);
  });
  EXPECT_THAT(desktop.Messages().front().prompt,
              HasSubstr("- Operaciones Financieras Administradas a Terceros, fila 1 (20100000002): "));
}

// Values of the declaration's own boxes and header, and of the taxpayer's name, that hold a NUL.
TEST_F(ValoresRechazadosTest, BoxesHeaderAndNameAreReadUpToTheNulAndSaved) {
  ctx.dbDatos.Execute("DELETE FROM F917REDUIT");
  ctx.dbDatos.Execute("DELETE FROM F917DESMEDROS");
  Antigua("UPDATE CONT SET Nombre='ALFA'||char(0)||'X'");
  Antigua("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero) VALUES "
          "(6, '" + std::string(kRucAlfa) + "', '2005', '0917', '028', '12'||char(0)||'34', '000000')");
  Antigua("UPDATE CAB SET nrocheque='AB'||char(0)||'C', bcolibrad='0'||char(0)||'1'");
  NoDomiciliado(kRucAlfa, "Y9", "9023");
  Antigua("UPDATE F917NODOMIC SET Beneficiario='ANA'||char(0)||'X'");
  desktop.Answer(MsgResult::OK);
  AbreRegistrada(kRucAlfa, std::string("ALFA\0X", 6), [&](Frm917& f) {
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTelefono").Text(), "12");
    EXPECT_EQ(f.Get<forms::TextBox>("TxtRazon").Text(), "ALFA");
    desktop.Answer(MsgResult::OK, kSatisfactoria);
    ASSERT_TRUE(f.Graba());
  });
  const std::string& aviso = desktop.Messages().front().prompt;
  for (const char* dicho : {"- Casilla 28, guardado como \"12<NUL>34\"",
                            "- Número de cheque, guardado como \"AB<NUL>C\"", "- Banco, guardado como \"0<NUL>1\""})
    EXPECT_THAT(aviso, HasSubstr(dicho));
  EXPECT_EQ(Texto("SELECT i_valor FROM DET WHERE casilla='028'"), "12");
  EXPECT_EQ(Texto("SELECT i_valor FROM DET WHERE casilla='801'"), "ALFA");
  EXPECT_EQ(Texto("SELECT count(*) FROM CAB WHERE instr(nrocheque, char(0)) OR instr(bcolibrad, char(0))"), "0");
  // The taxpayer's and the beneficiary's rows are not the declaration's to write.
  ctx.dbDatos.Execute("DELETE FROM CONT");
  ctx.dbDatos.Execute("DELETE FROM F917NODOMIC");
  EXPECT_EQ(Texto("PRAGMA integrity_check"), "ok");
}

// Two rows whose documents differ only after a NUL: the one whose key stands as stored is kept,
// whichever comes first, and the other is shown whole to be entered again.
TEST_F(ValoresRechazadosTest, ARowWhoseCutKeyIsAnotherRowsStaysOutAndTheDeclarationOpens) {
  for (const bool cortadaPrimero : {false, true}) {
    ctx.dbDatos.Execute("DELETE FROM F917REDUIT");
    ctx.dbDatos.Execute("DELETE FROM F917DESMEDROS");
    const std::string clave = "6,'" + std::string(kRucAlfa) + "','2005','0917',";
    const std::string limpia = "INSERT INTO F917REDUIT VALUES (" + clave +
                               "0,1,'12345678','1','PEREZ','GOMEZ','JUAN','','2005-03-15','1000','41','2005-04-01','0')";
    const std::string cortada = "INSERT INTO F917REDUIT VALUES (" + clave +
                                "0,1,'12345678'||char(0)||'9','1','ROJAS','','ANA','','2005-03-15','700','28',"
                                "'2005-04-01','0')";
    Antigua(limpia);
    Antigua(cortada);
    // The stored rows come by their key, the clean one first; reversed, the cut one comes first.
    ctx.dbDatos.Execute(std::string("PRAGMA reverse_unordered_selects=") + (cortadaPrimero ? "ON" : "OFF"));
    const auto dichos = desktop.Messages().size();
    Abre([&](Frm917& f) {
      EXPECT_EQ(Texto("SELECT group_concat(nro_doc || ':' || des_apellido_p) FROM TMPF917REDUIT"), "12345678:PEREZ");
      desktop.Answer(MsgResult::No, kPregunta);
      Sale(f);
    });
    ASSERT_GT(desktop.Messages().size(), dichos) << cortadaPrimero;
    const std::string& aviso = desktop.Messages()[dichos].prompt;
    EXPECT_THAT(aviso, HasSubstr("fila no cargada (12345678<NUL>9): Número de Documento, guardado como "
                                 "\"12345678<NUL>9\". La fila no se cargó, porque sin ese dato su clave es la de otra "
                                 "fila; sus datos: "))
        << cortadaPrimero;
    EXPECT_THAT(aviso, HasSubstr("Apellido Paterno \"ROJAS\"")) << cortadaPrimero;
  }
}

// Any stored row the working rows refuse, for whatever rule or key, is left out and shown with
// the reason; "Grabar" asks before it is removed, and "No" keeps it as stored.
TEST_F(ValoresRechazadosTest, EveryKindOfRefusedRowIsLeftOutAndTheDeclarationOpens) {
  const std::string fila = "INSERT INTO F917REDUIT VALUES (6,'" + std::string(kRucAlfa) + "','2005','0917',";
  struct Caso {
    const char* que;
    std::string valores;  // after the declaration key
    std::string dicho;
  };
  const std::string razon(70, 'R');
  const Caso casos[] = {
      {"a required amount empty once read up to its NUL",
       "0,1,'66666666','1','SOTO','LUNA','LUIS','','2005-06-01','1000',char(0)||'41','2005-06-10','000000')",
       "guardado como \"<NUL>41\". La fila no se cargó, porque ese dato no puede quedar vacío; sus datos: "},
      {"a surname longer than its field",
       "0,1,'66666666','1','SOTOMAYORSOTOMAYORSOTO','LUNA','LUIS','','2005-06-01','1000','41','2005-06-10','0')",
       "guardado como \"SOTOMAYORSOTOMAYORSOTO\". La fila no se cargó, porque ese dato es más largo de lo que su "
       "campo admite; sus datos: "},
      {"a document type that is no number",
       "0,'DNI','66666666','1','SOTO','LUNA','LUIS','','2005-06-01','1000','41','2005-06-10','0')",
       "guardado como \"DNI\". La fila no se cargó, porque ese dato no es de la clase que su campo admite; sus "
       "datos: "},
      // The list shows a company's name in the name the working row composes, which is shorter.
      {"a company's name longer than the list's name",
       "0,6,'66666666','0',NULL,NULL,NULL,'" + razon + "','2005-06-01','1000','41','2005-06-10','0')",
       "fila no cargada (66666666): Razón Social, guardado como \"" + razon +
           "\". La fila no se cargó, porque ese dato es más largo de lo que su campo admite"},
      {"a second stored row of one key (a restore that could not make the key)",
       "0,1,'1002','1','ROJAS','PAZ','ANA','','2005-03-15','2000','82','2005-04-01','0')",
       "fila no cargada (1002). La fila no se cargó, porque su clave es la de otra fila; sus datos: "},
  };
  ctx.dbDatos.Execute("DROP INDEX zev_pk_F917REDUIT");
  for (const auto& c : casos) {
    ctx.dbDatos.Execute("DELETE FROM F917REDUIT WHERE nro_doc<>'1001'");
    ctx.dbDatos.Execute("UPDATE F917REDUIT SET fec_pago='2005-04-01'");
    Antigua(fila + "0,1,'1002','1','PEREZ','GOMEZ','JUAN','','2005-03-15','2000','82','2005-04-01','0')");
    Antigua(fila + c.valores);
    const std::string antes = Guardadas();
    const auto dichos = desktop.Messages().size();
    Abre([&](Frm917& f) {
      EXPECT_TRUE(f.IsLoaded()) << c.que;
      EXPECT_EQ(Texto("SELECT group_concat(nro_doc || ':' || des_apellido_p) FROM (SELECT * FROM TMPF917REDUIT "
                      "ORDER BY nro_doc)"),
                "1001:PEREZ,1002:PEREZ")
          << c.que;
      desktop.Answer(MsgResult::No);
      EXPECT_FALSE(f.Graba()) << c.que;
      desktop.Answer(MsgResult::No, kPregunta);
      Sale(f);
    });
    EXPECT_EQ(Guardadas(), antes) << c.que;
    ASSERT_GT(desktop.Messages().size(), dichos + 1) << c.que;
    EXPECT_THAT(desktop.Messages()[dichos].prompt, HasSubstr(c.dicho)) << c.que;
    EXPECT_THAT(desktop.Messages()[dichos + 1].prompt, HasSubstr(kSinLasFilas)) << c.que;
    EXPECT_THAT(desktop.Messages()[dichos + 1].prompt, HasSubstr("Distribución de Utilidades, fila no cargada (")) << c.que;
  }
}

// A column a client added to a register's table is none of the form's, wherever it stands: the notice
// and the question give the data of a row left out without it, the family's fields in their order,
// after the code or first in a table made again in reversed order by SQLite's shell, whose dates it
// declares NUM and which still read as days.
TEST_F(ValoresRechazadosTest, AClientsOwnColumnIsNoneOfTheDataOfARowLeftOut) {
  ASSERT_EQ(sqlite3_exec(ctx.dbDatos.Handle(), "ALTER TABLE F917REDUIT ADD COLUMN nota TEXT DEFAULT 'de la casa'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  Antigua("INSERT INTO F917REDUIT VALUES (6,'" + std::string(kRucAlfa) + "','2005','0917',0,1,'66666666','1',"
          "'SOTOMAYORSOTOMAYORSOTO','LUNA','LUIS','','2005-06-01','1000','41','2005-06-10','0','de la casa')");
  const std::vector<std::string> familia = {
      "tip_doc_d", "doc_id_d", "periodo", "formulario", "semana", "tipo_doc", "nro_doc", "tipo_des", "des_apellido_p",
      "des_apellido_m", "des_nombres", "des_razon", "fec_dist_div", "mto_imp_base", "mto_retenc", "fec_pago",
      "cnumero"};
  // The table as the column was added to it, then made again reversed, the client's column first.
  for (const bool rehecha : {false, true}) {
    SCOPED_TRACE(rehecha ? "rehecha al revés por el shell" : "con la columna agregada");
    if (rehecha) {
      ASSERT_TRUE(RehazPorElShell(ctx.dbDatos.Handle(), "F917REDUIT", familia, Rehecha::AlRevesConUnaColumnaPrimero,
                                  "nota"));
    }
    const auto dichos = desktop.Messages().size();
    Abre([&](Frm917& f) {
      desktop.Answer(MsgResult::No);
      EXPECT_FALSE(f.Graba());
      desktop.Answer(MsgResult::No, kPregunta);
      Sale(f);
    });
    ASSERT_GT(desktop.Messages().size(), dichos + 1);
    for (const auto i : {dichos, dichos + 1}) {
      const auto& m = desktop.Messages()[i];
      const std::string dicho = m.prompt + m.details;
      EXPECT_THAT(dicho, HasSubstr("Apellido Materno \"LUNA\"; Nombres \"LUIS\"; Fecha de Acuerdo \""));
      // A real day of a date column the file declares NUM is no value lost.
      EXPECT_THAT(dicho, ::testing::Not(HasSubstr("Fecha de Acuerdo, guardado como")));
      EXPECT_THAT(dicho, ::testing::Not(HasSubstr("de la casa")));
    }
  }
}

// A stored check code the working row refuses is taken as none yet: the save computes it again.
TEST_F(ValoresRechazadosTest, ARowIsNotLeftOutForItsCheckCode) {
  ctx.dbDatos.Execute("DELETE FROM F917DESMEDROS");
  Antigua("INSERT INTO F917DESMEDROS VALUES (6,'" + std::string(kRucAlfa) +
          "','2005','0917',1,1,1,'1007','LUZ','1','2005-03-01','2005-03-02','500','12345678')");
  Abre([&](Frm917& f) {
    EXPECT_EQ(Texto("SELECT group_concat(num_documento || ':' || cnumero) FROM TMPF917DESMEDROS"), "1007:000000");
    desktop.Answer(MsgResult::No, kPregunta);
    Sale(f);
  });
  EXPECT_THAT(desktop.Messages().front().prompt, ::testing::Not(HasSubstr("1007")));
}

// A row entered again is known by its key as a person types it: the values its dialog fills by
// itself (a person's empty company name, the retention it computes) need not be the stored ones.
TEST_F(ValoresRechazadosTest, ARowEnteredAgainIsKnownByItsKeyNotByWhatTheDialogComputes) {
  ctx.dbDatos.Execute("DELETE FROM F917REDUIT");
  Antigua("INSERT INTO F917REDUIT VALUES (6,'" + std::string(kRucAlfa) +
          "','2005','0917',0,1,'23456789','1','CRUZ','PAZ','RAUL','','2005-02-10','1600','66','2005-02-31','0')");
  const auto dichos = desktop.Messages().size();
  Abre([&](Frm917& f) {
    ctx.dbDatos.Execute("INSERT INTO TMPF917REDUIT (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, "
                        "nro_doc, tipo_des, des_nom_razon, des_apellido_p, des_apellido_m, des_nombres, des_razon, "
                        "fec_dist_div, mto_imp_base, mto_retenc, fec_pago, cnumero) VALUES (6, ?, '2005', '0917', 0, "
                        "1, '23456789', '1', 'CRUZ PAZ, RAUL', 'CRUZ', 'PAZ', 'RAUL', NULL, '2005-02-10', '1600', "
                        "'65.60', '2005-02-28', '000000')",
                        {std::string(kRucAlfa)});
    desktop.Answer(MsgResult::OK, kSatisfactoria);
    ASSERT_TRUE(f.Graba());
  });
  for (auto m = desktop.Messages().begin() + static_cast<std::ptrdiff_t>(dichos); m != desktop.Messages().end(); ++m)
    EXPECT_THAT(m->prompt, ::testing::Not(HasSubstr(kSinLasFilas)));
  EXPECT_EQ(Texto("SELECT group_concat(nro_doc || ':' || mto_retenc || ':' || fec_pago) FROM F917REDUIT"),
            "23456789:65.60:2005-02-28");
}

// A box or header value its table refuses for any rule is loaded empty, named, and saved so.
TEST_F(ValoresRechazadosTest, ABoxOrHeaderValueItsTableRefusesIsLoadedEmpty) {
  ctx.dbDatos.Execute("DELETE FROM F917REDUIT");
  ctx.dbDatos.Execute("DELETE FROM F917DESMEDROS");
  const std::string largo(300, '9');
  Antigua("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero) VALUES "
          "(6, '" + std::string(kRucAlfa) + "', '2005', '0917', '028', '" + largo + "', '000000')");
  Antigua("UPDATE CAB SET nrocheque='1234567890123456789012345'");
  desktop.Answer(MsgResult::OK);
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    EXPECT_EQ(f.Get<forms::TextBox>("TxtTelefono").Text(), "");
    desktop.Answer(MsgResult::OK, kSatisfactoria);
    ASSERT_TRUE(f.Graba());
  });
  // The long value cut to a line on screen, whole in the details.
  const std::string& aviso = desktop.Messages().front().prompt;
  EXPECT_THAT(aviso, HasSubstr("- Casilla 28, guardado como \"" + std::string(49, '9') + " … (300 caracteres)\""));
  EXPECT_THAT(aviso, HasSubstr("- Número de cheque, guardado como \"1234567890123456789012345\""));
  EXPECT_THAT(desktop.Messages().front().details, HasSubstr("- Casilla 28, guardado como \"" + largo + "\""));
  EXPECT_EQ(Texto("SELECT count(*) FROM DET WHERE length(i_valor) > 255"), "0");
  EXPECT_EQ(Texto("SELECT count(*) FROM CAB WHERE length(nrocheque) > 20"), "0");
  EXPECT_EQ(Texto("PRAGMA integrity_check"), "ok");
}

// The non-domiciled expense register's fields are named as its dialog labels them.
TEST_F(ValoresRechazadosTest, ExpenseFieldsAreNamedAsTheirDialogLabelsThem) {
  Antigua("INSERT INTO F917GNDOMRRTA (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, cod_denom, "
          "mto_gasto_costo, mto_tasa, mto_base, mto_retenc, cnumero) VALUES (6, '" + std::string(kRucAlfa) +
          "', '2005', '0917', 0, 'PAS', 'X9', char(0)||'5', '700', '5', '35', '10', '0')");
  Abre([&](Frm917& f) {
    desktop.Answer(MsgResult::No, kPregunta);
    Sale(f);
  });
  EXPECT_THAT(desktop.Messages().front().prompt,
              HasSubstr("Gastos de No Domiciliados, fila no cargada (X9): Código, guardado como \"<NUL>5\""));
  EXPECT_THAT(desktop.Messages().front().prompt,
              HasSubstr("Porcentaje \"5\"; Base Imponible \"35\"; Gasto / Costo \"700\"; Tributo \"10\""));
}

// The monthly schedules' stored rows are loaded as a register's: a value cut at its NUL, a row
// its working table refuses left out and asked about.
TEST_F(ValoresRechazadosTest, ScheduleRowsAreLoadedAsARegistersAre) {
  const std::string acta = "INSERT INTO ACTA VALUES (6,'" + std::string(kRucAlfa) + "','2005','0917',";
  Antigua(acta + "'200504','4','1'||char(0)||'00','0','0','0',1,'0')");
  Antigua(acta + "'2005041','8','300',NULL,NULL,NULL,1,'0')");
  const std::string antes = Texto("SELECT group_concat(per_pag || ':' || hex(saluti)) FROM ACTA");
  Abre([&](Frm917& f) {
    EXPECT_EQ(Texto("SELECT group_concat(per_pag || ':' || saluti) FROM TMPACTA"), "200504:1");
    desktop.Answer(MsgResult::No);
    EXPECT_FALSE(f.Graba());
    desktop.Answer(MsgResult::No, kPregunta);
    Sale(f);
  });
  EXPECT_EQ(Texto("SELECT group_concat(per_pag || ':' || hex(saluti)) FROM ACTA"), antes);
  const std::string& aviso = desktop.Messages().front().prompt;
  EXPECT_THAT(aviso, HasSubstr("- Asistente de Cálculo de Casilla 128, fila 1 (200504): Utilización del saldo a "
                               "favor, guardado como \"1<NUL>00\""));
  EXPECT_THAT(aviso, HasSubstr("- Asistente de Cálculo de Casilla 130, fila no cargada (2005041): Mes en que efectuó "
                               "la Retención, guardado como \"2005041\". La fila no se cargó, porque ese dato es más "
                               "largo de lo que su campo admite; sus datos: Mes en que efectuó la Retención "
                               "\"2005041\"; Monto de la Retención \"300\""));
  EXPECT_THAT(desktop.Messages()[1].prompt,
              HasSubstr("- Asistente de Cálculo de Casilla 130, fila no cargada (2005041): "));
}

// The declaration's own rows that a restore or a client left without their keys or past their
// rules: each is named, "Grabar" asks before a save removes one, and once saved the key's index
// can be made again and no value is refused.
TEST_F(ValoresRechazadosTest, HeaderAndBoxRowsItCannotUseAreNamedAskedAboutAndMended) {
  ctx.dbDatos.Execute("DELETE FROM F917REDUIT");
  ctx.dbDatos.Execute("DELETE FROM F917DESMEDROS");
  const std::string det = "INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla, "
                          "cNumero) VALUES (6, '" + std::string(kRucAlfa) + "', '2005', '0917', ";
  struct Caso {
    const char* que;
    std::vector<std::string> filas;  // written past the rules and keys
    std::string telefono;            // box 28 as loaded
    std::string dicho;
    bool pregunta;                   // a row is left out
    std::string quedan;              // the box rows after the save, by box
  };
  const Caso casos[] = {
      {"two header rows",
       {"INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, fec_pro, Efectivo, estado, cNumero) VALUES (6, '" +
        std::string(kRucAlfa) + "', '2005', '0917', '01/02/2006', ' ', 9, '0')"},
       "",
       "- Cabecera de la declaración, fila no cargada. La fila no se cargó, porque su clave es la de otra fila; sus "
       "datos: Fecha de grabación \"01/02/2006\"; Estado de la grabación \"9\"",
       true, "878:0"},
      {"two values of a box", {det + "'028', '1234', '01', '0')", det + "'028', '999', '01', '0')"}, "1234",
       "- Casilla 28, guardado como \"999\". La fila no se cargó, porque la casilla tiene otra fila guardada, cuyo "
       "valor \"1234\" se cargó; sus datos: Número de casilla \"028\"; Valor \"999\"; Tipo de casilla \"01\"",
       true, "028:1234,878:0"},
      // A schedule's box, which the save does not write again.
      {"two values of an annex box", {det + "'520', '10', '01', '0')", det + "'520', '20', '01', '0')"}, "",
       "- Casilla 520, guardado como \"20\". La fila no se cargó, porque la casilla tiene otra fila guardada, cuyo "
       "valor \"10\" se cargó",
       true, "520:10,878:0"},
      {"a box row without its box", {det + "'', '555', '01', '0')"}, "",
       "- Fila de casillas sin número de casilla: Número de casilla, guardado como \"\". La fila no se cargó, porque "
       "ese dato no puede quedar vacío; sus datos: Valor \"555\"; Tipo de casilla \"01\"",
       true, "878:0"},
      {"one box stored under two spellings", {det + "'028', '1234', '01', '0')", det + "'28', '999', '01', '0')"},
       "1234",
       "- Casilla 28, guardado como \"999\". La fila no se cargó, porque la casilla tiene otra fila guardada, cuyo "
       "valor \"1234\" se cargó",
       true, "028:1234,878:0"},
      // Beside a box stored with a leading blank, which is its box, and an annex box's row, which stays.
      {"a box the form has not",
       {det + "'999', '5', '01', '0')", det + "' 28', '1234', '01', '0')", det + "'520', '10', '01', '0')"}, "1234",
       "- Casilla 999: Número de casilla, guardado como \"999\". La fila no se cargó, porque el formulario no tiene esa "
       "casilla; sus datos: Número de casilla \"999\"; Valor \"5\"; Tipo de casilla \"01\"",
       true, "028:1234,520:10,878:0"},
      {"a box that is no number", {det + "'AB', '5', '01', '0')", det + "'028', '1234', '01', '0')"}, "1234",
       "- Casilla AB: Número de casilla, guardado como \"AB\". La fila no se cargó, porque el formulario no tiene esa "
       "casilla; sus datos: Número de casilla \"AB\"; Valor \"5\"",
       true, "028:1234,878:0"},
      {"box 0", {det + "'000', '5', '01', '0')"}, "",
       "- Casilla 0: Número de casilla, guardado como \"000\". La fila no se cargó, porque el formulario no tiene esa "
       "casilla",
       true, "878:0"},
      // On an annex box, which the save does not write again, the kind is mended by itself.
      {"a box's kind longer than its field", {det + "'520', '55', 'XYZ', '0')"}, "",
       "- Casilla 520: Tipo de casilla, guardado como \"XYZ\"", false, "520:55,878:0"},
  };
  const auto propias = [&] {
    return Texto("SELECT group_concat(f, '|') FROM (SELECT quote(casilla) || quote(i_valor) || quote(idcasilla) AS f "
                 "FROM DET UNION ALL SELECT quote(fec_pro) || quote(estado) FROM CAB ORDER BY 1)");
  };
  for (const auto& c : casos) {
    ctx.dbDatos.Execute("DELETE FROM DET WHERE casilla IS NOT '878'");
    ctx.dbDatos.Execute("DELETE FROM CAB WHERE rowid > (SELECT min(rowid) FROM CAB)");
    ctx.dbDatos.Execute("DROP INDEX IF EXISTS zev_pk_DET");
    ctx.dbDatos.Execute("DROP INDEX IF EXISTS zev_pk_CAB");
    for (const auto& fila : c.filas) Antigua(fila);
    const std::string antes = propias();
    const auto dichos = desktop.Messages().size();
    Abre([&](Frm917& f) {
      EXPECT_EQ(f.Get<forms::TextBox>("TxtTelefono").Text(), c.telefono) << c.que;
      if (c.pregunta) {
        desktop.Answer(MsgResult::No);
        EXPECT_FALSE(f.Graba()) << c.que;
      }
      desktop.Answer(MsgResult::No, kPregunta);
      Sale(f);
    });
    EXPECT_EQ(propias(), antes) << c.que;
    ASSERT_GT(desktop.Messages().size(), dichos) << c.que;
    EXPECT_THAT(desktop.Messages()[dichos].prompt, HasSubstr(c.dicho)) << c.que;
    if (c.pregunta) {
      EXPECT_THAT(desktop.Messages()[dichos + 1].prompt, HasSubstr(kSinLasFilas)) << c.que;
    }

    Abre([&](Frm917& f) {
      if (c.pregunta) desktop.Answer(MsgResult::Yes);
      desktop.Answer(MsgResult::OK, kSatisfactoria);
      EXPECT_TRUE(f.Graba()) << c.que;
    });
    EXPECT_EQ(Texto("SELECT group_concat(casilla || ':' || i_valor) FROM (SELECT * FROM DET WHERE trim(casilla) IN "
                    "('028', '28', '520', '878', '999', 'AB', '000') ORDER BY casilla)"),
              c.quedan)
        << c.que;
    EXPECT_EQ(Texto("SELECT count(*) FROM DET WHERE trim(ifnull(casilla, '')) = ''"), "0") << c.que;
    EXPECT_EQ(Texto("SELECT count(*) FROM CAB"), "1") << c.que;
    for (const char* tabla : {"DET", "CAB"}) EXPECT_TRUE(db::RefusedValues(ctx.dbDatos, tabla).empty()) << c.que;
    for (const auto& k : db::MissingKeyIndexes(ctx.dbDatos))
      EXPECT_TRUE(db::RemakeKeyIndex(ctx.dbDatos, k).empty()) << c.que << ": " << k.table;
    EXPECT_EQ(Texto("PRAGMA integrity_check"), "ok") << c.que;
  }
}

// Rows the form names where no list heads the field or shows the row: the row by its place alone
// where its document is the value lost, a field by the label a person sees or by what it is.
TEST_F(ValoresRechazadosTest, RowsAndFieldsNoListShowsAreNamedInSpanish) {
  const std::string clave = "6,'" + std::string(kRucAlfa) + "','2005','0917',";
  const std::string acta = "INSERT INTO ACTA VALUES (" + clave;
  const std::string gasto = "INSERT INTO F917GNDOMRRTA (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, "
                            "nro_doc, cod_denom, mto_gasto_costo, mto_tasa, mto_base, mto_retenc, cnumero) VALUES (" +
                            clave;
  const std::string largo = "1234567890123456";
  struct Caso {
    std::string fila;
    std::string dicho;
  };
  const Caso casos[] = {
      {"INSERT INTO F917REDUIT VALUES (" + clave +
           "0,1,'','1','SOTO','LUNA','LUIS','','2005-06-01','1000','41','2005-06-10','0')",
       "- Detalle de Retención 4.1% - Distribución de Utilidades, fila no cargada: Número de Documento, guardado "
       "como \"\". La fila no se cargó"},
      {gasto + "300, 'PAS', 'X9', '04', '700', '5', '35', '10', '0')",
       "- Gastos de No Domiciliados, fila no cargada (X9): Semana de la declaración, guardado como \"300\""},
      {acta + "'200503','8','300','" + largo + "',NULL,NULL,1,'0')",
       "- Asistente de Cálculo de Casilla 130, fila no cargada (200503): Compensación del saldo a favor, guardado como "
       "\"" + largo + "\""},
      {acta + "'200503','8','300',NULL,'" + largo + "',NULL,1,'0')",
       "- Asistente de Cálculo de Casilla 130, fila no cargada (200503): Otros créditos, guardado como \"" + largo +
           "\""},
      {acta + "'200503','8','300',NULL,NULL,'" + largo + "',1,'0')",
       "- Asistente de Cálculo de Casilla 130, fila no cargada (200503): Monto pagado, guardado como \"" + largo + "\""},
      {acta + "'200503','8','300',NULL,NULL,NULL,'X','0')",
       "- Asistente de Cálculo de Casilla 130, fila no cargada (200503): Factor de ajuste, guardado como \"X\""},
      // The assistant of box 128 labels the same columns.
      {acta + "'200503','4','300','" + largo + "',NULL,NULL,1,'0')",
       "- Asistente de Cálculo de Casilla 128, fila no cargada (200503): compensación SFMB, guardado como \"" + largo +
           "\""},
      {acta + "'200503','5','" + largo + "',NULL,NULL,NULL,1,'0')",
       "- Cuadro mensual de tipo 5, fila no cargada (200503): Monto, guardado como \"" + largo +
           "\". La fila no se cargó, porque ese dato es más largo de lo que su campo admite; sus datos: Mes \"200503\"; "
           "Monto \"" + largo + "\""},
  };
  for (const auto& c : casos) {
    for (const char* t : {"F917REDUIT", "F917DESMEDROS", "F917GNDOMRRTA", "ACTA"})
      ctx.dbDatos.Execute(std::string("DELETE FROM ") + t);
    Antigua(c.fila);
    const auto dichos = desktop.Messages().size();
    Abre([&](Frm917& f) {
      desktop.Answer(MsgResult::No, kPregunta);
      Sale(f);
    });
    ASSERT_GT(desktop.Messages().size(), dichos) << c.fila;
    const std::string& aviso = desktop.Messages()[dichos].prompt;
    EXPECT_THAT(aviso, HasSubstr(c.dicho)) << c.fila;
    EXPECT_THAT(aviso, ::testing::Not(HasSubstr("()"))) << c.fila;
    EXPECT_THAT(aviso, ::testing::Not(HasSubstr("casilla ACTA"))) << c.fila;
  }
}

// One stored value of 20,000 characters: the notice and the question show it cut to a line with
// its length, so that their boxes stay on the screen, and their details hold it whole.
TEST_F(ValoresRechazadosTest, AValueOfTwentyThousandCharactersIsCutOnScreenAndWholeInTheDetails) {
  std::string apellido;
  for (int i = 0; i < 4000; ++i) apellido += "SOTO ";
  apellido.back() = 'S';
  std::string cifras;
  for (int i = 0; i < 2000; ++i) cifras += "1234567890";
  const std::string cortado = cifras.substr(0, 46) + " … (20.000 caracteres)";
  const std::string reduit = "INSERT INTO F917REDUIT VALUES (6,'" + std::string(kRucAlfa) + "','2005','0917',0,1,";
  struct Caso {
    const char* que;
    std::string fila;   // written past the rules
    std::string valor;  // the long value
    std::string visto;  // as the notice shows it
    bool pregunta;      // its row is left out
  };
  const Caso casos[] = {
      {"a register's surname",
       reduit + "'1001','1','" + apellido + "','GOMEZ','JUAN','','2005-03-15','1000','41','2005-04-01','0')", apellido,
       "fila no cargada (1001): Apellido Paterno, guardado como \"SOTO SOTO SOTO SOTO SOTO SOTO SOTO SOTO SOTO … "
       "(20.000 caracteres)\". La fila no se cargó",
       true},
      {"a register's document, shown unquoted",
       reduit + "'" + cifras + "','1','PEREZ','GOMEZ','JUAN','','2005-03-15','1000','41','2005-04-01','0')", cifras,
       "fila no cargada (" + cifras.substr(0, 48) + " … (20.000 caracteres)): Número de Documento, guardado como \"" +
           cortado + "\"",
       true},
      {"a box's value",
       "INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero) VALUES (6, '" +
           std::string(kRucAlfa) + "', '2005', '0917', '028', '" + cifras + "', '000000')",
       cifras, "- Casilla 28, guardado como \"" + cortado + "\"", false},
      {"the header's cheque number", "UPDATE CAB SET nrocheque='" + cifras + "'", cifras,
       "- Número de cheque, guardado como \"" + cortado + "\"", false},
  };
  const auto enPantalla = [](const forms::ScriptedDesktop::Message& m, const Caso& c) {
    std::size_t lineas = 0;
    for (const auto linea : rt::Split(m.prompt, '\n')) {
      lineas += 1 + rt::Len(linea) / forms::kBoxLineChars;
      for (const auto palabra : rt::Split(linea, ' ')) EXPECT_LE(rt::Len(palabra), forms::kBoxLineChars) << c.que;
    }
    EXPECT_LE(lineas, forms::kScreenLines) << c.que << ": " << m.prompt;
    EXPECT_THAT(m.prompt, HasSubstr("La lista completa se ve con \"Mostrar detalles...\".")) << c.que;
    EXPECT_THAT(m.details, HasSubstr("\"" + c.valor + "\"")) << c.que;
  };
  for (const auto& c : casos) {
    for (const char* t : {"F917REDUIT", "F917DESMEDROS"}) ctx.dbDatos.Execute(std::string("DELETE FROM ") + t);
    ctx.dbDatos.Execute("DELETE FROM DET WHERE casilla IS NOT '878'");
    ctx.dbDatos.Execute("UPDATE CAB SET nrocheque=NULL");
    Antigua(c.fila);
    const auto dichos = desktop.Messages().size();
    Abre([&](Frm917& f) {
      if (c.pregunta) {
        desktop.Answer(MsgResult::No);
        EXPECT_FALSE(f.Graba()) << c.que;
      }
      desktop.Answer(MsgResult::No, kPregunta);
      Sale(f);
    });
    ASSERT_GT(desktop.Messages().size(), dichos + (c.pregunta ? 1 : 0)) << c.que;
    const auto& aviso = desktop.Messages()[dichos];
    EXPECT_THAT(aviso.prompt, HasSubstr(c.visto)) << c.que;
    enPantalla(aviso, c);
    if (c.pregunta) {
      const auto& pregunta = desktop.Messages()[dichos + 1];
      EXPECT_THAT(pregunta.prompt, ::testing::EndsWith(kSinLasFilas)) << c.que;
      enPantalla(pregunta, c);
    }
  }
}

// A schedule's amount stored empty, as its stored table takes it, opens in its assistant's rows and
// is saved as stored.
TEST_F(ValoresRechazadosTest, AScheduleAmountStoredEmptyIsLoaded) {
  ctx.dbDatos.Execute("DELETE FROM F917REDUIT");
  ctx.dbDatos.Execute("DELETE FROM F917DESMEDROS");
  const std::string acta = "INSERT INTO ACTA VALUES (6,'" + std::string(kRucAlfa) + "','2005','0917',";
  for (const char* fila : {"'200501','4','','0','0','0',1,'0')", "'200502','4','10','','0','0',1,'0')",
                           "'200503','4','10','0','','0',1,'0')", "'200504','8','300','',NULL,'',1,'0')"})
    ctx.dbDatos.Execute(acta + fila);
  ASSERT_EQ(Texto("PRAGMA integrity_check"), "ok");
  const std::string filas = "SELECT group_concat(per_pag || ':' || quote(saluti) || quote(compen) || quote(otrcre) || "
                            "quote(pago_r), ' ') FROM (SELECT * FROM %s ORDER BY per_pag)";
  const auto de = [&](const char* tabla) { return Texto(rt::Replace(filas, "%s", tabla)); };
  const std::string antes = de("ACTA");
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    EXPECT_EQ(de("TMPACTA"), antes);
    desktop.Answer(MsgResult::OK, kSatisfactoria);
    ASSERT_TRUE(f.Graba());
  });
  EXPECT_EQ(desktop.Prompts(), std::vector<std::string>{kSatisfactoria});
  EXPECT_EQ(de("ACTA"), antes);
}

// With many rows left out the notice and the question list a screenful, so that their boxes and
// buttons stay on the screen; every row is in their details.
TEST_F(ValoresRechazadosTest, ManyRowsLeftOutAreListedAScreenfulAndWholeInTheDetails) {
  constexpr int kFilas = 500;
  ctx.dbDatos.Execute("DELETE FROM F917REDUIT");
  ctx.dbDatos.Execute("DELETE FROM F917DESMEDROS");
  // The retention amount stored empty.
  Antigua("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kFilas) +
          ") INSERT INTO F917REDUIT SELECT 6,'" + std::string(kRucAlfa) +
          "','2005','0917',0,1,printf('%08d', i),'1','PEREZ','GOMEZ','JUAN','','2005-03-15','1000','',"
          "'2005-04-01','0' FROM n");
  const auto enPantalla = [](const forms::ScriptedDesktop::Message& m) {
    // Each line of the box, wrapped as the box wraps it.
    std::size_t lineas = 0;
    for (const auto linea : rt::Split(m.prompt, '\n')) lineas += 1 + rt::Len(linea) / forms::kBoxLineChars;
    EXPECT_LE(lineas, forms::kScreenLines + 10) << m.prompt;
    EXPECT_THAT(m.prompt, HasSubstr(" más.\nLa lista completa se ve con \"Mostrar detalles...\"."));
    for (int i = 1; i <= kFilas; ++i) {
      std::string documento = std::to_string(i);
      documento.insert(0, 8 - documento.size(), '0');
      EXPECT_THAT(m.details, HasSubstr("fila no cargada (" + documento + ")")) << documento;
    }
  };
  for (const MsgResult respuesta : {MsgResult::No, MsgResult::Yes}) {
    const auto dichos = desktop.Messages().size();
    Abre([&](Frm917& f) {
      desktop.Answer(respuesta);
      if (respuesta == MsgResult::Yes) desktop.Answer(MsgResult::OK, kSatisfactoria);
      EXPECT_EQ(f.Graba(), respuesta == MsgResult::Yes);
      if (respuesta == MsgResult::No) {
        desktop.Answer(MsgResult::No, kPregunta);
        Sale(f);
      }
    });
    ASSERT_GE(desktop.Messages().size(), dichos + 2);
    enPantalla(desktop.Messages()[dichos]);
    const auto& pregunta = desktop.Messages()[dichos + 1];
    enPantalla(pregunta);
    EXPECT_THAT(pregunta.prompt, ::testing::EndsWith(kSinLasFilas));
    EXPECT_EQ(Texto("SELECT count(*) FROM F917REDUIT"), respuesta == MsgResult::Yes ? "0" : std::to_string(kFilas));
  }
}

// The save mends a box row only while it stands as the load read it: an assistant that wrote its
// box's rows since (and may have given a removed row's rowid to a new one) keeps what it wrote.
TEST_F(ValoresRechazadosTest, TheSavesMendLeavesRowsAnAssistantWroteAfterTheLoad) {
  ctx.dbDatos.Execute("DELETE FROM F917REDUIT");
  ctx.dbDatos.Execute("DELETE FROM F917DESMEDROS");
  ctx.dbDatos.Execute("DROP INDEX zev_pk_DET");
  const std::string det = "INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla, "
                          "cNumero) VALUES (6, '" + std::string(kRucAlfa) + "', '2005', '0917', ";
  const auto clave = family::ClaveDeclaracion::Registrada(kRucAlfa, "2005", "0917");
  const Rango adiciones{520, 546};
  const FilaDet escritas[] = {{"520", "30", "01"}, {"521", "40", "01"}};
  for (const auto& filas : {std::vector<std::string>{det + "'520', '10', '01', '0')", det + "'520', '20', '01', '0')"},
                            std::vector<std::string>{det + "'520', '10', 'XYZ', '0')"}}) {
    ctx.dbDatos.Execute("DELETE FROM DET WHERE casilla IS NOT '878'");
    for (const auto& fila : filas) Antigua(fila);
    Abre([&](Frm917& f) {
      BorraFilasDet(ctx.dbDatos, clave, {&adiciones, 1});
      AgregaFilasDet(ctx.dbDatos, clave, escritas);
      if (filas.size() > 1) desktop.Answer(MsgResult::Yes);
      desktop.Answer(MsgResult::OK, kSatisfactoria);
      EXPECT_TRUE(f.Graba()) << filas.size();
    });
    EXPECT_EQ(Texto("SELECT group_concat(casilla || ':' || i_valor) FROM (SELECT * FROM DET WHERE casilla BETWEEN "
                    "'520' AND '546' ORDER BY casilla)"),
              "520:30,521:40")
        << filas.size();
  }
}

}  // namespace
}  // namespace zev::declaration
