// The save's copy-back of the working monthly schedules and detail tables: the fixed factors,
// which answers let each table be copied, the columns that do not come from the working row,
// the result of the year, the check codes, and the rows the stored tables refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "platform/family/Montos.h"
#include "platform/family/ZEVFormaDePago.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"
#include "shell/CheckCode.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using forms::MsgResult;

using ::zev::testing::kRucAlfa;
using ::zev::testing::kRucBeta;

using testing::Campos;

bool Es(std::string_view a, std::string_view b) { return rt::UCase(a) == rt::UCase(b); }

// How the rectification question is answered.
enum class Rectificacion { No, Renta, SoloItf, SinRespuesta };

class GrabaTablasTest : public testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}, {kRucBeta, "BETA S.A.C."}});
  }

  // A new declaration of kRucAlfa answered as `r`, with the answers `si` at "Si"; the working
  // tables are emptied once the answers are given, and `mientras` fills and saves them.
  void Declaracion(Rectificacion r, const std::vector<const char*>& si, const std::function<void(Frm917&)>& mientras) {
    ConContribuyente(kRucAlfa, [&](Frm917& f) {
      Rectifica(f, r);
      for (const char* par : si) Opcion(f, par, 1).SetValue(true);
      ctx.dbDatos.Execute("DELETE FROM TMPACTA");
      for (const auto& t : ctx.dbDatos.Tables())
        if (rt::UCase(t).starts_with("TMPF917")) ctx.dbDatos.Execute("DELETE FROM " + t);
      mientras(f);
    });
    EXPECT_TRUE(desktop.AllUsed());
  }
  void Rectifica(Frm917& f, Rectificacion r) {
    if (r == Rectificacion::SinRespuesta) {
      // A new declaration starts at "No".
      for (int i : {0, 1}) Opcion(f, "OptRectifica", i).SetValue(false);
      return;
    }
    if (r == Rectificacion::No) {
      Opcion(f, "OptRectifica", 0).SetValue(true);
      return;
    }
    desktop.Answer(MsgResult::OK);
    Opcion(f, "OptRectifica", 1).SetValue(true);
    f.Get<forms::CheckBox>("ChkRenta").SetValue(r == Rectificacion::Renta ? 1 : 0);
    f.Get<forms::CheckBox>("ChkITF").SetValue(1);
  }
  static void Graba(Frm917& f) {
    f.CopiaActa(kRucAlfa);
    f.CopiaTablas(kRucAlfa);
  }

  void Inserta(const std::string& tabla, const Campos& campos) {
    std::string nombres, marcas;
    db::Params valores;
    for (const auto& [nombre, valor] : campos) {
      nombres += (nombres.empty() ? "" : ", ") + nombre;
      marcas += marcas.empty() ? "?" : ", ?";
      valores.push_back(valor);
    }
    ctx.dbDatos.Execute("INSERT INTO " + tabla + " (" + nombres + ") VALUES (" + marcas + ")", valores);
  }
  static Campos ConClave(const std::string& ruc, Campos campos) {
    campos.insert(campos.begin(), {{"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", "2005"}, {"formulario", "0917"}});
    return campos;
  }
  // Every column of `tabla` that is no declaration key column, holding `marca` in its type.
  Campos Generica(const std::string& tabla, int marca) { return testing::Generica(ctx.dbDatos, tabla, marca, EsClave); }
  static bool EsClave(std::string_view columna) {
    for (const char* c : {"tip_doc_d", "doc_id_d", "periodo", "formulario"})
      if (Es(columna, c)) return true;
    return false;
  }
  // A working row of `tema`, with the declaration key where its table has one.
  void Trabajo(const std::string& tema, const Campos& campos) {
    Inserta("TMPF917" + tema, tema == "BALANCE" ? campos : ConClave(kRucAlfa, campos));
  }

  db::Snapshot Guardadas(const std::string& tabla, const std::string& ruc = kRucAlfa, const std::string& mas = "") {
    return ctx.dbDatos.Query("SELECT * FROM " + tabla + " WHERE doc_id_d = ? " + mas, {ruc});
  }
  // Every stored row of the declaration carries the code of its own values.
  void EsperaCodigos(const std::string& tabla, std::int16_t n) {
    SCOPED_TRACE(tabla);
    for (const auto& fila : Guardadas(tabla))
      EXPECT_EQ(fila["cnumero"].Text(), shell::ModFuncionesGenerales::GeneraCNumero(tabla, fila, n));
  }
  static std::vector<std::string> Textos(const db::Snapshot& filas, const char* columna) {
    std::vector<std::string> out;
    for (const auto& f : filas) out.push_back(f[columna].Text());
    return out;
  }
};

