// What the link and the meter operations need of the user: message boxes,
// the status line, the main window's enabled state and file choices.
// The editor binds it to Qt widgets; the command-line tool to the terminal;
// tests record the calls.
#pragma once

#include <optional>
#include <string>

namespace quill {

class LinkUi {
 public:
  virtual ~LinkUi() = default;
  // A modal box with an OK button and no owner window; it keeps pumping events.
  virtual void showMessage(const std::string& caption, const std::string& text) = 0;
  // OK and Cancel; true for OK.
  virtual bool askOkCancel(const std::string& caption, const std::string& text) = 0;
  virtual void setStatus(const std::string& text) = 0;
};

}  // namespace quill
