// Adding transponders to the channel list: after the last entry in use,
// skipping those the list (or the batch) holds already.
#pragma once

#include <string>
#include <vector>

#include "channel_table.h"
#include "transponder.h"

namespace quill {

// Two transponders are the same when position and polarisation match and
// the frequencies are at most this far apart (MHz).
constexpr int kSameTransponderMHz = 2;

enum class AddKind {
  Added,    // now in `memory`
  Skipped,  // `memory` holds it already
  Refused,  // the list cannot hold it: `reason`
  Full,     // it could be held, but no memory is left: `reason`
};

struct AddOutcome {
  AddKind kind = AddKind::Refused;
  int memory = -1;  // 0 to 299 for Added and Skipped
  std::string reason;
};

extern const char* const kListFullText;  // "the list is full"

// One outcome per transponder, in order. The table changes only by the
// entries added.
std::vector<AddOutcome> addTransponders(ChannelTable& table, const std::vector<Transponder>& transponders);

// "added as memory 5", "skipped: memory 3 holds it", "refused: ..."
std::string describeOutcome(const AddOutcome& outcome);

struct AddSummary {
  int added = 0, skipped = 0, refused = 0, full = 0;
  // Every transponder the list can hold is in it now (added or there already).
  bool complete() const { return full == 0 && added + skipped > 0; }
};
AddSummary summarize(const std::vector<AddOutcome>& outcomes);

}  // namespace quill
