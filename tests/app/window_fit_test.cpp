// Every window of the editor shows its texts whole and stays on the screen.
// The same walk runs under several styles, scale factors and font sizes (see
// CMakeLists.txt): each label, button, radio or check box and combo box gets
// at least the size it asks for, lies inside its parent, and each window lies
// inside the screen's available area.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include "translations.h"
#include "Unit1.h"
#include "Unit2.h"
#include "app_test_support.h"
#include "fake_serial_tree.h"
#include "list_edit_dialogs.h"
#include "main_window_size.h"
#include "screen_fit.h"
#include "serial_ports_dialog.h"
#include "transponder_dialog.h"

namespace quilltest {

namespace {

QString describe(const QWidget& w) {
  return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w.metaObject()->className()), w.objectName());
}

QString sizeText(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// The size a control needs to show its text whole; invalid for controls the
// walk does not judge.
QSize neededSize(const QWidget& w) {
  if (const auto* label = qobject_cast<const QLabel*>(&w)) {
    // Elided on purpose: the text is cut to the room there is.
    if (label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) return {};
    if (label->wordWrap()) return {0, label->heightForWidth(label->width())};
    return label->sizeHint();
  }
  if (qobject_cast<const QAbstractButton*>(&w)) return w.sizeHint();
  // The arrow and the shortest text the box is made to show.
  if (qobject_cast<const QComboBox*>(&w)) return w.minimumSizeHint();
  return {};
}

// What is clipped or off the screen in the window, one line each.
QStringList clipped(QWidget& window) {
  QApplication::processEvents();
  QStringList problems;
  const QRect available = window.screen()->availableGeometry();
  if (!available.contains(window.frameGeometry()))
    problems << QStringLiteral("%1 at %2,%3 %4 is off the screen's %5,%6 %7")
                    .arg(describe(window))
                    .arg(window.frameGeometry().x())
                    .arg(window.frameGeometry().y())
                    .arg(sizeText(window.frameGeometry().size()))
                    .arg(available.x())
                    .arg(available.y())
                    .arg(sizeText(available.size()));
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window) || w->isWindow()) continue;
    const QSize need = neededSize(*w);
    if (need.isValid() && (w->width() < need.width() || w->height() < need.height()))
      problems << QStringLiteral("%1 \"%2\" is %3, needs %4")
                      .arg(describe(*w),
                           qobject_cast<QLabel*>(w)            ? qobject_cast<QLabel*>(w)->text()
                           : qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                                                               : QString(),
                           sizeText(w->size()), sizeText(need));
    const QWidget* parent = w->parentWidget();
    if (need.isValid() && parent && !parent->rect().contains(w->geometry()))
      problems << QStringLiteral("%1 sticks out of %2").arg(describe(*w), describe(*parent));
  }
  return problems;
}

class WindowFit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApp(); }
  void SetUp() override {
    // The style asked for must be the one in use, or the run proves nothing.
    const QByteArray style = qgetenv("QT_STYLE_OVERRIDE");
    if (!style.isEmpty() && QApplication::style()->name().compare(QString::fromLatin1(style), Qt::CaseInsensitive) != 0)
      GTEST_SKIP() << "style " << style.constData() << " is not installed";
    writeFile(dir.file("tuning.tmp"), cleanListBytes("Dish 1 - 19.2E / 13E and a long description", 300));
    form = std::make_unique<TForm1>();
    form->show();
  }

  void expectWhole(QWidget& window) {
    window.show();
    const QStringList problems = clipped(window);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
  }

  CurrentTempFolder dir{"quill-fit"};
  std::unique_ptr<TForm1> form;
};

TEST_F(WindowFit, MainWindowWithAFullList) {
  form->setStatusLine("Channel list sent to the meter on COM1");
  expectWhole(*form);
}

TEST_F(WindowFit, EntryDialog) {
  TForm2 entry(*form);
  form->setEntryDialog(&entry);
  entry.showEntry(2);
  expectWhole(entry);
  form->setEntryDialog(nullptr);
}

