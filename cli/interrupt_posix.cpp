#include "interrupt.h"

#include <signal.h>

#include <atomic>

namespace quill::cli {
namespace {

std::atomic<bool> interrupted{false};
struct sigaction previousInterrupt;

extern "C" void onInterrupt(int) {
  interrupted = true;
  signal(SIGINT, SIG_DFL);  // the second Ctrl-C ends the program
}

}  // namespace

void catchInterrupt() {
  interrupted = false;
  struct sigaction sa {};
  sa.sa_handler = onInterrupt;  // no SA_RESTART: a waiting read returns at once
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, &previousInterrupt);
}

void releaseInterrupt() { sigaction(SIGINT, &previousInterrupt, nullptr); }

bool interruptRequested() { return interrupted; }

}  // namespace quill::cli
