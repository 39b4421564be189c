#include "file_dialogs.h"

#include <QFile>
#include <QFileDialog>

namespace quill::app {

namespace {
FileDialogHook& hook() {
  static FileDialogHook instance;
  return instance;
}

QFileDialog* makeDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode) {
  auto* dialog = new QFileDialog(parent);
  dialog->setObjectName(name);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(mode);
  dialog->setDefaultSuffix("lst");
  dialog->setNameFilters(nameFiltersFromPairs("Satellite list (*.lst)|*.LST"));
  return dialog;
}
}  // namespace

QStringList nameFiltersFromPairs(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
  return filters;
}

QFileDialog* makeOpenDialog(QWidget* parent) {
  auto* dialog = makeDialog(parent, "OpenDialog1", QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  return dialog;
}

QFileDialog* makeSaveDialog(QWidget* parent) {
  auto* dialog = makeDialog(parent, "SaveDialog1", QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  return dialog;
}

void applySettings(QFileDialog& dialog, const FileDialogSettings& settings) {
  dialog.setWindowTitle(settings.title);
  dialog.setNameFilters(nameFiltersFromPairs(settings.filter));
  dialog.selectFile(settings.fileName);
}

std::optional<QString> runFileDialog(QFileDialog& dialog) {
  if (hook()) return hook()(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.first();
}

void setFileDialogHook(FileDialogHook h) { hook() = std::move(h); }

std::string toLocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString fromLocalPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace quill::app
