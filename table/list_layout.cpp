/*
 * Converts single fields between the list file and the table's cell text, in both directions.
 * listLayout gives the field order of the current or the older format, derived from kColumns, and
 * each of its fields can be passed to readListField or writeListField, which choose the conversion
 * by kind. DiSEqC input and LNB type share one number in the file, so that kind handles two
 * columns. After reading the older format, setCellsMissingFromLayout supplies words for columns it
 * lacks.
 */
#include "list_layout.h"

#include <charconv>
#include <cstdint>

#include "cell_text.h"
#include "leading_number.h"
#include "list_codes.h"

namespace quill {

namespace {

using K = ListFieldKind;

std::vector<ListField> layoutOf(bool current) {
  std::vector<ListField> layout;
  for (int c = 0; c < kColumnCount; ++c) {
    const int place = current ? kColumns[c].filePlace : kColumns[c].oldFilePlace;
    if (place < 0) continue;
    // Columns need not come in file order, so the list grows to the highest place met and each
    // field drops into its own slot. Places must run without holes, or a default field would
    // remain.
    if (layout.size() <= static_cast<std::size_t>(place)) layout.resize(place + 1);
    layout[place] = {kColumns[c].fileKind, c};
  }
  return layout;
}

const char* polarisationFromCode(const std::string& field) {
  // Stays null, and the cell unset, when the field has no digit from 0 to 7. "14" gives "V21",
  // because 4 is tested after 1.
  const char* text = nullptr;
  // The highest code digit anywhere in the field wins.
  for (char digit = '0'; digit <= '7'; ++digit) {
    if (field.find(digit) != std::string::npos) text = kPolarisationTexts[digit - '0'];
  }
  return text;
}

const char* fecFromCode(const std::string& field) {
  // Only the first character counts, so "3" and "37" both give "5/6". For null the caller leaves
  // the cell as it is.
  if (field.empty() || field[0] < '0' || field[0] > '5') return nullptr;
  return kFecTexts[field[0] - '0'];
}

const char* toneFromCode(const std::string& field) {
  if (!field.empty() && field[0] == '1') return kToneTexts[1];
  if (!field.empty() && field[0] == '0') return kToneTexts[0];
  // Whatever does not begin with 0 or 1 reads as "LNB", an empty field included.
  return kToneTexts[2];
}

int polarisationCode(const std::string& cell) {
  // The "21" forms first: each contains its one-letter form.
  static const int order[] = {4, 5, 6, 7, 0, 1, 2, 3};
  for (int code : order) {
    if (cellContains(cell, kPolarisationTexts[code])) return code;
  }
  return 0;
}

int fecCode(const std::string& cell) {
  // The last match wins, and a cell without a known rate is written as 0, "1/2".
  int code = 0;
  for (int i = 0; i < static_cast<int>(kFecTexts.size()); ++i) {
    if (cellContains(cell, kFecTexts[i])) code = i;
  }
  return code;
}

int toneCode(const std::string& cell) {
  if (cellContains(cell, kToneTexts[0])) return 0;
  if (cellContains(cell, kToneTexts[1])) return 1;
  return 2;
}

void appendInt(std::string& out, int64_t value, int minDigits = 1) {
  char buffer[24];
  // Unsigned negation is defined even for the smallest int64_t, whose magnitude does not fit the
  // signed type.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
  int digits = static_cast<int>(end - buffer);
  if (value < 0) {
    out.push_back('-');
    --minDigits;  // "%03d" counts the sign in its width
  }
  // With minDigits 3, 5 becomes "005" and -5 becomes "-05".
  for (int i = digits; i < minDigits; ++i) out.push_back('0');
  out.append(buffer, end);
}

// A cell's text up to a NUL byte: the reader and the meter end a text there,
// so what follows it is never written.
void appendText(std::string& out, const std::string& text) {
  out.append(text, 0, text.find('\0'));
}

}  // namespace

bool isCurrentLayout(std::string_view versionField) {
  return leadingInt(versionField) >= kListFormatVersion;
}

const std::vector<ListField>& listLayout(bool current) {
  // Both lists are built on the first call and kept, so the returned reference stays valid.
  static const std::vector<ListField> currentLayout = layoutOf(true);
  static const std::vector<ListField> oldLayout = layoutOf(false);
  return current ? currentLayout : oldLayout;
}

bool isQuoted(ListFieldKind kind) { return kind == K::System || kind == K::QuotedText; }

// Taken from the array sizes, so eight polarisation texts give '7'. Kinds without a code table
// return NUL.
char highestCode(ListFieldKind kind) {
  switch (kind) {
    case K::Polarisation: return static_cast<char>('0' + kPolarisationTexts.size() - 1);
    case K::Fec: return static_cast<char>('0' + kFecTexts.size() - 1);
    case K::Tone: return static_cast<char>('0' + kToneTexts.size() - 1);
    default: return '\0';
  }
}

void readListField(const ListField& field, const std::string& text, ChannelTable& table, int memory) {
  switch (field.kind) {
    case K::System:
    case K::QuotedText:
    case K::Text:
      table.setText(memory, field.column, text);
      break;
    case K::Polarisation:
      if (const char* hv = polarisationFromCode(text)) table.setText(memory, field.column, hv);
      break;
    case K::Fec:
      if (const char* fec = fecFromCode(text)) table.setText(memory, field.column, fec);
      break;
    case K::Tone:
      table.setText(memory, field.column, toneFromCode(text));
      break;
    case K::Position:
      table.setText(memory, field.column, positionFromTenths(text));
      break;
    case K::DiseqcAndLnb: {
      // Only the low eight bits count, two's complement for negative numbers.
      const uint32_t bits = leadingIntLowBits(text) & 0xFFu;
      const uint32_t port = bits & 7u;
      table.setText(memory, ColDiSEqC, port == 0 ? std::string(kDiseqcTexts[0]) : std::to_string(port));
      table.setText(memory, ColLnbType, std::to_string(bits >> 3));
      break;
    }
  }
}

void setCellsMissingFromLayout(bool current, ChannelTable& table, int memory) {
  if (current) return;
  // A negative absentWord leaves the column's cell alone.
  for (int c = 0; c < kColumnCount; ++c)
    if (kColumns[c].absentWord >= 0) table.setText(memory, c, wordCell(c, kColumns[c].absentWord));
}

void writeListField(const ListField& field, const ChannelTable& t, int memory, std::string& out) {
  const std::string& cell = t.text(memory, field.column);
  switch (field.kind) {
    case K::System:
      out += '"';
      out += kSystemTexts[cellContains(cell, kSystemTexts[1]) ? 1 : 0];
      out += '"';
      break;
    case K::QuotedText:
      out += '"';
      appendText(out, cell);
      out += '"';
      break;
    case K::Text:
      appendText(out, cell);
      break;
    case K::Polarisation:
      appendInt(out, polarisationCode(cell));
      break;
    case K::Fec:
      appendInt(out, fecCode(cell));
      break;
    case K::Tone:
      appendInt(out, toneCode(cell));
      break;
    case K::Position:
      appendInt(out, positionTenths(cell), 3);
      break;
    case K::DiseqcAndLnb: {
      const std::string& diseqc = t.text(memory, ColDiSEqC);
      const uint32_t port = cellContains(diseqc, kDiseqcTexts[0]) ? 0u : leadingIntLowBits(diseqc) & 7u;
      // The masks keep each part within its own bits, so neither spills into the other: type 5 and
      // input 3 give 5 * 8 + 3 = 43.
      const uint32_t lnb = leadingIntLowBits(cell) & 31u;
      appendInt(out, lnb * 8 + port);
      break;
    }
  }
}

std::string positionFromTenths(std::string_view field) { return oneDecimal(leadingFloat(field) / 10.0f); }

}  // namespace quill
