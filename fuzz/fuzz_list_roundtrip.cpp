// Loads arbitrary bytes as a channel list, writes the table, reads it back.
//
// Always: the load stays inside the table, every cell holds what the reader
// can produce, and writing and exporting work.
// For tables whose copied number fields are shorter than the 21-byte field
// limit and whose positions stay well inside single precision: the written
// list reads back to the same entries, and writing again gives the same bytes.
// (A 21-byte number field is cut on reading, which shifts the following fields.)
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "channel_table.h"
#include "field_reader.h"
#include "list_codes.h"
#include "list_reader.h"
#include "list_writer.h"
#include "text_export.h"

namespace {

using quill::fuzz::check;

template <typename Texts>
bool oneOf(const std::string& cell, const Texts& texts) {
  if (cell.empty()) return true;
  for (const char* t : texts) {
    if (cell == t) return true;
  }
  return false;
}

bool readText(const std::string& cell) {
  return cell.size() <= quill::kFieldLimit && cell.find('\0') == std::string::npos;
}

bool smallNumber(const std::string& cell, int lo, int hi) {
  if (cell.empty()) return true;
  for (char c : cell) {
    if (c < '0' || c > '9') return false;
  }
  int v = std::atoi(cell.c_str());
  return cell.size() <= 2 && v >= lo && v <= hi && std::to_string(v) == cell;
}

void checkLoadedTable(const quill::ChannelTable& t) {
  using namespace quill;
  static const char* kDiseqc[] = {"No", "1", "2", "3", "4", "5", "6", "7"};
  check(readText(t.description()), "description");
  for (int m = 0; m < kEntryCount; ++m) {
    for (int col : {ColName, ColFreq, ColSR, ColTSID, ColONID, ColEW, ColSystem}) {
      check(readText(t.text(m, col)), "copied cell");
    }
    check(oneOf(t.text(m, ColHV), kPolarisationTexts), "H/V");
    check(oneOf(t.text(m, ColFEC), kFecTexts), "FEC");
    check(oneOf(t.text(m, Col22KHz), kToneTexts), "22KHz");
    check(oneOf(t.text(m, ColDiSEqC), kDiseqc), "DiSEqC");
    check(smallNumber(t.text(m, ColLnbType), 0, 31), "LNB Type");
  }
}

bool writesBackFaithfully(const quill::ChannelTable& t) {
  using namespace quill;
  for (int m = 0; m < kEntryCount; ++m) {
    if (!t.memoryInUse(m)) continue;
    for (int col : {ColFreq, ColSR, ColTSID, ColONID}) {
      if (t.text(m, col).size() >= kFieldLimit) return false;
    }
    int32_t tenths = positionTenths(t.text(m, ColPos));
    if (tenths <= -1000000 || tenths >= 1000000) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quill;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  ChannelTable first;
  LoadResult loaded = loadListFromBytes(bytes, first);
  check(loaded.entries >= 0 && loaded.entries <= kEntryCount, "entry count");
  check(loaded.dropped == 0 || loaded.entries == kEntryCount, "dropped only after 300");
  checkLoadedTable(first);
  (void)exportText(first);

  const std::string written = serializeList(first);
  ChannelTable second;
  LoadResult reloaded = loadListFromBytes(written, second);
  checkLoadedTable(second);
  check(reloaded.dropped == 0, "a written list has at most 300 entries");

  if (writesBackFaithfully(first)) {
    check(reloaded.entries == first.entriesInUseCount(), "entries survive a write and reload");
    check(second.entriesInUseCount() == reloaded.entries, "reloaded entries are in use");
    check(second.description() == first.description(), "description survives");
    check(serializeList(second) == written, "second write gives the same bytes");
  }
  return 0;
}
