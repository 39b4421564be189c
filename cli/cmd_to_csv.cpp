/*
 * Loads a list into a table and writes that table as CSV to a file or standard output.
 */
#include "channel_table.h"
#include "commands.h"
#include "csv_list.h"
#include "list_reader.h"

namespace quill::cli {

int cmdToCsv(const Args& args) {
  std::string bytes;
  if (!readInput(args[0], bytes)) return kExitFile;
  ChannelTable table;
  loadListFromBytes(bytes, table);
  return writeOutput(args[1], exportCsv(table));
}

}  // namespace quill::cli
