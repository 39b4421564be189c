#include "interrupt.h"

#include <windows.h>

#include <atomic>

namespace quill::cli {
namespace {

std::atomic<bool> interrupted{false};

BOOL WINAPI onControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  // The second Ctrl-C goes on to the default handling, which ends the program.
  if (interrupted.exchange(true)) return FALSE;
  return TRUE;
}

}  // namespace

void catchInterrupt() {
  interrupted = false;
  SetConsoleCtrlHandler(onControl, TRUE);
}

void releaseInterrupt() { SetConsoleCtrlHandler(onControl, FALSE); }

bool interruptRequested() { return interrupted; }

}  // namespace quill::cli
