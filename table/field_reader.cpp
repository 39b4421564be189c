#include "field_reader.h"

namespace quill {

namespace {

// The field lands in a zero-terminated buffer, so a NUL byte ends the text.
void cutAtNul(std::string& text) {
  size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
}

}  // namespace

void readField(ByteCursor& in, std::string* text) {
  if (text) text->clear();
  size_t count = 0;
  while (!in.eof()) {
    int c = in.get();
    if (c == ';' || c == '\n' || c == '\r' || c == ByteCursor::kEnd) break;
    if (text) {
      text->push_back(static_cast<char>(c));
      if (++count == kFieldLimit) break;
    }
  }
  if (text) cutAtNul(*text);
}

void readQuotedField(ByteCursor& in, std::string& text) {
  text.clear();
  while (!in.eof()) {
    if (in.get() == '"') break;
  }
  while (!in.eof() && text.size() < kFieldLimit) {
    int c = in.get();
    if (c == '"' || c == ByteCursor::kEnd) break;
    text.push_back(static_cast<char>(c));
  }
  readField(in, nullptr);
  cutAtNul(text);
}

}  // namespace quill
