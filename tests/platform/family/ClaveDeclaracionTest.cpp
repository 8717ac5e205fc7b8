// One key names both copies of a declaration: the registered one and a sent copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"

namespace zev::family {
namespace {

// Reads each bound value through Text() so that keys compare against plain string lists; the
// document type bound as 6 in ValoresColumnas comes out as "6".
std::vector<std::string> Textos(const db::Params& valores) {
  std::vector<std::string> out;
  for (const auto& v : valores) out.push_back(v.Text());
  return out;
}

TEST(ClaveDeclaracionTest, TheRegisteredCopyAndASentCopy) {
  // Registrada keys the stored copy; Enviada adds the correlative "002", which prefixes every
  // table with H, appends CORREL=? to the condition and adds a fourth bound value.
  const auto registrada = ClaveDeclaracion::Registrada("20500000008", "2005", "0917");
  const auto enviada = ClaveDeclaracion::Enviada("20500000008", "2005", "0917", "002");
  EXPECT_FALSE(registrada.EsEnviada());
  EXPECT_TRUE(enviada.EsEnviada());
  for (const char* tabla : {"DET", "CAB", "ACTA", "F917CASEF"}) {
    EXPECT_EQ(registrada.Tabla(tabla), tabla);
    EXPECT_EQ(enviada.Tabla(tabla), "H" + std::string(tabla));
  }
  // The document type 6 is written into the condition, while the number, period, form and
  // correlative stay as ? placeholders.
  EXPECT_EQ(registrada.Condicion(), "TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?");
  EXPECT_EQ(enviada.Condicion(), "TIP_DOC_D=6 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=? AND CORREL=?");
  EXPECT_EQ(Textos(registrada.Valores()), (std::vector<std::string>{"20500000008", "2005", "0917"}));
  EXPECT_EQ(Textos(enviada.Valores()), (std::vector<std::string>{"20500000008", "2005", "0917", "002"}));
  // Columnas and ValoresColumnas must have the same length so that an insert built from them pairs
  // each column with its value. The sent key's columns end with CORREL, and its values start with
  // the document type.
  EXPECT_EQ(registrada.Columnas().size(), registrada.ValoresColumnas().size());
  EXPECT_EQ(enviada.Columnas().back(), "CORREL");
  EXPECT_EQ(Textos(enviada.ValoresColumnas()).front(), "6");
}

TEST(ClaveDeclaracionTest, TheFormsChoiceOfCopy) {
  // De chooses the copy from its flag alone: with false the correlative "001" is ignored and the
  // key stays registered.
  EXPECT_FALSE(ClaveDeclaracion::De("1", "2005", "0917", false, "001").EsEnviada());
  EXPECT_TRUE(ClaveDeclaracion::De("1", "2005", "0917", true, "001").EsEnviada());
}

// A value a user typed stays a bound value: the key's condition never carries it.
TEST(ClaveDeclaracionTest, TheValuesAreBoundNeverWrittenIntoTheCondition) {
  // Both the RUC and the correlative hold quotes, but none of them reaches the condition text. The
  // RUC comes back unchanged as the first bound value.
  const auto clave = ClaveDeclaracion::Enviada("2050' OR '1'='1", "2005", "0917", "0'1");
  EXPECT_EQ(clave.Condicion().find('\''), std::string::npos);
  EXPECT_EQ(clave.Valores().front().Text(), "2050' OR '1'='1");
}

TEST(ClaveDeclaracionTest, TheConditionOnAnAliasedTable) {
  // With an alias every column, the literal document-type test included, gets the alias and a dot
  // in front.
  const std::pair<ClaveDeclaracion, const char*> casos[] = {
      {ClaveDeclaracion::Registrada("20500000008", "2005", "0917"),
       "A.TIP_DOC_D=6 AND A.DOC_ID_D=? AND A.PERIODO=? AND A.FORMULARIO=?"},
      {ClaveDeclaracion::Enviada("20500000008", "2005", "0917", "002"),
       "A.TIP_DOC_D=6 AND A.DOC_ID_D=? AND A.PERIODO=? AND A.FORMULARIO=? AND A.CORREL=?"},
  };
  for (const auto& [clave, condicion] : casos) EXPECT_EQ(clave.Condicion("A"), condicion);
}

// Another RUC keeps the copy, the period, the form and the correlative.
TEST(ClaveDeclaracionTest, AnotherRucKeepsTheRestOfTheKey) {
  struct Caso {
    ClaveDeclaracion clave;
    std::vector<std::string> valores;
  };
  // ConRuc swaps only the document number. A trailing space in the new number is kept as given,
  // and a sent key keeps its correlative.
  const Caso casos[] = {
      {ClaveDeclaracion::Registrada("20500000008", "2005", "0917").ConRuc("20500000008 "),
       {"20500000008 ", "2005", "0917"}},
      {ClaveDeclaracion::Enviada("20500000008", "2005", "0917", "002").ConRuc("10400000001"),
       {"10400000001", "2005", "0917", "002"}},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Textos(c.clave.Valores()), c.valores);
    // Four values mark a sent key and three a registered one, so this checks that ConRuc kept the
    // copy.
    EXPECT_EQ(c.clave.EsEnviada(), c.valores.size() == 4);
  }
}

// A taxpayer known by another document: its type goes into the condition and the key's columns,
// and stays with another document number.
TEST(ClaveDeclaracionTest, ADeclarationOfAnotherDocumentType) {
  // The four-argument Registrada takes the document type first; the three-argument form gives type
  // 6, as the next check shows.
  const auto clave = ClaveDeclaracion::Registrada(1, "12345678", "2005", "0917");
  EXPECT_EQ(clave.TipoDoc(), 1);
  EXPECT_EQ(ClaveDeclaracion::Registrada("20500000008", "2005", "0917").TipoDoc(), 6);
  EXPECT_EQ(clave.Condicion(), "TIP_DOC_D=1 AND DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?");
  EXPECT_EQ(Textos(clave.Valores()), (std::vector<std::string>{"12345678", "2005", "0917"}));
  EXPECT_EQ(Textos(clave.ValoresColumnas()), (std::vector<std::string>{"1", "12345678", "2005", "0917"}));
  // The new number from ConRuc keeps type 1, and the aliased condition still tests TIP_DOC_D=1.
  EXPECT_EQ(clave.ConRuc("87654321").Condicion("A"),
            "A.TIP_DOC_D=1 AND A.DOC_ID_D=? AND A.PERIODO=? AND A.FORMULARIO=?");
}

// The header's statement as a trace writes it, values and all, and the taxpayer of the key's
// document.
TEST(ClaveDeclaracionTest, TheConditionWrittenOutAndTheTaxpayers) {
  struct Caso {
    ClaveDeclaracion clave;
    const char* escrita;
    const char* contribuyente;
  };
  // CondicionEscrita writes the values inline in quotes, with its own capitalisation and a double
  // space after the document number, and must match that text exactly. CondicionContribuyente
  // keeps only the type and the bound number, dropping period, form and correlative.
  const Caso casos[] = {
      {ClaveDeclaracion::Registrada("20500000008", "2005", "0917"),
       "Tip_doc_d=6 AND Doc_id_d='20500000008'  AND PERIODO='2005' AND Formulario='0917'",
       "TIP_DOC_D=6 AND DOC_ID_D=?"},
      {ClaveDeclaracion::Registrada(1, "12345678", "2005", "0917"),
       "Tip_doc_d=1 AND Doc_id_d='12345678'  AND PERIODO='2005' AND Formulario='0917'", "TIP_DOC_D=1 AND DOC_ID_D=?"},
      {ClaveDeclaracion::Enviada("20500000008", "2005", "0917", "002"),
       "Tip_doc_d=6 AND Doc_id_d='20500000008'  AND PERIODO='2005' AND Formulario='0917' AND CORREL='002'",
       "TIP_DOC_D=6 AND DOC_ID_D=?"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(c.clave.CondicionEscrita(), c.escrita);
    EXPECT_EQ(c.clave.CondicionContribuyente(), c.contribuyente);
  }
}

// The lists of declarations: every taxpayer's declaration of a period, joined to the taxpayer.
TEST(ClaveDeclaracionTest, TheDeclarationsOfAPeriod) {
  const std::pair<bool, const char*> tablas[] = {{false, "CAB"}, {true, "HCAB"}};
  // TablaDe applies the H prefix from a flag, without building a key.
  for (const auto& [enviada, tabla] : tablas) EXPECT_EQ(ClaveDeclaracion::TablaDe("CAB", enviada), tabla);
  // CondicionDelPeriodo joins the first alias to the second on DOC_ID_D and fixes type 6 on both.
  // Period and form are left as parameters on the first alias only, and ValoresDelPeriodo supplies
  // them in that order.
  const std::pair<std::pair<const char*, const char*>, const char*> condiciones[] = {
      {{"A", "B"},
       "A.DOC_ID_D=B.DOC_ID_D AND A.TIP_DOC_D=6 AND B.TIP_DOC_D=6 AND A.PERIODO=? AND A.FORMULARIO=?"},
      {{"CAB", "CONT"},
       "CAB.DOC_ID_D=CONT.DOC_ID_D AND CAB.TIP_DOC_D=6 AND CONT.TIP_DOC_D=6 AND CAB.PERIODO=? AND CAB.FORMULARIO=?"},
  };
  for (const auto& [alias, condicion] : condiciones)
    EXPECT_EQ(ClaveDeclaracion::CondicionDelPeriodo(alias.first, alias.second), condicion);
  EXPECT_EQ(Textos(ClaveDeclaracion::ValoresDelPeriodo("2005", "0917")), (std::vector<std::string>{"2005", "0917"}));
}

}  // namespace
}  // namespace zev::family
