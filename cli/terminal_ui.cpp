/*
 * Turns the link's user-interface calls into lines of text and one progress bar redrawn in place.
 * Messages that are not held back, status lines and outcomes go through print, which first closes
 * an open bar line. progressBegin sets the total, start time and last tenth that progressUpdate
 * works from, so it has to come first. The constructor starts catching the interrupt and the
 * destructor releases it; askOkCancel and cancelRequested look at it in between.
 */
#include "terminal_ui.h"

#include <unistd.h>

#include <cstring>

#include "interrupt.h"

namespace quill::cli {
namespace {

// The message boxes' CR LF as plain line ends.
std::string plainLines(const std::string& text) {
  std::string out;
  // Only a CR directly before LF is dropped; a lone CR stays in the text.
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

std::string minutesSeconds(double seconds) {
  // Adding a half rounds to the nearest second: 89.6 becomes 90, shown as 1:30.
  long s = static_cast<long>(seconds + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
  return text;
}

}  // namespace

TerminalUi::TerminalUi(std::optional<std::string> chosenFile, bool assumeYes, std::FILE* out, std::FILE* in)
    : chosenFile_(std::move(chosenFile)),
      choicePending_(chosenFile_.has_value()),
      assumeYes_(assumeYes),
      out_(out),
      in_(in),
      isTerminal_(isatty(fileno(out)) == 1) {
  catchInterrupt();
}

TerminalUi::~TerminalUi() {
  endBarLine();
  releaseInterrupt();
}

void TerminalUi::print(const std::string& text) {
  endBarLine();
  std::fputs(text.c_str(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

void TerminalUi::endBarLine() {
  // Off a terminal each report already ended its own line, so only a drawn bar needs the newline.
  if (barShown_ && isTerminal_) std::fputc('\n', out_);
  barShown_ = false;
}

void TerminalUi::showMessage(const Message& captionText, const Message& boxText) {
  const std::string caption = captionText.english(), text = boxText.english();
  if (quiet_) {
    held_.push_back(caption.empty() ? plainLines(text) : caption + ": " + plainLines(text));
    return;
  }
  print(caption.empty() ? plainLines(text) : caption + ": " + plainLines(text));
}

bool TerminalUi::askOkCancel(const Message& captionText, const Message& questionText) {
  const std::string caption = captionText.english(), text = questionText.english();
  // The question is printed even when --yes answers it, so the output shows what was agreed to.
  print(confirmation_.empty() ? caption + ":\n" + plainLines(text) : confirmation_);
  if (assumeYes_) return true;
  std::fputs("Press Enter to go on, or Ctrl-C to stop. ", out_);
  std::fflush(out_);
  char line[256];
  // End of input counts as a refusal, and so does an interrupt noted while waiting, even if a line
  // was read.
  bool answered = std::fgets(line, sizeof line, in_) != nullptr && !interruptRequested();
  if (!answered) std::fputc('\n', out_);
  return answered;
}

// Status lines that differ only in their numbers ("... 9468 bytes left.")
// would repeat what the progress bar shows: only a new kind of line is printed.
void TerminalUi::setStatus(const Message& statusText) {
  const std::string text = statusText.english();
  // Each run of digits shrinks to one '#', so "9468 bytes left" and "12 bytes left" share the
  // shape "# bytes left".
  std::string shape;
  for (char c : text)
    if (!(c >= '0' && c <= '9') || shape.empty() || shape.back() != '#') shape += (c >= '0' && c <= '9') ? '#' : c;
  // A line skipped while the choice is pending is not remembered, so the same text can still be
  // printed later.
  if (text.empty() || shape == lastStatusShape_ || choicePending_) return;
  lastStatusShape_ = shape;
  print(text);
}

std::optional<std::string> TerminalUi::chooseOpenFile(const OpenFileRequest&) {
  // From here on setStatus prints.
  choicePending_ = false;
  return chosenFile_;
}

void TerminalUi::progressBegin(const Message& titleText, uint64_t total) {
  const std::string title = titleText.english();
  endBarLine();
  total_ = total;
  // No real tenth is -1, so the first report off a terminal is printed even at 0.
  lastTenth_ = -1;
  started_ = std::chrono::steady_clock::now();
  // An operation that opens a bar per file names itself once.
  if (!title.empty() && title != lastTitle_) print(title);
  lastTitle_ = title;
}

std::string TerminalUi::progressLine(uint64_t done, uint64_t total, double seconds) {
  constexpr int kWidth = 30;
  std::string line;
  if (total > 0) {
    // Whole-number division rounds down: 50 of 200 bytes fills 7 of 30 places and shows 25%. The
    // cap keeps the count of dashes from going negative.
    int filled = static_cast<int>(done >= total ? kWidth : done * kWidth / total);
    line = "[" + std::string(filled, '#') + std::string(kWidth - filled, '-') + "] ";
    line += std::to_string(done * 100 / total) + "%  " + std::to_string(done) + "/" + std::to_string(total) +
            " bytes";
  } else {
    line = std::to_string(done) + " bytes";
  }
  // With 2048 of 4096 bytes done in 2 seconds, the rate is 1.0 KiB/s and 0:02 is left. Requiring
  // done above 0 also keeps the rate from being a zero divisor.
  if (seconds >= 1 && done > 0) {
    double rate = static_cast<double>(done) / seconds;
    char text[32];
    std::snprintf(text, sizeof text, "  %.1f KiB/s", rate / 1024);
    line += text;
    if (total > done) line += "  " + minutesSeconds(static_cast<double>(total - done) / rate) + " left";
  }
  return line;
}

void TerminalUi::progressUpdate(const Progress& progress) {
  const uint64_t done = progress.done;
  // Without a size there is nothing to draw; the status lines say what runs.
  if (total_ == 0) return;
  // The rate counts from the last report of nothing done, not from waits before it.
  if (done == 0) started_ = std::chrono::steady_clock::now();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  std::string line = progressLine(done, total_, seconds);
  if (isTerminal_) {
    // The carriage return goes back to the line's start, and the escape sequence clears what a
    // longer earlier bar left behind.
    std::fprintf(out_, "\r%s\033[K", line.c_str());
    barShown_ = true;
  } else {
    int tenth = total_ > 0 ? static_cast<int>(done * 10 / total_) : 0;
    if (tenth == lastTenth_) return;
    lastTenth_ = tenth;
    std::fprintf(out_, "%s\n", line.c_str());
  }
  std::fflush(out_);
}

void TerminalUi::progressEnd() { endBarLine(); }

bool TerminalUi::cancelRequested() const { return interruptRequested(); }

void TerminalUi::showOutcome(const Message& text) { print(text.english()); }

}  // namespace quill::cli
