// The grid's view: whole-row selection, no cell editor, and the keys and
// double clicks that the grid commands act on.
#pragma once

#include <QTableView>
#include <functional>

namespace quill::app {

// Qt key to the grid commands' code, or 0 for keys they do not handle.
int gridCommandKey(int qtKey);

class ChannelGridView final : public QTableView {
  Q_OBJECT
 public:
  explicit ChannelGridView(QWidget* parent = nullptr);

  void setDoubleClickHandler(std::function<void()> handler) { onDoubleClick_ = std::move(handler); }
  void setKeyHandler(std::function<void(int key)> handler) { onKey_ = std::move(handler); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // No type-ahead: a letter that moved the current row would make the next
  // Delete or Enter act on an entry the user did not pick.
  void keyboardSearch(const QString&) override {}
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  std::function<void()> onDoubleClick_;
  std::function<void(int)> onKey_;
};

}  // namespace quill::app
