// Streaming a main firmware image (*.bin) to the meter's loader.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quill {

class LinkUi;
class SerialLink;
class Timer;

struct FirmwareReport {
  bool ok = false;      // the whole image went out and the meter greeted afterwards
  std::string problem;  // the first thing that went wrong, in plain words
  bool fileProblem = false;  // the image could not be read (or was empty)
};

// Called right after link.OpenPort(...).
FirmwareReport UpdateMainFirmware(SerialLink& link, LinkUi& ui);

// How long the firmware updates wait for the meter (loader prompt, port
// released by the programmer) before they give up.
constexpr int64_t kMeterWaitLimitMs = 10 * 60 * 1000;

// While it lives, the progress window's Cancel ends the link's current wait
// (WaitForText, Pause) within about 100 ms. Shared by the firmware updates.
class CancelWatch {
 public:
  CancelWatch(SerialLink& link, LinkUi& ui);
  ~CancelWatch();
  bool cancelled() const;

 private:
  SerialLink& link_;
  LinkUi& ui_;
  std::unique_ptr<Timer> timer_;
};

}  // namespace quill
