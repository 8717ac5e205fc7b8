#pragma once
// A data control and the grid bound to it. The data control runs its record source (an SQL
// text with bound values) on the shared database and keeps a current record; the grid shows
// the rows by its columns and follows the current record.
#include <string>
#include <vector>

#include "platform/database/Database.h"
#include "platform/forms/Control.h"
#include "platform/forms/Controls.h"

namespace zev::forms {

class Grid;

class DataControl : public Control {
 public:
  DataControl(Form& f, std::string name, int index = -1);
  ~DataControl() override;
  void SetDatabase(db::Database* database) { database_ = database; }
  db::Database* Database() const { return database_; }
  const std::string& RecordSource() const { return source_; }
  void SetRecordSource(std::string sql, db::Params params = {});
  // Runs the record source again; the first record becomes current.
  void Refresh();

  const db::Snapshot& Recordset() const { return rows_; }
  int RecordCount() const { return static_cast<int>(rows_.size()); }
  // -1 when there is no current record.
  int AbsolutePosition() const { return position_; }
  void SetAbsolutePosition(int i);
  bool AtEnd() const { return position_ < 0 || position_ >= RecordCount(); }
  void MoveFirst() { SetAbsolutePosition(RecordCount() > 0 ? 0 : -1); }
  void MoveLast() { SetAbsolutePosition(RecordCount() - 1); }
  void MoveNext();
  void MovePrevious();
  // The current record; 3021 when there is none.
  const db::Row& Current() const;

 protected:
  bool Focusable() const override { return false; }

 private:
  friend class Grid;
  void Notify(int lastRow);
  db::Database* database_ = nullptr;
  std::string source_;
  db::Params params_;
  db::Snapshot rows_;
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
  void SetDataSource(DataControl* source);
  DataControl* DataSource() const { return source_; }

  void SetColumns(std::vector<GridColumn> columns);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  const GridColumn& Column(int i) const;
  GridColumn& EditColumn(int i);  // change a column, then call ColumnsChanged
  void ColumnsChanged();

  int RowCount() const { return source_ ? source_->RecordCount() : 0; }
  // The current row (the data control's current record) and column; -1 when none.
  int Row() const { return source_ ? source_->AbsolutePosition() : -1; }
  int Col() const { return col_; }
  void SetRow(int row) {
    if (source_) source_->SetAbsolutePosition(row);
  }
  void SetCol(int col);
  // A cell as stored and as shown (value items first, then the number format).
  db::Value CellValue(int row, int col) const;
  std::string CellText(int row, int col) const;
  // The picture a value item puts in the cell, "" when none.
  std::string CellPicture(int row, int col) const;
  // The user clicks a cell: it becomes current.
  void UserClickCell(int row, int col);

 private:
  friend class DataControl;
  void SourceMoved(int lastRow);
  const ValueItem* ItemFor(int row, int col) const;
  DataControl* source_ = nullptr;
  std::vector<GridColumn> columns_;
  int col_ = 0;
};

}  // namespace zev::forms
