#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "channel_grid_view.h"
#include "channel_table_model.h"
#include "csv_commands.h"
#include "design_scale.h"
#include "entry_review.h"
#include "file_dialogs.h"
#include "find_bar.h"
#include "grid_commands.h"
#include "left_out_report.h"
#include "list_command_lock.h"
#include "file_io.h"
#include "list_check.h"
#include "list_files.h"
#include "list_reader.h"
#include "list_writer.h"
#include "message_box.h"
#include "meter_operation.h"
#include "send_check.h"
#include "serial_devices.h"
#include "serial_link.h"
#include "text_export.h"
#include "transponder_dialog.h"

using quill::app::BoxAnswer;
using quill::app::BoxButtons;
using quill::app::showMessageBox;

namespace {

const quill::app::FileDialogSettings kOpenSettings{
    "Open satellite list.", "*.lst", "Satellite list (*.lst)|*.LST"};
const quill::app::FileDialogSettings kSaveSettings{
    "Save satellite list.", "*.lst", "Satellite list (*.lst)|*.LST"};
const quill::app::FileDialogSettings kPrintSettings{
    "Save satellite list as text file.", "*.txt", "Text file (*.txt)|*.TXT", "txt"};

QString localText(const std::string& text) { return quill::app::fromLocalPath(text); }

void showFileError(const char* what, const std::string& path, const std::string& reason) {
  quill::app::showFileError(QString::fromLatin1(what), localText(path), reason);
}

QString counted(int n, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(n).arg(QString::fromLatin1(n == 1 ? one : many));
}

// The entries in use of a list file's bytes.
int entriesInList(const std::string& bytes) {
  quill::ChannelTable table;
  quill::loadListFromBytes(bytes, table);
  return table.entriesInUseCount();
}

// A status line naming a file: %1 the file's name, %2 the entries. Kept as
// text, not as the grid's 8-bit cells: a file name may hold any character.
QString fileStatus(const char* text, const std::string& path, int entries) {
  const QString name = QFileInfo(localText(path)).fileName();
  return QString::fromLatin1(text).arg(name, QString::fromStdString(quill::entryCountText(entries)));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  scale_ = quill::app::designScale(*this);
  buildComponents();
  buildMenu();
  FormCreate();
}

TForm1::~TForm1() {
  gridCommands_.reset();
  meterActions_.reset();
}

void TForm1::buildComponents() {
  setFont(quill::app::designFont(quill::app::dialogFaceFamilies(), 14, scale_));
  setBackgroundRole(QPalette::Button);
  resize(quill::app::scaled(kDesignWidth, scale_), quill::app::scaled(kDesignHeight, scale_));
  setMinimumSize(kMinWidth, kMinHeight);
  setMaximumWidth(kMaxWidth);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  model_ = new quill::app::ChannelTableModel(table_, this);
  StringGrid1 = new quill::app::ChannelGridView(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setFont(quill::app::designFont(quill::app::arialFaceFamilies(), 18, scale_));
  StringGrid1->horizontalHeader()->setFont(StringGrid1->font());
  StringGrid1->setModel(model_);
  for (int c = 0; c < quill::kColumnCount; ++c)
    StringGrid1->setColumnWidthAtLeastHeader(c, quill::app::scaled(quill::kColumnWidths[c], scale_));
  StringGrid1->verticalHeader()->setDefaultSectionSize(quill::app::scaled(24, scale_));
  StringGrid1->setDoubleClickHandler([this] { StringGrid1DblClick(); });
  StringGrid1->setKeyHandler([this](int key) { StringGrid1KeyDown(key); });
  StringGrid1->setCommandKeyHandler([this](const QKeyEvent& e) { return runListCommandKey(e); });
  StringGrid1->setDropHandler([this](int gap) { StringGrid1Drop(gap); });
  setCentralWidget(StringGrid1);
  findBar_ = new quill::app::FindBar(
      {[this]() -> const quill::ChannelTable& { return table_; }, [this] { return currentMemory(); },
       [this](int memory) { setCurrentRow(memory + 1); },
       [this] { StringGrid1->setFocus(Qt::OtherFocusReason); }},
      this);
  addToolBar(Qt::BottomToolBarArea, findBar_);
  findBar_->hide();

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setFixedHeight(quill::app::scaled(25, scale_));
  // A widget, not a temporary message: menu status tips cover it for a moment
  // and leave the text as it was.
  statusText_ = new QLabel(StatusBar1);
  statusText_->setObjectName("StatusText");
  statusText_->setFont(quill::app::designFont(quill::app::dialogFaceFamilies(), 17, scale_, true));
  statusText_->setForegroundRole(QPalette::ButtonText);
  StatusBar1->addWidget(statusText_, 1);
  // Its own field: the operations own the status line and clear it.
  unsavedText_ = new QLabel(StatusBar1);
  unsavedText_->setObjectName("UnsavedText");
  unsavedText_->setFont(statusText_->font());
  StatusBar1->addPermanentWidget(unsavedText_);
  // Which file of the user's the list is; the caption keeps the description.
  listFileText_ = new QLabel(StatusBar1);
  listFileText_->setObjectName("ListFileText");
  listFileText_->setFont(statusText_->font());
  StatusBar1->addPermanentWidget(listFileText_);
  setStatusBar(StatusBar1);
  // Cells change one by one during a command; look once it is done.
  auto* refresh = new QTimer(this);
  refresh->setSingleShot(true);
  refresh->setInterval(0);
  connect(refresh, &QTimer::timeout, this, [this] { refreshEditState(); });
  connect(model_, &QAbstractItemModel::dataChanged, refresh, qOverload<>(&QTimer::start));

  meterActions_ = std::make_unique<quill::app::MeterActions>(quill::app::MeterActions::Parts{
      this, StringGrid1, [this] { return &OpenDialog1(); },
      [this](const std::string& text) { setStatusLine(text); }, [this] { return workingFile_; },
      [this] { return settleDiskChange() && settleUnsavedEdits(); },
      [this] { return serialScanner ? serialScanner() : nullptr; }});
  connect(meterActions_.get(), &quill::app::MeterActions::runningChanged, this, [this](bool running) {
    setListCommandsEnabled(!running);
    if (running || !exitWhenStopped_) return;
    exitWhenStopped_ = false;
    exitProgram();
  });
}

QFileDialog& TForm1::OpenDialog1() {
  if (!openDialog_) openDialog_ = quill::app::makeOpenDialog(this);
  return *openDialog_;
}

QFileDialog& TForm1::SaveDialog1() {
  if (!saveDialog_) saveDialog_ = quill::app::makeSaveDialog(this);
  return *saveDialog_;
}

QAction* TForm1::addAction(QMenu* menu, const char* name, const char* caption,
                           void (TForm1::*handler)()) {
  auto* action = new QAction(QString::fromLatin1(caption), this);
  action->setObjectName(name);
  connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  if (menu) {
    menu->addAction(action);
  } else {
    MainMenu1->addAction(action);
  }
  return action;
}

void TForm1::buildMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");
  auto submenu = [this](const char* name, const char* caption) {
    QMenu* menu = MainMenu1->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(name);
    return menu;
  };

  QMenu* import = submenu("Import1", "&Channel list");
  addAction(import, "ImportList1", "&Open", &TForm1::ImportList1Click);
  addAction(import, "SaveList1", "Sa&ve", &TForm1::SaveList1Click)->setShortcut(QKeySequence::Save);
  addAction(import, "Save1", "&Save as", &TForm1::Save1Click);
  addAction(import, "Print1", "&Print to file", &TForm1::Print1Click);
  import->addSeparator();
  addAction(import, "ImportCsv1", "", &TForm1::ImportCsv1Click)->setText("&Import CSV\u2026");
  addAction(import, "ExportCsv1", "", &TForm1::ExportCsv1Click)->setText("&Export CSV\u2026");
  addAction(import, "AddTransponders1", "", &TForm1::AddTransponders1Click)
      ->setText("&Add transponders\u2026");

  QMenu* entry = submenu("Entry", "&Entry");
  addAction(entry, "Inser1", "&Insert", &TForm1::Inser1Click);
  addAction(entry, "Delete1", "&Delete", &TForm1::Delete1Click);
  undoAction_ = addAction(entry, "Undo1", "&Undo", &TForm1::Undo1Click);
  undoAction_->setShortcut(QKeySequence::Undo);
  redoAction_ = addAction(entry, "Redo1", "&Redo", &TForm1::Redo1Click);
  redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                             QKeySequence(Qt::CTRL | Qt::Key_Y)});
  for (QAction* action : {undoAction_, redoAction_}) action->setEnabled(false);
  buildListEditMenu(entry);

  meterActions_->buildMenus([this](const char* name, const QString& caption) {
    QMenu* menu = MainMenu1->addMenu(caption);
    menu->setObjectName(name);
    return menu;
  });

  addAction(nullptr, "Instrument1", "E&xit", &TForm1::Instrument1Click);
  addAction(nullptr, "About1", "About", &TForm1::About1Click);
}

