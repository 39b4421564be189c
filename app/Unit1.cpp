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
#include <cstdio>
#include <cstdlib>

#include "channel_grid_view.h"
#include "channel_upload.h"
#include "channel_table_model.h"
#include "csv_commands.h"
#include "design_scale.h"
#include "entry_review.h"
#include "file_dialogs.h"
#include "find_bar.h"
#include "grid_commands.h"
#include "left_out_report.h"
#include "file_io.h"
#include "list_check.h"
#include "list_files.h"
#include "list_reader.h"
#include "list_writer.h"
#include "main_firmware_update.h"
#include "message_box.h"
#include "meter_operation.h"
#include "port_names.h"
#include "qt_event_host.h"
#include "qt_link_ui.h"
#include "screen_fit.h"
#include "send_check.h"
#include "serial_link.h"
#include "serial_ports_dialog.h"
#include "slave_firmware_update.h"
#include "text_export.h"
#include "transponder_dialog.h"

using quill::app::BoxAnswer;
using quill::app::BoxButtons;
using quill::app::showMessageBox;

namespace {

struct PortItem {
  const char* name;
  void (TForm1::*handler)();
};

// One row per meter operation, in menu order; the port items are COM1 to COM8.
struct MeterOperationRow {
  TForm1::MeterOperation operation;
  const char* menuName;
  const char* menuCaption;
  const char* itemCaption;  // the port number follows
  // The working file is settled with the disk, written and checked before the port opens.
  bool sendsWorkingFile;
  void (*run)(TForm1& form);
  PortItem ports[8];
};

// The GUI shows what went wrong through the link's own boxes and the status
// line, so the reports the command-line tool reads are not needed here.
const MeterOperationRow kMeterOperations[] = {
    {TForm1::MeterOperation::SendList, "File1", "&Send channel list to instrument", "On COM&", true,
     [](TForm1& f) { quill::SendChannelList(f.link(), f.linkUi(), f.table(), f.workingFilePath()); },
     {{"OnCOM11", &TForm1::OnCOM11Click}, {"OnCOM21", &TForm1::OnCOM21Click},
      {"OnCOM31", &TForm1::OnCOM31Click}, {"OnCOM41", &TForm1::OnCOM41Click},
      {"OnCOM51", &TForm1::OnCOM51Click}, {"OnCOM61", &TForm1::OnCOM61Click},
      {"OnCOM71", &TForm1::OnCOM71Click}, {"OnCOM81", &TForm1::OnCOM81Click}}},
    {TForm1::MeterOperation::MainFirmware, "UpdateFirmware1", "&Update Main Firmware", "On COM", false,
     [](TForm1& f) { quill::UpdateMainFirmware(f.link(), f.linkUi()); },
     {{"OnCOM12", &TForm1::OnCOM12Click}, {"OnCOM22", &TForm1::OnCOM22Click},
      {"OnCom32", &TForm1::OnCom32Click}, {"OnCOM42", &TForm1::OnCOM42Click},
      {"OnCOM52", &TForm1::OnCOM52Click}, {"OnCOM62", &TForm1::OnCOM62Click},
      {"OnCOM72", &TForm1::OnCOM72Click}, {"OnCOM82", &TForm1::OnCOM82Click}}},
    {TForm1::MeterOperation::SlaveFirmware, "UpdateSlaveFirmware1", "Updat&e Slave Firmware", "On COM", false,
     [](TForm1& f) { quill::UpdateSlaveFirmware(f.link(), f.linkUi()); },
     {{"OnCOM13", &TForm1::OnCOM13Click}, {"OnCOM23", &TForm1::OnCOM23Click},
      {"OnCOM33", &TForm1::OnCOM33Click}, {"OnCOM43", &TForm1::OnCOM43Click},
      {"OnCOM53", &TForm1::OnCOM53Click}, {"OnCOM63", &TForm1::OnCOM63Click},
      {"OnCOM73", &TForm1::OnCOM73Click}, {"OnCOM83", &TForm1::OnCOM83Click}}},
};

const MeterOperationRow& meterOperation(TForm1::MeterOperation operation) {
  return *std::find_if(std::begin(kMeterOperations), std::end(kMeterOperations),
                       [&](const MeterOperationRow& row) { return row.operation == operation; });
}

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

// Counts a running meter operation, also when it leaves by an exception,
// and keeps the port items disabled meanwhile: a second operation on the
// line would interleave its bytes with the first one's.
class OperationScope {
 public:
  OperationScope(int& depth, std::function<void(bool)> setPortItemsEnabled)
      : depth_(depth), setEnabled_(std::move(setPortItemsEnabled)) {
    if (depth_++ == 0) setEnabled_(false);
  }
  ~OperationScope() {
    if (--depth_ == 0) setEnabled_(true);
  }
  OperationScope(const OperationScope&) = delete;
  OperationScope& operator=(const OperationScope&) = delete;

