// Lists that keep their items in order, and the folder list the user walks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"
#include "support/TempFolder.h"

namespace zev::forms {
namespace {

constexpr ControlSpec kListas[] = {
    {.kind = Kind::ComboBox, .name = "cboCuentas", .caption = "421|101|4011|40", .style = 2, .sorted = true},
    {.kind = Kind::ComboBox, .name = "cboLibre", .caption = "b|a", .style = 2},
    {.kind = Kind::DirList, .name = "DirDirectorio"},
};

class Listas : public Form {
 public:
  explicit Listas(Desktop& d) : Form(d, "frmListas") {
    Build(kListas);
    Get<DirList>("DirDirectorio").On(Event::Change, [this](EventArgs&) { cambios.push_back(Carpeta().Path()); });
  }
  ComboBox& Cuentas() { return Get<ComboBox>("cboCuentas"); }
  DirList& Carpeta() { return Get<DirList>("DirDirectorio"); }
  std::vector<std::string> cambios;
};

std::vector<std::string> Items(const ListControl& l) {
  std::vector<std::string> out;
  for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.List(i));
  return out;
}

TEST(SortedListTest, ItemsGoToTheirPlaceByCharacterCodeAndNewIndexTellsWhere) {
  ScriptedDesktop desktop;
  Listas f(desktop);
  auto& cuentas = f.Cuentas();
  EXPECT_EQ(Items(cuentas), (std::vector<std::string>{"101", "40", "4011", "421"}));
  EXPECT_EQ(Items(f.Get<ComboBox>("cboLibre")), (std::vector<std::string>{"b", "a"}));

  struct Caso {
    const char* item;
    int nuevo;
  };
  // Capitals before small letters, a blank before any digit; an equal text goes after its equal.
  const Caso casos[] = {{"Z", 4}, {"a", 5}, {"101 ", 1}, {"101", 1}, {"4011", 5}};
  for (const auto& c : casos) {
    cuentas.AddItem(c.item);
    EXPECT_EQ(cuentas.NewIndex(), c.nuevo) << c.item;
    EXPECT_EQ(cuentas.List(c.nuevo), c.item);
  }
  EXPECT_EQ(Items(cuentas), (std::vector<std::string>{"101", "101", "101 ", "40", "4011", "4011", "421", "Z", "a"}));

  // An item changed and put back goes to the place of its new text.
  cuentas.SetListIndex(4);
  cuentas.RemoveItem(4);
  cuentas.AddItem("4011x");
  EXPECT_EQ(cuentas.NewIndex(), 5);

  // Sorting an unsorted list keeps its choice on the same item.
  auto& libre = f.Get<ComboBox>("cboLibre");
  libre.SetListIndex(0);
  libre.SetSorted(true);
  EXPECT_EQ(Items(libre), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(libre.ListIndex(), 1);
  EXPECT_EQ(libre.Text(), "b");
}

class FolderListTest : public rt::TempFolderTest {};

// The folders from the root down to `folder`, as the list shows them first.
std::vector<std::string> Chain(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  for (const auto& part : folder) out.push_back(part.string());
  return out;
}

TEST_F(FolderListTest, TheUserWalksIntoAFolderAndBackUp) {
  std::filesystem::create_directories(root_ / "datos" / "2005");
  std::filesystem::create_directories(root_ / "Anexos");
  Put("datos/09172050000000822005.TXT");
  ScriptedDesktop desktop;
  Listas f(desktop);
  auto& carpeta = f.Carpeta();
  carpeta.SetPath(root_.string());
  auto esperado = Chain(root_);
  const int aqui = static_cast<int>(esperado.size()) - 1;
  esperado.insert(esperado.end(), {"Anexos", "datos"});
  EXPECT_EQ(Items(carpeta), esperado);
  EXPECT_EQ(carpeta.PathIndex(), aqui);
  EXPECT_EQ(carpeta.ListIndex(), aqui);
  EXPECT_EQ(carpeta.Depth(0), 0);
  EXPECT_EQ(carpeta.Depth(aqui), aqui);
  EXPECT_EQ(carpeta.Depth(aqui + 1), aqui + 1);
  EXPECT_EQ(carpeta.Depth(aqui + 2), aqui + 1);

  user::Choose(carpeta, aqui + 2);
  EXPECT_EQ(carpeta.Path(), root_.string());  // choosing is not opening
  user::DoubleClick(carpeta);
  EXPECT_EQ(carpeta.Path(), (root_ / "datos").string());
  EXPECT_EQ(carpeta.List(aqui + 1), "datos");
  EXPECT_EQ(carpeta.List(aqui + 2), "2005");
  EXPECT_EQ(carpeta.ListIndex(), aqui + 1);

  // The folder itself opens nothing; the one above it goes back up.
  user::DoubleClick(carpeta);
  user::Choose(carpeta, aqui);
  user::DoubleClick(carpeta);
  EXPECT_EQ(carpeta.Path(), root_.string());
  EXPECT_EQ(f.cambios, (std::vector<std::string>{root_.string(), (root_ / "datos").string(), root_.string()}));

  // The root is where the chain starts.
  user::Choose(carpeta, 0);
  user::DoubleClick(carpeta);
  EXPECT_EQ(carpeta.Path(), "/");
  EXPECT_EQ(carpeta.PathIndex(), 0);
  EXPECT_EQ(carpeta.List(0), "/");
}

TEST_F(FolderListTest, AFolderGoneSinceItWasListedCannotBeOpened) {
  std::filesystem::create_directories(root_ / "borrada");
  ScriptedDesktop desktop;
  Listas f(desktop);
  auto& carpeta = f.Carpeta();
  carpeta.SetPath(root_.string() + "/");
  const int borrada = carpeta.PathIndex() + 1;
  ASSERT_EQ(carpeta.List(borrada), "borrada");
  std::filesystem::remove(root_ / "borrada");
  EXPECT_EQ(rt::ErrorNumber([&] { carpeta.OpenItem(borrada); }), 76);
  EXPECT_EQ(carpeta.Path(), root_.string() + "/");
  user::Choose(carpeta, carpeta.PathIndex() - 1);
  user::DoubleClick(carpeta);
  EXPECT_EQ(carpeta.Path(), root_.parent_path().string());
}

}  // namespace
}  // namespace zev::forms
