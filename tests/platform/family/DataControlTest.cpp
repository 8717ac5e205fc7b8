// The family's data control: a query's rows behind the window model's grid.
#include "platform/family/DataControl.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "platform/forms/ScriptedDesktop.h"
#include "support/TempFolder.h"

namespace zev::family {
namespace {

class DataControlTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    db_ = db::Database::Create((root_ / "base.db").string());
    // CAB here is a small table of the test's own; monto accepts zero-length text so the third row
    // can store "" and show an empty cell.
    db_.Execute("CREATE TABLE CAB (doc_id_d Text(15), estado Byte, monto Text(15))");
    db_.SetAllowZeroLength("CAB", "monto", true);
    // One row is in state 0 with a plain amount, one in state 9 with a bracketed amount, and one
    // in state 0 with no amount. The query below selects all three: two by estado=0 and one by its
    // RUC.
    for (const auto& [ruc, estado, monto] : {std::tuple{"20100070970", 0, "1234567"}, {"20500000008", 9, "(50)"},
                                             {"20601234565", 0, ""}})
      db_.Execute("INSERT INTO CAB VALUES (?,?,?)", {ruc, estado, monto});
  }
  db::Database db_;
  forms::ScriptedDesktop desktop_;
};

TEST_F(DataControlTest, AGridBoundToAQueryWithValueItems) {
  forms::Form form(desktop_, "frmLista");
  auto& data = form.Add<DataControl>("dtaCab");
  auto& grid = form.Add<forms::Grid>("grdCab");
  data.SetDatabase(&db_);
  data.SetRecordSource("SELECT * FROM CAB WHERE estado=? OR doc_id_d=? ORDER BY doc_id_d", {0, "20500000008"});
  grid.SetDataSource(&data);
  // The state column names its field ESTADO while the table spells it estado, so the grid's field
  // lookup must ignore case. Value items turn the stored 9 into a caption and a picture.
  grid.SetColumns({{.caption = "RUC", .dataField = "doc_id_d"},
                   {.caption = "Estado", .dataField = "ESTADO",
                    .valueItems = {{"0", "Completa", "ok.png"}, {"9", "Incompleta", "mal.png"}}},
                   {.caption = "Monto", .dataField = "monto", .numberFormat = "###,###,###,##0"}});
  std::vector<std::pair<int, int>> moves;
  // Each RowColChange records the row and column the grid is leaving.
  grid.On(forms::Event::RowColChange, [&](forms::EventArgs& e) { moves.emplace_back(e.lastRow, e.lastCol); });
  data.Refresh();
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Row(), 0);
  EXPECT_EQ(grid.CellText(0, 2), "1,234,567");
  EXPECT_EQ(grid.CellText(1, 1), "Incompleta");
  EXPECT_EQ(grid.CellPicture(1, 1), "mal.png");
  EXPECT_EQ(grid.CellText(1, 2), "-50");  // the mask reads "(50)" as the amount it shows
  EXPECT_EQ(grid.CellText(2, 2), "");
  grid.UserClickCell(2, 1);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(data.Current()["doc_id_d"].Text(), "20601234565");
  data.MoveFirst();
  // Refresh leaves position (-1,0) for row 0, the click leaves (0,0) for (2,1), and MoveFirst
  // leaves (2,1).
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{-1, 0}, {0, 0}, {2, 1}}));
}


// A window's design names its data controls by kind; the form makes them with the maker
// the window provides.
TEST_F(DataControlTest, AFormsDesignGetsItsDataControlsFromTheFamily) {
  constexpr forms::ControlSpec kDesign[] = {
      {.kind = forms::Kind::DataControl, .name = "dtaCab", .visible = false},
      {.kind = forms::Kind::Grid, .name = "grdCab"},
  };
  forms::Form form(desktop_, "frmLista");
  // The maker must be provided before Build, so the design's DataControl entry can be made by the
  // family.
  form.Provide(forms::Kind::DataControl, DataControl::Make);
  form.Build(kDesign);
  auto& data = form.Get<DataControl>("dtaCab");
  EXPECT_FALSE(data.Visible());
  // Refreshing before a database is set fails with error number 3420.
  EXPECT_EQ(rt::ErrorNumber([&] { data.Refresh(); }), 3420);
  data.SetDatabase(&db_);
  data.SetRecordSource("SELECT doc_id_d, NULL AS nada FROM CAB WHERE estado=? ORDER BY doc_id_d", {9});
  data.Refresh();
  ASSERT_EQ(data.RecordCount(), 1);
  // Field matches names without regard to case. A NULL value, an unknown column and a row past the
  // last one all give the default Cell.
  EXPECT_EQ(data.Field(0, "DOC_ID_D"), (forms::Cell{.text = "20500000008", .null = false}));
  EXPECT_EQ(data.Field(0, "nada"), forms::Cell{});
  EXPECT_EQ(data.Field(0, "no_existe"), forms::Cell{});
  EXPECT_EQ(data.Field(1, "doc_id_d"), forms::Cell{});
  // With one record, a single MoveNext reaches the end, where reading Current raises error 3021.
  data.MoveNext();
  EXPECT_TRUE(data.AtEnd());
  EXPECT_EQ(rt::ErrorNumber([&] { data.Current(); }), 3021);
}

}  // namespace
}  // namespace zev::family
