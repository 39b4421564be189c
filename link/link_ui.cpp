/*
 * Words the progress of a long step, choosing one of four texts by whether there is a step name
 * and whether a time left can be estimated.
 */
#include "link_ui.h"

#include <cstdio>

namespace quill {
namespace {

std::string minutesSeconds(int64_t ms) {
  // Rounds up, so 1001 ms shows as "0:02" and 0:00 appears only when nothing is left.
  int64_t s = (ms + 999) / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(s / 60),
                static_cast<long long>(s % 60));
  return text;
}

}  // namespace

Message progressLabel(const Progress& p) {
  if (p.total == 0) return p.step;
  // Also keeps the estimate below from dividing by zero.
  const bool timed = p.done > 0 && p.elapsedMs > 0;
  const char* format = nullptr;
  if (p.step.empty())
    format = timed ? QUILL_TRANSLATE_NOOP("MeterOperations", "%1 of %2 bytes (%3%), about %4 left")
                   : QUILL_TRANSLATE_NOOP("MeterOperations", "%1 of %2 bytes (%3%)");
  else
    format = timed ? QUILL_TRANSLATE_NOOP("MeterOperations", "%1 %2 of %3 bytes (%4%), about %5 left")
                   : QUILL_TRANSLATE_NOOP("MeterOperations", "%1 %2 of %3 bytes (%4%)");
  Message text(kMeterOperationTexts, format);
  if (!p.step.empty()) text.arg(p.step);
  text.arg(std::to_string(p.done)).arg(std::to_string(p.total)).arg(std::to_string(p.done * 100 / p.total));
  if (timed) {
    // Assumes the average speed so far: 9468 of 10000 bytes in 20000 ms leave about 1123 ms, shown
    // as "0:02".
    auto leftMs = static_cast<int64_t>(static_cast<double>(p.total - p.done) * p.elapsedMs / p.done);
    text.arg(minutesSeconds(leftMs));
  }
  return text;
}

}  // namespace quill
