#include "serial_trace.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "serial_trace_file.h"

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

SerialTrace::SerialTrace(std::FILE* out, bool owned, Clock clock)
    : out_(out), owned_(owned), clock_(clock ? std::move(clock) : Clock(steadyMs)), startMs_(clock_()) {
  const std::time_t now = std::time(nullptr);
  char when[32] = "";
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", std::gmtime(&now));
  std::fprintf(out_, "# serial trace, started %s; time in seconds from then\n", when);
  std::fflush(out_);
}

SerialTrace::~SerialTrace() {
  writePending();
  if (owned_) std::fclose(out_);
  else std::fflush(out_);
}

void SerialTrace::stamp(int64_t ms) {
  std::fprintf(out_, "%6lld.%03lld ", static_cast<long long>(ms / 1000), static_cast<long long>(ms % 1000));
}

void SerialTrace::note(const std::string& what) {
  writePending();
  stamp(clock_() - startMs_);
  std::fprintf(out_, "%s\n", what.c_str());
  std::fflush(out_);
}

void SerialTrace::bytes(bool sent, const uint8_t* data, size_t count) {
  const int64_t ms = clock_() - startMs_;
  if (!pending_.empty() && (sent != pendingSent_ || ms != pendingMs_)) writePending();
  pendingSent_ = sent;
  pendingMs_ = ms;
  for (size_t i = 0; i < count; ++i) {
    pending_.push_back(static_cast<char>(data[i]));
    if (pending_.size() == kBytesPerLine) writePending();
  }
  std::fflush(out_);
}

void SerialTrace::writePending() {
  if (pending_.empty()) return;
  static const char kDigits[] = "0123456789abcdef";
  std::string hex, text;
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

SerialTrace* processSerialTrace() {
  static bool asked = false;
  if (!asked && !processTrace()) {
    asked = true;
    const char* path = std::getenv("QUILL_TRACE");
    std::string why;
    if (path && *path && !startProcessSerialTrace(path, &why))
      std::fprintf(stderr, "QUILL_TRACE: cannot write %s: %s\n", path, why.c_str());
  }
  return processTrace().get();
}

bool startProcessSerialTrace(const std::string& path, std::string* error, SerialTrace::Clock clock) {
  std::FILE* out = openTraceFile(path, error);
  if (!out) return false;
  processTrace() = std::make_unique<SerialTrace>(out, true, std::move(clock));
  return true;
}

void stopProcessSerialTrace() { processTrace().reset(); }

void traceNote(const std::string& what) {
  if (SerialTrace* trace = processSerialTrace()) trace->note(what);
}

}  // namespace quill
