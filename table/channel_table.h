// The 300 tuning memories as cell texts, plus the list description.
// Row 0 holds the column headers; entry m lives in row m + 1.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace quill {

constexpr int kEntryCount = 300;
constexpr int kRowCount = kEntryCount + 1;  // with the header row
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
  // Called with the row whose cells changed (0 to 300).
  using ChangeListener = std::function<void(int row)>;

  ChannelTable();
  // A copy is a table of its own: whoever listens to the original does not
  // hear of the copy's changes. An assignment keeps the target's listener and
  // tells it of every row that differs.
  ChannelTable(const ChannelTable& other);
  ChannelTable& operator=(const ChannelTable& other);

  // Rows outside 0..300 or columns outside 0..12 read as empty and ignore writes.
  const std::string& cell(int col, int row) const;
  void setCell(int col, int row, std::string text);

  void clearRow(int row);
  void clearEntries();  // rows 1 to 300
  void copyRow(int from, int to);

  // Freq cell begins with a decimal number other than 0.
  bool entryInUse(int row) const;
  int entriesInUseCount() const;

  const std::string& description() const { return description_; }
  void setDescription(std::string text) { description_ = std::move(text); }

  // One listener at a time: the list document, which turns changes into signals.
  void setChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

 private:
  void changed(int row) const;

  std::array<std::array<std::string, kColumnCount>, kRowCount> cells_;
  std::string description_;
  ChangeListener listener_;
};

}  // namespace quill
