#include "list_reader.h"

#include <charconv>
#include <cstdint>

#include "field_reader.h"
#include "file_io.h"
#include "leading_number.h"
#include "list_codes.h"

namespace quill {

namespace {

const char* polarisationFromCode(const std::string& field) {
  const char* text = nullptr;
  // The highest code digit anywhere in the field wins.
  for (char digit = '0'; digit <= '7'; ++digit) {
    if (field.find(digit) != std::string::npos) text = kPolarisationTexts[digit - '0'];
  }
  return text;
}

const char* fecFromCode(const std::string& field) {
  if (field.empty() || field[0] < '0' || field[0] > '5') return nullptr;
  return kFecTexts[field[0] - '0'];
}

const char* toneFromCode(const std::string& field) {
  if (!field.empty() && field[0] == '1') return kToneTexts[1];
  if (!field.empty() && field[0] == '0') return kToneTexts[0];
  return kToneTexts[2];
}

// Cells of one entry as the field readers deliver them.
class EntryReader {
 public:
  EntryReader(ByteCursor& in, bool currentLayout, ChannelTable& table)
      : in_(in), currentLayout_(currentLayout), table_(table) {}

  // Reads one entry into row (ignored above 300). False when its first field
  // already met the end of the file.
  bool read(int row) {
    row_ = row;
    readQuotedField(in_, text_);
    set(ColSystem, text_);
    if (in_.eof()) return false;

    readQuotedField(in_, text_);
    set(ColName, text_);
    readField(in_, &text_);
    set(ColFreq, text_);
    readField(in_, &text_);
    if (const char* hv = polarisationFromCode(text_)) set(ColHV, hv);
    readField(in_, &text_);
    set(ColSR, text_);
    readField(in_, &text_);
    if (const char* fec = fecFromCode(text_)) set(ColFEC, fec);
    if (currentLayout_) {
      readField(in_, &text_);
      set(Col22KHz, toneFromCode(text_));
    } else {
      set(Col22KHz, kToneTexts[2]);
    }
    readField(in_, &text_);
    set(ColTSID, text_);
    readField(in_, &text_);
    set(ColONID, text_);
    readQuotedField(in_, text_);
    set(ColEW, text_);
    readField(in_, &text_);
    set(ColPos, positionFromTenths(text_));
    if (currentLayout_) {
      readField(in_, &text_);
      // Only the low eight bits count, two's complement for negative numbers.
      const uint32_t bits = leadingIntLowBits(text_) & 0xFFu;
      uint32_t port = bits & 7u;
      set(ColDiSEqC, port == 0 ? std::string(kDiseqcTexts[0]) : std::to_string(port));
      set(ColLnbType, std::to_string(bits >> 3));
    } else {
      set(ColDiSEqC, kDiseqcTexts[0]);
      set(ColLnbType, "0");
    }
    return true;
  }

 private:
  void set(int col, std::string text) {
    if (row_ <= kEntryCount) table_.setCell(col, row_, std::move(text));
  }

  ByteCursor& in_;
  bool currentLayout_;
  ChannelTable& table_;
  int row_ = 1;
  std::string text_;
};

}  // namespace

std::string positionFromTenths(std::string_view field) {
  float pos = leadingFloat(field) / 10.0f;
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, pos, std::chars_format::fixed, 1);
  if (result.ec != std::errc()) return "0.0";  // cannot happen: 64 bytes hold any float
  return std::string(buffer, result.ptr);
}

LoadResult loadListFromBytes(std::string_view bytes, ChannelTable& table) {
  LoadResult result;
  result.opened = true;
  table.clearEntries();

  ByteCursor in(bytes);
  std::string text;
  readQuotedField(in, text);  // the format word, not checked
  readField(in, &text);
  const bool currentLayout = leadingInt(text) >= 2;
  readQuotedField(in, text);
  table.setDescription(text);
  for (int i = 0; i < 7; ++i) readField(in, &text);
  if (in.eof()) return result;

  EntryReader entry(in, currentLayout, table);
  for (int row = 1;; ++row) {
    if (!entry.read(row)) break;
    if (row <= kEntryCount) {
      ++result.entries;
    } else {
      ++result.dropped;
    }
    if (in.eof()) break;
  }
  return result;
}

LoadResult loadList(const std::string& path, ChannelTable& table) {
  std::string bytes;
  FileResult read = readWholeFile(path, bytes);
  if (!read.ok) {
    LoadResult result;
    result.reason = read.reason;
    return result;
  }
  return loadListFromBytes(bytes, table);
}

std::string droppedEntriesMessage(int dropped) {
  return "Only the first " + std::to_string(kEntryCount) + " entries were loaded; " +
         std::to_string(dropped) + " more were left out.";
}

}  // namespace quill
