// The two field readers of the list format, on bytes held in memory.
// They behave like reads from a buffered C stream: the end-of-file indicator
// is set by the first read that finds no byte, never by looking ahead.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quill {

// At most this many bytes of one field are kept; the rest is read as the next field.
constexpr size_t kFieldLimit = 21;

class ByteCursor {
 public:
  static constexpr int kEnd = -1;

  explicit ByteCursor(std::string_view bytes) : bytes_(bytes) {}

  // The next byte (0 to 255), or kEnd after setting the end-of-file indicator.
  int get() {
    if (pos_ < bytes_.size()) return static_cast<unsigned char>(bytes_[pos_++]);
    eof_ = true;
    return kEnd;
  }
  bool eof() const { return eof_; }
  // How many bytes have been read.
  size_t position() const { return pos_; }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
  bool eof_ = false;
};

// Reads up to the next ';', LF or CR (consumed) or kFieldLimit bytes (the byte
// after them is left unread). With text == nullptr it only skips, without limit.
void readField(ByteCursor& in, std::string* text);

// Skips to and past the next '"', keeps up to kFieldLimit bytes before the
// closing '"', then skips the rest of the field and its separator.
void readQuotedField(ByteCursor& in, std::string& text);

}  // namespace quill
