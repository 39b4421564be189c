#include "channel_grid_view.h"

#include "grid_commands.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace quill::app {

int gridCommandKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return GridCommands::kKeyEnter;
    case Qt::Key_Insert:
      return GridCommands::kKeyInsert;
    case Qt::Key_Delete:
      return GridCommands::kKeyDelete;
    default:
      return 0;
  }
}

ChannelGridView::ChannelGridView(QWidget* parent) : QTableView(parent) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(true);
  setTabKeyNavigation(true);
  setWordWrap(false);
  // A narrow column shows the start of its text ("H-2"), not an ellipsis.
  setTextElideMode(Qt::ElideNone);
  // Memory numbers, as the check, the CSV files and the messages count entries.
  verticalHeader()->setSectionsClickable(false);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The header row belongs to the grid: a double click there opens the current row too.
  connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this] {
    if (onDoubleClick_) onDoubleClick_();
  });
}

void ChannelGridView::keyPressEvent(QKeyEvent* event) {
  const int key = gridCommandKey(event->key());
  if (key != 0 && onKey_) {
    event->accept();
    onKey_(key);
    return;
  }
  QTableView::keyPressEvent(event);
}

void ChannelGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton && onDoubleClick_) onDoubleClick_();
}

}  // namespace quill::app
