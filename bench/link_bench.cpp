// Figures for the serial link, printed as plain lines:
//  - XMODEM per block: our sender and lrzsz sx, each to lrzsz rx, in CRC and
//    checksum mode, with a full 300-entry list as the editor writes it and a
//    100 KB file; several runs, median and spread, and the ratio ours / sx.
//    Measured on the line itself: from the first byte of the first block to
//    the ACK of the last, divided by the blocks.
//  - The same list through a line paced at 115200 baud (11520 bytes/s each
//    way): the share of the line each sender uses.
//  - The same list through that line behind a USB adapter's latency timer
//    (received bytes held 16 ms, or 1 ms in low-latency mode, unless 62
//    gather): the time per block and the share of the line for each sender.
//  - The CPU time of a 10-second WaitForText that is never answered.
// Usage: bench_link [runs]   (3 runs by default)
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "channel_table.h"
#include "child_process.h"
#include "line_relay.h"
#include "list_writer.h"
#include "meter_console.h"
#include "real_time_event_host.h"
#include "recording_ui.h"
#include "serial_link.h"
#include "temp_folder.h"
#include "test_files.h"
#include "xmodem_padding.h"
#include "xmodem_sender.h"

using quill::bench::LineRelay;

namespace {

constexpr double kLineBytesPerSecond = 11520;  // 115200 baud, 8N1
constexpr uint8_t kSoh = 0x01, kEot = 0x04, kAck = 0x06, kNak = 0x15;

double cpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_THREAD, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A full list of 300 entries, written as the editor writes it.
std::string fullList() {
  using namespace quill;
  ChannelTable table;
  table.setDescription("Bench list");
  for (int m = 0; m < kEntryCount; ++m) {
    const std::string name = "Satellite ch " + std::to_string(m);
    const char* cells[] = {name.c_str(), "11778", "27500", "V21", "3/4", "1051", "1",
                           "19.2",       "E",     "2",     "On",  "12",  "DVB"};
    for (int col = 0; col < kColumnCount; ++col) table.setText(m, col, cells[col]);
    table.setText(m, ColFreq, std::to_string(10707 + m * 7));
  }
  return serializeList(table);
}

std::string binaryFile(size_t size) {
  std::string data(size, '\0');
  uint32_t x = 12345;
  for (char& c : data) {
    x = x * 1103515245 + 12345;
    c = static_cast<char>(x >> 23);
  }
  return data;
}

// What rx keeps from sx: the data filled up with 0x1A to the block end
// (ours marks the end differently: see xmodemStored).
std::vector<uint8_t> filledBySx(const std::string& data) {
  std::vector<uint8_t> out(data.begin(), data.end());
  out.resize((out.size() + 127) / 128 * 128, 0x1A);
  return out;
}

// What crossed the line: blocks sent, and the time from the first block's
// first byte to the ACK of the last block before EOT.
struct Transfer {
  bool ok = false;
  int blocks = 0;
  double seconds = 0;
  double perBlockMs() const { return blocks > 0 ? 1000 * seconds / blocks : 0; }
};

Transfer measure(const std::vector<LineRelay::Byte>& log, size_t blockSize) {
  Transfer t;
  bool started = false, ended = false;
  size_t inBlock = 0;
  LineRelay::Clock::time_point first{}, lastAck{};
  for (const LineRelay::Byte& b : log) {
    if (!b.fromSender) {
      if (!started && (b.value == 'C' || b.value == kNak)) started = true;
      if (started && !ended && t.blocks > 0 && b.value == kAck) lastAck = b.at;
      continue;
    }
    if (!started || ended) continue;
    if (inBlock == 0) {
      if (b.value == kSoh) {
        if (t.blocks++ == 0) first = b.at;
        inBlock = 1;
      } else if (b.value == kEot) {
        ended = true;
      }
    } else if (++inBlock == blockSize) {
      inBlock = 0;
    }
  }
  t.seconds = std::chrono::duration<double>(lastAck - first).count();
  t.ok = ended && t.blocks > 0;
  return t;
}

std::vector<std::string> rxArgs(bool crc, const std::string& target) {
  std::vector<std::string> args = {"rx", "-U", "-b"};
  if (crc) args.push_back("-c");
  args.push_back(target);
  return args;
}

// `hold`: the adapter's latency timer in front of the sender (zero: none).
Transfer runOurs(const std::string& dir, const std::string& data, bool crc, double rate,
                 LineRelay::Clock::duration hold = {}) {
  LineRelay line(rate);
  line.holdReplies(hold);
  const std::string target = dir + "/ours.bin";
  line.runProgram(rxArgs(crc, target), true);
  quill::RealTimeEventHost host;
  quilltest::RecordingUi ui;
  quill::SerialLink link(host, ui);
  link.OpenPort(line.devicePath());
  if (!link.isOpen()) return {};
  link.SendText(quill::meter::kReceiveListCommand);
  const int32_t result =
      quill::XmodemSend(link, reinterpret_cast<const uint8_t*>(data.data()), static_cast<int32_t>(data.size()));
  link.ClosePort();
  Transfer t = measure(line.log(), crc ? 133 : 132);
  t.ok = t.ok && line.waitProgram(10000) == 0 && result > 0 && quilltest::readFileBytes(target) == quilltest::xmodemStored(data);
  ::unlink(target.c_str());
  return t;
}

Transfer runSx(const std::string& dir, const std::string& source, const std::string& data, bool crc, double rate,
               LineRelay::Clock::duration hold = {}) {
  LineRelay line(rate);
  line.holdReplies(hold);
  const std::string target = dir + "/sx.bin";
  line.runProgram(rxArgs(crc, target), false);
  const pid_t sx = line.runOnDevice({"sx", "-b", source});
  const int sxStatus = line.waitOnDevice(sx, 120000);
  const int rxStatus = line.waitProgram(10000);
  Transfer t = measure(line.log(), crc ? 133 : 132);
  t.ok = t.ok && sxStatus == 0 && rxStatus == 0 && quilltest::readFileBytes(target) == filledBySx(data);
  ::unlink(target.c_str());
  return t;
}

struct Spread {
  double median = 0, low = 0, high = 0;
  bool ok = true;
  int blocks = 0;
};

// Runs `runs` times; the figure of each good run goes into the spread.
template <typename Run, typename Figure>
Spread repeat(int runs, Run run, Figure figure) {
  Spread s;
  std::vector<double> values;
  for (int i = 0; i < runs; ++i) {
    const Transfer t = run();
    s.ok = s.ok && t.ok;
    if (t.ok) values.push_back(figure(t));
    if (t.blocks > 0) s.blocks = t.blocks;
  }
  if (values.empty()) {
    s.ok = false;
    return s;
  }
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  s.low = values.front();
  s.high = values.back();
  return s;
}

const char* failed(const Spread& s) { return s.ok ? "" : "  [FAILED]"; }

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const quilltest::TempFolder folder("quill-bench");
  const std::string& dir = folder.path();
  bool allOk = true;

