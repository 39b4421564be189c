/*
 * Loads a list and serializes it again, so OUT holds the writer's form of the table, not IN's
 * bytes.
 */
#include "channel_table.h"
#include "commands.h"
#include "list_reader.h"
#include "list_writer.h"

namespace quill::cli {

int cmdNormalize(const Args& args) {
  std::string bytes;
  if (!readInput(args[0], bytes)) return kExitFile;
  ChannelTable table;
  loadListFromBytes(bytes, table);
  return writeOutput(args[1], serializeList(table));
}

}  // namespace quill::cli
