/*
 * Checks the spool lines ImpRep writes. Each call gives one CRLF-ended line: either a "pPos" or
 * "pCuadro" command with bar-separated fields, or, for page breaks, whole settings and export
 * rows, the text as it is. The fixture opens a fresh spool file and hands it to an ImpRep. It then
 * runs one write and closes the file before reading its bytes back. A separate test covers how
 * AlineaDerecha pads a text into a field.
 */
#include "printing/ImpRep.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/TempFolder.h"

namespace zev::printing {
namespace {

class ImpRepTest : public rt::TempFolderTest {
 protected:
  // The bytes that `write` leaves in a fresh spool file.
  std::string Written(const std::function<void(ImpRep&)>& write) {
    // The spool gets the fixed name that Bytes later reads back, relative to the temp folder root.
    const auto path = (root_ / "00000007.PRN").string();
    rt::TextFile spool(path, rt::TextFile::Mode::Output);
    ImpRep rep(spool);
    write(rep);
    // The file is closed before Bytes reads it, so the written lines have reached the file.
    spool.Close();
    return Bytes("00000007.PRN");
  }
};

TEST_F(ImpRepTest, EachCallWritesOneLine) {
  struct Case {
    const char* what;
    std::function<void(ImpRep&)> write;
    std::string line;
  };
  // ImprimePos turns a bar in the text into a blank and passes a page break or a whole setting
  // through as a bare line. ImprimeValor places even those as text, and a CRLF inside a value
  // becomes one blank.
  const Case cases[] = {
      {"title", [](ImpRep& r) { r.ImprimePos(300, 350, "KOVAR", true, 16, 0); }, "pPos|300|350|KOVAR|True|16|0|"},
      {"plain", [](ImpRep& r) { r.ImprimePos(300, 350, "KOVAR", false, 16, 0); }, "pPos|300|350|KOVAR|False|16|0|"},
      {"empty text", [](ImpRep& r) { r.ImprimePos(10, 20, "", false, 8, 1); }, "pPos|10|20||False|8|1|"},
      {"page break", [](ImpRep& r) { r.ImprimePos(999, 5, "pNuevaHoja", true, 16, 7); }, "pNuevaHoja"},
      {"setting", [](ImpRep& r) { r.ImprimePos(1, 2, "<!Orientacion!>V<!/Orientacion!>", false, 8, 0); },
       "<!Orientacion!>V<!/Orientacion!>"},
      {"not a whole setting", [](ImpRep& r) { r.ImprimePos(1, 2, "<!nota", false, 8, 0); }, "pPos|1|2|<!nota|False|8|0|"},
      {"bar", [](ImpRep& r) { r.ImprimePos(1, 2, "ACME|SA", false, 8, 0); }, "pPos|1|2|ACME SA|False|8|0|"},
      {"value page break", [](ImpRep& r) { r.ImprimeValor(1, 2, "pNuevaHoja", false, 8, 0); },
       "pPos|1|2|pNuevaHoja|False|8|0|"},
      {"value switch", [](ImpRep& r) { r.ImprimeValor(1, 2, "<!bold!>", false, 8, 0); }, "pPos|1|2|<!bold!>|False|8|0|"},
      {"value break", [](ImpRep& r) { r.ImprimeValor(1, 2, "Av. Lima\r\n123", false, 8, 0); },
       "pPos|1|2|Av. Lima 123|False|8|0|"},
      {"box", [](ImpRep& r) { r.ImprimeCuadro(150, 300, 6000, 840, 1); }, "pCuadro|150|300|6000|840|1|"},
      {"setting line", [](ImpRep& r) { r.ImprimeLinea("<!font!>Courier New<!/font!>"); }, "<!font!>Courier New<!/font!>"},
      {"export line", [](ImpRep& r) { r.ImprimeLineaArchivo("101|Caja|1500.00"); }, "101|Caja|1500.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Written(c.write), c.line + "\r\n") << c.what;
}

TEST_F(ImpRepTest, TheFileIsInTheSystemsCodePage) {
  // The two accented letters of the value come out as one byte each.
  EXPECT_EQ(Written([](ImpRep& r) { r.ImprimeValor(1, 2, "Compañía", false, 8, 0); }),
            "pPos|1|2|Compa\xF1\xED" "a|False|8|0|\r\n");
}

TEST(ImpRepAlinea, RightAlignsInTheField) {
  EXPECT_EQ(ImpRep::AlineaDerecha("ab", 5), "   ab");
  EXPECT_EQ(ImpRep::AlineaDerecha("abcdef", 5), "abcdef");
  // A field of 100 gives only 80 blanks for an empty text, and a text longer than the field comes
  // back whole.
  EXPECT_EQ(ImpRep::AlineaDerecha("", 100), std::string(80, ' '));
}

}  // namespace
}  // namespace zev::printing
