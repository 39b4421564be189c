// Command line of quill-sim.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "meter_model.h"

namespace quill::sim {

// A meter is powered on into its loader while the user reads the
// instructions, so the program repeats "Flash?" until the start byte comes.
constexpr int64_t kDefaultFlashRepeatMs = 1000;

struct SimProgramOptions {
  MeterOptions meter;
  std::string linkPath;          // symlink to the device, removed on exit
  bool exitAfterWelcome = false; // end once "Welcome" has been read by the editor
  bool verbose = false;          // tell stderr what the meter does
  bool baudPace = false;         // send no faster than a 115200-baud line
  bool help = false;
  bool version = false;
};

// nullopt and a reason in *error when the arguments make no sense.
std::optional<SimProgramOptions> parseSimArgs(const std::vector<std::string>& args,
                                              std::string* error);

extern const char* const kSimUsage;

}  // namespace quill::sim
