// A regular file open for reading whose descriptor closes with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "file_io.h"

namespace quill {

class ReadOnlyFile {
 public:
  ReadOnlyFile() = default;
  ~ReadOnlyFile() { close(); }
  ReadOnlyFile(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // Never waits: a FIFO or a device is refused before anything is read from
  // it, and so is a file larger than `limit` (openRegularFileForReading).
  // Whatever was open before is closed first.
  FileResult open(const std::string& path, uint64_t limit = kMaxInputFileBytes);
  bool isOpen() const { return fd_ >= 0; }
  // The length when it was opened.
  uint64_t size() const { return size_; }
  // Exactly `count` bytes; false when the file ended before or a read failed.
  bool readExactly(void* into, size_t count);
  void close();

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
};

}  // namespace quill
