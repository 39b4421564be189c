// The application object: its title, and the display of exceptions that
// escape an event handler (the loop goes on after the message).
#pragma once

#include <QApplication>
#include <QIcon>
#include <exception>
#include <string>

namespace quill::app {

// Also the caption of the boxes it shows, translated there; the application's
// name (settings, docks) stays this text.
inline constexpr const char* kApplicationTitle = QT_TRANSLATE_NOOP("EditorApplication", "Channel list editor");

class EditorApplication final : public QApplication {
 public:
  EditorApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The window icon from the icon files installed for the program in
// programFolder (the package's hicolor folder beside its bin folder); null
// when there are none, as in the build tree.
QIcon installedWindowIcon(const QString& programFolder);

// The standard exception display: a box with the program's title and the
// exception's message (empty for an exception of unknown type).
void showException(const std::exception_ptr& error);

// A problem with what the editor was given at start, said before the window
// shows: on standard error and in a box; the editor then goes on.
void showStartWarning(const QString& text);

// The serial trace QUILL_TRACE asks for, started before the window shows. A
// file it may not go into (the working file, a file that is no trace) is said
// in a box, and the editor goes on without a trace: the user still gets the
// editor, and knows that no trace is being written.
void startSerialTrace(const std::string& workingFilePath);
// Ends it; a trace that could not be written to its end is said in a box.
void finishSerialTrace();

}  // namespace quill::app
