/*
 * Shows the program's modal boxes and returns the user's answer. The three ask functions consult
 * the question hook first, the message and detail boxes the message hook; a hook that is set
 * answers in place of the box, and no window opens. showFileError() goes through showMessageBox(),
 * which passes the send-anyway case on to showDetailBox(). That one builds its own dialog and
 * sizes it from the text, within a share of the screen.
 */
#include "message_box.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core_text.h"
#include "screen_fit.h"
#include "window_text.h"

namespace quill::app {

namespace {
// A static inside the function exists from its first use, so a hook can be set at any point of the
// start. The reference lets the setter replace it.
MessageBoxHook& messageBoxHook() {
  static MessageBoxHook instance;
  return instance;
}
QuestionBoxHook& questionHook() {
  static QuestionBoxHook instance;
  return instance;
}
QRect availableScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen a plausible size stands in, so that the width and height limits do not come
  // out as zero.
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The height of one paragraph as a plain text area lays it out at `width`.
int wrappedHeight(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option;
  // This must stay the wrap mode of the area in showDetailBox(), or the computed height will not
  // match what is shown.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // A line has its height only after its width is set, because that is what lays out the text.
    line.setLineWidth(width);
    height += line.height();
  }
  layout.endLayout();
  // Rounded up once for the whole paragraph, so fractions of single lines do not add up.
  return static_cast<int>(std::ceil(height));
}

}  // namespace

// An empty function brings the real boxes back.
void setQuestionBoxHook(QuestionBoxHook h) { questionHook() = std::move(h); }

BoxAnswer askQuestion(const QString& caption, const QString& text, const QuestionButtons& buttons) {
  if (questionHook()) return questionHook()(caption, text);
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, nullptr);
  box.setObjectName(kMessageBoxName);
  QPushButton* yes = box.addButton(buttons.yes, QMessageBox::YesRole);
  QPushButton* no = box.addButton(buttons.no, QMessageBox::NoRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  // Any preference other than Yes or No makes Cancel the button Enter presses.
  box.setDefaultButton(buttons.preferred == BoxAnswer::Yes  ? yes
                       : buttons.preferred == BoxAnswer::No ? no
                                                            : cancel);
  box.setEscapeButton(cancel);
  box.exec();
  // Buttons with their own texts are told apart by pointer, as exec() returns no standard button
  // for them. Esc and closing the box count as Cancel.
  if (box.clickedButton() == yes) return BoxAnswer::Yes;
  if (box.clickedButton() == no) return BoxAnswer::No;
  return BoxAnswer::Cancel;
}

BoxAnswer askYesNoCancel(const QString& caption, const QString& text) {
  if (questionHook()) return questionHook()(caption, text);
  QMessageBox box(QMessageBox::NoIcon, caption, text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, nullptr);
  box.setObjectName(kMessageBoxName);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return BoxAnswer::Yes;
    case QMessageBox::No:
      return BoxAnswer::No;
    default:
      return BoxAnswer::Cancel;
  }
}

bool askYesDefaultNo(const QString& caption, const QString& text) {
  // Only a clear Yes is true: a Cancel from the hook counts as No, as Esc does in the box.
  if (questionHook()) return questionHook()(caption, text) == BoxAnswer::Yes;
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, nullptr);
  box.setObjectName(kMessageBoxName);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void setMessageBoxHook(MessageBoxHook h) { messageBoxHook() = std::move(h); }

void showFileError(const QString& what, const QString& path, const quill::Message& reason) {
  // All three texts go into one arg() call, so a path holding "%3" is not filled in by mistake.
  showMessageBox(QCoreApplication::translate("MessageBox", "ERROR"),
                 QCoreApplication::translate("MessageBox", "%1 %2:\n%3").arg(what, path, shown(reason)));
}

bool showMessageBox(const QString& caption, const QString& text, BoxButtons buttons) {
  // This comes before the hook test because showDetailBox() asks the hook itself, with the same
  // caption, text and buttons.
  if (buttons == BoxButtons::SendAnywayCancel) return showDetailBox(caption, text, {}, buttons);
  if (messageBoxHook()) return messageBoxHook()(caption, text, buttons);
  const auto standard = buttons == BoxButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                         : QMessageBox::Ok;
  QMessageBox box(QMessageBox::NoIcon, caption, text, standard, nullptr);
  box.setObjectName(kMessageBoxName);
  box.setDefaultButton(QMessageBox::Ok);
  // With OK alone, Esc counts as OK too, so such a box returns true however it is closed.
  box.setEscapeButton(buttons == BoxButtons::OkCancel ? QMessageBox::Cancel : QMessageBox::Ok);
  return box.exec() == QMessageBox::Ok;
}

