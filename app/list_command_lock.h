// Keeps the channel list as it is while a meter operation owns it: the
// commands that would change it are disabled, the grid's editing keys,
// double click and drops do nothing, and the entry dialog is disabled as a
// whole. Reading, scrolling, copying and finding go on.
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractItemView;
class QAction;
class QActionGroup;
class QWidget;

namespace quill::app {

class ListCommandLock final : public QObject {
  Q_OBJECT

 public:
  ListCommandLock(QAbstractItemView* grid, QObject* parent);

  // Disabled while locked; afterwards each is as its own state says, so an
  // Undo with nothing to undo stays disabled.
  void hold(QAction* action);
  void setDialog(QWidget* dialog) { dialog_ = dialog; }
  void setLocked(bool locked);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAbstractItemView* grid_;
  QActionGroup* group_;
  QPointer<QWidget> dialog_;
  bool locked_ = false;
};

}  // namespace quill::app