 private:
  int& depth_;
  std::function<void(bool)> setEnabled_;
};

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
  link_.reset();
}

void TForm1::buildComponents() {
  setFont(quill::app::designFont(quill::app::dialogFaceFamilies(), 14));
  setBackgroundRole(QPalette::Button);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect();
  resize(quill::app::firstMainWindowSize(scale_, available));
  setMinimumSize(kMinWidth, kMinHeight);
  setMaximumWidth(kMaxWidth);
  if (screen) move(available.center() - rect().center());
  quill::app::keepOnScreen(*this);

  model_ = new quill::app::ChannelTableModel(table_, this);
  StringGrid1 = new quill::app::ChannelGridView(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setFont(quill::app::designFont(quill::app::arialFaceFamilies(), 18));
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
  // A widget, not a temporary message: menu status tips cover it for a moment
  // and leave the text as it was.
  statusText_ = new QLabel(StatusBar1);
  statusText_->setObjectName("StatusText");
  statusText_->setFont(quill::app::designFont(quill::app::dialogFaceFamilies(), 17, true));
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
  // The design height, or what the bold text needs in this font and style.
  StatusBar1->setFixedHeight(std::max(quill::app::scaled(25, scale_), StatusBar1->sizeHint().height()));
  setStatusBar(StatusBar1);
  // Cells change one by one during a command; look once it is done.
  auto* refresh = new QTimer(this);
  refresh->setSingleShot(true);
  refresh->setInterval(0);
  connect(refresh, &QTimer::timeout, this, [this] { refreshEditState(); });
  connect(model_, &QAbstractItemModel::dataChanged, refresh, qOverload<>(&QTimer::start));

  host_ = std::make_unique<quill::app::QtEventHost>(this);
  ui_ = std::make_unique<quill::app::QtLinkUi>(quill::app::QtLinkUi::Parts{
      this, StringGrid1, [this] { return &OpenDialog1(); },
      [this](const std::string& text) { setStatusLine(text); }});
  link_ = std::make_unique<quill::SerialLink>(*host_, *ui_);
  // The operation that follows every OpenPort tells a failed open in its own box.
  link_->holdOpenFailure(true);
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

  int number = 0;
  for (const MeterOperationRow& operation : kMeterOperations) {
    QMenu* menu = submenu(operation.menuName, operation.menuCaption);
    for (int port = 1; port <= 8; ++port) {
      const PortItem& item = operation.ports[port - 1];
      const std::string caption = operation.itemCaption + std::to_string(port);
      portActions_.push_back(addAction(menu, item.name, caption.c_str(), item.handler));
    }
    menu->addSeparator();
    const std::string name = "SerialPorts" + std::to_string(++number);
    addAction(menu, name.c_str(), "", &TForm1::SerialPortsClick)->setText(QStringLiteral("Serial ports…"));
  }
  refreshPortTips();

  addAction(nullptr, "Instrument1", "E&xit", &TForm1::Instrument1Click);
  addAction(nullptr, "About1", "About", &TForm1::About1Click);
}

void TForm1::refreshPortTips() {
  for (const MeterOperationRow& operation : kMeterOperations) {
    for (int number = 1; number <= 8; ++number) {
      auto* action = findChild<QAction*>(QString::fromLatin1(operation.ports[number - 1].name));
      if (!action) continue;
      const std::string port = "COM" + std::to_string(number);
      action->setStatusTip(QStringLiteral("%1 is %2").arg(
          QString::fromLatin1(port.c_str()), localText(quill::portDevicePath(port))));
    }
  }
}

void TForm1::SerialPortsClick() {
  quill::app::SerialPortsDialog dialog(
      serialScanner ? serialScanner() : std::make_unique<quill::SysfsSerialScanner>(), this);
  if (dialog.exec() == QDialog::Accepted) refreshPortTips();
}

void TForm1::setEntryDialog(quill::EntryEditor* dialog) {
  entryEditor_ = dialog;
  gridCommands_.reset();
  if (dialog) gridCommands_ = std::make_unique<GridCommands>(*this, *dialog);
}

quill::LinkUi& TForm1::linkUi() { return *ui_; }

// --- Start-up, size, end ---------------------------------------------------

void TForm1::FormCreate() {
  link_->ClosePort();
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
  // The window manager may ignore the size hints; put the limits back.
  const QSize limited = quill::app::limitedMainWindowSize(size());
  if (limited != size()) resize(limited);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!settleUnsavedEdits()) {
    event->ignore();
    return;
  }
  event->accept();
  FormClose();
}

