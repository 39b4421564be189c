/*
 * Runs the search of the grid: an edit of the text, Enter and the next and previous commands end
 * in go, which looks up the matches afresh, picks one relative to the grid's current row, writes
 * the count and moves the grid there. The current row is the only search position kept, so moving
 * in the grid also moves where the next search starts.
 */
#include "find_bar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "channel_grid_view.h"
#include "list_document.h"
#include "list_edits.h"
#include "window_text.h"

namespace quill::app {

FindBar::FindBar(const ListDocument& document, ChannelGridView& grid, QWidget* parent)
    : QToolBar(parent), document_(document), grid_(grid) {
  setObjectName("FindBar");
  setMovable(false);
  setFloatable(false);
  toggleViewAction()->setVisible(false);  // shown by Find only
  auto* content = new QWidget(this);
  auto* layout = new QHBoxLayout(content);
  layout->setContentsMargins(4, 2, 4, 2);
  auto* label = new QLabel(tr("Find:"), this);
  layout->addWidget(label);
  FindText = new QLineEdit(this);
  FindText->setObjectName("FindText");
  label->setBuddy(FindText);
  FindText->setPlaceholderText(tr("Name or Freq"));
  layout->addWidget(FindText, 1);
  FindCount = new QLabel(this);
  FindCount->setObjectName("FindCount");
  layout->addWidget(FindCount);
  auto* close = new QToolButton(this);
  close->setObjectName("FindClose");
  close->setText(QStringLiteral("\u00D7"));
  close->setAutoRaise(true);
  close->setToolTip(tr("Close (Esc)"));
  // The button shows only a sign; a screen reader says what it does.
  close->setAccessibleName(tr("Close the find bar"));
  layout->addWidget(close);
  addWidget(content);
  // textEdited fires for the user's typing, not for setText; 0 lets the current row stay while it
  // still matches the changed text.
  connect(FindText, &QLineEdit::textEdited, this, [this] { go(0); });
  connect(FindText, &QLineEdit::returnPressed, this, [this] { next(); });
  connect(close, &QToolButton::clicked, this, [this] { dismiss(); });
  hide();
}

void FindBar::open() {
  show();
  FindText->setFocus(Qt::ShortcutFocusReason);
  FindText->selectAll();
}

void FindBar::next() {
  if (!isVisible()) open();
  go(1);
}

void FindBar::previous() {
  if (!isVisible()) open();
  go(-1);
}

QString FindBar::countText() const { return FindCount->text(); }

// With matches 2, 5 and 9 and current row 5, from = 0 stays on 5, 1 goes to 9 and -1 to 2. From
// row 9, 1 wraps to 2 and shows "1 of 3". The binary searches need the matches in ascending order.
void FindBar::go(int from) {
  const std::string text = cellBytes(FindText->text());
  if (text.empty()) {
    FindCount->clear();
    return;
  }
  const std::vector<int> matches = quill::findEntries(document_.table(), text);
  if (matches.empty()) {
    FindCount->setText(tr("No match"));
    return;
  }
  const int current = grid_.currentMemory();
  std::vector<int>::const_iterator hit;
  if (from < 0) {
    hit = std::lower_bound(matches.begin(), matches.end(), current);
    // With no match before the current row the last match is taken; matches is not empty here, so
    // end() - 1 exists.
    hit = hit == matches.begin() ? matches.end() - 1 : hit - 1;
  } else {
    hit = from == 0 ? std::lower_bound(matches.begin(), matches.end(), current)
                    : std::upper_bound(matches.begin(), matches.end(), current);
    if (hit == matches.end()) hit = matches.begin();
  }
  FindCount->setText(
      tr("%1 of %2").arg(hit - matches.begin() + 1).arg(matches.size()));
  grid_.goToMemory(*hit);
}

void FindBar::dismiss() {
  hide();
  grid_.setFocus(Qt::OtherFocusReason);
}

void FindBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return dismiss();
  QToolBar::keyPressEvent(event);
}

}  // namespace quill::app
