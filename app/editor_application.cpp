#include "editor_application.h"

#include <QIcon>
#include <cstdio>
#include <new>
#include <stdexcept>

#include "message_box.h"
#include "serial_trace.h"

namespace quill::app {

EditorApplication::EditorApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The application name, not the display name: Qt would add a display name
  // to every window caption.
  setApplicationName(QString::fromLatin1(kApplicationTitle));
  // Docks and task bars match the window to its menu entry by these.
  setDesktopFileName(QStringLiteral(QUILL_APP_ID));
  setWindowIcon(QIcon::fromTheme(QStringLiteral(QUILL_APP_ID)));
}

bool EditorApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showException(std::current_exception());
    return false;
  }
}

void showException(const std::exception_ptr& error) {
  QString text;
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    // The library's own word for it ("std::bad_alloc") tells a user nothing.
    text = QStringLiteral("There was not enough memory to finish the last command.");
  } catch (const std::exception& e) {
    text = QString::fromLocal8Bit(e.what());
  } catch (...) {
  }
  showMessageBox(QString::fromLatin1(kApplicationTitle), text);
}

}  // namespace quill::app

namespace quill::app {

void showStartWarning(const QString& text) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  showMessageBox(QString::fromLatin1(kApplicationTitle), text);
}

void startSerialTrace(const std::string& workingFilePath) {
  const std::string path = traceFileFromEnvironment();
  std::string why;
  if (path.empty() || startProcessSerialTrace(path, {{workingFilePath, "the editor's working file"}}, &why)) return;
  showStartWarning(QStringLiteral("QUILL_TRACE: no serial trace is written: %1.").arg(QString::fromStdString(why)));
}

void finishSerialTrace() {
  const std::string problem = stopProcessSerialTrace();
  if (problem.empty()) return;
  const std::string text = "QUILL_TRACE: " + traceFileFromEnvironment() + ": " + problem;
  std::fprintf(stderr, "%s\n", text.c_str());
  showMessageBox(QString::fromLatin1(kApplicationTitle), QString::fromStdString(text + "."));
}

}  // namespace quill::app
