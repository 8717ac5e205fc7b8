// The answers kept in other controls than the boxes, saved as box rows: their values as
// stored, the runs the rectification leaves out, and what writes no row.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "declaration/DeclarationTesting.h"
#include "platform/family/ZEVFormaDePago.h"
#include "runtime/Text.h"
#include "support/Contribuyente.h"

namespace zev::declaration {
namespace {

using forms::MsgResult;
using Filas = std::vector<std::pair<std::string, std::string>>;

using ::zev::testing::kRucAlfa;

// Fixture for the tests: it gives the form one registered taxpayer, fills the coded controls
// through small helpers, and reads back the DET rows that GrabaRespuestas writes.
class GrabaRespuestasTest : public testing::DeclarationTest {
 protected:
  // Registers kRucAlfa as "ALFA S.A.", the only taxpayer the tests open forms for.
  void SetUp() override {
    DeclarationTest::SetUp();
    Contribuyentes({{kRucAlfa, "ALFA S.A."}});
  }

  // The coded rows the phase leaves, in the order written, on a declaration without rows.
  Filas Graba(Frm917& f) {
    // Empties DET so the query returns only rows from this save. The case loops save the same
    // taxpayer and period again and again, so without this their rows would pile up.
    ctx.dbDatos.Execute("DELETE FROM DET");
    f.GrabaRespuestas(kRucAlfa, "2005");
    Filas filas;
    // The filter is document type 6, the taxpayer, period 2005 and form 0917. Ordering by rowid
    // gives the order of insertion, which the comparisons with kLlena and Sin depend on.
    for (const auto& fila : ctx.dbDatos.Query(
             "SELECT casilla, i_valor, idcasilla FROM DET WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = '2005'"
             " AND formulario = '0917' ORDER BY rowid",
             {kRucAlfa})) {
      // Every row written is expected to carry idcasilla "01".
      EXPECT_EQ(fila["idcasilla"].Text(), "01");
      filas.emplace_back(fila["casilla"].Text(), fila["i_valor"].Text());
    }
    return filas;
  }
  // Keeps only the box numbers, in order, so a case can be checked against the lists built by Sin
  // without its values.
  static std::vector<std::string> Casillas(const Filas& filas) {
    std::vector<std::string> out;
    for (const auto& [casilla, valor] : filas) out.push_back(casilla);
    return out;
  }
  static bool Tiene(const Filas& filas, const std::string& casilla) {
    return std::ranges::any_of(filas, [&](const auto& f) { return f.first == casilla; });
  }

  // Returns the form's payment control by reference, so the set_ calls change what the save reads.
  static family::ZEVFormaDePago& Pago(const Frm917& f) { return f.Get<family::ZEVFormaDePago>("FormaDePagoZEV1"); }
  static void Texto(const Frm917& f, const char* nombre, const char* texto) {
    f.Get<forms::TextBox>(nombre).SetText(texto);
  }
  // Elige sets option indice of the named pair true; Ninguno clears both options 0 and 1, leaving
  // the pair unanswered.
  static void Elige(const Frm917& f, const char* par, int indice) { Opcion(f, par, indice).SetValue(true); }
  static void Ninguno(const Frm917& f, const char* par) {
    for (int i : {0, 1}) Opcion(f, par, i).SetValue(false);
  }
  // Picks the first item whose last 10 characters, trimmed, equal the code; an item ending in "
  // 2" matches "2". If nothing matches, FAIL records a fatal failure and returns from this helper
  // only.
  static void Codigo(const Frm917& f, const char* lista, const std::string& codigo) {
    auto& l = f.Get<forms::ComboBox>(lista);
    for (int i = 0; i < l.ListCount(); ++i)
      if (rt::Trim(rt::Right(l.List(i), 10)) == codigo) return l.SetListIndex(i);
    FAIL() << lista << " has no code " << codigo;
  }
  // Takes dd/mm/yyyy; kLlena shows the save stores it as yyyymmdd, so 15/03/2005 becomes 20050315.
  static void Fecha(const Frm917& f, const char* control, const char* fecha) {
    f.Get<forms::MaskedEdit>(control).SetMaskedText(fecha);
  }

