// Shows a ChannelTable in a QTableView: table rows 1 to 300 are the view's
// rows 0 to 299, table row 0 is the horizontal header, the vertical header
// shows memory numbers 0 to 299. Read-only.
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

class ChannelTableModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ChannelTableModel(quill::ChannelTable& table, QObject* parent = nullptr);
  ~ChannelTableModel() override;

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

  // Loads and writes touch every cell; while one of these lives, the view is
  // told once at the end instead of at every cell.
  class BulkChange {
   public:
    explicit BulkChange(ChannelTableModel& model);
    ~BulkChange();
    BulkChange(const BulkChange&) = delete;
    BulkChange& operator=(const BulkChange&) = delete;

   private:
    ChannelTableModel& model_;
  };

 private:
  void rowChanged(int tableRow);

  quill::ChannelTable& table_;
  std::map<std::pair<int, int>, QString> findings_;  // (view row, column) -> reasons
  int bulkDepth_ = 0;
  bool bulkDirty_ = false;
};

}  // namespace quill::app
