// A box's list as the screen shows it: a long value cut to a line with its length, a list cut to
// a screenful, and whether the box shows less than the whole list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Screenful.h"
#include "runtime/Text.h"

namespace zev::forms {
namespace {

using ::testing::HasSubstr;

// `n` copies of `s`.
std::string Times(std::string_view s, std::size_t n) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) text += s;
  return text;
}

const std::string kSoto = Times("SOTO ", 4000);         // a surname of 20,000 characters
const std::string kCifras = Times("1234567890", 300);  // 3,000 digits without a blank

TEST(Screenful, AnItemIsShownWithItsLongValuesCutToALine) {
  struct Caso {
    const char* que;
    std::string item;
    std::string visto;
  };
  const Caso casos[] = {
      {"a short value", "- Casilla 28, guardado como \"1234\"", "- Casilla 28, guardado como \"1234\""},
      {"a long quoted value, cut at a blank",
       "- Apellido Paterno, guardado como \"" + kSoto + "\"",
       "- Apellido Paterno, guardado como \"SOTO SOTO SOTO SOTO SOTO SOTO SOTO SOTO SOTO … (20.000 caracteres)\""},
      {"digits quoted", "Número de cheque, guardado como \"" + kCifras + "\"",
       "Número de cheque, guardado como \"" + kCifras.substr(0, 47) + " … (3.000 caracteres)\""},
      {"digits unquoted, a word the box cannot wrap", "- Desmedros, fila no cargada (" + kCifras + "): Fecha",
       "- Desmedros, fila no cargada (" + kCifras.substr(0, 49) + " … (3.000 caracteres)): Fecha"},
      {"accents at the cut of a value", "\"" + Times("Ñ", 200) + "\"", "\"" + Times("Ñ", 49) + " … (200 caracteres)\""},
      {"accents and plain letters at the cut", "\"" + Times("aé", 100) + "\"",
       "\"" + Times("aé", 24) + "a … (200 caracteres)\""},
      {"accents at the cut of a word", "x " + Times("é", 100), "x " + Times("é", 51) + " … (100 caracteres)"},
      {"a value of a line and a half", "\"" + kSoto.substr(0, 105) + "\"", "\"" + kSoto.substr(0, 105) + "\""},
      {"a value one character longer", "\"" + kSoto.substr(0, 106) + "\"",
       "\"" + kSoto.substr(0, 44) + " … (106 caracteres)\""},
      {"a word of a line", std::string(70, '7'), std::string(70, '7')},
      {"a word one character longer", std::string(71, '7'), std::string(52, '7') + " … (71 caracteres)"},
      {"an item of the longest", kSoto.substr(0, kItemChars), kSoto.substr(0, kItemChars)},
      {"an item one character longer", kSoto.substr(0, kItemChars + 1), kSoto.substr(0, 679) + " … (701 caracteres)"},
      {"a name unquoted, its length the item's", "Fila " + kSoto + ": Nombre",
       "Fila " + kSoto.substr(0, 669) + " … (20.013 caracteres)"},
      {"line breaks and tabs as blanks", "a\nb\r\nc\td", "a b  c d"},
  };
  for (const auto& c : casos) EXPECT_EQ(OnScreen(c.item), c.visto) << c.que;
}

// Whatever an item holds, it takes at most kItemChars on screen and no word runs past a line.
TEST(Screenful, NoItemRunsOffTheScreen) {
  const std::string items[] = {
      "- Registro, fila 1 (" + kCifras + "): Nombres, guardado como \"" + kSoto + "\"; sus datos: Nombres \"" + kSoto +
          "\"; Documento \"" + kCifras + "\"",
      "SPOOL, RUC " + kSoto + ", fila 7, Fecha: \"" + kCifras + "\"",
      "Nombre: \"" + Times("a\"b ", 5000) + "\"",
      Times("\n", 20000),
  };
  for (const auto& item : items) {
    const std::string visto = OnScreen(item);
    EXPECT_LE(rt::Len(visto), kItemChars) << visto;
    EXPECT_LE(LinesOnScreen(item), kScreenLines / 2) << visto;
    const std::string sinComillas = rt::Replace(visto, "\"", " ");
    for (const auto palabra : rt::Split(sinComillas, ' '))
      EXPECT_LE(rt::Len(palabra), kBoxLineChars) << visto;
    EXPECT_EQ(visto.find('\n'), std::string::npos);
  }
}

TEST(Screenful, AListShowsItsItemsAsTheScreenDoesAndSaysWhenItShowsLess) {
  const std::vector<std::string> cortas = {"- uno", "- dos"};
  EXPECT_EQ(FirstItems(cortas, ItemsOnScreen(cortas)), "\n- uno\n- dos");
  EXPECT_FALSE(ShowsLess(cortas, 2));
  EXPECT_TRUE(ShowsLess(cortas, 1));

  // One long value: the list is all there, and still less than whole.
  const std::vector<std::string> larga = {"- uno", "- Apellido, guardado como \"" + kSoto + "\""};
  EXPECT_EQ(ItemsOnScreen(larga), 2U);
  EXPECT_EQ(FirstItems(larga, 2), "\n- uno\n- Apellido, guardado como \"SOTO SOTO SOTO SOTO SOTO SOTO SOTO SOTO SOTO "
                                   "… (20.000 caracteres)\"");
  EXPECT_TRUE(ShowsLess(larga, 2));

  // Names of 20,000 characters take their bound each: two fill the screen's list.
  const std::vector<std::string> nombres(3, "Fila " + kSoto);
  EXPECT_EQ(ItemsOnScreen(nombres), 2U);
  EXPECT_THAT(FirstItems(nombres, 2), HasSubstr("\n... y 1 más."));
}

}  // namespace
}  // namespace zev::forms
