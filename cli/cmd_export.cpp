#include "channel_table.h"
#include "commands.h"
#include "list_reader.h"
#include "text_export.h"

namespace quill::cli {

int cmdExport(const Args& args) {
  std::string bytes;
  if (!readInput(args[0], bytes)) return kExitFile;
  ChannelTable table;
  const LoadResult load = loadListFromBytes(bytes, table);
  if (const int status = writeOutput(args[1], exportText(table))) return status;
  // Written, but without the entries the table has no memory for.
  return reportLeftOutEntries(args[0], load);
}

}  // namespace quill::cli
