/*
 * Makes and runs the open and save dialogs, both built on a private QFileDialog subclass that also
 * stores a folder for each command title. A command calls applySettings and then runFileDialog;
 * the window title set by the first is the key under which the second stores the chosen folder.
 * Typed patterns become list filters in accept, and runFileDialog turns away any pattern that
 * still comes back.
 */
#include "file_dialogs.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>

#include "file_io.h"
#include "list_files.h"
#include "message_box.h"

namespace quill::app {

namespace {
// Returns a reference so that setFileDialogHook can assign through it; until then the function is
// empty and tests false in runFileDialog.
FileDialogHook& fileDialogHook() {
  static FileDialogHook instance;
  return instance;
}

// Enter on a typed pattern filters the list, as the old platform did, instead
// of accepting a file literally named "*.lst".
class FileDialog final : public QFileDialog {
 public:
  // The folder is read once, when the dialog is made, so a later change of the current folder does
  // not move it.
  explicit FileDialog(QWidget* parent) : QFileDialog(parent), startFolder_(QDir::currentPath()) {}

  QString startFolder_;             // the current folder when the program started
  QHash<QString, QString> folders_;  // title -> folder of that command's last choice

  void accept() override {
    // fileNameEdit is the name field of Qt's own dialog. Without it the typed text is empty, which
    // is no pattern, so name is not null where it is cleared.
    auto* name = findChild<QLineEdit*>("fileNameEdit");
    const QString typed = name ? name->text().trimmed() : QString();
    if (isNamePattern(typed)) {
      setNameFilter(QFileInfo(typed).fileName());
      name->clear();
      return;
    }
    // Returning without the base call keeps the dialog open.
    for (const QString& file : selectedFiles())
      if (isNamePattern(file)) return;
    QFileDialog::accept();
  }
};

QFileDialog* makeDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode) {
  auto* dialog = new FileDialog(parent);
  dialog->setObjectName(name);
  // The lookups of fileNameEdit and of the list views need Qt's own widgets, which a native dialog
  // does not have.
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
  // "A|*.a;*.b|C" gives "A (*.a *.b)": the step of two takes whole pairs, and the unpaired C is
  // left out.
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

bool isNamePattern(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  return name.contains('*') || name.contains('?');
}

QString rememberedFolder(const QFileDialog& dialog, const QString& title) {
  const auto* own = dynamic_cast<const FileDialog*>(&dialog);
  return own ? own->folders_.value(title) : QString();
}

void applySettings(QFileDialog& dialog, const FileDialogSettings& settings,
                   const QString& startFolder) {
  dialog.setWindowTitle(settings.title);
  dialog.setNameFilters(nameFiltersFromPairs(settings.filter));
  dialog.setDefaultSuffix(settings.defaultSuffix);
  QString folder = rememberedFolder(dialog, settings.title);
  if (folder.isEmpty()) folder = startFolder;
  if (folder.isEmpty()) {
    const auto* own = dynamic_cast<const FileDialog*>(&dialog);
    folder = own ? own->startFolder_ : QDir::currentPath();
  }
  dialog.setDirectory(folder);
  // selectFile ignores an empty name, and the list keeps the last selection:
  // either would offer the previous command's file to a stray Enter.
  for (auto* view : dialog.findChildren<QAbstractItemView*>())
    if (view->selectionModel()) view->clearSelection();
  if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) name->clear();
  // Comes after the clearing above, which would otherwise wipe the name again.
  if (!isNamePattern(settings.fileName)) dialog.selectFile(settings.fileName);
}

std::optional<QString> runFileDialog(QFileDialog& dialog) {
  std::optional<QString> chosen;
  if (fileDialogHook()) {
    chosen = fileDialogHook()(dialog);
  } else if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    chosen = dialog.selectedFiles().first();
  }
  // A hook's answer does not pass through accept, so patterns are checked here too, before a
  // folder is stored.
  if (chosen && isNamePattern(*chosen)) return std::nullopt;
  if (chosen) {
    if (auto* own = dynamic_cast<FileDialog*>(&dialog))
      own->folders_.insert(dialog.windowTitle(), QFileInfo(*chosen).absolutePath());
  }
  return chosen;
}

ChosenFile confirmChosenFile(const std::string& path, const std::string& workingFile) {
  // Existence is tested first, so the question is reached only for a path that is present and is
  // not the working file.
  if (quill::pathIsAbsent(path)) return ChosenFile::Write;
  if (quill::isSameFile(path, workingFile)) return ChosenFile::WorkingFile;
  return askYesDefaultNo("", QCoreApplication::translate("FileDialogs", kReplaceQuestion).arg(fromLocalPath(path)))
             ? ChosenFile::Write
             : ChosenFile::Keep;
}

void setFileDialogHook(FileDialogHook h) { fileDialogHook() = std::move(h); }

std::string toLocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString fromLocalPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace quill::app
