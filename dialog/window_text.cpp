#include "window_text.h"

#include <QStringDecoder>

namespace quill::app {

QString cellText(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string cellBytes(const QString& text) { return text.toLatin1().toStdString(); }

QString messageText(const std::string& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8(QByteArray::fromStdString(bytes));
  return utf8.hasError() ? cellText(bytes) : decoded;
}

QString sentenceText(QString words) {
  if (!words.isEmpty()) words[0] = words[0].toUpper();
  return words + '.';
}

}  // namespace quill::app
