// Editing commands on several entries at once: move, sort, set one field,
// delete, copy, paste, find. Each takes the table and the selected memories
// and returns the whole table as the command leaves it, with the memories
// selected afterwards, so that the caller applies it as one step of the edit
// history and then saves (the save closes the gaps between entries in use).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "column_description.h"
#include "csv_list.h"

namespace quill {

// Memory numbers 0 to 299, rising, each once.
using Selection = std::vector<int>;

// Sorted, without repeats and without numbers outside 0..299.
Selection normalizedSelection(Selection memories);

struct ListEdit {
  ChannelTable table;  // the 300 memories and the description; no change listener
  Selection selection;
  bool changed = false;  // false: table and selection are the ones given
};

// Copies what differs into `table` (the grid's, with its listener), memory by memory.
void applyListEdit(const ListEdit& edit, ChannelTable& table);

// Where the selected entries in use stand once the save has closed the gaps
// before them.
Selection compactedSelection(const ChannelTable& table, const Selection& selection);

// One memory up (or down); each entry passed over takes the place the moved
// ones left. Nothing moves when a selected entry stands at the first memory
// (or at or after the last entry in use).
ListEdit moveUp(const ChannelTable& table, const Selection& selection);
ListEdit moveDown(const ChannelTable& table, const Selection& selection);

// The selected entries, in their order, as one block whose first entry stands
// at `memory`; the others close up around it. A block that would reach past
// the last entry in use (or past memory 299) stands right after it instead,
// where the save would put it anyway.
ListEdit moveToMemory(const ChannelTable& table, const Selection& selection, int memory);

// Drag and drop: the block lands in the gap before memory `gap` (0 to 300,
// 300 after the last memory), counted as the table stands before the move.
ListEdit moveToGap(const ChannelTable& table, const Selection& selection, int gap);

// Sorts the selected entries in use when two or more are selected, otherwise
// every entry in use, among the memories they hold; stable, so ties keep
// their order. Name ignores case; Freq and SR compare numbers; H/V and DiSEqC
// follow the dialog's order (V, H, R, L, V21 ... L21; No, 1 to 4); Position
// runs from west to east (a signed longitude, W negative); DVB before DSS.
ListEdit sortEntries(const ChannelTable& table, const Selection& selection, SortKey key,
                     bool descending);

// One field (EntryField), written into every selected entry in use by the
// entry dialog's rules, the other cells untouched.
struct FieldValue {
  int choice = 0;    // index into the field's word list (the LNB type list, -1 for none)
  std::string text;  // symbol rate or position as typed
  bool east = true;  // with the position

  static FieldValue chosen(int index) { return {index, {}, true}; }
  static FieldValue typed(std::string text, bool east = true) { return {0, std::move(text), east}; }
};
// A typed field that is no plain number changes nothing.
ListEdit setField(const ChannelTable& table, const Selection& selection, EntryField field,
                  const FieldValue& value);

// A typed symbol rate or position as the entry rules store it. Only a plain
// number is taken ("27500", "-19.2"): "abc" or "19,2" would quietly become 0
// or 19.0.
struct TypedValue {
  bool number = false;   // false: refused
  std::string stored;    // the cell text every entry gets
  bool changed = false;  // the rules changed the number, not just its spelling ("13" as "13.0")
};
TypedValue typedValue(EntryField field, std::string_view text);

// How many of the selected entries a field set writes: those in use.
int selectedInUse(const ChannelTable& table, const Selection& selection);

// The memory of the entry in use that an empty entry inserted at `memory`
// pushes off the end of the list, or -1 when the last memory is free.
int insertPushesOut(const ChannelTable& table, int memory);

// The selected entries go; the entries behind them close up and the last
// memories become empty, as the single Delete does. The selection is then the
// first memory that was selected.
ListEdit deleteEntries(const ChannelTable& table, const Selection& selection);

// The selected entries in use as TAB-separated text with the CSV export's
// header row (Memory and the 13 grid headers).
std::string copyEntries(const ChannelTable& table, const Selection& selection);

struct PasteEdit {
  CsvImport rows;      // what was read of the text, with its report
  ListEdit edit;
  int pushedOut = 0;   // entries in use that no longer fit below memory 299
  // Applies without a question: nothing left out, changed or pushed out.
  bool clean() const { return rows.clean() && rows.changedValues == 0 && pushedOut == 0; }
};

// Reads pasted text (TAB or CSV, with or without the header row) by the CSV
// import's rules and inserts its entries at `memory`, before the entry there.
// Entries in use behind it move down; memories not in use give way first, so
// only what does not fit into the 300 memories is pushed out. The pasted
// entries are selected afterwards.
PasteEdit pasteEntries(const ChannelTable& table, std::string_view text, int memory,
                       CsvEncoding encoding = CsvEncoding::Detect);

// Memories of the entries in use whose Name or Freq holds the text, ignoring
// case, in memory order. An empty text matches nothing.
std::vector<int> findEntries(const ChannelTable& table, std::string_view text);

}  // namespace quill
