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

EntryFields fieldsFromMemory(const ChannelTable& t, int memory, EntryFields f) {
  f.description = t.description();
  f.tsid = t.text(memory, ColTSID);
  f.freq = t.text(memory, ColFreq);
  f.name = t.text(memory, ColName);
  f.sr = t.text(memory, ColSR);
  f.onid = t.text(memory, ColONID);
  f.pos = t.text(memory, ColPos);

  f.east = cellContains(t.text(memory, ColEW), kEastWestTexts[0]);
  f.fec = lastMatch(t.text(memory, ColFEC), kFecTexts, 0);
  f.polarisation = lastMatch(t.text(memory, ColHV), kPolarisationTexts, f.polarisation);
  f.diseqc = lastMatch(t.text(memory, ColDiSEqC), kDiseqcTexts, 0);
  // The dialog tests On, then Off, then LNB.
  const std::string& tone = t.text(memory, Col22KHz);
  for (int code : {1, 0, 2})
    if (cellContains(tone, kToneTexts[code])) f.tone = code;
  f.dss = cellContains(t.text(memory, ColSystem), kSystemTexts[1]);

  // A cell without a number reads as 0, "Universal", the most common LNB.
  const int32_t lnb = leadingInt(t.text(memory, ColLnbType));
  f.lnbType = lnb >= 0 && lnb < kLnbTypeCount ? lnb : -1;
  return f;
}

bool commitKeeps(std::string_view freq) { return leadingInt(freq) >= kMinFrequency; }

bool commitToMemory(ChannelTable& t, int memory, const EntryFields& f) {
  t.setDescription(cut(f.description, kDescriptionChars));

  const int32_t freq = leadingInt(f.freq);
  if (!commitKeeps(f.freq)) {
    for (int c = ColName; c <= ColEW; ++c) t.setText(memory, c, std::string());
    return false;
  }
  t.setText(memory, ColFreq, decimal(freq));
  t.setText(memory, ColName, cut(f.name, kNameChars));
  t.setText(memory, ColTSID, streamId(f.tsid));
  t.setText(memory, ColONID, streamId(f.onid));
  const int32_t sr = leadingInt(f.sr);
  t.setText(memory, ColSR, decimal(sr > kMaxSymbolRate ? kMaxSymbolRate : sr));

  // No selected rate leaves the cell as it was.
  if (f.fec >= 0 && f.fec < static_cast<int>(kFecTexts.size()))
    t.setText(memory, ColFEC, kFecTexts[f.fec]);
  if (f.polarisation >= 0 && f.polarisation < static_cast<int>(kPolarisationTexts.size()))
    t.setText(memory, ColHV, kPolarisationTexts[f.polarisation]);
  t.setText(memory, ColEW, kEastWestTexts[f.east ? 0 : 1]);

  float pos = leadingFloat(f.pos);
  // A typed number beyond single precision would print as "-inf".
  if (pos > kMaxPosition || !std::isfinite(pos)) pos = 0.0f;
  t.setText(memory, ColPos, oneDecimal(pos));

  const bool input = f.diseqc > 0 && f.diseqc < static_cast<int>(kDiseqcTexts.size());
  t.setText(memory, ColDiSEqC, kDiseqcTexts[input ? f.diseqc : 0]);
  // With neither On nor Off selected the LNB decides the tone.
  t.setText(memory, Col22KHz, kToneTexts[f.tone == 0 || f.tone == 1 ? f.tone : 2]);
  const bool lnbListed = f.lnbType >= 0 && f.lnbType < kLnbTypeCount;
  t.setText(memory, ColLnbType, decimal(lnbListed ? f.lnbType : -1));
  t.setText(memory, ColSystem, kSystemTexts[f.dss ? 1 : 0]);
  return true;
}

}  // namespace quill