// The topics with the leading count of their check codes and the answer each needs.
struct Tema {
  const char* nombre;
  std::int16_t n;
  const char* respuesta = nullptr;
};
const std::vector<Tema> kTemas = {
    {"CASEF", 8},     {"REDUIT", 9},    {"GNDOMRRTA", 8}, {"BALANCE", 5, "OptActEco"},
    {"VEHIC", 7},     {"ALQUILER", 6},  {"DETVAR", 7},    {"MINERIA", 6, "OptMineria"},
    {"HIDROCAR", 6, "OptHidrocarburos"}, {"RTAFTEEXT", 6}, {"CREDITOS", 9}, {"SOCIOS", 7},
    {"MERMAS", 8},    {"DESMEDROS", 8}, {"REGALIAS", 7},  {"PEREXTRA", 5},  {"OPERFIN", 6},
};

TEST_F(GrabaTablasTest, TheFifteenMonthsTakeFactorOneAndTheIncomeTaxDecidesWhetherTheScheduleIsStored) {
  struct Caso {
    Rectificacion r;
    bool copia;
  };
  for (const auto& c : {Caso{Rectificacion::No, true}, Caso{Rectificacion::Renta, true},
                        Caso{Rectificacion::SoloItf, false}, Caso{Rectificacion::SinRespuesta, false}}) {
    SCOPED_TRACE(static_cast<int>(c.r));
    ctx.dbDatos.Execute("DELETE FROM ACTA");
    const auto acta = [&](const char* ruc, const char* mes) {
      Inserta("ACTA", ConClave(ruc, {{"per_pag", mes}, {"tipo_asist", "9"}, {"saluti", "5"}, {"factor", 0.0},
                                     {"cNumero", "000000"}}));
    };
    acta(kRucAlfa, "200412");
    acta(kRucBeta, "200501");
    Declaracion(c.r, {}, [&](Frm917& f) {
      for (const auto& [mes, tipo, factor] : {std::tuple{"200503", "4", 0.0}, {"200604", "4", 0.5},
                                              {"200603", "7", 0.0}, {"200501", "9", 2.0}})
        Inserta("TMPACTA", {{"per_pag", mes}, {"tipo_asist", tipo}, {"saluti", "100"}, {"compen", "20"},
                            {"otrcre", "0"}, {"pago_r", db::Null{}}, {"factor", factor}});
      Graba(f);
      const auto trabajo = ctx.dbDatos.Query("SELECT per_pag, factor FROM TMPACTA ORDER BY per_pag, tipo_asist");
      std::map<std::string, double> factores;
      for (const auto& fila : trabajo) factores[fila[0].Text()] = fila[1].Number();
      EXPECT_EQ(factores,
                (std::map<std::string, double>{{"200501", 1}, {"200503", 1}, {"200603", 1}, {"200604", 0.5}}));
    });
    const auto guardadas = Guardadas("ACTA", kRucAlfa, "ORDER BY per_pag");
    if (!c.copia) {
      EXPECT_TRUE(guardadas.Empty());
    } else {
      EXPECT_EQ(Textos(guardadas, "per_pag"), (std::vector<std::string>{"200501", "200503", "200603", "200604"}));
      EXPECT_EQ(Textos(guardadas, "factor"), (std::vector<std::string>{"1", "1", "1", "0.5"}));
      const auto& fila = guardadas.First();
      EXPECT_EQ(fila["tip_doc_d"].Number(), 6);
      EXPECT_EQ(fila["periodo"].Text(), "2005");
      EXPECT_EQ(fila["formulario"].Text(), "0917");
      EXPECT_EQ(fila["tipo_asist"].Text(), "9");
      EXPECT_EQ(fila["saluti"].Text(), "100");
      EXPECT_EQ(fila["compen"].Text(), "20");
      EXPECT_TRUE(fila["pago_r"].IsNull());
      EsperaCodigos("ACTA", 5);
    }
    EXPECT_EQ(Guardadas("ACTA", kRucBeta).size(), 1u) << "another declaration's schedule stays";
  }
}

