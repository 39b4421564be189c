// The channel list being edited: its table and undo, the working file it is
// written to and read back from, and the user's own file it came from. The
// window shows it through the signals and asks the user what it must.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "channel_table.h"
#include "edit_history.h"
#include "list_check.h"
#include "list_files.h"

#include <memory>

class QTimer;

namespace quill {
class EntryEditor;
}

namespace quill::app {

class WorkingFileLock;

// The questions the document cannot settle alone; the window asks them in its boxes.
class DocumentQuestions {
 public:
  enum class DiskChange { Reload, Overwrite, Cancel };
  enum class Unsaved { Write, Discard, Cancel };
  virtual ~DocumentQuestions() = default;
  // Another program changed (or removed) the working file since it was last read or written.
  virtual DiskChange askChangedOnDisk(const std::string& workingFile) = 0;
  // The table holds changes the working file does not.
  virtual Unsaved askWriteUnsaved() = 0;
};

class ListDocument final : public QObject {
  Q_OBJECT
 public:
  explicit ListDocument(DocumentQuestions& questions, QObject* parent = nullptr);
  ~ListDocument() override;

  ChannelTable& table() { return table_; }
  const ChannelTable& table() const { return table_; }

  // The entry dialog, whose open entry is part of the list before the list is replaced.
  void setEntryEditor(EntryEditor* editor) { entryEditor_ = editor; }
  EntryEditor* entryEditor() const { return entryEditor_; }
  void commitOpenEntry();

  // --- The working file ---
  // The lock that keeps other editors off the working file. It is taken
  // before any window exists, so a second editor is refused before it reads
  // or tidies anything; from then on the document holds it with the list.
  void holdLock(std::unique_ptr<WorkingFileLock> lock);
  const std::string& workingFilePath() const { return workingFile_; }
  // Fixes the working file (empty: there is none) and clears half-written copies left
  // beside it by an editor that was killed. Load it with loadWorkingFile().
  void setWorkingFile(const std::string& path);
  // Reads the working file into the table; a missing or unreadable file leaves the table.
  void loadWorkingFile();
  // Writes the table to the working file and reads it back, so the table
  // shows what the file holds. `settled`: the caller has already asked about
  // a change on disk. False when nothing was written.
  bool writeWorkingFile(bool settled = false);
  // The table holds entries or a description that writing would change in the working file.
  bool gridDiffersFromFile() const;
  bool workingFileChangedOnDisk() const;
  // Asks what to do when the working file changed on disk: reload it (false:
  // the command stops there), overwrite it with the table (true once written),
  // or cancel (false). True at once when nothing changed.
  bool settleDiskChange();
  // Asks whether to write unsaved changes first; false when the user cancels
  // (or the write fails) and the command must not go on.
  bool settleUnsavedEdits();
  // The table's list becomes one undo step and the file's list the next.
  void reloadWorkingFile();

  // --- The list's own file ---
  // Takes a list file's bytes into the table and the working file, as one
  // undo step; the file becomes the list's own.
  OpenResult openList(const std::string& path, const std::string& bytes);
  // Copies the working file to `path` and makes it the list's own file; the
  // entries the copy holds, or nothing when it failed (told by fileError).
  std::optional<int> saveWorkingFileAs(const std::string& path);
  // Empty before the list has a file of its own.
  const std::string& listFile() const { return listFile_; }
  // The working file still holds what the list's own file got.
  bool listFileMatches() const { return diskPresent_ && diskBytes_ == listFileBytes_; }

  // --- Undo ---
  // Around each user action that changes the table; see EditHistory.
  void beginEdit();
  void endEdit();
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }
  // The restored list is written to the working file.
  void undo();
  void redo();

  // Loads and writes touch every cell; while one of these lives, memoryChanged
  // is held back and tableReset follows once at the end.
  class BulkChange {
   public:
    explicit BulkChange(ListDocument& document);
    ~BulkChange();
    BulkChange(const BulkChange&) = delete;
    BulkChange& operator=(const BulkChange&) = delete;

   private:
    ListDocument& document_;
  };

 signals:
  // The cells of one memory (0 to 299) changed.
  void memoryChanged(int memory);
  // Any cells may have changed.
  void tableReset();
  // The table was read from or written to the working file.
  void reloaded();
  void captionChanged(const QString& caption);
  // A note for the status line after a file command (empty: none).
  void statusText(const QString& text);
  // Undo and redo availability, the unsaved state or the list's own file changed.
  void editStateChanged();
  void findingsChanged(const std::vector<quill::ListFinding>& findings);
  // A file could not be read or written: what failed, the file, and why.
  void fileError(const QString& what, const QString& path, const quill::Message& reason);

 private:
  void onTableChanged(int memory);
  void afterLoad(const LoadResult& result);
  void rememberWorkingFile(bool present, std::string bytes);
  void rememberListFile(const std::string& path, std::string bytes);
  void restoreFromHistory(bool (EditHistory::*step)(ChannelTable&));
  void reportFileError(const char* what, const std::string& path, const Message& reason);

  DocumentQuestions& questions_;
  ChannelTable table_;
  EditHistory history_;
  EntryEditor* entryEditor_ = nullptr;
  std::string workingFile_;
  std::unique_ptr<WorkingFileLock> lock_;
  std::string fileForm_;  // the working file as the writer would write it
  bool diskPresent_ = false;
  std::string diskBytes_;      // the working file as last read or written here
  std::string listFile_;       // empty: the list has no file of its own yet
  std::string listFileBytes_;  // what the list's file got from the working file
  int bulkDepth_ = 0;
  bool bulkDirty_ = false;
  QTimer* settle_ = nullptr;  // cells change one by one during a command; look once it is done
};

}  // namespace quill::app
