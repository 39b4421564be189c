/*
 * Supplies the parts of list locking that the platforms share: the retry loop, the lock's path,
 * the refusal texts and the rule for waiting. The loop repeats the single try and hands the holder
 * it found to a callback, which decides whether another try follows. The callback built here also
 * does the sleeping between tries.
 */
#include "list_lock.h"

#include <thread>

#include "list_files.h"

namespace quill {

LockOutcome ListLock::take(const std::string& listPath, const std::string& program,
                           const std::function<bool(const LockHolder&)>& waitMore) {
  // The loop has no pause or limit of its own: a waitMore that returns true at once makes it spin.
  // When it gives up, holder_ still describes the last try.
  for (;;) {
    const LockOutcome outcome = tryTake(listPath, program);
    if (outcome != LockOutcome::HeldElsewhere || !waitMore(holder_)) return outcome;
  }
}

std::string listLockPath(const std::string& listPath) {
  const std::string file = lockedListFile(listPath);
  const size_t slash = file.find_last_of("/\\");
  if (slash == std::string::npos) return "." + file + ".lock";
  // "/tv/list.csv" gives "/tv/.list.csv.lock": slash + 1 keeps the separator with the folder part.
  return file.substr(0, slash + 1) + "." + file.substr(slash + 1) + ".lock";
}

Message listHeldText(const std::string& folder, const LockHolder& holder) {
  if (holder.program.empty() || holder.program == kEditorProgram)
    return listOpenElsewhereText(folder, holder.pid);
  return Message(kListLockTexts, QUILL_TRANSLATE_NOOP("ListLock", "The channel list in %1 is being written by %2 "
                                                                  "(process %3); try again when it has ended."))
      .arg(folder)
      .arg(holder.program)
      .arg(std::to_string(holder.pid));
}

Message listLockUnusableText(const std::string& folder, const std::string& lockPath, const Message& reason) {
  return Message(kListLockTexts, QUILL_TRANSLATE_NOOP("ListLock", "The channel list in %1 cannot be locked against "
                                                                  "a second editor: %2: %3."))
      .arg(folder)
      .arg(lockPath)
      .arg(reason);
}

std::function<bool(const LockHolder&)> waitForListWriter(std::chrono::milliseconds limit) {
  // The deadline is fixed when the callback is made, not at its first call, so a callback used for
  // two waits gives both one shared limit.
  const auto until = std::chrono::steady_clock::now() + limit;
  return [until](const LockHolder& holder) {
    // An editor holds its list for hours; a quill-list write takes moments.
    // A holder that does not say (yet) may be either.
    const bool writer = holder.program == kListProgram || holder.program.empty();
    if (!writer || std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return true;
  };
}

}  // namespace quill