// Every topic: the declaration's earlier rows go, another declaration's stay, and each
// working row is stored with its values and a code of its own where the topic's answer lets
// it; the form takes mining or hydrocarbons, not both.
TEST_F(GrabaTablasTest, EveryTopicReplacesTheDeclarationsRowsWithTheWorkingOnes) {
  // What the save puts in place of the working value.
  const std::map<std::string, db::Value> propios = {{"nro_anexo", 1}, {"indica", db::Null{}}};
  for (const auto& si : {std::vector<std::string>{"OptActEco", "OptMineria"},
                         std::vector<std::string>{"OptActEco", "OptHidrocarburos"}}) {
    SCOPED_TRACE(si.back());
    for (const auto& t : kTemas) {
      const std::string guardada = std::string("F917") + t.nombre;
      ctx.dbDatos.Execute("DELETE FROM " + guardada);
      Inserta(guardada, ConClave(kRucAlfa, Generica(guardada, 3)));
      Inserta(guardada, ConClave(kRucBeta, Generica(guardada, 3)));
    }
    std::map<std::string, Campos> trabajo;
    std::vector<const char*> respuestas;
    for (const auto& r : si) respuestas.push_back(r.c_str());
    Declaracion(Rectificacion::No, respuestas, [&](Frm917& f) {
      for (const auto& t : kTemas) {
        trabajo[t.nombre] = Generica(std::string("TMPF917") + t.nombre, 2);
        Trabajo(t.nombre, trabajo[t.nombre]);
      }
      Graba(f);
    });
    for (const auto& t : kTemas) {
      SCOPED_TRACE(t.nombre);
      const std::string guardada = std::string("F917") + t.nombre;
      const auto filas = Guardadas(guardada, kRucAlfa, t.nombre == std::string("BALANCE") ? "AND codigo <> '891'" : "");
      EXPECT_EQ(Guardadas(guardada, kRucBeta).size(), 1u) << "another declaration's rows stay";
      if (t.respuesta && std::ranges::find(si, t.respuesta) == si.end()) {
        EXPECT_TRUE(filas.Empty());
        continue;
      }
      ASSERT_EQ(filas.size(), 1u);
      const auto& fila = filas[0];
      EXPECT_EQ(fila["tip_doc_d"].Number(), 6);
      EXPECT_EQ(fila["doc_id_d"].Text(), kRucAlfa);
      EXPECT_EQ(fila["periodo"].Text(), "2005");
      EXPECT_EQ(fila["formulario"].Text(), "0917");
      for (std::size_t i = 0; i < fila.size(); ++i) {
        const std::string nombre = rt::LCase(fila.FieldAt(i).name);
        if (EsClave(nombre) || nombre == "cnumero") continue;
        const auto propio = propios.find(nombre);
        const auto& origen =
            *std::ranges::find_if(trabajo[t.nombre], [&](const auto& c) { return Es(c.first, nombre); });
        EXPECT_EQ(fila[i].Text(), propio != propios.end() ? propio->second.Text() : origen.second.Text()) << nombre;
      }
      EXPECT_NE(fila["cnumero"].Text(), "2") << "a working code is never copied";
      EsperaCodigos(guardada, t.n);
    }
  }
}

