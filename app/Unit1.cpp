/*
 * Builds the main window around one ListDocument and turns menu, grid and port commands into calls
 * on that document and its helpers. The document's signals come back to set the caption, the
 * status bar's fields and the state of Undo and Redo. Opening and saving a list first settle a
 * working file changed on disk, then edits not yet written. Commands that change the table here
 * put beginEdit and endEdit around both the change and the write of the working file. While a
 * meter operation runs, the commands that change the list are locked and an exit waits for its
 * end.
 */
#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "channel_grid_view.h"
#include "channel_table_model.h"
#include "core_text.h"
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
#include "message_box.h"
#include "meter_operation.h"
#include "screen_fit.h"
#include "serial_devices.h"
#include "serial_link.h"
#include "text_export.h"
#include "transponder_dialog.h"

using quill::app::BoxAnswer;
using quill::app::BoxButtons;
using quill::app::showMessageBox;

namespace {

// The file dialogs' settings, translated when a command asks for them.
constexpr const char* kListFilter = QT_TRANSLATE_NOOP("TForm1", "Satellite list (*.lst)|*.LST");

// Free functions have no tr(), so the context is named by hand. It must be the one in the
// QT_TRANSLATE_NOOP marks, or the lookup finds nothing and the English text is shown.
QString formText(const char* text) { return QCoreApplication::translate("TForm1", text); }

quill::app::FileDialogSettings openSettings() {
  return {formText(QT_TRANSLATE_NOOP("TForm1", "Open satellite list.")), "*.lst", formText(kListFilter)};
}

quill::app::FileDialogSettings saveSettings() {
  return {formText(QT_TRANSLATE_NOOP("TForm1", "Save satellite list.")), "*.lst", formText(kListFilter)};
}

// The save dialog is shared with Save as, so title, suffix and filter are all given again here.
// The last field is set for this command alone; the list settings leave it at its default.
quill::app::FileDialogSettings printSettings() {
  return {formText(QT_TRANSLATE_NOOP("TForm1", "Save satellite list as text file.")), "*.txt",
          formText(QT_TRANSLATE_NOOP("TForm1", "Text file (*.txt)|*.TXT")), "txt"};
}

QString localText(const std::string& text) { return quill::app::fromLocalPath(text); }

void showFileError(const QString& what, const std::string& path, const quill::Message& reason) {
  quill::app::showFileError(what, localText(path), reason);
}

// A status line naming a file: `text` with %1 the file's name, %2 the entries.
// Kept as text, not as the grid's 8-bit cells: a file name may hold any character.
QString fileStatus(const QString& text, const std::string& path, int entries) {
  const QString name = QFileInfo(localText(path)).fileName();
  // Both values go in with one arg call, which also suits texts that name %2 before %1. With two
  // calls, a file called "a%2.lst" would have part of its own name replaced by the entry count.
  return text.arg(name, quill::app::shown(quill::entryCountMessage(entries)));
}

}  // namespace

// The order matters: the model, the find bar and the connections need the document, and the sizes
// need the scale. The menu adds shortcuts to the grid and asks meterActions_ for its menus, so it
// follows the components. FormCreate loads the list last, because refreshEditState uses the labels
// and both undo actions without checking for null.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  document_ = new quill::app::ListDocument(*this, this);
  scale_ = quill::app::designScale(*this);
  buildComponents();
  buildMenu();
  FormCreate();
}

// Both objects hold ways back into this window: GridCommands was given *this, and the lambdas in
// MeterActions capture it. They are released in the body, while the other members and the child
// widgets still exist.
TForm1::~TForm1() {
  gridCommands_.reset();
  meterActions_.reset();
}

