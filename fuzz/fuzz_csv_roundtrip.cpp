// CSV import of arbitrary bytes, and the CSV round trip of arbitrary lists.
//
// Always: the import neither crashes nor puts an entry the editor could not
// have written into the table.
// For the bytes read as a channel list and then stored as the entry dialog
// stores each entry: list -> CSV -> list gives the same bytes, with nothing
// left out and nothing changed on the way.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "channel_table.h"
#include "csv_list.h"
#include "entry_form.h"
#include "entry_review.h"
#include "list_reader.h"
#include "list_writer.h"

namespace {

using quill::fuzz::check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quill;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const CsvImport import = importCsv(bytes);
  for (int m = 0; m < kEntryCount; ++m) {
    if (!import.table.memoryInUse(m)) continue;
    const EntryReview review = reviewEntry(memoryCells(import.table, m));
    check(review.kept && review.changes.empty(), "imported entry is one the editor writes");
  }

  ChannelTable table;
  loadListFromBytes(bytes, table);
  for (int m = 0; m < kEntryCount; ++m)
    if (table.memoryInUse(m)) commitToMemory(table, m, fieldsFromMemory(table, m));
  loadListFromBytes(serializeList(table), table);
  const std::string list = serializeList(table);

  const CsvImport back = importCsv(exportCsv(table));
  check(back.clean(), "round trip leaves nothing out");
  check(back.changed.empty(), "round trip changes nothing");
  ChannelTable again;
  acceptCsvImport(back, again);
  check(serializeList(again) == list, "round trip gives the same bytes");
  return 0;
}
