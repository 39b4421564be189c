#include "message_box.h"

#include <QMessageBox>

namespace quill::app {

namespace {
MessageBoxHook& hook() {
  static MessageBoxHook instance;
  return instance;
}
QuestionBoxHook& questionHook() {
  static QuestionBoxHook instance;
  return instance;
}
}  // namespace

void setQuestionBoxHook(QuestionBoxHook h) { questionHook() = std::move(h); }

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

void setMessageBoxHook(MessageBoxHook h) { hook() = std::move(h); }

bool showMessageBox(const QString& caption, const QString& text, BoxButtons buttons) {
  if (hook()) return hook()(caption, text, buttons);
  const auto standard = buttons == BoxButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                         : QMessageBox::Ok;
  QMessageBox box(QMessageBox::NoIcon, caption, text, standard, nullptr);
  box.setObjectName(kMessageBoxName);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(buttons == BoxButtons::OkCancel ? QMessageBox::Cancel : QMessageBox::Ok);
  return box.exec() == QMessageBox::Ok;
}

}  // namespace quill::app
