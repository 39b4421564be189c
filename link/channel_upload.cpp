#include "channel_upload.h"

#include <algorithm>

#include "channel_table.h"
#include "favourites_file.h"
#include "file_io.h"
#include "link_ui.h"
#include "meter_console.h"
#include "serial_link.h"
#include "xmodem_sender.h"

namespace quill {
namespace {

using namespace quill::meter;

enum class FileSent { Accepted, NotAccepted, NotRead, Abandoned };

class Upload : MeterOperation {
 public:
  using MeterOperation::MeterOperation;

  UploadReport run(const ChannelTable& table, const std::string& workingFile,
                   const std::string& favouritesFile);

 private:
  FileSent sendFile(const std::string& path, const char* command, const std::string& step);
  // The step in the status line and in the progress window; false when the
  // upload is to stop instead (a new window state would hide a Cancel).
  bool step(const std::string& text, uint64_t total = 0);
  // A lost port or Cancel ends the upload at once; the link has already said
  // why it lost the port.
  bool stopped() const { return !interruption().empty(); }
  UploadReport end(std::string problem);
  void note(std::string problem, bool fileProblem = false) {
    if (problem_.empty()) problem_ = std::move(problem);
    fileProblem_ = fileProblem_ || fileProblem;
  }

  std::string problem_;
  bool fileProblem_ = false;
};

bool Upload::step(const std::string& text, uint64_t total) {
  ui_.setStatus(text);
  if (watch_ && stopped()) return false;
  showProgress(kUploadProgressTitle, total);
  ui_.progressUpdate({text, 0, total});
  return true;
}

UploadReport Upload::end(std::string problem) {
  note(std::move(problem));
  return finish({problem_.empty(), problem_, fileProblem_}, "", false);
}

UploadReport Upload::run(const ChannelTable& table, const std::string& workingFile,
                         const std::string& favouritesFile) {
  if (!link_.isOpen()) {
    ui_.showMessage("ERROR", "Select the comport that the\r\nInstrument is connected to...");
    ui_.focusGrid();
    return {false, kNoPortProblem};
  }

  std::string why;
  if (!WriteFavouritesFile(favouritesFile, table.entriesInUseCount(), &why))
    return {false, "cannot write " + favouritesFile + ": " + why, true};

  step(kContactingText);
  watchCancel();
  if (std::string problem; !contactMeter(&problem)) {
    // No answer leaves the port open for another try.
    if (problem != kNoContactProblem) return end(problem);
    ui_.setStatus("");
    return {false, problem};
  }

  FileSent list = sendFile(workingFile, kReceiveListCommand, "Sending channel list.");
  if (list == FileSent::Abandoned) return end(interruption());
  if (list == FileSent::NotAccepted) note("the instrument did not accept the channel list");

  link_.Pause(500);
  link_.SendText(kLineEnd);
  link_.WaitForText(kShellPrompt, 1000);
  if (stopped()) return end(interruption());

  FileSent favourites = sendFile(favouritesFile, kReceiveFavouritesCommand, "Update favourites.");
  if (favourites == FileSent::Abandoned) return end(interruption());
  if (favourites == FileSent::NotAccepted) note("the instrument did not accept the favourites");

  link_.Pause(1000);
  link_.SendText(kLineEnd);
  link_.WaitForText(kShellPrompt, 1000);
  if (stopped()) return end(interruption());

  link_.Pause(1000);
  link_.SendText(kSyncCommand);
  link_.WaitForText(kShellPrompt, 20000);
  if (stopped()) return end(interruption());

  link_.Pause(1000);
  if (!step("Restarting instrument.")) return end(interruption());
  link_.SendText(kRebootCommand);
  if (!link_.WaitForText(kGreeting, 20000))
    return end(stopped() ? interruption() : "the instrument did not greet after its restart");
  return end("");
}

FileSent Upload::sendFile(const std::string& path, const char* command, const std::string& stepText) {
  // Read whole and only if it is a regular file of sane size: a FIFO or a
  // device in its place must neither hang the upload nor fill the memory.
  std::string data;
  const FileResult read = readWholeFile(path, data);
  if (stopped()) return FileSent::Abandoned;
  if (!read.ok) {
    ui_.setStatus(stepText);
    note("cannot read " + path + ": " + read.reason, true);
    return FileSent::NotRead;
  }
  const uint64_t total = data.size();
  if (!step(stepText, total)) return FileSent::Abandoned;

  link_.SendText(command);
  auto onBlock = [this, &stepText, total](uint32_t acknowledged) {
    const uint64_t done = std::min<uint64_t>(acknowledged, total);
    ui_.progressUpdate({stepText, done, total});
  };
  const int32_t result = XmodemSend(link_, reinterpret_cast<const uint8_t*>(data.data()),
                                    static_cast<int32_t>(data.size()), onBlock,
                                    [this] { return watch_->cancelled(); });
  if (stopped()) return FileSent::Abandoned;
  link_.SendText(kLineEnd);
  link_.WaitForText(kShellPrompt, 1000);
  if (stopped()) return FileSent::Abandoned;
  return result >= 0 ? FileSent::Accepted : FileSent::NotAccepted;
}

}  // namespace

UploadReport SendChannelList(SerialLink& link, LinkUi& ui, const ChannelTable& table,
                             const std::string& workingFilePath, const std::string& favouritesPath) {
  return Upload(link, ui).run(table, workingFilePath, favouritesPath);
}

}  // namespace quill
