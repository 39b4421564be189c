// Process start: the application, the main window, the entry dialog, the loop.
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "Unit1.h"
#include "Unit2.h"
#include "core_text.h"
#include "editor_application.h"
#include "list_files.h"
#include "file_dialogs.h"
#include "message_box.h"
#include "port_settings.h"
#include "translations.h"
#include "working_file_lock.h"

namespace {

constexpr const char* kUsage =
    "Usage: quill-editor\n"
    "Edits the channel list of the Velmora Quill meter. The list lives in the working\n"
    "file tuning.tmp of the folder the editor is started in; one editor at a time\n"
    "works on a folder. See quill-editor(1).\n"
    "\n"
    "  --help     print this text\n"
    "  --version  print the version\n";

// --help and --version answer before the GUI starts, so they work without a display.
bool answeredFromCommandLine(int argc, char** argv, int* status) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(kUsage, stdout);
    } else if (!std::strcmp(argv[i], "--version")) {
      std::printf("quill-editor %s\n", QUILL_VERSION);
    } else {
      continue;
    }
    *status = std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (int status = 0; answeredFromCommandLine(argc, argv, &status)) return status;
  try {
    quill::app::EditorApplication app(argc, argv);
    quill::app::installTranslations(app);
    // Held until the end: a second editor here would undo this one's writes.
    const std::string folder = quill::currentDirectory();
    auto lock = std::make_unique<quill::app::WorkingFileLock>(folder);
    if (!folder.empty()) {
      if (const quill::Message refusal = lock->take(); !refusal.empty()) {
        // Also for whoever started it from a terminal or a script.
        const QString text = quill::app::shown(refusal);
        std::fprintf(stderr, "quill-editor: %s\n", text.toLocal8Bit().constData());
        quill::app::showMessageBox(QCoreApplication::translate("EditorStart", "ERROR"), text);
        return 1;
      }
    }
    const QString settingsWarning = quill::app::loadPortSettings();
    if (!settingsWarning.isEmpty()) quill::app::showStartWarning(settingsWarning);
    try {
      TForm1 Form1;
      // FormCreate said why there is no working file; nothing could be kept.
      if (Form1.workingFilePath().empty()) return 1;
      Form1.document().holdLock(std::move(lock));
      quill::app::startSerialTrace(Form1.workingFilePath());
      TForm2 Form2(Form1);
      Form1.setEntryDialog(&Form2);
      Form1.show();
      app.exec();
      quill::app::finishSerialTrace();
    } catch (...) {
      quill::app::showException(std::current_exception());
    }
  } catch (...) {
    // Without an application object there is no box to show it in.
  }
  return 0;
}
