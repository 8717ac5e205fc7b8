// The declaration's key is written in one place: outside it, the schema and the base tables,
// no string of src/ names the key's document type, a sent copy's table or the correlative.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "layers/KeyLiterals.h"
#include "layers/SourceTreeTest.h"

namespace zev::layers {
namespace {

namespace fs = std::filesystem;

// Short names keep the cases below on one line each.
constexpr KeyWord kTipo = KeyWord::DocumentType;
constexpr KeyWord kTabla = KeyWord::SentTable;
constexpr KeyWord kCorrel = KeyWord::Correlative;

// Each case gets a fresh comment flag, so every line is judged as if it stood alone.
std::vector<KeyLiteral> Of(std::string_view line) {
  bool inComment = false;
  return KeyLiterals(line, inComment);
}

TEST(KeyLiteralsTest, LinesThatWriteTheKeyByHandAndLinesThatDoNot) {
  struct Case {
    const char* line;
    std::vector<KeyLiteral> found;
  };
  // Words are expected in the order they are found: the literals from left to right, then the
  // words within each. That is why "SELECT A.CORREL FROM hcab" yields CORREL before hcab.
  const Case cases[] = {
      // refused
      {R"(db.Execute("DELETE FROM HDET WHERE " + c);)", {{kTabla, "HDET"}}},
      {R"(" A.TIP_DOC_D=6 AND B.TIP_DOC_D=6 AND A.PERIODO=?")", {{kTipo, "TIP_DOC_D"}}},
      {R"(fila["TIP_DOC_D"] = 6;)", {{kTipo, "TIP_DOC_D"}}},
      {R"(" WHERE tip_doc_d = 6 AND doc_id_d=?")", {{kTipo, "tip_doc_d"}}},
      {R"(fila["Correl"] = sCorrel;)", {{kCorrel, "Correl"}}},
      {R"("SELECT A.CORREL FROM hcab AS A")", {{kCorrel, "CORREL"}, {kTabla, "hcab"}}},
      {R"(OpenTable("HCAB", "x") + f("HACTA");)", {{kTabla, "HCAB"}, {kTabla, "HACTA"}}},
      {R"({.caption = "Correl", .dataField = "CORREL"},)", {{kCorrel, "CORREL"}}},
      {R"(s = "a // b HCAB";)", {{kTabla, "HCAB"}}},
      {R"(s = "say \"HCAB\" aloud";)", {{kTabla, "HCAB"}}},
      {R"(c = '"' + std::string("HDET");)", {{kTabla, "HDET"}}},
      {R"(n = 1'000'000 + 0xFF'FF + f("HACTA");)", {{kTabla, "HACTA"}}},
      {R"(c = u8'"'; d = L'"'; f("HDET");)", {{kTabla, "HDET"}}},
      {R"x(q = R"(FROM HCAB)";)x", {{kTabla, "HCAB"}}},
      // accepted
      {R"({Key("tip_doc_d"), Key("Doc_id_d")})", {}},
      {R"(" ORDER BY Tip_doc_d, doc_id_d ")", {}},
      {R"(Key("correl_cont"), "HCABECERA", "XHDET")", {}},
      {R"(std::string_view correl, const int HCAB = 0;)", {}},
      {R"(// the sent copy's "HDET" and its "CORREL")", {}},
      {R"(int x = 1; /* "TIP_DOC_D" */ int y;)", {}},
      {R"({.caption = "Correl", .width = 600})", {}},
      {R"(c = '\''; s = "TIP_DOC";)", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> found, expected;
    // Each result becomes "name: spelling" text, so a failure shows readable words instead of enum
    // values.
    for (const auto& k : Of(c.line)) found.push_back(std::string(Name(k.word)) + ": " + k.written);
    for (const auto& k : c.found) expected.push_back(std::string(Name(k.word)) + ": " + k.written);
    EXPECT_EQ(found, expected) << c.line;
  }
}

TEST(KeyLiteralsTest, ABlockCommentRunsOverLines) {
  const char* lines[] = {R"(int x = 1; /* begins "HCAB")", R"( "TIP_DOC_D" still inside)",
                         R"( ends */ f("HDET"); /* again */ g("CORREL");)"};
  bool inComment = false;
  std::vector<std::vector<KeyLiteral>> found;
  for (const char* line : lines) found.push_back(KeyLiterals(line, inComment));
  EXPECT_EQ(found, (std::vector<std::vector<KeyLiteral>>{{}, {}, {{kTabla, "HDET"}, {kCorrel, "CORREL"}}}));
  EXPECT_FALSE(inComment);
}

// The cases set a single file apart from a folder (FamilyDatabase.cpp may, FamilyDatabase.h may
// not), a folder apart from its neighbour (installers), and one word apart from another within the
// same allowance.
TEST(KeyLiteralsTest, WhichFilesMayWriteWhichWords) {
  struct Case {
    const char* file;
    KeyWord word;
    bool may;
  };
  const Case cases[] = {
      {"src/platform/family/ClaveDeclaracion.cpp", kTipo, true},
      {"src/platform/family/ClaveDeclaracion.h", kCorrel, true},
      {"src/installer/FormSchema.cpp", kTabla, true},
      {"src/installer/sub/X.cpp", kCorrel, true},
      {"src/platform/family/FamilyDatabase.cpp", kTabla, true},
      {"src/platform/family/Spool.cpp", kTipo, true},
      {"src/platform/family/Spool.cpp", kTabla, false},
      {"src/shell/ModFuncionesGenerales.cpp", kTipo, true},
      {"src/shell/ModFuncionesGenerales.cpp", kCorrel, false},
      {"src/platform/family/FamilyDatabase.h", kTipo, false},
      {"src/installers/X.cpp", kTipo, false},
      {"src/engine/Det.cpp", kTipo, false},
      {"src/declaration/Frm917Comandos.cpp", kTabla, false},
      {"src/shell/FrmContAbrirEnv.cpp", kCorrel, false},
  };
  for (const auto& c : cases) EXPECT_EQ(MayWrite(c.file, c.word), c.may) << c.file << " " << Name(c.word);
}

// Every allowance names a file or folder that is there, and says why.
TEST(KeyLiteralsTest, TheAllowancesNameTheTreeAndTheirReason) {
  for (const auto& a : Allowances()) {
    // Paths are resolved under ZEV_SOURCE_DIR, so an allowance for a renamed or removed file fails
    // here.
    EXPECT_TRUE(fs::exists(fs::path(ZEV_SOURCE_DIR) / a.path)) << a.path;
    EXPECT_FALSE(a.reason.empty()) << a.path;
    EXPECT_FALSE(a.words.empty()) << a.path;
  }
}

// A small tree: the scan names file, line and word, and reads only src/.
using KeyLiteralsScanTest = SourceTreeTest;

TEST_F(KeyLiteralsScanTest, HandWrittenKeysAreNamedWithTheirPlace) {
  Write("src/shell/A.cpp", "// HCAB\nauto q = \"SELECT * FROM HCAB\";\n/*\n\"CORREL\"\n*/ f(\"A.CORREL=?\");\n");
  Write("src/installer/S.cpp", "T(\"HDET\", {\"TIP_DOC_D\"});\n");
  // notes.txt has no source extension and apps/ lies outside src/, so neither should appear in the
  // results.
  Write("src/shell/notes.txt", "\"HCAB\"\n");
  Write("apps/main.cpp", "f(\"HCAB\");\n");
  std::vector<std::string> refused, allowed;
  for (const auto& at : KeyLiteralsIn(root_))
    (MayWrite(at.file, at.literal.word) ? allowed : refused).push_back(Describe(at));
  // The files come sorted, so the installer's literals are read before the shell's. Each result
  // goes to one list or the other, depending on MayWrite.
  EXPECT_EQ(refused, (std::vector<std::string>{
                         "src/shell/A.cpp:2: HCAB (a sent copy's table)",
                         "src/shell/A.cpp:5: CORREL (the correlative's column)",
                     }));
  EXPECT_EQ(allowed, (std::vector<std::string>{
                         "src/installer/S.cpp:1: HDET (a sent copy's table)",
                         "src/installer/S.cpp:1: TIP_DOC_D (the key's document type)",
                     }));
}

TEST(KeyLiteralsTest, TheTreeWritesTheKeyInOnePlace) {
  const auto literals = KeyLiteralsIn(ZEV_SOURCE_DIR);
  // The scan saw the tree: the base tables and the schema write every word.
  ASSERT_GT(literals.size(), 10u);
  std::string refused;
  for (const auto& at : literals)
    if (!MayWrite(at.file, at.literal.word)) refused += Describe(at) + "\n";
  EXPECT_EQ(refused, "");
  // An allowance that nothing needs any more goes.
  for (const auto& a : Allowances()) {
    // An allowance counts as used when some literal's file starts with its path and that literal's
    // word is among the allowance's words.
    const bool used = std::ranges::any_of(literals, [&](const KeyLiteralAt& at) {
      return at.file.starts_with(a.path) && std::ranges::find(a.words, at.literal.word) != a.words.end();
    });
    EXPECT_TRUE(used) << a.path;
  }
}

}  // namespace
}  // namespace zev::layers
