// The COMn choices of "Serial ports…", read from the user's settings file.
// Beside the operations, since it reads the file with their settings reader.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ini_settings.h"
#include "port_names.h"

namespace quill {

std::string portSettingsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string folder;
  if (config && config[0] == '/') {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    folder = std::string(home ? home : "") + "/.config";
  }
  return folder + "/quill-editor/quill-editor.conf";
}

void loadPortChoices(const std::string& settingsPath) {
  std::ifstream in(settingsPath, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  for (int port = 1; port <= kPortCount; ++port) {
    std::string value;
    if (!GetIniValue(text.str(), kPortSettingsGroup, "COM" + std::to_string(port), &value)) value.clear();
    // Qt's settings class quotes a value holding a comma or blanks at its ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    setPortChoice(port, value);
  }
}

}  // namespace quill
