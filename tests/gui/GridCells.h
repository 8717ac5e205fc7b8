/*
 * Reads a grid's cells the way its view does, by asking the view's model for each role: text,
 * alignment, icon, header caption and the row and column counts. The view must have a model set.
 */
#pragma once
// What a grid shows, read as its view reads it: through the view's model.
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QIcon>
#include <QString>

namespace zev::gui::cells {

// An out-of-range row or column gives an invalid index whose data is an empty QVariant. Text is
// then empty, Alignment carries no flags and HasPicture is false.
inline QVariant Of(const QAbstractItemView& grid, int row, int col, int role) {
  return grid.model()->index(row, col).data(role);
}
inline int Rows(const QAbstractItemView& grid) { return grid.model()->rowCount(); }
inline int Columns(const QAbstractItemView& grid) { return grid.model()->columnCount(); }
inline QString Text(const QAbstractItemView& grid, int row, int col) {
  return Of(grid, row, col, Qt::DisplayRole).toString();
}
inline Qt::Alignment Alignment(const QAbstractItemView& grid, int row, int col) {
  return Qt::Alignment(Of(grid, row, col, Qt::TextAlignmentRole).toInt());
}
inline bool HasPicture(const QAbstractItemView& grid, int row, int col) {
  return !Of(grid, row, col, Qt::DecorationRole).value<QIcon>().isNull();
}
inline QString Caption(const QAbstractItemView& grid, int col) {
  return grid.model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
}

}  // namespace zev::gui::cells