  // The rectification answer first (-1 none), as the handlers of the later answers see it.
  void Rectifica(const Frm917& f, int respuesta, bool renta, bool itf) {
    // Option 1 is answered OK in advance; tests that check desktop.AllUsed afterwards confirm the
    // answer was consumed.
    if (respuesta == 1) desktop.Answer(MsgResult::OK);
    if (respuesta >= 0) Elige(f, "OptRectifica", respuesta);
    else Ninguno(f, "OptRectifica");
    // The check boxes take 1 or 0, not bool.
    f.Get<forms::CheckBox>("ChkRenta").SetValue(renta ? 1 : 0);
    f.Get<forms::CheckBox>("ChkITF").SetValue(itf ? 1 : 0);
  }

  // Every coded control holding a value, the payment by cheque.
  static void Llena(const Frm917& f) {
    // Stored in box 801 as "  COMERCIAL AND": the 2 leading blanks plus 13 characters make 15.
    Texto(f, "TxtRazon", "  COMERCIAL ANDINA DEL SUR S.A.");
    // Trimmed to "4421234" in box 028.
    Texto(f, "TxtTelefono", " 4421234 ");
    // In an order whose handlers leave every answer standing.
    for (const auto& [par, i] :
         {std::pair{"OptDomiciliado", 1}, {"OptTipoCont", 0}, {"OptInafectacion", 0}, {"OptConvEstab", 0},
          {"OptBeneficiosTrib", 1}, {"OptIngAnual", 1}, {"OptActEco", 1}, {"OptDonaciones", 1},
          {"OptContMonExt", 1}, {"OptDecPagMonExt", 0}, {"OptMineria", 0}, {"OptHidrocarburos", 0},
          {"OptReorganizacion", 1}, {"OptItan", 1}, {"OptItanAnexo", 0}, {"OptUbicAmazonia", 1},
          {"OptLeyAmazonia", 0}, {"OptDomFiscal", 1}, {"OptZona", 1}, {"OptAlquileres", 0}, {"OptMermas", 1},
          {"OptDesmedros", 0}, {"OptRegalias", 1}, {"OptPerdidaExtraord", 0}, {"OptITF", 1},
          {"OptOperFinAdmin", 0}, {"OptOperAdminFin", 1}, {"OptArrastre2005", 0}})
      Elige(f, par, i);
    Codigo(f, "cboBeneficiosTrib", "2");
    Fecha(f, "MkePeriodo", "15/03/2005");
    Codigo(f, "cboBaseLegalExonera", "1");
    Codigo(f, "cboBaseLegalInafecta", "3");
    Codigo(f, "cboTipoReorganizacion", "4");
    Fecha(f, "mkeFechaReorganiza", "31/12/2005");
    // Appears in box 812 as "160101".
    Texto(f, "TxtUbigeo", " 160101 ");
    Texto(f, "TxtOfReg", "IQUITOS");
    Texto(f, "TxtFicha", "11002233");
    // Stored in box 282 as "25", and "5,000" below goes into box 223 as "5000".
    Texto(f, "TxtFolio", "025");
    Texto(f, "TxtAsiento", "C00012");
    Texto(f, "TxtActFijAmazonia", "5,000");
    // Index 0 ticked and index 1 unticked; WhatWritesNoRow shows that unticking index 0 still
    // writes box 826, as "0".
    f.Get<forms::CheckBox>("chkItanPagos", 0).SetValue(1);
    f.Get<forms::CheckBox>("chkItanPagos", 1).SetValue(0);
    Caja(f, 129).SetText("1,000");  // a balance in favour, whose use box 137 tells
    Caja(f, 137).SetText("2");
    // With the frame visible, box 880 is written; hiding it drops that row.
    f.Get<forms::Frame>("FrameArrastre2005").SetVisible(true);
    // A cheque writes 599 "C", bank "11" in 015, and the number in 012 as "4512" without leading
    // zeros.
    Pago(f).set_TipoPago("C");
    Pago(f).set_CodBanco("11");
    Pago(f).set_NumCheque("004512");
    // Cut to 15 with the leading blanks kept, as "  GARCIA PEREZ "; the representative's first
    // names become "ROSA MARIA DEL ".
    Texto(f, "TxtNombreA", "  GARCIA PEREZ DE LA TORRE");
    Texto(f, "TxtNombreN", "JUAN");
    Texto(f, "txtApellidoRL", "QUISPE MAMANI");
    Texto(f, "txtNombreRL", "ROSA MARIA DEL CARMEN");
  }
};

// Every coded box, in the order written, as Llena leaves the form.
const Filas kLlena = {
    {"002", kRucAlfa},      {"801", "  COMERCIAL AND"}, {"805", "0"},        {"871", "0"},       {"005", "0"},
    {"028", "4421234"}, {"007", "2005"},            {"802", "1"},        {"199", "2"},       {"200", "20050315"},
    {"803", "0"},       {"808", "1"},               {"210", "1"},        {"804", "0"},       {"809", "1"},
    {"810", "0"},       {"860", "1"},               {"811", "1"},        {"812", "160101"},  {"821", "1"},
    {"217", "0"},       {"221", "3"},               {"819", "1"},        {"813", "1"},       {"816", "0"},
    {"822", "0"},       {"820", "0"},               {"823", "1"},        {"233", "4"},       {"239", "20051231"},
    {"824", "1"},       {"825", "0"},               {"826", "1"},        {"828", "0"},       {"807", "1"},
    {"829", "0"},       {"874", "1"},               {"873", "0"},        {"875", "1"},       {"827", "0"},
    {"137", "2"},       {"878", "1"},               {"218", "0"},        {"219", "1"},       {"880", "0"},
    {"280", "IQUITOS"}, {"281", "11002233"},        {"282", "25"},       {"283", "C00012"},  {"223", "5000"},
    {"599", "C"},       {"012", "4512"},            {"015", "11"},       {"721", "1.0"},     {"815", "  GARCIA PEREZ "},
    {"814", "JUAN"},    {"817", "QUISPE MAMANI"},   {"818", "ROSA MARIA DEL "},
};

// kLlena's boxes in their order, minus those in fuera; Sin({}) gives all of them.
std::vector<std::string> Sin(const std::vector<std::string>& fuera) {
  std::vector<std::string> out;
  for (const auto& [casilla, valor] : kLlena)
    if (std::ranges::find(fuera, casilla) == fuera.end()) out.push_back(casilla);
  return out;
}

// Names keep their leading blanks and are cut to 15; texts are trimmed; codes, dates and the
// location code are stored as they are; amounts lose separators and leading zeros.
TEST_F(GrabaRespuestasTest, EveryAnswerIsStoredInItsForm) {
  ConContribuyente(kRucAlfa, [&](Frm917& f) {
    // Not rectifying writes 805, 871 and 005 as "0" and queues no message answer.
    Rectifica(f, 0, false, false);
    Llena(f);
    EXPECT_EQ(Graba(f), kLlena);
  });
  // No queued message answer is left over.
  EXPECT_TRUE(desktop.AllUsed());
}

// A new declaration paid in cash, its ITF question answered as the save requires.
TEST_F(GrabaRespuestasTest, ANewCashDeclaration) {
  ConContribuyente(kRucAlfa, [&](Frm917& f) {
    // Only the ITF pair is answered; everything else stays as the form opens.
    Elige(f, "OptITF", 0);
    const Filas filas = Graba(f);
    // 801 is built from whatever the form shows, cut to 15. 599 "X" is the payment type the saved
    // form reports when no cheque is set.
    EXPECT_EQ(filas, (Filas{{"002", kRucAlfa},
                            {"801", rt::Left(f.Get<forms::TextBox>("TxtRazon").Text(), 15)},
                            {"805", "0"},
                            {"871", "0"},
                            {"005", "0"},
                            {"007", "2005"},
                            {"808", "0"},
                            {"809", "0"},
                            {"810", "0"},
                            {"826", "0"},
                            {"828", "0"},
                            {"878", "0"},
                            {"880", "0"},
                            {"599", "X"},
                            {"721", "1.0"}}));
    // With no cheque there is no bank row, and with box 137 left empty there is no row for it.
    EXPECT_FALSE(Tiene(filas, "015"));
    EXPECT_FALSE(Tiene(filas, "137"));
  });
}

TEST_F(GrabaRespuestasTest, TheRectificationChoosesTheRuns) {
  // Rows 1-7, 35-44 and 51-54: what a save of the ITF alone keeps.
  const std::vector<std::string> kSinRenta = {"002", "801", "805", "871", "005", "028", "007",
                                              "807", "829", "874", "873", "875", "827", "137",
                                              "878", "218", "219", "599", "012", "015", "721"};
  // An unanswered rectification writes the same runs as the ITF alone, except for the 805 row.
  std::vector<std::string> sinRespuesta = kSinRenta;
  std::erase(sinRespuesta, "805");
  struct Caso {
    const char* nombre;
    int rectifica;  // -1 unanswered
    bool renta, itf;
    const char* c871;
    const char* c005;
    std::vector<std::string> casillas;
  };
  // 871 holds two digits, income tax then ITF: both gives "11", income tax alone "10", ITF alone
  // "01". When not rectifying or unanswered it is "0". 005 is "1" only when rectifying.
  const Caso casos[] = {
      {"not rectifying", 0, false, false, "0", "0", Sin({})},
      {"both concepts", 1, true, true, "11", "1", Sin({})},
      {"the income tax alone", 1, true, false, "10", "1", Sin({})},
      {"the ITF alone", 1, false, true, "01", "1", kSinRenta},
      {"unanswered", -1, false, false, "0", "0", sinRespuesta},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ConContribuyente(kRucAlfa, [&](Frm917& f) {
      Rectifica(f, c.rectifica, c.renta, c.itf);
      Llena(f);
      const Filas filas = Graba(f);
      EXPECT_EQ(Casillas(filas), c.casillas);
      const auto valor = [&filas](const char* casilla) {
        // Looks the box up by the pair's first member; "(none)" marks a box with no row.
        const auto it = std::ranges::find(filas, std::string(casilla), &Filas::value_type::first);
        return it == filas.end() ? std::string("(none)") : it->second;
      };
      // 805 holds the answer digit; with -1 there is no row.
      EXPECT_EQ(valor("805"), c.rectifica < 0 ? "(none)" : std::to_string(c.rectifica));
      EXPECT_EQ(valor("871"), c.c871);
      EXPECT_EQ(valor("005"), c.c005);
      // Box 137 is in every run list, so its value is written the same in each case.
      EXPECT_EQ(valor("137"), "2");
    });
    // Checked after each case, so the OK answer queued for rectifica 1 must be used by that same
    // case.
    EXPECT_TRUE(desktop.AllUsed());
  }
}

// A blank value writes no row; the check box and the cheque number are written all the same.
TEST_F(GrabaRespuestasTest, WhatWritesNoRow) {
  // cambia runs after Llena; fuera names the boxes that must then be missing, and tambien names
  // rows that must still be present with exactly these values.
  struct Caso {
    const char* nombre;
    std::function<void(Frm917&)> cambia;
    std::vector<std::string> fuera;
    Filas tambien;  // rows written with these values
  };
  const Caso casos[] = {
      {"the carry-forward choice hidden",
       [](Frm917& f) { f.Get<forms::Frame>("FrameArrastre2005").SetVisible(false); },
       {"880"},
       {}},
      {"the Amazon tab hidden: its pairs unchosen, its texts emptied",
       [](Frm917& f) {
         // Unchosen pairs and empty texts each lose their row, ten boxes in all.
         for (const char* par : {"OptLeyAmazonia", "OptUbicAmazonia", "OptDomFiscal", "OptZona"}) Ninguno(f, par);
         for (const char* texto : {"TxtUbigeo", "TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento", "TxtActFijAmazonia"})
           Texto(f, texto, "");
       },
       {"809", "810", "860", "811", "812", "280", "281", "282", "283", "223"},
       {}},
      {"paid otherwise than by cheque",
       [](Frm917& f) { Pago(f).set_TipoPago("X"); },
       {"015"},
       {{"599", "X"}, {"012", "4512"}}},
      {"lists on their blank item, dates empty",
       [](Frm917& f) {
         // Index 0 is the blank item of each list, which writes no row.
         for (const char* lista : {"cboBeneficiosTrib", "cboBaseLegalExonera", "cboBaseLegalInafecta",
                                   "cboTipoReorganizacion"})
           f.Get<forms::ComboBox>(lista).SetListIndex(0);
         // The empty mask counts as no date, so 200 and 239 are not written.
         for (const char* fecha : {"MkePeriodo", "mkeFechaReorganiza"}) Fecha(f, fecha, "__/__/____");
       },
       {"199", "200", "210", "221", "233", "239"},
       {}},
      {"a question unanswered, the ITAN payments unticked, blank names",
       [](Frm917& f) {
         // An unanswered pair drops its row, 874.
         Ninguno(f, "OptMermas");
         f.Get<forms::CheckBox>("chkItanPagos", 0).SetValue(0);
         // Texts of blanks alone count as blank after trimming, so 814 and 028 are not written.
         Texto(f, "TxtNombreN", "   ");
         Texto(f, "TxtTelefono", " ");
       },
       {"874", "814", "028"},
       {{"826", "0"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ConContribuyente(kRucAlfa, [&](Frm917& f) {
      Rectifica(f, 0, false, false);
      Llena(f);
      c.cambia(f);
      const Filas filas = Graba(f);
      EXPECT_EQ(Casillas(filas), Sin(c.fuera));
      // Matches the whole pair, box and value.
      for (const auto& fila : c.tambien) EXPECT_NE(std::ranges::find(filas, fila), filas.end()) << fila.first;
    });
  }
}

// What the save writes, the load puts back.
TEST_F(GrabaRespuestasTest, TheLoadReadsTheRowsBack) {
  // Saves a rectification of the income tax alone, with every other answer from Llena.
  ConContribuyente(kRucAlfa, [&](Frm917& f) {
    desktop.Answer(MsgResult::OK);
    Rectifica(f, 1, true, false);
    Llena(f);
    f.GrabaRespuestas(kRucAlfa, "2005");
  });
  // Adds a CAB header for the same document type, taxpayer, period and form to go with the DET
  // rows left by the save, before the declaration is reopened.
  ctx.dbDatos.Execute(
      "INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, ?, '2005', '0917', 1,"
      " '0')",
      {kRucAlfa});
  AbreRegistrada(kRucAlfa, "ALFA S.A.", [&](Frm917& f) {
    EXPECT_TRUE(Opcion(f, "OptRectifica", 1).Value());
    EXPECT_EQ(f.Get<forms::CheckBox>("ChkRenta").Value(), 1);
    EXPECT_EQ(f.Get<forms::CheckBox>("ChkITF").Value(), 0);
    EXPECT_TRUE(Opcion(f, "OptBeneficiosTrib", 1).Value());
    EXPECT_TRUE(Opcion(f, "OptReorganizacion", 1).Value());
    // The list shows the item whose trailing code, trimmed, is "4", the same rule Codigo uses to
    // choose it.
    EXPECT_EQ(rt::Trim(rt::Right(f.Get<forms::ComboBox>("cboTipoReorganizacion").Text(), 10)), "4");
    // Stored as 20051231, shown back in the dd/mm/yyyy mask.
    EXPECT_EQ(f.Get<forms::MaskedEdit>("mkeFechaReorganiza").Text(), "31/12/2005");
    EXPECT_EQ(f.Get<forms::CheckBox>("chkItanPagos", 0).Value(), 1);
    EXPECT_EQ(f.Get<forms::TextBox>("TxtOfReg").Text(), "IQUITOS");
    EXPECT_EQ(Pago(f).TipoPago(), "C");
  });
}

}  // namespace
}  // namespace zev::declaration
