#include "editor_application.h"

#include <QIcon>
#include <new>
#include <stdexcept>

#include "message_box.h"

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
