// The main window's two file dialogs: how they are made, how the settings a
// command gives them are applied, and how they are run (or answered by tests).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "message.h"

class QFileDialog;
class QWidget;

namespace quill::app {

struct FileDialogSettings {
  QString title;
  // What the name field starts with. A pattern such as "*.lst" only filtered
  // the list on the old platform; here it would be taken as a name, so a
  // pattern leaves the field empty.
  QString fileName;
  QString filter;  // "Description (*.lst)|*.LST", pairs separated by '|'
  QString defaultSuffix = QStringLiteral("lst");  // added to a name typed without one
};

// True when the file name (not its folder) holds '*' or '?'. Such a name is
// never created or opened: a dialog takes it as a filter for its list.
bool isNamePattern(const QString& path);

// "Satellite list (*.lst)|*.LST" -> {"Satellite list (*.lst) (*.LST)"}.
// The dialogs match patterns without regard to case, so "*.LST" shows "a.lst".
QStringList nameFiltersFromPairs(const QString& filter);

// OpenDialog1: opens an existing file, default extension "lst".
QFileDialog* makeOpenDialog(QWidget* parent);
// SaveDialog1: default extension "lst"; the commands ask before a file is
// replaced (confirmChosenFile), the dialog itself does not.
QFileDialog* makeSaveDialog(QWidget* parent);

// Gives the dialog a command's settings. One dialog serves several commands,
// told apart by their titles: each starts in the folder of its own last
// choice, and the name box holds the command's own name or nothing, never
// a file another command chose. `startFolder` is where a command starts
// before its first choice; empty: the folder the program started in.
void applySettings(QFileDialog& dialog, const FileDialogSettings& settings,
                   const QString& startFolder = {});

// The folder the command with this title starts in next (empty: not used yet).
QString rememberedFolder(const QFileDialog& dialog, const QString& title);

// Shows the dialog; the chosen path, or nothing when cancelled. A choice
// becomes the starting folder of the command whose title the dialog shows.
std::optional<QString> runFileDialog(QFileDialog& dialog);

// When set, runFileDialog asks the hook instead of showing the dialog.
using FileDialogHook = std::function<std::optional<QString>(QFileDialog& dialog)>;
void setFileDialogHook(FileDialogHook hook);

// %1 the chosen file.
inline constexpr const char* kReplaceQuestion = QT_TRANSLATE_NOOP("FileDialogs", "%1 exists. Replace it?");
// Why an export does not write over the working file.
inline constexpr const char* kWorkingFileChosenReason = QT_TRANSLATE_NOOP(
    "FileDialogs", "This is the working file, which holds the channel list. Choose another name.");
inline quill::Message workingFileChosenReason() { return {"FileDialogs", kWorkingFileChosenReason}; }

// What a command that writes a chosen file may do with it. The dialogs never
// ask before a file is replaced, so a wrong click would lose a list.
enum class ChosenFile { Write, WorkingFile, Keep };
// Write when nothing is at `path` or the user says Yes to kReplaceQuestion
// (No is the default); WorkingFile, without a question, when `path` is the
// working file (whatever link or spelling names it); Keep otherwise.
ChosenFile confirmChosenFile(const std::string& path, const std::string& workingFile);

// Local 8-bit file names to and from Qt.
std::string toLocalPath(const QString& path);
QString fromLocalPath(const std::string& path);

}  // namespace quill::app