void TForm1::setEntryDialog(quill::EntryEditor* dialog) {
  entryEditor_ = dialog;
  gridCommands_.reset();
  if (dialog) gridCommands_ = std::make_unique<GridCommands>(*this, *dialog);
}

quill::SerialLink& TForm1::link() { return meterActions_->link(); }

quill::LinkUi& TForm1::linkUi() { return meterActions_->linkUi(); }

// --- Start-up, size, end ---------------------------------------------------

void TForm1::FormCreate() {
  link().ClosePort();
  setWindowTitle(QString::fromLatin1(kStartCaption));
  const std::string startDir = quill::currentDirectory();
  if (startDir.empty()) {
    // Without a start folder there is no place for the working file; a
    // fallback such as the root folder would read and write a stranger's file.
    workingFile_.clear();
    showMessageBox("ERROR",
                   QStringLiteral("The folder this program was started in no longer exists, so "
                                  "there is no place for the working file %1.\nStart the program "
                                  "again from an existing folder.")
                       .arg(QString::fromLatin1(quill::kWorkingFileName)));
    return;
  }
  workingFile_ = quill::workingFilePath(startDir);
  // Half-written copies of the working file from an editor that was killed.
  quill::removeLeftoverTemporaries(workingFile_);
  fileForm_ = quill::serializeList(table_);
  Fileload1Click();
}

