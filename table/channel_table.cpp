#include "channel_table.h"

#include "leading_number.h"

namespace quill {

// kColumnHeaders and kColumnWidths are views of kColumns (column_description.cpp).

const std::array<const char*, kLnbTypeCount> kLnbTypeNames = {
    "Universal", "9.75",   "10.0",      "10.05",  "10.6", "10.7",    "10.75",
    "11.0",      "11.2",   "11.25",     "11.3",   "11.475", "10.75 Uni", "5.15 C",
    "5.95 C",    "IF",     "DTV",       "DishPro", "Dr SL3SWM", "Dr SL5SWM"};

namespace {
const std::string kEmpty;
bool validCell(int col, int row) {
  return col >= 0 && col < kColumnCount && row >= 0 && row < kRowCount;
}
}  // namespace

ChannelTable::ChannelTable() {
  for (int c = 0; c < kColumnCount; ++c) cells_[0][c] = kColumnHeaders[c];
}

ChannelTable::ChannelTable(const ChannelTable& other)
    : cells_(other.cells_), description_(other.description_) {}

ChannelTable& ChannelTable::operator=(const ChannelTable& other) {
  if (this == &other) return *this;
  description_ = other.description_;
  for (int r = 0; r < kRowCount; ++r) {
    if (cells_[r] == other.cells_[r]) continue;
    cells_[r] = other.cells_[r];
    changed(r);
  }
  return *this;
}

const std::string& ChannelTable::cell(int col, int row) const {
  return validCell(col, row) ? cells_[row][col] : kEmpty;
}

void ChannelTable::setCell(int col, int row, std::string text) {
  if (!validCell(col, row)) return;
  cells_[row][col] = std::move(text);
  changed(row);
}

void ChannelTable::clearRow(int row) {
  if (row < 1 || row >= kRowCount) return;
  for (auto& c : cells_[row]) c.clear();
  changed(row);
}

void ChannelTable::clearEntries() {
  for (int r = 1; r < kRowCount; ++r) clearRow(r);
}

void ChannelTable::copyRow(int from, int to) {
  if (from < 1 || from >= kRowCount || to < 1 || to >= kRowCount) return;
  cells_[to] = cells_[from];
  changed(to);
}

bool ChannelTable::entryInUse(int row) const {
  if (row < 1 || row >= kRowCount) return false;
  return leadingInt(cells_[row][ColFreq]) != 0;
}

int ChannelTable::entriesInUseCount() const {
  int count = 0;
  for (int r = 1; r < kRowCount; ++r) count += entryInUse(r) ? 1 : 0;
  return count;
}

void ChannelTable::changed(int row) const {
  if (listener_) listener_(row);
}

}  // namespace quill
