#include "entry_review.h"

#include "column_description.h"
#include "entry_form.h"
#include "leading_number.h"
#include "list_writer.h"

namespace quill {

namespace {

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// Whether the text starts with a number as leadingInt reads it.
bool hasNumber(const std::string& text) {
  std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
  if (i != std::string::npos && (text[i] == '+' || text[i] == '-')) ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

std::string numberReason(const std::string& raw, int32_t limit, const char* what) {
  if (!hasNumber(raw)) return quoted(raw) + " is no number";
  if (leadingInt(raw) > limit)
    return std::string(what) + " " + std::to_string(leadingInt(raw)) + " is above " +
           std::to_string(limit);
  return quoted(raw) + " is not a plain whole number";
}

std::string reasonFor(int col, const std::string& raw, const std::string& stored) {
  const EntryRule rule = kColumns[col].rule;
  if (raw.empty() && rule != EntryRule::Frequency) return "empty, stored as " + quoted(stored);
  switch (rule) {
    case EntryRule::Frequency:
      if (!hasNumber(raw)) return raw.empty() ? "no frequency" : quoted(raw) + " is no number";
      if (leadingInt(raw) < kMinFrequency)
        return std::to_string(leadingInt(raw)) + " MHz is below " + std::to_string(kMinFrequency);
      return quoted(raw) + " is not a plain whole number";
    case EntryRule::Name:
      if (raw.size() > kNameChars)
        return "longer than " + std::to_string(kNameChars) + " characters, cut to " +
               quoted(stored);
      break;
    case EntryRule::SymbolRate:
      return numberReason(raw, kMaxSymbolRate, "symbol rate");
    case EntryRule::StreamId:
      return numberReason(raw, kMaxStreamId, kColumns[col].header);
    case EntryRule::Position:
      if (leadingFloat(raw) > kMaxPosition) return "position " + quoted(raw) + " is above 200.0";
      return "position " + quoted(raw) + " is out of range";
    case EntryRule::Polarisation:
      return quoted(raw) + " is no polarisation (V, H, R, L, V21, H21, R21, L21)";
    case EntryRule::Fec:
      return quoted(raw) + " is no FEC rate (1/2, 2/3, 3/4, 5/6, 6/7, 7/8)";
    case EntryRule::EastWest:
      return quoted(raw) + " is neither E nor W";
    case EntryRule::Diseqc:
      return quoted(raw) + " is no DiSEqC input (No, 1 to 4)";
    case EntryRule::Tone:
      return quoted(raw) + " is not LNB, Off or On";
    case EntryRule::LnbType:
      return quoted(raw) + " is no LNB type (0 to " + std::to_string(kLnbTypeCount - 1) + ")";
    case EntryRule::System:
      return quoted(raw) + " is neither DVB nor DSS";
  }
  return quoted(raw) + " is stored as " + quoted(stored);
}

void putMemory(ChannelTable& table, int memory, const EntryCells& cells) {
  for (int c = 0; c < kColumnCount; ++c) table.setText(memory, c, cells[c]);
}

}  // namespace

EntryCells memoryCells(const ChannelTable& table, int memory) {
  EntryCells cells;
  for (int c = 0; c < kColumnCount; ++c) cells[c] = table.text(memory, c);
  return cells;
}

EntryReview reviewEntry(const EntryCells& cells) {
  EntryReview review;
  // An entry the commit clears needs no scratch table: a file can hold a
  // million of them.
  if (!commitKeeps(cells[ColFreq])) {
    review.changes.push_back({ColFreq, reasonFor(ColFreq, cells[ColFreq], "")});
    return review;
  }
  ChannelTable scratch;
  putMemory(scratch, 0, cells);
  putMemory(scratch, 1, cells);
  review.kept = commitToMemory(scratch, 1, fieldsFromMemory(scratch, 0));
  review.cells = memoryCells(scratch, 1);
  // A column changed when putting its raw text back changes the file line,
  // or when a word the file would not keep ("on" for On) was replaced.
  const std::string stored = entryLine(scratch, 1);
  for (int c = 0; c < kColumnCount; ++c) {
    putMemory(scratch, 2, review.cells);
    scratch.setText(2, c, cells[c]);
    const bool word = kColumns[c].cellWords == CellWords::Word;
    if (entryLine(scratch, 2) != stored ||
        (word && !cells[c].empty() && cells[c] != review.cells[c]))
      review.changes.push_back({c, reasonFor(c, cells[c], review.cells[c])});
  }
  return review;
}

}  // namespace quill
