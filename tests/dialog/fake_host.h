// A stand-in for the main window: a real table, a real working file in a
// temporary folder, and a record of what the dialog asked of it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Unit2.h"
#include "channel_table.h"
#include "entry_dialog_host.h"
#include "list_writer.h"
#include "sample_entries.h"
#include "temp_folder.h"
#include "test_files.h"

namespace quilltest {

inline const std::string kCaptionPrefix = "Channel list editor for Velmora Quill.           ";

class FakeHost : public quill::EntryDialogHost {
 public:
  explicit FakeHost(std::string workingFile) : path_(std::move(workingFile)) {}

  quill::ChannelTable& table() override { return table_; }
  int currentRow() const override { return current_; }
  void setCurrentRow(int row) override {
    current_ = row;
    rowMoves.push_back(row);
  }
  void setMainCaption(const std::string& text) override { caption = text; }
  void FileSave1Click() override {
    ++saves;
    if (quill::saveList(path_, table_).ok()) caption = kCaptionPrefix + table_.description();
  }
  bool confirmDelete() override {
    ++questions;
    return answerOk;
  }
  bool confirmPushOut(int row) override {
    pushOutQuestions.push_back(row);
    return answerOk;
  }

  const std::string& path() const { return path_; }

  std::string caption;
  std::vector<int> rowMoves;
  int saves = 0;
  int questions = 0;
  std::vector<int> pushOutQuestions;  // the rows asked about
  bool answerOk = true;

 private:
  std::string path_;
  quill::ChannelTable table_;
  int current_ = 1;
};

using Entry = std::array<std::string, quill::kColumnCount>;

class DialogFixture : public ::testing::Test {
 protected:
  void putEntry(int row, const Entry& cells) {
    for (int c = 0; c < quill::kColumnCount; ++c) host.table().setCell(c, row, cells[c]);
  }
  Entry entryAt(int row) {
    Entry e;
    for (int c = 0; c < quill::kColumnCount; ++c) e[c] = host.table().cell(c, row);
    return e;
  }
  // Opens the row as a double click would: it becomes current first.
  void open(int row) {
    host.setCurrentRow(row);
    form.showEntry(row);
  }

  TempFolder dir{"quill-dialog"};
  FakeHost host{dir.file("tuning.tmp")};
  TForm2 form{host};
};

inline Entry toEntry(const Cells& cells) {
  Entry entry;
  std::copy(cells.begin(), cells.end(), entry.begin());
  return entry;
}

inline const Entry kSample = toEntry(kSampleEntry);

}  // namespace quilltest
