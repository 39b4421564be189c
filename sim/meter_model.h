// A stand-in meter as pure logic: no I/O of its own except writing received
// files into an optional flash folder, and no clock of its own. Whoever drives
// it (a test on a virtual clock, or quill-sim on a pseudo-terminal) hands in
// the bytes the editor sent with receive(), collects what the meter says with
// takeOutput(), and calls again by nextEventMs() so that time-outs and late
// answers happen. All timing comes from the nowMs arguments, which must never
// go backwards; misbehaviour is seeded and repeatable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "xmodem_receiver.h"

namespace quill::sim {

enum class MeterMode {
  Console,        // plain console: waits for an escape code, answers nothing
  Shell,          // root shell: echoes, runs commands, prints the prompt
  XmodemReceive,  // "rx" runs
  Rebooting,      // between "reboot" and the greeting; input is lost
  PassThrough,    // line handed to the slave's bootloader: bytes are only recorded
  LoaderPrompt,   // main firmware loader: "Flash?" printed, waiting for the start byte
  LoaderImage,    // loader takes the image
  LoaderFlashing, // image complete, greeting follows
};

const char* meterModeName(MeterMode mode);

struct MeterOptions {
  std::string flashDir;          // stands for /flash; empty: files are kept in memory only
  bool startInLoader = false;    // power on into the main firmware loader
  int64_t startMs = 0;           // time of power-on (first "Flash?")
  bool echo = true;              // the shell echoes what it reads (CR as CR LF)

  int64_t rebootMs = 2000;       // "reboot" to greeting
  int64_t syncMs = 0;            // "sync" to prompt
  XmodemReceiverOptions receiver;  // checksumMode is --nak-mode

  int64_t flashPromptRepeatMs = 0;  // > 0: "Flash?" again this often until the start byte
  int plusEvery = 1024;          // one '+' per this many image bytes; 0: never
  size_t imageSize = 0;          // > 0: the image ends at this size; 0: it ends on silence
  int64_t imageSilenceMs = 1000; // silence after image data that ends the image
  int64_t firstDataWaitMs = 5000;  // silence after the start byte that ends an empty image
  int64_t flashingMs = 2000;     // image end to greeting

  // Misbehaviour.
  bool silent = false;           // never answers anything
  int64_t delayMs = 0;           // every answer goes out this late
  int noiseBytes = 0;            // random bytes before every text the meter prints
  int floodBytes = 0;            // random bytes sent at once on entering the shell
  uint32_t seed = 1;
};

// One "rx" run.
struct TransferRecord {
  std::string remotePath;
  XmodemReceiver::State outcome = XmodemReceiver::State::Starting;
  int blocks = 0;
  int duplicates = 0;
  int naks = 0;
  size_t bytes = 0;
};

class MeterModel {
 public:
  explicit MeterModel(const MeterOptions& options);
  ~MeterModel();
  MeterModel(const MeterModel&) = delete;
  MeterModel& operator=(const MeterModel&) = delete;

  // Bytes the editor sent, arriving at nowMs.
  void receive(const uint8_t* bytes, size_t n, int64_t nowMs);
  // Bytes the meter has sent by nowMs, oldest first.
  std::vector<uint8_t> takeOutput(int64_t nowMs);
  // When the meter next has something to do or say; nullopt: only input wakes it.
  std::optional<int64_t> nextEventMs() const;

  // The user pulls a battery and plugs the charger: the loader starts.
  void powerOnIntoLoader(int64_t nowMs);

  // Observations.
  MeterMode mode() const { return mode_; }
  // Every line the meter acted on: shell command lines (without CR) and the
  // escape codes ("+++TERMX", "+++AUX"), in order.
  const std::vector<std::string>& commands() const { return commands_; }
  // Completed transfers: remote path -> bytes (padding included).
  const std::map<std::string, std::vector<uint8_t>>& files() const { return files_; }
  const std::vector<TransferRecord>& transfers() const { return transfers_; }
  const std::vector<uint8_t>& passThroughBytes() const { return passThrough_; }
  bool loaderStartSeen() const { return loaderStartSeen_; }
  const std::vector<uint8_t>& image() const { return image_; }
  int plusSent() const { return plusSent_; }
  int welcomeCount() const { return welcomes_; }
  // Things worth telling a person watching (file written, transfer ended...).
  std::vector<std::string> takeLog();

 private:
  struct Pending {
    int64_t dueMs;
    std::vector<uint8_t> bytes;
  };

  void advance(int64_t nowMs);
  std::optional<int64_t> nextInternalMs() const;
  void fireInternal(int64_t atMs);

  void say(int64_t atMs, const std::vector<uint8_t>& bytes);
  void sayText(int64_t atMs, const std::string& text);  // with noise first
  std::vector<uint8_t> randomBytes(int count);

  void consoleByte(uint8_t b, int64_t nowMs);
  void shellByte(uint8_t b, int64_t nowMs);
  void runCommand(const std::string& line, int64_t nowMs);
  void startReceive(const std::string& path, int64_t nowMs);
  void finishReceive(int64_t nowMs);
  void enterShell(int64_t nowMs);
  void loaderByte(uint8_t b, int64_t nowMs);
  void endImage(int64_t nowMs);
  void greet(int64_t nowMs);
  void storeFile(const std::string& name, const std::vector<uint8_t>& bytes);

  MeterOptions options_;
  MeterMode mode_ = MeterMode::Console;
  std::deque<Pending> output_;
  int64_t lastDueMs_ = 0;
  std::mt19937 random_;

  std::string consoleTail_;
  std::string line_;
  bool lastWasCr_ = false;
  std::vector<std::string> commands_;
  std::vector<std::string> log_;

  std::unique_ptr<XmodemReceiver> receiver_;
  std::string receivePath_;
  std::map<std::string, std::vector<uint8_t>> files_;
  std::vector<TransferRecord> transfers_;

  int64_t modeDeadlineMs_ = 0;   // reboot end, next "Flash?", image end, greeting
  std::vector<uint8_t> passThrough_;
  bool loaderStartSeen_ = false;
  std::vector<uint8_t> image_;
  int plusSent_ = 0;
  int welcomes_ = 0;
};

}  // namespace quill::sim
