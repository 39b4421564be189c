/*
 * Checks the text the terminal UI prints and the answers it takes, with memory streams in place of
 * a terminal. Each Terminal is given all its typed input in advance, and the tests compare what
 * written() returns with the expected screen text. The progress line is tested on its own as a
 * static function of bytes done, total bytes and seconds.
 */
#include "terminal_ui.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace quilltest {
namespace {

using namespace quill;
using namespace quill::cli;

// The terminal UI writing to and reading from memory instead of a terminal.
struct Terminal {
  explicit Terminal(const char* typed, bool yes = false)
      : out(open_memstream(&buffer, &size)),
        in(fmemopen(const_cast<char*>(typed), std::strlen(typed), "r")),
        ui("chosen.bin", yes, out, in) {}
  // The memory stream's buffer belongs to the caller, and may be freed only after fclose() has
  // finished with it.
  ~Terminal() {
    std::fclose(out);
    std::fclose(in);
    free(buffer);
  }
  std::string written() {
    // open_memstream() brings buffer and size up to date only on a flush or close.
    std::fflush(out);
    return std::string(buffer, size);
  }
  // Both must be declared before out: their initializers would otherwise run after
  // open_memstream() and wipe what it stored.
  char* buffer = nullptr;
  size_t size = 0;
  FILE* out;
  FILE* in;
  TerminalUi ui;
};

TEST(TerminalUi, ProgressLineShowsBytesPercentRateAndTimeLeft) {
  EXPECT_EQ(TerminalUi::progressLine(0, 1000, 0), "[------------------------------] 0%  0/1000 bytes");
  // 512 KiB in 4 s is 128 KiB/s, so the other 512 KiB need 4 s more; half of the 30 cells are
  // filled.
  EXPECT_EQ(TerminalUi::progressLine(512 * 1024, 1024 * 1024, 4.0),
            "[###############---------------] 50%  524288/1048576 bytes  128.0 KiB/s  0:04 left");
  EXPECT_EQ(TerminalUi::progressLine(2048, 2048, 1.0), "[##############################] 100%  2048/2048 bytes  2.0 KiB/s");
  EXPECT_EQ(TerminalUi::progressLine(300, 0, 0), "300 bytes");
  // Under a second of data the rate is noise: no rate, no time left yet.
  EXPECT_EQ(TerminalUi::progressLine(1000, 2000, 0.5), "[###############---------------] 50%  1000/2000 bytes");
}

TEST(TerminalUi, ConfirmationWaitsForEnterUnlessAssumed) {
  struct Case {
    const char* typed;
    bool yes;
    bool ok;
  };
  // An Enter confirms, end of input refuses, and with yes set no input is needed at all.
  for (const Case& c : {Case{"\n", false, true}, Case{"", false, false}, Case{"", true, true}}) {
    Terminal t(c.typed, c.yes);
    EXPECT_EQ(t.ui.askOkCancel("INFO", "1. Do this.\n2. Then that."), c.ok);
    // rfind() from position 0 tests only the beginning, as a prompt may follow the text.
    EXPECT_EQ(t.written().rfind("INFO:\n1. Do this.\n2. Then that.\n", 0), 0u);
  }
  // The tool's own words replace the window's.
  Terminal t("\n");
  t.ui.setConfirmationText("Remove a battery.");
  EXPECT_TRUE(t.ui.askOkCancel("INFO", "when you have closed this window"));
  EXPECT_EQ(t.written(), "Remove a battery.\nPress Enter to go on, or Ctrl-C to stop. ");
}

TEST(TerminalUi, MessagesAndStatusLinesArePlainLines) {
  Terminal t("");
  // Before the file is "chosen", the status line only asks for it.
  t.ui.setStatus("Select file to program...");
  EXPECT_EQ(t.ui.chooseOpenFile({}), "chosen.bin");
  t.ui.setQuiet(true);
  t.ui.showMessage("ERROR", "left to\r\nthe caller");
  t.ui.setQuiet(false);
  // Quiet mode keeps messages back instead of printing them, and reading them empties the list, as
  // the next line checks.
  EXPECT_EQ(t.ui.heldMessages(), std::vector<std::string>{"ERROR: left to\nthe caller"});
  EXPECT_TRUE(t.ui.heldMessages().empty());
  t.ui.showMessage("ERROR", "Select the comport that the\r\nInstrument is connected to...");
  t.ui.showMessage("", "ERROR, No commport.");
  // Of two status lines that differ only in the bytes left, just the first is printed; an empty
  // status prints nothing.
  t.ui.setStatus("Sending master firmware. 9468 bytes left.");
  t.ui.setStatus("Sending master firmware. 4734 bytes left.");  // the bar shows this already
  t.ui.setStatus("");
  t.ui.setStatus("Flashing the new firmware...");
  t.ui.showOutcome("Main firmware sent to the meter on COM1 (9468 bytes); the meter runs the new firmware.");
  EXPECT_EQ(t.written(),
            "ERROR: Select the comport that the\nInstrument is connected to...\n"
            "ERROR, No commport.\n"
            "Sending master firmware. 9468 bytes left.\n"
            "Flashing the new firmware...\n"
            "Main firmware sent to the meter on COM1 (9468 bytes); the meter runs the new firmware.\n");
  EXPECT_FALSE(t.ui.cancelRequested());
}

}  // namespace
}  // namespace quilltest
