/*
 * Leads the user through exporting and importing the channel list as CSV and words the boxes shown
 * on the way. Export asks for a file, confirms the choice and writes the table. Import reads and
 * parses a file, settles its encoding if that is in doubt and shows a summary before handing the
 * result back. Nothing here changes the channel list; that is left to the caller. The dialog
 * functions return nothing after a cancel or a failure, and a failure has been shown by then.
 */
#include "csv_commands.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <string>

#include "channel_table_model.h"
#include "core_text.h"
#include "file_io.h"
#include "list_edits.h"
#include "message_box.h"
#include "window_text.h"

namespace quill::app {

namespace {

// The texts of the CSV commands' boxes, in one translation context.
struct CsvText {
  Q_DECLARE_TR_FUNCTIONS(CsvCommands)
};

}  // namespace

FileDialogSettings exportCsvSettings() {
  return {CsvText::tr("Save satellite list as CSV file."), "", CsvText::tr("CSV file (*.csv)|*.CSV"), "csv"};
}

FileDialogSettings importCsvSettings() {
  return {CsvText::tr("Import satellite list from CSV file."), "",
          CsvText::tr("CSV file (*.csv)|*.CSV|All files (*)|*"), "csv"};
}

namespace {

// A whole sentence for one or for several, so that either can be translated.
QString counted(qsizetype n, const QString& one, const QString& many) {
  // Only 1 takes the singular, so 0 reads "0 entries". The number replaces just %1; a %2 in the
  // sentence stays for a later arg call.
  return (n == 1 ? one : many).arg(n);
}

// The sentences on the rows left out and the values changed, each after a space.
QString leftOutAndChanged(const quill::CsvImport& rows) {
  QString text;
  if (rows.rejectedRows > 0)
    text += counted(rows.rejectedRows, CsvText::tr(" %1 row was left out."), CsvText::tr(" %1 rows were left out."));
  if (rows.changedValues > 0)
    text += counted(rows.changedValues, CsvText::tr(" %1 value was changed to what the editor stores."),
                    CsvText::tr(" %1 values were changed to what the editor stores."));
  return text;
}

}  // namespace

QString latin1Question(const quill::CsvImport& import) {
  return sentenceText(shown(import.encodingNote)) +
         CsvText::tr("\n\nYes reads the whole file as Latin-1: every character beyond ASCII is one byte, "
                     "so names written as UTF-8 come out garbled.\nNo reads it as UTF-8 and leaves out the "
                     "rows with bytes that are not UTF-8.\nCancel imports nothing.");
}

std::optional<QString> exportCsvToChosenFile(QFileDialog& dialog, const quill::ChannelTable& table,
                                             const std::string& workingFile) {
  applySettings(dialog, exportCsvSettings());
  const auto chosen = runFileDialog(dialog);
  if (!chosen) return std::nullopt;
  const QString what = CsvText::tr("The CSV file could not be written to");
  // The choice is settled before anything is written. Only Write goes on; the working file is
  // refused with a reason, while Keep ends silently because the user decided it.
  switch (confirmChosenFile(toLocalPath(*chosen), workingFile)) {
    case ChosenFile::Write:
      break;
    case ChosenFile::WorkingFile:
      showFileError(what, *chosen, workingFileChosenReason());
      return std::nullopt;
    case ChosenFile::Keep:
      return std::nullopt;
  }
  // The old contents are touched only here, after every question has been answered.
  const quill::FileResult result =
      quill::replaceFileContents(toLocalPath(*chosen), quill::exportCsv(table));
  if (!result.ok) {
    showFileError(what, *chosen, result.message);
    return std::nullopt;
  }
  return chosen;
}

QString importSummary(const quill::CsvImport& import, const QString& file) {
  QString text =
      import.latin1 ? counted(import.entries, CsvText::tr("%1 entry read from %2 (read as Latin-1 text)."),
                              CsvText::tr("%1 entries read from %2 (read as Latin-1 text)."))
                    : counted(import.entries, CsvText::tr("%1 entry read from %2."),
                              CsvText::tr("%1 entries read from %2."));
  // The count has already taken %1, so this fills %2. The path goes in last because a file name
  // may itself hold "%1", which a later arg call would replace.
  text = text.arg(file);
  text += leftOutAndChanged(import);
  // With 0 entries and 3 rejected rows the text ends here, without the sentence on OK and Cancel.
  // chooseCsvImport tests the same condition to offer OK alone, so the two must change together.
  // With 0 entries and no rejected rows the import is still offered.
  if (import.entries == 0 && import.rejectedRows > 0)
    return text + CsvText::tr("\n\nNothing is left to import; the channel list stays as it is.");
  if (import.entries == 0) text += CsvText::tr(" The file holds no entries.");
  text += CsvText::tr("\n\nOK replaces the channel list with the imported one; Cancel leaves it as it is.");
  return text;
}

QString pasteSummary(const quill::PasteEdit& paste) {
  const quill::CsvImport& rows = paste.rows;
  QString text = counted(rows.entries, CsvText::tr("%1 entry read from the clipboard."),
                         CsvText::tr("%1 entries read from the clipboard."));
  text += leftOutAndChanged(rows);
  // Unlike importSummary this ends early for any paste without entries, whether or not rows were
  // rejected.
  if (rows.entries == 0)
    return text + CsvText::tr("\n\nNothing is left to paste; the channel list stays as it is.");
  if (paste.pushedOut > 0)
    text += counted(paste.pushedOut,
                    CsvText::tr(" %1 entry at the end of the list is pushed past memory 299 and lost."),
                    CsvText::tr(" %1 entries at the end of the list are pushed past memory 299 and lost."));
  text += CsvText::tr("\n\nOK pastes the entries at the current row; Cancel leaves the channel list as it is.");
  return text;
}

// A block appears only when it has lines, so a clean import gives an empty list. The core may list
// fewer problems than it counted; the "more rows" line then accounts for the rest.
QStringList importDetails(const quill::CsvImport& import) {
  QStringList lines;
  if (!import.missingColumns.empty()) {
    lines << CsvText::tr("Not in the file:");
    for (const quill::Message& column : import.missingColumns) lines << "  " + shown(column);
  }
  if (!import.rejected.empty()) {
    lines << CsvText::tr("Left out:");
    for (const quill::CsvProblem& p : import.rejected)
      lines << "  " + shown(quill::problemMessage(p));
    if (import.moreRejectedRows > 0)
      lines << "  " + shown(quill::moreRowsMessage(import.moreRejectedRows));
  }
  if (!import.changed.empty()) {
    lines << CsvText::tr("Changed:");
    for (const quill::CsvProblem& p : import.changed)
      lines << "  " + shown(quill::problemMessage(p));
    if (import.moreChangedRows > 0)
      lines << "  " + shown(quill::moreRowsMessage(import.moreChangedRows));
  }
  return lines;
}

std::optional<quill::CsvImport> chooseCsvImport(QFileDialog& dialog, QString* chosenPath) {
  applySettings(dialog, importCsvSettings());
  const auto chosen = runFileDialog(dialog);
  if (!chosen) return std::nullopt;
  // Set before the file is read, so the path may be filled in even when nothing is returned.
  // Callers should go by the return value.
  if (chosenPath) *chosenPath = *chosen;
  std::string bytes;
  const quill::FileResult read = quill::readWholeFile(toLocalPath(*chosen), bytes);
  if (!read.ok) {
    showFileError(CsvText::tr("The CSV file could not be read from"), *chosen, read.message);
    return std::nullopt;
  }
  // The first pass leaves the encoding to importCsv. The bytes are kept so that the answer No can
  // parse them again without reading the file a second time.
  quill::CsvImport import = quill::importCsv(bytes);
  // An unreadable file skips the question, since neither answer is needed to refuse it.
  if (import.readable() && !import.encodingNote.empty()) {
    switch (askYesNoCancel(CsvText::tr(kImportCaption), latin1Question(import))) {
      // The first result already is the Latin-1 reading that the question describes, so it is
      // kept.
      case BoxAnswer::Yes:
        break;
      case BoxAnswer::No:
        import = quill::importCsv(bytes, quill::CsvEncoding::Utf8);
        break;
      case BoxAnswer::Cancel:
        return std::nullopt;
    }
  }
  // Checked after the question because the second pass as UTF-8 can turn out unreadable as well.
  if (!import.readable()) {
    showFileError(CsvText::tr("No channel list could be imported from"), *chosen, import.refused);
    return std::nullopt;
  }
  // Rows were found but all were left out. The box then only informs, and even OK returns nothing,
  // which keeps the caller from replacing the list with an empty one.
  const bool nothingLeft = import.entries == 0 && import.rejectedRows > 0;
  if (!showDetailBox(CsvText::tr(kImportCaption), importSummary(import, *chosen), importDetails(import),
                     nothingLeft ? BoxButtons::Ok : BoxButtons::OkCancel) ||
      nothingLeft)
    return std::nullopt;
  return import;
}

}  // namespace quill::app
