// The program's plain message boxes: no owner window, a caption, a text and
// OK (or OK and Cancel). Tests answer them through a hook instead of a screen.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "message.h"

namespace quill::app {

// SendAnywayCancel: "Send anyway" stands where OK would, Cancel is the default.
enum class BoxButtons { Ok, OkCancel, SendAnywayCancel };

// Shows the box and waits for the answer; true for OK.
bool showMessageBox(const QString& caption, const QString& text, BoxButtons buttons = BoxButtons::Ok);

// "ERROR" with "WHAT PATH:" and the reason below: why a file could not be
// read or written.
void showFileError(const QString& what, const QString& path, const quill::Message& reason);

// A box whose details may run to hundreds of lines. The box is sized to its
// content: lines wrap instead of scrolling sideways, and only details taller
// than a share of the screen scroll, vertically. True for OK or "Send
// anyway". The hook sees the text and the details, one a line, after a
// blank line.
bool showDetailBox(const QString& caption, const QString& text, const QStringList& details,
                   BoxButtons buttons);

// The largest share of the screen a detail box takes before its details scroll.
inline constexpr double kDetailBoxScreenShare = 0.6;

// When set, boxes are not shown: the hook gets what would have been shown and
// gives the answer. An empty hook shows real boxes again.
using MessageBoxHook =
    std::function<bool(const QString& caption, const QString& text, BoxButtons buttons)>;
void setMessageBoxHook(MessageBoxHook hook);

// A question with Yes, No and Cancel; closing the box counts as Cancel.
enum class BoxAnswer { Yes, No, Cancel };
BoxAnswer askYesNoCancel(const QString& caption, const QString& text);

// A question whose first two buttons say what they do, then Cancel; closing
// the box counts as Cancel.
struct QuestionButtons {
  QString yes;
  QString no;
  BoxAnswer preferred = BoxAnswer::Cancel;  // the default button
};
BoxAnswer askQuestion(const QString& caption, const QString& text, const QuestionButtons& buttons);

// Yes and No, with No as the default: for a step that is rarely wanted.
// Closing the box counts as No; the question hook answers it too.
bool askYesDefaultNo(const QString& caption, const QString& text);

// Like the message box hook, for the questions.
using QuestionBoxHook = std::function<BoxAnswer(const QString& caption, const QString& text)>;
void setQuestionBoxHook(QuestionBoxHook hook);

// Object name of the real boxes, so a test driving them can find them.
inline constexpr const char* kMessageBoxName = "MessageBox";

}  // namespace quill::app
