// Each look of a box's value in every direction: a stored or computed value as it shows, the
// same value as the box shows it while typed in, a typed text once the box is left and the
// amount that text reads back as, and the value as the save writes it.
#include "platform/family/Montos.h"

#include <gtest/gtest.h>

#include <string>

namespace zev::family {
namespace {

struct Caso {
  Aspecto aspecto;
  const char* valor;
  const char* muestra;
  const char* alEntrar;
  const char* alSalir;
  long long leido;  // Monto of what the box shows once left
  const char* guardado;
};

const Caso kCasos[] = {
    {Aspecto::Plano, "1234.5", "1,235", "1235", "1,235", 1235, "1235"},
    {Aspecto::Plano, "-1234567", "-1,234,567", "-1234567", "-1,234,567", -1234567, "-1234567"},
    {Aspecto::Plano, "(1,234)", "-1,234", "-1234", "-1,234", -1234, "-1234"},
    {Aspecto::Plano, "abc", "abc", "abc", "abc", 0, "abc"},
    {Aspecto::Plano, "", "", "", "", 0, ""},
    {Aspecto::Parentesis, "-1234567", "(1,234,567)", "-1234567", "-1,234,567", -1234567, "-1234567"},
    {Aspecto::Parentesis, "", "(0)", "", "", 0, ""},
    {Aspecto::Deduccion, "1234.5", "(1,235)", "1235", "(1,235)", -1235, "1235"},
    {Aspecto::Deduccion, "(1,234)", "(0)", "1234", "(0)", 0, "-1234"},
    {Aspecto::Deduccion, "", "(0)", "", "", 0, ""},
    {Aspecto::ConSigno, "-1234567", "(1,234,567)", "-1234567", "-1,234,567", -1234567, "-1234567"},
    {Aspecto::ConSigno, "", "0", "", "", 0, ""},
    {Aspecto::Ruc, "-1234567", "1234567", "-1234567", "-1234567", -1234567, "-1234567"},
    {Aspecto::Ruc, "abc", "", "abc", "abc", 0, "abc"},
    {Aspecto::Corto, "1234.5", "1,235", "1235", "1,235", 1235, "1235"},
    {Aspecto::Porcentaje, "12.345", "12.345", "12.345", "12.345", 12, "12.35"},
    {Aspecto::Porcentaje, "007", "007", "007", "007", 7, "7.00"},
    {Aspecto::Tal, "007", "007", "007", "007", 7, "007"},
    {Aspecto::Codigo, "007", "7", "7", "7", 7, "007"},
    {Aspecto::CodigoTal, "1234.5", "1234.5", "1235", "1,235", 1235, "1234.5"},
    {Aspecto::Libre, "1234.5", "1,235", "1234.5", "1,235", 1235, "1235"},
    {Aspecto::Texto, "(1,234)", "(1,234)", "(1,234)", "(1,234)", -1234, "-1234"},
    {Aspecto::TextoPlano, "(1,234)", "-1,234", "(1,234)", "(1,234)", -1234, "-1234"},
};

TEST(AparienciasTest, EachLookShowsTypesReadsBackAndSavesAValue) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.aspecto)) + " \"" + c.valor + "\"");
    const Apariencia& a = AparienciaDe(c.aspecto);
    EXPECT_EQ(Aplica(a.muestra, c.valor), c.muestra);
    EXPECT_EQ(Aplica(a.alEntrar, c.valor), c.alEntrar);
    const std::string dejado = Aplica(a.alSalir, c.valor);
    EXPECT_EQ(dejado, c.alSalir);
    EXPECT_EQ(Monto(dejado), rt::Currency::FromUnits(c.leido));
    EXPECT_EQ(Guarda(a.guardado, c.valor), c.guardado);
  }
}

// The results the computations write take the looks' own masks.
TEST(AparienciasTest, TheResultMasksAreTheLooksOwn) {
  EXPECT_EQ(Aplica(AparienciaDe(Aspecto::Plano).muestra, "1234"), "1,234");
  EXPECT_EQ(Aplica(AparienciaDe(Aspecto::Parentesis).muestra, "1234"), "(1,234)");
  EXPECT_EQ(Aplica(AparienciaDe(Aspecto::ConSigno).muestra, "-1234"), "(1,234)");
  EXPECT_STREQ(AparienciaDe(Aspecto::Plano).muestra.mascara, kPlano);
  EXPECT_STREQ(AparienciaDe(Aspecto::Parentesis).muestra.mascara, kParentesis);
  EXPECT_STREQ(AparienciaDe(Aspecto::ConSigno).muestra.mascara, kConSigno);
}

}  // namespace
}  // namespace zev::family
