// Feeds the stand-in meter arbitrary bytes, in arbitrary pieces, at arbitrary
// times: its console, shell command line, XMODEM receiver and loader.
//
// Always: once the input ends the meter falls quiet within a bounded number of
// its own deeds, time never runs backwards, and nothing is written outside the
// flash folder: links planted there (the old aside name, a file's own name)
// lead nowhere, no aside file is left behind, and every stored transfer is
// whole XMODEM blocks.
#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "crc16.h"
#include "meter_console.h"
#include "meter_model.h"
#include "xmodem_bytes.h"

namespace {

using namespace quill;

using quill::fuzz::check;

constexpr int kQuietWithinDeeds = 10000;

std::string gRoot, gFlash, gCanary;
const std::string kCanaryText = "outside the flash folder";

std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(d);
  }
  return names;
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh flash folder with links planted where the meter writes.
void PlantFlashFolder() {
  for (const std::string& name : Names(gFlash)) unlink((gFlash + "/" + name).c_str());
  for (const char* name : {"tuning.csv.part", "favourites.csv", "firmware.bin.part"})
    if (symlink(gCanary.c_str(), (gFlash + "/" + name).c_str()) != 0) std::abort();
}

using quill::fuzz::Input;

// One XMODEM block the meter would accept if its number is the expected one.
std::string Block(uint8_t number, uint8_t fill, bool checksum) {
  std::string block = {static_cast<char>(xmodem::kSoh), static_cast<char>(number),
                       static_cast<char>(255 - number)};
  const std::vector<uint8_t> payload(128, fill);
  block.append(payload.begin(), payload.end());
  if (checksum) {
    uint8_t sum = 0;
    for (uint8_t b : payload) sum = static_cast<uint8_t>(sum + b);
    block += static_cast<char>(sum);
  } else {
    const uint16_t crc = Crc16Xmodem(payload.data(), payload.size());
    block += static_cast<char>(crc >> 8);
    block += static_cast<char>(crc & 0xFF);
  }
  return block;
}

const std::vector<std::string> kTokens = {
    meter::kShellEscape,          meter::kReceiveListCommand, meter::kReceiveFavouritesCommand,
    "rx /flash/../outside\r",     "rx /flash/.\r",            "rx /flash/a/b\r",
    "rx /flash/..\r",             "rx /elsewhere\r",          meter::kSyncCommand,
    meter::kRebootCommand,        meter::kExitCommand,        meter::kSlavePassThrough,
    "\r",                         std::string(1, xmodem::kEot), std::string(2, xmodem::kCan),
    std::string(1, static_cast<char>(meter::kLoaderStartByte)),
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char templ[] = "/tmp/quill-fuzz-sim-XXXXXX";
  gRoot = mkdtemp(templ);
  std::atexit([] { std::filesystem::remove_all(gRoot); });
  gFlash = gRoot + "/flash";
  gCanary = gRoot + "/canary";
  if (mkdir(gFlash.c_str(), 0700) != 0) std::abort();
  std::ofstream(gCanary, std::ios::binary) << kCanaryText;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PlantFlashFolder();
  Input in{data, size};
  const uint8_t config = in.byte();
  sim::MeterOptions options;
  options.flashDir = gFlash;
  options.startInLoader = config & 1;
  options.receiver.checksumMode = config & 2;
  options.echo = !(config & 4);
  options.plusEvery = (config & 8) ? 0 : 1024;
  options.imageSize = (config & 16) ? 300 : 0;
  options.seed = config;

  {
    sim::MeterModel meter(options);
    int64_t now = 0;
    while (in.more()) {
      const uint8_t gap = in.byte();
      now += gap == 255 ? static_cast<int64_t>(in.u16()) * 100 : gap * 8;
      const uint8_t head = in.byte();
      std::string piece;
      if (head < 0x40) {
        piece = kTokens[head % kTokens.size()];
      } else if (head < 0x80) {
        piece = Block(in.byte(), in.byte(), options.receiver.checksumMode);
      } else {
        for (int i = 0; i < (head & 0x7F) && in.more(); ++i) piece += static_cast<char>(in.byte());
      }
      meter.receive(reinterpret_cast<const uint8_t*>(piece.data()), piece.size(), now);
      meter.takeOutput(now);
    }
    int deeds = 0;
    for (std::optional<int64_t> next; (next = meter.nextEventMs()); ++deeds) {
      check(deeds < kQuietWithinDeeds, "the meter never fell quiet");
      check(*next >= now, "the meter's next deed lies in the past");
      now = *next;
      meter.takeOutput(now);
    }
    for (const auto& [path, bytes] : meter.files()) check(bytes.size() % 128 == 0, "a stored transfer is not whole blocks");
  }

  check(Contents(gCanary) == kCanaryText, "a file outside the flash folder was written");
  const std::vector<std::string> root = Names(gRoot);
  check(root.size() == 2, "something appeared beside the flash folder");
  for (const std::string& name : Names(gFlash)) {
    check(name[0] != '.', "an aside file was left behind");
    struct stat st;
    check(lstat((gFlash + "/" + name).c_str(), &st) == 0, "a flash entry vanished");
    check(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode), "the flash folder holds something else than files");
  }
  return 0;
}
