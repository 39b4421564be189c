// The COMn → device choices kept in the user's settings through Qt's
// settings class (the file quill-list reads too, see port_settings_file.h).
#pragma once

#include <QCoreApplication>
#include <QString>

namespace quill::app {

// Reads the choices into the port names (at start). A settings file that may
// not be read (a FIFO, a device, a huge file) is not handed to Qt's settings
// class, which would wait on it: empty, or the warning to show once.
QString loadPortSettings();
// Stores one choice and makes it the port's; an empty path restores the
// default. A settings file that may not be read is not written either: the
// choice then holds until the editor ends, and the result says so. So it
// does when the file could not be written (a full or read-only disk).
QString savePortSetting(int port, const QString& devicePath);

// %1 the settings file.
inline constexpr const char* kNotSavedText =
    QT_TRANSLATE_NOOP("SerialPortsDialog",
                      "the settings file %1 could not be written, so the choices were not saved; they "
                      "hold until the editor ends");

}  // namespace quill::app
