// Adding transponders to the channel list: after the last entry in use,
// skipping those the list holds already and those the batch repeats.
#pragma once

#include <string>
#include <vector>

#include "channel_table.h"
#include "message.h"
#include "transponder.h"

namespace quill {

// Two transponders are the same when position and polarisation match and
// the frequencies are at most this far apart (MHz).
constexpr int kSameTransponderMHz = 2;

enum class AddKind {
  Added,     // now in `memory`
  Skipped,   // `memory` held it before the batch
  Repeated,  // the same transponder as one earlier in the batch (`repeatOf`),
             // as when two tables of a position both hold it
  Refused,   // the list cannot hold it: `reason`
  Full,      // it could be held, but no memory is left: `reason`
};

struct AddOutcome {
  AddKind kind = AddKind::Refused;
  int memory = -1;  // 0 to 299 for Added and Skipped
  Message reason;
  std::string repeatOf;  // for Repeated: where the earlier one comes from ("Astra-19.2E:12")
};

extern const char* const kListFullText;  // "the list is full"

// One outcome per transponder, in order. The table changes only by the
// entries added.
std::vector<AddOutcome> addTransponders(ChannelTable& table, const std::vector<Transponder>& transponders);

// "added as memory 5", "skipped: memory 3 holds it", "skipped: the same
// transponder as Astra-19.2E:12", "refused: ..."
Message outcomeMessage(const AddOutcome& outcome);
std::string describeOutcome(const AddOutcome& outcome);  // in English

// "refused: " and why.
Message refusalMessage(Message reason);

struct AddSummary {
  int added = 0, skipped = 0, repeated = 0, refused = 0, full = 0;
  // Every transponder the list can hold is in it now (added or there already).
  bool complete() const { return full == 0 && added + skipped > 0; }
};
AddSummary summarize(const std::vector<AddOutcome>& outcomes);

}  // namespace quill
