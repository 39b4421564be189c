/*
 * Builds the favourites line for a count of channels and writes it out in place of the old file.
 */
#include "favourites_file.h"

#include "file_io.h"

namespace quill {

std::string favouritesText(int count) {
  std::string text = "\"Fav\";" + std::to_string(count) + ";";
  // For a count of 0 the text ends after "0;".
  for (int i = 0; i < count; ++i) text += std::to_string(i) + ";";
  return text;
}

bool writeFavouritesFile(const std::string& path, int count, Message* error) {
  FileResult written = replaceFileContents(path, favouritesText(count));
  if (!written.ok && error) *error = written.message;
  return written.ok;
}

}  // namespace quill
