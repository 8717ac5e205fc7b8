#include "platform/family/ZEVUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/ScriptedDesktop.h"
#include "runtime/Text.h"
#include "support/TempFolder.h"

namespace zev::family {
namespace {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kCtrlV = 22;

class ZEVUtilTest : public ::testing::Test {
 protected:
  forms::ScriptedDesktop desktop;
  ZEVUtil util{desktop};
};

// ---- fixed-width fields -----------------------------------------------------------------

struct AlignCase {
  std::string text;
  int n;
  std::string left;   // AlineaIzquierda
  std::string right;  // AlineaDerecha
};

TEST_F(ZEVUtilTest, AlignsInExactlyNCharacters) {
  const std::vector<AlignCase> cases = {
      {"AB", 5, "AB   ", "   AB"},
      {"", 4, "    ", "    "},
      {"ABCDE", 5, "ABCDE", "ABCDE"},
      // Characters, not bytes: Ñ and á are two bytes each.
      {"AÑO", 5, "AÑO  ", "  AÑO"},
      {"Dirección", 12, "Dirección   ", "   Dirección"},
      {"X", 0, "", "X"},
      {"X", -3, "", "X"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\" in " + std::to_string(c.n));
    EXPECT_EQ(util.AlineaIzquierda(c.text, c.n), c.left);
    EXPECT_EQ(util.AlineaDerecha(c.text, c.n), c.right);
  }
}

TEST_F(ZEVUtilTest, LongerTextIsCutOnTheLeftAlignmentAndKeptWholeOnTheRight) {
  // A list code cut to its field keeps the field boundaries of the item.
  EXPECT_EQ(util.AlineaIzquierda("TRIBUTOS POR PAGAR", 8), "TRIBUTOS");
  EXPECT_EQ(util.AlineaIzquierda("ÁÉÍÓÚÑ", 3), "ÁÉÍ");
  // An amount wider than its column prints every digit rather than a different amount.
  EXPECT_EQ(util.AlineaDerecha("1,234,567,890,123", 16), "1,234,567,890,123");
  EXPECT_EQ(util.AlineaDerecha("(1,234,567,890,123)", 17), "(1,234,567,890,123)");
  EXPECT_EQ(util.AlineaDerecha("TOTAL Casilla 317", 14), "TOTAL Casilla 317");
}

TEST_F(ZEVUtilTest, RightAlignedAmountsOfAColumnEndTogether) {
  for (const char* amount : {"0", "1,234", "(12,345)", "999,999,999,999"}) {
    const std::string field = util.AlineaDerecha(amount, 16);
    EXPECT_EQ(rt::Len(field), 16u) << amount;
    EXPECT_EQ(rt::Right(field, static_cast<long>(rt::Len(amount))), amount);
  }
}

struct FillCase {
  std::string text;
  int n;
  std::string fill;
  std::string expected;
};

TEST_F(ZEVUtilTest, RellenaTextoCompletesOnTheRight) {
  const std::vector<FillCase> cases = {
      {"AB", 5, "-", "AB---"},
      {"CATEGORIA", 12, " ", "CATEGORIA   "},
      {"", 3, "*", "***"},
      {"AB", 4, "xyz", "ABxx"},  // the first character of the fill
      {"AB", 4, "", "AB  "},     // no fill character: blanks
      {"ÑU", 4, "-", "ÑU--"},
      {"MAQUINARIA Y EQUIPO", 17, " ", "MAQUINARIA Y EQUIPO"},  // longer: whole
      {"AB", 0, "-", "AB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\" to " + std::to_string(c.n));
    EXPECT_EQ(util.RellenaTexto(c.text, c.n, c.fill), c.expected);
  }
}

// The registers reject a report number made of hyphens only by comparing with 20 of them.
TEST_F(ZEVUtilTest, RellenaTextoTellsAHyphensOnlyNumber) {
  const std::string twenty(20, '-');
  for (const char* bad : {"-", "---", "---------------"}) EXPECT_EQ(util.RellenaTexto(bad, 20, "-"), twenty) << bad;
  for (const char* good : {"123-", "-A-", "INF-2005-01"}) EXPECT_NE(util.RellenaTexto(good, 20, "-"), twenty) << good;
}

// ---- character tests and checks -----------------------------------------------------------

struct TextCase {
  std::string text;
  bool numeric;       // EsNumerico
  bool alphanumeric;  // EsAlfanumerico
};

TEST_F(ZEVUtilTest, NumericAndAlphanumericDocumentNumbers) {
  const std::vector<TextCase> cases = {
      {"12345678", true, true},
      {"0", true, true},
      {"AB123456", false, true},
      {"ab12", false, true},
      {"", false, false},
      {" 12345678", false, false},  // passed untrimmed: a blank is no digit
      {"12345678 ", false, false},
      {"1234 5678", false, false},
      {"-123", false, false},
      {"12.5", false, false},
      {"1,234", false, false},
      {"AÑO1", false, false},  // document numbers hold A-Z only
      {"ÁB1", false, false},
      {"A-1", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(util.EsNumerico(c.text), c.numeric);
    EXPECT_EQ(util.EsAlfanumerico(c.text), c.alphanumeric);
  }
}

TEST_F(ZEVUtilTest, ValidaRuc) {
  for (const char* good : {"20100070970", "20500000008", "10123456781"}) EXPECT_TRUE(util.ValidaRuc(good)) << good;
  for (const char* bad : {"20100070971", "", "2010007097", "201000709700", "2010007097A", " 20100070970"})
    EXPECT_FALSE(util.ValidaRuc(bad)) << bad;
}

struct DateCase {
  std::string date, from, to;
  bool valid;
};

TEST_F(ZEVUtilTest, ValidaFechaTakesRealDatesWithinBothBounds) {
  const std::vector<DateCase> cases = {
      {"15/06/2005", "01/01/2005", "31/12/2005", true},
      {"01/01/2005", "01/01/2005", "31/12/2005", true},  // bounds included
      {"31/12/2005", "01/01/2005", "31/12/2005", true},
      {"31/12/2004", "01/01/2005", "31/12/2005", false},
      {"01/01/2006", "01/01/2005", "31/12/2005", false},
      {"01/01/1999", "01/01/1999", "31/12/2005", true},
      {"29/02/2004", "01/01/1999", "31/12/2005", true},  // leap year
      {"29/02/2005", "01/01/1999", "31/12/2005", false},
      {"31/04/2005", "01/01/2005", "31/12/2005", false},
      {"00/01/2005", "01/01/2005", "31/12/2005", false},
      {"15/13/2005", "01/01/2005", "31/12/2005", false},
      {"__/__/____", "01/01/2005", "31/12/2005", false},  // the empty mask
      {"15/06/____", "01/01/2005", "31/12/2005", false},
      {"", "01/01/2005", "31/12/2005", false},
      {"15/06/2005", "", "31/12/2005", false},  // no lower bound: nothing to check against
      {"15/06/2005", "31/12/2005", "01/01/2005", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date + " in " + c.from + ".." + c.to);
    EXPECT_EQ(util.ValidaFecha(c.date, c.from, c.to), c.valid);
  }
}

struct OrderCase {
  std::string first, second;
  bool valid;
};

TEST_F(ZEVUtilTest, ValidaNumeroOrdenChecksTheFormOfBothParts) {
  const std::vector<OrderCase> cases = {
      {"123456", "07", true},
      {"000123", "", true},  // the second part is optional
      {"0", "", true},       // clearing: the save stores no order number
      {"", "", true},
      {"1234567890", "12", true},
      {"12345678901", "", false},  // 11 digits
      {"123", "123", false},
      {"12A", "", false},
      {"123", "1-", false},
      {"12 3", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first + "-" + c.second);
    EXPECT_EQ(util.ValidaNumeroOrden("0917123456", c.first, c.second), c.valid);
  }
}

TEST_F(ZEVUtilTest, ValidaNombre) {
  for (const char* good : {"PEREZ", "PEÑA ÁLVAREZ", "peña", "O'HARA", "INVERSIONES 2000 S.A.C.", "PEREZ & HIJOS",
                           "E.I.R.L. (PERU)", "MÜLLER", "3M"})
    EXPECT_TRUE(util.ValidaNombre(good)) << good;
  for (const char* bad : {"", "   ", "123", "...", "PEREZ|GARCIA", "PEREZ;DROP", "JOSÉ\tLUIS", "PEREZ@", "ŁUKASZ"})
    EXPECT_FALSE(util.ValidaNombre(bad)) << bad;
}

TEST_F(ZEVUtilTest, DigitoControlIsTheRucCheckDigit) {
  // The last digit of a valid RUC is the check of the first ten.
  for (const std::string ruc : {"20100070970", "20500000008", "20601234565", "10123456781"})
    EXPECT_EQ(util.DigitoControl(ruc.substr(0, 10)), ruc.substr(10)) << ruc;
  const struct {
    std::string text, digit;
  } cases[] = {
      {"", "1"},              // sum 0: 11 wraps to 1
      {"9", "4"},             // 18: 11 - 7
      {"91700000000000", "0"},  // weights 3, 2, 7 reach the first three: 78, 11 - 1 wraps to 0
      {"5", "1"},             // 10: 11 - 10
      {"6", "0"},             // 12: 11 - 1 = 10 wraps to 0
      {"A9", "4"},            // a non-digit counts as 0
  };
  for (const auto& c : cases) EXPECT_EQ(util.DigitoControl(c.text), c.digit) << c.text;
  // Only the last character is used: it must always be there.
  EXPECT_EQ(util.DigitoControl("91712345678901").size(), 1u);
}

class ZEVUtilFileTest : public rt::TempFolderTest {
 protected:
  forms::ScriptedDesktop desktop;
  ZEVUtil util{desktop};
};

TEST_F(ZEVUtilFileTest, ExisteArchivo) {
  Put("RPT/00000001.PRN", "x");
  EXPECT_TRUE(util.ExisteArchivo(SystemPath("RPT/00000001.PRN")));
  EXPECT_TRUE(util.ExisteArchivo(SystemPath("rpt/00000001.prn")));  // found whatever the case
  EXPECT_FALSE(util.ExisteArchivo(SystemPath("RPT/00000002.PRN")));
  EXPECT_FALSE(util.ExisteArchivo(SystemPath("RPT")));  // a folder is no file
  EXPECT_FALSE(util.ExisteArchivo(""));
}

TEST_F(ZEVUtilTest, PuedeContinuar) { EXPECT_TRUE(util.PuedeContinuar()); }

TEST_F(ZEVUtilTest, MuestraMensajeShowsTheTextUnderTheTitle) {
  desktop.Answer(forms::MsgResult::OK, "No existen datos para modificar.");
  desktop.Answer(forms::MsgResult::OK, "Tiene que seleccionar el registro a modificar.");
  util.MuestraMensaje("No existen datos para modificar.", "Error");
  util.MuestraMensaje("Tiene que seleccionar el registro a modificar.", "Error");
  ASSERT_EQ(desktop.Messages().size(), 2u);
  for (const auto& m : desktop.Messages()) {
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(m.Buttons(), forms::mb::OKOnly);
    EXPECT_EQ(m.Icon(), forms::mb::Exclamation);
  }
  EXPECT_TRUE(desktop.AllUsed());
}

// ---- key filters --------------------------------------------------------------------------

// What each filter answers for a key: the key itself when it passes, else 0.
struct KeyCase {
  int key;
  bool numeric;         // TeclaNumerica(key, False)
  bool decimal;         // TeclaNumerica(key, True)
  bool alphanumeric;    // TeclaAlfanumerica
  bool name;            // TeclaNombre
  bool text;            // TeclaTexto
};

TEST_F(ZEVUtilTest, KeyFilters) {
  const std::vector<KeyCase> cases = {
      {'0', true, true, true, true, true},
      {'9', true, true, true, true, true},
      {kBackspace, true, true, true, true, true},  // every filter lets Backspace through
      {'.', false, true, false, true, true},
      {'A', false, false, true, true, true},
      {'z', false, false, true, true, true},
      {' ', false, false, false, true, true},
      {'-', false, false, false, true, true},
      {'\'', false, false, false, true, true},
      {'&', false, false, false, true, true},
      {',', false, false, false, true, true},
      {'/', false, false, false, true, true},
      {'(', false, false, false, true, true},
      {'+', false, false, false, false, true},
      {'|', false, false, false, false, true},
      {'@', false, false, false, false, true},
      {209, false, false, false, true, true},  // Ñ
      {241, false, false, false, true, true},  // ñ
      {201, false, false, false, true, true},  // É
      {252, false, false, false, true, true},  // ü
      {199, false, false, false, false, true},  // Ç: printable, but no Spanish name letter
      {176, false, false, false, false, true},  // °
      // Enter and the other control characters: the callers move on themselves.
      {kEnter, false, false, false, false, false},
      {kTab, false, false, false, false, false},
      {kCtrlV, false, false, false, false, false},
      {0, false, false, false, false, false},
      {127, false, false, false, false, false},
      {128, false, false, false, false, false},  // € and the other typographic marks
      {150, false, false, false, false, false},
      // Codes outside the page, which a 16-bit key could carry.
      {256 + '0', false, false, false, false, false},
      {256 + ' ', false, false, false, false, false},
      {256 + 209, false, false, false, false, false},
      {-1, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.key));
    const auto expect = [&](bool passes) { return passes ? c.key : 0; };
    EXPECT_EQ(util.TeclaNumerica(c.key, false), expect(c.numeric));
    EXPECT_EQ(util.TeclaNumerica(c.key, true), expect(c.decimal));
    EXPECT_EQ(util.TeclaAlfanumerica(c.key), expect(c.alphanumeric));
    EXPECT_EQ(util.TeclaNombre(c.key), expect(c.name));
    EXPECT_EQ(util.TeclaTexto(c.key), expect(c.text));
  }
}

// A name typed key by key is a name that ValidaNombre accepts, and the other way round.
TEST_F(ZEVUtilTest, NameKeysAndNameCheckAgree) {
  for (int key = 32; key <= 255; ++key) {
    if (key == 127) continue;
    const std::string name = "A" + rt::Chr(key);
    EXPECT_EQ(util.TeclaNombre(key) != 0, util.ValidaNombre(name)) << key;
  }
}

// A document number typed through the alphanumeric filter passes the alphanumeric test.
TEST_F(ZEVUtilTest, DocumentKeysAndDocumentCheckAgree) {
  for (int key = 32; key <= 255; ++key) {
    if (key == 127) continue;
    EXPECT_EQ(util.TeclaAlfanumerica(key) != 0, util.EsAlfanumerico(rt::Chr(key))) << key;
    EXPECT_EQ(util.TeclaNumerica(key, false) != 0, util.EsNumerico(rt::Chr(key))) << key;
  }
}

}  // namespace
}  // namespace zev::family
