/*
 * Binds grids to a row source and turns each move of the row source into a RowColChange event on
 * the grids. The row source keeps the current position and a list of bound grids; each move
 * notifies every grid except the one that caused it. Grids read cells through the row source by a
 * column's dataField, turn stored values into display text and pictures through the column's value
 * items, or format them with its mask. The binding is kept on both sides: SetDataSource edits the
 * source's list, and each side clears its link when destroyed.
 */
#include "platform/forms/Grid.h"

#include <algorithm>

#include "platform/forms/Form.h"
#include "runtime/Format.h"

namespace zev::forms {

RowSource::RowSource(Form& f, std::string name, int index) : Control(f, Kind::DataControl, std::move(name), index) {
  // A row source shows nothing on the form.
  SetVisible(false);
}

// A form destroys its controls in order, the row source before the grids bound to it:
// they must not reach it afterwards.
RowSource::~RowSource() {
  for (Grid* g : grids_) g->source_ = nullptr;
}

void RowSource::Reloaded() {
  const int last = position_;
  // Back to the first record, or -1 with no records; grids receive the position held before.
  position_ = RecordCount() > 0 ? 0 : -1;
  Changed(Prop::Data);
  Notify(last);
}

void RowSource::SetAbsolutePosition(int i) {
  // -1 (before the first record) is allowed but RecordCount is not; both limits raise 3021 outside
  // that range.
  if (i < -1 || i >= RecordCount()) throw rt::RuntimeError(3021, "No hay ningún registro activo.");
  if (i == position_) return;
  const int last = position_;
  position_ = i;
  Notify(last);
}

void RowSource::MoveNext() {
  // With 3 records, position 2 moves to 3 (end of file) and from 3 nothing moves.
  if (position_ < RecordCount()) {
    const int last = position_;
    position_ = std::min(position_ + 1, RecordCount());  // past the last: EOF
    Notify(last);
  }
}

void RowSource::MovePrevious() {
  // From 0 or -1 nothing moves; from end of file it goes to the last record.
  if (position_ > 0) SetAbsolutePosition(position_ - 1);
}

void RowSource::Notify(int lastRow, const Grid* mover) {
  // The grid that moved the source has already fired its own event.
  for (Grid* g : grids_)
    if (g != mover) g->SourceMoved(lastRow);
}

Grid::Grid(Form& f, std::string name, int index) : Control(f, Kind::Grid, std::move(name), index) {}

Grid::~Grid() { SetDataSource(nullptr); }

void Grid::SetDataSource(RowSource* source) {
  // Leaving the old source before joining the new one means binding twice to the same source
  // leaves one entry.
  if (source_) std::erase(source_->grids_, this);
  source_ = source;
  if (source_) source_->grids_.push_back(this);
  Changed(Prop::Data);
}

void Grid::SetColumns(std::vector<GridColumn> columns) {
  columns_ = std::move(columns);
  // The column resets to the first whatever it was.
  col_ = 0;
  Changed(Prop::Items);
}

const GridColumn& Grid::Column(int i) const {
  if (i < 0 || i >= ColumnCount()) throw rt::RuntimeError(381, "Índice de la matriz de propiedades no válido");
  return columns_[static_cast<std::size_t>(i)];
}

GridColumn& Grid::EditColumn(int i) {
  // Called for its range check, error 381.
  Column(i);
  return columns_[static_cast<std::size_t>(i)];
}

void Grid::ColumnsChanged() { Changed(Prop::Items); }

void Grid::SetRowHeight(int twips) {
  if (twips < 0) throw rt::RuntimeError(380, "Valor de propiedad no válido");
  rowHeight_ = twips;
  Changed(Prop::Format);
}

void Grid::SetCol(int col) {
  // Range check first, so an invalid column raises 381 even when it equals the current one.
  Column(col);
  if (col == col_) return;
  EventArgs args;
  args.lastRow = Row();
  args.lastCol = col_;
  col_ = col;
  Changed(Prop::Data);
  Fire(Event::RowColChange, args);
}

Cell Grid::CellValue(int row, int col) const {
  const GridColumn& c = Column(col);
  // The column is checked even with no source; rows outside the records read as an empty cell.
  if (!source_ || row < 0 || row >= RowCount()) return {};
  return source_->Field(row, c.dataField);
}

const ValueItem* Grid::ItemFor(int row, int col) const {
  const GridColumn& c = Column(col);
  if (c.valueItems.empty()) return nullptr;
  const std::string stored = CellValue(row, col).text;
  // The first item whose stored value matches wins.
  for (const auto& item : c.valueItems)
    if (item.value == stored) return &item;
  return nullptr;
}

std::string Grid::CellText(int row, int col) const {
  // A value item's display text takes precedence over the column's mask.
  if (const ValueItem* item = ItemFor(row, col)) return item->display;
  const std::string text = CellValue(row, col).text;
  const GridColumn& c = Column(col);
  return MaskOf(c).empty() ? text : rt::Format(text, MaskOf(c));
}

std::string Grid::FooterText(int col) const {
  const GridColumn& c = Column(col);
  return MaskOf(c).empty() ? c.footerText : rt::Format(c.footerText, MaskOf(c));
}

std::string Grid::CellPicture(int row, int col) const {
  const ValueItem* item = ItemFor(row, col);
  return item ? item->picture : std::string();
}

void Grid::UserClickCell(int row, int col) {
  if (!EffectiveEnabled() || !EffectiveVisible()) return;
  if (!HasFocus()) SetFocus();
  const int lastRow = Row(), lastCol = col_;
  // Column 9 of a four-column grid becomes 3; with no columns it becomes 0.
  col_ = std::clamp(col, 0, std::max(0, ColumnCount() - 1));
  if (source_ && row != lastRow && row >= 0 && row < RowCount()) {
    // The position is set directly, skipping SetAbsolutePosition, and the other grids are told but
    // this one is not.
    source_->position_ = row;
    source_->Notify(lastRow, this);
  }
  // A click on the current cell fires nothing and yields no turn to the desktop.
  if (Row() == lastRow && col_ == lastCol) return;
  EventArgs args;
  args.lastRow = lastRow;
  args.lastCol = lastCol;
  Changed(Prop::Data);
  Fire(Event::RowColChange, args);
  // Lets the desktop handle pending events after RowColChange has fired.
  Parent().GetDesktop().DoEvents();
}

void Grid::SourceMoved(int lastRow) {
  Changed(Prop::Data);
  EventArgs args;
  args.lastRow = lastRow;
  args.lastCol = col_;
  Fire(Event::RowColChange, args);
}

}  // namespace zev::forms
