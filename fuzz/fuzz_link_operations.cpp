// Runs a channel list upload or a main firmware update on the virtual clock
// against a far end that sends arbitrary bytes, in arbitrary pieces, at
// arbitrary times; the user may press Cancel at an arbitrary moment.
//
// Always: the operation returns; it ends within a fixed time after the last
// byte arrived (or after Cancel); the port is closed at its end unless an
// upload found no contact; the main window is enabled, the progress window
// closed and the status line empty at the end.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "channel_table.h"
#include "channel_upload.h"
#include "link_ui.h"
#include "list_writer.h"
#include "main_firmware_update.h"
#include "meter_console.h"
#include "meter_operation.h"
#include "serial_link.h"
#include "serial_port.h"
#include "virtual_event_host.h"
#include "xmodem_bytes.h"

namespace {

using namespace quill;

using quill::fuzz::check;

// The longest an operation may go on once nothing arrives any more: the
// upload's transfers with all their retries and waits, or the firmware
// update's ten-minute wait for the loader plus its twelve for the greeting.
constexpr int64_t kUploadSilentBoundMs = 10 * 60 * 1000;
constexpr int64_t kFirmwareSilentBoundMs = 25 * 60 * 1000;
constexpr int64_t kCancelBoundMs = 2000;
// What one input may ask of the far end: more only slows the fuzzer down
// without reaching any other code.
constexpr size_t kMaxFarEndBytes = 64 * 1024;
constexpr int64_t kMaxFarEndMs = 4 * 60 * 60 * 1000;

struct FarEnd {
  std::deque<uint8_t> waiting;  // in the "driver", for the poller
  size_t written = 0;
};

class FuzzPort : public SerialPort {
 public:
  explicit FuzzPort(FarEnd& end) : end_(end) {}
  bool open(const std::string&) override { return open_ = true; }
  void close() override { open_ = false; }
  bool isOpen() const override { return open_; }
  OpenError openError() const override { return OpenError::None; }
  ConfigureResult configure(int) override { return {}; }
  bool bytesWaiting(size_t& count) override {
    count = end_.waiting.size();
    return true;
  }
  bool read(uint8_t* into, size_t count, size_t& got) override {
    for (got = 0; got < count && !end_.waiting.empty(); ++got) {
      into[got] = end_.waiting.front();
      end_.waiting.pop_front();
    }
    return true;
  }
  bool write(const uint8_t*, size_t count) override {
    end_.written += count;
    return true;
  }
  bool drain() override { return true; }
  Message lastError() const override { return {}; }

 private:
  FarEnd& end_;
  bool open_ = false;
};

class FuzzUi : public LinkUi {
 public:
  FuzzUi(const EventHost& host, std::string image, int64_t cancelAtMs)
      : host_(host), image_(std::move(image)), cancelAtMs_(cancelAtMs) {}
  void showMessage(const quill::Message&, const quill::Message&) override {}
  bool askOkCancel(const quill::Message&, const quill::Message&) override { return true; }
  void setStatus(const quill::Message& text) override { status = text.english(); }
  void setMainWindowEnabled(bool on) override { enabled = on; }
  void focusGrid() override {}
  std::optional<std::string> chooseOpenFile(const OpenFileRequest&) override { return image_; }
  void progressBegin(const quill::Message&, uint64_t) override { progressOpen = true; }
  void progressUpdate(const Progress&) override {}
  void progressEnd() override { progressOpen = false; }
  bool cancelRequested() const override { return cancelAtMs_ >= 0 && host_.nowMs() >= cancelAtMs_; }

  std::string status;
  bool enabled = true;
  bool progressOpen = false;

