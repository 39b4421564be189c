// quill-list upload PORT FILE: sends FILE to the meter as the editor sends its
// working file, with the favourites counted from the list in FILE.
#include <cstdio>

#include "channel_table.h"
#include "channel_upload.h"
#include "commands.h"
#include "favourites_file.h"
#include "list_reader.h"
#include "real_time_event_host.h"
#include "serial_link.h"
#include "terminal_ui.h"

namespace quill::cli {

int cmdUpload(const Args& args) {
  if (args.size() != 2) return kExitUsage;
  const std::string& port = args[0];
  const std::string& file = args[1];

  ChannelTable table;
  LoadResult loaded = loadList(file, table);
  if (!loaded.opened) return fileError(file, loaded.reason);

  RealTimeEventHost host;
  TerminalUi ui(std::nullopt, true);
  SerialLink link(host, ui);
  link.OpenPort(port);
  UploadReport report = SendChannelList(link, ui, table, file, "favourites.lst");
  if (!report.ok) {
    std::fprintf(stderr, "quill-list: upload to %s failed: %s\n", port.c_str(), report.problem.c_str());
    return report.fileProblem ? kExitFile : kExitFailed;
  }
  std::fprintf(stderr, "quill-list: channel list (%d entries in use) and favourites sent to %s; the instrument restarted\n",
               table.entriesInUseCount(), port.c_str());
  return kExitOk;
}

}  // namespace quill::cli
