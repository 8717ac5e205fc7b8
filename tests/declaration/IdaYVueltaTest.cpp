// A declaration saved with "&Grabar", left, opened again with "Modificar" and saved straight
// away stores exactly the rows of its first save, in every table of the declaration.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "platform/family/ZEVFormaDePago.h"
#include "runtime/Text.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using forms::MsgResult;
using testing::Campos;

using ::zev::testing::kRucAlfa;
using testing::kSatisfactoria;

// The rows of `de` that `en` lacks; both sorted.
std::vector<std::string> Faltan(const std::vector<std::string>& en, const std::vector<std::string>& de) {
  std::vector<std::string> faltan;
  std::ranges::set_difference(de, en, std::back_inserter(faltan));
  return faltan;
}

bool EsClave(std::string_view columna) {
  for (const char* c : {"tip_doc_d", "doc_id_d", "periodo", "formulario"})
    if (rt::UCase(columna) == rt::UCase(c)) return true;
  return false;
}

// What the user does on the new declaration before its first save.
struct Declaracion {
  const char* nombre;
  std::function<void(Frm917&)> teclea;
};

class IdaYVueltaTest : public testing::DeclarationTest {
 protected:
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
    revisaIdentificacion_ = false;
    consistente_ = true;
  }

  // The stored tables of a declaration: header, boxes, monthly rows and each detail table.
  std::vector<std::string> TablasDeclaracion() {
    std::vector<std::string> tablas;
    for (const auto& t : ctx.dbDatos.Tables()) {
      const std::string nombre = rt::UCase(t);
      // A sent copy's tables ("H"...) must come out of the save untouched too.
      const std::string propia = nombre.starts_with("H") ? nombre.substr(1) : nombre;
      if (propia != "CAB" && propia != "DET" && propia != "ACTA" && !propia.starts_with("F917")) continue;
      for (const auto& c : ctx.dbDatos.Columns(t))
        if (rt::UCase(c.name) == "DOC_ID_D") tablas.push_back(nombre);
    }
    return tablas;
  }
  // The declaration's rows of each of them as text, every column kept.
  std::map<std::string, std::vector<std::string>> Guardadas() {
    std::map<std::string, std::vector<std::string>> tablas;
    for (const auto& t : TablasDeclaracion()) {
      auto& filas = tablas[t];
      for (const auto& fila : ctx.dbDatos.Query("SELECT * FROM " + t + " WHERE doc_id_d = ?", {kRucAlfa})) {
        std::string texto;
        for (std::size_t i = 0; i < fila.size(); ++i) texto += fila.FieldAt(i).name + "=" + fila[i].Text() + "|";
        filas.push_back(texto);
      }
      std::ranges::sort(filas);
    }
    return tablas;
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
  // A working row of `tema` with the declaration's key.
  void Trabajo(const std::string& tema, int marca) {
    const std::string tabla = "TMPF917" + tema;
    Campos campos = testing::Generica(ctx.dbDatos, tabla, marca, EsClave);
    campos.insert(campos.begin(),
                  {{"tip_doc_d", 6}, {"doc_id_d", kRucAlfa}, {"periodo", "2005"}, {"formulario", "0917"}});
    Inserta(tabla, campos);
  }
  // The amounts of an account of the working trial balance, which the load lays out on the chart.
  void Cuenta(const char* codigo, const char* debe, const char* haber) {
    ctx.dbDatos.Execute("UPDATE TMPF917BALANCE SET saldos_ini_d = ?, saldos_ini_h = ?, cuenta_bal_a = ?, result_nat_g = ?"
                        " WHERE codigo = ?",
                        {debe, haber, debe, haber, codigo});
  }

  // Whatever the form owes, the user pays, so that no reminder shows.
  void Graba(Frm917& f) {
    Caja(f, 180).SetText(Caja(f, 146).Text());
    desktop.Answer(MsgResult::OK, kSatisfactoria);
    ASSERT_TRUE(f.Graba());
  }
  // Saving the opened declaration unchanged: the form pays nothing more than it showed.
  void GrabaSinCambios(Frm917& f) {
    desktop.Answer(MsgResult::OK, kSatisfactoria);
    ASSERT_TRUE(f.Graba());
  }

  static void Elige(Frm917& f, const char* lista, std::string_view codigo) {
    auto& l = f.Get<forms::ComboBox>(lista);
    for (int i = 0; i < l.ListCount(); ++i)
      if (l.List(i).starts_with(codigo)) l.SetListIndex(i);
  }
  static void Teclea(Frm917& f, const std::vector<std::pair<int, const char*>>& cajas) {
    for (const auto& [n, texto] : cajas) Caja(f, n).SetText(texto);
  }
  static void Cheque(Frm917& f) {
    auto& pago = f.Get<family::ZEVFormaDePago>("FormaDePagoZEV1");
    pago.set_TipoPago("C");
    pago.set_CodBanco("11");
    pago.set_NumCheque("004512");
  }
};

