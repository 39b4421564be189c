// The grid's view: whole-row selection, no cell editor, and the keys and
// double clicks that the grid commands act on.
#pragma once

#include <QTableView>
#include <vector>

#include "grid_commands.h"

namespace quill::app {

// The shortcuts of the actions added to it (QWidget::addAction: the list
// commands, Ctrl+C, Ctrl+Up, ...) win over the view's own meaning of those
// keys (one cell's text copied, the cursor moved): the view triggers them.
class ChannelGridView final : public QTableView {
  Q_OBJECT
 public:
  explicit ChannelGridView(QWidget* parent = nullptr);

  // Gives the column the design's width, or more where its header text needs
  // it in the header's font and style: the widths came from a narrower font.
  void setColumnWidthAtLeastHeader(int column, int width);

  // The current row's memory (0 to 299); 0 while no row is current.
  int currentMemory() const;
  // Makes the memory's row (clamped to the list) the current and only
  // selected one, in the current column, and scrolls it into view.
  void goToMemory(int memory);
  // Memory numbers (0 to 299) of the selected rows, rising.
  std::vector<int> selectedMemories() const;
  // Selects these memories; the first becomes current and is scrolled to.
  void selectMemories(const std::vector<int>& memories);
  // The gap a drop at this viewport point lands in: before the row under it
  // when in its upper half, after it otherwise; 300 below the last row.
  int gapAt(const QPoint& point) const;

 signals:
  // A double click on a row or on the header: the current row is to be opened.
  void openRequested();
  void gridKeyPressed(quill::app::GridKey key);
  // Selected rows dropped in the gap before memory `gap` (0 to 300).
  void rowsDropped(int gap);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // No type-ahead: a letter that moved the current row would make the next
  // Delete or Enter act on an entry the user did not pick.
  void keyboardSearch(const QString&) override {}
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // A press on a marked row and a move drag the marked rows; a press on an
  // unmarked row and a move mark a range, as in a spreadsheet.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Triggers the added action whose shortcut the key is; false when none is.
  bool triggerActionFor(const QKeyEvent& event);
};

}  // namespace quill::app
