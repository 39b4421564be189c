#include "edit_history.h"

#include <utility>

namespace quill {

namespace {

// Cells may hold any byte, so each text goes in with its length in front
// (seven bits a byte, high bit set while more follow).
void appendText(std::string& out, const std::string& text) {
  std::size_t n = text.size();
  while (n >= 0x80) {
    out.push_back(static_cast<char>(0x80 | (n & 0x7F)));
    n >>= 7;
  }
  out.push_back(static_cast<char>(n));
  out += text;
}

std::string takeText(const std::string& in, std::size_t& at) {
  std::size_t n = 0;
  for (int shift = 0; at < in.size(); shift += 7) {
    const auto byte = static_cast<unsigned char>(in[at++]);
    n |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) break;
  }
  std::string text = in.substr(at, n);
  at += text.size();
  return text;
}

}  // namespace

EditHistory::EditHistory(std::size_t limit) : limit_(limit < 1 ? 1 : limit) {}

std::string EditHistory::snapshot(const ChannelTable& table) {
  std::string state;
  appendText(state, table.description());
  for (int m = 0; m < kEntryCount; ++m)
    for (int col = 0; col < kColumnCount; ++col) appendText(state, table.text(m, col));
  return state;
}

void EditHistory::restore(const std::string& state, ChannelTable& table) {
  std::size_t at = 0;
  table.setDescription(takeText(state, at));
  for (int m = 0; m < kEntryCount; ++m)
    for (int col = 0; col < kColumnCount; ++col) {
      std::string text = takeText(state, at);
      if (table.text(m, col) != text) table.setText(m, col, std::move(text));
    }
}

void EditHistory::begin(const ChannelTable& table) {
  if (!before_) before_ = snapshot(table);
}

bool EditHistory::end(const ChannelTable& table) {
  if (!before_) return false;
  std::string before = std::move(*before_);
  before_.reset();
  if (before == snapshot(table)) return false;
  undo_.push_back(std::move(before));
  if (undo_.size() > limit_) undo_.pop_front();
  redo_.clear();
  return true;
}

bool EditHistory::undo(ChannelTable& table) {
  end(table);
  if (undo_.empty()) return false;
  redo_.push_back(snapshot(table));
  restore(undo_.back(), table);
  undo_.pop_back();
  return true;
}

bool EditHistory::redo(ChannelTable& table) {
  end(table);
  if (redo_.empty()) return false;
  undo_.push_back(snapshot(table));
  if (undo_.size() > limit_) undo_.pop_front();
  restore(redo_.back(), table);
  redo_.pop_back();
  return true;
}

}  // namespace quill
