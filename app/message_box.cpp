#include "message_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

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
  if (buttons == BoxButtons::SendAnywayCancel) return showDetailBox(caption, text, {}, buttons);
  if (hook()) return hook()(caption, text, buttons);
  const auto standard = buttons == BoxButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                         : QMessageBox::Ok;
  QMessageBox box(QMessageBox::NoIcon, caption, text, standard, nullptr);
  box.setObjectName(kMessageBoxName);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(buttons == BoxButtons::OkCancel ? QMessageBox::Cancel : QMessageBox::Ok);
  return box.exec() == QMessageBox::Ok;
}

bool showDetailBox(const QString& caption, const QString& text, const QStringList& details,
                   BoxButtons buttons) {
  if (hook())
    return hook()(caption, details.isEmpty() ? text : text + "\n\n" + details.join('\n'), buttons);
  QDialog box(nullptr);
  box.setObjectName(kMessageBoxName);
  box.setWindowTitle(caption);
  auto* layout = new QVBoxLayout(&box);
  auto* label = new QLabel(text, &box);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  layout->addWidget(label);
  if (!details.isEmpty()) {
    auto* area = new QPlainTextEdit(&box);
    area->setObjectName("Details");
    area->setReadOnly(true);
    area->setLineWrapMode(QPlainTextEdit::NoWrap);
    area->setPlainText(details.join('\n'));
    const QFontMetrics metrics(area->font());
    const int lines = static_cast<int>(std::min<qsizetype>(details.size(), 12));
    area->setMinimumWidth(metrics.averageCharWidth() * 60);
    area->setFixedHeight(metrics.lineSpacing() * lines + 2 * area->frameWidth() + 8);
    layout->addWidget(area);
  }
  auto* buttonBox = new QDialogButtonBox(&box);
  QPushButton* preferred = nullptr;
  if (buttons == BoxButtons::SendAnywayCancel) {
    buttonBox->addButton(QStringLiteral("Send anyway"), QDialogButtonBox::AcceptRole);
    // Sending a list with faults is never the answer a stray Enter gives.
    preferred = buttonBox->addButton(QDialogButtonBox::Cancel);
  } else {
    preferred = buttonBox->addButton(QDialogButtonBox::Ok);
    if (buttons == BoxButtons::OkCancel) buttonBox->addButton(QDialogButtonBox::Cancel);
  }
  preferred->setDefault(true);
  preferred->setFocus();
  QObject::connect(buttonBox, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttonBox, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  layout->addWidget(buttonBox);
  return box.exec() == QDialog::Accepted;
}

}  // namespace quill::app