TEST_F(GrabaTablasTest, TheTrialBalanceStoresItsAccountsAndTheResultOfTheYearOnlyWithSi) {
  struct Caso {
    const char* respuesta;  // the trial-balance answer chosen, none when null
    std::vector<std::string> codigos;
  };
  for (const auto& c : {Caso{"Si", {"101", "104", "891"}}, Caso{"No", {}}, Caso{nullptr, {}}}) {
    SCOPED_TRACE(c.respuesta ? c.respuesta : "-");
    ctx.dbDatos.Execute("DELETE FROM F917BALANCE");
    Inserta("F917BALANCE", ConClave(kRucAlfa, {{"codigo", "891"}, {"cuenta_bal_a", "7"}, {"cNumero", "0"}}));
    Declaracion(Rectificacion::No, {}, [&](Frm917& f) {
      if (c.respuesta) Opcion(f, "OptActEco", std::string(c.respuesta) == "Si" ? 1 : 0).SetValue(true);
      Trabajo("BALANCE", {{"codigo", "101"}, {"descrip", "CAJA"}, {"saldos_ini_d", "500"}, {"indica", "D"}});
      Trabajo("BALANCE", {{"codigo", "104"}, {"descrip", "BANCOS"}});
      for (const auto& [n, texto] : {std::pair{240, "1,500"}, {241, ""}, {242, "0"}, {243, "(0)"}})
        Caja(f, n).SetText(texto);
      Graba(f);
    });
    const auto filas = Guardadas("F917BALANCE", kRucAlfa, "ORDER BY codigo");
    ASSERT_EQ(Textos(filas, "codigo"), c.codigos);
    if (filas.Empty()) continue;
    EXPECT_EQ(filas[0]["saldos_ini_d"].Text(), "500");
    EXPECT_TRUE(filas[0]["indica"].IsNull());
    EXPECT_TRUE(filas[1]["saldos_ini_d"].IsNull()) << "an account without amounts is stored too";
    const auto& resultado = filas[2];
    EXPECT_EQ(resultado["cuenta_bal_a"].Text(), "1,500");
    EXPECT_TRUE(resultado["cuenta_bal_p"].IsNull()) << "a blank box is no amount";
    EXPECT_EQ(resultado["result_nat_p"].Text(), "0");
    EXPECT_EQ(resultado["result_nat_g"].Text(), "(0)");
    EXPECT_TRUE(resultado["saldos_ini_d"].IsNull());
    EXPECT_TRUE(resultado["indica"].IsNull());
    EsperaCodigos("F917BALANCE", 5);
  }
}

// A working account "891" is stored and then takes the result of the year over its amounts.
TEST_F(GrabaTablasTest, AWorkingAccount891KeepsItsOtherAmountsUnderTheResult) {
  Declaracion(Rectificacion::No, {"OptActEco"}, [&](Frm917& f) {
    Trabajo("BALANCE", {{"codigo", "891"}, {"saldos_ini_d", "9"}, {"cuenta_bal_a", "8"}});
    Caja(f, 240).SetText("12");
    Graba(f);
  });
  const auto filas = Guardadas("F917BALANCE");
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas[0]["saldos_ini_d"].Text(), "9");
  EXPECT_EQ(filas[0]["cuenta_bal_a"].Text(), "12");
  EsperaCodigos("F917BALANCE", 5);
}

