#include "transponder_import.h"

#include <map>
#include <utility>
#include <vector>

#include "leading_number.h"

namespace quill {

const char* const kListFullText = QUILL_TRANSLATE_NOOP("TransponderImport", "the list is full");

namespace {

// The plane of an H/V cell: "V21" is V.
char polarisationOfCell(const std::string& cell) {
  for (char c : cell)
    if (c == 'V' || c == 'H' || c == 'R' || c == 'L') return c;
  return 0;
}

int positionOfMemory(const ChannelTable& table, int memory) {
  const int tenths = positionTenths(table.text(memory, ColPos));
  return table.text(memory, ColEW).find('W') != std::string::npos ? -tenths : tenths;
}

// Transponders by position, polarisation and frequency, so that a batch of
// thousands finds its matches without comparing each pair.
class HeldIndex {
 public:
  void add(int positionTenths, char polarisation, int frequencyMHz, int id) {
    byPlane_[{positionTenths, polarisation}].emplace(frequencyMHz, id);
  }
  // The lowest id within kSameTransponderMHz, or -1.
  int find(const Transponder& t) const {
    const auto plane = byPlane_.find({t.positionTenths, t.polarisation});
    if (plane == byPlane_.end()) return -1;
    int found = -1;
    const auto end = plane->second.upper_bound(t.frequencyMHz + kSameTransponderMHz);
    for (auto it = plane->second.lower_bound(t.frequencyMHz - kSameTransponderMHz); it != end; ++it)
      if (found < 0 || it->second < found) found = it->second;
    return found;
  }

 private:
  std::map<std::pair<int, char>, std::multimap<int, int>> byPlane_;
};

}  // namespace

std::vector<AddOutcome> addTransponders(ChannelTable& table, const std::vector<Transponder>& transponders) {
  HeldIndex inList;  // ids: memories
  std::vector<int> frequencyOf(kEntryCount, 0);
  int next = 0;  // the memory after the last entry in use
  for (int m = 0; m < kEntryCount; ++m) {
    if (!table.memoryInUse(m)) continue;
    frequencyOf[m] = leadingInt(table.text(m, ColFreq));
    inList.add(positionOfMemory(table, m), polarisationOfCell(table.text(m, ColHV)), frequencyOf[m], m);
    next = m + 1;
  }
  // The batch's own, first: a transponder two tables hold is a repeat, not
  // one the list held already. Ids: indexes into `transponders`.
  HeldIndex inBatch;
  std::vector<AddOutcome> outcomes;
  outcomes.reserve(transponders.size());
  for (size_t i = 0; i < transponders.size(); ++i) {
    const Transponder& t = transponders[i];
    AddOutcome o;
    int memory = -1;
    if (t.refused) {
      o.reason = t.reason;
    } else if (const int earlier = inBatch.find(t); earlier >= 0) {
      o.kind = AddKind::Repeated;
      o.memory = outcomes[earlier].memory;
      o.repeatOf = transponders[earlier].where;
    } else if ((memory = inList.find(t)) >= 0) {
      o.kind = AddKind::Skipped;
      o.memory = memory;
    } else if (next >= kEntryCount) {
      o.kind = AddKind::Full;
      o.reason = transponderText(kListFullText);
    } else {
      for (int col = 0; col < kColumnCount; ++col) table.setText(next, col, t.cells[col]);
      o.kind = AddKind::Added;
      o.memory = next++;
    }
    // One the list held stands for that entry, at the entry's frequency:
    // what repeats it is the same entry, and nothing further off.
    if (o.kind != AddKind::Refused && o.kind != AddKind::Repeated)
      inBatch.add(t.positionTenths, t.polarisation, o.kind == AddKind::Skipped ? frequencyOf[o.memory] : t.frequencyMHz,
                  static_cast<int>(i));
    outcomes.push_back(std::move(o));
  }
  return outcomes;
}

Message refusalMessage(Message reason) {
  return Message(kTransponderImportTexts, QUILL_TRANSLATE_NOOP("TransponderImport", "refused: %1")).arg(std::move(reason));
}

Message outcomeMessage(const AddOutcome& o) {
  const auto text = transponderText;
  switch (o.kind) {
    case AddKind::Added:
      return text(QUILL_TRANSLATE_NOOP("TransponderImport", "added as memory %1")).arg(std::to_string(o.memory));
    case AddKind::Skipped:
      return text(QUILL_TRANSLATE_NOOP("TransponderImport", "skipped: memory %1 holds it")).arg(std::to_string(o.memory));
    case AddKind::Repeated:
      return text(QUILL_TRANSLATE_NOOP("TransponderImport", "skipped: the same transponder as %1")).arg(o.repeatOf);
    case AddKind::Full:
    case AddKind::Refused: break;
  }
  return refusalMessage(o.reason);
}

std::string describeOutcome(const AddOutcome& o) { return outcomeMessage(o).english(); }

AddSummary summarize(const std::vector<AddOutcome>& outcomes) {
  AddSummary s;
  for (const AddOutcome& o : outcomes) {
    switch (o.kind) {
      case AddKind::Added: ++s.added; break;
      case AddKind::Skipped: ++s.skipped; break;
      case AddKind::Repeated: ++s.repeated; break;
      case AddKind::Refused: ++s.refused; break;
      case AddKind::Full: ++s.full; break;
    }
  }
  return s;
}

}  // namespace quill
