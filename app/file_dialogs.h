// The main window's two file dialogs: how they are made, how the settings a
// command gives them are applied, and how they are run (or answered by tests).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace quill::app {

struct FileDialogSettings {
  QString title;
  QString fileName;  // what the name field starts with, e.g. "*.lst"
  QString filter;    // "Description (*.lst)|*.LST", pairs separated by '|'
};

// "Satellite list (*.lst)|*.LST" -> {"Satellite list (*.lst) (*.LST)"}.
// The dialogs match patterns without regard to case, so "*.LST" shows "a.lst".
QStringList nameFiltersFromPairs(const QString& filter);

// OpenDialog1: opens an existing file, default extension "lst".
QFileDialog* makeOpenDialog(QWidget* parent);
// SaveDialog1: default extension "lst", replaces a file without asking.
QFileDialog* makeSaveDialog(QWidget* parent);

void applySettings(QFileDialog& dialog, const FileDialogSettings& settings);

// Shows the dialog; the chosen path, or nothing when cancelled.
std::optional<QString> runFileDialog(QFileDialog& dialog);

// When set, runFileDialog asks the hook instead of showing the dialog.
using FileDialogHook = std::function<std::optional<QString>(QFileDialog& dialog)>;
void setFileDialogHook(FileDialogHook hook);

// Local 8-bit file names to and from Qt.
std::string toLocalPath(const QString& path);
QString fromLocalPath(const std::string& path);

}  // namespace quill::app