bool showDetailBox(const QString& caption, const QString& text, const QStringList& details,
                   BoxButtons buttons) {
  // The hook gets one text: "T" with details "a" and "b" arrives as T, an empty line, then a and b
  // on lines of their own.
  if (messageBoxHook())
    return messageBoxHook()(caption, details.isEmpty() ? text : text + "\n\n" + details.join('\n'), buttons);
  QDialog box(nullptr);
  box.setObjectName(kMessageBoxName);
  box.setWindowTitle(caption);
  auto* layout = new QVBoxLayout(&box);
  auto* label = new QLabel(text, &box);
  // Otherwise a text that looks like HTML would be rendered as such.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  layout->addWidget(label);

  const QRect screen = availableScreenArea();
  const int maxWidth = static_cast<int>(screen.width() * kDetailBoxScreenShare);
  const int maxHeight = static_cast<int>(screen.height() * kDetailBoxScreenShare);
  const QFontMetrics labelMetrics(label->font());
  // Wide enough for a line of text, then as wide as the widest line needs.
  int width = std::min(maxWidth, labelMetrics.averageCharWidth() * 60);
  // With a maxWidth of 800 and an average character of 7 pixels the width starts at 420; a 600
  // pixel line raises it to 600, and a 1000 pixel line to 800, where it wraps.
  for (const QString& line : text.split('\n'))
    width = std::max(width, std::min(maxWidth, labelMetrics.horizontalAdvance(line)));
  if (!details.isEmpty()) {
    auto* area = new QPlainTextEdit(&box);
    area->setObjectName("Details");
    area->setReadOnly(true);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setPlainText(details.join('\n'));
    const QFontMetrics metrics(area->font());
    // What the area takes from its own width on both sides. It is added to each line's width and
    // taken off again for textWidth.
    const int margin = static_cast<int>(2 * area->document()->documentMargin()) + 2 * area->frameWidth();
    for (const QString& line : details)
      width = std::max(width, std::min(maxWidth, metrics.horizontalAdvance(line) + margin));
    const int textWidth = width - margin;
    int height = margin;
    // A second loop, since the wrapping depends on the final width, known only after all lines
    // were measured.
    for (const QString& line : details) height += wrappedHeight(line, area->font(), textWidth);
    // Rounding of the layout's line heights, so a list that fits never scrolls.
    height += metrics.lineSpacing() / 2;
    // Leaves space for the label and three lines more: 600 high with a label of 40 and a spacing
    // of 16 gives 600 - 40 - 48 = 512.
    const int room = maxHeight - label->heightForWidth(width) - 3 * metrics.lineSpacing();
    area->setMinimumWidth(width);
    if (height <= room) {
      area->setFixedHeight(height);
    } else {
      // Too long a list scrolls. Six lines stay visible even when the label leaves little or no
      // room.
      area->setMinimumHeight(std::max(room, 6 * metrics.lineSpacing()));
    }
    layout->addWidget(area);
  }
  // Set after the details, which may have widened the box.
  label->setMinimumWidth(width);
  auto* buttonBox = new QDialogButtonBox(&box);
  QPushButton* preferred = nullptr;
  if (buttons == BoxButtons::SendAnywayCancel) {
    buttonBox->addButton(QCoreApplication::translate("MessageBox", "Send anyway"),
                          QDialogButtonBox::AcceptRole);
    // Sending a list with faults is never the answer a stray Enter gives.
    preferred = buttonBox->addButton(QDialogButtonBox::Cancel);
  } else {
    preferred = buttonBox->addButton(QDialogButtonBox::Ok);
    if (buttons == BoxButtons::OkCancel) buttonBox->addButton(QDialogButtonBox::Cancel);
  }
  // Both branches above set preferred, so it is not null here.
  preferred->setDefault(true);
  preferred->setFocus();
  QObject::connect(buttonBox, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttonBox, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  layout->addWidget(buttonBox);
  // Called once the layout is complete, so the box has its full size.
  keepOnScreen(box);
  // Esc gives false here even with OK alone, unlike in showMessageBox(), so callers must not take
  // false for a Cancel button.
  return box.exec() == QDialog::Accepted;
}

}  // namespace quill::app