  struct File {
    const char* name;
    std::string data;
  } files[] = {{"300-entry list", fullList()}, {"100 KB file", binaryFile(100 * 1024)}};

  std::printf("XMODEM per block on a pseudo-terminal, to lrzsz rx, %d runs: median (lowest-highest)\n", runs);
  const auto perBlock = [](const Transfer& t) { return t.perBlockMs(); };
  for (const File& f : files) {
    const std::string source = dir + "/source.bin";
    std::ofstream(source, std::ios::binary) << f.data;
    for (bool crc : {true, false}) {
      const Spread ours = repeat(runs, [&] { return runOurs(dir, f.data, crc, 0); }, perBlock);
      const Spread sx = repeat(runs, [&] { return runSx(dir, source, f.data, crc, 0); }, perBlock);
      std::printf("  %-14s %6zu bytes %4d blocks %-8s ours %.3f ms (%.3f-%.3f)%s  sx %.3f ms (%.3f-%.3f)%s  "
                  "ours/sx %.2f (goal <= 1.5)\n",
                  f.name, f.data.size(), ours.blocks, crc ? "CRC" : "checksum", ours.median, ours.low, ours.high,
                  failed(ours), sx.median, sx.low, sx.high, failed(sx), sx.median > 0 ? ours.median / sx.median : 0);
      allOk = allOk && ours.ok && sx.ok;
    }
    ::unlink(source.c_str());
  }

