/*
 * Converts text between UTF-8 and UTF-16 by calling Windows twice, first for the length and then
 * for the characters, and words an error code in English by passing the system's UTF-16 message
 * through narrow.
 */
#include "win32_text.h"

namespace quill {

std::wstring widen(const std::string& utf8, bool* ok) {
  if (ok) *ok = true;
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  // Malformed UTF-8 makes the strict sizing call return 0; empty input has already left with ok
  // true.
  if (n <= 0) {
    if (ok) *ok = false;
    return {};
  }
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), n);
  return wide;
}

std::string narrow(const std::wstring& utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string text(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, text.data(), n, nullptr, nullptr);
  return text;
}

std::string win32ErrorText(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<wchar_t*>(&buffer),
      0, nullptr);
  std::string text;
  if (n > 0 && buffer) text = narrow(std::wstring(buffer, n));
  // The system allocated the buffer; the text is already copied.
  if (buffer) LocalFree(buffer);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == '.' ||
                           text.back() == ' ')) {
    text.pop_back();
  }
  // A code without an English system message leaves n at 0, so its number is shown instead.
  if (text.empty()) text = "Windows error " + std::to_string(code);
  return text;
}

}  // namespace quill
