// The core's texts as a window shows them: the format translated in its
// context, then the values filled in (each value shown the same way).
#pragma once

#include <QString>

#include "message.h"

namespace quill::app {

// Verbatim words become characters as messageText makes them.
QString shown(const quill::Message& message);

}  // namespace quill::app
