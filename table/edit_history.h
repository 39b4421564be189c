// Undo and redo for the channel table: whole-table snapshots, bounded.
// At 300 entries of 13 short cells a snapshot is a few kilobytes, so keeping
// whole tables is simpler and safer than recording single cell changes.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "channel_table.h"

namespace quill {

class EditHistory {
 public:
  static constexpr std::size_t kDefaultLimit = 100;

  explicit EditHistory(std::size_t limit = kDefaultLimit);

  // A user action is about to change the table. Until end(), further begin()
  // calls keep the state first seen, so an action made of several (an insert
  // and the commit of its entry) becomes one step.
  void begin(const ChannelTable& table);
  // The action is complete. It becomes one step when the table (its entries or
  // its description) differs from the state at begin(); a new step forgets
  // what could be redone. True when a step was made.
  bool end(const ChannelTable& table);

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  std::size_t undoCount() const { return undo_.size(); }

  // Puts the table back into the state before the last step; the present
  // state becomes the next redo. An action still open is ended first.
  // False, with the table unchanged, when there is nothing to undo.
  bool undo(ChannelTable& table);
  // Puts the table into the state the last undo left.
  bool redo(ChannelTable& table);

 private:
  static std::string snapshot(const ChannelTable& table);
  static void restore(const std::string& state, ChannelTable& table);

  std::size_t limit_;
  std::optional<std::string> before_;
  std::deque<std::string> undo_;
  std::deque<std::string> redo_;
};

}  // namespace quill