void TForm1::FormResize() {
  int w = width();
  int h = height();
  if (w > kMaxWidth) w = kMaxWidth;
  if (w < kMinWidth) w = kMinWidth;
  if (h < kMinHeight) h = kMinHeight;
  // The window manager may ignore the size hints; put the limits back.
  if (w != width() || h != height()) resize(w, h);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!meterActions_->confirmStopForExit() || !settleUnsavedEdits()) {
    event->ignore();
    return;
  }
  // The window stays until the running operation has stopped.
  if (meterActions_->running()) {
    event->ignore();
  } else {
    event->accept();
  }
  FormClose();
}

void TForm1::FormClose() { exitProgram(); }

void TForm1::Instrument1Click() {
  if (meterActions_->confirmStopForExit() && settleUnsavedEdits()) exitProgram();
}

void TForm1::exitProgram() {
  if (meterActions_->running()) {
    // Its own loop ends first, with the port closed and its ending told;
    // runningChanged brings the exit back here.
    exitWhenStopped_ = true;
    meterActions_->requestStop();
    return;
  }
  if (link().isOpen()) link().ClosePort();
  if (exitHandler_) {
    exitHandler_();
  } else {
    defaultExit();
  }
}

void TForm1::defaultExit() { QCoreApplication::exit(0); }

void TForm1::About1Click() { showMessageBox("About", "Version: " QUILL_VERSION); }

// --- The list files --------------------------------------------------------

void TForm1::Fileload1Click() {
  if (workingFile_.empty()) return;
  std::string bytes;
  if (!quill::readWholeFile(workingFile_, bytes).ok) {
    if (quill::pathIsAbsent(workingFile_)) rememberWorkingFile(false, {});
    return;
  }
  quill::LoadResult result;
  {
    quill::app::ChannelTableModel::BulkChange bulk(*model_);
    result = quill::loadListFromBytes(bytes, table_);
  }
  rememberWorkingFile(true, std::move(bytes));
  afterLoad(result);
}

void TForm1::rememberWorkingFile(bool present, std::string bytes) {
  diskPresent_ = present;
  diskBytes_ = std::move(bytes);
}

bool TForm1::workingFileChangedOnDisk() const {
  if (workingFile_.empty()) return false;
  std::string bytes;
  if (quill::readWholeFile(workingFile_, bytes).ok) return !diskPresent_ || bytes != diskBytes_;
  // A file that is there but cannot be read is left to the command's own report.
  return diskPresent_ && quill::pathIsAbsent(workingFile_);
}