TEST_F(IdaYVueltaTest, SavingAnOpenedDeclarationUnchangedStoresTheRowsItRead) {
  const std::vector<Declaracion> declaraciones = {
      {"every tab typed, a cheque and a partner",
       [this](Frm917& f) {
         Opcion(f, "OptRectifica", 0).SetValue(true);
         Opcion(f, "OptITF", 0).SetValue(true);
         Elige(f, "cboTipDocRepLegal", "01");
         Teclea(f, {{461, "5,000"}, {462, "(3,000)"}, {300, "2,000"}, {331, "2,000"}, {215, "800"},
                    {291, "12.50"}, {208, "20601234565"}, {225, "01"}, {226, "12345678"}});
         Trabajo("SOCIOS", 4);
         Cheque(f);
       }},
      {"answers at Si and a rectification of income tax",
       [this](Frm917& f) {
         desktop.Answer(MsgResult::OK);
         Opcion(f, "OptRectifica", 1).SetValue(true);
         f.Get<forms::CheckBox>("ChkRenta").SetValue(1);
         Opcion(f, "OptITF", 1).SetValue(true);
         for (const char* par : {"OptActEco", "OptMineria", "OptHidrocarburos"}) Opcion(f, par, 1).SetValue(true);
         Teclea(f, {{461, "1,250"}, {291, "7"}});
       }},
      {"answers at No and none answered",
       [](Frm917& f) {
         Opcion(f, "OptITF", 0).SetValue(true);
         for (const char* par : {"OptActEco", "OptMineria"}) Opcion(f, par, 0).SetValue(true);
       }},
      {"monthly schedules and detail rows",
       [this](Frm917& f) {
         Opcion(f, "OptITF", 0).SetValue(true);
         Opcion(f, "OptActEco", 1).SetValue(true);
         ctx.dbDatos.Execute("DELETE FROM TMPACTA");
         for (const auto& [mes, asistencia] :
              {std::pair{"200503", "4"}, {"200504", "7"}, {"200505", "8"}, {"200506", "9"}})
           Inserta("TMPACTA", {{"per_pag", mes}, {"tipo_asist", asistencia}, {"saluti", "100"}, {"compen", "20"},
                               {"otrcre", "0"}, {"pago_r", "5"}, {"factor", 1.0}});
         // As the schedules' dialog leaves them: its boxes summed from the rows.
         for (int n : {128, 131}) Caja(f, n).SetText("0");
         Cuenta("101", "1500", "200");
         Cuenta("104", "300", "0");
         for (const char* tema : {"CASEF", "REDUIT", "GNDOMRRTA", "VEHIC", "ALQUILER", "DETVAR",
                                  "RTAFTEEXT", "CREDITOS", "SOCIOS", "MERMAS", "DESMEDROS", "REGALIAS", "PEREXTRA",
                                  "OPERFIN"})
           Trabajo(tema, 1);
         Teclea(f, {{461, "900"}});
       }},
  };
  for (const auto& d : declaraciones) {
    SCOPED_TRACE(d.nombre);
    Enviada(kRucAlfa, {{"100", "700"}, {"461", "900"}});
    ConContribuyente(kRucAlfa, [&](Frm917& f) {
      d.teclea(f);
      Graba(f);
    });
    const auto primera = Guardadas();
    AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) { GrabaSinCambios(f); });
    const auto segunda = Guardadas();
    for (const auto& [tabla, filas] : primera) {
      SCOPED_TRACE(tabla);
      EXPECT_EQ(Faltan(segunda.at(tabla), filas), std::vector<std::string>{}) << "rows of the first save only";
      EXPECT_EQ(Faltan(filas, segunda.at(tabla)), std::vector<std::string>{}) << "rows of the second save only";
    }
    EXPECT_TRUE(desktop.AllUsed());
    for (const auto& t : TablasDeclaracion())
      ctx.dbDatos.Execute("DELETE FROM " + t + " WHERE doc_id_d = ?", {kRucAlfa});
  }
}

// What the user changes after opening is stored; what he leaves keeps its row, even where the
// load shows it otherwise (the trial balance's result boxes "0" where nothing was stored).
TEST_F(IdaYVueltaTest, WhatIsChangedAfterOpeningIsStoredAndTheRestKeepsItsRows) {
  ConContribuyente(kRucAlfa, [&](Frm917& f) {
    Opcion(f, "OptITF", 0).SetValue(true);
    Teclea(f, {{461, "5,000"}, {300, "2,000"}, {331, "2,000"}});
    Graba(f);
  });
  const auto det = [this] {
    std::map<std::string, std::string> filas;
    for (const auto& fila : ctx.dbDatos.Query("SELECT casilla, i_valor FROM DET WHERE doc_id_d = ?", {kRucAlfa}))
      filas[fila[0].Text()] = fila[1].Text();
    return filas;
  };
  const auto antes = det();
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    EXPECT_EQ(Caja(f, 240).Text(), "0") << "the load's own result of the trial balance";
    Teclea(f, {{300, "3,500"}, {331, "3,500"}});
    GrabaSinCambios(f);
  });
  // The two amounts typed and the totals computed from them.
  auto esperadas = antes;
  for (const char* casilla : {"300", "330", "331", "342", "358"}) esperadas[casilla] = "3500";
  EXPECT_EQ(det(), esperadas);
  EXPECT_EQ(esperadas.count("240"), 0U);
}

}  // namespace
}  // namespace zev::declaration
