// "Serial ports…": the serial devices present and the choice of the device
// each of COM1..COM8 opens. While it is open, plugging or unplugging an
// adapter updates the list.
#pragma once

#include <QDialog>
#include <QFileSystemWatcher>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

#include "port_names.h"
#include "serial_devices.h"

class QComboBox;
class QTreeWidget;

namespace quill::app {

class SerialPortsDialog : public QDialog {
  Q_OBJECT

 public:
  // Waits this long after a change in /dev before it looks again, so the
  // by-id link of a new adapter is there too.
  static constexpr int kSettleMs = 300;
  // Width in characters the port boxes are sized to, whatever their devices.
  static constexpr int kPortBoxCharacters = 40;

  explicit SerialPortsDialog(std::unique_ptr<SerialDeviceScanner> scanner, QWidget* parent = nullptr);

  QTreeWidget* deviceList() const { return list_; }
  // The choice box of COMn (1..kPortCount).
  QComboBox* portBox(int port) const { return boxes_[static_cast<size_t>(port)]; }

  // Looks for devices again, keeping what the user has picked.
  void rescan();

  // What COMn opens as the box stands: the chosen item's device, a typed
  // path, or empty for the default.
  QString choice(int port) const;

  // Stores the choices; a typed path that is no serial device is refused
  // with a box and the dialog stays open.
  void accept() override;

 private:
  void fillBox(int port, const QString& keep);
  void showMappings();
  void watchFolders();

  std::unique_ptr<SerialDeviceScanner> scanner_;
  std::vector<SerialDevice> devices_;
  QTreeWidget* list_ = nullptr;
  std::array<QComboBox*, kPortCount + 1> boxes_{};
  QFileSystemWatcher watcher_;
  QTimer settle_;
};

}  // namespace quill::app
