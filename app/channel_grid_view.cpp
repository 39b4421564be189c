/*
 * Turns keys, double clicks and drops on the grid into signals and leaves changes of the list to
 * the code that receives them. Rows and memories share one numbering, so row numbers go in and out
 * unconverted. A key is offered first to the added actions, then to the grid keys, and last to the
 * table view itself. Dragging is switched per mouse press according to the pressed row and
 * switched on again at release; a drop becomes a gap number through gapAt.
 */
#include "channel_grid_view.h"

#include <QAction>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace quill::app {

ChannelGridView::ChannelGridView(QWidget* parent) : QTableView(parent) {
  setAccessibleName(tr("Channel list"));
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
  // Rows dragged within the grid move; the indicator shows the gap they land in.
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDragDropOverwriteMode(false);
  setDragDropMode(QAbstractItemView::InternalMove);
  setDefaultDropAction(Qt::MoveAction);
  // The header row belongs to the grid: a double click there opens the current row too.
  connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &ChannelGridView::openRequested);
}

void ChannelGridView::setColumnWidthAtLeastHeader(int column, int width) {
  // The header's sections are fixed, so a user cannot widen a column that came out too narrow. A
  // width of 45 with a header hint of 60 gives 60.
  setColumnWidth(column, std::max(width, horizontalHeader()->sectionSizeHint(column)));
}

// The first matching action in the order of adding wins. The key counts as used even if that
// action is disabled and its trigger does nothing, so it never falls through to the view's own
// meaning.
bool ChannelGridView::triggerActionFor(const QKeyEvent& event) {
  const QKeySequence pressed(event.keyCombination());
  for (QAction* action : actions()) {
    if (!action->shortcuts().contains(pressed)) continue;
    action->trigger();
    return true;
  }
  return false;
}

void ChannelGridView::keyPressEvent(QKeyEvent* event) {
  if (triggerActionFor(*event)) {
    event->accept();
    return;
  }
  // Only the key code is passed on, so modifiers play no part in this step; combinations that
  // belong to an action must have been caught above.
  if (const std::optional<GridKey> key = gridKeyFor(event->key())) {
    event->accept();
    emit gridKeyPressed(*key);
    return;
  }
  QTableView::keyPressEvent(event);
}

void ChannelGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base class goes first because it makes the row under the pointer current, and
  // openRequested carries no row of its own.
  QTableView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit openRequested();
}

void ChannelGridView::mousePressEvent(QMouseEvent* event) {
  // The selection has to be read before the base class handles the press, since that call may
  // change it.
  const QModelIndex index = indexAt(event->position().toPoint());
  const bool marked = index.isValid() && selectionModel() &&
                      selectionModel()->isRowSelected(index.row(), index.parent());
  // Without drag the view's own move marks the range from the pressed row.
  setDragEnabled(marked);
  QTableView::mousePressEvent(event);
}

void ChannelGridView::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  // Undoes the switch made by a press on an unmarked row. It waits for the base class, so that the
  // range marking ends under the setting it began with.
  setDragEnabled(true);
}

int ChannelGridView::currentMemory() const {
  const QModelIndex index = currentIndex();
  return index.isValid() ? index.row() : 0;
}

void ChannelGridView::goToMemory(int memory) {
  if (!model() || !selectionModel()) return;
  // With 300 rows, 400 becomes 299 and -5 becomes 0. The model needs at least one row, as
  // std::clamp requires an upper bound not below the lower one.
  memory = std::clamp(memory, 0, model()->rowCount() - 1);
  const QModelIndex old = currentIndex();
  // Keeping the column spares the user a sideways jump when only the row was meant to change.
  const QModelIndex index = model()->index(memory, old.isValid() ? old.column() : 0);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(index);
}

std::vector<int> ChannelGridView::selectedMemories() const {
  std::vector<int> memories;
  if (!selectionModel()) return memories;
  // selectedRows promises no order, while selectMemories joins neighbours only when the numbers
  // rise.
  for (const QModelIndex& index : selectionModel()->selectedRows()) memories.push_back(index.row());
  std::sort(memories.begin(), memories.end());
  return memories;
}

// Neighbouring numbers are joined into one range each: 3, 4, 5, 9 gives the ranges 3 to 5 and 9 to
// 9. The numbers must be rows of the model, as nothing clamps them here. An empty list leaves the
// selection as it was.
void ChannelGridView::selectMemories(const std::vector<int>& memories) {
  if (memories.empty() || !model() || !selectionModel()) return;
  const int lastColumn = model()->columnCount() - 1;
  QItemSelection selection;
  for (std::size_t i = 0; i < memories.size();) {
    std::size_t j = i;
    while (j + 1 < memories.size() && memories[j + 1] == memories[j] + 1) ++j;
    selection.select(model()->index(memories[i], 0), model()->index(memories[j], lastColumn));
    i = j + 1;
  }
  const QModelIndex old = currentIndex();
  const QModelIndex first = model()->index(memories.front(), old.isValid() ? old.column() : 0);
  // NoUpdate moves the current cell without touching the selection, which the next call then
  // replaces as a whole.
  selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  scrollTo(first);
}

// For a row 7 covering y 140 to 159 the centre is 149, so y 148 gives gap 7 and y 149 gives gap 8.
int ChannelGridView::gapAt(const QPoint& point) const {
  const QModelIndex index = indexAt(point);
  if (!index.isValid()) return point.y() < 0 ? 0 : model()->rowCount();
  const QRect rect = visualRect(index);
  return point.y() < rect.center().y() ? index.row() : index.row() + 1;
}

void ChannelGridView::dropEvent(QDropEvent* event) {
  // Only rows of this grid move; the move itself is the list command's, so
  // the view neither inserts nor removes rows of its own.
  if (event->source() != this) {
    event->ignore();
    return;
  }
  const int gap = gapAt(event->position().toPoint());
  event->setDropAction(Qt::MoveAction);
  event->accept();
  // The base class's dropEvent is not called, so its tidying up is done here: scrolling stops, the
  // dragging state ends and the repaint removes the drop indicator. The signal comes last, when
  // the view is ready for the list to change. The gap counts rows as they stand before the move.
  stopAutoScroll();
  setState(NoState);
  viewport()->update();
  emit rowsDropped(gap);
}

}  // namespace quill::app
