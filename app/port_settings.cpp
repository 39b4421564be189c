#include "port_settings.h"

#include <QSettings>

#include "port_names.h"
#include "core_text.h"
#include "port_settings_file.h"
#include "window_text.h"

namespace quill::app {
namespace {

QSettings portSettings() {
  return QSettings(QString::fromStdString(portSettingsPath()), QSettings::IniFormat);
}

QString key(int port) {
  return QStringLiteral("%1/COM%2").arg(QLatin1String(kPortSettingsGroup)).arg(port);
}

// Why Qt's settings class must not open the file, or empty.
quill::Message settingsProblem() {
  std::string text;
  return readPortSettings(portSettingsPath(), text);
}

}  // namespace

QString loadPortSettings() {
  // quill-list's reader: both programs take each value alike and warn alike.
  const quill::Message warning = loadPortChoices(portSettingsPath());
  return warning.empty() ? QString() : sentenceText(shown(warning));
}

QString savePortSetting(int port, const QString& devicePath) {
  setPortChoice(port, devicePath.toStdString());
  const quill::Message why = settingsProblem();
  if (!why.empty())
    return sentenceText(QCoreApplication::translate("SerialPortsDialog",
                                                    "the settings file %1 is not written (%2); the choices "
                                                    "hold until the editor ends")
                            .arg(QString::fromStdString(portSettingsPath()), shown(why)));
  QSettings settings = portSettings();
  if (devicePath.isEmpty())
    settings.remove(key(port));
  else
    settings.setValue(key(port), devicePath);
  // A full or read-only disk shows only here; the destructor would drop it.
  settings.sync();
  if (settings.status() != QSettings::NoError)
    return sentenceText(QCoreApplication::translate("SerialPortsDialog", kNotSavedText)
                            .arg(QString::fromStdString(portSettingsPath())));
  return {};
}

}  // namespace quill::app