bool TForm1::settleDiskChange() {
  if (!workingFileChangedOnDisk()) return true;
  quill::app::QuestionButtons buttons;
  buttons.yes = QStringLiteral("&Reload");
  buttons.no = QStringLiteral("&Overwrite");
  buttons.preferred = BoxAnswer::Cancel;
  switch (quill::app::askQuestion(
      "", QString::fromLatin1(kChangedOnDiskQuestion).arg(localText(workingFile_)), buttons)) {
    case BoxAnswer::Yes:
      reloadWorkingFile();
      return false;
    case BoxAnswer::No:
      return writeWorkingFile(true);
    case BoxAnswer::Cancel:
      break;
  }
  return false;
}

void TForm1::reloadWorkingFile() {
  // An entry open in the dialog is part of the grid's list that Undo brings back.
  if (entryEditor_) entryEditor_->commitOpenEntry();
  // The grid's list becomes one undo step, the reload the next.
  history_.end(table_);
  beginEdit();
  if (quill::pathIsAbsent(workingFile_)) {
    // Gone: as at a start without a working file, the list is empty.
    {
      quill::app::ChannelTableModel::BulkChange bulk(*model_);
      afterLoad(quill::loadListFromBytes({}, table_));
    }
    rememberWorkingFile(false, {});
  } else {
    Fileload1Click();
  }
  endEdit();
}

void TForm1::afterLoad(const quill::LoadResult& result) {
  setMainCaption(kListCaption + table_.description());
  setStatusLine(result.dropped > 0 ? quill::droppedEntriesMessage(result.dropped) : std::string());
  // Moving away and back redraws the current row with its new contents.
  const int row = currentRow();
  setCurrentRow(row == 1 ? 2 : 1);
  setCurrentRow(row);
  fileForm_ = quill::serializeList(table_);
  refreshFindings();
  refreshEditState();
}

void TForm1::refreshFindings() {
  model_->setFindings(quill::app::checkWorkingFile(workingFile_).findings);
}

void TForm1::FileSave1Click() { writeWorkingFile(); }

bool TForm1::writeWorkingFile(bool settled) {
  if (!settled && !settleDiskChange()) {
    refreshEditState();
    return false;
  }
  quill::SaveResult result;
  std::string bytes = quill::serializeList(table_);  // what saveList writes
  {
    quill::app::ChannelTableModel::BulkChange bulk(*model_);
    result = quill::saveList(workingFile_, table_);
  }
  if (result.ok()) rememberWorkingFile(true, std::move(bytes));
  if (!result.ok()) {
    showFileError("The channel list could not be saved to", workingFile_, result.file.reason);
    refreshEditState();
    return false;
  }
  afterLoad(result.load);
  StringGrid1->viewport()->update();
  return true;
}

bool TForm1::gridDiffersFromFile() const {
  return !workingFile_.empty() && quill::serializeList(table_) != fileForm_;
}

QString TForm1::unsavedField() const { return unsavedText_->text(); }

QString TForm1::listFileField() const { return listFileText_->text(); }

void TForm1::refreshEditState() {
  unsavedText_->setText(gridDiffersFromFile()
                            ? QStringLiteral("Not written to %1").arg(quill::kWorkingFileName)
                            : QString());
  const QString listFile = localText(listFile_);
  const QString name = QFileInfo(listFile).fileName();
  const bool matches = diskPresent_ && diskBytes_ == listFileBytes_;
  listFileText_->setText(listFile_.empty() ? QString()
                         : matches         ? name
                                           : QString::fromLatin1(kListFileChanged).arg(name));
  listFileText_->setToolTip(listFile);
  undoAction_->setEnabled(history_.canUndo());
  redoAction_->setEnabled(history_.canRedo());
}

bool TForm1::settleUnsavedEdits() {
  if (!gridDiffersFromFile()) return true;
  switch (quill::app::askYesNoCancel("", kUnsavedQuestion)) {
    case BoxAnswer::Yes:
      // A failed write was shown; going on would lose the changes.
      return writeWorkingFile();
    case BoxAnswer::No:
      return true;
    case BoxAnswer::Cancel:
      break;
  }
  return false;
}

