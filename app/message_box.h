// The program's plain message boxes: no owner window, a caption, a text and
// OK (or OK and Cancel). Tests answer them through a hook instead of a screen.
#pragma once

#include <QString>
#include <functional>

namespace quill::app {

enum class BoxButtons { Ok, OkCancel };

// Shows the box and waits for the answer; true for OK.
bool showMessageBox(const QString& caption, const QString& text, BoxButtons buttons = BoxButtons::Ok);

// When set, boxes are not shown: the hook gets what would have been shown and
// gives the answer. An empty hook shows real boxes again.
using MessageBoxHook =
    std::function<bool(const QString& caption, const QString& text, BoxButtons buttons)>;
void setMessageBoxHook(MessageBoxHook hook);

// Object name of the real boxes, so a test driving them can find them.
inline constexpr const char* kMessageBoxName = "MessageBox";

}  // namespace quill::app
