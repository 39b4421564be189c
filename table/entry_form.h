// The entry dialog's rules without its widgets: what the controls show for a
// memory of the table, and what a commit writes back into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "channel_table.h"

namespace quill {

// Below this frequency a commit clears the entry instead of writing it.
constexpr int32_t kMinFrequency = 800;
// TSID and ONID above it become 0 (65536 itself passes).
constexpr int32_t kMaxStreamId = 65536;
// Symbol rates above it are cut down to it.
constexpr int32_t kMaxSymbolRate = 30000;
// Positions above it become 0.0.
constexpr float kMaxPosition = 200.0f;
constexpr std::size_t kNameChars = 16;
constexpr std::size_t kDescriptionChars = 199;

// One member per control of the dialog. Texts hold the cells' 8-bit bytes.
// Choices are indices into the word lists of list_codes.h; -1 is "nothing
// selected" where a control can be in that state.
struct EntryFields {
  std::string description;  // Edit7, the list description
  std::string freq;         // Edit2
  std::string name;         // Edit3
  std::string tsid;         // Edit1
  std::string onid;         // Edit5
  std::string sr;           // Edit4
  std::string pos;          // Edit6
  int fec = 0;              // ComboBox1: kFecTexts, -1 for typed text
  int polarisation = 0;     // Panel1: kPolarisationTexts
  bool east = true;         // Panel3
  int tone = -1;            // Panel4: kToneTexts, -1 before any choice
  int diseqc = 0;           // Panel2: kDiseqcTexts
  int lnbType = -1;         // ComboBox2: kLnbTypeNames, -1 for typed text
  bool dss = false;         // Panel5: kSystemTexts[1]
  bool operator==(const EntryFields& other) const;
  bool operator!=(const EntryFields& other) const { return !(*this == other); }
};

// What the controls show after opening the memory. The dialog keeps its state
// between openings, and a polarisation or 22 kHz cell that names none of its
// words leaves that choice as it was in shown. Each choice runs its word
// tests in order and the last hit decides, so "V21" ends on V21, not V.
EntryFields fieldsFromMemory(const ChannelTable& table, int memory, EntryFields shown = {});

// The commit: sets the list description, then writes the memory with
// the clamps and defaults, or clears its columns Name to E/W when the
// frequency is below kMinFrequency. Returns false in that case.
bool commitToMemory(ChannelTable& table, int memory, const EntryFields& fields);

// Whether a commit with this frequency text writes the entry (true) or
// clears it.
bool commitKeeps(std::string_view freq);

}  // namespace quill
