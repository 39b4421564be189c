// One writer of a channel list at a time: an editor for as long as the list is
// its working file, quill-list for the length of one command.
//
// The lock is a small file beside the file the list's path really names
// (after a symbolic link, as the writer follows it), so every name of the
// list meets the same lock. It is created and locked in one step and never
// deleted by anyone but its holder, while it still holds it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "message.h"

namespace quill {

constexpr const char* kEditorProgram = "quill-editor";
constexpr const char* kListProgram = "quill-list";

// A lock file holds a process number and a program name; anything larger at
// its place is somebody else's file and is left alone.
constexpr uint64_t kMaxLockFileBytes = 4096;

struct LockHolder {
  long long pid = 0;
  std::string program;  // empty when the lock file does not say
};

enum class LockOutcome {
  Taken,          // this process holds the list
  HeldElsewhere,  // another process holds it (holder() says which)
  NoLockHere,     // the folder takes no new file: nothing can be written there either
  Unusable,       // the folder is writable but the lock cannot be made (reason() says why)
};

class ListLock {
 public:
  ListLock() = default;
  ~ListLock();
  ListLock(const ListLock&) = delete;
  ListLock& operator=(const ListLock&) = delete;

  // One try; never waits, also not on a FIFO at the lock's place.
  LockOutcome tryTake(const std::string& listPath, const std::string& program);
  // Tries again for as long as another holds it and `waitMore` (asked with
  // that holder after each try) says so.
  LockOutcome take(const std::string& listPath, const std::string& program,
                   const std::function<bool(const LockHolder&)>& waitMore);

  bool held() const { return fd_ >= 0; }
  // Set by the last try: where the lock is, and the folder it is in.
  const std::string& lockPath() const { return lockPath_; }
  const std::string& folder() const { return folder_; }
  const LockHolder& holder() const { return holder_; }
  const Message& reason() const { return reason_; }

  // Removes the lock file (it is still ours) and lets the list go.
  void release();

 private:
  int fd_ = -1;
  std::string lockPath_, folder_;
  Message reason_;
  LockHolder holder_;
};

// The file the list's path names after a symbolic link, as a write replaces it.
std::string lockedListFile(const std::string& listPath);
// ".NAME.lock" beside lockedListFile(listPath).
std::string listLockPath(const std::string& listPath);

// Why a writer is refused: `holder` has the list in `folder` (an editor's
// text when the holder is an editor or does not say).
Message listHeldText(const std::string& folder, const LockHolder& holder);
// Why the editor does not start on a list whose lock cannot be made.
Message listLockUnusableText(const std::string& folder, const std::string& lockPath, const Message& reason);

// The context of the lock's texts in the translation template.
inline constexpr const char* kListLockTexts = "ListLock";

// Real time: waits in short steps while a quill-list write (or a holder that
// does not say what it is) holds the list, for at most `limit` in all; an
// editor's hold is not waited for.
std::function<bool(const LockHolder&)> waitForListWriter(std::chrono::milliseconds limit);

}  // namespace quill
