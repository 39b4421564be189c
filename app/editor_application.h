// The application object: its title, and the display of exceptions that
// escape an event handler (the loop goes on after the message).
#pragma once

#include <QApplication>
#include <exception>

namespace quill::app {

inline constexpr const char* kApplicationTitle = "Channel list editor";

class EditorApplication final : public QApplication {
 public:
  EditorApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The standard exception display: a box with the program's title and the
// exception's message (empty for an exception of unknown type).
void showException(const std::exception_ptr& error);

}  // namespace quill::app
