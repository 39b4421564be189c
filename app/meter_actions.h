// The meter's operations as the main window offers them: the three port
// menus with "Serial ports…", and one run at a time on the serial link.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QFileDialog;
class QMainWindow;
class QMenu;
class QWidget;

namespace quill {
class LinkUi;
class SerialDeviceScanner;
class SerialLink;
}  // namespace quill

namespace quill::app {

class QtEventHost;
class QtLinkUi;
class StoppableLinkUi;

// What the port items of each submenu run.
enum class MeterOperation { SendList, MainFirmware, SlaveFirmware };

class MeterActions final : public QObject {
  Q_OBJECT

 public:
  // What a run needs of the window.
  struct Parts {
    QMainWindow* window = nullptr;
    QWidget* grid = nullptr;
    std::function<QFileDialog*()> openDialog;
    std::function<void(const QString&)> setStatus;
    std::function<std::string()> workingFile;
    // Settles the working file with the grid and the disk before it is
    // sent; false when the user stopped there.
    std::function<bool()> settleBeforeSend;
    // The device scan behind "Serial ports…"; empty: the system's.
    std::function<std::unique_ptr<quill::SerialDeviceScanner>()> serialScanner;
  };
  // What a run does once the port is open.
  using Runner = std::function<void(quill::SerialLink&, quill::LinkUi&)>;

  static constexpr const char* kStopUploadQuestion =
      QT_TR_NOOP("An upload is running on %1. Cancel it and exit?");
  static constexpr const char* kStopMainFirmwareQuestion =
      QT_TR_NOOP("A main firmware update is running on %1. Stopping it now can leave the meter without "
                 "working firmware until the update is run again. Cancel it and exit?");
  static constexpr const char* kStopSlaveFirmwareQuestion =
      QT_TR_NOOP("A slave firmware update is running on %1. Stopping it now can leave the meter waiting "
                 "for the programmer until its power is removed. Cancel it and exit?");

  explicit MeterActions(Parts parts, QObject* parent = nullptr);
  ~MeterActions() override;

  // Adds the port menus, in their order, each through `addMenu(name, caption)`;
  // their items are the window's children.
  void buildMenus(const std::function<QMenu*(const char* name, const QString& caption)>& addMenu);
  // The port items' status tips follow the choices of "Serial ports…".
  void refreshPortTips();

  // Opens COM`port` and runs the operation; nothing while one runs. `runner`
  // replaces the operation's own (tests).
  void run(int port, MeterOperation operation, const Runner& runner = {});
  bool running() const { return depth_ > 0; }

  // Before the program ends: true when nothing runs, or the user chose to
  // cancel the running operation (it is then asked to stop).
  bool confirmStopForExit();
  // Ends the running operation as its progress window's Cancel does.
  void requestStop();

  quill::SerialLink& link() { return *link_; }
  quill::LinkUi& linkUi();

 signals:
  // True as a run starts, false once it has ended in any way.
  void runningChanged(bool running);

 private:
  class Scope;

  void SerialPortsClick();
  void setPortItemsEnabled(bool enabled);

  Parts parts_;
  std::unique_ptr<QtEventHost> host_;
  std::unique_ptr<QtLinkUi> ui_;
  std::unique_ptr<StoppableLinkUi> stoppable_;
  std::unique_ptr<quill::SerialLink> link_;
  std::vector<QAction*> portActions_;
  int depth_ = 0;
  int port_ = 0;
  MeterOperation operation_ = MeterOperation::SendList;
};

}  // namespace quill::app
