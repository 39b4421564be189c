/*
 * Turns link events and raw bytes into time-stamped text lines in a stdio file. Bytes gather in
 * pending_ until the line is full, the direction or the millisecond changes, a note comes or the
 * trace ends. The first failure is kept in failure_, and writing() then turns further output away.
 * One static pointer holds the process's trace; while it is null, traceNote() does nothing.
 */
#include "serial_trace.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace quill {
namespace {

int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<SerialTrace>& processTrace() {
  static std::unique_ptr<SerialTrace> trace;
  return trace;
}

}  // namespace

// startMs_ is initialised by calling clock_, so clock_ must stay declared before it in the class.
// The heading takes its date from the wall clock, while the stamps count on clock_, by default a
// steady one that a change of the system time does not move.
SerialTrace::SerialTrace(std::FILE* out, bool owned, Clock clock)
    : out_(out), owned_(owned), clock_(clock ? std::move(clock) : Clock(steadyMs)), startMs_(clock_()) {
  const std::time_t now = std::time(nullptr);
  char when[32] = "";
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", std::gmtime(&now));
  std::fprintf(out_, "%.*s%s%.*s\n", static_cast<int>(kTraceFirstLineStart.size()), kTraceFirstLineStart.data(), when,
               static_cast<int>(kTraceFirstLineEnd.size()), kTraceFirstLineEnd.data());
  flush();
}

SerialTrace::~SerialTrace() { finish(); }

std::string SerialTrace::finish() {
  // The destructor calls this again after an explicit finish(), and out_ must not be closed twice.
  // finished_ is set after the last writes because writing() is false from then on.
  if (finished_) return failure_;
  writePending();
  flush();
  finished_ = true;
  errno = 0;
  if (owned_ && std::fclose(out_) != 0 && failure_.empty()) failure_ = std::strerror(errno ? errno : EIO);
  return failure_;
}

// stdio tells of a failed write only at the flush.
void SerialTrace::flush() {
  if (!writing()) return;
  // Cleared because ferror() may report an earlier write whose errno is long gone; EIO then stands
  // in.
  errno = 0;
  if (std::fflush(out_) != 0 || std::ferror(out_)) failure_ = std::strerror(errno ? errno : EIO);
}

void SerialTrace::stamp(int64_t ms) {
  std::fprintf(out_, "%6lld.%03lld ", static_cast<long long>(ms / 1000), static_cast<long long>(ms % 1000));
}

void SerialTrace::note(const std::string& what) {
  if (!writing()) return;
  writePending();
  stamp(clock_() - startMs_);
  std::fprintf(out_, "%s\n", what.c_str());
  flush();
}

void SerialTrace::bytes(bool sent, const uint8_t* data, size_t count) {
  if (!writing()) return;
  const int64_t ms = clock_() - startMs_;
  if (!pending_.empty() && (sent != pendingSent_ || ms != pendingMs_)) writePending();
  pendingSent_ = sent;
  pendingMs_ = ms;
  for (size_t i = 0; i < count; ++i) {
    pending_.push_back(static_cast<char>(data[i]));
    if (pending_.size() == kBytesPerLine) writePending();
  }
  flush();
}

void SerialTrace::writePending() {
  if (pending_.empty() || !writing()) return;
  static const char kDigits[] = "0123456789abcdef";
  std::string hex, text;
  // Runs over all 16 cells, not just the filled ones: 4 bytes give 4 cells of hex and 12 of
  // blanks, so the text column keeps its place.
  for (size_t i = 0; i < kBytesPerLine; ++i) {
    if (i < pending_.size()) {
      const auto b = static_cast<uint8_t>(pending_[i]);
      hex += kDigits[b >> 4];
      hex += kDigits[b & 15];
      text += b >= 0x20 && b < 0x7f ? static_cast<char>(b) : '.';
    } else {
      hex += "  ";
    }
    hex += ' ';
  }
  stamp(pendingMs_);
  std::fprintf(out_, "%c %s|%s|\n", pendingSent_ ? '>' : '<', hex.c_str(), text.c_str());
  pending_.clear();
}

bool beginsAsSerialTrace(std::string_view head) {
  if (head.substr(0, kTraceFirstLineStart.size()) != kTraceFirstLineStart) return false;
  // The heading takes 24 + 23 + 27 characters and a newline, 75 in all, so the 128 bytes
  // openTraceFile() reads hold it whole. A head without a newline is refused.
  const size_t end = head.find('\n');
  if (end == std::string_view::npos) return false;
  const std::string_view line = head.substr(0, end);
  return line.size() >= kTraceFirstLineEnd.size() &&
         line.substr(line.size() - kTraceFirstLineEnd.size()) == kTraceFirstLineEnd;
}

SerialTrace* processSerialTrace() { return processTrace().get(); }

std::string traceFileFromEnvironment() {
  const char* path = std::getenv("QUILL_TRACE");
  return path ? path : "";
}

bool startProcessSerialTrace(const std::string& path, const std::vector<TraceExclusion>& exclusions,
                             std::string* error, SerialTrace::Clock clock) {
  std::FILE* out = openTraceFile(path, exclusions, error);
  if (!out) return false;
  // A trace already running is replaced: its destructor finishes it, and a failure it had is not
  // reported.
  processTrace() = std::make_unique<SerialTrace>(out, true, std::move(clock));
  return true;
}

std::string stopProcessSerialTrace() {
  if (!processTrace()) return {};
  const std::string failure = processTrace()->finish();
  processTrace().reset();
  return failure.empty() ? failure : "the trace is incomplete: " + failure;
}

void traceNote(const std::string& what) {
  if (SerialTrace* trace = processSerialTrace()) trace->note(what);
}

}  // namespace quill
