// "Add transponders…": satellites of the installed scan tables (one or
// several positions) or a file's transponders, previewed as the entries they
// would become, each with a check box, under the choices that hold for the
// whole batch.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "channel_table.h"
#include "file_dialogs.h"
#include "transponder.h"
#include "transponder_import.h"
#include "transponder_source.h"

class QComboBox;
class QDialogButtonBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace quill::app {

FileDialogSettings addTranspondersSettings();
inline constexpr const char* kAddTranspondersCaption =
    QT_TRANSLATE_NOOP("quill::app::TransponderDialog", "Add transponders");

// Adds the transponders to the table as the working file's save will leave
// it (the entries in use closed up first), so the memories the preview names
// are the memories the entries get.
std::vector<quill::AddOutcome> addAsSaved(quill::ChannelTable& table,
                                          const std::vector<quill::Transponder>& transponders);

class TransponderDialog : public QDialog {
  Q_OBJECT

 public:
  // The preview's columns: the entry's 13 cells, then these.
  static constexpr int kOutcomeColumn = quill::kColumnCount;
  static constexpr int kNoteColumn = kOutcomeColumn + 1;
  static constexpr int kSourceColumn = kNoteColumn + 1;
  // The picker's columns.
  enum PickerColumn { PositionColumn, NamesColumn, CountColumn, UsableColumn };
  // The most satellite names a picker row spells out, and the most problem
  // lines the dialog shows; the rest are counted.
  static constexpr int kMostNames = 12;
  static constexpr int kMostProblems = 6;
  // Width in characters the file's satellite box is sized to, whatever its names.
  static constexpr int kSatelliteBoxCharacters = 28;
  // The summary's count of transponders the batch holds twice.
  static constexpr const char* kRepeatedInTables = QT_TR_NOOP("repeated in the tables");
  static constexpr const char* kRepeatedInFile = QT_TR_NOOP("repeated in the file");

  // `table` is the list the transponders would go into; `fileDialog` serves "From file…".
  TransponderDialog(const quill::ChannelTable& table, QFileDialog& fileDialog, QWidget* parent = nullptr);

  // The checked transponders, in source order: what OK adds.
  std::vector<quill::Transponder> checkedTransponders() const;

  // "From file…": a scan table or satellites.xml chosen in the file dialog.
  void chooseFile();

 private:
  struct FileSource {
    std::string path;
    std::string name;  // names the transponders' lines ("Astra-19.2E:12")
    std::string bytes;
    bool xml = false;
    bool needsPosition = false;   // a satellites.xml, or a table whose name gives none
    std::optional<int> position;  // the <sat> picked, or the position typed for a table
  };

  void buildControls();
  void fillPicker();
  // Every selected position of the picker, west to east.
  void pickInstalled();
  void pickXmlSatellite();
  void typedPosition();
  quill::TransponderChoices choices() const;
  // Reads the source again under the present choices.
  void reload();
  void showTransponders(const quill::TransponderSet& set);
  // Outcomes, summary and OK follow the check boxes.
  void refreshOutcomes();
  void itemChanged(QTreeWidgetItem* item, int column);

  const quill::ChannelTable& table_;
  QFileDialog& fileDialog_;
  std::string tablesFolder_;
  quill::InstalledSatellites installed_;
  std::vector<int> installedPositions_;
  std::optional<FileSource> file_;
  std::vector<quill::Transponder> transponders_;
  std::set<size_t> leftOut_;  // unchecked by the user, kept while the choices change
  QString problems_;          // what the source could not give

  QSplitter* split_ = nullptr;
  QTreeWidget* picker_ = nullptr;
  QLabel* pickerNote_ = nullptr;
  QLabel* fileLabel_ = nullptr;
  QComboBox* xmlSatellites_ = nullptr;
  QLineEdit* filePosition_ = nullptr;
  QComboBox* lnbType_ = nullptr;
  QComboBox* diseqc_ = nullptr;
  QComboBox* tone_ = nullptr;
  QComboBox* autoFec_ = nullptr;
  QTreeWidget* preview_ = nullptr;
  QLabel* summary_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace quill::app
