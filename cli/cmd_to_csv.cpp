#include "channel_table.h"
#include "commands.h"
#include "csv_list.h"
#include "file_io.h"
#include "list_reader.h"

namespace quill::cli {

int cmdToCsv(const Args& args) {
  if (args.size() != 2) return kExitUsage;
  ChannelTable table;
  LoadResult load = loadList(args[0], table);
  if (!load.opened) return fileError(args[0], load.reason);
  FileResult written = replaceFileContents(args[1], exportCsv(table));
  if (!written.ok) return fileError(args[1], written.reason);
  return kExitOk;
}

}  // namespace quill::cli
