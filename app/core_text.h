// The core's texts as a window shows them: the format translated in its
// context, then the values filled in (each value shown the same way).
#pragma once

#include <QString>

#include "message.h"

namespace quill::app {

// Verbatim words become characters as messageText makes them.
QString shown(const quill::Message& message);

// A grid column's header, and what Sort… and Set for selected… call it.
QString columnHeader(int column);
QString columnCaption(int column);

}  // namespace quill::app
