// The tree keeps its layers: every include of src/ and apps/ goes the way the architecture's
// order allows, and no Qt header reaches outside gui/ and apps/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "layers/Layers.h"
#include "layers/SourceTreeTest.h"

namespace zev::layers {
namespace {

TEST(LayersTest, TheRuleOnArrowsOfItsOwn) {
  struct Case {
    const char* from;
    std::string_view to;
    bool allowed;
  };
  const Case cases[] = {
      {"shell", "declaration", false},
      {"declaration", "shell", true},
      {"declaration", "engine", true},
      {"engine", "declaration", false},
      {"engine", "shell", false},
      {"shell", "engine", true},
      {"engine", "platform/forms", false},
      {"engine", "platform/database", true},
      {"printing", "engine", true},
      {"printing", "declaration", false},
      {"summary", "engine", true},
      {"summary", "declaration", false},
      {"declaration", "declaration", true},
      {"installer", "declaration", false},  // siblings: only the one below sees the one above
      {"declaration", "installer", true},
      {"imports", "summary", false},
      {"summary", "imports", false},
      {"runtime", "platform/forms", false},
      {"platform/family", "platform/host", false},
      {"platform/host", "platform/family", true},
      {"platform/forms", "platform/database", false},
      {"platform/family", "platform/database", true},
      {"platform/forms", "platform/printer", true},
      {"platform/printer", "platform/forms", false},
      {"shell", "runtime", true},
      {"shell", "gui", false},
      {"declaration", "apps", false},
      {"gui", "platform/forms", true},
      {"gui", "platform/printer", true},
      {"gui", "runtime", true},
      {"gui", "gui", true},
      {"gui", "platform/host", false},
      {"gui", "platform/database", false},
      {"gui", "platform/family", false},
      {"gui", "shell", false},
      {"apps", "platform/host", true},
      {"apps", "declaration", true},
      {"apps", "gui", true},
      {"gui", kQt, true},
      {"apps", kQt, true},
      {"shell", kQt, false},
      {"runtime", kQt, false},
      {"platform/forms", kQt, false},
      {"platform/nuevo", "runtime", false},  // a folder the table does not know
      {"runtime", "platform/nuevo", false},
      {"gui", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Allowed(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

TEST(LayersTest, FilesAndIncludesBelongToTheDeepestFolderThatHoldsThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"platform/forms/Grid.h", "platform/forms"},
      {"platform/host/WindowRegistry.h", "platform/host"},
      {"runtime/Text.h", "runtime"},
      {"gui/QtDesktop.h", "gui"},
      {"apps/zevdecl.cpp", "apps"},
      {"platform/nuevo/X.h", "platform/nuevo"},
      {"runtimes/X.h", "runtimes"},
  };
  for (const auto& [path, folder] : cases) EXPECT_EQ(FolderOf(path), folder) << path;
}

// A small tree with one wrong include of each sort: the scan names file, line and include.
using LayersScanTest = SourceTreeTest;

TEST_F(LayersScanTest, WrongIncludesAreNamedWithTheirPlace) {
  Write("src/shell/A.h", "#pragma once\n#include <string>\n#include \"runtime/Text.h\"\n");
  Write("src/shell/A.cpp", "#include \"shell/A.h\"\n\n  #  include \"declaration/Frm917.h\"\n#include <QString>\n");
  Write("src/gui/B.cpp", "#include <QWidget>\n#include \"B.h\"\n#include \"platform/host/WindowRegistry.h\"\n");
  Write("src/gui/B.h", "#pragma once\n");
  Write("apps/main.cpp", "#include <QApplication>\n#include \"declaration/Frm917.h\"\n");
  Write("src/shell/notes.txt", "#include \"declaration/Frm917.h\"\n");
  std::vector<std::string> refused, allowed;
  for (const auto& include : Includes(root_))
    (Allowed(include.from, include.to) ? allowed : refused).push_back(Describe(include));
  EXPECT_EQ(refused, (std::vector<std::string>{
                         "src/gui/B.cpp:3: #include \"platform/host/WindowRegistry.h\" (gui -> platform/host)",
                         "src/shell/A.cpp:3: #include \"declaration/Frm917.h\" (shell -> declaration)",
                         "src/shell/A.cpp:4: #include <QString> (shell -> Qt)",
                     }));
  EXPECT_EQ(allowed, (std::vector<std::string>{
                         "apps/main.cpp:1: #include <QApplication> (apps -> Qt)",
                         "apps/main.cpp:2: #include \"declaration/Frm917.h\" (apps -> declaration)",
                         "src/gui/B.cpp:1: #include <QWidget> (gui -> Qt)",
                         "src/gui/B.cpp:2: #include \"B.h\" (gui -> gui)",
                         "src/shell/A.cpp:1: #include \"shell/A.h\" (shell -> shell)",
                         "src/shell/A.h:3: #include \"runtime/Text.h\" (shell -> runtime)",
                     }));
}

// The summary printer is a program of its own: it sees the runtime, the platform and the
// declaration's engine, not the declaration program's shell, windows or printed pages.
TEST_F(LayersScanTest, TheSummaryDoesNotSeeTheDeclarationProgram) {
  Write("apps/zevresum.cpp", "#include \"summary/Main000.h\"\n");
  Write("src/summary/A.cpp",
        "#include \"runtime/Text.h\"\n#include \"platform/host/SingleCopy.h\"\n#include \"shell/Context.h\"\n"
        "#include \"printing/ImpRep.h\"\n");
  std::vector<std::string> refused;
  for (const auto& include : Includes(root_))
    if (!Allowed(include)) refused.push_back(Describe(include));
  EXPECT_EQ(refused, (std::vector<std::string>{
                         "src/summary/A.cpp:3: #include \"shell/Context.h\" (summary -> shell)",
                         "src/summary/A.cpp:4: #include \"printing/ImpRep.h\" (summary -> printing)",
                     }));
  const std::pair<const char*, bool> cases[] = {
      {"runtime", true},     {"platform/profile", true}, {"platform/database", true}, {"platform/printer", true},
      {"platform/forms", true}, {"platform/family", true}, {"platform/host", true},    {"shell", false},
      {"installer", false},  {"printing", false},        {"balance", false},          {"assistants", false},
      {"registers", false},  {"gui", false},               {"engine", true},           {"imports", false},
  };
  for (const auto& [to, allowed] : cases) EXPECT_EQ(Allowed("summary", to), allowed) << to;
}

// The engine has no window, yet its rule tables speak the window model's vocabulary of
// conditions: that one header, which knows no control, and nothing else of the model.
TEST(LayersTest, TheEngineSeesOnlyTheConditionsOfTheWindowModel) {
  const std::pair<const char*, bool> cases[] = {
      {"platform/forms/Conditions.h", true},
      {"platform/forms/Form.h", false},
      {"platform/forms/Controls.h", false},
  };
  for (const auto& [header, allowed] : cases) {
    EXPECT_EQ(Allowed(Include{.file = "src/engine/X.h", .text = header, .from = "engine", .to = "platform/forms"}),
              allowed)
        << header;
    EXPECT_FALSE(Allowed(Include{.file = "src/runtime/X.h", .text = header, .from = "runtime", .to = "platform/forms"}))
        << header;
  }
}

TEST(LayersTest, TheTreeKeepsItsLayers) {
  const auto includes = Includes(ZEV_SOURCE_DIR);
  // The scan saw the tree: a wrong root would pass with nothing to judge.
  ASSERT_GT(includes.size(), 500u);
  std::string refused;
  for (const auto& include : includes)
    if (!Allowed(include)) refused += Describe(include) + "\n";
  EXPECT_EQ(refused, "");
}

}  // namespace
}  // namespace zev::layers