// "&Grabar" on an opened declaration that files a trial balance: without a stored result of
// the year the row takes the four boxes as they show; a stored one, the boxes left as the load
// showed them, keeps its amounts as read.
TEST_F(GrabaTablasTest, AnOpenedDeclarationStoresTheResultOfTheYearItShows) {
  consistente_ = true;
  struct Caso {
    const char* nombre;
    Campos guardado;  // the stored result row's amounts; none: no such row
    std::vector<std::string> esperado;
  };
  const Caso casos[] = {
      {"no result stored", {}, {"0", "400", "0", "0"}},
      {"a result stored", {{"cuenta_bal_a", "7"}}, {"7", "", "", ""}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const char* tabla : {"CAB", "DET", "F917BALANCE"}) ctx.dbDatos.Execute(std::string("DELETE FROM ") + tabla);
    Registrada(kRucAlfa, {{"871", "0"}, {"878", "0"}, {"821", "1"}});
    Inserta("F917BALANCE", ConClave(kRucAlfa, {{"codigo", "101"}, {"cuenta_bal_a", "400"}, {"cNumero", "0"}}));
    if (!c.guardado.empty()) {
      Campos fila = ConClave(kRucAlfa, c.guardado);
      fila.insert(fila.end(), {{"codigo", "891"}, {"cNumero", "0"}});
      Inserta("F917BALANCE", fila);
    }
    AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
      EXPECT_TRUE(Opcion(f, "OptActEco", 1).Value());
      for (int n : {240, 241, 242, 243}) EXPECT_EQ(Caja(f, n).Text(), n == 241 ? "400" : "0") << n;
      Caja(f, 180).SetText(Caja(f, 146).Text());
      desktop.Answer(MsgResult::OK, "La información de la declaración fue grabada satisfactoriamente.");
      EXPECT_TRUE(f.Graba());
    });
    const auto resultado = Guardadas("F917BALANCE", kRucAlfa, "AND codigo = '891'");
    ASSERT_EQ(resultado.size(), 1U);
    std::vector<std::string> montos;
    for (const char* columna : {"cuenta_bal_a", "cuenta_bal_p", "result_nat_p", "result_nat_g"})
      montos.push_back(resultado.First()[columna].Text());
    EXPECT_EQ(montos, c.esperado);
    EsperaCodigos("F917BALANCE", 5);
  }
}

TEST_F(GrabaTablasTest, TheColumnsTheSaveSetsItself) {
  Declaracion(Rectificacion::Renta, {}, [&](Frm917& f) {
    for (const auto& [kind, juez] : {std::pair{1, ""}, {2, "JP-04"}})
      Trabajo("DESMEDROS", {{"num_corr_desm", kind}, {"ind_destruccion", kind}, {"tip_documento", 1},
                            {"num_documento", "123"}, {"id_juzg_paz", juez}, {"cNumero", "000000"}});
    Trabajo("RTAFTEEXT", {{"casilla", "123"}, {"cod_pais", "9249"}, {"mto_impuesto", "40"}});
    Graba(f);
  });
  EXPECT_EQ(Textos(Guardadas("F917DESMEDROS", kRucAlfa, "ORDER BY num_corr_desm"), "id_juzg_paz"),
            (std::vector<std::string>{"1", "JP-04"}));
  const auto paises = Guardadas("F917RTAFTEEXT");
  const auto& pais = paises.First();
  EXPECT_TRUE(pais["casilla"].IsInteger());
  EXPECT_EQ(pais["casilla"].Integer(), 123);
  EsperaCodigos("F917DESMEDROS", 8);
  EsperaCodigos("F917RTAFTEEXT", 6);
}

// The form answers "Si" to one of mining and hydrocarbons at most: each is saved on its own.
TEST_F(GrabaTablasTest, TheAnnexSheetsAreNumberedAnewInTheOrderTheyAreRead) {
  struct Caso {
    const char* tema;
    const char* respuesta;
    const char* columna;  // the sheet's own key column
  };
  for (const auto& c :
       {Caso{"MINERIA", "OptMineria", "nro_concesion"}, Caso{"HIDROCAR", "OptHidrocarburos", "nro_lote"}}) {
    SCOPED_TRACE(c.tema);
    const std::string guardada = std::string("F917") + c.tema;
    Declaracion(Rectificacion::No, {c.respuesta}, [&](Frm917& f) {
      for (int hoja : {5, 9}) Trabajo(c.tema, {{"nro_anexo", hoja}, {c.columna, "H" + std::to_string(hoja)}});
      Graba(f);
      EXPECT_EQ(Textos(ctx.dbDatos.Query("SELECT nro_anexo FROM TMPF917" + std::string(c.tema) + " ORDER BY 1"),
                       "nro_anexo"),
                (std::vector<std::string>{"5", "9"}))
          << "the working sheets keep their numbers";
    });
    const auto hojas = Guardadas(guardada, kRucAlfa, "ORDER BY nro_anexo");
    EXPECT_EQ(Textos(hojas, c.columna), (std::vector<std::string>{"H5", "H9"}));
    EXPECT_EQ(Textos(hojas, "nro_anexo"), (std::vector<std::string>{"1", "2"}));
    EsperaCodigos(guardada, 6);
  }
}

