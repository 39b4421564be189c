#include "file_io.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "file_io_texts.h"

namespace quill {

namespace file_io_detail {

FileResult notRegularKind(const char* kind) {
  return FileResult::failure(
      Message(kFileErrors, QUILL_TRANSLATE_NOOP("FileErrors", "Not a regular file: it is %1.")).arg(Message(kFileErrors, kind)));
}

namespace {

Message mebibytes(uint64_t bytes) {
  if (bytes % (1u << 20) == 0)
    return Message(kFileErrors, QUILL_TRANSLATE_NOOP("FileErrors", "%1 MiB")).arg(std::to_string(bytes >> 20));
  return Message(kFileErrors, QUILL_TRANSLATE_NOOP("FileErrors", "%1 bytes")).arg(std::to_string(bytes));
}

}  // namespace

FileResult tooLarge(uint64_t limit) {
  return FileResult::failure(
      Message(kFileErrors, QUILL_TRANSLATE_NOOP("FileErrors",
                                                "The file is larger than %1, more than any channel list or "
                                                "firmware image can be."))
          .arg(mebibytes(limit)));
}

std::optional<unsigned long> temporaryFileProcess(std::string_view name, std::string_view targetName) {
  constexpr std::string_view kMark = ".tmp-";
  if (name.size() <= targetName.size() + kMark.size() || name.substr(0, targetName.size()) != targetName ||
      name.substr(targetName.size(), kMark.size()) != kMark)
    return std::nullopt;
  name.remove_prefix(targetName.size() + kMark.size());
  const size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size() || dash > 10) return std::nullopt;
  unsigned long pid = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (i == dash) continue;
    if (name[i] < '0' || name[i] > '9') return std::nullopt;
    if (i < dash) pid = pid * 10 + static_cast<unsigned long>(name[i] - '0');
  }
  if (pid == 0) return std::nullopt;
  return pid;
}

}  // namespace file_io_detail

using file_io_detail::tooLarge;

std::string errnoText(int error) {
#if defined(__GLIBC__)
  if (const char* text = strerrordesc_np(error)) return text;
#endif
  return std::strerror(error);
}

FileResult readAllFrom(int fd, std::string& bytes, uint64_t limit, uint64_t sizeHint) {
  std::string data;
  try {
    data.reserve(static_cast<size_t>(sizeHint));
    char buffer[65536];
    for (;;) {
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n < 0) {
        if (errno == EINTR) continue;
        return FileResult::failure(errnoText(errno));
      }
      if (n == 0) break;
      // A file may grow while it is read; a pipe has no size to look at first.
      if (data.size() + static_cast<size_t>(n) > limit) return tooLarge(limit);
      data.append(buffer, static_cast<size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    return FileResult::failure(
        Message(file_io_detail::kFileErrors,
                QUILL_TRANSLATE_NOOP("FileErrors", "Not enough memory to read the file (%1 bytes)."))
            .arg(std::to_string(std::max<uint64_t>(sizeHint, data.size()))));
  }
  bytes = std::move(data);
  return {};
}

FileResult readWholeFile(const std::string& path, std::string& bytes, uint64_t limit) {
  int fd = -1;
  uint64_t size = 0;
  FileResult opened = openRegularFileForReading(path, limit, fd, size);
  if (!opened.ok) return opened;
  FileResult read = readAllFrom(fd, bytes, limit, size);
  close(fd);
  return read;
}

FileResult copyFileOver(const std::string& src, const std::string& dst) {
  std::string bytes;
  FileResult read = readWholeFile(src, bytes);
  if (!read.ok) return read;
  return replaceFileContents(dst, bytes);
}

}  // namespace quill
