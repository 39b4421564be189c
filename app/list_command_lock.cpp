/*
 * Holds off changes to the list in two ways: a QActionGroup disables the held actions, and an
 * event filter swallows the keys, double clicks and drops that reach the grid directly. While
 * unlocked, the filter only passes events on to the base class.
 */
#include "list_command_lock.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>

#include "channel_grid_view.h"

namespace quill::app {

ListCommandLock::ListCommandLock(QAbstractItemView* grid, QObject* parent)
    : QObject(parent), grid_(grid), group_(new QActionGroup(this)) {
  // Without exclusion, checking one held action does not uncheck another.
  group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
  grid_->installEventFilter(this);
  // Keys arrive at the view itself, mouse and drag events at its viewport, so both are watched.
  grid_->viewport()->installEventFilter(this);
}

void ListCommandLock::hold(QAction* action) {
  if (action && action->actionGroup() != group_) group_->addAction(action);
}

void ListCommandLock::setLocked(bool locked) {
  locked_ = locked;
  group_->setEnabled(!locked);
  if (dialog_) dialog_->setEnabled(!locked);
}

bool ListCommandLock::eventFilter(QObject* watched, QEvent* event) {
  if (!locked_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      // The grid hands the shortcuts of the list commands on by itself, also
      // those of disabled ones.
      const auto* key = static_cast<QKeyEvent*>(event);
      if (gridKeyFor(key->key())) return true;
      const QKeySequence pressed(key->keyCombination());
      for (const QAction* action : group_->actions())
        if (action->shortcuts().contains(pressed)) return true;
      break;
    }
    case QEvent::MouseButtonDblClick:
      return watched == grid_->viewport();
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      // Ignoring the event tells the drag source that the drop is refused; returning true keeps it
      // from the viewport.
      event->ignore();
      return watched == grid_->viewport();
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quill::app