// Without the income tax, or without a register's own "Si", the declaration's stored rows
// go and none come back.
TEST_F(GrabaTablasTest, WhatIsNotDeclaredIsDeletedAndNotCopied) {
  struct Caso {
    Rectificacion r;
    std::vector<const char*> si;
    std::vector<std::string> conFilas;
  };
  const std::vector<std::string> todas = {"ACTA", "F917CASEF", "F917BALANCE", "F917MINERIA", "F917HIDROCAR"};
  const std::vector<const char*> si = {"OptActEco", "OptMineria"};
  for (const auto& c : {Caso{Rectificacion::SoloItf, si, {}}, Caso{Rectificacion::SinRespuesta, si, {}},
                        Caso{Rectificacion::No, {}, {"ACTA", "F917CASEF"}},
                        Caso{Rectificacion::Renta, si, {"ACTA", "F917CASEF", "F917BALANCE", "F917MINERIA"}}}) {
    SCOPED_TRACE(static_cast<int>(c.r));
    for (const auto& tabla : todas) {
      ctx.dbDatos.Execute("DELETE FROM " + tabla);
      if (tabla == "ACTA") Inserta(tabla, ConClave(kRucAlfa, {{"per_pag", "200501"}, {"tipo_asist", "4"}}));
      else Inserta(tabla, ConClave(kRucAlfa, Generica(tabla, 3)));
    }
    Declaracion(c.r, c.si, [&](Frm917& f) {
      Inserta("TMPACTA", {{"per_pag", "200502"}, {"tipo_asist", "4"}, {"factor", 1.0}});
      for (const char* tema : {"CASEF", "BALANCE", "MINERIA", "HIDROCAR"})
        Trabajo(tema, Generica(std::string("TMPF917") + tema, 2));
      Graba(f);
    });
    for (const auto& tabla : todas) {
      const bool con = std::ranges::find(c.conFilas, tabla) != c.conFilas.end();
      const auto filas = Guardadas(tabla);
      EXPECT_EQ(filas.Empty(), !con) << tabla;
      for (const auto& fila : filas) EXPECT_FALSE(fila["cnumero"].Text().empty()) << tabla;
    }
  }
}

TEST_F(GrabaTablasTest, SavingTwiceLeavesTheSameRowsAndCodes) {
  std::vector<std::string> primera, segunda;
  const auto volcado = [&] {
    std::vector<std::string> out;
    for (const char* tabla : {"ACTA", "F917SOCIOS", "F917BALANCE"})
      for (const auto& fila : Guardadas(tabla)) {
        std::string texto = tabla;
        for (std::size_t i = 0; i < fila.size(); ++i) texto += "|" + fila[i].Text();
        out.push_back(texto);
      }
    return out;
  };
  Declaracion(Rectificacion::No, {"OptActEco"}, [&](Frm917& f) {
    Inserta("TMPACTA", {{"per_pag", "200502"}, {"tipo_asist", "4"}, {"saluti", "7"}, {"factor", 1.0}});
    Trabajo("SOCIOS", Generica("TMPF917SOCIOS", 4));
    Trabajo("BALANCE", {{"codigo", "101"}, {"saldos_ini_d", "5"}});
    Graba(f);
    primera = volcado();
    Graba(f);
    segunda = volcado();
  });
  EXPECT_EQ(primera.size(), 4u);
  EXPECT_EQ(segunda, primera);
}

