// A stand-in programmer for the Windows tests: writes each argument after the
// first, one a line in UTF-8, to the file the first names (the arguments split
// from the command line the way Windows programs split it); "--wait" never ends.
#include <windows.h>

#include <shellapi.h>

#include <string>

#include "win32_text.h"

int main() {
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!args || count < 2) return 2;
  // A programmer that never finishes, for the tests that end one.
  if (std::wstring(args[1]) == L"--wait") Sleep(INFINITE);
  std::string text;
  for (int i = 2; i < count; ++i) text += quill::narrow(args[i]) + "\n";
  HANDLE out = CreateFileW(args[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (out == INVALID_HANDLE_VALUE) return 3;
  DWORD n = 0;
  WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &n, nullptr);
  CloseHandle(out);
  return 0;
}
