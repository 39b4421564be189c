#include "entry_review.h"

#include "column_description.h"
#include "entry_form.h"
#include "leading_number.h"
#include "list_writer.h"

namespace quill {

namespace {

Message ruleText(const char* format) { return Message(kEntryRuleTexts, format); }

// A grid header inside a reason reads as the grid shows it.
Message headerText(int column) { return Message(kColumnTexts, kColumns[column].header); }

// Whether the text starts with a number as leadingInt reads it.
bool hasNumber(const std::string& text) {
  std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
  if (i != std::string::npos && (text[i] == '+' || text[i] == '-')) ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

Message noNumber(const std::string& raw) {
  return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "'%1' is no number")).arg(raw);
}

Message notWholeNumber(const std::string& raw) {
  return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "'%1' is not a plain whole number")).arg(raw);
}

Message numberReason(int col, const std::string& raw, int32_t limit) {
  if (!hasNumber(raw)) return noNumber(raw);
  if (leadingInt(raw) <= limit) return notWholeNumber(raw);
  const std::string value = std::to_string(leadingInt(raw));
  if (kColumns[col].rule == EntryRule::SymbolRate)
    return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "symbol rate %1 is above %2")).arg(value).arg(std::to_string(limit));
  return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "%1 %2 is above %3"))
      .arg(headerText(col))
      .arg(value)
      .arg(std::to_string(limit));
}

Message reasonFor(int col, const std::string& raw, const std::string& stored) {
  const EntryRule rule = kColumns[col].rule;
  if (raw.empty() && rule != EntryRule::Frequency)
    return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "empty, stored as '%1'")).arg(stored);
  switch (rule) {
    case EntryRule::Frequency:
      if (raw.empty()) return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "no frequency"));
      if (!hasNumber(raw)) return noNumber(raw);
      if (leadingInt(raw) < kMinFrequency)
        return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "%1 MHz is below %2"))
            .arg(std::to_string(leadingInt(raw)))
            .arg(std::to_string(kMinFrequency));
      return notWholeNumber(raw);
    case EntryRule::Name:
      if (raw.size() > kNameChars)
        return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "longer than %1 characters, cut to '%2'"))
            .arg(std::to_string(kNameChars))
            .arg(stored);
      break;
    case EntryRule::SymbolRate:
      return numberReason(col, raw, kMaxSymbolRate);
    case EntryRule::StreamId:
      return numberReason(col, raw, kMaxStreamId);
    case EntryRule::Position:
      if (leadingFloat(raw) > kMaxPosition)
        return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "position '%1' is above 200.0")).arg(raw);
      return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "position '%1' is out of range")).arg(raw);
    case EntryRule::Polarisation:
      return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "'%1' is no polarisation (V, H, R, L, V21, H21, R21, L21)"))
          .arg(raw);
    case EntryRule::Fec:
      return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "'%1' is no FEC rate (1/2, 2/3, 3/4, 5/6, 6/7, 7/8)")).arg(raw);
    case EntryRule::EastWest:
      return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "'%1' is neither E nor W")).arg(raw);
    case EntryRule::Diseqc:
      return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "'%1' is no DiSEqC input (No, 1 to 4)")).arg(raw);
    case EntryRule::Tone:
      return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "'%1' is not LNB, Off or On")).arg(raw);
    case EntryRule::LnbType:
      return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "'%1' is no LNB type (0 to %2)"))
          .arg(raw)
          .arg(std::to_string(kLnbTypeCount - 1));
    case EntryRule::System:
      return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "'%1' is neither DVB nor DSS")).arg(raw);
  }
  return ruleText(QUILL_TRANSLATE_NOOP("EntryRules", "'%1' is stored as '%2'")).arg(raw).arg(stored);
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
