/*
 * Reads each cell's text from the document's table when a view asks for it, so only the marks of
 * the list check are stored here. The document's signals for changed memories and a replaced table
 * are passed on as dataChanged. Its findings go through setFindings into a map that data looks up
 * for colours and tooltips. The numbers of rows and columns are constant, so no row is ever
 * inserted, removed or reset.
 */
#include "channel_table_model.h"

#include <QGuiApplication>
#include <QPalette>

#include "channel_table.h"
#include "column_description.h"
#include "core_text.h"
#include "finding_colours.h"
#include "list_check.h"
#include "list_document.h"

namespace quill::app {

// The table is held by reference and must outlive the model.
ChannelTableModel::ChannelTableModel(const ListDocument& document, QObject* parent)
    : QAbstractTableModel(parent), table_(document.table()) {
  connect(&document, &ListDocument::memoryChanged, this, &ChannelTableModel::memoryChanged);
  connect(&document, &ListDocument::tableReset, this, &ChannelTableModel::tableReset);
  connect(&document, &ListDocument::findingsChanged, this, &ChannelTableModel::setFindings);
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no children.
  return parent.isValid() ? 0 : quill::kEntryCount;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : quill::kColumnCount;
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return cellText(table_.text(index.row(), index.column()));
    case Qt::AccessibleTextRole: {
      // A screen reader says which column a cell is in, and when it is empty.
      const QString shown = data(index, Qt::DisplayRole).toString();
      const QString header = columnHeader(index.column());
      return shown.isEmpty() ? tr("%1: empty").arg(header) : tr("%1: %2").arg(header, shown);
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::ToolTipRole: {
      const auto found = findings_.find({index.row(), index.column()});
      // An empty value leaves an unmarked cell with the view's normal colours and no tooltip.
      if (found == findings_.end()) return {};
      if (role == Qt::ToolTipRole) return found->second;
      // Asked each time: the palette may change while the program runs.
      const CellColours colours = findingColours(QGuiApplication::palette());
      return role == Qt::BackgroundRole ? colours.background : colours.text;
    }
    default:
      return {};
  }
}

// The new marks are built completely and compared with the old ones, so a check that finds the
// same again causes no repaint.
void ChannelTableModel::setFindings(const std::vector<quill::ListFinding>& findings) {
  std::map<std::pair<int, int>, QString> marks;
  auto mark = [&marks](int row, int column, const QString& reason) {
    // The map creates an empty text at a cell's first reason; each later one goes on a line of its
    // own.
    QString& text = marks[{row, column}];
    if (!text.isEmpty()) text += '\n';
    text += reason;
  };
  for (const quill::ListFinding& f : findings) {
    // This also skips findings about the whole list, which belong to no row.
    if (f.memory < 0 || f.memory >= quill::kEntryCount) continue;
    const QString reason = shown(f.reason);
    // A negative column means that the field names no column, and the whole row is marked.
    const int column = quill::columnWithHeader(f.field);
    if (column >= 0) {
      mark(f.memory, column, reason);
    } else {
      for (int c = 0; c < quill::kColumnCount; ++c) mark(f.memory, c, reason);
    }
  }
  if (marks == findings_) return;
  findings_ = std::move(marks);
  // Naming the roles tells views that the cell texts are unchanged.
  emit dataChanged(index(0, 0), index(quill::kEntryCount - 1, quill::kColumnCount - 1),
                   {Qt::BackgroundRole, Qt::ForegroundRole, Qt::ToolTipRole});
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section;  // the memory number
  return columnHeader(section);
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
  // The invalid index stands for the space outside the cells. It alone accepts drops, which keeps
  // a row from being dropped onto another.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

void ChannelTableModel::memoryChanged(int memory) {
  emit dataChanged(index(memory, 0), index(memory, quill::kColumnCount - 1));
}

// A model reset would make the view lose its selection and current cell; dataChanged keeps both.
// The marks stay until the next setFindings.
void ChannelTableModel::tableReset() {
  emit dataChanged(index(0, 0), index(quill::kEntryCount - 1, quill::kColumnCount - 1));
}

}  // namespace quill::app
