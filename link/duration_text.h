// Durations in the words the user reads, built from the timings they state,
// so a text never says another time than the code waits.
#pragma once

#include <cstdint>
#include <string>

#include "message.h"

namespace quill {

// Whole minutes: "1 minute", "10 minutes".
std::string minutesText(int64_t ms);

// How long a main firmware update takes: "7-10 minutes" with "-" between the
// two, "7 to 10 minutes" with " to ".
std::string mainFirmwareDurationText(const char* between);

// The same for the windows, which show them translated: "1 minute",
// "10 minutes"; "7-10 minutes".
Message minutesMessage(int64_t ms);
Message mainFirmwareDurationMessage();

}  // namespace quill
