// A text the core builds and a window shows: a format marked for the
// translation template, its context, and the values of its %1 to %9. The core
// and the command-line tool read it in English; a window translates the format
// and fills in the values (app/core_text.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a format for lupdate (an alias of QT_TRANSLATE_NOOP); the program
// keeps the English text.
#define QUILL_TRANSLATE_NOOP(context, text) text

namespace quill {

class Message {
 public:
  Message() = default;
  // context and format are literals marked with QUILL_TRANSLATE_NOOP.
  Message(const char* context, const char* format) : context_(context), format_(format) {}
  // Words that are not ours to translate (the system's errno words, a path),
  // or not yet marked for translation.
  static Message verbatim(std::string text);
  Message(std::string words) : format_(std::move(words)) {}  // NOLINT: verbatim words, as a string was
  Message(const char* words) : format_(words) {}             // NOLINT: the same


  // The value of the next placeholder, %1 first.
  Message& arg(std::string value);
  Message& arg(const char* value) { return arg(std::string(value)); }
  Message& arg(Message value);
  // A sentence set inside another one: its closing full stop is left out,
  // in English and in a translation alike.
  Message& withoutEndPeriod() {
    endPeriodDropped_ = true;
    return *this;
  }
  bool endPeriodDropped() const { return endPeriodDropped_; }

  bool translatable() const { return context_ != nullptr; }
  const char* context() const { return context_; }  // null for verbatim words
  const std::string& format() const { return format_; }
  const std::vector<Message>& arguments() const { return arguments_; }

  bool empty() const { return format_.empty(); }
  bool operator==(const Message& other) const;
  bool operator!=(const Message& other) const { return !(*this == other); }
  std::string english() const;

 private:
  const char* context_ = nullptr;
  std::string format_;
  std::vector<Message> arguments_;
  bool endPeriodDropped_ = false;
};

// A format cut at its placeholders: each piece is either literal text
// (argument < 0) or the 0-based index of the value that goes there. A
// placeholder is % and one digit 1 to 9; every other % is text.
struct FormatPiece {
  std::string text;
  int argument = -1;
};
std::vector<FormatPiece> formatPieces(std::string_view format);

}  // namespace quill
