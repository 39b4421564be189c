#include "editor_application.h"

#include <QFileInfo>
#include <QIcon>
#include <cstdio>
#include <new>
#include <stdexcept>

#include "first_shown_window_mark.h"
#include "message_box.h"
#include "serial_trace.h"

namespace quill::app {

namespace {
QString applicationText(const char* text) { return QCoreApplication::translate("EditorApplication", text); }
}  // namespace

EditorApplication::EditorApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The application name, not the display name: Qt would add a display name
  // to every window caption.
  setApplicationName(QString::fromLatin1(kApplicationTitle));
  // Docks and task bars match the window to its menu entry by these.
  setDesktopFileName(QStringLiteral(QUILL_APP_ID));
  setWindowIcon(installedWindowIcon(applicationDirPath()));
  markFirstShownWindowWhenAsked(*this);
}

QIcon installedWindowIcon(const QString& programFolder) {
  // Read where the package puts them: a theme look-up instead would try
  // every size folder of every icon theme before it finds (or misses) them.
  const QString folder = programFolder + QStringLiteral("/" QUILL_ICONS_FROM_PROGRAM "/");
  const QString name = QStringLiteral("/apps/" QUILL_APP_ID);
  QIcon icon;
  for (const char* size : {"48x48", "128x128"}) {
    const QString png = folder + QLatin1String(size) + name + QStringLiteral(".png");
    if (QFileInfo::exists(png)) icon.addFile(png);
  }
  // Without the bitmaps (built without rsvg-convert) only the drawing is
  // there, which needs Qt's SVG support to be read at all.
  const QString svg = folder + QStringLiteral("scalable") + name + QStringLiteral(".svg");
  if (icon.isNull() && QFileInfo::exists(svg)) icon.addFile(svg);
  return icon;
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
    text = applicationText(QT_TRANSLATE_NOOP("EditorApplication",
                                        "There was not enough memory to finish the last command."));
  } catch (const std::exception& e) {
    text = QString::fromLocal8Bit(e.what());
  } catch (...) {
  }
  showMessageBox(applicationText(kApplicationTitle), text);
}

}  // namespace quill::app

namespace quill::app {

void showStartWarning(const QString& text) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  showMessageBox(applicationText(kApplicationTitle), text);
}

void startSerialTrace(const std::string& workingFilePath) {
  const std::string path = traceFileFromEnvironment();
  std::string why;
  if (path.empty() || startProcessSerialTrace(path, {{workingFilePath, "the editor's working file"}}, &why)) return;
  showStartWarning(applicationText(QT_TRANSLATE_NOOP("EditorApplication", "QUILL_TRACE: no serial trace is written: %1."))
                       .arg(QString::fromStdString(why)));
}

void finishSerialTrace() {
  const std::string problem = stopProcessSerialTrace();
  if (problem.empty()) return;
  const std::string text = "QUILL_TRACE: " + traceFileFromEnvironment() + ": " + problem;
  std::fprintf(stderr, "%s\n", text.c_str());
  showMessageBox(applicationText(kApplicationTitle), QString::fromStdString(text + "."));
}

}  // namespace quill::app
