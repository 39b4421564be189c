// The bar below the grid that finds entries by Name or Freq: hidden until
// asked for, Enter and F3 go to the next match, Shift+F3 to the previous one,
// Esc closes it.
#pragma once

#include <QToolBar>

class QLabel;
class QLineEdit;

namespace quill::app {

class ChannelGridView;
class ListDocument;

// A tool bar of the bottom edge, so the grid above it keeps the client area
// down to the status bar while it is hidden.
class FindBar final : public QToolBar {
  Q_OBJECT
 public:
  // Finds in the document's table and moves the grid's current row.
  FindBar(const ListDocument& document, ChannelGridView& grid, QWidget* parent);

  // Shows the bar with its text selected, ready for typing.
  void open();
  void next();
  void previous();
  // "3 of 12", "No match", or empty while there is no text.
  QString countText() const;

  QLineEdit* FindText = nullptr;
  QLabel* FindCount = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Goes to the first match at or after the current row (from = 0), after
  // it (1), or the last one before it (-1), wrapping round the list.
  void go(int from);
  // Hides the bar and gives the grid the focus back: it takes the keys again.
  void dismiss();

  const ListDocument& document_;
  ChannelGridView& grid_;
};

}  // namespace quill::app