void TForm1::FormClose() { exitProgram(); }

void TForm1::Instrument1Click() {
  if (settleUnsavedEdits()) exitProgram();
}

void TForm1::exitProgram() {
  if (link_->isOpen()) link_->ClosePort();
  if (exitHandler_) {
    exitHandler_();
  } else {
    defaultExit();
  }
}

void TForm1::defaultExit() {
  // Inside a meter operation the loop would only be left after the operation
  // ran to its end; the program ends now instead. Nothing is saved either way.
  if (operationDepth_ > 0) {
    std::fflush(nullptr);
    std::_Exit(0);
  }
  QCoreApplication::exit(0);
}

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

void TForm1::setPortItemsEnabled(bool enabled) {
  for (QAction* action : portActions_) action->setEnabled(enabled);
}

void TForm1::runPortItem(int port, MeterOperation which) {
  if (operationDepth_ > 0) return;  // a shortcut or a direct call while one runs
  const MeterOperationRow& operation = meterOperation(which);
  if (operation.sendsWorkingFile) {
    if (!settleDiskChange() || !settleUnsavedEdits()) return;
    // Before the port opens: a refused list leaves nothing behind.
    if (!quill::app::confirmListForSending(workingFile_)) return;
  }
  OperationScope scope(operationDepth_, [this](bool enabled) { setPortItemsEnabled(enabled); });
  link_->OpenPort("COM" + std::to_string(port));
  operation.run(*this);
}

void TForm1::OnCOM11Click() { runPortItem(1, MeterOperation::SendList); }
void TForm1::OnCOM21Click() { runPortItem(2, MeterOperation::SendList); }
void TForm1::OnCOM31Click() { runPortItem(3, MeterOperation::SendList); }
void TForm1::OnCOM41Click() { runPortItem(4, MeterOperation::SendList); }
void TForm1::OnCOM51Click() { runPortItem(5, MeterOperation::SendList); }
void TForm1::OnCOM61Click() { runPortItem(6, MeterOperation::SendList); }
void TForm1::OnCOM71Click() { runPortItem(7, MeterOperation::SendList); }
void TForm1::OnCOM81Click() { runPortItem(8, MeterOperation::SendList); }
void TForm1::OnCOM12Click() { runPortItem(1, MeterOperation::MainFirmware); }
void TForm1::OnCOM22Click() { runPortItem(2, MeterOperation::MainFirmware); }
void TForm1::OnCom32Click() { runPortItem(3, MeterOperation::MainFirmware); }
void TForm1::OnCOM42Click() { runPortItem(4, MeterOperation::MainFirmware); }
void TForm1::OnCOM52Click() { runPortItem(5, MeterOperation::MainFirmware); }
void TForm1::OnCOM62Click() { runPortItem(6, MeterOperation::MainFirmware); }
void TForm1::OnCOM72Click() { runPortItem(7, MeterOperation::MainFirmware); }
void TForm1::OnCOM82Click() { runPortItem(8, MeterOperation::MainFirmware); }
void TForm1::OnCOM13Click() { runPortItem(1, MeterOperation::SlaveFirmware); }
void TForm1::OnCOM23Click() { runPortItem(2, MeterOperation::SlaveFirmware); }
void TForm1::OnCOM33Click() { runPortItem(3, MeterOperation::SlaveFirmware); }
void TForm1::OnCOM43Click() { runPortItem(4, MeterOperation::SlaveFirmware); }
void TForm1::OnCOM53Click() { runPortItem(5, MeterOperation::SlaveFirmware); }
void TForm1::OnCOM63Click() { runPortItem(6, MeterOperation::SlaveFirmware); }
void TForm1::OnCOM73Click() { runPortItem(7, MeterOperation::SlaveFirmware); }
void TForm1::OnCOM83Click() { runPortItem(8, MeterOperation::SlaveFirmware); }
