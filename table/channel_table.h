// The 300 tuning memories as cell texts, plus the list description.
// Memories are numbered 0 to 299, as the files, the CSV and the user see them;
// the column headers are kColumnHeaders, not part of the table.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace quill {

constexpr int kEntryCount = 300;
constexpr int kColumnCount = 13;
constexpr int kLnbTypeCount = 20;

// Grid column order.
enum Column : int {
  ColName = 0,
  ColFreq = 1,
  ColSR = 2,
  ColHV = 3,
  ColFEC = 4,
  ColTSID = 5,
  ColONID = 6,
  ColPos = 7,
  ColEW = 8,
  ColDiSEqC = 9,
  Col22KHz = 10,
  ColLnbType = 11,
  ColSystem = 12,
};

extern const std::array<const char*, kColumnCount> kColumnHeaders;
// Design widths at 120 pixels per inch.
extern const std::array<int, kColumnCount> kColumnWidths;
extern const std::array<const char*, kLnbTypeCount> kLnbTypeNames;

class ChannelTable {
 public:
  // Called with the memory whose cells changed.
  using ChangeListener = std::function<void(int memory)>;

  ChannelTable() = default;
  // A copy is a table of its own: whoever listens to the original does not
  // hear of the copy's changes. An assignment keeps the target's listener and
  // tells it of every memory that differs.
  ChannelTable(const ChannelTable& other);
  ChannelTable& operator=(const ChannelTable& other);
  // The same for a table that is done with: its cells are taken, not copied.
  ChannelTable(ChannelTable&& other) noexcept;
  ChannelTable& operator=(ChannelTable&& other);

  // Every `memory` below is 0 to 299; memories or columns (0 to 12) outside
  // that read as empty and ignore writes.
  const std::string& text(int memory, int col) const;
  void setText(int memory, int col, std::string value);

  void clearMemory(int memory);
  void clearEntries();  // all 300 memories
  void copyMemory(int from, int to);

  // Freq cell begins with a decimal number other than 0.
  bool memoryInUse(int memory) const;
  int entriesInUseCount() const;

  const std::string& description() const { return description_; }
  void setDescription(std::string text) { description_ = std::move(text); }

  // One listener at a time: the list document, which turns changes into signals.
  void setChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

 private:
  void changed(int memory) const;

  std::array<std::array<std::string, kColumnCount>, kEntryCount> cells_;
  std::string description_;
  ChangeListener listener_;
};

}  // namespace quill
