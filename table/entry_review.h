// What the entry dialog's commit would change in an entry, field by field,
// with the reason in words. The CSV import and the list check both judge
// entries by it, so "what the editor could have written" has one definition.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "channel_table.h"
#include "message.h"

namespace quill {

using EntryCells = std::array<std::string, kColumnCount>;

struct FieldChange {
  int column;
  Message reason;
};

// The context of the entry rules' reasons in the translation template.
inline constexpr const char* kEntryRuleTexts = "EntryRules";

struct EntryReview {
  bool kept = false;  // false: the commit clears the entry (the one change names Freq)
  EntryCells cells;   // the entry as the commit writes it; empty when not kept
  // Changes that reach the list file, and words replaced by the one the
  // dialog would show; "5" stored as "5.0" or an empty FEC cell that the file
  // holds as 1/2 anyway are no change.
  std::vector<FieldChange> changes;
};

EntryReview reviewEntry(const EntryCells& cells);

EntryCells memoryCells(const ChannelTable& table, int memory);

}  // namespace quill
