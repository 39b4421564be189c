// The dialog commits when another window of the program takes its place,
// not when activation leaves for another program.
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "fake_host.h"

namespace quilltest {

using namespace quill;

class DialogActivation : public DialogFixture {
 protected:
  void SetUp() override {
    mainWindow.setWindowTitle("main");
    mainWindow.resize(300, 200);
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    putEntry(1, kSample);
    host.FileSave1Click();  // the working file holds the sample in memory 0
    putEntry(1, kSample);
    fileBefore = readFile(host.path());
    ASSERT_FALSE(fileBefore.empty());
    open(1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), form.Button2);
    form.Edit2->setText("12600");
  }

  QWidget mainWindow;
  std::string fileBefore;
};

TEST_F(DialogActivation, ClickingTheMainWindowCommitsIntoTheTableOnly) {
  mainWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(host.table().text(1, ColFreq), "12600");
  EXPECT_EQ(host.saves, 1);  // only the set-up's
  EXPECT_EQ(readFile(host.path()), fileBefore);
}

TEST_F(DialogActivation, AnotherProgramNeitherCommitsNorHides) {
  // What Qt reports when the activation leaves for another program.
  emit qApp->focusWindowChanged(nullptr);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(host.table().text(1, ColFreq), "11778");

  // Back in the program through the main window, on another memory: the entry
  // still goes into the memory it was opened on.
  host.setCurrentMemory(8);
  mainWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(host.table().text(1, ColFreq), "12600");
  EXPECT_EQ(host.table().text(8, ColFreq), "");
  EXPECT_EQ(readFile(host.path()), fileBefore);
}

TEST_F(DialogActivation, OkHandsActivationBackToTheMainWindow) {
  QTest::keyClick(form.Button2, Qt::Key_Return);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(host.saves, 2);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  EXPECT_NE(readFile(host.path()), fileBefore);
}

TEST_F(DialogActivation, TabWalksTheDesignOrder) {
  const std::vector<QWidget*> expected = {
      form.Edit2,         form.Edit3, form.Edit1,    form.Edit5,         form.RadioButton7,
      form.RadioButton3,  form.ComboBox1, form.Edit4, form.Edit6,        form.RadioButton12,
      form.Edit7,         form.RadioButton18, form.ComboBox2, form.RadioButton20, form.Button2};
  // Panels are entered at their selected button (the sample: E, V, 2, On, DSS).
  for (QWidget* want : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* got = QApplication::focusWidget();
    while (got && got->parentWidget() && !got->isWindow() && got->focusProxy() == nullptr &&
           qobject_cast<QComboBox*>(got->parentWidget()))
      got = got->parentWidget();
    EXPECT_EQ(got, want) << "reached " << (got ? got->objectName().toStdString() : "nothing");
  }
}

}  // namespace quilltest
