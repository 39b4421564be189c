// The dialog and the grid commands inside the real main window: keys on the
// grid, the working file in the current folder, activation between the two.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "Unit1.h"
#include "Unit2.h"
#include "channel_grid_view.h"
#include "temp_folder.h"
#include "test_files.h"

namespace quilltest {

using namespace quill;

namespace {

// Loads as "First" in memory 0 and "Second" in memory 1. Tests that expect no write compare the
// whole file with this text.
const char kList[] =
    "\"VERSION\";2;\"Integration\";;;;;;;;;\n"
    "\"DVB\";\"First\";11778;0;27500;1;1;1051;1;\"E\";192;48\n"
    "\"DVB\";\"Second\";12000;1;22000;2;0;1;1;\"W\";050;0\n";

class MainWindowIntegration : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window finds its working file through the current folder, so the folder is entered and
    // the file written before the window is built.
    inDir_ = std::make_unique<InFolder>(dir_.path());
    path_ = dir_.file("tuning.tmp");
    writeFile(path_, kList);
    form1_ = std::make_unique<TForm1>();
    form2_ = std::make_unique<TForm2>(*form1_);
    form1_->setEntryDialog(form2_.get());
    form1_->setExitHandler([] {});
    form1_->show();
    form1_->activateWindow();
    // Activation arrives through the event loop. If it fails here, the test body is skipped but
    // TearDown still runs.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1_.get()));
  }
  void TearDown() override {
    // The main window holds a plain pointer to the dialog, and the dialog was built on a reference
    // to the main window. So the pointer is cleared first, then the dialog goes, then the window.
    // The folder is left last, while dir_ still exists.
    form1_->setEntryDialog(nullptr);
    form2_.reset();
    form1_.reset();
    inDir_.reset();
  }

  // Enter on the grid's current memory, then a new frequency.
  void openAndType(int memory, const char* freq) {
    form1_->setCurrentMemory(memory);
    QTest::keyClick(form1_->StringGrid1, Qt::Key_Return);
    ASSERT_TRUE(form2_->isVisible());
    // The dialog must really be active first, because the commit under test is set off by its
    // losing activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form2_.get()));
    form2_->Edit2->setText(freq);
  }

  TempFolder dir_{"quill-dialog"};
  std::unique_ptr<InFolder> inDir_;
  std::string path_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
};

}  // namespace

TEST_F(MainWindowIntegration, ActivatingTheMainWindowCommitsIntoTheGridOnly) {
  openAndType(0, "12345");
  EXPECT_EQ(form2_->windowTitle(), "Memory 0");
  // Switching windows makes the dialog store its fields in the table and hide. No save follows, so
  // the caption and the file stay as loaded.
  form1_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form1_.get()));
  EXPECT_FALSE(form2_->isVisible());
  EXPECT_EQ(form1_->table().text(0, ColFreq), "12345");
  EXPECT_EQ(form1_->windowTitle().toStdString(),
            std::string(TForm1::kListCaption) + "Integration");
  EXPECT_EQ(readFile(path_), kList);
}

TEST_F(MainWindowIntegration, OkMovesTheEntryUpAndKeepsTheCurrentRow) {
  // Memory 6 lies beyond a gap, as just 0 and 1 are in use. OK saves, the save closes the gap, and
  // the entry lands in memory 2 while the current row stays at 6.
  openAndType(6, "10714");
  form2_->Edit3->setText("Seventh");
  QTest::mouseClick(form2_->Button2, Qt::LeftButton);
  EXPECT_FALSE(form2_->isVisible());
  EXPECT_EQ(form1_->currentMemory(), 6);
  EXPECT_EQ(form1_->table().text(2, ColName), "Seventh");
  EXPECT_EQ(form1_->table().text(6, ColFreq), "");
  EXPECT_NE(readFile(path_).find("\"Seventh\";10714;"), std::string::npos);
  EXPECT_TRUE(QTest::qWaitForWindowActive(form1_.get()));
}

TEST_F(MainWindowIntegration, InsertKeyOpensAnEmptyRowAndTheMenuDeleteWrites) {
  form1_->setCurrentMemory(0);
  QTest::keyClick(form1_->StringGrid1, Qt::Key_Insert);
  ASSERT_TRUE(QTest::qWaitForWindowActive(form2_.get()));
  EXPECT_EQ(form2_->windowTitle(), "Memory 0");
  EXPECT_EQ(form1_->table().text(1, ColName), "First");
  EXPECT_EQ(form2_->Edit2->text(), "");
  // No frequency was typed, so row 0 stays empty, with "First" in 1 and "Second" in 2.
  form1_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form1_.get()));
  EXPECT_FALSE(form2_->isVisible());
  EXPECT_EQ(readFile(path_), kList);

  form1_->setCurrentMemory(2);  // "Second"
  // Removes "Second" and writes; the write also closes the empty row 0, which brings "First" back
  // from memory 1 to 0.
  form1_->Delete1Click();
  EXPECT_EQ(form1_->table().text(0, ColName), "First");
  EXPECT_EQ(form1_->table().text(1, ColName), "");
  EXPECT_EQ(readFile(path_).find("Second"), std::string::npos);
  EXPECT_EQ(form1_->currentMemory(), 2);
}

}  // namespace quilltest
