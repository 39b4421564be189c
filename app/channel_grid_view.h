// The grid's view: whole-row selection, no cell editor, and the keys and
// double clicks that the grid commands act on.
#pragma once

#include <QTableView>
#include <functional>
#include <vector>

namespace quill::app {

// Qt key to the grid commands' code, or 0 for keys they do not handle.
int gridCommandKey(int qtKey);

class ChannelGridView final : public QTableView {
  Q_OBJECT
 public:
  explicit ChannelGridView(QWidget* parent = nullptr);

  void setDoubleClickHandler(std::function<void()> handler) { onDoubleClick_ = std::move(handler); }
  void setKeyHandler(std::function<void(int key)> handler) { onKey_ = std::move(handler); }
  // Keys of the list commands (Ctrl+C, Ctrl+Up, ...) reach the handler before
  // the view's own meaning of them (one cell's text copied, the cursor moved);
  // true when it took the key.
  void setCommandKeyHandler(std::function<bool(const QKeyEvent&)> handler) {
    onCommandKey_ = std::move(handler);
  }
  // Selected rows dropped in the gap before memory `gap` (0 to 300).
  void setDropHandler(std::function<void(int gap)> handler) { onDrop_ = std::move(handler); }

  // Gives the column the design's width, or more where its header text needs
  // it in the header's font and style: the widths came from a narrower font.
  void setColumnWidthAtLeastHeader(int column, int width);

  // Memory numbers (0 to 299) of the selected rows, rising.
  std::vector<int> selectedMemories() const;
  // Selects these memories; the first becomes current and is scrolled to.
  void selectMemories(const std::vector<int>& memories);
  // The gap a drop at this viewport point lands in: before the row under it
  // when in its upper half, after it otherwise; 300 below the last row.
  int gapAt(const QPoint& point) const;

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
  std::function<void()> onDoubleClick_;
  std::function<void(int)> onKey_;
  std::function<bool(const QKeyEvent&)> onCommandKey_;
  std::function<void(int)> onDrop_;
};

}  // namespace quill::app