void TForm1::ImportList1Click() {
  // An entry still open in the dialog belongs to the list being replaced.
  if (entryEditor_) entryEditor_->commitOpenEntry();
  if (!settleDiskChange() || !settleUnsavedEdits()) return;
  quill::app::applySettings(OpenDialog1(), kOpenSettings);
  const auto chosen = quill::app::runFileDialog(OpenDialog1());
  if (!chosen) return;
  const std::string path = quill::app::toLocalPath(*chosen);
  std::string bytes;
  const quill::FileResult read = quill::readWholeFile(path, bytes);
  if (!read.ok) {
    showFileError("The channel list could not be opened from", path, read.reason);
    return;
  }
  // A firmware image or a text file taken by mistake would fill the grid with junk.
  const std::vector<std::string> reasons = quill::notAListReasons(bytes);
  if (!reasons.empty()) {
    QStringList why;
    for (const std::string& reason : reasons) why << localText(reason);
    if (!quill::app::askYesDefaultNo(
            "", QString::fromLatin1(kNotAListQuestion).arg(localText(path), why.join("; "))))
      return;
  }
  quill::OpenResult result;
  beginEdit();
  {
    quill::app::ChannelTableModel::BulkChange bulk(*model_);
    result = quill::openListBytes(bytes, workingFile_, table_);
  }
  if (result.ok()) {
    rememberWorkingFile(true, bytes);
    afterLoad(result.load);
    rememberListFile(path, std::move(bytes));
    // After the reader's own note on entries it left out, if any.
    const QString note = statusLine();
    statusText_->setText(fileStatus(kOpenedStatus, path, table_.entriesInUseCount()) +
                         (note.isEmpty() ? QString() : ". " + note));
  }
  endEdit();
  if (!result.ok())
    showFileError("The channel list could not be opened from", path, result.file.reason);
  else
    quill::app::showLeftOutEntries(result.load);
}

void TForm1::rememberListFile(const std::string& path, std::string bytes) {
  // The working file is no file of the user's: Save would copy it onto itself.
  if (quill::isSameFile(path, workingFile_)) return;
  listFile_ = path;
  listFileBytes_ = std::move(bytes);
  refreshEditState();
}

void TForm1::SaveList1Click() {
  if (listFile_.empty()) {
    Save1Click();
    return;
  }
  if (!settleDiskChange() || !settleUnsavedEdits()) return;
  saveWorkingFileAs(listFile_);
}

void TForm1::Save1Click() {
  if (!settleDiskChange() || !settleUnsavedEdits()) return;
  quill::app::applySettings(SaveDialog1(), kSaveSettings);
  const auto chosen = quill::app::runFileDialog(SaveDialog1());
  if (!chosen) return;
  const std::string path = quill::app::toLocalPath(*chosen);
  // The working file itself is left as it is by the copy: nothing to ask.
  if (quill::app::confirmChosenFile(path, workingFile_) == quill::app::ChosenFile::Keep) return;
  saveWorkingFileAs(path);
}

void TForm1::saveWorkingFileAs(const std::string& path) {
  if (quill::pathIsAbsent(workingFile_)) {
    showFileError("Nothing was saved to", path,
                  "The list has not been written to the working file " + workingFile_ + " yet.");
    return;
  }
  const quill::FileResult result = quill::saveListAs(workingFile_, path);
  if (!result.ok) {
    showFileError("The channel list could not be saved to", path, result.reason);
    return;
  }
  // What the copy holds, even if the working file changed since it was last read.
  std::string bytes;
  if (!quill::readWholeFile(path, bytes).ok) bytes = diskBytes_;
  statusText_->setText(fileStatus(kSavedStatus, path, entriesInList(bytes)));
  rememberListFile(path, std::move(bytes));
}

void TForm1::Print1Click() {
  quill::app::applySettings(SaveDialog1(), kPrintSettings);
  const auto chosen = quill::app::runFileDialog(SaveDialog1());
  if (!chosen) return;
  const std::string path = quill::app::toLocalPath(*chosen);
  const char* const what = "The text file could not be written to";
  switch (quill::app::confirmChosenFile(path, workingFile_)) {
    case quill::app::ChosenFile::Write:
      break;
    case quill::app::ChosenFile::WorkingFile:
      showFileError(what, path, quill::app::kWorkingFileChosenReason);
      return;
    case quill::app::ChosenFile::Keep:
      return;
  }
  const quill::FileResult result = quill::writeTextExport(path, table_);
  if (!result.ok) {
    showFileError(what, path, result.reason);
    return;
  }
  statusText_->setText(fileStatus(kPrintedStatus, path, table_.entriesInUseCount()));
}

