#include "channel_table.h"
#include "commands.h"
#include "list_reader.h"
#include "text_export.h"

namespace quill::cli {

int cmdExport(const Args& args) {
  if (args.size() != 2) return kExitUsage;
  ChannelTable table;
  LoadResult load = loadList(args[0], table);
  if (!load.opened) return fileError(args[0], load.reason);
  FileResult written = writeTextExport(args[1], table);
  if (!written.ok) return fileError(args[1], written.reason);
  return kExitOk;
}

}  // namespace quill::cli
