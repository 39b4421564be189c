#include "transponder_import.h"

#include <cstdlib>

#include "leading_number.h"

namespace quill {

const char* const kListFullText = "the list is full";

namespace {

struct Held {
  int frequencyMHz;
  char polarisation;
  int positionTenths;
  int memory;
};

// The plane of an H/V cell: "V21" is V.
char polarisationOfCell(const std::string& cell) {
  for (char c : cell)
    if (c == 'V' || c == 'H' || c == 'R' || c == 'L') return c;
  return 0;
}

int positionOfRow(const ChannelTable& table, int row) {
  const int tenths = positionTenths(table.cell(ColPos, row));
  return table.cell(ColEW, row).find('W') != std::string::npos ? -tenths : tenths;
}

const Held* find(const std::vector<Held>& held, const Transponder& t) {
  for (const Held& h : held)
    if (h.polarisation == t.polarisation && h.positionTenths == t.positionTenths &&
        std::abs(static_cast<long long>(h.frequencyMHz) - t.frequencyMHz) <= kSameTransponderMHz)
      return &h;
  return nullptr;
}

}  // namespace

std::vector<AddOutcome> addTransponders(ChannelTable& table, const std::vector<Transponder>& transponders) {
  std::vector<Held> held;
  int next = 1;  // the row after the last entry in use
  for (int row = 1; row <= kEntryCount; ++row) {
    if (!table.entryInUse(row)) continue;
    held.push_back({leadingInt(table.cell(ColFreq, row)), polarisationOfCell(table.cell(ColHV, row)),
                    positionOfRow(table, row), row - 1});
    next = row + 1;
  }
  std::vector<AddOutcome> outcomes;
  outcomes.reserve(transponders.size());
  for (const Transponder& t : transponders) {
    AddOutcome o;
    if (t.refused) {
      o.reason = t.reason;
    } else if (const Held* h = find(held, t)) {
      o.kind = AddKind::Skipped;
      o.memory = h->memory;
    } else if (next > kEntryCount) {
      o.kind = AddKind::Full;
      o.reason = kListFullText;
    } else {
      for (int col = 0; col < kColumnCount; ++col) table.setCell(col, next, t.cells[col]);
      o.kind = AddKind::Added;
      o.memory = next - 1;
      held.push_back({t.frequencyMHz, t.polarisation, t.positionTenths, o.memory});
      ++next;
    }
    outcomes.push_back(std::move(o));
  }
  return outcomes;
}

std::string describeOutcome(const AddOutcome& o) {
  switch (o.kind) {
    case AddKind::Added: return "added as memory " + std::to_string(o.memory);
    case AddKind::Skipped: return "skipped: memory " + std::to_string(o.memory) + " holds it";
    case AddKind::Refused:
    case AddKind::Full: break;
  }
  return "refused: " + o.reason;
}

AddSummary summarize(const std::vector<AddOutcome>& outcomes) {
  AddSummary s;
  for (const AddOutcome& o : outcomes) {
    switch (o.kind) {
      case AddKind::Added: ++s.added; break;
      case AddKind::Skipped: ++s.skipped; break;
      case AddKind::Refused: ++s.refused; break;
      case AddKind::Full: ++s.full; break;
    }
  }
  return s;
}

}  // namespace quill
