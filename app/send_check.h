// The look at the channel list before it goes to the meter: the working file
// as it lies on disk, since that is what the upload sends.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "list_check.h"

namespace quill::app {

// The check of the file at path; a file that cannot be read is one finding.
quill::ListCheck checkWorkingFile(const std::string& path);

// True when the list may be sent: the check found nothing, or the user
// chose "Send anyway" in the box that lists the findings.
bool confirmListForSending(const std::string& workingFile);

inline constexpr const char* kSendCheckCaption = QT_TRANSLATE_NOOP("SendCheck", "Channel list check");

}  // namespace quill::app
