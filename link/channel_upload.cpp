#include "channel_upload.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "favourites_file.h"
#include "link_ui.h"
#include "meter_console.h"
#include "serial_link.h"
#include "xmodem_sender.h"

namespace quill {
namespace {

using namespace quill::meter;

enum class FileSent { Accepted, NotAccepted, NotOpened, Abandoned };

class Upload {
 public:
  Upload(SerialLink& link, LinkUi& ui, const UploadProgress& progress)
      : link_(link), ui_(ui), progress_(progress) {}

  UploadReport run(const ChannelTable& table, const std::string& workingFile,
                   const std::string& favouritesFile);

 private:
  FileSent sendFile(const std::string& path, const char* command, const std::string& what);
  // A lost port ends the upload at once; the link has already said why.
  bool lost() const { return link_.portLost(); }
  UploadReport end(std::string problem);
  void note(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
  }

  SerialLink& link_;
  LinkUi& ui_;
  const UploadProgress& progress_;
  std::string problem_;
};

UploadReport Upload::end(std::string problem) {
  note(std::move(problem));
  ui_.setStatus("");
  link_.ClosePort();
  return {problem_.empty(), problem_};
}

UploadReport Upload::run(const ChannelTable& table, const std::string& workingFile,
                         const std::string& favouritesFile) {
  if (!link_.isOpen()) {
    ui_.showMessage("ERROR", "Select the comport that the\r\nInstrument is connected to...");
    ui_.focusGrid();
    return {false, "no port is open"};
  }

  std::string why;
  if (!WriteFavouritesFile(favouritesFile, CountFavourites(table), &why))
    return {false, "cannot write " + favouritesFile + ": " + why};

  ui_.setStatus("Contacting Instrument.");
  link_.SendText(kShellEscape);
  if (!link_.WaitForText(kShellPrompt, 1000)) {
    if (lost()) return end("the port was lost");
    ui_.showMessage("ERROR", "No contact with instrument.");
    ui_.setStatus("");
    return {false, "no contact with the instrument"};
  }

  const std::string listStatus = "Sending channel list.";
  ui_.setStatus(listStatus);
  FileSent list = sendFile(workingFile, kReceiveListCommand, listStatus);
  if (list == FileSent::Abandoned) return end("the port was lost");
  if (list == FileSent::NotOpened) note("cannot open " + workingFile);
  if (list == FileSent::NotAccepted) note("the instrument did not accept the channel list");

  link_.Pause(500);
  link_.SendText(kLineEnd);
  link_.WaitForText(kShellPrompt, 1000);
  if (lost()) return end("the port was lost");

  const std::string favouritesStatus = "Update favourites.";
  ui_.setStatus(favouritesStatus);
  FileSent favourites = sendFile(favouritesFile, kReceiveFavouritesCommand, favouritesStatus);
  if (favourites == FileSent::Abandoned) return end("the port was lost");
  if (favourites == FileSent::NotOpened) note("cannot open " + favouritesFile);
  if (favourites == FileSent::NotAccepted) note("the instrument did not accept the favourites");

  link_.Pause(1000);
  link_.SendText(kLineEnd);
  link_.WaitForText(kShellPrompt, 1000);
  if (lost()) return end("the port was lost");

  link_.Pause(1000);
  link_.SendText(kSyncCommand);
  link_.WaitForText(kShellPrompt, 20000);
  if (lost()) return end("the port was lost");

  link_.Pause(1000);
  ui_.setStatus("Restarting instrument.");
  link_.SendText(kRebootCommand);
  if (!link_.WaitForText(kGreeting, 20000))
    return end(lost() ? "the port was lost" : "the instrument did not greet after its restart");
  return end("");
}

FileSent Upload::sendFile(const std::string& path, const char* command, const std::string& what) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return FileSent::NotOpened;
  struct Closer {
    FILE* f;
    ~Closer() { std::fclose(f); }
  } closer{file};

  long size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  std::rewind(file);
  if (size < 0) return FileSent::NotOpened;

  // The sender pads the last block itself; the spare 128 bytes are a margin.
  std::vector<uint8_t> data;
  try {
    if (static_cast<unsigned long>(size) > std::numeric_limits<int32_t>::max() - 128u)
      throw std::bad_alloc();
    data.assign(static_cast<size_t>(size) + 128, 0);
  } catch (const std::bad_alloc&) {
    ui_.showMessage("ERROR", "Not enough memory to send the file '" + path + "'.");
    note("not enough memory to send " + path);
    return FileSent::Abandoned;
  }
  size_t got = std::fread(data.data(), 1, static_cast<size_t>(size), file);
  (void)got;  // a short read sends zeros in place of what is missing, as before

  link_.SendText(command);
  XmodemSender::Progress onBlock;
  if (progress_) {
    const uint64_t total = static_cast<uint64_t>(size);
    onBlock = [this, &what, total](uint32_t acknowledged) {
      progress_(what, std::min<uint64_t>(static_cast<uint64_t>(acknowledged), total), total);
    };
  }
  int32_t result = XmodemSend(link_, data.data(), static_cast<int32_t>(size), onBlock);
  if (lost()) return FileSent::Abandoned;
  link_.SendText(kLineEnd);
  link_.WaitForText(kShellPrompt, 1000);
  if (lost()) return FileSent::Abandoned;
  return result >= 0 ? FileSent::Accepted : FileSent::NotAccepted;
}

}  // namespace

UploadReport SendChannelList(SerialLink& link, LinkUi& ui, const ChannelTable& table,
                             const std::string& workingFilePath,
                             const std::string& favouritesPath, const UploadProgress& progress) {
  return Upload(link, ui, progress).run(table, workingFilePath, favouritesPath);
}

}  // namespace quill