 private:
  const EventHost& host_;
  std::string image_;
  int64_t cancelAtMs_;
};

using quill::fuzz::Input;

// Pieces the far end says often enough to get the operations going.
std::vector<std::string> Tokens() {
  using namespace quill::meter;
  const auto one = [](uint8_t b, size_t n = 1) { return std::string(n, static_cast<char>(b)); };
  return {kShellPrompt,         one('C'),           one(xmodem::kNak),     one(xmodem::kAck),
          one(xmodem::kAck, 8), one(xmodem::kCan, 2), one(kLoaderAck),      one(kLoaderAck, 16),
          kLoaderPrompt,        kGreeting,          "\r\n",                std::string(4096, 'x'),
          std::string(10001, 'y')};
}

std::string gFolder, gWorkingFile, gFavourites, gImage;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // In memory where there is such a folder: every upload writes and syncs
  // the favourites file, which on a disk costs more than the rest of a run.
  char inMemory[] = "/dev/shm/quill-fuzz-link-XXXXXX";
  char onDisk[] = "/tmp/quill-fuzz-link-XXXXXX";
  const char* made = mkdtemp(inMemory);
  if (!made) made = mkdtemp(onDisk);
  if (!made) std::abort();
  gFolder = made;
  std::atexit([] { std::filesystem::remove_all(gFolder); });
  // The current folder stays: libFuzzer finds itself and relative corpus
  // paths from there.
  ChannelTable table;
  for (int m = 0; m < 3; ++m) {
    table.setText(m, ColName, "Mux " + std::to_string(m));
    table.setText(m, ColFreq, std::to_string(11000 + m));
  }
  gWorkingFile = gFolder + "/tuning.tmp";
  gFavourites = gFolder + "/favourites.lst";
  std::ofstream(gWorkingFile, std::ios::binary) << serializeList(table);
  gImage = gFolder + "/main.bin";
  std::ofstream(gImage, std::ios::binary) << std::string(2 * meter::kFirmwareChunkSize + 100, '\x5a');
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> tokens = Tokens();
  Input in{data, size};
  const uint8_t config = in.byte();
  const bool firmware = config & 1;
  const int64_t cancelAtMs = (config & 2) ? static_cast<int64_t>(in.u16()) * 10 : -1;

  VirtualEventHost host;
  FarEnd end;
  FuzzUi ui(host, gImage, cancelAtMs);
  SerialLink link(host, ui, [&end] { return std::make_unique<FuzzPort>(end); });
  // A poller with nothing waiting and a Cancel watch before Cancel do nothing
  // on their ticks: hours of silence cost a few pumps, not one per 30 ms.
  host.setIdleTimers([&end, &ui](const std::string& name) {
    return (name == "Timer1" && end.waiting.empty()) || (name == kCancelWatchTimerName && !ui.cancelRequested());
  });
  if (cancelAtMs >= 0) host.schedule(cancelAtMs, [] {});  // the watch's ticks resume from here

  // The far end's pieces, each at its own time after the one before.
  int64_t at = 0;
  size_t farEndBytes = 0;
  while (in.more() && farEndBytes < kMaxFarEndBytes && at < kMaxFarEndMs) {
    const uint8_t gap = in.byte();
    at += gap == 255 ? static_cast<int64_t>(in.u16()) * 100 : gap * 8;
    const uint8_t head = in.byte();
    std::string piece;
    if (head < 0x80) {
      piece = tokens[head % tokens.size()];
    } else {
      for (int i = 0; i < (head & 0x7F) && in.more(); ++i) piece += static_cast<char>(in.byte());
    }
    farEndBytes += piece.size();
    host.schedule(at, [&end, piece] { end.waiting.insert(end.waiting.end(), piece.begin(), piece.end()); });
  }
  const int64_t lastPieceMs = at;

  link.OpenPort("COM1");
  bool contact = true;
  if (firmware) {
    UpdateMainFirmware(link, ui);
  } else {
    const UploadReport report = SendChannelList(link, ui, gWorkingFile, gFavourites);
    contact = report.problem != "no contact with the instrument";
  }
  const int64_t endMs = host.nowMs();

  check(endMs <= lastPieceMs + (firmware ? kFirmwareSilentBoundMs : kUploadSilentBoundMs),
        "the operation outlived its bound after the last byte");
  if (cancelAtMs >= 0) check(endMs <= cancelAtMs + kCancelBoundMs, "Cancel did not end the operation promptly");
  check(!link.isOpen() || !contact, "the port stayed open");
  check(ui.enabled, "the main window stayed disabled");
  check(!ui.progressOpen, "the progress window stayed open");
  check(ui.status.empty(), "the status line was not cleared");
  return 0;
}
