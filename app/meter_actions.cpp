#include "meter_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QProgressDialog>
#include <algorithm>
#include <iterator>

#include "channel_upload.h"
#include "main_firmware_update.h"
#include "message_box.h"
#include "port_names.h"
#include "qt_event_host.h"
#include "qt_link_ui.h"
#include "send_check.h"
#include "serial_devices.h"
#include "serial_link.h"
#include "serial_ports_dialog.h"
#include "slave_firmware_update.h"
#include "stoppable_link_ui.h"
#include "file_dialogs.h"

namespace quill::app {

namespace {

// One row per meter operation, in menu order; the port items are COM1 to COM8.
struct MeterOperationRow {
  MeterOperation operation;
  const char* menuName;
  const char* menuCaption;
  const char* itemCaption;  // %1 the port number
  // The working file is settled with the disk, written and checked before the port opens.
  bool sendsWorkingFile;
  void (*run)(quill::SerialLink& link, quill::LinkUi& ui, const std::string& workingFile);
  const char* stopQuestion;  // before the program ends while it runs
  const char* portItems[kPortCount];
};

// The GUI shows what went wrong through the link's own boxes and the status
// line, so the reports the command-line tool reads are not needed here.
const MeterOperationRow kMeterOperations[] = {
    {MeterOperation::SendList, "File1", QT_TRANSLATE_NOOP("TForm1", "&Send channel list to instrument"),
     QT_TRANSLATE_NOOP("TForm1", "On COM&%1"), true,
     [](quill::SerialLink& link, quill::LinkUi& ui, const std::string& workingFile) {
       quill::SendChannelList(link, ui, workingFile);
     },
     MeterActions::kStopUploadQuestion,
     {"OnCOM11", "OnCOM21", "OnCOM31", "OnCOM41", "OnCOM51", "OnCOM61", "OnCOM71", "OnCOM81"}},
    {MeterOperation::MainFirmware, "UpdateFirmware1", QT_TRANSLATE_NOOP("TForm1", "&Update Main Firmware"),
     QT_TRANSLATE_NOOP("TForm1", "On COM%1"), false,
     [](quill::SerialLink& link, quill::LinkUi& ui, const std::string&) { quill::UpdateMainFirmware(link, ui); },
     MeterActions::kStopMainFirmwareQuestion,
     {"OnCOM12", "OnCOM22", "OnCom32", "OnCOM42", "OnCOM52", "OnCOM62", "OnCOM72", "OnCOM82"}},
    {MeterOperation::SlaveFirmware, "UpdateSlaveFirmware1", QT_TRANSLATE_NOOP("TForm1", "Updat&e Slave Firmware"),
     QT_TRANSLATE_NOOP("TForm1", "On COM%1"), false,
     [](quill::SerialLink& link, quill::LinkUi& ui, const std::string&) { quill::UpdateSlaveFirmware(link, ui); },
     MeterActions::kStopSlaveFirmwareQuestion,
     {"OnCOM13", "OnCOM23", "OnCOM33", "OnCOM43", "OnCOM53", "OnCOM63", "OnCOM73", "OnCOM83"}},
};

const MeterOperationRow& meterOperation(MeterOperation operation) {
  return *std::find_if(std::begin(kMeterOperations), std::end(kMeterOperations),
                       [&](const MeterOperationRow& row) { return row.operation == operation; });
}


}  // namespace

// Counts a running meter operation, also when it leaves by an exception,
// and keeps the port items disabled meanwhile: a second operation on the
// line would interleave its bytes with the first one's.
class MeterActions::Scope {
 public:
  explicit Scope(MeterActions& actions) : actions_(actions) {
    if (actions_.depth_++ > 0) return;
    actions_.stoppable_->clearStop();
    actions_.setPortItemsEnabled(false);
    emit actions_.runningChanged(true);
  }
  ~Scope() {
    if (--actions_.depth_ > 0) return;
    // A run that left by an exception must not keep the line from the next one.
    if (actions_.link_->isOpen()) actions_.link_->ClosePort();
    actions_.stoppable_->clearStop();
    actions_.setPortItemsEnabled(true);
    emit actions_.runningChanged(false);
  }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  MeterActions& actions_;
};

MeterActions::MeterActions(Parts parts, QObject* parent) : QObject(parent), parts_(std::move(parts)) {
  setObjectName(QStringLiteral("MeterActions"));
  // The timers are the window's children, where the tests look for them by name.
  host_ = std::make_unique<QtEventHost>(parts_.window);
  ui_ = std::make_unique<QtLinkUi>(QtLinkUi::Parts{parts_.window, parts_.grid, parts_.openDialog, parts_.setStatus});
  stoppable_ = std::make_unique<StoppableLinkUi>(*ui_);
  link_ = std::make_unique<quill::SerialLink>(*host_, *stoppable_);
  // The operation that follows every OpenPort tells a failed open in its own box.
  link_->holdOpenFailure(true);
}

MeterActions::~MeterActions() = default;

quill::LinkUi& MeterActions::linkUi() { return *stoppable_; }

void MeterActions::buildMenus(const std::function<QMenu*(const char*, const QString&)>& addMenu) {
  int number = 0;
  for (const MeterOperationRow& operation : kMeterOperations) {
    QMenu* menu = addMenu(operation.menuName, QCoreApplication::translate("TForm1", operation.menuCaption));
    for (int port = 1; port <= kPortCount; ++port) {
      auto* action = new QAction(QCoreApplication::translate("TForm1", operation.itemCaption).arg(port), parts_.window);
      action->setObjectName(QString::fromLatin1(operation.portItems[port - 1]));
      action->setData(port);
      const MeterOperation which = operation.operation;
      connect(action, &QAction::triggered, this, [this, port, which] { run(port, which); });
      menu->addAction(action);
      portActions_.push_back(action);
    }
    menu->addSeparator();
    auto* ports = new QAction(QCoreApplication::translate("TForm1", "Serial ports\u2026"), parts_.window);
    ports->setObjectName(QStringLiteral("SerialPorts%1").arg(++number));
    connect(ports, &QAction::triggered, this, [this] { SerialPortsClick(); });
    menu->addAction(ports);
  }
  refreshPortTips();
}

void MeterActions::refreshPortTips() {
  for (QAction* action : portActions_) {
    const std::string port = portName(action->data().toInt());
    action->setStatusTip(QCoreApplication::translate("TForm1", "%1 is %2")
                             .arg(QString::fromLatin1(port.c_str()), fromLocalPath(quill::portDevicePath(port))));
  }
}

void MeterActions::SerialPortsClick() {
  std::unique_ptr<quill::SerialDeviceScanner> scanner;
  if (parts_.serialScanner) scanner = parts_.serialScanner();
  if (!scanner) scanner = std::make_unique<quill::SysfsSerialScanner>();
  SerialPortsDialog dialog(std::move(scanner), parts_.window);
  if (dialog.exec() == QDialog::Accepted) refreshPortTips();
}

void MeterActions::setPortItemsEnabled(bool enabled) {
  for (QAction* action : portActions_) action->setEnabled(enabled);
}

// The run stays on the GUI thread: the link pumps the event loop in every
// wait, and the window was measured to repaint within a few milliseconds
// throughout an upload. A worker thread would buy nothing for that and would
// make every box and progress window of the link cross threads; what the
// user must not do meanwhile is disabled instead (runningChanged).
void MeterActions::run(int port, MeterOperation which, const Runner& runner) {
  if (depth_ > 0) return;  // a shortcut or a direct call while one runs
  const MeterOperationRow& operation = meterOperation(which);
  const std::string workingFile = parts_.workingFile ? parts_.workingFile() : std::string();
  if (operation.sendsWorkingFile) {
    if (parts_.settleBeforeSend && !parts_.settleBeforeSend()) return;
    // Before the port opens: a refused list leaves nothing behind.
    if (!confirmListForSending(workingFile)) return;
  }
  Scope scope(*this);
  port_ = port;
  operation_ = which;
  link_->OpenPort(portName(port));
  if (runner)
    runner(*link_, *stoppable_);
  else
    operation.run(*link_, *stoppable_, workingFile);
}

bool MeterActions::confirmStopForExit() {
  if (!running()) return true;
  const QString question = tr(meterOperation(operation_).stopQuestion).arg(QString::fromLatin1(portName(port_).c_str()));
  return askYesDefaultNo(QString(), question);
}

void MeterActions::requestStop() {
  if (!running()) return;
  stoppable_->requestStop();
  // The progress window goes the way its own Cancel takes it.
  if (QProgressDialog* progress = ui_->progressWindow()) progress->cancel();
}

}  // namespace quill::app
