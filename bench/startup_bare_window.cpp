// The yardstick of the start-up benchmark: a bare Qt main window holding a
// table view of 300 rows and 13 columns of short texts, marking its first
// drawn window the way the editor does.
#include <QApplication>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>

#include "first_shown_window_mark.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  quill::app::markFirstShownWindowWhenAsked(app);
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
