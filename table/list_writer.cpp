#include "list_writer.h"

#include "list_layout.h"

namespace quill {

std::string listHeaderLine(const std::string& description) {
  // The header has as many fields as an entry line; all but three are empty.
  std::string line = "\"VERSION\";" + std::to_string(kListFormatVersion) + ";\"";
  line.append(description, 0, description.find('\0'));
  line += '"';
  line.append(listLayout(true).size() - 3, ';');
  return line + '\n';
}

std::string entryLine(const ChannelTable& table, int memory) {
  std::string line;
  line.reserve(96);
  const char* separator = "";
  for (const ListField& field : listLayout(true)) {
    line += separator;
    separator = ";";
    writeListField(field, table, memory, line);
  }
  line += '\n';
  return line;
}

std::string serializeList(const ChannelTable& table) {
  std::string out = listHeaderLine(table.description());
  for (int m = 0; m < kEntryCount; ++m) {
    if (table.memoryInUse(m)) out += entryLine(table, m);
  }
  return out;
}

SaveResult saveList(const std::string& path, ChannelTable& table) {
  SaveResult result;
  const std::string bytes = serializeList(table);
  result.file = replaceFileContents(path, bytes);
  // The reload reads the very bytes that are now in the file.
  if (result.file.ok) result.load = loadListFromBytes(bytes, table);
  return result;
}

}  // namespace quill
