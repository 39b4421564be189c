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

// A question with Yes, No and Cancel; closing the box counts as Cancel.
enum class BoxAnswer { Yes, No, Cancel };
BoxAnswer askYesNoCancel(const QString& caption, const QString& text);

// Like the message box hook, for the questions.
using QuestionBoxHook = std::function<BoxAnswer(const QString& caption, const QString& text)>;
void setQuestionBoxHook(QuestionBoxHook hook);

// Object name of the real boxes, so a test driving them can find them.
inline constexpr const char* kMessageBoxName = "MessageBox";

}  // namespace quill::app
