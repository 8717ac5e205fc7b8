#include "gui/GridModel.h"

#include <QRegularExpression>

#include "gui/Pictures.h"
#include "gui/QtConvert.h"
#include "platform/forms/Grid.h"

namespace zev::gui {

namespace {

// A caption's lines were laid out with runs of spaces that pushed each word onto the next line
// of the original's narrower header: such a run is a line break here, whatever the face.
QString ShownCaption(const std::string& caption) {
  static const QRegularExpression padding(QStringLiteral(" {3,}"));
  QStringList lines = Q(caption).split(padding, Qt::SkipEmptyParts);
  for (QString& line : lines) line = line.trimmed();
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

void GridModel::Reset(const forms::Grid& grid) {
  beginResetModel();
  grid_ = &grid;
  rows_ = grid.RowCount();
  columns_.clear();
  for (int col = 0; col < grid.ColumnCount(); ++col) {
    const auto& column = grid.Column(col);
    columns_.push_back({ShownCaption(column.caption), static_cast<int>(AlignmentOf(column.alignment) | Qt::AlignVCenter)});
  }
  shown_.assign(static_cast<std::size_t>(rows_), {});
  endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

const std::vector<GridModel::Shown>& GridModel::Row(int row) const {
  std::vector<Shown>& cells = shown_[static_cast<std::size_t>(row)];
  if (!cells.empty() || !grid_) return cells;
  // Columns the grid has lost since it was shown stay empty until it is shown again.
  for (int col = 0; col < columnCount(); ++col) {
    Shown& cell = cells.emplace_back();
    if (col >= grid_->ColumnCount()) continue;
    cell.text = Q(grid_->CellText(row, col));
    if (const QPixmap picture = PictureOf(grid_->CellPicture(row, col)); !picture.isNull())
      cell.picture = QIcon(picture);
  }
  return cells;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_ || index.column() >= columnCount()) return {};
  if (role == Qt::TextAlignmentRole) return columns_[static_cast<std::size_t>(index.column())].alignment;
  const std::vector<Shown>& cells = Row(index.row());
  if (cells.empty()) return {};
  const Shown& cell = cells[static_cast<std::size_t>(index.column())];
  const bool picture = !cell.picture.isNull();
  switch (role) {
    case Qt::DisplayRole: return picture ? QVariant() : QVariant(cell.text);
    case Qt::DecorationRole: return picture ? QVariant::fromValue(cell.picture) : QVariant();
    // The picture stands for the value, which a script reads.
    case Qt::AccessibleTextRole: return picture ? QVariant(cell.text) : QVariant();
    default: return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  const Column& column = columns_[static_cast<std::size_t>(section)];
  // The caption wraps in its column and lines up with the column's values.
  if (role == Qt::DisplayRole) return column.caption;
  if (role == Qt::TextAlignmentRole) return column.alignment | Qt::TextWordWrap;
  return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace zev::gui
