/*
 * Turns the command line into the settings for the simulator and its meter model. Plain switches
 * and numeric options are looked up in two tables that write straight into the result, while the
 * paths and the two "--no-" switches are handled by hand. Arguments are taken from left to right,
 * so a later one overrides an earlier one, and the first bad argument ends parsing with a message
 * in *error and no result.
 */
#include "sim_options.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>

namespace quill::sim {

// The defaults in brackets are typed by hand and must be kept in step with MeterOptions and
// kDefaultFlashRepeatMs.
const char* const kSimUsage =
    "usage: quill-sim [--link PATH] [--flash DIR] [options]\n"
    "Opens a pseudo-terminal, prints its device path and answers like the meter.\n"
    "  --link PATH            also reach the device through the symlink PATH\n"
    "  --flash DIR            folder that stands for /flash (received files, firmware.bin)\n"
    "  --version              print the version\n"
    "  --loader               power on into the main firmware loader (\"Flash?\")\n"
    "  --exit-after-welcome   end once \"Welcome\" has been sent and read\n"
    "  --verbose              report what the meter does on stderr\n"
    "  --baud-pace            send at most 11520 bytes per second\n"
    "timing:\n"
    "  --reboot-ms MS         reboot to greeting (2000)\n"
    "  --sync-ms MS           sync to prompt (0)\n"
    "  --rx-retry-ms MS       repeat of the receiver's start byte (3000)\n"
    "  --flash-repeat-ms MS   repeat \"Flash?\" until the start byte (1000; 0: once)\n"
    "  --image-size N         the image ends after N bytes (0: after silence)\n"
    "  --image-silence-ms MS  silence that ends the image (1000)\n"
    "  --flashing-ms MS       image end to greeting (2000)\n"
    "  --plus-every N         one '+' per N image bytes (1024)\n"
    "misbehaviour:\n"
    "  --silent               never answer\n"
    "  --delay MS             answer MS late\n"
    "  --no-echo              the shell does not echo\n"
    "  --nak-mode             receiver asks for checksum blocks (NAK) instead of CRC\n"
    "  --cancel-after-blocks N  cancel each transfer after N blocks (CAN CAN)\n"
    "  --noise N              N random bytes before every text\n"
    "  --flood N              N random bytes on entering the shell\n"
    "  --no-plus              the loader never answers '+'\n"
    "  --seed S               seed of the random bytes (1)\n";

namespace {

// Accepts a decimal number only if the text ends with it and it lies within min and max, both
// included: "12ms" fails because parsing stops at the "m". *out is left alone on failure.
bool toNumber(const std::string& text, long long min, long long max, long long* out) {
  // strtoll would read an empty text as 0 without an error.
  if (text.empty()) return false;
  // strtoll sets errno when the value overflows but never clears it, so an old error would look
  // like a new one.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < min || v > max) return false;
  *out = v;
  return true;
}

}  // namespace

std::optional<SimProgramOptions> parseSimArgs(const std::vector<std::string>& args,
                                              std::string* error) {
  SimProgramOptions o;
  MeterOptions& m = o.meter;
  // MeterOptions itself defaults to 0, a single "Flash?"; the program starts from its own repeat
  // time, and --flash-repeat-ms 0 brings the single prompt back.
  m.flashPromptRepeatMs = kDefaultFlashRepeatMs;
  // These pointers, like the setters below, refer into the local `o`, so it must stay in place
  // until parsing is done.
  const std::map<std::string, bool*> flags = {
      {"--loader", &m.startInLoader}, {"--exit-after-welcome", &o.exitAfterWelcome},
      {"--verbose", &o.verbose},      {"--baud-pace", &o.baudPace},
      {"--silent", &m.silent},        {"--nak-mode", &m.receiver.checksumMode},
      {"--help", &o.help},            {"--version", &o.version},
  };
  using Setter = std::function<void(long long)>;
  struct Number {
    long long min, max;
    Setter set;
  };
  // About 34 years in milliseconds, small enough that adding it to the running time cannot
  // overflow 64 bits.
  constexpr long long kMs = 1LL << 40;  // far beyond any useful time
  // Fits in an int, so the casts in the setters lose nothing.
  constexpr long long kCount = 100000000;
  // The minimum is 1 where a zero wait would make no sense, and 0 where zero means at once, off or
  // unlimited. The seed's upper limit is the largest 32-bit value.
  const std::map<std::string, Number> numbers = {
      {"--reboot-ms", {0, kMs, [&](long long v) { m.rebootMs = v; }}},
      {"--sync-ms", {0, kMs, [&](long long v) { m.syncMs = v; }}},
      {"--rx-retry-ms", {1, kMs, [&](long long v) { m.receiver.startRepeatMs = v; }}},
      {"--flash-repeat-ms", {0, kMs, [&](long long v) { m.flashPromptRepeatMs = v; }}},
      {"--image-size", {0, kCount, [&](long long v) { m.imageSize = static_cast<size_t>(v); }}},
      {"--image-silence-ms", {1, kMs, [&](long long v) { m.imageSilenceMs = v; }}},
      {"--flashing-ms", {0, kMs, [&](long long v) { m.flashingMs = v; }}},
      {"--plus-every", {0, kCount, [&](long long v) { m.plusEvery = static_cast<int>(v); }}},
      {"--delay", {0, kMs, [&](long long v) { m.delayMs = v; }}},
      {"--cancel-after-blocks",
       {0, kCount, [&](long long v) { m.receiver.cancelAfterBlocks = static_cast<int>(v); }}},
      {"--noise", {0, kCount, [&](long long v) { m.noiseBytes = static_cast<int>(v); }}},
      {"--flood", {0, kCount, [&](long long v) { m.floodBytes = static_cast<int>(v); }}},
      {"--seed", {0, 0xFFFFFFFFLL, [&](long long v) { m.seed = static_cast<uint32_t>(v); }}},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (auto f = flags.find(a); f != flags.end()) {
      *f->second = true;
    } else if (a == "--no-echo") {
      m.echo = false;
    } else if (a == "--no-plus") {
      // Same as --plus-every 0, and order matters: "--no-plus --plus-every 512" ends with 512, the
      // reverse with 0.
      m.plusEvery = 0;
    } else if (a == "--link" || a == "--flash") {
      // An empty path is refused because an empty string in the options means that none was given.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        *error = a + " needs a path";
        return std::nullopt;
      }
      (a == "--link" ? o.linkPath : m.flashDir) = args[++i];
    } else if (auto n = numbers.find(a); n != numbers.end()) {
      long long v = 0;
      const Number& number = n->second;
      // The check for a following argument must come first, as args[i + 1] would otherwise run
      // past the end.
      if (i + 1 >= args.size() || !toNumber(args[i + 1], number.min, number.max, &v)) {
        *error = a + " needs a whole number from " + std::to_string(number.min) + " to " +
                 std::to_string(number.max);
        return std::nullopt;
      }
      number.set(v);
      // Skips the value, which would otherwise be read as an argument of its own.
      ++i;
    } else {
      *error = "unknown argument: " + a;
      return std::nullopt;
    }
  }
  // --help and --version are only recorded here, so a bad argument next to them still fails.
  return o;
}

}  // namespace quill::sim
