/*
 * Builds texts from a format and numbered arguments and renders them in English. Arguments are
 * messages themselves, so rendering recurses into them, while an untranslatable text passes
 * through without a search for placeholders.
 */
#include "message.h"

namespace quill {

Message Message::verbatim(std::string text) { return Message(std::move(text)); }

bool Message::operator==(const Message& other) const {
  // Contexts are compared by their characters, not by pointer, and context_ is read only when both
  // sides are translatable.
  const bool sameContext = translatable() == other.translatable() &&
                           (!translatable() || std::string_view(context_) == other.context_);
  return sameContext && format_ == other.format_ && arguments_ == other.arguments_ &&
         endPeriodDropped_ == other.endPeriodDropped_;
}

Message& Message::arg(std::string value) { return arg(verbatim(std::move(value))); }

Message& Message::arg(Message value) {
  arguments_.push_back(std::move(value));
  return *this;
}

std::vector<FormatPiece> formatPieces(std::string_view format) {
  std::vector<FormatPiece> pieces;
  std::string text;
  for (std::size_t at = 0; at < format.size(); ++at) {
    const char c = format[at];
    // One digit is taken: "%12" is argument 0 followed by the text "2", while "%0" and a percent
    // sign at the end stay text.
    if (c == '%' && at + 1 < format.size() && format[at + 1] >= '1' && format[at + 1] <= '9') {
      if (!text.empty()) pieces.push_back({std::move(text), -1});
      text.clear();
      pieces.push_back({"", format[++at] - '1'});
    } else {
      text.push_back(c);
    }
  }
  if (!text.empty()) pieces.push_back({std::move(text), -1});
  return pieces;
}

std::string Message::english() const {
  std::string out;
  if (!translatable()) out = format_;
  for (const FormatPiece& piece : translatable() ? formatPieces(format_) : std::vector<FormatPiece>()) {
    if (piece.argument < 0)
      out += piece.text;
    else if (static_cast<std::size_t>(piece.argument) < arguments_.size())
      out += arguments_[static_cast<std::size_t>(piece.argument)].english();
    else
      out += "%" + std::to_string(piece.argument + 1);  // no value given: the placeholder stays
  }
  // Comes after the arguments are filled in, so a final period that an argument brought along is
  // dropped too.
  if (endPeriodDropped_ && !out.empty() && out.back() == '.') out.pop_back();
  return out;
}

}  // namespace quill
