// The yardstick of the start-up benchmark: a bare Qt main window holding a
// table view of 300 rows and 13 columns of short texts, marking its first
// drawn window the way the editor does.
#include <QApplication>
#include <QMainWindow>
#include <QMetaObject>
#include <QStandardItemModel>
#include <QTableView>
#include <QWindow>
#include <chrono>
#include <cstdio>

#include "editor_application.h"

namespace {

class FirstShownWindowMark final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed()) {
      QCoreApplication::instance()->removeEventFilter(this);
      QMetaObject::invokeMethod(
          this,
          [] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::fprintf(stderr, "%s %lld\n", quill::app::kFirstShownWindowMark,
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stderr);
            QCoreApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (qEnvironmentVariableIsSet(quill::app::kFirstShownWindowMarkVariable))
    app.installEventFilter(new FirstShownWindowMark(&app));
  QStandardItemModel model(300, 13);
  for (int row = 0; row < 300; ++row)
    for (int col = 0; col < 13; ++col) model.setItem(row, col, new QStandardItem(QStringLiteral("11778")));
  QMainWindow window;
  auto* view = new QTableView(&window);
  view->setModel(&model);
  window.setCentralWidget(view);
  window.resize(1000, 700);
  window.show();
  return app.exec();
}
