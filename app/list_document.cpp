#include "list_document.h"

#include "working_file_lock.h"
#include <QTimer>

#include "core_text.h"
#include "entry_dialog_host.h"
#include "file_dialogs.h"
#include "file_io.h"
#include "list_reader.h"
#include "list_writer.h"
#include "send_check.h"
#include "window_text.h"

namespace quill::app {

namespace {

constexpr const char* kNotSaved = QT_TRANSLATE_NOOP("ListDocument", "The channel list could not be saved to");
constexpr const char* kNothingSaved = QT_TRANSLATE_NOOP("ListDocument", "Nothing was saved to");
// %1 the working file.
constexpr const char* kNotWrittenYet =
    QT_TRANSLATE_NOOP("ListDocument", "The list has not been written to the working file %1 yet.");

// The entries in use of a list file's bytes.
int entriesInList(const std::string& bytes) {
  ChannelTable table;
  loadListFromBytes(bytes, table);
  return table.entriesInUseCount();
}

}  // namespace

ListDocument::ListDocument(DocumentQuestions& questions, QObject* parent)
    : QObject(parent), questions_(questions), settle_(new QTimer(this)) {
  table_.setChangeListener([this](int memory) { onTableChanged(memory); });
  settle_->setSingleShot(true);
  settle_->setInterval(0);
  connect(settle_, &QTimer::timeout, this, &ListDocument::editStateChanged);
  fileForm_ = serializeList(table_);
}

ListDocument::~ListDocument() { table_.setChangeListener({}); }

void ListDocument::onTableChanged(int memory) {
  settle_->start();
  if (bulkDepth_ > 0) {
    bulkDirty_ = true;
    return;
  }
  emit memoryChanged(memory);
}

ListDocument::BulkChange::BulkChange(ListDocument& document) : document_(document) {
  ++document_.bulkDepth_;
}

ListDocument::BulkChange::~BulkChange() {
  if (--document_.bulkDepth_ > 0 || !document_.bulkDirty_) return;
  document_.bulkDirty_ = false;
  emit document_.tableReset();
}

void ListDocument::commitOpenEntry() {
  if (entryEditor_) entryEditor_->commitOpenEntry();
}

void ListDocument::reportFileError(const char* what, const std::string& path, const Message& reason) {
  emit fileError(tr(what), fromLocalPath(path), reason);
}

// --- The working file -------------------------------------------------------

void ListDocument::holdLock(std::unique_ptr<WorkingFileLock> lock) { lock_ = std::move(lock); }

void ListDocument::setWorkingFile(const std::string& path) {
  workingFile_ = path;
  if (!workingFile_.empty()) removeLeftoverTemporaries(workingFile_);
  fileForm_ = serializeList(table_);
}

void ListDocument::loadWorkingFile() {
  if (workingFile_.empty()) return;
  std::string bytes;
  if (!readWholeFile(workingFile_, bytes).ok) {
    if (pathIsAbsent(workingFile_)) rememberWorkingFile(false, {});
    return;
  }
  LoadResult result;
  {
    BulkChange bulk(*this);
    result = loadListFromBytes(bytes, table_);
  }
  rememberWorkingFile(true, std::move(bytes));
  afterLoad(result);
}

void ListDocument::rememberWorkingFile(bool present, std::string bytes) {
  diskPresent_ = present;
  diskBytes_ = std::move(bytes);
}

void ListDocument::afterLoad(const LoadResult& result) {
  emit captionChanged(listCaption(table_.description()));
  emit statusText(result.dropped > 0 ? shown(droppedEntriesNote(result.dropped)) : QString());
  emit reloaded();
  fileForm_ = serializeList(table_);
  emit findingsChanged(checkWorkingFile(workingFile_).findings);
  emit editStateChanged();
}

bool ListDocument::writeWorkingFile(bool settled) {
  if (!settled && !settleDiskChange()) {
    emit editStateChanged();
    return false;
  }
  SaveResult result;
  std::string bytes = serializeList(table_);  // what saveList writes
  {
    BulkChange bulk(*this);
    result = saveList(workingFile_, table_);
  }
  if (!result.ok()) {
    reportFileError(kNotSaved, workingFile_, result.file.message);
    emit editStateChanged();
    return false;
  }
  rememberWorkingFile(true, std::move(bytes));
  afterLoad(result.load);
  return true;
}

bool ListDocument::gridDiffersFromFile() const {
  return !workingFile_.empty() && serializeList(table_) != fileForm_;
}

bool ListDocument::workingFileChangedOnDisk() const {
  if (workingFile_.empty()) return false;
  std::string bytes;
  if (readWholeFile(workingFile_, bytes).ok) return !diskPresent_ || bytes != diskBytes_;
  // A file that is there but cannot be read is left to the command's own report.
  return diskPresent_ && pathIsAbsent(workingFile_);
}

bool ListDocument::settleDiskChange() {
  if (!workingFileChangedOnDisk()) return true;
  switch (questions_.askChangedOnDisk(workingFile_)) {
    case DocumentQuestions::DiskChange::Reload:
      reloadWorkingFile();
      return false;
    case DocumentQuestions::DiskChange::Overwrite:
      return writeWorkingFile(true);
    case DocumentQuestions::DiskChange::Cancel:
      break;
  }
  return false;
}

bool ListDocument::settleUnsavedEdits() {
  if (!gridDiffersFromFile()) return true;
  switch (questions_.askWriteUnsaved()) {
    case DocumentQuestions::Unsaved::Write:
      // A failed write was shown; going on would lose the changes.
      return writeWorkingFile();
    case DocumentQuestions::Unsaved::Discard:
      return true;
    case DocumentQuestions::Unsaved::Cancel:
      break;
  }
  return false;
}

void ListDocument::reloadWorkingFile() {
  // An entry open in the dialog is part of the list that Undo brings back.
  commitOpenEntry();
  history_.end(table_);
  beginEdit();
  if (pathIsAbsent(workingFile_)) {
    // Gone: as at a start without a working file, the list is empty.
    {
      BulkChange bulk(*this);
      afterLoad(loadListFromBytes({}, table_));
    }
    rememberWorkingFile(false, {});
  } else {
    loadWorkingFile();
  }
  endEdit();
}

// --- The list's own file ----------------------------------------------------

OpenResult ListDocument::openList(const std::string& path, const std::string& bytes) {
  OpenResult result;
  beginEdit();
  {
    BulkChange bulk(*this);
    result = openListBytes(bytes, workingFile_, table_);
  }
  if (result.ok()) {
    rememberWorkingFile(true, bytes);
    afterLoad(result.load);
    rememberListFile(path, bytes);
  }
  endEdit();
  return result;
}

void ListDocument::rememberListFile(const std::string& path, std::string bytes) {
  // The working file is no file of the user's: Save would copy it onto itself.
  if (isSameFile(path, workingFile_)) return;
  listFile_ = path;
  listFileBytes_ = std::move(bytes);
  emit editStateChanged();
}

std::optional<int> ListDocument::saveWorkingFileAs(const std::string& path) {
  if (pathIsAbsent(workingFile_)) {
    reportFileError(kNothingSaved, path, Message("ListDocument", kNotWrittenYet).arg(workingFile_));
    return std::nullopt;
  }
  const FileResult result = saveListAs(workingFile_, path);
  if (!result.ok) {
    reportFileError(kNotSaved, path, result.message);
    return std::nullopt;
  }
  // What the copy holds, even if the working file changed since it was last read.
  std::string bytes;
  if (!readWholeFile(path, bytes).ok) bytes = diskBytes_;
  const int entries = entriesInList(bytes);
  rememberListFile(path, std::move(bytes));
  return entries;
}

// --- Undo -------------------------------------------------------------------

void ListDocument::beginEdit() { history_.begin(table_); }

void ListDocument::endEdit() {
  history_.end(table_);
  emit editStateChanged();
}

void ListDocument::undo() { restoreFromHistory(&EditHistory::undo); }

void ListDocument::redo() { restoreFromHistory(&EditHistory::redo); }

void ListDocument::restoreFromHistory(bool (EditHistory::*step)(ChannelTable&)) {
  // An entry still open in the dialog is committed first, so it is part of
  // what is undone rather than written over the restored list later.
  commitOpenEntry();
  bool restored = false;
  {
    BulkChange bulk(*this);
    restored = (history_.*step)(table_);
  }
  if (restored) {
    emit captionChanged(listCaption(table_.description()));
    // What the grid shows is what is on disk again.
    writeWorkingFile();
  }
  emit editStateChanged();
}

}  // namespace quill::app
