/*
 * Owns one descriptor together with the length found at opening. A move hands both over and leaves
 * the source at -1 and 0, so a single object closes the descriptor.
 */
#include "read_only_file.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace quill {

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(std::exchange(other.size_, 0)) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

FileResult ReadOnlyFile::open(const std::string& path, uint64_t limit) {
  close();
  return openRegularFileForReading(path, limit, fd_, size_);
}

bool ReadOnlyFile::readExactly(void* into, size_t count) {
  auto* p = static_cast<char*>(into);
  // A read may bring fewer bytes than asked for, so the rest is requested again. On false, part of
  // `into` may already be filled.
  while (count > 0) {
    const auto n = ::read(fd_, p, static_cast<unsigned>(count));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

void ReadOnlyFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = 0;
}

}  // namespace quill
