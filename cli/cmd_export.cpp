#include "channel_table.h"
#include "commands.h"
#include "list_reader.h"
#include "text_export.h"

namespace quill::cli {

int cmdExport(const Args& args) {
  std::string bytes;
  if (!readInput(args[0], bytes)) return kExitFile;
  ChannelTable table;
  loadListFromBytes(bytes, table);
  return writeOutput(args[1], exportText(table));
}

}  // namespace quill::cli
