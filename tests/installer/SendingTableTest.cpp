#include "installer/SendingTable.h"

#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/TextFile.h"
#include "support/TempFolder.h"

namespace zev::installer {
namespace {

class SendingTableTest : public rt::TempFolderTest {
 protected:
  // The same path in the test's temporary root is rewritten by every case, so each read sees only
  // that case's lines.
  std::string File() const { return (root_ / "env917.txt").string(); }
};

TEST_F(SendingTableTest, ReadingStopsAtTheFirstBlankLine) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::size_t rows;
  };
  // Thirteen fields, each ending in "|", so this line counts as one row.
  const std::string good = "0917|F917CASEF|HF917CASEF|0917_CASEF|1|0|1|2|4|3|0|0|5|";
  // A line of spaces counts as blank, so the good line and the unreadable "no se lee" after it are
  // never parsed: one row.
  const Case cases[] = {
      {"blank line in the middle", {good, "    ", good, "no se lee"}, 1},
      {"two lines", {good, good}, 2},
  };
  for (const auto& c : cases) {
    rt::WriteLines(File(), c.lines);
    EXPECT_EQ(ReadEnvioFile(File()).size(), c.rows) << c.what;
  }
}

TEST_F(SendingTableTest, FieldsAsTheTableTakesThem) {
  // Text fields are trimmed, and an empty one reads as a single space. "1,000" reads as 1000 and
  // "-1" stays negative. The trailing "resto" is not checked by any field.
  rt::WriteLines(File(), {"algo| F917CASEF ||  ext |255| 0 |1.5|2|4|3|0|1,000|-1|resto|"});
  const auto rows = ReadEnvioFile(File());
  ASSERT_EQ(rows.size(), 1u);
  const EnvioRow& r = rows[0];
  EXPECT_EQ(r.tablaO, "F917CASEF");
  EXPECT_EQ(r.tablaD, " ");
  EXPECT_EQ(r.tablaExt, "ext");
  EXPECT_EQ(r.indice, 255);
  EXPECT_EQ(r.obliga, 0);
  EXPECT_EQ(r.cTipDocD, 2);  // whole numbers round half to even
  EXPECT_EQ(r.cEnvio, 1000);
  EXPECT_EQ(r.cSemana, -1);
}

TEST_F(SendingTableTest, ABadLineNamesTheFileTheLineAndTheField) {
  struct Case {
    const char* line;
    int number;
    const char* text;
  };
  // Twelve fields; thirteen without the last "|"; a word or an empty text where a number goes; 300
  // and -1 outside 0 to 255.
  const Case cases[] = {
      {"0917|F917CASEF|HF917CASEF|0917_CASEF|1|0|1|2|4|3|0|0|", rt::err::InvalidCall,
       "no tiene los 13 campos terminados en \"|\""},
      {"0917|F917CASEF|HF917CASEF|0917_CASEF|1|0|1|2|4|3|0|0|5", rt::err::InvalidCall,
       "no tiene los 13 campos terminados en \"|\""},
      {"0917|F917CASEF|HF917CASEF|0917_CASEF|1|0|1|dos|4|3|0|0|5|", rt::err::TypeMismatch,
       "el campo 8 no es un número: \"dos\""},
      {"0917|F917CASEF|HF917CASEF|0917_CASEF|1|0|1|2||3|0|0|5|", rt::err::TypeMismatch,
       "el campo 9 no es un número: \"\""},
      {"0917|F917CASEF|HF917CASEF|0917_CASEF|1|300|1|2|4|3|0|0|5|", rt::err::Overflow,
       "el campo 6 no está entre 0 y 255: \"300\""},
      {"0917|F917CASEF|HF917CASEF|0917_CASEF|-1|0|1|2|4|3|0|0|5|", rt::err::Overflow,
       "el campo 5 no está entre 0 y 255: \"-1\""},
  };
  for (const auto& c : cases) {
    rt::WriteLines(File(), {"0917|F917VEHIC|HF917VEHIC|0917_VEHIC|1|0|1|2|4|3|0|0|5|", c.line});
    try {
      ReadEnvioFile(File());
      // ADD_FAILURE rather than FAIL, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.line;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number) << c.line;
      EXPECT_EQ(e.Description(), "La línea 2 de " + File() + " " + c.text + ".") << c.line;
    }
  }
}

// The first line is the first sending line, whatever it holds: a file without one is refused
// as a line without its fields.
TEST_F(SendingTableTest, AFileWithoutASendingLineIsRefusedAtItsFirstLine) {
  const std::string good = "0917|F917CASEF|HF917CASEF|0917_CASEF|1|0|1|2|4|3|0|0|5|";
  const std::vector<std::string> cases[] = {{}, {""}, {"", good}, {" \t ", good}};
  for (const auto& lines : cases) {
    rt::WriteLines(File(), lines);
    const std::string what = lines.empty() ? "empty file" : "first line \"" + lines.front() + "\"";
    try {
      ReadEnvioFile(File());
      ADD_FAILURE() << "accepted " << what;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), rt::err::InvalidCall) << what;
      EXPECT_EQ(e.Description(), "La línea 1 de " + File() + " no tiene los 13 campos terminados en \"|\".") << what;
    }
  }
}

TEST_F(SendingTableTest, AMissingFileIsNamed) {
  try {
    ReadEnvioFile(SystemPath("tmp/env917.txt"));
    FAIL() << "read a missing file";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::err::FileNotFound);
    EXPECT_EQ(e.Description(), "No se ha encontrado el archivo: " + (root_ / "tmp" / "env917.txt").string());
  }
}

TEST_F(SendingTableTest, TheFileIsFoundWhateverTheCaseOfItsName) {
  // Written as upper-case names, read back in lower case with a backslash separator.
  Put("TMP/ENV917.TXT", "0917|F917CASEF|HF917CASEF|0917_CASEF|1|0|1|2|4|3|0|0|5|\n");
  EXPECT_EQ(ReadEnvioFile(SystemPath("tmp") + "\\env917.txt").size(), 1u);
}

}  // namespace
}  // namespace zev::installer
