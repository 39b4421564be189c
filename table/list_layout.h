// The entry line of a channel list file: which field holds which cell, how it
// is written, in the layout of each format version, as the column description
// places them. The reader, the writer and the list check all read it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "column_description.h"

namespace quill {

struct ListField {
  ListFieldKind kind;
  int column;  // the grid column it fills (DiseqcAndLnb fills ColDiSEqC as well)
};

// The version written in every header; files from version 2 on have the
// 22 kHz and the DiSEqC/LNB fields.
constexpr int kListFormatVersion = 2;

// The version field of a header line read as a layout.
bool isCurrentLayout(std::string_view versionField);

const std::vector<ListField>& listLayout(bool current);

bool isQuoted(ListFieldKind kind);

// The highest code a code field may hold ('5' for Fec); '\0' for other fields.
char highestCode(ListFieldKind kind);

// Sets the cells of the memory that a field fills from its text in the file.
void readListField(const ListField& field, const std::string& text, ChannelTable& table, int memory);

// The cells a layout has no field for, as a file of that layout reads.
void setCellsMissingFromLayout(bool current, ChannelTable& table, int memory);

// Appends the field as written for the memory's cells (quotation marks included).
void writeListField(const ListField& field, const ChannelTable& table, int memory, std::string& out);

// Pos cell text for a position field (tenths), "%.1f" of a single-precision value.
std::string positionFromTenths(std::string_view field);

}  // namespace quill
