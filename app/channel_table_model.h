// Shows a ChannelTable in a QTableView: view row r is memory r, the column
// headers are the horizontal header, the vertical header shows memory numbers
// 0 to 299. Read-only; follows the document's signals.
#pragma once

#include <QAbstractTableModel>
#include <map>
#include <utility>
#include <vector>

#include "window_text.h"

namespace quill {
class ChannelTable;
struct ListFinding;
}

namespace quill::app {

class ListDocument;

class ChannelTableModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ChannelTableModel(const ListDocument& document, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Rows are dragged and dropped between rows, never onto one.
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

  // Cells a list check found wrong get a tint (findingColours of the
  // application's palette, with its text colour) and their reasons as tooltip.
  // A finding without a field marks its whole entry, one about the whole list
  // marks nothing. Replaces the marks given before.
  void setFindings(const std::vector<quill::ListFinding>& findings);

 private:
  void memoryChanged(int memory);
  void tableReset();

  const quill::ChannelTable& table_;
  std::map<std::pair<int, int>, QString> findings_;  // (memory, column) -> reasons
};

}  // namespace quill::app
