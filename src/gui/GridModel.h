#pragma once
// The rows of a grid as Qt's views ask for them. A row's cells are formatted the first time the
// view shows the row and kept until the rows are read again, so a list of thousands of rows
// costs only the rows on screen.
#include <QAbstractTableModel>
#include <QIcon>
#include <QString>

#include <vector>

namespace zev::forms {
class Grid;
}

namespace zev::gui {

class GridModel final : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Shows `grid`'s columns and rows as they are now; what was shown before goes.
  void Reset(const forms::Grid& grid);
  // The grid has gone: rows already shown keep their cells, the others show empty.
  void Forget() { grid_ = nullptr; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  // A cell as shown: its text, or the picture a value item puts in its place.
  struct Shown {
    QString text;
    QIcon picture;
  };
  struct Column {
    QString caption;
    int alignment = 0;  // Qt::Alignment of the values, vertically centred
  };
  const std::vector<Shown>& Row(int row) const;

  const forms::Grid* grid_ = nullptr;
  int rows_ = 0;
  std::vector<Column> columns_;
  mutable std::vector<std::vector<Shown>> shown_;  // by row; empty until the view asks
};

}  // namespace zev::gui
