// The favourites list the meter gets beside its channel list: one line,
// "Fav"; then the count and the indices 0 .. count-1, each followed by ';'.
#pragma once

#include <string>

#include "message.h"

namespace quill {

// "\"Fav\";3;0;1;2;" for three; no line end.
std::string favouritesText(int count);

// Replaces the file at `path` only once the whole text is on disk.
// false with a reason when it cannot be written; an old file then stays.
bool writeFavouritesFile(const std::string& path, int count, Message* error);

}  // namespace quill
