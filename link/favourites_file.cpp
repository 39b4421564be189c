#include "favourites_file.h"

#include "channel_table.h"
#include "file_io.h"

namespace quill {

int CountFavourites(const ChannelTable& table) {
  int count = 0;
  for (int row = 1; row <= kEntryCount; ++row)
    if (table.entryInUse(row)) ++count;
  return count;
}

std::string FavouritesText(int count) {
  std::string text = "\"Fav\";" + std::to_string(count) + ";";
  for (int i = 0; i < count; ++i) text += std::to_string(i) + ";";
  return text;
}

bool WriteFavouritesFile(const std::string& path, int count, std::string* error) {
  FileResult written = replaceFileContents(path, FavouritesText(count));
  if (!written.ok && error) *error = written.reason;
  return written.ok;
}

}  // namespace quill
