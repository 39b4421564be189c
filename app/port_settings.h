// The COMn → device choices kept in the user's settings through Qt's
// settings class (the file quill-list reads too, see port_names.h).
#pragma once

#include <QString>

namespace quill::app {

// Reads the choices into the port names (at start).
void loadPortSettings();
// Stores one choice and makes it the port's; an empty path restores the default.
void savePortSetting(int port, const QString& devicePath);

}  // namespace quill::app