// A row the stored table refuses stops the save with the database's error; the caller's
// transaction takes back what was written.
TEST_F(GrabaTablasTest, ARowTheStoredTableRefusesFailsTheSave) {
  struct Caso {
    const char* nombre;
    std::function<void()> trabajo;
    int error;
  };
  const std::vector<Caso> casos = {
      {"a justice of the peace without id",
       [this] {
         Trabajo("DESMEDROS", {{"num_corr_desm", 1}, {"ind_destruccion", 2}, {"tip_documento", 1},
                                 {"num_documento", "123"}, {"id_juzg_paz", ""}});
       },
       db::jet::ZeroLength},
      {"a 256th mining sheet",
       [this] {
         for (int i = 1; i <= 256; ++i)
           Trabajo("MINERIA", {{"nro_anexo", i % 200}, {"nro_concesion", std::to_string(i)}});
       },
       db::jet::NumericOverflow},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Declaracion(Rectificacion::No, {"OptMineria"}, [&](Frm917& f) {
      // Stored once the taxpayer is picked: rows under a key without a header do not outlive it.
      Inserta("F917CASEF", ConClave(kRucAlfa, Generica("F917CASEF", 3)));
      c.trabajo();
      db::Transaction tx(ctx.dbDatos);
      try {
        Graba(f);
        ADD_FAILURE() << "the save went on";
      } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.Number(), c.error);
      }
    });
    EXPECT_EQ(Guardadas("F917CASEF").size(), 1u) << "the rolled-back save changed nothing";
    ctx.dbDatos.Execute("DELETE FROM F917CASEF");
  }
}

// What the form shows: every text, choice, tick and list item, and the payment data.
std::map<std::string, std::string> Pantalla(const Frm917& f) {
  std::map<std::string, std::string> vista;
  for (const auto& c : f.Controls()) {
    if (const auto* caja = dynamic_cast<const forms::TextBox*>(c.get())) vista[c->FullName()] = caja->Text();
    if (const auto* lista = dynamic_cast<const forms::ComboBox*>(c.get())) vista[c->FullName()] = lista->Text();
    if (const auto* boton = dynamic_cast<const forms::OptionButton*>(c.get()))
      vista[c->FullName()] = boton->Value() ? "1" : "0";
    if (const auto* marca = dynamic_cast<const forms::CheckBox*>(c.get()))
      vista[c->FullName()] = std::to_string(marca->Value());
  }
  const auto& pago = f.Get<family::ZEVFormaDePago>("FormaDePagoZEV1");
  vista["pago"] = pago.TipoPago() + "|" + pago.CodBanco() + "|" + pago.NumCheque();
  return vista;
}

