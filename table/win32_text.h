// UTF-8 inside the program, UTF-16 at the Windows API (Windows builds only).
#pragma once

#include <windows.h>

#include <string>

namespace quill {

// Empty (and ok false) when `utf8` is not valid UTF-8.
std::wstring widen(const std::string& utf8, bool* ok = nullptr);
std::string narrow(const std::wstring& utf16);

// The system's words for a Win32 error code, without the closing period.
std::string win32ErrorText(DWORD code);

}  // namespace quill
