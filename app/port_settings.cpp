#include "port_settings.h"

#include <QSettings>

#include "port_names.h"

namespace quill::app {
namespace {

QSettings portSettings() {
  return QSettings(QString::fromStdString(portSettingsPath()), QSettings::IniFormat);
}

QString key(int port) {
  return QStringLiteral("%1/COM%2").arg(QLatin1String(kPortSettingsGroup)).arg(port);
}

}  // namespace

void loadPortSettings() {
  const QSettings settings = portSettings();
  for (int port = 1; port <= kPortCount; ++port)
    setPortChoice(port, settings.value(key(port)).toString().toStdString());
}

void savePortSetting(int port, const QString& devicePath) {
  QSettings settings = portSettings();
  if (devicePath.isEmpty())
    settings.remove(key(port));
  else
    settings.setValue(key(port), devicePath);
  setPortChoice(port, devicePath.toStdString());
}

}  // namespace quill::app
