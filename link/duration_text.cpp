#include "duration_text.h"

#include "meter_console.h"

namespace quill {

std::string minutesText(int64_t ms) {
  const int64_t minutes = ms / 60000;
  return std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
}

std::string mainFirmwareDurationText(const char* between) {
  return std::to_string(meter::kMainFirmwareLeastMs / 60000) + between + minutesText(meter::kMainFirmwareMostMs);
}

}  // namespace quill
