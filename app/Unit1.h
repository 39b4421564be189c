// The main window: the channel table's grid, the status line, the menu with
// the file commands and the port items, and the two timers of the serial link.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entry_dialog_host.h"
#include "grid_commands.h"
#include "list_document.h"
#include "list_edit_commands.h"
#include "main_window_size.h"
#include "meter_actions.h"
#include "window_text.h"

class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace quill {
class LinkUi;
class SerialDeviceScanner;
class SerialLink;
namespace app {
class ChannelGridView;
class ChannelTableModel;
class FindBar;
class ListCommandLock;
}  // namespace app
}  // namespace quill

class TForm1 : public QMainWindow,
               public quill::EntryDialogHost,
               public quill::app::ListEditHost,
               public quill::app::DocumentQuestions {
  Q_OBJECT

 public:
  static constexpr const char* kStartCaption = QT_TR_NOOP("Channel list editor for Velmora Quill.   ");
  static constexpr const char* kListCaption = quill::app::kListCaption;
  static constexpr const char* kUnsavedQuestion =
      QT_TR_NOOP("The grid holds changes that are not in the working file. Write them first?");
  // %1 the chosen file, %2 why it is no list.
  static constexpr const char* kNotAListQuestion = QT_TR_NOOP("%1 is no channel list (%2). Open it anyway?");
  // %1 the working file.
  static constexpr const char* kChangedOnDiskQuestion =
      QT_TR_NOOP("Another program changed the working file %1 since the editor last read or wrote it.\n\n"
                 "Reload: the grid shows the list in the file; Undo brings the grid's list back.\n"
                 "Overwrite: the file gets the grid's list.\n"
                 "Cancel: nothing is written or sent.");
  // What a file command did, in the status line: %1 the file's name, %2 the
  // entries ("12 entries").
  static constexpr const char* kOpenedStatus = QT_TR_NOOP("Opened %1: %2");
  static constexpr const char* kSavedStatus = QT_TR_NOOP("Saved %2 as %1");
  static constexpr const char* kPrintedStatus = QT_TR_NOOP("Printed %2 to %1");
  static constexpr const char* kExportedStatus = QT_TR_NOOP("Exported %2 to %1");
  static constexpr const char* kImportedStatus = QT_TR_NOOP("Imported %2 from %1");
  // %1 the transponders ("5 transponders").
  static constexpr const char* kAddedStatus = QT_TR_NOOP("Added %1");
  // The list's own file beside the status line; %1 its name.
  static constexpr const char* kListFileChanged = QT_TR_NOOP("%1 (changed since saved)");
  static constexpr const char* kOpenFailed = QT_TR_NOOP("The channel list could not be opened from");

  // %1 the memory, %2 its name, %3 its frequency.
  static constexpr const char* kPushOutQuestion =
      QT_TR_NOOP("An entry inserted here pushes memory %1 (\"%2\", %3 MHz) off the end of the list, "
                 "and it is lost.\n\nInsert anyway?");

  // Runs FormCreate: the working file is fixed in the current directory and loaded.
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The entry dialog, created after this window; the grid commands need it.
  void setEntryDialog(quill::EntryEditor* dialog);

  // The device scan behind "Serial ports…"; tests hand in a tree of their own.
  std::function<std::unique_ptr<quill::SerialDeviceScanner>()> serialScanner;

  // Components, by their names.
  quill::app::ChannelGridView* StringGrid1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  // Made the first time a command asks: building them looks up every icon
  // of the theme, which would cost the start nearly half its time.
  QFileDialog& OpenDialog1();
  QFileDialog& SaveDialog1();

  // Handlers.
  void FormCreate();
  void FormResize();
  void FormClose();
  void Fileload1Click();
  void FileSave1Click() override;
  void ImportList1Click();
  // Writes the working file to the list's own file again; without one, Save as.
  void SaveList1Click();
  void Save1Click();
  void Print1Click();
  void ImportCsv1Click();
  void ExportCsv1Click();
  void AddTransponders1Click();
  void Inser1Click();
  void Delete1Click();
  void Undo1Click();
  void Redo1Click();
  void Instrument1Click();
  void About1Click();
  void StringGrid1DblClick();
  void StringGrid1KeyDown(quill::app::GridKey key);
  // The Entry menu's commands on the selected entries.
  void MoveUp1Click();
  void MoveDown1Click();
  void MoveToMemory1Click();
  void Sort1Click();
  void SetForSelected1Click();
  void Cut1Click();
  void Copy1Click();
  void Paste1Click();
  void Find1Click();
  void FindNext1Click();
  void FindPrevious1Click();
  // Selected rows dropped in the gap before memory `gap`.
  void StringGrid1Drop(int gap);
  quill::app::FindBar* findBar() const { return findBar_; }

  void OnCOM11Click();
  void OnCOM21Click();
  void OnCOM31Click();
  void OnCOM41Click();
  void OnCOM51Click();
  void OnCOM61Click();
  void OnCOM71Click();
  void OnCOM81Click();
  void OnCOM12Click();
  void OnCOM22Click();
  void OnCom32Click();
  void OnCOM42Click();
  void OnCOM52Click();
  void OnCOM62Click();
  void OnCOM72Click();
  void OnCOM82Click();
  void OnCOM13Click();
  void OnCOM23Click();
  void OnCOM33Click();
  void OnCOM43Click();
  void OnCOM53Click();
  void OnCOM63Click();
  void OnCOM73Click();
  void OnCOM83Click();

  using MeterOperation = quill::app::MeterOperation;

  // The entry dialog's view of this window.
  quill::ChannelTable& table() override { return document_->table(); }
  // Serves the list commands as well.
  int currentMemory() const override;
  void setCurrentMemory(int memory) override;
  void setMainCaption(const std::string& caption) override;
  bool confirmDelete() override;
  bool confirmPushOut(int memory) override;
  void beginEdit() override;
  void endEdit() override;

  // The list commands' view of this window.
  const quill::ChannelTable& tableToEdit() override;
  quill::Selection selectedMemories() const override;
  void applyListEdit(const quill::ListEdit& edit) override;
  QWidget* dialogParent() override { return this; }

  quill::app::ListDocument& document() { return *document_; }
  // The grid holds entries or a description that writing would change in
  // the working file (a commit without Ok, an insert not yet written).
  bool gridDiffersFromFile() const { return document_->gridDiffersFromFile(); }
  QString unsavedField() const;
  // The file the list came from or was last saved as, and whether the
  // working file still matches it; empty before there is one.
  QString listFileField() const;

  void setStatusLine(const QString& text);
  QString statusLine() const;
  const std::string& workingFilePath() const { return document_->workingFilePath(); }
  quill::SerialLink& link();
  quill::LinkUi& linkUi();
  quill::app::MeterActions& meterActions() { return *meterActions_; }

  // How the exit steps end the process. Tests put a recorder here.
  void setExitHandler(std::function<void()> handler) { exitHandler_ = std::move(handler); }

 protected:
  // The document's questions, asked in boxes.
  DiskChange askChangedOnDisk(const std::string& workingFile) override;
  Unsaved askWriteUnsaved() override;

  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildComponents();
  void buildMenu();
  void buildListEditMenu(QMenu* entry);
  QAction* addAction(QMenu* menu, const char* name, const QString& caption, void (TForm1::*handler)());
  // The current row drawn again with what the table now holds.
  void afterReload();
  bool settleDiskChange() { return document_->settleDiskChange(); }
  bool settleUnsavedEdits() { return document_->settleUnsavedEdits(); }
  // Copies the working file to `path`, makes it the list's own file, and says so.
  void saveWorkingFileAs(const std::string& path);
  void refreshEditState();
  // Off while a meter operation runs: the list it sends must stay the list on screen.
  void setListCommandsEnabled(bool enabled);
  void exitProgram();
  void defaultExit();

  quill::app::ListDocument* document_ = nullptr;
  double scale_ = 1.0;
  QFileDialog* openDialog_ = nullptr;
  QFileDialog* saveDialog_ = nullptr;
  quill::app::ChannelTableModel* model_ = nullptr;
  QLabel* statusText_ = nullptr;
  QLabel* unsavedText_ = nullptr;
  QLabel* listFileText_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  std::unique_ptr<quill::app::MeterActions> meterActions_;
  quill::app::ListCommandLock* listLock_ = nullptr;
  std::unique_ptr<quill::app::GridCommands> gridCommands_;
  quill::app::ListEditCommands listCommands_{*this};
  quill::app::FindBar* findBar_ = nullptr;
  bool exitWhenStopped_ = false;  // the program ends once the running operation has stopped
  std::function<void()> exitHandler_;
};