void TForm1::ImportCsv1Click() {
  // An entry still open in the dialog belongs to the list being replaced.
  if (entryEditor_) entryEditor_->commitOpenEntry();
  QString chosen;
  const auto import = quill::app::chooseCsvImport(OpenDialog1(), &chosen);
  if (!import) return;
  const quill::ChannelTable before = table_;
  beginEdit();
  {
    quill::app::ChannelTableModel::BulkChange bulk(*model_);
    quill::acceptCsvImport(*import, table_);
  }
  setMainCaption(kListCaption + table_.description());
  // Through the writer, so the grid shows what the working file holds.
  const bool written = writeWorkingFile();
  endEdit();
  // The imported rows in sight, not the row that was current before.
  for (int row = 1; row <= quill::kEntryCount; ++row) {
    if (quill::entryCells(before, row) == quill::entryCells(table_, row)) continue;
    setCurrentRow(row);
    break;
  }
  if (written)
    statusText_->setText(fileStatus(kImportedStatus, quill::app::toLocalPath(chosen),
                                    table_.entriesInUseCount()));
}

void TForm1::ExportCsv1Click() {
  const auto written = quill::app::exportCsvToChosenFile(SaveDialog1(), table_, workingFile_);
  if (written)
    statusText_->setText(fileStatus(kExportedStatus, quill::app::toLocalPath(*written),
                                    table_.entriesInUseCount()));
}

