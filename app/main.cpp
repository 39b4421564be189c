// Process start: the application, the main window, the entry dialog, the loop.
#include <exception>

#include "Unit1.h"
#include "Unit2.h"
#include "editor_application.h"
#include "port_settings.h"

int main(int argc, char** argv) {
  try {
    quill::app::EditorApplication app(argc, argv);
    const QString settingsWarning = quill::app::loadPortSettings();
    if (!settingsWarning.isEmpty()) quill::app::showStartWarning(settingsWarning);
    try {
      TForm1 Form1;
      // FormCreate said why there is no working file; nothing could be kept.
      if (Form1.workingFilePath().empty()) return 1;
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
