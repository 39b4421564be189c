/*
 * Stores the cells and passes each change of a memory to the listener through changed(), always
 * after the cells are written, so the listener reads the new texts. Single writes report even when
 * the text stays the same, while assignments compare whole memories first.
 */
#include "channel_table.h"

#include "leading_number.h"

namespace quill {

// kColumnHeaders and kColumnWidths are views of kColumns (column_description.cpp).

const std::array<const char*, kLnbTypeCount> kLnbTypeNames = {
    "Universal", "9.75",   "10.0",      "10.05",  "10.6", "10.7",    "10.75",
    "11.0",      "11.2",   "11.25",     "11.3",   "11.475", "10.75 Uni", "5.15 C",
    "5.95 C",    "IF",     "DTV",       "DishPro", "Dr SL3SWM", "Dr SL5SWM"};

namespace {
// text() returns a reference, so a number out of range needs a string that outlives the call.
const std::string kEmpty;
bool validMemory(int memory) { return memory >= 0 && memory < kEntryCount; }
bool validColumn(int col) { return col >= 0 && col < kColumnCount; }
}  // namespace

const std::string& ChannelTable::text(int memory, int col) const {
  return validMemory(memory) && validColumn(col) ? cells_[memory][col] : kEmpty;
}

ChannelTable::ChannelTable(const ChannelTable& other)
    : cells_(other.cells_), description_(other.description_) {}

ChannelTable& ChannelTable::operator=(const ChannelTable& other) {
  if (this == &other) return *this;
  // Set before the loop, so a listener called from it already sees the new description, though
  // later memories still hold their old cells.
  description_ = other.description_;
  for (int m = 0; m < kEntryCount; ++m) {
    if (cells_[m] == other.cells_[m]) continue;
    cells_[m] = other.cells_[m];
    changed(m);
  }
  return *this;
}

ChannelTable::ChannelTable(ChannelTable&& other) noexcept
    : cells_(std::move(other.cells_)), description_(std::move(other.description_)) {}

ChannelTable& ChannelTable::operator=(ChannelTable&& other) {
  if (this == &other) return *this;
  description_ = std::move(other.description_);
  for (int m = 0; m < kEntryCount; ++m) {
    if (cells_[m] == other.cells_[m]) continue;
    // Only memories that differ are moved, so the source keeps the cells of the equal ones.
    cells_[m] = std::move(other.cells_[m]);
    changed(m);
  }
  return *this;
}

void ChannelTable::setText(int memory, int col, std::string value) {
  if (!validMemory(memory) || !validColumn(col)) return;
  cells_[memory][col] = std::move(value);
  changed(memory);
}

void ChannelTable::clearMemory(int memory) {
  if (!validMemory(memory)) return;
  for (auto& c : cells_[memory]) c.clear();
  changed(memory);
}

// Tells the listener 300 times, for empty memories too, and leaves the description alone.
void ChannelTable::clearEntries() {
  for (int m = 0; m < kEntryCount; ++m) clearMemory(m);
}

void ChannelTable::copyMemory(int from, int to) {
  if (!validMemory(from) || !validMemory(to)) return;
  cells_[to] = cells_[from];
  changed(to);
}

// Only the Freq cell decides: a memory with just a name counts as free.
bool ChannelTable::memoryInUse(int memory) const {
  return validMemory(memory) && leadingInt(cells_[memory][ColFreq]) != 0;
}

int ChannelTable::entriesInUseCount() const {
  int count = 0;
  for (int m = 0; m < kEntryCount; ++m) count += memoryInUse(m) ? 1 : 0;
  return count;
}

void ChannelTable::changed(int memory) const {
  // Calling an empty std::function would throw, and a table may have no listener.
  if (listener_) listener_(memory);
}

}  // namespace quill