void TForm1::buildComponents() {
  setFont(quill::app::designFont(quill::app::dialogFaceFamilies(), 14));
  setBackgroundRole(QPalette::Button);
  // There may be no primary screen. The size is then worked out from an empty rectangle, and the
  // centring below is left out.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect();
  resize(quill::app::firstMainWindowSize(scale_, available));
  setMinimumSize(quill::app::kMainMinWidth, quill::app::kMainMinHeight);
  setMaximumWidth(quill::app::kMainMaxWidth);
  // Runs after the size and its limits are set, since rect() must have the final size. With 1920 x
  // 1040 available from (0, 0) and a window of 800 x 600, the centres are (959, 519) and (399,
  // 299), so the window goes to (560, 220).
  if (screen) move(available.center() - rect().center());
  quill::app::keepOnScreen(*this);

  model_ = new quill::app::ChannelTableModel(*document_, this);
  StringGrid1 = new quill::app::ChannelGridView(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setFont(quill::app::designFont(quill::app::arialFaceFamilies(), 18));
  StringGrid1->horizontalHeader()->setFont(StringGrid1->font());
  // The grid has no columns until it has a model, so this comes before the widths are set.
  StringGrid1->setModel(model_);
  for (int c = 0; c < quill::kColumnCount; ++c)
    StringGrid1->setColumnWidthAtLeastHeader(c, quill::app::scaled(quill::kColumnWidths[c], scale_));
  StringGrid1->verticalHeader()->setDefaultSectionSize(quill::app::scaled(24, scale_));
  connect(StringGrid1, &quill::app::ChannelGridView::openRequested, this, &TForm1::StringGrid1DblClick);
  connect(StringGrid1, &quill::app::ChannelGridView::gridKeyPressed, this, &TForm1::StringGrid1KeyDown);
  connect(StringGrid1, &quill::app::ChannelGridView::rowsDropped, this, &TForm1::StringGrid1Drop);
  setCentralWidget(StringGrid1);
  findBar_ = new quill::app::FindBar(*document_, *StringGrid1, this);
  addToolBar(Qt::BottomToolBarArea, findBar_);
  findBar_->hide();

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  // A widget, not a temporary message: menu status tips cover it for a moment
  // and leave the text as it was.
  statusText_ = new QLabel(StatusBar1);
  statusText_->setObjectName("StatusText");
  statusText_->setFont(quill::app::designFont(quill::app::dialogFaceFamilies(), 17, true));
  statusText_->setForegroundRole(QPalette::ButtonText);
  // The stretch of 1 gives this label the width the other fields leave over.
  StatusBar1->addWidget(statusText_, 1);
  // Its own field: the operations own the status line and clear it.
  unsavedText_ = new QLabel(StatusBar1);
  unsavedText_->setObjectName("UnsavedText");
  unsavedText_->setFont(statusText_->font());
  // A permanent widget stays at the right end and is not covered by menu status tips, unlike the
  // status text.
  StatusBar1->addPermanentWidget(unsavedText_);
  // Which file of the user's the list is; the caption keeps the description.
  listFileText_ = new QLabel(StatusBar1);
  listFileText_->setObjectName("ListFileText");
  listFileText_->setFont(statusText_->font());
  StatusBar1->addPermanentWidget(listFileText_);
  // The design height, or what the bold text needs in this font and style.
  StatusBar1->setFixedHeight(std::max(quill::app::scaled(25, scale_), StatusBar1->sizeHint().height()));
  setStatusBar(StatusBar1);
  // Connected before FormCreate loads the working file, so the caption, status text and errors of
  // that first load arrive here too.
  connect(document_, &quill::app::ListDocument::captionChanged, this, &QWidget::setWindowTitle);
  connect(document_, &quill::app::ListDocument::statusText, statusText_, &QLabel::setText);
  connect(document_, &quill::app::ListDocument::reloaded, this, &TForm1::afterReload);
  connect(document_, &quill::app::ListDocument::editStateChanged, this, &TForm1::refreshEditState);
  connect(document_, &quill::app::ListDocument::fileError, this, &quill::app::showFileError);

  // Most parts are lambdas, so each value is looked up when it is needed: the open dialog is built
  // on first use, the working file's path is set later in FormCreate, and serialScanner may be
  // assigned after construction. Without a scanner the last one gives null. The settle lambda is
  // false as soon as one of the two questions is cancelled.
  meterActions_ = std::make_unique<quill::app::MeterActions>(quill::app::MeterActions::Parts{
      this, StringGrid1, [this] { return &OpenDialog1(); },
      [this](const QString& text) { setStatusLine(text); }, [this] { return workingFilePath(); },
      [this] { return settleDiskChange() && settleUnsavedEdits(); },
      [this] { return serialScanner ? serialScanner() : nullptr; }});
  // The second half of a postponed exit: exitProgram sets the flag and asks for the stop, and the
  // end of the operation arrives here. The flag is cleared before exitProgram is called again, so
  // if the exit handler returns, the end of a later operation does not exit once more.
  connect(meterActions_.get(), &quill::app::MeterActions::runningChanged, this, [this](bool running) {
    setListCommandsEnabled(!running);
    if (running || !exitWhenStopped_) return;
    exitWhenStopped_ = false;
    exitProgram();
  });
}

// One dialog serves opening a list, CSV import, the transponder dialog and the meter actions. What
// one command set in it is still there for the next, so a command has to apply its own settings
// before showing it.
QFileDialog& TForm1::OpenDialog1() {
  if (!openDialog_) openDialog_ = quill::app::makeOpenDialog(this);
  return *openDialog_;
}

// Shared in the same way by Save as, Print and CSV export.
QFileDialog& TForm1::SaveDialog1() {
  if (!saveDialog_) saveDialog_ = quill::app::makeSaveDialog(this);
  return *saveDialog_;
}

// The object name is more than a label: setListCommandsEnabled finds the actions by it, and that
// works because the window is their parent. A null menu puts the action straight on the menu bar.
// The lambda drops the checked flag that triggered carries, as the handlers take no argument.
QAction* TForm1::addAction(QMenu* menu, const char* name, const QString& caption,
                           void (TForm1::*handler)()) {
  auto* action = new QAction(caption, this);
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
  // Also handed to MeterActions below, so the menus it makes through this get their object names
  // the same way.
  auto submenu = [this](const char* name, const QString& caption) {
    QMenu* menu = MainMenu1->addMenu(caption);
    menu->setObjectName(name);
    return menu;
  };

  QMenu* import = submenu("Import1", tr("&Channel list"));
  addAction(import, "ImportList1", tr("&Open"), &TForm1::ImportList1Click);
  addAction(import, "SaveList1", tr("Sa&ve"), &TForm1::SaveList1Click)->setShortcut(QKeySequence::Save);
  addAction(import, "Save1", tr("&Save as"), &TForm1::Save1Click);
  addAction(import, "Print1", tr("&Print to file"), &TForm1::Print1Click);
  import->addSeparator();
  addAction(import, "ImportCsv1", tr("&Import CSV\u2026"), &TForm1::ImportCsv1Click);
  addAction(import, "ExportCsv1", tr("&Export CSV\u2026"), &TForm1::ExportCsv1Click);
  addAction(import, "AddTransponders1", tr("&Add transponders\u2026"), &TForm1::AddTransponders1Click);

  QMenu* entry = submenu("Entry", tr("&Entry"));
  addAction(entry, "Inser1", tr("&Insert"), &TForm1::Inser1Click);
  addAction(entry, "Delete1", tr("&Delete"), &TForm1::Delete1Click);
  undoAction_ = addAction(entry, "Undo1", tr("&Undo"), &TForm1::Undo1Click);
  undoAction_->setShortcut(QKeySequence::Undo);
  redoAction_ = addAction(entry, "Redo1", tr("&Redo"), &TForm1::Redo1Click);
  // Both usual key pairs are given, so each works whatever the platform's standard Redo key is.
  redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                             QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // Nothing can be undone yet; refreshEditState switches these on when the document says so.
  for (QAction* action : {undoAction_, redoAction_}) action->setEnabled(false);
  buildListEditMenu(entry);

  // Called at this point so that the port menus stand between Entry and Exit on the bar.
  meterActions_->buildMenus(submenu);

  addAction(nullptr, "Instrument1", tr("E&xit"), &TForm1::Instrument1Click);
  addAction(nullptr, "About1", tr("About"), &TForm1::About1Click);
}

void TForm1::setEntryDialog(quill::EntryEditor* dialog) {
  document_->setEntryEditor(dialog);
  // The old commands hold a reference to the previous dialog, so they go before new ones are made.
  // With a null dialog none are made, and the grid handlers that need them do nothing.
  gridCommands_.reset();
  if (dialog) gridCommands_ = std::make_unique<quill::app::GridCommands>(*this, *dialog);
}

// The link belongs to meterActions_, so this may be called only after buildComponents has made
// that object.
quill::SerialLink& TForm1::link() { return meterActions_->link(); }

quill::LinkUi& TForm1::linkUi() { return meterActions_->linkUi(); }

// --- Start-up, size, end ---------------------------------------------------

void TForm1::FormCreate() {
  link().ClosePort();
  setWindowTitle(tr(kStartCaption));
  // Read once at the start. The working file's path is built from it here and not built again when
  // a command runs. An empty result means there is no folder to use, and the window then opens
  // without loading a list.
  const std::string startDir = quill::currentDirectory();
  if (startDir.empty()) {
    // Without a start folder there is no place for the working file; a
    // fallback such as the root folder would read and write a stranger's file.
    document_->setWorkingFile({});
    showMessageBox(tr("ERROR"), tr("The folder this program was started in no longer exists, so "
                                   "there is no place for the working file %1.\nStart the program "
                                   "again from an existing folder.")
                                    .arg(QString::fromLatin1(quill::kWorkingFileName)));
    return;
  }
  document_->setWorkingFile(quill::workingFilePath(startDir));
  // loadWorkingFile takes no path, so the document must have been given one first.
  Fileload1Click();
}

void TForm1::FormResize() {
  // The window manager may ignore the size hints; put the limits back.
  const QSize limited = quill::app::limitedMainWindowSize(size());
  // resize brings another resizeEvent and so another call of this method. The comparison ends
  // that: once the size is within the limits, nothing more is asked for.
  if (limited != size()) resize(limited);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The running operation is asked about first, then the unsaved edits. Refusing either keeps the
  // window open, and no stop has been requested by then.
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
  // Reached whether the event was accepted or ignored. With an operation running, this call asks
  // it to stop, and the exit follows when it has ended.
  FormClose();
}

void TForm1::FormClose() { exitProgram(); }

void TForm1::Instrument1Click() {
  if (meterActions_->confirmStopForExit() && settleUnsavedEdits()) exitProgram();
}

// Reached from the window's close, from the Exit item and again from the runningChanged handler.
// The first two ask their questions before the call, so nothing is asked here and the second pass
// does not repeat them.
void TForm1::exitProgram() {
  if (meterActions_->running()) {
    // Its own loop ends first, with the port closed and its ending told;
    // runningChanged brings the exit back here.
    exitWhenStopped_ = true;
    // The flag is set before this call. If the operation ended within it, the runningChanged
    // handler would otherwise find the flag unset and leave the program open.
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

// Ends the running event loop with code 0. Before the loop has started, Qt ignores the call.
void TForm1::defaultExit() { QCoreApplication::exit(0); }

void TForm1::About1Click() {
  showMessageBox(tr("About"), tr("Version: %1").arg(QStringLiteral(QUILL_VERSION)));
}

// --- The list files --------------------------------------------------------

void TForm1::Fileload1Click() { document_->loadWorkingFile(); }

// The Yes and No buttons carry other captions here, so Yes means Reload and No means Overwrite.
// Cancel is preferred because both other answers replace one of two differing lists.
TForm1::DiskChange TForm1::askChangedOnDisk(const std::string& workingFile) {
  quill::app::QuestionButtons buttons;
  buttons.yes = tr("&Reload");
  buttons.no = tr("&Overwrite");
  buttons.preferred = BoxAnswer::Cancel;
  switch (quill::app::askQuestion("", tr(kChangedOnDiskQuestion).arg(localText(workingFile)), buttons)) {
    case BoxAnswer::Yes:
      return DiskChange::Reload;
    case BoxAnswer::No:
      return DiskChange::Overwrite;
    case BoxAnswer::Cancel:
      break;
  }
  return DiskChange::Cancel;
}

TForm1::Unsaved TForm1::askWriteUnsaved() {
  switch (quill::app::askYesNoCancel("", tr(kUnsavedQuestion))) {
    case BoxAnswer::Yes:
      return Unsaved::Write;
    case BoxAnswer::No:
      return Unsaved::Discard;
    case BoxAnswer::Cancel:
      break;
  }
  return Unsaved::Cancel;
}

void TForm1::afterReload() {
  // Moving away and back redraws the current row with its new contents.
  const int memory = currentMemory();
  // A different row has to be chosen, since going to the current one is no move: from memory 0 it
  // goes to 1 and back, from memory 7 to 0 and back.
  setCurrentMemory(memory == 0 ? 1 : 0);
  setCurrentMemory(memory);
  StringGrid1->viewport()->update();
}

void TForm1::FileSave1Click() { document_->writeWorkingFile(); }

QString TForm1::unsavedField() const { return unsavedText_->text(); }

QString TForm1::listFileField() const { return listFileText_->text(); }

// Reads everything from the document again, so it can be called at any time once the menu exists.
void TForm1::refreshEditState() {
  unsavedText_->setText(document_->gridDiffersFromFile()
                            ? tr("Not written to %1").arg(quill::kWorkingFileName)
                            : QString());
  const QString listFile = localText(document_->listFile());
  const QString name = QFileInfo(listFile).fileName();
  // Three cases: blank without a list file, "home.lst" while the working file still matches it,
  // and "home.lst (changed since saved)" once it does not.
  listFileText_->setText(listFile.isEmpty()                ? QString()
                         : document_->listFileMatches() ? name
                                                        : tr(kListFileChanged).arg(name));
  // The label has room for the name alone, so the whole path goes in the tooltip. An empty path
  // leaves no tooltip.
  listFileText_->setToolTip(listFile);
  undoAction_->setEnabled(document_->canUndo());
  redoAction_->setEnabled(document_->canRedo());
}

void TForm1::ImportList1Click() {
  // An entry still open in the dialog belongs to the list being replaced.
  document_->commitOpenEntry();
  // Comes after the commit, so what was just taken from the dialog counts among the unsaved edits.
  // The change on disk is settled first, because settling the edits may write the working file.
  // Cancel in either question ends the command before a file is chosen.
  if (!settleDiskChange() || !settleUnsavedEdits()) return;
  quill::app::applySettings(OpenDialog1(), openSettings());
  const auto chosen = quill::app::runFileDialog(OpenDialog1());
  if (!chosen) return;
  const std::string path = quill::app::toLocalPath(*chosen);
  std::string bytes;
  // The file is read once. The check and openList below both work on these bytes, so what is
  // opened is what was checked.
  const quill::FileResult read = quill::readWholeFile(path, bytes);
  if (!read.ok) {
    showFileError(tr(kOpenFailed), path, read.message);
    return;
  }
  // A firmware image or a text file taken by mistake would fill the grid with junk.
  const std::vector<quill::Message> reasons = quill::notAListMessages(bytes);
  if (!reasons.empty()) {
    QStringList why;
    for (const quill::Message& reason : reasons) why << quill::app::shown(reason);
    // All reasons are shown in one question, joined by "; ", and No is the default answer.
    if (!quill::app::askYesDefaultNo("", tr(kNotAListQuestion).arg(localText(path), why.join("; "))))
      return;
  }
  const quill::OpenResult result = document_->openList(path, bytes);
  if (!result.ok()) {
    showFileError(tr(kOpenFailed), path, result.file.message);
    return;
  }
  // After the reader's own note on entries it left out, if any.
  const QString note = statusLine();
  // The note had to be fetched before this line replaces it. The result reads "Opened home.lst: 12
  // entries", followed by ". " and the note if there is one.
  statusText_->setText(fileStatus(tr(kOpenedStatus), path, table().entriesInUseCount()) +
                       (note.isEmpty() ? QString() : ". " + note));
  quill::app::showLeftOutEntries(result.load);
}

void TForm1::SaveList1Click() {
  // A copy, so the path stays the one seen here whatever the settle calls do to the document.
  const std::string listFile = document_->listFile();
  // Returns before settling anything, as Save1Click does that itself and the questions would
  // otherwise be asked twice.
  if (listFile.empty()) {
    Save1Click();
    return;
  }
  // The list's file becomes a copy of the working file, not of the grid. Edits not yet written
  // must therefore be settled first, or the copy would lack them.
  if (!settleDiskChange() || !settleUnsavedEdits()) return;
  saveWorkingFileAs(listFile);
}

void TForm1::Save1Click() {
  if (!settleDiskChange() || !settleUnsavedEdits()) return;
  quill::app::applySettings(SaveDialog1(), saveSettings());
  const auto chosen = quill::app::runFileDialog(SaveDialog1());
  if (!chosen) return;
  const std::string path = quill::app::toLocalPath(*chosen);
  // The working file itself is left as it is by the copy: nothing to ask.
  if (quill::app::confirmChosenFile(path, workingFilePath()) == quill::app::ChosenFile::Keep) return;
  // Reached for any answer but Keep, so choosing the working file itself is allowed here, while
  // Print1Click refuses it.
  saveWorkingFileAs(path);
}

void TForm1::saveWorkingFileAs(const std::string& path) {
  // The test is whether there is a value, not whether it is above zero: a saved list with 0
  // entries is still reported. Without a value the status line is left alone.
  if (const std::optional<int> entries = document_->saveWorkingFileAs(path))
    statusText_->setText(fileStatus(tr(kSavedStatus), path, *entries));
}

// Writes the table in memory, not the working file, so nothing has to be settled first and edits
// not yet written are printed too.
void TForm1::Print1Click() {
  quill::app::applySettings(SaveDialog1(), printSettings());
  const auto chosen = quill::app::runFileDialog(SaveDialog1());
  if (!chosen) return;
  const std::string path = quill::app::toLocalPath(*chosen);
  const QString what = tr("The text file could not be written to");
  switch (quill::app::confirmChosenFile(path, workingFilePath())) {
    case quill::app::ChosenFile::Write:
      break;
    case quill::app::ChosenFile::WorkingFile:
      // The text export would take the place of the list in the working file, so this choice ends
      // with an error box instead of a write.
      showFileError(what, path, quill::app::workingFileChosenReason());
      return;
    case quill::app::ChosenFile::Keep:
      return;
  }
  const quill::FileResult result = quill::writeTextExport(path, table());
  if (!result.ok) {
    showFileError(what, path, result.message);
    return;
  }
  statusText_->setText(fileStatus(tr(kPrintedStatus), path, table().entriesInUseCount()));
}

void TForm1::ImportCsv1Click() {
  // An entry still open in the dialog belongs to the list being replaced.
  document_->commitOpenEntry();
  QString chosen;
  const auto import = quill::app::chooseCsvImport(OpenDialog1(), &chosen);
  if (!import) return;
  quill::ChannelTable& list = table();
  // A full copy, while `list` refers to the document's own table. It is compared with the new
  // contents below to find the first changed row.
  const quill::ChannelTable before = list;
  beginEdit();
  {
    // Lives only in this block, so the bulk change is over before the caption is set and the
    // working file is written.
    quill::app::ListDocument::BulkChange bulk(*document_);
    quill::acceptCsvImport(*import, list);
  }
  setWindowTitle(quill::app::listCaption(list.description()));
  // Through the writer, so the grid shows what the working file holds.
  const bool written = document_->writeWorkingFile();
  // Called whether or not the write succeeded, so that beginEdit always gets its partner. As it
  // follows the write, anything the writer changes in the table belongs to the same edit.
  endEdit();
  // The imported rows in sight, not the row that was current before.
  for (int memory = 0; memory < quill::kEntryCount; ++memory) {
    // If memories 0 to 4 are as before and 5 differs, 5 becomes the current row. When no row
    // differs, the current row stays.
    if (quill::memoryCells(before, memory) == quill::memoryCells(list, memory)) continue;
    setCurrentMemory(memory);
    break;
  }
  if (written)
    statusText_->setText(fileStatus(tr(kImportedStatus), quill::app::toLocalPath(chosen),
                                    list.entriesInUseCount()));
}

// Reads the table and changes nothing, so it needs no edit bracket. Without a result the status
// line keeps its text.
void TForm1::ExportCsv1Click() {
  const auto written = quill::app::exportCsvToChosenFile(SaveDialog1(), table(), workingFilePath());
  if (written)
    statusText_->setText(fileStatus(tr(kExportedStatus), quill::app::toLocalPath(*written),
                                    table().entriesInUseCount()));
}

void TForm1::AddTransponders1Click() {
  // An entry still open in the dialog is part of the list they go after.
  document_->commitOpenEntry();
  quill::app::TransponderDialog dialog(table(), OpenDialog1(), this);
  // Leaves before beginEdit, so a cancelled dialog opens no edit.
  if (dialog.exec() != QDialog::Accepted) return;
  // -1 stands for nothing added, since 0 is a valid memory.
  int firstAdded = -1;
  int added = 0;
  beginEdit();
  {
    quill::app::ListDocument::BulkChange bulk(*document_);
    for (const quill::AddOutcome& o : quill::app::addAsSaved(table(), dialog.checkedTransponders())) {
      // Outcomes of another kind added no entry and do not count. With one such outcome, then
      // additions at memories 12 and 13, the row shown is 12 and the status says "Added 2
      // transponders".
      if (o.kind != quill::AddKind::Added) continue;
      if (firstAdded < 0) firstAdded = o.memory;
      ++added;
    }
  }
  const bool written = document_->writeWorkingFile();
  endEdit();
  if (firstAdded >= 0) setCurrentMemory(firstAdded);
  if (written && added > 0)
    statusText_->setText(tr(kAddedStatus).arg(added == 1 ? tr("%1 transponder").arg(added)
                                                         : tr("%1 transponders").arg(added)));
}

// --- Grid and entries -------------------------------------------------------

int TForm1::currentMemory() const { return StringGrid1->currentMemory(); }

void TForm1::setCurrentMemory(int memory) { StringGrid1->goToMemory(memory); }

void TForm1::setMainCaption(const std::string& caption) {
  setWindowTitle(quill::app::captionText(caption));
}

bool TForm1::confirmDelete() {
  return showMessageBox("", tr("Delete entry, Are you sure?"), BoxButtons::OkCancel);
}

// The first arg fills %1 with the number, then one call fills %2 and %3 together, so a name that
// contains "%3" is shown as it is. No is the default, because the entry pushed out is lost.
bool TForm1::confirmPushOut(int memory) {
  return quill::app::askYesDefaultNo(
      "", tr(kPushOutQuestion)
              .arg(memory)
              .arg(quill::app::cellText(table().text(memory, quill::ColName)),
                   quill::app::cellText(table().text(memory, quill::ColFreq))));
}

void TForm1::setStatusLine(const QString& text) {
  statusText_->setText(text);
}

QString TForm1::statusLine() const { return statusText_->text(); }

void TForm1::StringGrid1DblClick() {
  // There are no grid commands until setEntryDialog has been given a dialog.
  if (gridCommands_) gridCommands_->StringGrid1DblClick();
}

void TForm1::StringGrid1KeyDown(quill::app::GridKey key) {
  // Delete on several rows is a list command and works without the entry dialog; on a single row
  // it goes to the grid commands. Delete1Click follows the same rule, so key and menu agree.
  if (key == quill::app::GridKey::Delete && selectedMemories().size() > 1) {
    listCommands_.deleteSelected();
    return;
  }
  if (gridCommands_) gridCommands_->StringGrid1KeyDown(key);
}

void TForm1::Inser1Click() {
  if (gridCommands_) gridCommands_->InsertEntry(currentMemory());
}

void TForm1::Delete1Click() {
  if (selectedMemories().size() > 1) {
    listCommands_.deleteSelected();
    return;
  }
  if (gridCommands_) gridCommands_->DeleteEntry(currentMemory());
}

void TForm1::beginEdit() { document_->beginEdit(); }

void TForm1::endEdit() { document_->endEdit(); }

void TForm1::Undo1Click() { document_->undo(); }

void TForm1::Redo1Click() { document_->redo(); }

// --- Commands on the selected entries ----------------------------------------

void TForm1::buildListEditMenu(QMenu* entry) {
  // One row of the table below. A null name stands for a separator, and an empty key list for an
  // item without a shortcut.
  struct Item {
    const char* name;
    // Marked for translation in the table, but translated only when the action is made.
    const char* caption;
    void (TForm1::*handler)();
    QList<QKeySequence> keys;
  };
  // Plain keys, not the platform's standard ones: those add Shift+Del and
  // Ctrl+Ins, which are the grid's Delete (with its question) and Insert.
  const Item items[] = {
      {nullptr, nullptr, nullptr, {}},
      {"MoveUp1", QT_TR_NOOP("Mov&e up"), &TForm1::MoveUp1Click, {QKeySequence(Qt::CTRL | Qt::Key_Up)}},
      {"MoveDown1", QT_TR_NOOP("Move do&wn"), &TForm1::MoveDown1Click, {QKeySequence(Qt::CTRL | Qt::Key_Down)}},
      {"MoveToMemory1", QT_TR_NOOP("&Move to memory\u2026"), &TForm1::MoveToMemory1Click, {}},
      {"Sort1", QT_TR_NOOP("S&ort\u2026"), &TForm1::Sort1Click, {}},
      {"SetForSelected1", QT_TR_NOOP("Set for se&lected\u2026"), &TForm1::SetForSelected1Click, {}},
      {nullptr, nullptr, nullptr, {}},
      {"Cut1", QT_TR_NOOP("Cu&t"), &TForm1::Cut1Click, {QKeySequence(Qt::CTRL | Qt::Key_X)}},
      {"Copy1", QT_TR_NOOP("&Copy"), &TForm1::Copy1Click, {QKeySequence(Qt::CTRL | Qt::Key_C)}},
      {"Paste1", QT_TR_NOOP("&Paste"), &TForm1::Paste1Click, {QKeySequence(Qt::CTRL | Qt::Key_V)}},
      {nullptr, nullptr, nullptr, {}},
      {"Find1", QT_TR_NOOP("&Find\u2026"), &TForm1::Find1Click, {QKeySequence(Qt::CTRL | Qt::Key_F)}},
      {"FindNext1", QT_TR_NOOP("Find &next"), &TForm1::FindNext1Click, {QKeySequence(Qt::Key_F3)}},
      {"FindPrevious1", QT_TR_NOOP("Find pre&vious"), &TForm1::FindPrevious1Click,
       {QKeySequence(Qt::SHIFT | Qt::Key_F3)}},
  };
  for (const Item& item : items) {
    if (!item.name) {
      entry->addSeparator();
      continue;
    }
    QAction* action = addAction(entry, item.name, tr(item.caption), item.handler);
    action->setShortcuts(item.keys);
    // The grid would take these keys for its own meaning otherwise.
    if (!item.keys.isEmpty()) StringGrid1->addAction(action);
  }
}

// The reference is const, so a list command cannot change the table through it. It describes its
// result in a ListEdit and hands that to applyListEdit.
const quill::ChannelTable& TForm1::tableToEdit() {
  // An entry open in the dialog is part of the list the command works on.
  document_->commitOpenEntry();
  return table();
}

// The result is never empty: without selected rows it holds the current one, so with memory 4
// current it is {4}. Callers can therefore take a size above 1 to mean a real multiple selection.
quill::Selection TForm1::selectedMemories() const {
  quill::Selection selection = StringGrid1->selectedMemories();
  if (selection.empty()) selection.push_back(currentMemory());
  return selection;
}

void TForm1::applyListEdit(const quill::ListEdit& edit) {
  // An edit that changes nothing just moves the selection. No edit is opened and the working file
  // is not written.
  if (!edit.changed) {
    StringGrid1->selectMemories(edit.selection);
    return;
  }
  beginEdit();
  {
    // One reset of the view for the whole change, not one per row.
    quill::app::ListDocument::BulkChange bulk(*document_);
    quill::applyListEdit(edit, table());
  }
  // Worked out before the write, while the table still has the positions that edit.selection
  // refers to.
  const quill::Selection after = quill::compactedSelection(table(), edit.selection);
  const bool written = document_->writeWorkingFile();
  endEdit();
  // The compacted positions hold only if the write went through; after a failed write the edit's
  // own positions are used.
  StringGrid1->selectMemories(written ? after : edit.selection);
}

// These handlers pass straight to listCommands_, which gets back to this window through its host
// interface: tableToEdit and selectedMemories for the input, applyListEdit for the result.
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
  // Made the first time an operation starts or ends, then used again for later ones.
  if (!listLock_) listLock_ = new quill::app::ListCommandLock(StringGrid1, this);
  // The names must match those given in buildMenu and buildListEditMenu. For a name that no action
  // carries, findChild returns null, so renaming an action means changing this list too.
  for (const char* name : kListChanging) listLock_->hold(findChild<QAction*>(QLatin1String(name)));
  // Passed on each call, as setEntryDialog may have changed the dialog since. The cast gives null
  // when there is no editor or it is not a widget.
  listLock_->setDialog(dynamic_cast<QWidget*>(document_->entryEditor()));
  listLock_->setLocked(!enabled);
}

// In these 24 handlers the first digit of the name is the port number and the second the
// operation: 1 sends the list, 2 the main firmware, 3 the slave firmware. OnCOM52Click, for
// example, runs the main firmware operation on port 5.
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
