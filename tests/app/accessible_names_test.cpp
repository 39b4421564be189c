// Every control of every window has a name a screen reader can say, read
// offscreen through Qt's accessibility interfaces (the ones the AT-SPI
// bridge reads), and Tab reaches it. The smoke run reads the real program
// over the accessibility bus; this is the cheap guard beside it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "app_test_support.h"
#include "channel_grid_view.h"
#include "channel_table.h"
#include "fake_serial_tree.h"
#include "file_dialogs.h"
#include "find_bar.h"
#include "list_edit_dialogs.h"
#include "scoped_env.h"
#include "serial_ports_dialog.h"
#include "transponder_dialog.h"

namespace quilltest {

namespace {

const char kList[] =
    "\"VERSION\";2;\"Names\";;;;;;;;;\n"
    "\"DVB\";\"First\";11778;0;27500;1;1;1051;1;\"E\";192;48\n";

bool hasBuddyLabel(const QWidget& window, const QWidget* control) {
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->buddy() == control && !label->text().isEmpty()) return true;
  return false;
}

QString accessibleName(QWidget* control) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
  return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// Every control of the window a user can reach, shown now or shown later
// (the rows of a form that come and go); Qt's inner parts (a spin box's
// text, a tool bar's extension, a table's headers and corner, the popups)
// are not controls.
std::vector<QWidget*> controlsOf(const QWidget& window) {
  std::vector<QWidget*> found;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->window() != &window || w->objectName().startsWith(QLatin1String("qt_"))) continue;
    if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QAbstractItemView*>(w->parentWidget()) ||
        qobject_cast<QHeaderView*>(w))
      continue;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
        qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w))
      found.push_back(w);
  }
  return found;
}

QString described(const QWidget* control) {
  return QStringLiteral("%1 %2").arg(QString::fromLatin1(control->metaObject()->className()),
                                     control->objectName());
}

// The controls a screen reader could only call by their role. A combo box
// is named on Linux by its current text and tied to its label by a
// relation, so it needs the label or a name of its own.
std::string unnamedControls(const QWidget& window) {
  QStringList found;
  for (QWidget* w : controlsOf(window)) {
    const bool named = qobject_cast<QComboBox*>(w)
                           ? hasBuddyLabel(window, w) || !w->accessibleName().isEmpty()
                           : !accessibleName(w).isEmpty();
    if (!named) found << described(w);
  }
  return found.join(QLatin1String(", ")).toStdString();
}

// The controls Tab never reaches (a combo box's text field is reached with its box).
std::string controlsOffTheTabChain(const QWidget& window) {
  QStringList found;
  for (QWidget* w : controlsOf(window)) {
    const QWidget* reached = qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
    if (!(reached->focusPolicy() & Qt::TabFocus)) found << described(w);
  }
  return found.join(QLatin1String(", ")).toStdString();
}

class AccessibleNames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApp(); }
  void SetUp() override { writeFile(dir.file("tuning.tmp"), kList); }
  CurrentTempFolder dir{"quill-names"};
};

}  // namespace

TEST_F(AccessibleNames, MainWindowWithItsFindBarAndTheEntryDialogNamedAndReachedByTab) {
  TForm1 form;
  form.findBar()->open();
  TForm2 entry(form);
  for (const QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&entry)}) {
    EXPECT_EQ(unnamedControls(*window), "") << window->objectName().toStdString();
    EXPECT_EQ(controlsOffTheTabChain(*window), "") << window->objectName().toStdString();
  }
  // The combo boxes' text fields are read on their own and carry the label's name.
  EXPECT_EQ(accessibleName(entry.ComboBox1->lineEdit()).toStdString(), "FEC");
  EXPECT_EQ(accessibleName(entry.Edit2).toStdString(), "Freq (MHz)");
}

TEST_F(AccessibleNames, CellsSayTheirColumnAndShowTheirValueAsBefore) {
  TForm1 form;
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form.StringGrid1);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->text(QAccessible::Name).toStdString(), "Channel list");
  ASSERT_NE(grid->tableInterface(), nullptr);
  const struct {
    int row, column;
    const char *shown, *spoken;
  } cases[] = {{0, 0, "First", "Name: First"}, {0, 1, "11778", "Freq: 11778"}, {1, 1, "", "Freq: empty"}};
  for (const auto& c : cases) {
    const QModelIndex index = form.StringGrid1->model()->index(c.row, c.column);
    EXPECT_EQ(index.data(Qt::DisplayRole).toString().toStdString(), c.shown);
    QAccessibleInterface* cell = grid->tableInterface()->cellAt(c.row, c.column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), c.spoken);
  }
}

TEST_F(AccessibleNames, EveryOtherDialogNamedAndReachedByTab) {
  FakeSerialTree tree;
  TempFolder tables{"quill-tables"};
  ScopedEnv tablesVariable{"QUILL_SCAN_TABLES", tables.path()};
  std::unique_ptr<QFileDialog> files{quill::app::makeOpenDialog(nullptr)};
  quill::ChannelTable table;
  const std::function<std::unique_ptr<QWidget>()> dialogs[] = {
      [] { return std::make_unique<quill::app::MoveToMemoryDialog>(3, nullptr); },
      [] { return std::make_unique<quill::app::SortDialog>(0, nullptr); },
      [] { return std::make_unique<quill::app::SetFieldDialog>(2, nullptr); },
      [&] {
        return std::make_unique<quill::app::SerialPortsDialog>(
            std::make_unique<quill::SysfsSerialScanner>(tree.root()), nullptr);
      },
      [&] { return std::make_unique<quill::app::TransponderDialog>(table, *files, nullptr); },
  };
  for (const auto& make : dialogs) {
    const std::unique_ptr<QWidget> dialog = make();
    EXPECT_EQ(unnamedControls(*dialog), "") << dialog->objectName().toStdString();
    EXPECT_EQ(controlsOffTheTabChain(*dialog), "") << dialog->objectName().toStdString();
  }
}

}  // namespace quilltest
