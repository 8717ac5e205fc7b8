#pragma once
// A grid and the row source it is bound to. The row source (the form's data control) holds
// records and a current one; the grid shows the records by its columns and follows the
// current one. Where the records come from is the row source's business: the window model
// knows no database.
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Controls.h"

namespace zev::forms {

class Grid;

// A field as a grid shows it: its text, and whether it is Null (which shows as "").
struct Cell {
  std::string text;
  bool null = true;
  bool operator==(const Cell&) const = default;
};

// The records a grid shows, one of them current. A derived control supplies the records;
// moving through them, and keeping the bound grids in step, is the same for every source.
class RowSource : public Control {
 public:
  RowSource(Form& f, std::string name, int index = -1);
  ~RowSource() override;

  virtual int RecordCount() const = 0;
  // Field `name` of record `row` (0-based); Null when the record has no such field.
  virtual Cell Field(int row, std::string_view name) const = 0;

  // -1 when there is no current record; RecordCount() once moved past the last one.
  int AbsolutePosition() const { return position_; }
  // 3021 outside -1 .. RecordCount() - 1.
  void SetAbsolutePosition(int i);
  bool AtEnd() const { return position_ < 0 || position_ >= RecordCount(); }
  void MoveFirst() { SetAbsolutePosition(RecordCount() > 0 ? 0 : -1); }
  void MoveLast() { SetAbsolutePosition(RecordCount() - 1); }
  void MoveNext();
  void MovePrevious();

 protected:
  // The records were read again: the first becomes current, the view is told, then the
  // bound grids follow.
  void Reloaded();

 private:
  friend class Grid;
  // Bound grids follow a move from `lastRow`, except the one that made it.
  void Notify(int lastRow, const Grid* mover = nullptr);
  int position_ = -1;
  std::vector<Grid*> grids_;
};

struct ValueItem {
  std::string value;    // the stored value
  std::string display;  // the text shown in its place
  std::string picture;  // or a picture shown in its place
};

struct GridColumn {
  std::string caption;
  std::string dataField;
  int width = 1200;
  std::string numberFormat;  // a Format mask applied to the value
  // Without a number format: the mask that bare digits kept as text show in, footer too.
  std::string shownFormat;
  Align alignment = Align::Left;
  bool locked = true;
  bool visible = true;
  std::vector<ValueItem> valueItems;
  std::string footerText;
};

class Grid : public Control {
 public:
  Grid(Form& f, std::string name, int index = -1);
  ~Grid() override;
  void SetDataSource(RowSource* source);
  RowSource* DataSource() const { return source_; }

  void SetColumns(std::vector<GridColumn> columns);
  // The height of a row in twips; 0: as high as the grid's face needs.
  int RowHeight() const { return rowHeight_; }
  void SetRowHeight(int twips);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  const GridColumn& Column(int i) const;
  GridColumn& EditColumn(int i);  // change a column, then call ColumnsChanged
  void ColumnsChanged();

  int RowCount() const { return source_ ? source_->RecordCount() : 0; }
  // The current row (the source's current record) and column; -1 when none.
  int Row() const { return source_ ? source_->AbsolutePosition() : -1; }
  int Col() const { return col_; }
  void SetRow(int row) {
    if (source_) source_->SetAbsolutePosition(row);
  }
  void SetCol(int col);
  // A cell as stored and as shown (value items first, then the number format).
  Cell CellValue(int row, int col) const;
  std::string CellText(int row, int col) const;
  // A column's footer as shown: a number in the column's format, any other text as it stands.
  std::string FooterText(int col) const;
  // The picture a value item puts in the cell, "" when none.
  std::string CellPicture(int row, int col) const;
  // The user clicks a cell: it becomes current.
  void UserClickCell(int row, int col);

 private:
  friend class RowSource;
  void SourceMoved(int lastRow);
  const ValueItem* ItemFor(int row, int col) const;
  RowSource* source_ = nullptr;
  static const std::string& MaskOf(const GridColumn& c) { return c.numberFormat.empty() ? c.shownFormat : c.numberFormat; }
  std::vector<GridColumn> columns_;
  int col_ = 0;
  int rowHeight_ = 0;
};

}  // namespace zev::forms
