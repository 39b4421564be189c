/*
 * Turns times in milliseconds into whole-minute texts, as translatable messages or plain English;
 * minutesText goes through minutesMessage, so both keep one wording.
 */
#include "duration_text.h"

#include "link_ui.h"
#include "meter_console.h"

namespace quill {

std::string minutesText(int64_t ms) { return minutesMessage(ms).english(); }

Message minutesMessage(int64_t ms) {
  // Part minutes are dropped: 119999 ms reads "1 minute" and 59999 ms "0 minutes".
  const int64_t minutes = ms / 60000;
  if (minutes == 1) return operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "1 minute"));
  return operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "%1 minutes")).arg(std::to_string(minutes));
}

Message mainFirmwareDurationMessage() {
  return operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "%1-%2 minutes"))
      .arg(std::to_string(meter::kMainFirmwareLeastMs / 60000))
      .arg(std::to_string(meter::kMainFirmwareMostMs / 60000));
}

std::string mainFirmwareDurationText(const char* between) {
  // Only the upper bound brings the word "minutes" with it.
  return std::to_string(meter::kMainFirmwareLeastMs / 60000) + between + minutesText(meter::kMainFirmwareMostMs);
}

}  // namespace quill