  std::printf("XMODEM through a line paced at %.0f bytes/s each way, %d runs: median (lowest-highest)\n",
              kLineBytesPerSecond, runs);
  {
    const File& f = files[0];
    const std::string source = dir + "/source.bin";
    std::ofstream(source, std::ios::binary) << f.data;
    for (bool crc : {true, false}) {
      const size_t wire = crc ? 134 : 133;  // a block and its ACK
      // The share of the line: the time the blocks and ACKs need at line rate
      // over the time they took.
      const auto share = [wire](const Transfer& t) {
        return 100 * (static_cast<double>(static_cast<size_t>(t.blocks) * wire) / kLineBytesPerSecond) / t.seconds;
      };
      const Spread ours = repeat(runs, [&] { return runOurs(dir, f.data, crc, kLineBytesPerSecond); }, share);
      const Spread sx = repeat(runs, [&] { return runSx(dir, source, f.data, crc, kLineBytesPerSecond); }, share);
      const double limit = static_cast<double>(static_cast<size_t>(ours.blocks) * wire) / kLineBytesPerSecond;
      std::printf("  %-14s %4d blocks %-8s line limit %.3f s  ours %.1f %% of the line (%.1f-%.1f)%s  "
                  "sx %.1f %% (%.1f-%.1f)%s  (goal for ours >= 90 %%)\n",
                  f.name, ours.blocks, crc ? "CRC" : "checksum", limit, ours.median, ours.low, ours.high,
                  failed(ours), sx.median, sx.low, sx.high, failed(sx));
      allOk = allOk && ours.ok && sx.ok;
    }
    ::unlink(source.c_str());
  }

  std::printf("XMODEM through that line behind a USB adapter's latency timer (62-byte packets), CRC, %d runs: "
              "median (lowest-highest)\n",
              runs);
  {
    const File& f = files[0];
    const std::string source = dir + "/source.bin";
    std::ofstream(source, std::ios::binary) << f.data;
    constexpr size_t wire = 134;  // a CRC block and its ACK
    const auto share = [](const Transfer& t) {
      return 100 * (static_cast<double>(static_cast<size_t>(t.blocks) * wire) / kLineBytesPerSecond) / t.seconds;
    };
    for (int timerMs : {16, 1}) {
      const auto hold = std::chrono::milliseconds(timerMs);
      std::vector<Transfer> oursRuns, sxRuns;
      const Spread ours = repeat(
          runs,
          [&] {
            oursRuns.push_back(runOurs(dir, f.data, true, kLineBytesPerSecond, hold));
            return oursRuns.back();
          },
          share);
      const Spread sx = repeat(
          runs,
          [&] {
            sxRuns.push_back(runSx(dir, source, f.data, true, kLineBytesPerSecond, hold));
            return sxRuns.back();
          },
          share);
      const auto medianBlockMs = [](const std::vector<Transfer>& ts) {
        std::vector<double> v;
        for (const Transfer& t : ts)
          if (t.ok) v.push_back(t.perBlockMs());
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
      };
      std::printf("  timer %2d ms%-14s %4d blocks  ours %.2f ms per block, %.1f %% of the line (%.1f-%.1f)%s  "
                  "sx %.2f ms per block, %.1f %% (%.1f-%.1f)%s\n",
                  timerMs, timerMs == 1 ? " (low latency)" : " (default)", ours.blocks, medianBlockMs(oursRuns),
                  ours.median, ours.low, ours.high, failed(ours), medianBlockMs(sxRuns), sx.median, sx.low, sx.high,
                  failed(sx));
      allOk = allOk && ours.ok && sx.ok;
    }
    ::unlink(source.c_str());
  }

  // A 10-second wait that nobody answers.
  {
    LineRelay line(0, false);
    line.runProgram({"cat", "/dev/null"}, true);  // never starts: the command never ends
    quill::RealTimeEventHost host;
    quilltest::RecordingUi ui;
    quill::SerialLink link(host, ui);
    link.OpenPort(line.devicePath());
    const double cpuBefore = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const bool seen = link.WaitForText("never", 10000);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("WaitForText never answered: %.3f s wall, %.4f s CPU (goal under 0.1 s)%s\n", wall,
                cpuSeconds() - cpuBefore, seen ? "  [unexpected match]" : "");
  }

  return allOk ? 0 : 1;
}
