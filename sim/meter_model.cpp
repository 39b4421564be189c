/*
 * Plays the meter as a state machine: mode_ decides what each arriving byte means and which
 * deadline, if any, is pending. Input and time-outs both end in say(), which queues bytes with a
 * due time, and takeOutput() hands them over once that time has come. Every entry point that takes
 * the time first runs the deadlines already due, so events happen in time order whatever the
 * caller's polling rhythm. A shell "rx" lends the line to a receiver object and takes it back when
 * that finishes; reboot and flashing both lead through the greeting to the plain console.
 */
#include "meter_model.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sstream>

#include "meter_console.h"

namespace quill::sim {

namespace {

// Bytes past this length are neither stored nor echoed, but the line still runs when its end
// arrives.
constexpr size_t kMaxLine = 4096;
constexpr const char* kFlashPrefix = "/flash/";
constexpr const char* kBootText = "\r\nBooting...\r\nMounting /flash\r\n";

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A name the shell may create directly in /flash: no folders, no way out.
bool isFlashName(const std::string& name) {
  // The caller has already cut off the prefix, so a bare "/flash/" arrives here as an empty name.
  // Two dots are refused anywhere, so "a..b" fails too.
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find("..") == std::string::npos && name != ".";
}

// Runs of white space count as one gap, so a blank line gives no words at all.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace

const char* meterModeName(MeterMode mode) {
  switch (mode) {
    case MeterMode::Console: return "console";
    case MeterMode::Shell: return "shell";
    case MeterMode::XmodemReceive: return "xmodem receive";
    case MeterMode::Rebooting: return "rebooting";
    case MeterMode::PassThrough: return "pass-through";
    case MeterMode::LoaderPrompt: return "loader prompt";
    case MeterMode::LoaderImage: return "loader image";
    case MeterMode::LoaderFlashing: return "loader flashing";
  }
  return "?";
}

// Powering on comes last because it already uses the clamped options and the random generator.
// lastDueMs_ starts at the power-on time, so no answer can be due before it.
MeterModel::MeterModel(const MeterOptions& options)
    : options_(options), lastDueMs_(options.startMs), random_(options.seed) {
  // A zero wait would make a time-out fire forever at the same instant.
  auto& r = options_.receiver;
  r.startRepeatMs = std::max<int64_t>(r.startRepeatMs, 1);
  r.blockWaitMs = std::max<int64_t>(r.blockWaitMs, 1);
  r.charWaitMs = std::max<int64_t>(r.charWaitMs, 1);
  if (options_.startInLoader) powerOnIntoLoader(options_.startMs);
}

MeterModel::~MeterModel() = default;

// ---- time ----

void MeterModel::advance(int64_t nowMs) {
  // Each deadline fires at its own time, not at nowMs, and is looked up again because firing may
  // change the mode. With "Flash?" printed at 0 and a repeat of 1000, a call at 3500 fires at
  // 1000, 2000 and 3000 and leaves 4000 pending.
  for (auto at = nextInternalMs(); at && *at <= nowMs; at = nextInternalMs()) fireInternal(*at);
}

// modeDeadlineMs_ is shared by several modes and may hold a stale value in the others, so only the
// current mode decides whether it counts.
std::optional<int64_t> MeterModel::nextInternalMs() const {
  switch (mode_) {
    case MeterMode::XmodemReceive: return receiver_->nextDeadlineMs();
    case MeterMode::LoaderPrompt:
      // Without a repeat the deadline would never move forward, and the loop in advance() would
      // not end.
      if (options_.flashPromptRepeatMs <= 0) return std::nullopt;
      return modeDeadlineMs_;
    case MeterMode::Rebooting:
    case MeterMode::LoaderImage:
    case MeterMode::LoaderFlashing: return modeDeadlineMs_;
    default: return std::nullopt;
  }
}

// atMs is the deadline itself, so follow-up deadlines are counted from it and do not drift when
// the caller is late.
void MeterModel::fireInternal(int64_t atMs) {
  switch (mode_) {
    case MeterMode::XmodemReceive: {
      std::vector<uint8_t> out;
      receiver_->tick(atMs, out);
      // The receiver's last bytes must be queued before finishReceive() prints the prompt behind
      // them.
      say(atMs, out);
      if (receiver_->finished()) finishReceive(atMs);
      break;
    }
    case MeterMode::LoaderPrompt:
      sayText(atMs, std::string(meter::kLoaderPrompt) + "\r\n");
      modeDeadlineMs_ = atMs + options_.flashPromptRepeatMs;
      break;
    case MeterMode::LoaderImage: endImage(atMs); break;
    case MeterMode::Rebooting:
    case MeterMode::LoaderFlashing: greet(atMs); break;
    default: break;
  }
}

std::optional<int64_t> MeterModel::nextEventMs() const {
  std::optional<int64_t> next = nextInternalMs();
  // The front entry is the earliest because say() never lets due times decrease.
  if (!output_.empty() && (!next || output_.front().dueMs < *next)) next = output_.front().dueMs;
  return next;
}

std::vector<uint8_t> MeterModel::takeOutput(int64_t nowMs) {
  // Time-outs up to nowMs may add text that is itself due by now.
  advance(nowMs);
  std::vector<uint8_t> out;
  while (!output_.empty() && output_.front().dueMs <= nowMs) {
    out.insert(out.end(), output_.front().bytes.begin(), output_.front().bytes.end());
    output_.pop_front();
  }
  return out;
}

std::vector<std::string> MeterModel::takeLog() {
  std::vector<std::string> log;
  log.swap(log_);
  return log;
}

// ---- speaking ----

void MeterModel::say(int64_t atMs, const std::vector<uint8_t>& bytes) {
  // A silent meter still changes modes, stores files and logs; only its output is dropped.
  if (options_.silent || bytes.empty()) return;
  // Answers leave in the order they were made, however late each one is.
  const int64_t due = std::max(atMs + options_.delayMs, lastDueMs_);
  // For example, a "sync" at 1000 with syncMs 500 makes its prompt due at 1500; a key echoed at
  // 1200 is then held until 1500 as well.
  lastDueMs_ = due;
  output_.push_back({due, bytes});
}

void MeterModel::sayText(int64_t atMs, const std::string& text) {
  // Noise and text share one queue entry and so fall due together. Echoes and transfer bytes go
  // straight to say() and carry no noise.
  std::vector<uint8_t> bytes = randomBytes(options_.noiseBytes);
  bytes.insert(bytes.end(), text.begin(), text.end());
  say(atMs, bytes);
}

// Noise never holds a byte the editor treats as an answer by itself (transfer
// control bytes, '+'), so it garbles texts without faking acknowledgements.
std::vector<uint8_t> MeterModel::randomBytes(int count) {
  std::vector<uint8_t> bytes;
  while (static_cast<int>(bytes.size()) < count) {
    // Rejected draws do not count towards the total, so the result has exactly the requested
    // length. The same seed and the same order of calls give the same bytes.
    const auto b = static_cast<uint8_t>(random_() & 0xFF);
    if (b == xmodem::kSoh || b == xmodem::kEot || b == xmodem::kAck || b == xmodem::kNak ||
        b == xmodem::kCan || b == xmodem::kCrcStart || b == meter::kLoaderAck)
      continue;
    bytes.push_back(b);
  }
  return bytes;
}

// ---- input ----

void MeterModel::receive(const uint8_t* bytes, size_t n, int64_t nowMs) {
  // Deadlines come before input at the same instant: a byte arriving just as the reboot ends
  // reaches the console instead of being lost.
  advance(nowMs);
  size_t i = 0;
  while (i < n) {
    // The mode is read again for each step because a byte can change it. If "rx /flash/a" with its
    // CR shares a chunk with further bytes, those go to the receiver.
    switch (mode_) {
      case MeterMode::XmodemReceive: {
        std::vector<uint8_t> out;
        // The receiver reports how many bytes it took, and what is left after it finishes goes to
        // the shell. It must take at least one byte or finish, or this loop would not end.
        i += receiver_->receive(bytes + i, n - i, nowMs, out);
        say(nowMs, out);
        if (receiver_->finished()) finishReceive(nowMs);
        continue;
      }
      case MeterMode::Console: consoleByte(bytes[i], nowMs); break;
      case MeterMode::Shell: shellByte(bytes[i], nowMs); break;
      case MeterMode::PassThrough: passThrough_.push_back(bytes[i]); break;
      case MeterMode::LoaderPrompt:
      case MeterMode::LoaderImage: loaderByte(bytes[i], nowMs); break;
      case MeterMode::Rebooting:
      case MeterMode::LoaderFlashing: break;  // nobody listens
    }
    ++i;
  }
}

void MeterModel::consoleByte(uint8_t b, int64_t nowMs) {
  consoleTail_.push_back(static_cast<char>(b));
  // The tail survives between calls, so an escape code split over several reads still matches. A
  // code longer than 16 bytes could not match.
  if (consoleTail_.size() > 16) consoleTail_.erase(0, consoleTail_.size() - 16);
  auto endsWith = [this](const std::string& s) {
    return consoleTail_.size() >= s.size() &&
           consoleTail_.compare(consoleTail_.size() - s.size(), s.size(), s) == 0;
  };
  if (endsWith(meter::kShellEscape)) {
    consoleTail_.clear();
    commands_.push_back("+++TERMX");
    log_.push_back("root shell");
    enterShell(nowMs);
  } else if (endsWith(meter::kSlavePassThrough)) {
    consoleTail_.clear();
    commands_.push_back("+++AUX");
    // Only powerOnIntoLoader() leads out of this mode.
    mode_ = MeterMode::PassThrough;
    log_.push_back("line passed through to the slave bootloader");
  }
}

void MeterModel::enterShell(int64_t nowMs) {
  mode_ = MeterMode::Shell;
  line_.clear();
  lastWasCr_ = false;
  // The flood is queued first, so the prompt comes after it.
  if (options_.floodBytes > 0) say(nowMs, randomBytes(options_.floodBytes));
  sayText(nowMs, meter::kShellPrompt);
}

void MeterModel::shellByte(uint8_t b, int64_t nowMs) {
  // Without this, the LF would run an empty command and print a second prompt. The flag is a
  // member because CR and LF may arrive in separate calls.
  if (b == '\n' && lastWasCr_) {  // CR LF is one line end
    lastWasCr_ = false;
    return;
  }
  lastWasCr_ = b == '\r';
  if (b == '\r' || b == '\n') {
    if (options_.echo) say(nowMs, Bytes("\r\n"));
    std::string line;
    // line_ is emptied before the command runs, so the next line starts clean whatever mode the
    // command leaves behind.
    line.swap(line_);
    runCommand(line, nowMs);
  } else if (b == 0x08 || b == 0x7F) {
    // Backspace on an empty line echoes nothing, so it cannot rub out the prompt.
    if (!line_.empty()) {
      line_.pop_back();
      if (options_.echo) say(nowMs, Bytes("\b \b"));
    }
  } else if (b >= 0x20 && line_.size() < kMaxLine) {
    line_.push_back(static_cast<char>(b));
    if (options_.echo) say(nowMs, {b});
  }
  // other control bytes (stray transfer bytes, ...) are dropped unseen
}

void MeterModel::runCommand(const std::string& line, int64_t nowMs) {
  const std::vector<std::string> words = Words(line);
  if (words.empty()) {
    sayText(nowMs, meter::kShellPrompt);
    return;
  }
  // The recorded command has single spaces, however it was typed.
  std::string joined = words[0];
  for (size_t i = 1; i < words.size(); ++i) joined += " " + words[i];
  commands_.push_back(joined);
  log_.push_back("command: " + joined);

  const std::string& cmd = words[0];
  if (cmd == "+++TERMX") {
    sayText(nowMs, meter::kShellPrompt);
  } else if (cmd == "rx") {
    if (words.size() != 2) {
      sayText(nowMs, std::string("rx: usage: rx FILE\r\n") + meter::kShellPrompt);
    } else if (words[1].rfind(kFlashPrefix, 0) != 0 ||
               !isFlashName(words[1].substr(std::string(kFlashPrefix).size()))) {
      // "/flash/fw.bin" passes; "/etc/fw.bin" lacks the prefix and "/flash/sub/fw.bin" names a
      // folder, so both end here.
      sayText(nowMs, "rx: " + words[1] + ": Permission denied\r\n" + meter::kShellPrompt);
      log_.push_back("refused rx to " + words[1]);
    } else {
      startReceive(words[1], nowMs);
    }
  } else if (cmd == "sync") {
    // Only the prompt is late: the shell keeps reading meanwhile, and later answers queue up
    // behind it.
    sayText(nowMs + options_.syncMs, meter::kShellPrompt);
  } else if (cmd == "reboot") {
    sayText(nowMs, "The system is going down for reboot NOW!\r\n");
    mode_ = MeterMode::Rebooting;
    modeDeadlineMs_ = nowMs + options_.rebootMs;
  } else if (cmd == "exit") {
    mode_ = MeterMode::Console;
    consoleTail_.clear();
  } else {
    sayText(nowMs, "sh: " + cmd + ": not found\r\n" + meter::kShellPrompt);
  }
}

// ---- rx ----

void MeterModel::startReceive(const std::string& path, int64_t nowMs) {
  mode_ = MeterMode::XmodemReceive;
  receivePath_ = path;
  // A new receiver for each run starts its counts and data afresh.
  receiver_ = std::make_unique<XmodemReceiver>(options_.receiver);
  std::vector<uint8_t> out;
  receiver_->start(nowMs, out);
  say(nowMs, out);
}

void MeterModel::finishReceive(int64_t nowMs) {
  // Everything needed from the receiver is copied out before it is destroyed below.
  TransferRecord record;
  record.remotePath = receivePath_;
  record.outcome = receiver_->state();
  record.blocks = receiver_->blocksAccepted();
  record.duplicates = receiver_->duplicates();
  record.naks = receiver_->naksSent();
  record.bytes = receiver_->data().size();
  transfers_.push_back(record);
  log_.push_back("rx " + receivePath_ + ": " + xmodemStateName(record.outcome) + ", " +
                 std::to_string(record.bytes) + " bytes");
  // A broken transfer leaves no file behind, as the shell's rx does.
  if (record.outcome == XmodemReceiver::State::Complete) {
    files_[receivePath_] = receiver_->data();
    // runCommand() has checked the prefix, so cutting off its length leaves the bare file name.
    storeFile(receivePath_.substr(std::string(kFlashPrefix).size()), receiver_->data());
  }
  // The mode must change along with this, since XmodemReceive dereferences receiver_ without a
  // check.
  receiver_.reset();
  mode_ = MeterMode::Shell;
  line_.clear();
  lastWasCr_ = false;
  sayText(nowMs, meter::kShellPrompt);
}

void MeterModel::storeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  if (options_.flashDir.empty()) return;
  // Written aside and renamed, so the folder never shows half a file. The
  // aside file is made new (O_EXCL, never through a link someone planted)
  // under a name nobody can guess; rename replaces a link at `path` itself.
  const std::string path = options_.flashDir + "/" + name;
  std::string part = options_.flashDir + "/." + name + ".part-XXXXXX";
  // mkostemp fills in the X's in place, so `part` then holds the real name for the rename or
  // unlink.
  const int fd = mkostemp(part.data(), O_CLOEXEC);
  bool ok = fd >= 0;
  if (ok) {
    const uint8_t* p = bytes.data();
    size_t left = bytes.size();
    while (ok && left > 0) {
      const ssize_t n = ::write(fd, p, left);
      if (n < 0 && errno == EINTR) continue;
      // A write may take only part of the data, so the loop goes on from where it stopped.
      ok = n > 0;
      if (ok) {
        p += n;
        left -= static_cast<size_t>(n);
      }
    }
    // `ok` stands last here and for close, so both calls run even after a failed write. For the
    // rename it stands first, so a broken file never replaces a good one. mkostemp creates the
    // file readable by its owner only, hence the chmod.
    ok = fchmod(fd, 0644) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(part.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(part.c_str());
  }
  log_.push_back((ok ? "wrote " : "could not write ") + path);
}

// ---- loader ----

void MeterModel::powerOnIntoLoader(int64_t nowMs) {
  // Whatever was due earlier still happens in the old mode. A transfer still running after that is
  // dropped without a record, while output already queued is kept.
  advance(nowMs);
  receiver_.reset();
  mode_ = MeterMode::LoaderPrompt;
  loaderStartSeen_ = false;
  image_.clear();
  plusSent_ = 0;
  sayText(nowMs, std::string(meter::kLoaderPrompt) + "\r\n");
  modeDeadlineMs_ = nowMs + options_.flashPromptRepeatMs;
}

void MeterModel::loaderByte(uint8_t b, int64_t nowMs) {
  if (mode_ == MeterMode::LoaderPrompt) {
    if (b != meter::kLoaderStartByte) return;  // anything else is not for the loader
    loaderStartSeen_ = true;
    mode_ = MeterMode::LoaderImage;
    image_.clear();
    // The first data byte replaces this wait with the usually shorter silence limit.
    modeDeadlineMs_ = nowMs + options_.firstDataWaitMs;
    log_.push_back("loader start byte");
    return;
  }
  image_.push_back(b);
  // Every byte pushes the end back: with 1000 ms of silence allowed, a last byte at 4000 ends the
  // image at 5000.
  modeDeadlineMs_ = nowMs + options_.imageSilenceMs;
  // With plusEvery 1024, an image of 2500 bytes gets two answers, after bytes 1024 and 2048.
  if (options_.plusEvery > 0 && image_.size() % static_cast<size_t>(options_.plusEvery) == 0) {
    say(nowMs, {meter::kLoaderAck});
    ++plusSent_;
  }
  if (options_.imageSize > 0 && image_.size() >= options_.imageSize) endImage(nowMs);
}

void MeterModel::endImage(int64_t nowMs) {
  // With imageSize 0 any length is complete, even an empty image after a lone start byte.
  if (options_.imageSize > 0 && image_.size() < options_.imageSize) {
    // A short image is not flashed: the loader asks again.
    log_.push_back("image incomplete: " + std::to_string(image_.size()) + " of " +
                   std::to_string(options_.imageSize) + " bytes");
    mode_ = MeterMode::LoaderPrompt;
    sayText(nowMs, std::string(meter::kLoaderPrompt) + "\r\n");
    modeDeadlineMs_ = nowMs + options_.flashPromptRepeatMs;
    return;
  }
  log_.push_back("image complete: " + std::to_string(image_.size()) + " bytes");
  storeFile("firmware.bin", image_);
  mode_ = MeterMode::LoaderFlashing;
  modeDeadlineMs_ = nowMs + options_.flashingMs;
}

void MeterModel::greet(int64_t nowMs) {
  sayText(nowMs, std::string(kBootText) + meter::kGreeting + "\r\n");
  mode_ = MeterMode::Console;
  consoleTail_.clear();
  // Counts the greeting when it is queued; with a delay its bytes may still be waiting in output_.
  ++welcomes_;
  log_.push_back("greeting sent, back to the plain console");
}

}  // namespace quill::sim