void TForm1::AddTransponders1Click() {
  // An entry still open in the dialog is part of the list they go after.
  if (entryEditor_) entryEditor_->commitOpenEntry();
  quill::app::TransponderDialog dialog(table_, OpenDialog1(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  int firstAdded = 0;
  int added = 0;
  beginEdit();
  {
    quill::app::ChannelTableModel::BulkChange bulk(*model_);
    for (const quill::AddOutcome& o : quill::app::addAsSaved(table_, dialog.checkedTransponders())) {
      if (o.kind != quill::AddKind::Added) continue;
      if (firstAdded == 0) firstAdded = o.memory + 1;
      ++added;
    }
  }
  const bool written = writeWorkingFile();
  endEdit();
  if (firstAdded > 0) setCurrentRow(firstAdded);
  if (written && added > 0)
    statusText_->setText(
        QString::fromLatin1(kAddedStatus).arg(counted(added, "transponder", "transponders")));
}

// --- Grid and entries -------------------------------------------------------

int TForm1::currentRow() const {
  const QModelIndex index = StringGrid1->currentIndex();
  return index.isValid() ? index.row() + 1 : 1;
}

void TForm1::setCurrentRow(int row) {
  if (row < 1) row = 1;
  if (row > quill::kEntryCount) row = quill::kEntryCount;
  const QModelIndex old = StringGrid1->currentIndex();
  const int column = old.isValid() ? old.column() : 0;
  const QModelIndex index = model_->index(row - 1, column);
  StringGrid1->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  StringGrid1->scrollTo(index);
}

void TForm1::setMainCaption(const std::string& caption) {
  setWindowTitle(quill::app::cellText(caption));
}

bool TForm1::confirmDelete() {
  return showMessageBox("", "Delete entry, Are you sure?", BoxButtons::OkCancel);
}

bool TForm1::confirmPushOut(int row) {
  return quill::app::askYesDefaultNo(
      "", QString::fromLatin1(kPushOutQuestion)
              .arg(row - 1)
              .arg(quill::app::cellText(table_.cell(quill::ColName, row)),
                   quill::app::cellText(table_.cell(quill::ColFreq, row))));
}

void TForm1::setStatusLine(const std::string& text) {
  statusText_->setText(quill::app::cellText(text));
}

QString TForm1::statusLine() const { return statusText_->text(); }

void TForm1::StringGrid1DblClick() {
  if (gridCommands_) gridCommands_->StringGrid1DblClick();
}

void TForm1::StringGrid1KeyDown(int key) {
  if (key == GridCommands::kKeyDelete && selectedMemories().size() > 1) {
    listCommands_.deleteSelected();
    return;
  }
  if (gridCommands_) gridCommands_->StringGrid1KeyDown(key);
}

void TForm1::Inser1Click() {
  if (gridCommands_) gridCommands_->InsertEntry(currentRow());
}

void TForm1::Delete1Click() {
  if (selectedMemories().size() > 1) {
    listCommands_.deleteSelected();
    return;
  }
  if (gridCommands_) gridCommands_->DeleteEntry(currentRow());
}

void TForm1::beginEdit() { history_.begin(table_); }

void TForm1::endEdit() {
  history_.end(table_);
  refreshEditState();
}

void TForm1::Undo1Click() { restoreFromHistory(&quill::EditHistory::undo); }

void TForm1::Redo1Click() { restoreFromHistory(&quill::EditHistory::redo); }

void TForm1::restoreFromHistory(bool (quill::EditHistory::*step)(quill::ChannelTable&)) {
  // An entry still open in the dialog is committed first, so it is part of
  // what is undone rather than written over the restored list later.
  if (entryEditor_) entryEditor_->commitOpenEntry();
  bool restored = false;
  {
    quill::app::ChannelTableModel::BulkChange bulk(*model_);
    restored = (history_.*step)(table_);
  }
  if (restored) {
    setMainCaption(kListCaption + table_.description());
    // What the grid shows is what is on disk again.
    writeWorkingFile();
  }
  refreshEditState();
}

// --- Commands on the selected entries ----------------------------------------

void TForm1::buildListEditMenu(QMenu* entry) {
  struct Item {
    const char* name;
    const char* caption;
    void (TForm1::*handler)();
    QList<QKeySequence> keys;
  };
  // Plain keys, not the platform's standard ones: those add Shift+Del and
  // Ctrl+Ins, which are the grid's Delete (with its question) and Insert.
  const Item items[] = {
      {nullptr, nullptr, nullptr, {}},
      {"MoveUp1", "Mov&e up", &TForm1::MoveUp1Click, {QKeySequence(Qt::CTRL | Qt::Key_Up)}},
      {"MoveDown1", "Move do&wn", &TForm1::MoveDown1Click, {QKeySequence(Qt::CTRL | Qt::Key_Down)}},
      {"MoveToMemory1", "&Move to memory\u2026", &TForm1::MoveToMemory1Click, {}},
      {"Sort1", "S&ort\u2026", &TForm1::Sort1Click, {}},
      {"SetForSelected1", "Set for se&lected\u2026", &TForm1::SetForSelected1Click, {}},
      {nullptr, nullptr, nullptr, {}},
      {"Cut1", "Cu&t", &TForm1::Cut1Click, {QKeySequence(Qt::CTRL | Qt::Key_X)}},
      {"Copy1", "&Copy", &TForm1::Copy1Click, {QKeySequence(Qt::CTRL | Qt::Key_C)}},
      {"Paste1", "&Paste", &TForm1::Paste1Click, {QKeySequence(Qt::CTRL | Qt::Key_V)}},
      {nullptr, nullptr, nullptr, {}},
      {"Find1", "&Find\u2026", &TForm1::Find1Click, {QKeySequence(Qt::CTRL | Qt::Key_F)}},
      {"FindNext1", "Find &next", &TForm1::FindNext1Click, {QKeySequence(Qt::Key_F3)}},
      {"FindPrevious1", "Find pre&vious", &TForm1::FindPrevious1Click,
       {QKeySequence(Qt::SHIFT | Qt::Key_F3)}},
  };
  for (const Item& item : items) {
    if (!item.name) {
      entry->addSeparator();
      continue;
    }
    QAction* action = addAction(entry, item.name, "", item.handler);
    action->setText(QString::fromUtf8(item.caption));
    action->setShortcuts(item.keys);
    if (!item.keys.isEmpty()) listActions_.push_back(action);
  }
}

bool TForm1::runListCommandKey(const QKeyEvent& event) {
  const QKeySequence pressed(event.keyCombination());
  for (QAction* action : listActions_) {
    if (!action->shortcuts().contains(pressed)) continue;
    action->trigger();
    return true;
  }
  return false;
}

const quill::ChannelTable& TForm1::tableToEdit() {
  // An entry open in the dialog is part of the list the command works on.
  if (entryEditor_) entryEditor_->commitOpenEntry();
  return table_;
}

quill::Selection TForm1::selectedMemories() const {
  quill::Selection selection = StringGrid1->selectedMemories();
  if (selection.empty()) selection.push_back(currentMemory());
  return selection;
}

void TForm1::applyListEdit(const quill::ListEdit& edit) {
  if (!edit.changed) {
    StringGrid1->selectMemories(edit.selection);
    return;
  }
  beginEdit();
  {
    // One reset of the view for the whole change, not one per row.
    quill::app::ChannelTableModel::BulkChange bulk(*model_);
    quill::applyListEdit(edit, table_);
  }
  const quill::Selection after = quill::compactedSelection(table_, edit.selection);
  const bool written = writeWorkingFile();
  endEdit();
  StringGrid1->selectMemories(written ? after : edit.selection);
}

void TForm1::MoveUp1Click() { listCommands_.moveUp(); }
void TForm1::MoveDown1Click() { listCommands_.moveDown(); }
void TForm1::MoveToMemory1Click() { listCommands_.moveToMemory(); }
void TForm1::Sort1Click() { listCommands_.sort(); }
void TForm1::SetForSelected1Click() { listCommands_.setForSelected(); }
void TForm1::Cut1Click() { listCommands_.cut(); }
void TForm1::Copy1Click() { listCommands_.copy(); }
void TForm1::Paste1Click() { listCommands_.paste(); }
void TForm1::StringGrid1Drop(int gap) { listCommands_.moveToGap(gap); }
void TForm1::Find1Click() { findBar_->open(); }
void TForm1::FindNext1Click() { findBar_->next(); }
void TForm1::FindPrevious1Click() { findBar_->previous(); }

// --- The port items ---------------------------------------------------------

void TForm1::setListCommandsEnabled(bool enabled) {
  // What changes or replaces the list. Save and Save as are among them: their
  // question about a working file changed on disk can reload the list. Print,
  // Export, Copy and Find only read it.
  static const char* const kListChanging[] = {
      "ImportList1", "SaveList1", "Save1",  "ImportCsv1", "AddTransponders1", "Inser1",
      "Delete1",     "Undo1",     "Redo1",  "MoveUp1",    "MoveDown1",        "MoveToMemory1",
      "Sort1",       "SetForSelected1",     "Cut1",       "Paste1"};
  if (!listLock_) listLock_ = new quill::app::ListCommandLock(StringGrid1, this);
  for (const char* name : kListChanging) listLock_->hold(findChild<QAction*>(QLatin1String(name)));
  listLock_->setDialog(dynamic_cast<QWidget*>(entryEditor_));
  listLock_->setLocked(!enabled);
}

void TForm1::OnCOM11Click() { meterActions_->run(1, MeterOperation::SendList); }
void TForm1::OnCOM21Click() { meterActions_->run(2, MeterOperation::SendList); }
void TForm1::OnCOM31Click() { meterActions_->run(3, MeterOperation::SendList); }
void TForm1::OnCOM41Click() { meterActions_->run(4, MeterOperation::SendList); }
void TForm1::OnCOM51Click() { meterActions_->run(5, MeterOperation::SendList); }
void TForm1::OnCOM61Click() { meterActions_->run(6, MeterOperation::SendList); }
void TForm1::OnCOM71Click() { meterActions_->run(7, MeterOperation::SendList); }
void TForm1::OnCOM81Click() { meterActions_->run(8, MeterOperation::SendList); }
void TForm1::OnCOM12Click() { meterActions_->run(1, MeterOperation::MainFirmware); }
void TForm1::OnCOM22Click() { meterActions_->run(2, MeterOperation::MainFirmware); }
void TForm1::OnCom32Click() { meterActions_->run(3, MeterOperation::MainFirmware); }
void TForm1::OnCOM42Click() { meterActions_->run(4, MeterOperation::MainFirmware); }
void TForm1::OnCOM52Click() { meterActions_->run(5, MeterOperation::MainFirmware); }
void TForm1::OnCOM62Click() { meterActions_->run(6, MeterOperation::MainFirmware); }
void TForm1::OnCOM72Click() { meterActions_->run(7, MeterOperation::MainFirmware); }
void TForm1::OnCOM82Click() { meterActions_->run(8, MeterOperation::MainFirmware); }
void TForm1::OnCOM13Click() { meterActions_->run(1, MeterOperation::SlaveFirmware); }
void TForm1::OnCOM23Click() { meterActions_->run(2, MeterOperation::SlaveFirmware); }
void TForm1::OnCOM33Click() { meterActions_->run(3, MeterOperation::SlaveFirmware); }
void TForm1::OnCOM43Click() { meterActions_->run(4, MeterOperation::SlaveFirmware); }
void TForm1::OnCOM53Click() { meterActions_->run(5, MeterOperation::SlaveFirmware); }
void TForm1::OnCOM63Click() { meterActions_->run(6, MeterOperation::SlaveFirmware); }
void TForm1::OnCOM73Click() { meterActions_->run(7, MeterOperation::SlaveFirmware); }
void TForm1::OnCOM83Click() { meterActions_->run(8, MeterOperation::SlaveFirmware); }
