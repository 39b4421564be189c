// quill-list upload [--force] PORT FILE: sends FILE to the meter as the editor
// sends its working file, with the favourites counted from the list in FILE.
// A list with findings is refused unless --force is given.
#include <cstdio>

#include "channel_table.h"
#include "channel_upload.h"
#include "commands.h"
#include "favourites_file.h"
#include "file_io.h"
#include "list_check.h"
#include "list_reader.h"
#include "meter_console.h"
#include "port_check.h"
#include "real_time_event_host.h"
#include "scratch_folder.h"
#include "port_names.h"
#include "port_settings_file.h"
#include "serial_link.h"
#include "terminal_ui.h"

namespace quill::cli {

namespace {

// "rx /flash/tuning.csv\r" → "/flash/tuning.csv"
std::string remotePath(const char* receiveCommand) {
  std::string path(receiveCommand);
  path.erase(0, path.find(' ') + 1);
  while (!path.empty() && (path.back() == '\r' || path.back() == '\n')) path.pop_back();
  return path;
}

}  // namespace

int cmdUpload(const Args& args) {
  const std::string& port = args[0];
  const std::string& file = args[1];
  const std::string problem = portProblem(port);
  if (!problem.empty()) return usageError("upload", problem);

  std::string bytes;
  if (!readInput(file, bytes)) return kExitFile;
  const std::string shown = file == kStandardStream ? "standard input" : file;
  // What the editor asks about before it sends, the tool refuses unless told.
  const ListCheck check = checkListBytes(bytes);
  if (!check.clean() && !args.has("--force")) {
    for (const ListFinding& f : check.findings)
      std::fprintf(stderr, "quill-list: upload: %s: %s\n", shown.c_str(), describeFinding(f).c_str());
    std::fprintf(stderr, "quill-list: upload: %s is not sent (--force sends it anyway)\n", shown.c_str());
    return kExitFindings;
  }
  ChannelTable table;
  loadListFromBytes(bytes, table);

  ScratchFolder scratch;
  if (!scratch.made()) return fileError("temporary folder", scratch.error());
  const std::string listCopy = scratch.file("list.lst");
  const FileResult copied = replaceFileContents(listCopy, bytes);
  if (!copied.ok) return fileError(listCopy, copied.reason);

  RealTimeEventHost host;
  TerminalUi ui(std::nullopt, true);
  SerialLink link(host, ui);
  loadPortChoices();  // COMn as chosen in the editor's "Serial ports…"
  if (const int status = openPort(link, ui, "upload", port)) return status;
  // A COMn with no device chosen falls back to the system's port, which may be
  // a console: say which device is about to be used before anything goes out.
  std::fprintf(stderr, "quill-list: upload: using %s\n", portDescription(port).c_str());
  UploadReport report = SendChannelList(link, ui, listCopy, scratch.file("favourites.lst"));
  if (!report.ok) {
    std::fprintf(stderr, "quill-list: upload to %s failed: %s\n", portName(port).c_str(),
                 report.problem.c_str());
    return report.fileProblem ? kExitFile : kExitFailed;
  }
  std::fprintf(stderr,
               "quill-list: %s sent to %s: the list (%d entries in use) as %s, the favourites as %s; "
               "the meter restarted\n",
               shown.c_str(), portName(port).c_str(), table.entriesInUseCount(),
               remotePath(meter::kReceiveListCommand).c_str(), remotePath(meter::kReceiveFavouritesCommand).c_str());
  return kExitOk;
}

}  // namespace quill::cli
