/*
 * Converts between the program's byte strings and the QStrings shown, and puts the translated
 * start on list captions.
 */
#include "window_text.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <string_view>

namespace quill::app {

QString cellText(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string cellBytes(const QString& text) { return text.toLatin1().toStdString(); }

QString messageText(const std::string& bytes) {
  // Stateless makes a sequence cut off at the end count as an error, so such bytes fall back to
  // Latin-1 too.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8(QByteArray::fromStdString(bytes));
  return utf8.hasError() ? cellText(bytes) : decoded;
}

QString listCaption(const std::string& description) {
  return QCoreApplication::translate("TForm1", kListCaption) + cellText(description);
}

QString captionText(const std::string& caption) {
  const std::string_view start = kListCaption;
  // The bytes carry the untranslated start, which is cut off here so that listCaption can put the
  // translated one in its place.
  if (caption.compare(0, start.size(), start) != 0) return cellText(caption);
  return listCaption(caption.substr(start.size()));
}

QString sentenceText(QString words) {
  if (!words.isEmpty()) words[0] = words[0].toUpper();
  return words + '.';
}

}  // namespace quill::app
