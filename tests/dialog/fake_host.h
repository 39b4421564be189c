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
#include "entry_review.h"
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
  int currentMemory() const override { return current_; }
  void setCurrentMemory(int memory) override {
    current_ = memory;
    memoryMoves.push_back(memory);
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
  bool confirmPushOut(int memory) override {
    pushOutQuestions.push_back(memory);
    return answerOk;
  }

  const std::string& path() const { return path_; }

  std::string caption;
  std::vector<int> memoryMoves;
  int saves = 0;
  int questions = 0;
  std::vector<int> pushOutQuestions;  // the memories asked about
  bool answerOk = true;

 private:
  std::string path_;
  quill::ChannelTable table_;
  int current_ = 0;
};

using Entry = std::array<std::string, quill::kColumnCount>;

class DialogFixture : public ::testing::Test {
 protected:
  void putEntry(int memory, const Entry& cells) {
    for (int c = 0; c < quill::kColumnCount; ++c) host.table().setText(memory, c, cells[c]);
  }
  Entry entryAt(int memory) { return quill::memoryCells(host.table(), memory); }
  // Opens the memory as a double click would: it becomes current first.
  void open(int memory) {
    host.setCurrentMemory(memory);
    form.showEntry(memory);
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
