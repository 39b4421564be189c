// Texts both windows show: cell bytes as characters, and the start of the
// main window's caption that the entry dialog also sets.
#pragma once

#include <QString>
#include <string>

namespace quill::app {

// The main window's caption while a list is open: this, then the description.
inline constexpr char kListCaption[] = QT_TRANSLATE_NOOP("TForm1", "Channel list editor for Velmora Quill.           ");

// kListCaption translated, then the description's cell text.
QString listCaption(const std::string& description);
// A caption handed over as bytes: a list caption as listCaption shows it,
// anything else as cell text.
QString captionText(const std::string& caption);

// Cells hold 8-bit texts as the list files do. Latin-1 maps every byte to one
// character and back, so a cell survives a trip through a control unchanged;
// characters typed outside Latin-1 become '?'.
QString cellText(const std::string& bytes);
std::string cellBytes(const QString& text);

// Messages and paths are bytes of the system's own: UTF-8 where they are
// valid UTF-8, Latin-1 otherwise (a cell's 8-bit text quoted in a reason).
QString messageText(const std::string& bytes);

// A reason as a sentence in a box: first letter capital, a full stop at the end.
QString sentenceText(QString words);

}  // namespace quill::app