TEST_F(WindowFit, AddTransponders) {
  std::unique_ptr<QFileDialog> files(quill::app::makeOpenDialog(nullptr));
  quill::app::TransponderDialog dialog(form->table(), *files, form.get());
  expectWhole(dialog);
}

TEST_F(WindowFit, ListEditDialogs) {
  quill::app::MoveToMemoryDialog move(12, form.get());
  expectWhole(move);
  quill::app::SortDialog sortAll(0, form.get());
  expectWhole(sortAll);
  quill::app::SortDialog sortSome(25, form.get());
  expectWhole(sortSome);
  quill::app::SetFieldDialog set(25, form.get());
  expectWhole(set);
  // Position shows E/W and the text field; a letter there shows the note.
  set.Field->setCurrentIndex(set.Field->findText("Pos with E/W"));
  set.Text->setText("x");
  expectWhole(set);
}

TEST_F(WindowFit, SerialPorts) {
  FakeSerialTree tree;
  quill::app::SerialPortsDialog dialog(std::make_unique<quill::SysfsSerialScanner>(tree.root()), form.get());
  expectWhole(dialog);
}

// The rules themselves, on plain rectangles.
TEST(ScreenFitRules, FramesMoveAndShrinkIntoTheAvailableArea) {
  const QRect available(0, 30, 800, 470);
  struct Case {
    QRect frame, fitted;
  } cases[] = {
      {{10, 40, 300, 200}, {10, 40, 300, 200}},   // inside: unchanged
      {{-12, 40, 300, 200}, {0, 40, 300, 200}},   // off the left edge
      {{600, 400, 300, 200}, {500, 300, 300, 200}},  // off the right and bottom
      {{-7, 0, 1000, 640}, {0, 30, 800, 470}},     // larger than the screen
      {{100, 10, 300, 600}, {100, 30, 300, 470}},  // too high only
  };
  for (const Case& c : cases) EXPECT_EQ(quill::app::fittedFrame(c.frame, available), c.fitted) << c.frame.x();
}

TEST(ScreenFitRules, MainWindowSizeRule) {
  using quill::app::limitedMainWindowSize;
  struct Case {
    QSize asked, expected;
  } cases[] = {{{300, 200}, {400, 360}}, {{1200, 500}, {970, 500}}, {{600, 2000}, {600, 2000}},
               {{970, 360}, {970, 360}}};
  for (const Case& c : cases) EXPECT_EQ(limitedMainWindowSize(c.asked), c.expected) << c.asked.width();
  // The design's size at the screen's scale, within the screen.
  EXPECT_EQ(quill::app::firstMainWindowSize(0.8, QRect(0, 0, 1600, 1000)), QSize(814, 390));
  EXPECT_EQ(quill::app::firstMainWindowSize(1.5, QRect(0, 0, 1600, 1000)), QSize(970, 731));
  EXPECT_EQ(quill::app::firstMainWindowSize(0.8, QRect(0, 0, 800, 370)), QSize(800, 370));
}

}  // namespace

}  // namespace quilltest

// WINDOW_FIT_FONT_SCALE grows the application font before any window exists,
// as a user's larger font would; WINDOW_FIT_LANGUAGE shows the windows in a
// translation built here (en_XA: the pseudo-language, every text longer).
int main(int argc, char** argv) {
  quilltest::ensureApp();
  if (const char* language = std::getenv("WINDOW_FIT_LANGUAGE"); language && *language) {
    const QString loaded = quill::app::installTranslations(
        *QCoreApplication::instance(), {QString::fromLatin1(language)},
        {QStringLiteral(QUILL_BINARY_DIR "/app/translations")});
    if (loaded != QString::fromLatin1(language)) {
      std::fprintf(stderr, "window_fit_test: no translation %s in %s/app/translations\n", language,
                   QUILL_BINARY_DIR);
      return 1;
    }
  }
  if (const double scale = std::atof(std::getenv("WINDOW_FIT_FONT_SCALE") ? std::getenv("WINDOW_FIT_FONT_SCALE") : "");
      scale > 0) {
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * scale);
    QApplication::setFont(font);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