// A declaration filled on every tab is saved and reopened with what the user gave it; once
// the load has recomputed what it computes, a save and a reopening change nothing more, and a
// save stores the same rows again.
TEST_F(GrabaTablasTest, ASavedDeclarationReopensAsItWasAndStoresTheSameRowsAgain) {
  consistente_ = true;
  const auto volcado = [this](const std::string& tabla) {
    std::vector<std::string> filas;
    for (const auto& fila : ctx.dbDatos.Query("SELECT * FROM " + tabla)) {
      std::string t;
      for (std::size_t i = 0; i < fila.size(); ++i)
        if (!Es(fila.FieldAt(i).name, "cnumero")) t += fila[i].Text() + "|";
      filas.push_back(t);
    }
    std::ranges::sort(filas);
    return filas;
  };
  // The trial balance is rebuilt on the plan of accounts, and the sheets go with their answers.
  const auto trabajos = [&] {
    std::map<std::string, std::vector<std::string>> t;
    for (const auto& tema : kTemas)
      if (!tema.respuesta) t[tema.nombre] = volcado(std::string("TMPF917") + tema.nombre);
    t["ACTA"] = volcado("TMPACTA");
    return t;
  };
  const auto guardadas = [&] {
    std::map<std::string, std::vector<std::string>> t;
    for (const auto& tema : kTemas) t[tema.nombre] = volcado(std::string("F917") + tema.nombre);
    for (const char* tabla : {"CAB", "DET", "ACTA"}) t[tabla] = volcado(tabla);
    return t;
  };
  const std::vector<std::pair<int, const char*>> tecleadas = {
      {461, "5,000"}, {462, "(3,000)"}, {300, "2,000"}, {331, "2,000"}, {215, "800"},
      {291, "12.50"}, {225, "01"},    {226, "12345678"}};
  // Whatever the form owes, the user pays, so that no reminder shows.
  const auto graba = [this](Frm917& f) {
    Caja(f, 180).SetText(Caja(f, 146).Text());
    desktop.Answer(MsgResult::OK, "La información de la declaración fue grabada satisfactoriamente.");
    ASSERT_TRUE(f.Graba());
  };
  const auto sinNombre = [](std::map<std::string, std::string> vista) {
    // A new declaration names its taxpayer in the list, an opened one in its fields.
    for (const char* c : {"CmbRuc", "TxtNumRuc", "TxtRazon"}) vista.erase(c);
    return vista;
  };

  Declaracion(Rectificacion::No, {"OptActEco"}, [&](Frm917& f) {
    Opcion(f, "OptITF", 0).SetValue(true);
    auto& tipo = f.Get<forms::ComboBox>("cboTipDocRepLegal");
    for (int i = 0; i < tipo.ListCount(); ++i)
      if (tipo.List(i).starts_with("01")) tipo.SetListIndex(i);
    for (const auto& [n, texto] : tecleadas) Caja(f, n).SetText(texto);
    for (const auto& [mes, tipo_asist] : {std::pair{"200503", "4"}, {"200504", "7"}, {"200505", "8"}, {"200506", "9"}})
      Inserta("TMPACTA", {{"per_pag", mes}, {"tipo_asist", tipo_asist}, {"saluti", "100"}, {"compen", "20"},
                          {"otrcre", "0"}, {"pago_r", "5"}, {"factor", 1.0}});
    for (const auto& t : kTemas) Trabajo(t.nombre, Generica(std::string("TMPF917") + t.nombre, 1));
    auto& pago = f.Get<family::ZEVFormaDePago>("FormaDePagoZEV1");
    pago.set_TipoPago("C");
    pago.set_CodBanco("11");
    pago.set_NumCheque("004512");
    graba(f);
  });
  std::map<std::string, std::string> vista;
  std::map<std::string, std::vector<std::string>> trabajo, primera;
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    for (const auto& [n, texto] : tecleadas) EXPECT_EQ(Caja(f, n).Text(), texto) << n;
    EXPECT_EQ(Pantalla(f)["pago"], "C|11|004512");
    EXPECT_TRUE(Opcion(f, "OptActEco", 1).Value());
    EXPECT_EQ(volcado("TMPACTA").size(), 4U);
    graba(f);
    vista = sinNombre(Pantalla(f));
    trabajo = trabajos();
    primera = guardadas();
  });
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    const auto otra = sinNombre(Pantalla(f));
    // A zero may show as "0" or "(0)": boxes agree by their amounts.
    for (const auto& [control, valor] : vista) {
      if (control.starts_with("TxtValor(")) {
        EXPECT_EQ(family::Monto(otra.at(control)), family::Monto(valor)) << control;
        EXPECT_EQ(otra.at(control).empty(), valor.empty()) << control;
      } else {
        EXPECT_EQ(otra.at(control), valor) << control;
      }
    }
    EXPECT_EQ(trabajos(), trabajo);
    graba(f);
  });
  const auto segunda = guardadas();
  for (const auto& [tabla, filas] : primera) {
    if (tabla == "CAB") continue;  // its processing date aside, below
    EXPECT_EQ(segunda.at(tabla), filas) << tabla;
  }
  EXPECT_EQ(segunda.at("CAB"), primera.at("CAB"));
}

}  // namespace
}  // namespace zev::declaration
