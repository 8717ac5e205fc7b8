// Box numbers are listed in the catalogue and the computations only: the scan on snippets of
// its own first, then on the tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layers/BoxLists.h"

namespace zev::layers {
namespace {

// Each case pairs a snippet with the lines where BoxListsIn must report a list, and an empty
// vector means the snippet passes. Together the cases mark the edges of the rule: two boxes pass,
// "015" to "099" are under one hundred, call arguments and separate statements are not one list,
// comments and plain texts are skipped, and a statement text counts only when it compares CASILLA
// with two or more numbers.
TEST(BoxListsTest, SnippetsRefusedAndAccepted) {
  struct Case {
    const char* name;
    const char* code;
    // Lines count from 1 at the snippet's first line, in the order BoxListsIn returns its lists.
    std::vector<int> lines;  // where the refused lists open
  };
  const Case cases[] = {
      {"integers in an array", "constexpr int k[] = {155, 156, 157};", {1}},
      {"three-digit texts", "constexpr std::string_view k[] = {\"200\", \"209\", \"211\"};", {1}},
      {"a loop's list", "void f() {\n  for (int n : {100, 101, 106}) g(n);\n}", {2}},
      {"ranges as pairs", "constexpr std::pair<int, int> k[] = {{202, 204}, {250, 264}};", {1}},
      {"a list in a row of a table", "const R k[] = {\n  {nullptr, {100, 101, 106, 107}},\n};", {2}},
      {"boxes among other elements", "const int k[] = {1, 2, 300, 301, 302};", {1}},
      {"two boxes", "constexpr int k[] = {180, 181};", {}},
      {"boxes under one hundred", "constexpr std::string_view k[] = {\"015\", \"028\", \"099\"};", {}},
      {"a list inside a namespace", "namespace {\nconstexpr int k[] = {1, 2};\nconstexpr int j[] = {\n  300, 331, 461};\n}", {3}},
      {"numbers outside the boxes", "constexpr int k[] = {1, 12, 1000, 99};", {}},
      {"a table of rows with one box each", "const D k[] = {\n  {\"a\", 208},\n  {\"b\", 226},\n  {\"c\", 240}};", {}},
      {"arguments of a call", "void f() { g(100, 101, 102); }", {}},
      {"statements of a body", "void f() {\n  a = 100;\n  b = 101;\n  c = 102;\n}", {}},
      {"a comment", "// {100, 101, 102}\n/* {103, 104, 105} */ int x;", {}},
      {"a text holding numbers", "const char* s = \"{100, 101, 102}\";", {}},
      {"longer texts and decimals", "const char* k[] = {\"0100\", \"10\", \"100.5\"};\ndouble d[] = {100.0, 1.5e3, 200.};", {}},
      {"a raw text", "auto s = R\"x({100, 101, 102})x\";\nint k[] = {1};", {}},
      {"a character literal", "char c[] = {'{', '1', '}'};", {}},
      {"a range in a statement", "q(\"DELETE FROM DET WHERE VAL(CASILLA) BETWEEN 520 AND 554\");", {1}},
      {"bounds of a clause", "const R r{\" AND VAL(CASILLA) >= 202 AND VAL(CASILLA) <= 204\"};", {1}},
      {"boxes listed in a statement", "q(\"SELECT 1\"\n  \"AND (CASILLA='146' or casilla = '180')\");", {2}},
      {"a set of boxes", "q(\"WHERE casilla IN ('155', '156')\");", {1}},
      {"one box in a statement", "q(\"DELETE FROM TMPF917DETVAR WHERE casilla='278'\");", {}},
      {"bound boxes", "q(\"WHERE VAL(CASILLA) BETWEEN ? AND ?\", {desde, hasta});", {}},
      {"boxes named in a caption", "t(\"ASISTENTE DE LA CASILLA 108 y 127\");", {}},
      {"other codes in a statement", "q(\"WHERE NUMERO = '856' AND Casilla=? AND TIPO='404'\");", {}},
  };
  for (const auto& c : cases) {
    // The case name goes into every failure message from this iteration.
    SCOPED_TRACE(c.name);
    std::vector<int> lines;
    // No file name is passed, so the default empty one is used; only the line is compared here,
    // not the number of boxes.
    for (const auto& list : BoxListsIn(c.code)) lines.push_back(list.line);
    EXPECT_EQ(lines, c.lines);
  }
}

// Paths are rooted at the source root. The catalogue, its data, the computations, the triggers and
// the installer's parameter rows may list boxes; the other engine file and the form and printing
// files may not.
TEST(BoxListsTest, ThePlacesThatMayListBoxes) {
  const std::pair<const char*, bool> cases[] = {
      {"src/engine/Casillas.cpp", true},
      {"src/engine/CasillasDatos.cpp", true},
      {"src/engine/Calculos.cpp", true},
      {"src/engine/Disparos.cpp", true},
      {"src/installer/ParamRows.cpp", true},
      {"src/engine/Grabacion.cpp", false},
      {"src/declaration/Frm917Grabacion.cpp", false},
      {"src/printing/Trabajo.cpp", false},
  };
  for (const auto& [file, may] : cases) EXPECT_EQ(MayListBoxes(file), may) << file;
}

// The sum of the rule over the real tree; ZEV_SOURCE_DIR must name the source root. Every
// offending list is joined into one text, one Describe line each, so a failure prints all of them
// at once, and the test passes only when that text is empty.
TEST(BoxListsTest, TheTreeListsBoxesOnlyInTheCatalogue) {
  std::string found;
  for (const auto& list : BoxListsOfTheTree(ZEV_SOURCE_DIR)) found += Describe(list) + "\n";
  EXPECT_EQ(found, "");
}

}  // namespace
}  // namespace zev::layers
