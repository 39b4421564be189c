// The outside programmer on Windows: one command line built so that every
// argument arrives as one (the rules the C runtime parses by), no handles
// inherited; ended with TerminateProcess, since Windows has no polite signal
// for a program without a window of ours.
#include <windows.h>

#include "programmer_process.h"
#include "win32_text.h"

namespace quill {
namespace {

// Quotes one argument so that CommandLineToArgvW and the C runtime give it back
// unchanged: backslashes double only before a quote or the closing quote.
std::wstring quoted(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring out = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') out.append(backslashes * 2 + 1, L'\\');
    else out.append(backslashes, L'\\');
    backslashes = 0;
    out.push_back(c);
  }
  out.append(backslashes * 2, L'\\');
  out.push_back(L'"');
  return out;
}

}  // namespace

ProgrammerProcess::~ProgrammerProcess() { terminate(); }

bool ProgrammerProcess::start(const std::string& program, const std::vector<std::string>& args,
                              std::string* error) {
  terminate();
  bool valid = true;
  std::wstring commandLine = quoted(widen(program, &valid));
  for (const std::string& a : args) {
    bool ok = true;
    commandLine += L" " + quoted(widen(a, &ok));
    valid = valid && ok;
  }
  if (!valid || program.empty()) {
    if (error) *error = win32ErrorText(ERROR_INVALID_NAME);
    return false;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // The port stays with this program: no handle is inherited.
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info)) {
    if (error) *error = win32ErrorText(GetLastError());
    return false;
  }
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  pid_ = static_cast<pid_t>(info.dwProcessId);
  return true;
}

void ProgrammerProcess::terminate() {
  if (pid_ <= 0) return;
  HANDLE process = static_cast<HANDLE>(process_);
  pid_ = -1;
  process_ = nullptr;
  if (WaitForSingleObject(process, 0) != WAIT_OBJECT_0) {
    TerminateProcess(process, 1);
    WaitForSingleObject(process, kGraceMs);
  }
  CloseHandle(process);
}

}  // namespace quill
