// The channel list as a CSV file for spreadsheets: the grid's list written
// out, and a file read in and shown to the user before it replaces anything.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "csv_list.h"
#include "file_dialogs.h"

class QFileDialog;

namespace quill {
struct PasteEdit;
}

namespace quill::app {

FileDialogSettings exportCsvSettings();
FileDialogSettings importCsvSettings();

// Writes the table as CSV to a file chosen in the dialog; a failure is shown.
// An existing file is replaced only when the user says so, the working file
// never. The file written, or nothing.
std::optional<QString> exportCsvToChosenFile(QFileDialog& dialog, const quill::ChannelTable& table,
                                             const std::string& workingFile);

// Lets the user choose a CSV file and shows what importing it would give.
// The import when the user took it with OK; nothing when the dialog was
// cancelled, the file could not be read as a list, no row of it was left to
// import or the user said Cancel. `chosen` gets the file's path.
std::optional<quill::CsvImport> chooseCsvImport(QFileDialog& dialog, QString* chosen = nullptr);

// The summary box: how many entries, then what was left out or changed.
QString importSummary(const quill::CsvImport& import, const QString& file);
QStringList importDetails(const quill::CsvImport& import);
// The same for rows pasted into the list, with the entries the paste would
// push past the last memory.
QString pasteSummary(const quill::PasteEdit& paste);

// The question before a file that is not all UTF-8 is imported: Yes reads it
// as Latin-1, No as UTF-8 without the rows it cannot read, Cancel not at all.
QString latin1Question(const quill::CsvImport& import);

inline constexpr const char* kImportCaption = QT_TRANSLATE_NOOP("CsvCommands", "Import CSV");

}  // namespace quill::app
