/*
 * Turns a table and a selection into a complete new table for each command on several entries. The
 * commands that change entries gather rows of cells, one per memory, rearrange or rewrite them,
 * and hand them to edited(), which builds the result and finds out whether any text differs. The
 * given table stays untouched until applyListEdit copies a result back into it. Commands normalise
 * the selection first, because their walks and binary searches need it sorted and without repeats.
 */
#include "list_edits.h"

#include <algorithm>
#include <cstdint>

#include "cell_text.h"
#include "entry_form.h"
#include "entry_review.h"
#include "leading_number.h"

namespace quill {

namespace {

using Rows = std::vector<EntryCells>;  // memory 0 first

Rows rowsOf(const ChannelTable& table) {
  Rows rows;
  rows.reserve(kEntryCount);
  for (int m = 0; m < kEntryCount; ++m) rows.push_back(memoryCells(table, m));
  return rows;
}

bool inUse(const ChannelTable& table, int memory) { return table.memoryInUse(memory); }

// `rows` may be short (the rest is empty) but not longer than the table.
ListEdit edited(const ChannelTable& table, const Rows& rows, const Selection& selection) {
  ListEdit edit;
  edit.table.setDescription(table.description());
  for (int m = 0; m < kEntryCount; ++m) {
    if (m >= static_cast<int>(rows.size())) {
      // The new table starts empty, so a short row list needs no clearing here; only a memory that
      // held text before counts as a change. Deleting one entry leaves 299 rows, and memory 299
      // then takes this path.
      edit.changed = edit.changed || memoryCells(table, m) != EntryCells{};
      continue;
    }
    for (int c = 0; c < kColumnCount; ++c) {
      edit.changed = edit.changed || table.text(m, c) != rows[m][c];
      edit.table.setText(m, c, rows[m][c]);
    }
  }
  edit.selection = normalizedSelection(selection);
  return edit;
}

// Passing the table's own rows through edited() gives a refused command the same kind of result as
// any other: a full copy, a normalised selection and `changed` false.
ListEdit unchanged(const ChannelTable& table, const Selection& selection) {
  return edited(table, rowsOf(table), selection);
}

int lastInUse(const ChannelTable& table) {
  for (int m = kEntryCount - 1; m >= 0; --m)
    if (inUse(table, m)) return m;
  return -1;
}

// The block of selected rows put back into the others at `target`, clamped
// to right after the last entry in use among the others.
ListEdit placeBlock(const ChannelTable& table, const Selection& given, int target) {
  const Selection selection = normalizedSelection(given);
  if (selection.empty()) return unchanged(table, given);
  Rows block, rest;
  int end = 0;  // just after the last entry in use in `rest`
  // Walks the memories and the sorted selection side by side. `s` stands at the next selected
  // memory, so each row lands in exactly one of the two lists and both keep their order.
  for (int m = 0, s = 0; m < kEntryCount; ++m) {
    if (s < static_cast<int>(selection.size()) && selection[s] == m) {
      block.push_back(memoryCells(table, m));
      ++s;
      continue;
    }
    rest.push_back(memoryCells(table, m));
    if (inUse(table, m)) end = static_cast<int>(rest.size());
  }
  // `target` counts rows of `rest`, not memories of the table. With 0 to 4 in use and 1 and 2
  // selected, `rest` has three rows in use and `end` is 3, so a target of 10 becomes 3 and the
  // block stands at 3 and 4.
  target = std::clamp(target, 0, end);
  rest.insert(rest.begin() + target, block.begin(), block.end());
  Selection after;
  for (int k = 0; k < static_cast<int>(block.size()); ++k) after.push_back(target + k);
  return edited(table, rest, after);
}

// The text decides only between equal numbers. sortValue fills one of the two and leaves the other
// at its default, so a single comparison serves words and numbers alike.
struct SortValue {
  int64_t number = 0;
  std::string text;
  bool operator<(const SortValue& o) const {
    return number != o.number ? number < o.number : text < o.text;
  }
};

SortValue sortValue(const ChannelTable& table, int memory, SortKey key) {
  // The choice columns read as the entry dialog reads them.
  const EntryFields f = fieldsFromMemory(table, memory);
  switch (key) {
    case SortKey::Name:
      return {0, lowered(table.text(memory, ColName))};
    case SortKey::Freq:
      return {leadingInt(table.text(memory, ColFreq)), {}};
    case SortKey::SR:
      return {leadingInt(table.text(memory, ColSR)), {}};
    case SortKey::Polarisation:
      return {f.polarisation, {}};
    case SortKey::Position:
      // West counts as negative: 19.2 E gives 192 and 30.0 W gives -300, so the western one sorts
      // first.
      return {int64_t{positionTenths(table.text(memory, ColPos))} * (f.east ? 1 : -1), {}};
    case SortKey::DiSEqC:
      return {f.diseqc, {}};
    case SortKey::System:
      return {f.dss ? 1 : 0, {}};
  }
  return {};
}

void setValue(EntryFields& f, EntryField field, const FieldValue& v) {
  switch (field) {
    case EntryField::DiSEqC: f.diseqc = v.choice; break;
    case EntryField::Tone22kHz: f.tone = v.choice; break;
    case EntryField::LnbType: f.lnbType = v.choice; break;
    // 1 is the index of "DSS" in kSystemTexts.
    case EntryField::System: f.dss = v.choice == 1; break;
    case EntryField::Position:
      f.pos = v.text;
      f.east = v.east;
      break;
    case EntryField::SymbolRate: f.sr = v.text; break;
    case EntryField::Fec: f.fec = v.choice; break;
    case EntryField::Polarisation: f.polarisation = v.choice; break;
  }
}

bool isTyped(EntryField field) {
  return field == EntryField::Position || field == EntryField::SymbolRate;
}

// Blanks around, a sign, digits, and with `fraction` a point and more digits.
bool plainNumber(std::string_view text, bool fraction) {
  const auto first = text.find_first_not_of(" \t");
  // Text of nothing but blanks ends here, so the cut text below has a first character for the sign
  // test.
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  std::size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digits = true;
    } else if (text[i] == '.' && fraction && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // A lone sign or point has no digit and is refused, while "5." and ".5" pass when `fraction` is
  // set.
  return digits;
}

}  // namespace

Selection normalizedSelection(Selection memories) {
  memories.erase(std::remove_if(memories.begin(), memories.end(),
                                [](int m) { return m < 0 || m >= kEntryCount; }),
                 memories.end());
  // Sorting has to come before std::unique, which drops only neighbouring repeats: {7, -1, 3, 7}
  // ends as {3, 7}.
  std::sort(memories.begin(), memories.end());
  memories.erase(std::unique(memories.begin(), memories.end()), memories.end());
  return memories;
}

void applyListEdit(const ListEdit& edit, ChannelTable& table) {
  for (int m = 0; m < kEntryCount; ++m)
    for (int c = 0; c < kColumnCount; ++c)
      if (table.text(m, c) != edit.table.text(m, c)) table.setText(m, c, edit.table.text(m, c));
  if (table.description() != edit.table.description())
    table.setDescription(edit.table.description());
}

// Expects a selection already sorted and without repeats, since the walk waits for `m` to reach
// selection[s]. Selected memories not in use drop out. With 0, 2 and 5 in use and {2, 3, 5}
// selected, the result is {1, 2}.
Selection compactedSelection(const ChannelTable& table, const Selection& selection) {
  Selection after;
  int before = 0;  // entries in use before memory m
  for (int m = 0, s = 0; m < kEntryCount && s < static_cast<int>(selection.size()); ++m) {
    if (selection[s] == m) {
      if (inUse(table, m)) after.push_back(before);
      ++s;
    }
    if (inUse(table, m)) ++before;
  }
  return after;
}

ListEdit moveUp(const ChannelTable& table, const Selection& given) {
  const Selection selection = normalizedSelection(given);
  // In a sorted selection front() is the lowest memory, so this test alone keeps m - 1 from going
  // below 0.
  if (selection.empty() || selection.front() == 0) return unchanged(table, given);
  Rows rows = rowsOf(table);
  Selection after;
  // Each swap hands the row passed over on to the next one, which needs rising order. With {3, 4}
  // selected, 2 and 3 swap, then 3 and 4: the old row 2 ends at 4 and the pair stands at 2 and 3.
  for (int m : selection) {
    std::swap(rows[m - 1], rows[m]);
    after.push_back(m - 1);
  }
  return edited(table, rows, after);
}

ListEdit moveDown(const ChannelTable& table, const Selection& given) {
  const Selection selection = normalizedSelection(given);
  // lastInUse is -1 for a table without entries, which stops any move here. Past this test back()
  // is below 299 at most, so *m + 1 stays inside the rows.
  if (selection.empty() || selection.back() >= lastInUse(table)) return unchanged(table, given);
  Rows rows = rowsOf(table);
  Selection after;
  // Runs from the highest memory down. In rising order {3, 4} would carry row 3 to 4 and then on
  // to 5, leaving row 4 behind. `after` comes out falling, and edited() sorts it.
  for (auto m = selection.rbegin(); m != selection.rend(); ++m) {
    std::swap(rows[*m], rows[*m + 1]);
    after.push_back(*m + 1);
  }
  return edited(table, rows, after);
}

ListEdit moveToMemory(const ChannelTable& table, const Selection& selection, int memory) {
  return placeBlock(table, selection, memory);
}

ListEdit moveToGap(const ChannelTable& table, const Selection& given, int gap) {
  const Selection selection = normalizedSelection(given);
  // Selected rows before the gap are taken out first, so the gap moves up by their number.
  // Dropping {1, 2} into gap 5 gives target 3, with the old rows 0, 3 and 4 before the block.
  const auto before = std::lower_bound(selection.begin(), selection.end(), gap) - selection.begin();
  return placeBlock(table, selection, gap - static_cast<int>(before));
}

ListEdit sortEntries(const ChannelTable& table, const Selection& given, SortKey key,
                     bool descending) {
  const Selection selection = normalizedSelection(given);
  std::vector<int> slots;
  for (int m = 0; m < kEntryCount; ++m)
    if (inUse(table, m) && (selection.size() < 2 ||
                            std::binary_search(selection.begin(), selection.end(), m)))
      slots.push_back(m);
  std::vector<std::pair<SortValue, int>> order;
  for (int m : slots) order.push_back({sortValue(table, m, key), m});
  // Descending order swaps the operands instead of negating the result. A negated comparison would
  // put equal keys before each other, which std::stable_sort does not allow.
  std::stable_sort(order.begin(), order.end(), [descending](const auto& a, const auto& b) {
    return descending ? b.first < a.first : a.first < b.first;
  });
  // Cells are read from `table` and written to the copy, so a slot overwritten early can still be
  // a source later. Memories that take no part keep their rows.
  Rows rows = rowsOf(table);
  for (std::size_t i = 0; i < slots.size(); ++i)
    rows[slots[i]] = memoryCells(table, order[i].second);
  return edited(table, rows, selection);
}

ListEdit setField(const ChannelTable& table, const Selection& given, EntryField field,
                  const FieldValue& value) {
  const Selection selection = normalizedSelection(given);
  if (isTyped(field) && !typedValue(field, value.text).number) return unchanged(table, given);
  Rows rows = rowsOf(table);
  const std::vector<int> columns = columnsSetBy(field);
  // A workbench of one memory: each entry is laid into memory 0, read, changed and committed
  // there, so the dialog's rules apply without touching `table`. Writing all columns first clears
  // out the entry before it.
  ChannelTable scratch;
  for (int m : selection) {
    if (!inUse(table, m)) continue;
    for (int c = 0; c < kColumnCount; ++c) scratch.setText(0, c, rows[m][c]);
    EntryFields f = fieldsFromMemory(scratch, 0);
    setValue(f, field, value);
    // Only the field's own cells are taken: the frequency just has to let
    // the commit write them.
    if (!commitKeeps(f.freq)) f.freq = std::to_string(kMinFrequency);
    commitToMemory(scratch, 0, f);
    for (int c : columns) rows[m][c] = scratch.text(0, c);
  }
  return edited(table, rows, selection);
}

// Commits the text to a scratch entry, as setField does, and reads the cell back, so the storing
// rules are not repeated here.
TypedValue typedValue(EntryField field, std::string_view text) {
  TypedValue value;
  if (!isTyped(field)) return value;
  const bool position = field == EntryField::Position;
  value.number = plainNumber(text, position);
  if (!value.number) return value;
  ChannelTable scratch;
  EntryFields f;
  f.freq = std::to_string(kMinFrequency);
  (position ? f.pos : f.sr) = std::string(text);
  commitToMemory(scratch, 0, f);
  value.stored = scratch.text(0, position ? ColPos : ColSR);
  value.changed = position ? leadingFloat(value.stored) != leadingFloat(text)
                           : leadingInt(value.stored) != leadingInt(text);
  return value;
}

int selectedInUse(const ChannelTable& table, const Selection& given) {
  int count = 0;
  for (int m : normalizedSelection(given))
    if (inUse(table, m)) ++count;
  return count;
}

int insertPushesOut(const ChannelTable& table, int memory) {
  const int last = kEntryCount - 1;
  // An insertion moves the rows behind it down by one, so wherever it happens only the entry in
  // the last memory can fall off.
  return memory >= 0 && memory <= last && inUse(table, last) ? last : -1;
}

ListEdit deleteEntries(const ChannelTable& table, const Selection& given) {
  const Selection selection = normalizedSelection(given);
  if (selection.empty()) return unchanged(table, given);
  Rows rest;
  for (int m = 0; m < kEntryCount; ++m)
    if (!std::binary_search(selection.begin(), selection.end(), m))
      rest.push_back(memoryCells(table, m));
  return edited(table, rest, {selection.front()});
}

std::string copyEntries(const ChannelTable& table, const Selection& selection) {
  return exportRows(table, normalizedSelection(selection), '\t');
}

PasteEdit pasteEntries(const ChannelTable& table, std::string_view text, int memory,
                       CsvEncoding encoding) {
  PasteEdit paste;
  paste.rows = importPastedRows(text, encoding);
  const int at = std::clamp(memory, 0, kEntryCount - 1);
  // The import's report still goes back to the caller, with the table as it was and the clamped
  // memory selected.
  if (!paste.rows.readable() || paste.rows.entries == 0) {
    paste.edit = unchanged(table, {at});
    return paste;
  }
  // Three stretches follow one another: the memories before `at` with their gaps, so the block
  // starts at `at`; the pasted entries in use; then the old entries from `at` on, without gaps.
  Rows rows;
  for (int m = 0; m < at; ++m) rows.push_back(memoryCells(table, m));
  for (int m = 0; m < kEntryCount; ++m)
    if (paste.rows.table.memoryInUse(m)) rows.push_back(memoryCells(paste.rows.table, m));
  int pastedEnd = static_cast<int>(rows.size());
  for (int m = at; m < kEntryCount; ++m)
    if (inUse(table, m)) rows.push_back(memoryCells(table, m));
  // Memories not in use before the paste give way too, nearest first, before
  // any entry falls off the end.
  int start = at;
  // Going towards memory 0 keeps the rows still to be tested in line with the table's memories
  // after an erase. Each erased row lies before the block, so both its ends shift. With only
  // memory 1 free, pasting one entry at 3 makes 301 rows; row 1 goes and the block starts at 2.
  for (int m = at - 1; m >= 0 && rows.size() > static_cast<std::size_t>(kEntryCount); --m) {
    if (inUse(table, m)) continue;
    rows.erase(rows.begin() + m);
    --start;
    --pastedEnd;
  }
  if (rows.size() > static_cast<std::size_t>(kEntryCount)) {
    paste.pushedOut = static_cast<int>(rows.size()) - kEntryCount;
    rows.resize(kEntryCount);
  }
  Selection pasted;
  // A long paste may itself run past memory 299; the part cut off is not selected.
  for (int m = start; m < std::min(pastedEnd, kEntryCount); ++m) pasted.push_back(m);
  paste.edit = edited(table, rows, pasted);
  return paste;
}

std::vector<int> findEntries(const ChannelTable& table, std::string_view text) {
  std::vector<int> found;
  // std::string::find reports an empty text at position 0, so without this test every entry in use
  // would match.
  if (text.empty()) return found;
  const std::string wanted = lowered(text);
  for (int m = 0; m < kEntryCount; ++m) {
    if (!inUse(table, m)) continue;
    if (lowered(table.text(m, ColName)).find(wanted) != std::string::npos ||
        lowered(table.text(m, ColFreq)).find(wanted) != std::string::npos)
      found.push_back(m);
  }
  return found;
}

}  // namespace quill
