#include "window_text.h"

namespace quill::app {

QString cellText(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string cellBytes(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace quill::app
