/*
 * Turns the core's messages into translated text. The work is recursive: shown has filledIn build
 * the text, and filledIn calls shown for each argument, so nested messages are translated too.
 */
#include "core_text.h"

#include <QCoreApplication>
#include <QByteArray>

#include "channel_table.h"
#include "column_description.h"
#include "window_text.h"

namespace quill::app {

namespace {

QString filledIn(const quill::Message& message) {
  if (!message.translatable()) return messageText(message.format());
  const QString format = QCoreApplication::translate(message.context(), message.format().c_str());
  // Filled in one pass, so a value that holds "%2" stays as it is.
  const QByteArray utf8 = format.toUtf8();
  QString text;
  for (const quill::FormatPiece& piece : quill::formatPieces({utf8.constData(), static_cast<size_t>(utf8.size())})) {
    // Arguments count from 0, placeholders from 1: "%2" arrives as 1. If the message has only one
    // argument, "%2" is put back as text.
    const auto at = static_cast<size_t>(piece.argument);
    if (piece.argument < 0)
      text += QString::fromUtf8(piece.text.data(), static_cast<qsizetype>(piece.text.size()));
    else if (at < message.arguments().size())
      text += shown(message.arguments()[at]);
    else
      text += QLatin1Char('%') + QString::number(piece.argument + 1);
  }
  return text;
}

}  // namespace

QString shown(const quill::Message& message) {
  QString text = filledIn(message);
  // Tested after filling in, so a period that came with the last value is dropped too.
  if (message.endPeriodDropped() && text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text;
}

}  // namespace quill::app

namespace quill::app {

QString columnHeader(int column) {
  // The column must be valid, as the array access is unchecked.
  return QCoreApplication::translate(quill::kColumnTexts, quill::kColumnHeaders[static_cast<size_t>(column)]);
}

QString columnCaption(int column) { return QCoreApplication::translate(quill::kColumnTexts, quill::editCaption(column)); }

}  // namespace quill::app
