// The scan table and satellites.xml readers on arbitrary bytes.
//
// Always: no crash; every transponder has its source line, and is refused
// with a reason or is an entry the editor could have written, named in at
// most 16 characters; adding them all to a list never goes past its 300
// memories and writes what it says it added.
#include <cstdint>
#include <string>
#include <string_view>

#include "channel_table.h"
#include "dvbv5_table.h"
#include "entry_review.h"
#include "fuzz_support.h"
#include "list_reader.h"
#include "list_writer.h"
#include "satellites_xml.h"
#include "transponder_import.h"

namespace {

using quill::fuzz::check;

void checkBatch(const std::vector<quill::SourceTransponder>& sources) {
  using namespace quill;
  std::vector<Transponder> batch;
  for (const SourceTransponder& s : sources) {
    const Transponder t = convertTransponder(s, {});
    check(!t.where.empty(), "a transponder names its source line");
    if (t.refused) {
      check(!t.reason.empty(), "a refusal has its reason");
    } else {
      const EntryReview review = reviewEntry(t.cells);
      check(review.kept && review.changes.empty(), "an entry the editor writes");
      check(t.cells[ColName].size() <= 16, "a name of 16 characters at most");
    }
    batch.push_back(t);
  }
  ChannelTable table;
  const AddSummary sum = summarize(addTransponders(table, batch));
  check(sum.added <= kEntryCount, "no more than the list holds");
  check(table.entriesInUseCount() == sum.added, "the entries added are the entries in use");
  ChannelTable back;
  check(loadListFromBytes(serializeList(table), back).entries == sum.added, "the list keeps them");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  checkBatch(quill::readDvbv5Table(bytes, "fuzz-19.2E", "fuzz", 192));
  const quill::SatellitesXml xml = quill::readSatellitesXml(bytes, "fuzz.xml", std::nullopt);
  check(xml.refused.empty() || xml.transponders.empty(), "a refused file gives no transponders");
  checkBatch(xml.transponders);
  return 0;
}
