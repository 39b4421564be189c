#include "entry_form.h"

#include <cmath>

#include "cell_text.h"
#include "leading_number.h"
#include "list_codes.h"

namespace quill {

namespace {

// The last word of the list that the cell contains, or keep.
template <std::size_t N>
int lastMatch(const std::string& cell, const std::array<const char*, N>& words, int keep) {
  for (std::size_t i = 0; i < N; ++i)
    if (cellContains(cell, words[i])) keep = static_cast<int>(i);
  return keep;
}

std::string decimal(int32_t value) { return std::to_string(value); }

std::string cut(std::string text, std::size_t chars) {
  if (text.size() > chars) text.resize(chars);
  return text;
}

std::string streamId(const std::string& text) {
  const int32_t id = leadingInt(text);
  return decimal(id > kMaxStreamId ? 0 : id);
}

}  // namespace

bool EntryFields::operator==(const EntryFields& o) const {
  return description == o.description && freq == o.freq && name == o.name && tsid == o.tsid &&
         onid == o.onid && sr == o.sr && pos == o.pos && fec == o.fec &&
         polarisation == o.polarisation && east == o.east && tone == o.tone && diseqc == o.diseqc &&
         lnbType == o.lnbType && dss == o.dss;
}

EntryFields fieldsFromRow(const ChannelTable& t, int row, EntryFields f) {
  f.description = t.description();
  f.tsid = t.cell(ColTSID, row);
  f.freq = t.cell(ColFreq, row);
  f.name = t.cell(ColName, row);
  f.sr = t.cell(ColSR, row);
  f.onid = t.cell(ColONID, row);
  f.pos = t.cell(ColPos, row);

  f.east = cellContains(t.cell(ColEW, row), kEastWestTexts[0]);
  f.fec = lastMatch(t.cell(ColFEC, row), kFecTexts, 0);
  f.polarisation = lastMatch(t.cell(ColHV, row), kPolarisationTexts, f.polarisation);
  f.diseqc = lastMatch(t.cell(ColDiSEqC, row), kDiseqcTexts, 0);
  // The dialog tests On, then Off, then LNB.
  const std::string& tone = t.cell(Col22KHz, row);
  for (int code : {1, 0, 2})
    if (cellContains(tone, kToneTexts[code])) f.tone = code;
  f.dss = cellContains(t.cell(ColSystem, row), kSystemTexts[1]);

  // A cell without a number reads as 0, "Universal", the most common LNB.
  const int32_t lnb = leadingInt(t.cell(ColLnbType, row));
  f.lnbType = lnb >= 0 && lnb < kLnbTypeCount ? lnb : -1;
  return f;
}

bool commitKeeps(std::string_view freq) { return leadingInt(freq) >= kMinFrequency; }

bool commitFields(ChannelTable& t, int row, const EntryFields& f) {
  t.setDescription(cut(f.description, kDescriptionChars));

  const int32_t freq = leadingInt(f.freq);
  if (!commitKeeps(f.freq)) {
    for (int c = ColName; c <= ColEW; ++c) t.setCell(c, row, std::string());
    return false;
  }
  t.setCell(ColFreq, row, decimal(freq));
  t.setCell(ColName, row, cut(f.name, kNameChars));
  t.setCell(ColTSID, row, streamId(f.tsid));
  t.setCell(ColONID, row, streamId(f.onid));
  const int32_t sr = leadingInt(f.sr);
  t.setCell(ColSR, row, decimal(sr > kMaxSymbolRate ? kMaxSymbolRate : sr));

  // No selected rate leaves the cell as it was.
  if (f.fec >= 0 && f.fec < static_cast<int>(kFecTexts.size()))
    t.setCell(ColFEC, row, kFecTexts[f.fec]);
  if (f.polarisation >= 0 && f.polarisation < static_cast<int>(kPolarisationTexts.size()))
    t.setCell(ColHV, row, kPolarisationTexts[f.polarisation]);
  t.setCell(ColEW, row, kEastWestTexts[f.east ? 0 : 1]);

  float pos = leadingFloat(f.pos);
  // A typed number beyond single precision would print as "-inf".
  if (pos > kMaxPosition || !std::isfinite(pos)) pos = 0.0f;
  t.setCell(ColPos, row, oneDecimal(pos));

  const bool input = f.diseqc > 0 && f.diseqc < static_cast<int>(kDiseqcTexts.size());
  t.setCell(ColDiSEqC, row, kDiseqcTexts[input ? f.diseqc : 0]);
  // With neither On nor Off selected the LNB decides the tone.
  t.setCell(Col22KHz, row, kToneTexts[f.tone == 0 || f.tone == 1 ? f.tone : 2]);
  const bool lnbListed = f.lnbType >= 0 && f.lnbType < kLnbTypeCount;
  t.setCell(ColLnbType, row, decimal(lnbListed ? f.lnbType : -1));
  t.setCell(ColSystem, row, kSystemTexts[f.dss ? 1 : 0]);
  return true;
}

}  // namespace quill
