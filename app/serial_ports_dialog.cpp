#include "serial_ports_dialog.h"

#include <sys/stat.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor_application.h"
#include "message_box.h"
#include "port_settings.h"
#include "screen_fit.h"

namespace quill::app {
namespace {

QString text(const std::string& s) { return QString::fromLocal8Bit(s.c_str()); }

QString defaultDevice(int port) { return QStringLiteral("/dev/ttyS%1").arg(port - 1); }

// Why a typed path cannot be a port's device; empty when it can.
QString typedPathProblem(const QString& path) {
  if (!path.startsWith('/'))
    return QCoreApplication::translate("SerialPortsDialog", "is not a device path (it must start with /)");
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0)
    return QCoreApplication::translate("SerialPortsDialog", "does not exist");
  if (!S_ISCHR(info.st_mode)) return QCoreApplication::translate("SerialPortsDialog", "is not a serial device");
  return {};
}

}  // namespace

SerialPortsDialog::SerialPortsDialog(std::unique_ptr<SerialDeviceScanner> scanner, QWidget* parent)
    : QDialog(parent), scanner_(std::move(scanner)) {
  setObjectName(QStringLiteral("SerialPorts"));
  setWindowTitle(tr("Serial ports"));
  auto* layout = new QVBoxLayout(this);
  auto* listLabel = new QLabel(tr("Serial devices present:"), this);
  layout->addWidget(listLabel);
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("DeviceList"));
  // A list's name is its own: a label beside it does not name it.
  list_->setAccessibleName(listLabel->text());
  listLabel->setBuddy(list_);
  list_->setColumnCount(3);
  list_->setHeaderLabels({tr("Device"), tr("Port"), tr("Details")});
  list_->setRootIsDecorated(false);
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(list_);

  auto* form = new QFormLayout;
  for (int port = 1; port <= kPortCount; ++port) {
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("COM%1").arg(port));
    // Long device descriptions are cut in the box, not made a reason for a
    // dialog wider than the screen; the list above shows them whole.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(kPortBoxCharacters);
    // A device the scan does not list (a pseudo-terminal) can be typed.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    boxes_[static_cast<size_t>(port)] = box;
    const QString name = QStringLiteral("COM%1").arg(port);
    form->addRow(name, box);
    box->lineEdit()->setAccessibleName(name);  // the box's text field is read on its own
    connect(box, &QComboBox::currentIndexChanged, this, &SerialPortsDialog::showMappings);
    connect(box->lineEdit(), &QLineEdit::textEdited, this, &SerialPortsDialog::showMappings);
  }
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  keepOnScreen(*this);

  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &SerialPortsDialog::rescan);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));

  for (int port = 1; port <= kPortCount; ++port) fillBox(port, text(portChoice(port)));
  rescan();
}

void SerialPortsDialog::rescan() {
  devices_ = scanner_->scan();
  for (int port = 1; port <= kPortCount; ++port) fillBox(port, choice(port));
  watchFolders();
  showMappings();
}

// Entries: the default, every device present, and a chosen device that is
// not plugged in now (so that opening the dialog never loses a choice).
void SerialPortsDialog::fillBox(int port, const QString& keep) {
  QComboBox* box = portBox(port);
  const QSignalBlocker quiet(box);
  box->clear();
  if (portSetByEnvironment(port)) {
    const QString value = text(portDevicePath(portName(port)));
    box->addItem(tr("%1 (set by QUILL_COM%2)").arg(value).arg(port), QString());
    box->setEnabled(false);
    return;
  }
  box->addItem(tr("Default (%1)").arg(defaultDevice(port)), QString());
  bool present = keep.isEmpty();
  for (const SerialDevice& device : devices_) {
    const QString path = text(device.path);
    box->addItem(QStringLiteral("%1 — %2").arg(path, text(device.description())), path);
    present = present || path == keep;
  }
  if (!present) {
    // A typed path that is a device is there, only not among the scanned ones.
    box->addItem(typedPathProblem(keep).isEmpty() ? keep : tr("%1 (not present)").arg(keep),
                 keep);
  }
  box->setCurrentIndex(std::max(0, box->findData(keep)));
}

// The Port column follows the boxes, so the user sees the choice before Ok.
void SerialPortsDialog::showMappings() {
  list_->clear();
  for (const SerialDevice& device : devices_) {
    const QString path = text(device.path);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    QStringList ports;
    for (int port = 1; port <= kPortCount; ++port) {
      QString opens = choice(port);
      if (opens.isEmpty()) opens = text(portDevicePath(portName(port)));
      if (opens == path || (!canonical.isEmpty() && QFileInfo(opens).canonicalFilePath() == canonical))
        ports << QStringLiteral("COM%1").arg(port);
    }
    auto* row = new QTreeWidgetItem(list_, {path, ports.join(QStringLiteral(", ")), text(device.description())});
    row->setToolTip(0, path);
  }
}

// /dev/serial and its by-id folder come and go with the first USB adapter.
void SerialPortsDialog::watchFolders() {
  for (const std::string& folder : scanner_->watchedFolders()) {
    const QString path = text(folder);
    if (QFileInfo(path).isDir() && !watcher_.directories().contains(path)) watcher_.addPath(path);
  }
}

QString SerialPortsDialog::choice(int port) const {
  const QComboBox* box = portBox(port);
  const int index = box->currentIndex();
  if (index >= 0 && box->currentText() == box->itemText(index)) return box->itemData(index).toString();
  return box->currentText().trimmed();
}

void SerialPortsDialog::accept() {
  for (int port = 1; port <= kPortCount; ++port) {
    if (portSetByEnvironment(port)) continue;
    const QComboBox* box = portBox(port);
    const int index = box->currentIndex();
    if (index >= 0 && box->currentText() == box->itemText(index)) continue;  // chosen from the list
    const QString typed = choice(port);
    const QString problem = typed.isEmpty() ? QString() : typedPathProblem(typed);  // empty: default
    if (problem.isEmpty()) continue;
    showMessageBox(windowTitle(), tr("COM%1: '%2' %3.").arg(port).arg(typed, problem));
    portBox(port)->setFocus();
    return;
  }
  QString problem;  // the same for every port: said once
  for (int port = 1; port <= kPortCount; ++port) {
    if (portSetByEnvironment(port)) continue;
    const QString saved = savePortSetting(port, choice(port));
    if (problem.isEmpty()) problem = saved;
  }
  if (!problem.isEmpty()) showMessageBox(QString::fromLatin1(kApplicationTitle), problem);
  QDialog::accept();
}

}  // namespace quill::app
